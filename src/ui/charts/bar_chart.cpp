/*
 * Paints the winning-numbers bar chart from a ChartData and maps the mouse and keys onto its bars.
 * LayoutFor derives the plot rectangle, slot, face, depth and count range from the data and the
 * font. Render, BarAt and BarFace each recompute that layout from the area they use, and
 * paintEvent passes the widget's rect and font, so painting and hit-testing agree. Render has
 * three outcomes: empty boxes to pick when every count is zero in a pickable chart, a centred
 * message when nothing can be shown, and otherwise labels, 3-D bars, the expected line and scale
 * marks. m_focus and m_hover hold the keyboard's bar and the bar under the mouse.
 */
#include "ui/charts/bar_chart.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include <fmt/printf.h>

#include "stats/messages.h"
#include "stats/winning_numbers.h"

namespace tessor {

namespace {

// The screen's dark ground, and the white ground of paper and saved pictures (which would otherwise
// spend a page of ink on it).
struct ChartInks {
    // axis draws the base line, ticks and box outlines; label draws text and fills picked boxes;
    // expected draws the expectation line; selected draws the ring and the labels of selected
    // bars.
    QColor background, axis, label, expected, selected;
};
const ChartInks ScreenInks{QColor(24, 24, 56), QColor(160, 160, 192), QColor(224, 224, 224), QColor(255, 255, 0),
                           QColor(0, 255, 255)};
const ChartInks PaperInks{Qt::white, QColor(96, 96, 96), Qt::black, QColor(200, 110, 0), QColor(0, 0, 200)};

QColor Q(const Rgb& c) {
    return QColor(c.r, c.g, c.b);
}

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

CBarChart::CBarChart(QWidget* parent) : QWidget(parent) {
    // Move events arrive without a button held, so BarHovered can follow the mouse.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Render fills its whole area with the background first, so Qt need not clear the widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CBarChart::SetData(ChartData data) {
    m_data = std::move(data);
    const int bars = static_cast<int>(m_data.bars.size());
    // Keeps the keyboard's bar inside the new data; with no bars at all it becomes -1.
    if (m_focus >= bars) m_focus = bars - 1;
    // The hover is reset silently here; BarHovered reports it only on the next move or leave.
    if (m_hover >= bars) m_hover = -1;
    update();
}

CBarChart::Layout CBarChart::LayoutFor(const QRect& area, const QFontMetrics& fm) const {
    Layout l;
    // With no bars, the range stays 0..0.
    int low = 0, high = 0;
    if (!m_data.bars.empty()) {
        auto [a, b] =
            std::minmax_element(m_data.bars.begin(), m_data.bars.end(),
                                [](const ChartBar& x, const ChartBar& y) { return x.count < y.count; });
        low = a->count;
        high = b->count;
    }
    l.low = low;
    l.high = high;
    // Room at the left for the scale marks, below for the ticks and the numbers.
    const int maxWidth = fm.horizontalAdvance(QString::fromStdString(fmt::sprintf(msg::ChartMax, high)));
    const int minWidth = fm.horizontalAdvance(QString::fromStdString(fmt::sprintf(msg::ChartMin, low)));
    // The left margin fits the wider of the two scale texts, plus one character of gap.
    const int left = std::max(maxWidth, minWidth) + fm.averageCharWidth();
    const int top = fm.height() / 2 + 2;
    const int right = fm.averageCharWidth();
    const int width = std::max(1, area.width() - left - right);
    // The slot, face and depth come from the plot width and the bar count.
    const ChartGeometry g = ChartGeometryFor(width, static_cast<int>(m_data.bars.size()));
    // Labels wider than a slot (pairs, triads) stand upright under their bars, with room below for the
    // longest; at most half the chart's height goes to them.
    // A label has the slots up to the next labelled bar (two for the numbers, one for pairs and triads).
    int widest = 0, closest = 0, last = -1;
    for (int i = 0; i < static_cast<int>(m_data.bars.size()); ++i) {
        const QString& label = m_data.bars[std::size_t(i)].label;
        if (label.isEmpty()) continue;
        widest = std::max(widest, fm.horizontalAdvance(label));
        // closest is the smallest gap, in slots, between neighbouring labelled bars; labels on
        // bars 0, 2 and 4 give 2.
        if (last >= 0) closest = closest == 0 ? i - last : std::min(closest, i - last);
        last = i;
    }
    // Example: slot 10, closest 2 and a widest label of 25 px give 25 + avg > 20, so labels stand
    // upright. A single label leaves closest at 0, which counts as one slot.
    l.upright = widest > 0 && widest + fm.averageCharWidth() > std::max(1, closest) * g.slot;
    // Upright labels reserve their longest length, capped at half the area's height; flat labels
    // take one line.
    const int labels = l.upright ? std::min(widest + fm.averageCharWidth(), area.height() / 2) : fm.height();
    // 5 px holds the ticks and text offset, and 2 px keep the labels off the area's edge.
    const int bottom = 5 + labels + 2;
    l.plot = QRect(area.left() + left, area.top() + top, width, std::max(1, area.height() - top - bottom));
    l.slot = g.slot;
    l.face = std::max(1, g.face);
    l.depth = std::max(0, g.depth);
    return l;
}

void CBarChart::Render(QPainter& p, const QRect& area, bool withFocus, bool onPaper) const {
    const ChartInks& ink = onPaper ? PaperInks : ScreenInks;
    const QColor& Axis = ink.axis;
    const QColor& Label = ink.label;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(area, ink.background);
    const QFontMetrics fm(p.font());
    const Layout l = LayoutFor(area, fm);
    const QRect& plot = l.plot;
    // The base line lies one pixel below the plot, and every bar grows up from it.
    const int base = plot.bottom() + 1;

    const bool empty =
        std::all_of(m_data.bars.begin(), m_data.bars.end(), [](const ChartBar& b) { return b.count == 0; });
    if (!m_data.bars.empty() && empty && m_pickable) {
        // No draws to count yet (a new lottery): every number is still offered, as a box to pick, with
        // nothing about it to show.
        p.setPen(Axis);
        p.drawLine(plot.left(), base, plot.right(), base);
        int labelsEnd = area.left();
        // The box height is at least 3 px and at most the face width, the plot height or three
        // lines.
        const int size = std::max(3, std::min({l.face, plot.height(), 3 * fm.height()}));
        for (std::size_t i = 0; i < m_data.bars.size(); ++i) {
            // Bar i starts half a slot in from the plot's left edge plus i slots; the same formula
            // is used for ticks, bars and the expected line.
            const int x = plot.left() + l.slot / 2 + static_cast<int>(i) * l.slot;
            const QRect cell(x, base - size - 2, l.face, size);
            p.setPen(Axis);
            // Picked numbers are filled, and the others are drawn as outlines only.
            p.setBrush(m_data.bars[i].selected ? QBrush(Label) : QBrush(Qt::NoBrush));
            p.drawRect(cell.adjusted(0, 0, -1, -1));
            p.setBrush(Qt::NoBrush);
            if (withFocus && static_cast<int>(i) == m_focus) {
                p.setPen(QPen(Label, 1, Qt::DotLine));
                p.drawRect(cell.adjusted(-2, -2, 1, 1));
            }
            const QString& label = m_data.bars[i].label;
            const int mid = x + l.face / 2;
            const int w = fm.horizontalAdvance(label);
            // A label is drawn only when its left edge clears the end of the last label drawn,
            // plus half a character.
            if (!label.isEmpty() && mid - w / 2 > labelsEnd) {
                p.setPen(Label);
                p.drawText(mid - w / 2, base + 5 + fm.ascent(), label);
                labelsEnd = mid - w / 2 + w + fm.averageCharWidth() / 2;
            }
        }
        p.restore();
        return;
    }
    // A non-pickable chart with no bars, or with all counts zero, shows the message instead.
    if (m_data.bars.empty() || empty) {
        p.setPen(Label);
        p.drawText(area, Qt::AlignCenter, Text(msg::ChartNoNumbers));
        p.restore();
        return;
    }

    auto heightOf = [&](double value) {
        // Every height goes through BarHeight with the same range, depth and zoom flag, so bars,
        // the expected line and the scale marks share one scale.
        return BarHeight(value, l.low, l.high, plot.height(), l.depth, m_data.zoomed);
    };

    // Base line and ticks under every bar; every second bar's number under its tick.
    p.setPen(Axis);
    p.drawLine(plot.left(), base, plot.right(), base);
    int labelsEnd = area.left();  // a label that would touch the one before is left out
    for (std::size_t i = 0; i < m_data.bars.size(); ++i) {
        const int x = plot.left() + l.slot / 2 + static_cast<int>(i) * l.slot;
        const int mid = x + l.face / 2;
        p.setPen(Axis);
        p.drawLine(mid, base, mid, base + 4);
        const QString& label = m_data.bars[i].label;
        if (label.isEmpty()) continue;
        // Upright, a label is one line high across; it reads upwards and ends just under its tick.
        const int w = l.upright ? fm.height() : fm.horizontalAdvance(label);
        if (mid - w / 2 <= labelsEnd) continue;
        p.setPen(m_data.bars[i].selected ? ink.selected : Label);
        if (l.upright) {
            const int room = area.bottom() - base - 6;
            p.save();
            // The origin moves to just below the tick, centred on the text line, and the frame
            // turns so text reads upwards. The rectangle to the left of the origin then lies below
            // the tick, and right alignment ends the text at it. ElideLeft drops the start of a
            // long label and keeps the end next to the tick.
            p.translate(mid + fm.ascent() / 2 - fm.descent() / 2, base + 6);
            p.rotate(-90);
            p.drawText(QRect(-room, -fm.ascent(), room, fm.height()), Qt::AlignRight | Qt::AlignTop,
                       fm.elidedText(label, Qt::ElideLeft, room));
            p.restore();
        } else {
            p.drawText(mid - w / 2, base + 5 + fm.ascent(), label);
        }
        labelsEnd = mid - w / 2 + w + fm.averageCharWidth() / 2;
    }

    // The bars: front face, top face, right side; a marker inside the face of a selected bar.
    for (std::size_t i = 0; i < m_data.bars.size(); ++i) {
        const ChartBar& bar = m_data.bars[i];
        // colourClass is clamped to 0..5 before it indexes the recency table.
        const BarColours& colours =
            RecencyColours[static_cast<std::size_t>(std::clamp(bar.colourClass, 0, 5))];
        const int x = plot.left() + l.slot / 2 + static_cast<int>(i) * l.slot;
        const int h = std::max(0, heightOf(bar.count));
        const int top = base - h;
        const int d = l.depth;
        const QColor front = Q(colours.front);
        // The front face is always filled. The top and the darker right side are added only when
        // the layout gives depth.
        p.fillRect(QRect(x, top, l.face, h), front);
        p.setPen(Qt::NoPen);
        if (d > 0) {
            p.setBrush(Q(colours.top));
            const QPoint topFace[] = {
                {x, top}, {x + d, top - d}, {x + l.face + d, top - d}, {x + l.face, top}};
            p.drawPolygon(topFace, 4);
            p.setBrush(front.darker(160));
            const QPoint side[] = {
                {x + l.face, top}, {x + l.face + d, top - d}, {x + l.face + d, base - d}, {x + l.face, base}};
            p.drawPolygon(side, 4);
        }
        if (bar.selected) {
            // Plain to see: a ring round the whole block and a marker inside its face.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(ink.selected, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            // The ring follows the outline of the front and side faces, 2 px outside them.
            const QPoint ring[] = {{x - 2, base + 1},         {x - 2, top - 1},
                                   {x + d - 1, top - d - 2},  {x + l.face + d + 2, top - d - 2},
                                   {x + l.face + d + 2, base - d + 1}, {x + l.face + 1, base + 1}};
            p.drawPolygon(ring, 6);
            // The marker is 3 to 10 px square, sits 2 px above the base line and is centred in the
            // face.
            const int size = std::max(3, std::min(l.face - 2, 10));
            const QRect marker(x + (l.face - size) / 2, base - size - 2, size, size);
            p.setBrush(Qt::black);
            p.setPen(QPen(Qt::white, 1));
            p.drawRect(marker.adjusted(0, 0, -1, -1));
        }
        p.setBrush(Qt::NoBrush);
        if (withFocus && static_cast<int>(i) == m_focus) {
            p.setPen(QPen(Qt::white, 1, Qt::DotLine));
            // The focus frame includes the depth, so it encloses the top and side faces too.
            p.drawRect(QRect(x - 2, top - d - 2, l.face + d + 4, h + d + 4).adjusted(0, 0, -1, -1));
        }
    }

    // The expected count: a dotted yellow line, or a polyline through each number's expectation.
    if (!m_data.expected.empty()) {
        // Antialiasing is on only for the expected line and is turned off again before the scale
        // marks.
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(ink.expected, 1, Qt::DotLine));
        if (m_data.expected.size() == 1) {
            const int y = base - heightOf(m_data.expected[0]);
            p.drawLine(plot.left(), y, plot.right(), y);
        } else {
            QPainterPath path;
            // The polyline stops at whichever is shorter, the expected values or the bars.
            for (std::size_t i = 0; i < m_data.expected.size() && i < m_data.bars.size(); ++i) {
                const int x = plot.left() + l.slot / 2 + static_cast<int>(i) * l.slot + l.face / 2;
                const QPointF pt(x, base - heightOf(m_data.expected[i]));
                if (i == 0)
                    path.moveTo(pt);
                else
                    path.lineTo(pt);
            }
            p.drawPath(path);
        }
        p.setRenderHint(QPainter::Antialiasing, false);
    }

