/*
 * Paints the filters window: a delegate lays each filter-list line out in columns by splitting its
 * text at tabs, and a heading widget draws two lines of figures read straight from the
 * CFiltersWindow it belongs to. The first line shows the filter count, the set title and the
 * past-draw check; the second shows the line count, the line-set title, and either the background
 * count with a small bar or its final total, plus a busy ring during a build. CheckDraws fills the
 * check result that CheckText turns into words, and FiltersHeadingText and LinesHeadingText give
 * the same two lines as plain text. The heading reads the window's members directly, so it shows
 * new figures only after update() is called on it.
 */
#include "ui/filters/filter_list_painting.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "ui/filters/filters_strings.h"
#include "ui/filters/filters_window.h"

namespace tessor {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Where the columns of the filter list start, in character widths of its fixed-pitch font.
constexpr int TabStops[] = {0, 18, 32, 43};

}  // namespace

// ---- the filter list ----

void CFilterItemDelegate::paint(QPainter* p, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    // Row 0 is the column heading, so it never paints as selected even when the view marks it so;
    // it gets the button colour instead.
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    const bool heading = index.row() == 0;
    const bool selected = (o.state & QStyle::State_Selected) && !heading;
    p->save();
    if (selected)
        p->fillRect(o.rect, o.palette.highlight());
    else if (heading)
        p->fillRect(o.rect, o.palette.button());
    QFont font = o.font;
    font.setBold(heading);
    p->setFont(font);
    p->setPen(selected ? o.palette.highlightedText().color() : o.palette.text().color());
    const QFontMetrics fm(font);
    // The width of '0' is the column unit: if it is 8 px, column 2 starts 2 + 32 * 8 = 258 px from
    // the row's left edge.
    const int cw = fm.horizontalAdvance(QLatin1Char('0'));
    const QStringList parts = index.data(Qt::DisplayRole).toString().split(QLatin1Char('\t'));
    for (int i = 0; i < parts.size(); ++i) {
        // Parts beyond the table keep going in steps of ten characters past the last stop: part 4
        // starts at 43 + 40 = 83 characters.
        const int stop =
            i < int(std::size(TabStops)) ? TabStops[i] : TabStops[std::size(TabStops) - 1] + 10 * i;
        const int x = o.rect.left() + 2 + stop * cw;
        // Each cell ends where the next stop begins, and parts 3 and later run to the right edge.
        // The width is clamped at 0, so a narrow row gives empty cells rather than negative
        // rectangles.
        const int next =
            i + 1 < int(std::size(TabStops)) ? o.rect.left() + 2 + TabStops[i + 1] * cw : o.rect.right();
        const QRect cell(x, o.rect.top(), std::max(0, next - x), o.rect.height());
        p->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                    fm.elidedText(parts[i], Qt::ElideRight, cell.width()));
    }
    // A rule in the palette's mid colour under the heading row separates it from the filters.
    if (heading) {
        p->setPen(o.palette.mid().color());
        p->drawLine(o.rect.bottomLeft(), o.rect.bottomRight());
    }
    // Pairs with save() so the bold font and pens set here do not carry over to the next item
    // painted.
    p->restore();
}

QSize CFilterItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    // A fixed height of one font line plus 4 px, which suits the uniform item sizes the window
    // turns on.
    s.setHeight(QFontMetrics(option.font).height() + 4);
    return s;
}

// ---- the heading lines ----

CFiltersHeading::CFiltersHeading(CFiltersWindow& window) : QWidget(&window), m_window(window) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Room for about 60 average characters, with two text lines spaced as paintEvent places them: 3 px
// above the first, 2 px between, the rest below.
QSize CFiltersHeading::sizeHint() const {
    const QFontMetrics fm(font());
    return {fm.averageCharWidth() * 60, 2 * fm.height() + 8};
}

QSize CFiltersHeading::minimumSizeHint() const {
    // Only the height is held; the width may shrink to 60 px because the check text is cut down by
    // Shorten.
    return {60, sizeHint().height()};
}

// Returns text unchanged when it fits; otherwise cuts at the last blank again and again until the
// kept part plus the tail fits. When no blank is left, it returns an empty string, so nothing is
// drawn rather than a broken word.
QString CFiltersHeading::Shorten(const QString& text, const QFontMetrics& fm, int width) {
    if (fm.horizontalAdvance(text) <= width) return text;
    const QString tail = str::Tr(str::Shortened);
    QString t = text;
    while (!t.isEmpty()) {
        const qsizetype blank = t.lastIndexOf(QLatin1Char(' '));
        // A blank at index 0 counts as none, so a text whose only blank leads it shortens to
        // nothing.
        t = blank > 0 ? t.left(blank) : QString();
        if (fm.horizontalAdvance(t + tail) <= width) return t.isEmpty() ? QString() : t + tail;
    }
    return {};
}

