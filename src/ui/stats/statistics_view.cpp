/*
 * Scroll area that paints a list of text lines below a heading band. It scrolls by whole lines
 * vertically and by pixels horizontally. The headings are drawn by a child widget in the
 * viewport's top margin, shifted by the same horizontal offset so they line up with the columns.
 * Both scroll bars run 0..100 as a percentage of the scrollable extent, while m_topLine and m_x
 * hold the real positions; m_updatingBars stops the bars' value signals from feeding back while
 * they are set. Lines starting with '*' are drawn bold without the asterisk.
 */
#include "ui/stats/statistics_view.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "ui/common/fonts.h"

namespace tessor {

namespace {
const QColor ListBackground(255, 255, 224);
constexpr int TextMargin = 4;
}  // namespace

// Band that reads the view's bold font, headings, line height and horizontal offset, and draws a
// separator along its bottom edge.
class CStatisticsView::HeadingBand final : public QWidget {
  public:
    explicit HeadingBand(CStatisticsView* view) : QWidget(view), m_view(view) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Button));
        p.setPen(Qt::black);
        p.drawLine(0, height() - 1, width(), height() - 1);
        p.setFont(m_view->m_bold);
        p.setPen(palette().color(QPalette::ButtonText));
        const QFontMetrics fm(m_view->m_bold);
        int y = 2;
        for (const QString& line : m_view->m_headings) {
            // Centres each heading in its line height, like the lines of the list.
            p.drawText(TextMargin - m_view->m_x, y + (m_view->m_lineHeight - fm.height()) / 2 + fm.ascent(),
                       line);
            y += m_view->m_lineHeight;
        }
    }

  private:
    CStatisticsView* m_view;
};

CStatisticsView::CStatisticsView(int kind, QWidget* parent) : QAbstractScrollArea(parent), m_kind(kind) {
    m_normal = StatisticsFont(false);
    m_bold = StatisticsFont(true);
    const QFontMetrics bold(m_bold);
    // Four pixels of room so both fonts fit in a line.
    m_lineHeight = bold.height() + 4;
    // TextWidth multiplies character counts by this, so the wider digit of the two fonts is used.
    m_charWidth = std::max(QFontMetrics(m_normal).horizontalAdvance(QLatin1Char('0')),
                           bold.horizontalAdvance(QLatin1Char('0')));
    m_band = new HeadingBand(this);
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Base, ListBackground);
    pal.setColor(QPalette::Window, ListBackground);
    pal.setColor(QPalette::Text, Qt::black);
    viewport()->setPalette(pal);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);

    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int percent) {
        if (m_updatingBars) return;
        ScrollToLine(static_cast<int>(std::lround(percent / 100.0 * MaxTopLine())));
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int percent) {
        if (m_updatingBars) return;
        ScrollToX(static_cast<int>(std::lround(percent / 100.0 * MaxX())));
    });
    Relayout();
}

void CStatisticsView::SetHeadings(const QStringList& headings) {
    m_headings = headings;
    Relayout();
}

void CStatisticsView::SetLines(const std::vector<std::string>& lines) {
    m_lines.clear();
    // Lines beyond MaxLines are dropped.
    const std::size_t shown = std::min<std::size_t>(lines.size(), MaxLines);
    m_lines.reserve(static_cast<qsizetype>(shown));
    for (std::size_t i = 0; i < shown; ++i) m_lines << QString::fromStdString(lines[i]);
    // Positions are clamped because shorter content lowers both limits.
    m_topLine = std::min(m_topLine, MaxTopLine());
    m_x = std::min(m_x, MaxX());
    UpdateScrollBars();
    viewport()->update();
    m_band->update();
}

int CStatisticsView::HeadingHeight() const {
    // Four pixels of padding, one line per heading, and one pixel for the separator.
    return 4 + m_lineHeight * static_cast<int>(m_headings.size()) + 1;
}

int CStatisticsView::VisibleLines() const {
    // Only whole lines count, and at least one, so paging always moves.
    return std::max(1, viewport()->height() / m_lineHeight);
}

int CStatisticsView::MaxTopLine() const {
    return std::max(0, static_cast<int>(m_lines.size()) - VisibleLines());
}

int CStatisticsView::TextWidth() const {
    qsizetype longest = 0;
    for (const QString& s : m_headings) longest = std::max(longest, s.size());
    for (const QString& s : m_lines) longest = std::max(longest, s.size());
    // The longest line of headings or list, in characters, times the character width, plus the
    // margins.
    return 2 * TextMargin + static_cast<int>(longest) * m_charWidth;
}