    // Scale marks at the left: the top of the scale, and the lowest bar.
    p.setPen(Label);
    const int right = plot.left() - fm.averageCharWidth() / 2;
    const int yMax = base - heightOf(l.high);
    const QString maxText = Text(fmt::sprintf(msg::ChartMax, l.high));
    p.drawText(right - fm.horizontalAdvance(maxText), yMax + fm.ascent() / 2, maxText);
    p.drawLine(right + 1, yMax, plot.left() - 1, yMax);
    // The minimum mark is drawn only when wanted and when low differs from high, where it would
    // sit on the maximum mark.
    if (m_data.showMin && l.low != l.high) {
        int yMin = base - heightOf(l.low);
        // Two marks never overlap: the lower one keeps a line's height away.
        yMin = std::max(yMin, yMax + fm.height());
        const QString minText = Text(fmt::sprintf(msg::ChartMin, l.low));
        // The mark's text never drops below the base line.
        p.drawText(right - fm.horizontalAdvance(minText), std::min(yMin, base) + fm.ascent() / 2, minText);
    }
    p.restore();
}

int CBarChart::BarAt(const QPoint& pos) const {
    const Layout l = LayoutFor(rect(), fontMetrics());
    // A layout without a slot width, or a point outside the widget, gives -1.
    if (l.slot <= 0 || !rect().contains(pos)) return -1;
    // Each bar owns a slot's width centred on its block, from the top of the chart down to its label.
    const int centre = l.plot.left() + l.slot / 2 + (l.face + l.depth) / 2;
    const int offset = pos.x() - (centre - l.slot / 2);
    if (offset < 0) return -1;
    const int index = offset / l.slot;
    return index < static_cast<int>(m_data.bars.size()) ? index : -1;
}

QRect CBarChart::BarFace(int index) const {
    const Layout l = LayoutFor(rect(), fontMetrics());
    if (index < 0 || index >= static_cast<int>(m_data.bars.size())) return {};
    const int base = l.plot.bottom() + 1;
    // The height is at least 1 px, so a zero-count bar still has a face to point at.
    const int h = std::max(1, BarHeight(m_data.bars[std::size_t(index)].count, l.low, l.high, l.plot.height(),
                                        l.depth, m_data.zoomed));
    return QRect(l.plot.left() + l.slot / 2 + index * l.slot, base - h, l.face, h);
}

void CBarChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    Render(p, rect(), hasFocus());
}

