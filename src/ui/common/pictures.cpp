/*
 * Draws every picture of the program with QPainter, with no image files: the 24-pixel tool bar
 * images, the splash picture and the program icon in several sizes. Small shape helpers (ball,
 * funnel, folder, sheet, disk, bars) each set their own pen and brush and draw into a given
 * rectangle or around a centre. A picture is built by calling them in order, so later shapes cover
 * earlier ones. Draw picks the shapes by command number. Only ToolIcon, SplashPicture and
 * ProgramIcon are visible outside the file; the helpers sit in an unnamed namespace.
 */
#include "ui/common/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "ui/shell/command_ids.h"
#include "ui/common/strings.h"

namespace tessor {

namespace {

// Side of every tool bar image in pixels; the coordinates written in Draw assume this 24 x 24
// canvas.
constexpr int S = 24;

// Draws a shaded sphere. The radial gradient's centre sits a third of the radius up and left and
// reaches 1.3 radii, so the light side faces the top left and the fill darkens towards the lower
// right. The optional label is bold white at 1.1 times the radius, truncated to whole pixels:
// radius 9.5 gives a 10-pixel font and radius 19 a 20-pixel one. The pen, brush and font set here
// stay on the painter afterwards.
void Ball(QPainter& p, QPointF centre, qreal radius, const QColor& colour, const QString& text = {}) {
    QRadialGradient g(centre - QPointF(radius / 3, radius / 3), radius * 1.3);
    g.setColorAt(0, colour.lighter(170));
    g.setColorAt(1, colour.darker(120));
    p.setPen(QPen(colour.darker(180), 0.8));
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    if (!text.isEmpty()) {
        QFont f = p.font();
        f.setPixelSize(static_cast<int>(radius * 1.1));
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
                   text);
    }
}

// Draws an inverted funnel filling r. The top edge spans the full width, and the sides close in to
// a spout 24% of the width wide at 55% of the height. The spout's left foot stops 12% above the
// bottom, so its end is cut at a slant. In a 16 x 18 rectangle the spout is about 3.8 pixels wide.
void Funnel(QPainter& p, QRectF r, const QColor& colour) {
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right(), r.top());
    path.lineTo(r.center().x() + r.width() * 0.12, r.top() + r.height() * 0.55);
    path.lineTo(r.center().x() + r.width() * 0.12, r.bottom());
    path.lineTo(r.center().x() - r.width() * 0.12, r.bottom() - r.height() * 0.12);
    path.lineTo(r.center().x() - r.width() * 0.12, r.top() + r.height() * 0.55);
    path.closeSubpath();
    p.setPen(QPen(colour.darker(170), 1));
    p.setBrush(colour);
    p.drawPath(path);
}

// Draws a folder with fixed colours, unlike the helpers that take one. The outline rises to 2
// pixels below r.top() for the tab across the left 35% of the width, slopes down 3 pixels by 45%,
// and runs on at that lower level to the right edge.
void Folder(QPainter& p, QRectF r) {
    p.setPen(QPen(QColor(150, 110, 20), 1));
    p.setBrush(QColor(240, 200, 90));
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + 2);
    path.lineTo(r.left() + r.width() * 0.35, r.top() + 2);
    path.lineTo(r.left() + r.width() * 0.45, r.top() + 5);
    path.lineTo(r.right(), r.top() + 5);
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    p.drawPath(path);
}

// Draws a white page with `rows` blue lines, the first 3 pixels below the top and the last 2 above
// the bottom, evenly spaced. With rows 4 and height 15 the step is 10 / 3, so the lines fall at
// +3, +6.33, +9.67 and +13. The max(1, …) keeps a single row from dividing by zero: with rows 1
// only the top line is drawn, and rows 0 or less leaves the page bare.
void Sheet(QPainter& p, QRectF r, int rows) {
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(QPen(QColor(60, 90, 170), 1));
    for (int i = 0; i < rows; ++i) {
        const qreal y = r.top() + 3 + i * (r.height() - 5) / std::max(1, rows - 1);
        p.drawLine(QPointF(r.left() + 2.5, y), QPointF(r.right() - 2.5, y));
    }
}

// Draws a diskette. A dark rounded body carries a white label over its upper 40%, inset 3 pixels
// at each side. A grey shutter covers the lower 35%, inset 4 pixels, and ends a pixel short of the
// bottom edge.
void Disk(QPainter& p, QRectF r) {
    p.setPen(QPen(QColor(30, 40, 90), 1));
    p.setBrush(QColor(60, 80, 170));
    p.drawRoundedRect(r, 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(r.left() + 3, r.top() + 1, r.width() - 6, r.height() * 0.4));
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(QRectF(r.left() + 4, r.bottom() - r.height() * 0.35, r.width() - 8, r.height() * 0.35 - 1));
}