int CStatisticsView::MaxX() const {
    return std::max(0, TextWidth() - viewport()->width());
}

void CStatisticsView::Relayout() {
    // The margin reserves the band's space above the viewport; the band is then placed into that
    // gap.
    setViewportMargins(0, HeadingHeight(), 0, 0);
    const QRect vp = viewport()->geometry();
    m_band->setGeometry(vp.left(), vp.top() - HeadingHeight(), vp.width(), HeadingHeight());
    UpdateScrollBars();
    m_band->update();
    viewport()->update();
}

void CStatisticsView::UpdateScrollBars() {
    m_updatingBars = true;
    // Both bars run 0..100 as a percentage of the scrollable extent.
    const int maxTop = MaxTopLine();
    verticalScrollBar()->setRange(0, maxTop > 0 ? 100 : 0);
    // E.g. 50 lines in view and a last top line of 200 give a page step of 25.
    verticalScrollBar()->setPageStep(maxTop > 0 ? std::max(1, 100 * VisibleLines() / maxTop) : 1);
    verticalScrollBar()->setValue(maxTop > 0 ? static_cast<int>(std::lround(100.0 * m_topLine / maxTop)) : 0);
    const int maxX = MaxX();
    horizontalScrollBar()->setRange(0, maxX > 0 ? 100 : 0);
    horizontalScrollBar()->setPageStep(maxX > 0 ? std::max(1, 100 * viewport()->width() / maxX) : 1);
    horizontalScrollBar()->setValue(maxX > 0 ? static_cast<int>(std::lround(100.0 * m_x / maxX)) : 0);
    m_updatingBars = false;
}

void CStatisticsView::ScrollToLine(int line) {
    line = std::clamp(line, 0, MaxTopLine());
    if (line == m_topLine) return;
    m_topLine = line;
    UpdateScrollBars();
    viewport()->update();
}

void CStatisticsView::ScrollToX(int x) {
    x = std::clamp(x, 0, MaxX());
    if (x == m_x) return;
    m_x = x;
    UpdateScrollBars();
    viewport()->update();
    m_band->update();
}

void CStatisticsView::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), ListBackground);
    p.setPen(Qt::black);
    const int first = m_topLine;
    // One more than the whole lines in view so a partly shown last line is drawn.
    const int last = std::min(static_cast<int>(m_lines.size()), first + VisibleLines() + 1);
    const QFontMetrics normal(m_normal), bold(m_bold);
    int y = 0;
    for (int i = first; i < last; ++i, y += m_lineHeight) {
        QString text = m_lines[i];
        const bool header = text.startsWith(QLatin1Char('*'));
        if (header) text.remove(0, 1);
        p.setFont(header ? m_bold : m_normal);
        const QFontMetrics& fm = header ? bold : normal;
        p.drawText(TextMargin - m_x, y + (m_lineHeight - fm.height()) / 2 + fm.ascent(), text);
    }
}

void CStatisticsView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Clamped first because the new size changes both limits.
    m_topLine = std::min(m_topLine, MaxTopLine());
    m_x = std::min(m_x, MaxX());
    Relayout();
}

void CStatisticsView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_PageUp:
            ScrollToLine(m_topLine - VisibleLines());
            break;
        case Qt::Key_PageDown:
            ScrollToLine(m_topLine + VisibleLines());
            break;
        case Qt::Key_Up:
            ScrollToLine(m_topLine - 1);
            break;
        case Qt::Key_Down:
            ScrollToLine(m_topLine + 1);
            break;
        default:
            // Other keys go to the base class, which decides whether to accept them.
            QAbstractScrollArea::keyPressEvent(event);
            return;
    }
    event->accept();
}

void CStatisticsView::wheelEvent(QWheelEvent* event) {
    // One line per notch of 120.
    m_wheelRemainder += event->angleDelta().y();
    // Integer division keeps the remainder, so small deltas add up: two deltas of 60 make one
    // notch, and -130 gives -1 with -10 kept; a positive delta scrolls up.
    const int notches = m_wheelRemainder / 120;
    m_wheelRemainder -= notches * 120;
    if (notches != 0) ScrollToLine(m_topLine - notches);
    event->accept();
}

}  // namespace tessor