void CBarChart::mouseMoveEvent(QMouseEvent* event) {
    const int bar = BarAt(event->position().toPoint());
    // BarHovered fires only when the bar under the mouse changes.
    if (bar == m_hover) return;
    m_hover = bar;
    emit BarHovered(bar);
}

void CBarChart::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int bar = BarAt(event->position().toPoint());
    if (bar < 0) return;
    MoveFocus(bar);
    // A click always moves the keyboard's bar, but BarClicked fires only in a pickable chart.
    if (m_pickable) emit BarClicked(bar);
}

void CBarChart::leaveEvent(QEvent*) {
    if (m_hover < 0) return;
    m_hover = -1;
    emit BarHovered(-1);
}

void CBarChart::focusInEvent(QFocusEvent* event) {
    // Gaining focus without a keyboard bar starts at the first bar.
    if (m_focus < 0 && !m_data.bars.empty()) m_focus = 0;
    QWidget::focusInEvent(event);
    update();
}

void CBarChart::MoveFocus(int index) {
    const int bars = static_cast<int>(m_data.bars.size());
    if (bars == 0) return;
    // The index is clamped, so Left on bar 0 (or from -1) stays on bar 0 and End on an empty chart
    // does nothing.
    m_focus = std::clamp(index, 0, bars - 1);
    emit BarHovered(m_focus);
    update();
}

void CBarChart::keyPressEvent(QKeyEvent* event) {
    const int bars = static_cast<int>(m_data.bars.size());
    switch (event->key()) {
        case Qt::Key_Left:
            MoveFocus(m_focus - 1);
            return;
        case Qt::Key_Right:
            MoveFocus(m_focus + 1);
            return;
        case Qt::Key_Home:
            MoveFocus(0);
            return;
        case Qt::Key_End:
            MoveFocus(bars - 1);
            return;
        case Qt::Key_Space:
            // Space picks the keyboard's bar only in a pickable chart and only when that bar
            // exists.
            if (m_pickable && m_focus >= 0 && m_focus < bars) emit BarClicked(m_focus);
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

}  // namespace tessor