// Draws a bar chart. The list's size is the divisor, so it must not be empty. r is split into
// equal columns, one per entry, and each entry is a fraction of r's height measured up from the
// bottom. For the winning-numbers image, width 20 and five entries give 4-pixel columns with bars
// 2.5 pixels wide; the first entry, 0.5 of 18, stands 9 pixels high.
void Bars(QPainter& p, QRectF r, std::initializer_list<qreal> heights, const QColor& colour) {
    const qreal w = r.width() / static_cast<qreal>(heights.size());
    int i = 0;
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(colour);
    for (qreal h : heights) {
        p.drawRect(QRectF(r.left() + i * w + 0.5, r.bottom() - h * r.height(), w - 1.5, h * r.height()));
        ++i;
    }
}

// Builds one tool bar image on a transparent 24 x 24 pixmap with antialiasing on. Each case layers
// helpers and extra strokes, and a command number with no case returns the image fully
// transparent.
QPixmap Draw(int id) {
    QPixmap pm(S, S);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor funnel(70, 150, 220);
    switch (id) {
        case cmd::LoadLineSet:
            Folder(p, QRectF(1.5, 9.5, 15, 12));
            Sheet(p, QRectF(9.5, 2.5, 12, 15), 4);
            break;
        // The red cross is drawn after the funnel, so it lies on top of the funnel's lower right.
        case cmd::RemoveCurrentFilters:
            Funnel(p, QRectF(2, 3, 16, 18), funnel);
            p.setPen(QPen(QColor(210, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(13, 12), QPointF(21, 20));
            p.drawLine(QPointF(21, 12), QPointF(13, 20));
            break;
        // A folder in the lower left, with a smaller funnel overlapping it at the upper right.
        case cmd::LoadFilterSet:
            Folder(p, QRectF(1.5, 9.5, 15, 12));
            Funnel(p, QRectF(11, 2, 12, 14), funnel);
            break;
        // The same layout as the filter set image, with a disk in place of the folder.
        case cmd::SaveCurrentFilters:
            Disk(p, QRectF(1.5, 7.5, 14, 14));
            Funnel(p, QRectF(11, 2, 12, 14), funnel);
            break;
        // Draws a wand: a brown diagonal stick, then a five-pointed star centred at (17, 7). The
        // star has ten points that alternate between radius 6 (tips) and 2.5 (notches). The angle
        // steps by pi / 5, which is 36 degrees, starting at -90 degrees, so point 0 is a tip
        // straight above the centre at (17, 1).
        case cmd::QuickStartWizard: {
            p.setPen(QPen(QColor(120, 70, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(4, 21), QPointF(15, 10));
            QPainterPath star;
            const QPointF c(17, 7);
            for (int i = 0; i < 10; ++i) {
                const qreal a = i * 3.14159265 / 5 - 3.14159265 / 2;
                const qreal rad = i % 2 ? 2.5 : 6;
                const QPointF pt(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a));
                // The first point starts the path and each later one joins it in order;
                // closeSubpath then links the last point back to the tip.
                i ? star.lineTo(pt) : star.moveTo(pt);
            }
            star.closeSubpath();
            p.setPen(QPen(QColor(170, 120, 0), 1));
            p.setBrush(QColor(255, 210, 40));
            p.drawPath(star);
            break;
        }
        // Two overlapping balls, red up and to the left, blue down and to the right; the blue one
        // is drawn second and covers the overlap.
        case cmd::HotColdFilters:
            Ball(p, QPointF(8, 9), 6.5, QColor(220, 50, 30));
            Ball(p, QPointF(16, 15), 6.5, QColor(40, 110, 220));
            break;
        // A page under a magnifier. The lens is half transparent (alpha 180), so the sheet's lines
        // show through it. The handle runs outward from the lens's lower right.
        case cmd::LineAnalyser:
            Sheet(p, QRectF(2.5, 2.5, 13, 17), 5);
            p.setPen(QPen(QColor(60, 60, 60), 2));
            p.setBrush(QColor(200, 230, 255, 180));
            p.drawEllipse(QPointF(14, 13), 5, 5);
            p.setPen(QPen(QColor(60, 60, 60), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(18, 17), QPointF(22, 21));
            break;
        case cmd::History:
            p.setPen(QPen(QColor(90, 90, 90), 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(2.5, 4.5, 19, 17));
            p.setBrush(QColor(200, 40, 40));
            p.drawRect(QRectF(2.5, 4.5, 19, 5));
            p.setPen(QPen(QColor(80, 80, 80), 1));
            // Draws a 3 x 4 grid of small day boxes below the red header strip, with columns 4.2
            // pixels and rows 3.2 pixels apart.
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 4; ++c) p.drawRect(QRectF(4.5 + c * 4.2, 11.5 + r * 3.2, 2, 1.5));
            break;
        case cmd::WinningNumbers:
            Bars(p, QRectF(2, 3, 20, 18), {0.5, 0.9, 0.3, 0.7, 0.45}, QColor(60, 170, 80));
            break;
        case cmd::WinningFilters:
            Funnel(p, QRectF(2, 3, 14, 16), funnel);
            Ball(p, QPointF(17, 16), 5.5, QColor(230, 170, 20));
            break;
        case cmd::FiltersWindow:
            Funnel(p, QRectF(3, 2, 18, 20), funnel);
            break;
        // Draws a pie in three slices. drawPie takes angles in sixteenths of a degree,
        // counter-clockwise from three o'clock. The slices run from 90 to 220, 220 to 310 and 310
        // to 450 (that is, 90), so they meet and close the circle.
        case cmd::GroupStatistics: {
            p.setPen(QPen(QColor(60, 60, 60), 1));
            const QRectF r(2.5, 2.5, 19, 19);
            p.setBrush(QColor(220, 80, 60));
            p.drawPie(r, 90 * 16, 130 * 16);
            p.setBrush(QColor(70, 130, 220));
            p.drawPie(r, 220 * 16, 90 * 16);
            p.setBrush(QColor(90, 190, 90));
            p.drawPie(r, 310 * 16, 140 * 16);
            break;
        }
        // A six-line sheet with a vertical rule dividing it into two columns.
        case cmd::DrawsStatistics:
            Sheet(p, QRectF(2.5, 2.5, 19, 19), 6);
            p.setPen(QPen(QColor(90, 90, 90), 1));
            p.drawLine(QPointF(9.5, 3), QPointF(9.5, 21));
            break;
        // One large ball labelled 7; its diameter of 19 nearly fills the 24-pixel canvas.
        case cmd::NumberStatistics:
            Ball(p, QPointF(12, 12), 9.5, QColor(220, 60, 40), QStringLiteral("7"));
            break;
        case cmd::NumberPairs:
            Ball(p, QPointF(8, 12), 6.5, QColor(220, 60, 40));
            Ball(p, QPointF(16, 12), 6.5, QColor(40, 120, 220));
            break;
        // Three balls in a triangle: two side by side below and one centred above them.
        case cmd::NumberTriads:
            Ball(p, QPointF(7, 15), 5.5, QColor(220, 60, 40));
            Ball(p, QPointF(17, 15), 5.5, QColor(40, 120, 220));
            Ball(p, QPointF(12, 7), 5.5, QColor(60, 170, 80));
            break;
        default:
            break;
    }
    return pm;
}

}  // namespace

// The icon holds a single 24-pixel pixmap, so Qt scales other sizes from it.
QIcon ToolIcon(int commandId) {
    QIcon icon;
    icon.addPixmap(Draw(commandId));
    return icon;
}

// Draws the splash picture: a vertical blue gradient over the whole pixmap (so no transparent fill
// is needed first), six labelled balls, the translated title and subtitle, the version line and a
// one-pixel frame. The balls sit 50 pixels apart from x 50 to x 300 at y 175 with radius 19,
// leaving 31 pixels at each side.
QPixmap SplashPicture() {
    QPixmap pm(350, 250);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, 250);
    bg.setColorAt(0, QColor(18, 40, 92));
    bg.setColorAt(1, QColor(8, 18, 48));
    p.fillRect(pm.rect(), bg);
    const QColor colours[] = {QColor(220, 60, 40),  QColor(240, 180, 30), QColor(60, 170, 80),
                              QColor(50, 120, 220), QColor(170, 70, 200), QColor(230, 110, 30)};
    const char* numbers[] = {"7", "12", "23", "31", "38", "45"};
    for (int i = 0; i < 6; ++i)
        Ball(p, QPointF(50 + i * 50, 175), 19, colours[i], QString::fromLatin1(numbers[i]));
    // Ball leaves the painter's font bold at its own label size, and each new font starts from the
    // painter's current one. Size and weight are therefore set explicitly every time.
    QFont title = p.font();
    title.setPixelSize(54);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRect(0, 30, 350, 70), Qt::AlignCenter, str::Tr(str::AppTitle));
    QFont sub = p.font();
    sub.setPixelSize(15);
    sub.setBold(false);
    p.setFont(sub);
    p.setPen(QColor(190, 205, 240));
    p.drawText(QRect(0, 100, 350, 24), Qt::AlignCenter, str::Tr(str::SplashSubtitle));
    p.setPen(QColor(140, 160, 210));
    // The text is right-aligned in a 340-pixel box, so the version text ends 10 pixels from the
    // right edge.
    p.drawText(QRect(0, 215, 340, 24), Qt::AlignRight | Qt::AlignVCenter,
               str::Format(str::VersionText, TESSOR_VERSION_TEXT));
    p.setPen(QPen(QColor(90, 120, 190), 1));
    p.setBrush(Qt::NoBrush);
    // adjusted(0, 0, -1, -1) keeps the frame's right and bottom lines inside the 350 x 250 pixmap;
    // a rectangle of the full size would put those lines one pixel outside it.
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    return pm;
}

// Draws the program icon at 16, 32, 48 and 64 pixels, each drawn afresh instead of scaled, so Qt
// can pick the closest size. Three balls with a radius of 0.27 of the side form a triangle. At 32
// pixels the radius is 8.64 and the lower balls sit at (9.6, 21.76) and (22.4, 21.76).
QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal r = size * 0.27;
        Ball(p, QPointF(size * 0.30, size * 0.68), r, QColor(220, 60, 40));
        Ball(p, QPointF(size * 0.70, size * 0.68), r, QColor(50, 120, 220));
        Ball(p, QPointF(size * 0.50, size * 0.32), r, QColor(240, 180, 30));
        icon.addPixmap(pm);
    }
    return icon;
}

}  // namespace tessor
