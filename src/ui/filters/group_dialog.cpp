#include "ui/filters/group_dialog.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/filters/filters_strings.h"

namespace tessor {

namespace {

// Colours of the strip: its background, then the expected figures, the actual figures and the draw
// positions.
const QColor StripFill(64, 64, 96);
const QColor ExpectedColour(128, 255, 128);
const QColor ActualColour(Qt::white);
const QColor HistoryColour(255, 128, 128);
constexpr int MarkerWidth = 8, MarkerHeight = 11;

// A picture of a marker for the legend.
class CMarker final : public QWidget {
  public:
    CMarker(bool overdue, QWidget* parent) : QWidget(parent), m_overdue(overdue) {
        // Four pixels more than the marker leaves a 2-pixel border round it, where paintEvent
        // draws it at (2, 2).
        setFixedSize(MarkerWidth + 4, MarkerHeight + 4);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), StripFill);
        if (m_overdue)
            CGroupStrip::PaintOverdue(p, QPoint(2, 2));
        else
            CGroupStrip::PaintLastDraw(p, QPoint(2, 2));
    }

  private:
    bool m_overdue;
};

}  // namespace

// ---- the strip ----

CGroupStrip::CGroupStrip(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CGroupStrip::SetRow(const GroupRow& row) {
    m_row = row;
    update();
}

void CGroupStrip::SetHeading(bool heading) {
    m_heading = heading;
    update();
}

int CGroupStrip::Unit(const QFontMetrics& fm) {
    // A figure is as wide as its digits: with fonts whose digits are wider than their average letter, the
    // columns are spaced by the digits.
    return std::max(fm.averageCharWidth(), fm.horizontalAdvance(QLatin1Char('0')));
}

// The five figures fill columns 0..4, and the draw positions fill 5..9 up to the first 0; a group
// seen in only two draws leaves the last three empty, which painting skips. "%2d" pads a position
// to two characters.
std::array<QString, 10> CGroupStrip::ColumnTexts(const GroupRow& row) {
    std::array<QString, 10> texts{row.every.trimmed(), row.percent.trimmed(), QString::number(row.count),
                                  row.interval, row.actual};
    for (std::size_t i = 0; i < row.positions.size() && i < 5 && row.positions[i] != 0; ++i)
        texts[5 + i] = QString::asprintf("%2d", row.positions[i]);
    return texts;
}

CGroupStrip::Columns CGroupStrip::ColumnsFor(const std::vector<GroupRow>& rows, const QFontMetrics& fm) {
    const int w = Unit(fm);
    const int left = MarkerWidth + 4;
    const std::array<int, 10> at = {EveryAt,        PercentAt,      CountAt,        IntervalAt,
                                    ActualAt,       PositionsAt[0], PositionsAt[1], PositionsAt[2],
                                    PositionsAt[3], PositionsAt[4]};
    std::array<int, 10> widest{};
    for (const GroupRow& row : rows) {
        const auto texts = ColumnTexts(row);
        for (std::size_t c = 0; c < texts.size(); ++c)
            widest[c] = std::max(widest[c], fm.horizontalAdvance(texts[c]));
    }
    Columns edges{};
    // Half a figure clear of the marker, a whole figure between two columns.
    int previous = left - w / 2;
    for (std::size_t c = 0; c < edges.size(); ++c) {
        edges[c] = std::max(left + at[c] * w, previous + w + widest[c]);
        previous = edges[c];
    }
    return edges;
}

void CGroupStrip::SetColumns(const Columns& columns) {
    m_columns = columns;
    updateGeometry();
    update();
}

QSize CGroupStrip::sizeHint() const {
    const QFontMetrics fm(font());
    // Wide enough for the last position column plus one unit, or for the computed last edge plus
    // one unit, whichever is wider.
    const int width =
        std::max(MarkerWidth + 4 + Unit(fm) * (PositionsAt.back() + 1), m_columns.back() + Unit(fm));
    // The heading also has room for the history head, which starts at HistoryHeadAt or one unit
    // past the actual column, plus 4 pixels; it is 2 pixels shorter than a row.
    if (m_heading)
        return {
            std::max(width, std::max(MarkerWidth + 4 + Unit(fm) * HistoryHeadAt, m_columns[4] + Unit(fm)) +
                                fm.horizontalAdvance(str::Tr(str::DrawHistoryHead)) + 4),
            fm.height() + 2};
    return {width, fm.height() + 4};
}

void CGroupStrip::PaintOverdue(QPainter& p, const QPoint& at) {
    // An hourglass in amber: the group's time is up.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Two triangles meeting at the centre point: top edge down to the middle, out to the bottom
    // edge, and back up to the middle.
    QPainterPath glass;
    glass.moveTo(at.x(), at.y());
    glass.lineTo(at.x() + MarkerWidth, at.y());
    glass.lineTo(at.x() + MarkerWidth / 2.0, at.y() + MarkerHeight / 2.0);
    glass.lineTo(at.x() + MarkerWidth, at.y() + MarkerHeight);
    glass.lineTo(at.x(), at.y() + MarkerHeight);
    glass.lineTo(at.x() + MarkerWidth / 2.0, at.y() + MarkerHeight / 2.0);
    glass.closeSubpath();
    p.setPen(QPen(QColor(255, 255, 255), 1));
    p.setBrush(QColor(255, 176, 0));
    p.drawPath(glass);
    p.restore();
}

void CGroupStrip::PaintLastDraw(QPainter& p, const QPoint& at) {
    // A ball in light blue with a white rim: it was drawn last time.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(QColor(96, 192, 255));
    // A circle MarkerWidth - 1 across, centred in the marker's height; the half-pixel offset keeps
    // the 1-pixel rim inside the 8-pixel box.
    p.drawEllipse(QRectF(at.x() + 0.5, at.y() + (MarkerHeight - MarkerWidth) / 2.0 + 0.5, MarkerWidth - 1,
                         MarkerWidth - 1));
    p.restore();
}

void CGroupStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFontMetrics fm(font());
    const int w = Unit(fm);
    const int left = MarkerWidth + 4;  // the marker's place at the left edge
    const std::array<int, 10> places = {EveryAt,        PercentAt,      CountAt,        IntervalAt,
                                        ActualAt,       PositionsAt[0], PositionsAt[1], PositionsAt[2],
                                        PositionsAt[3], PositionsAt[4]};
    // Draws a text right-aligned in a box 20 units wide ending at its column's computed edge, or
    // at the fixed place while the edges are still 0; empty texts draw nothing.
    auto rightAt = [&](int at, const QString& text, const QColor& colour) {
        if (text.isEmpty()) return;
        const auto column = std::size_t(std::find(places.begin(), places.end(), at) - places.begin());
        const int right =
            column < m_columns.size() && m_columns[column] > 0 ? m_columns[column] : left + at * w;
        p.setPen(colour);
        p.drawText(QRect(right - 20 * w, 0, 20 * w, height()), Qt::AlignRight | Qt::AlignVCenter, text);
    };

    if (m_heading) {
        // The heads stand over the columns they name: "Expected" over its two figures, the words of
        // "Drawn    Every           %" each over its own figure.
        const QColor text = palette().windowText().color();
        p.setPen(text);
        // "Expected" is centred over the span from the markers to one unit short of the percentage
        // column's edge.
        const int expectedRight = m_columns[1] > 0 ? m_columns[1] : left + PercentAt * w;
        p.drawText(QRect(left, 0, expectedRight - w - left, height()), Qt::AlignHCenter | Qt::AlignVCenter,
                   str::Tr(str::ExpectedHead));
        // Only the first three words are used, over the count, interval and actual columns in that
        // order.
        const QStringList drawn = str::Tr(str::DrawnHead).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const int columns[] = {CountAt, IntervalAt, ActualAt};
        for (int i = 0; i < drawn.size() && i < 3; ++i) rightAt(columns[i], drawn[i], text);
        p.setPen(text);
        const int historyLeft = std::max(left + HistoryHeadAt * w, m_columns[4] + w);
        p.drawText(QRect(historyLeft, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter,
                   str::Tr(str::DrawHistoryHead));
        return;
    }

    p.fillRect(rect(), StripFill);
    // Sunken edges.
    p.setPen(palette().dark().color());
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(palette().light().color());
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);

    // Both markers share one place, vertically centred; when both are set, the last-draw ball is
    // painted over the hourglass.
    const int markerTop = (height() - MarkerHeight) / 2;
    if (m_row.overdue) PaintOverdue(p, QPoint(2, markerTop));
    if (m_row.lastDraw) PaintLastDraw(p, QPoint(2, markerTop));

    const auto texts = ColumnTexts(m_row);
    for (std::size_t c = 0; c < texts.size(); ++c)
        rightAt(places[c], texts[c], c < 2 ? ExpectedColour : c < 5 ? ActualColour : HistoryColour);
}