void CFiltersHeading::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFontMetrics fm(font());
    const int lineHeight = fm.height();
    const QColor black = palette().windowText().color();
    const QColor blue(0, 0, 192), red(192, 0, 0);
    // Each call draws at the current x and moves x past the text, so the pieces of a line sit end
    // to end; y is the line's top, and the baseline is one ascent below it.
    auto draw = [&](int& x, int y, const QString& text, const QColor& colour) {
        p.setPen(colour);
        p.drawText(x, y + fm.ascent(), text);
        x += fm.horizontalAdvance(text);
    };

    // Filters.
    int x = 4, y = 3;
    const CFiltersWindow& w = m_window;
    // The filter list's first row is its heading, so the filter count is one less than the row
    // count.
    const int items = w.FilterListLines() - 1;
    QFont bold = font();
    bold.setBold(true);
    draw(x, y, str::Format(str::FiltersCount, w.DigitsGrouped(items).toStdString()), black);
    if (items > 0) {
        draw(x, y, Q(w.m_set.DisplayTitle()), blue);
        x += fm.averageCharWidth();
    }
    const QString check = w.CheckText();
    // The check text gets the width left after the title, less a 4 px margin, and is cut by words
    // to fit.
    if (!check.isEmpty()) draw(x, y, Shorten(check, fm, width() - x - 4), red);

    // Lines.
    x = 4;
    // The second line starts one font line plus 2 px below the first.
    y += lineHeight + 2;
    draw(x, y, str::Format(str::LinesCount, w.DigitsGrouped(w.m_lineCount).toStdString()), black);
    x += fm.averageCharWidth();
    if (!w.m_lineSetTitle.empty()) {
        draw(x, y, Q(w.m_lineSetTitle), blue);
        x += fm.averageCharWidth();
    }
    const CFiltersWindow::CountFigures& c = w.m_count;
    // While a count runs, a 40 x 8 px outlined bar is drawn inside parentheses, with its inside
    // filled by percent clamped to 0..100. At 50 % the fill is (40 - 2) * 50 / 100 = 19 px wide.
    if (c.shown && c.running) {
        draw(x, y, QStringLiteral("("), red);
        const QRect bar(x + 1, y + (lineHeight - 8) / 2 + 1, 40, 8);
        p.setPen(red);
        p.setBrush(Qt::NoBrush);
        p.drawRect(bar.adjusted(0, 0, -1, -1));
        p.fillRect(QRect(bar.left() + 1, bar.top() + 1,
                         (bar.width() - 2) * std::clamp(c.percent, 0, 100) / 100, bar.height() - 2),
                   red);
        // The running total follows 4 px after the bar and closes the parentheses.
        x = bar.right() + 4;
        draw(x, y, w.DigitsGrouped(c.soFar) + QStringLiteral(")"), red);
    } else if (c.shown) {
        draw(x, y, str::Format(str::FinalCount, w.DigitsGrouped(c.total).toStdString()), red);
    }
    // The ring is eight dots at 45 degree steps on a radius of half a line less 2 px, near the
    // right edge. The dot at m_busyPhase mod 8 is blue and the rest are pale, so changing the
    // phase and repainting moves the dot.
    if (w.m_building) {
        // The busy animation: a dot runs round a small ring while a build goes on.
        const int r = lineHeight / 2 - 2;
        const QPoint centre(width() - r - 8, y + lineHeight / 2);
        p.setRenderHint(QPainter::Antialiasing, true);
        for (int i = 0; i < 8; ++i) {
            const double angle = i * 3.14159265358979 / 4;
            const QPointF at(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
            p.setPen(Qt::NoPen);
            p.setBrush(i == w.m_busyPhase % 8 ? QColor(0, 0, 192) : QColor(192, 192, 208));
            p.drawEllipse(at, 1.6, 1.6);
        }
    }
}

// Without an open lottery the result is emptied; otherwise the current filters are run over the
// draw history, limited to the draws in use. The passing count and positions are left in m_check
// for CheckText.
void CFiltersWindow::CheckDraws() {
    if (!LotteryReady()) {
        m_check = {};
        return;
    }
    m_check = tessor::CheckDraws(m_set.Config(), m_frame.Catalogue(), m_ws.History(), m_ws.DrawsInUse());
}

// Empty when there are no filters, when the lottery draws bonus balls and there is only one filter
// line, or when no lottery is ready. Bonus lotteries count "draws" and the others "jackpots", with
// a singular text for exactly one. For example, passing 2 with positions {3, 7} and no bonus gives
// "- 2 jackpots (3, 7)".
QString CFiltersWindow::CheckText() const {
    const int items = FilterListLines() - 1;
    const bool bonus = m_ws.Def().BonusBallsDrawn > 0;
    if (items < 1 || (bonus && items <= 1) || !LotteryReady()) return {};
    QString text;
    if (m_check.passing == 1)
        text = str::Tr(bonus ? str::OneDraw : str::OneJackpot);
    else
        text = str::Format(bonus ? str::Draws : str::Jackpots, DigitsGrouped(m_check.passing).toStdString());
    if (!m_check.positions.empty()) {
        QStringList positions;
        for (int p : m_check.positions) positions << QString::number(p);
        text += str::Format(str::DrawPositions, positions.join(QStringLiteral(", ")).toStdString());
    }
    return text;
}

// Plain-text forms of the two painted heading lines, built from the same pieces without colours or
// the bar. A space stands in for the gap that paintEvent leaves after the title.
QString CFiltersWindow::FiltersHeadingText() const {
    const int items = FilterListLines() - 1;
    QString text = str::Format(str::FiltersCount, DigitsGrouped(items).toStdString());
    if (items > 0) text += Q(m_set.DisplayTitle()) + QLatin1Char(' ');
    return text + CheckText();
}

QString CFiltersWindow::LinesHeadingText() const {
    QString text = str::Format(str::LinesCount, DigitsGrouped(m_lineCount).toStdString());
    if (!m_lineSetTitle.empty()) text += QLatin1Char(' ') + Q(m_lineSetTitle);
    // A running count shows " (so far)" and a finished one shows " (total)", as the painted line
    // does.
    if (m_count.shown && m_count.running)
        text += QStringLiteral(" (") + DigitsGrouped(m_count.soFar) + QStringLiteral(")");
    else if (m_count.shown)
        text += QLatin1Char(' ') + str::Format(str::FinalCount, DigitsGrouped(m_count.total).toStdString());
    return text;
}

}  // namespace tessor