// ---- the dialog ----

CGroupDlg::CGroupDlg(int category, QWidget* parent) : QDialog(parent), m_category(category) {
    setModal(false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_lastDraw = new QLabel(this);
    m_lastDate = new QLabel(this);
    // Plain text, so the numbers and "+" of the last draw are never read as rich text.
    m_lastDraw->setTextFormat(Qt::PlainText);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(str::Tr(str::LastDrawLabel), this));
    top->addWidget(m_lastDraw);
    top->addSpacing(16);
    top->addWidget(new QLabel(str::Tr(str::DateLabel), this));
    top->addWidget(m_lastDate);
    top->addStretch(1);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(3);
    auto* heading = new CGroupStrip(this);
    heading->SetHeading(true);
    m_headingStrip = heading;
    grid->addWidget(heading, 0, 1);
    // Column 0 holds the boxes and column 1 the strips, one row below the heading strip.
    for (int i = 0; i < MaxBoxes; ++i) {
        m_boxes[std::size_t(i)] = new QCheckBox(this);
        m_strips[std::size_t(i)] = new CGroupStrip(this);
        grid->addWidget(m_boxes[std::size_t(i)], i + 1, 0);
        grid->addWidget(m_strips[std::size_t(i)], i + 1, 1);
    }

    m_lock = new QCheckBox(str::Tr(str::Lock), this);
    auto* legend = new QHBoxLayout;
    legend->addWidget(new CMarker(true, this));
    legend->addWidget(new QLabel(str::Tr(str::OverdueLegend), this));
    legend->addSpacing(12);
    legend->addWidget(new CMarker(false, this));
    legend->addWidget(new QLabel(str::Tr(str::LastDrawLegend), this));

    m_ok = new QPushButton(str::Tr(str::OK), this);
    m_cancel = new QPushButton(str::Tr(str::Cancel), this);
    m_edit = new QPushButton(str::Tr(str::EditFilters), this);
    m_ok->setDefault(true);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_lock);
    bottom->addSpacing(16);
    bottom->addLayout(legend);
    bottom->addStretch(1);
    bottom->addWidget(m_edit);
    bottom->addWidget(m_ok);
    bottom->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(grid);
    layout->addSpacing(4);
    layout->addLayout(bottom);
    // The dialog takes its layout's size, so hiding unused boxes shrinks it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_ok, &QPushButton::clicked, this, [this] {
        // The choice and category are copied before accept(), which finishes the dialog and, with
        // delete-on-close, may have it destroyed; finished also reaches the window before Chosen
        // is emitted.
        const std::vector<int> groups = CheckedGroups();
        const bool lock = Locked();
        const int c = m_category;
        accept();
        emit Chosen(c, groups, lock);
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The dialog stays open; the window may then replace its rows through SetRows.
    connect(m_edit, &QPushButton::clicked, this, [this] { emit EditFiltersRequested(m_category); });
}

void CGroupDlg::SetContent(const QString& title, const std::vector<GroupRow>& rows,
                           const std::vector<int>& selected, bool lock, const QString& lastDraw,
                           const QString& lastDate, bool editFilters) {
    setWindowTitle(title);
    m_lastDraw->setText(lastDraw);
    m_lastDate->setText(lastDate);
    m_lock->setChecked(lock);
    m_edit->setVisible(editFilters);
    // SetRows runs first so the boxes match the rows; the ticks it keeps are then replaced by
    // those in selected.
    SetRows(rows);
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_boxes[i]->setChecked(std::find(selected.begin(), selected.end(), m_rows[i].group) !=
                               selected.end());
}

void CGroupDlg::SetRows(const std::vector<GroupRow>& rows) {
    // The ticks are read by group number before the rows change, so a group that remains keeps its
    // tick even if its row moves.
    const std::vector<int> checked = CheckedGroups();
    // Rows past the eleventh are dropped.
    m_rows.assign(rows.begin(),
                  rows.begin() + std::min<std::ptrdiff_t>(std::ptrdiff_t(rows.size()), MaxBoxes));
    for (std::size_t i = 0; i < std::size_t(MaxBoxes); ++i) {
        const bool shown = i < m_rows.size();
        m_boxes[i]->setVisible(shown);
        m_strips[i]->setVisible(shown);
        if (!shown) {
            // Hidden boxes are unticked so they come back unticked when a later set of rows shows
            // them again.
            m_boxes[i]->setChecked(false);
            continue;
        }
        m_boxes[i]->setText(m_rows[i].label);
        m_boxes[i]->setChecked(std::find(checked.begin(), checked.end(), m_rows[i].group) != checked.end());
        m_strips[i]->SetRow(m_rows[i]);
    }
    // Every strip and the heads share columns wide enough for the widest figure of any row.
    const CGroupStrip::Columns columns = CGroupStrip::ColumnsFor(m_rows, QFontMetrics(m_strips[0]->font()));
    for (CGroupStrip* strip : m_strips) strip->SetColumns(columns);
    if (m_headingStrip) m_headingStrip->SetColumns(columns);
}

std::vector<int> CGroupDlg::CheckedGroups() const {
    std::vector<int> groups;
    // Only shown rows are read, and their group numbers come back in row order.
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_boxes[i]->isChecked()) groups.push_back(m_rows[i].group);
    return groups;
}

bool CGroupDlg::Locked() const {
    return m_lock->isChecked();
}

}  // namespace tessor
