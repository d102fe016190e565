/*
 * Draws a scaled preview of a coupon layout. SetLayout turns the lottery definition into mark
 * rectangles in coupon units and works out the size to draw, then asks for a repaint. paintEvent
 * uses Scale and ToWidget to fit that size into the widget with a fixed border. The marks and the
 * size are the only state shared between filling and painting, so SetLayout must run again
 * whenever the definition changes.
 */
#include "ui/history/coupon_picture.h"

#include <QPainter>

#include <algorithm>

#include "print/coupon_geometry.h"

namespace tessor {

namespace {

// The gap in pixels kept around the coupon on each side of the widget.
constexpr int Border = 6;

}  // namespace

CCouponPicture::CCouponPicture(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CCouponPicture::SetLayout(const LotteryDef& def) {
    // Each call rebuilds the marks from scratch, so marks from an earlier layout never remain.
    m_marks.clear();
    const CouponLayout& c = def.Coupon;
    // The page rectangles of landscape printing without margins are the coupon's own positions.
    const CouponPrintSettings onCoupon{1, 0, 0, 0};
    // A layout without usable boards produces no marks, but the coupon outline is still drawn.
    const int boards = HasUsableBoards(c) ? c.boardsPerCoupon : 0;
    const auto add = [&](BoardKind kind, int numbers) {
        for (int b = 1; b <= boards; ++b)
            for (int n = 1; n <= std::min(numbers, 60); ++n) {
                const PageRect r = MarkRect(c, kind, b, n, onCoupon);
                // Width and height are raised to at least 1, so a mark whose rectangle collapses
                // still adds an area to the size below.
                m_marks.push_back({QRectF(r.x0, r.down0, std::max(1, r.x1 - r.x0), std::max(1, r.down1 - r.down0)),
                                   kind == BoardKind::Bonus});
            }
    };
    add(BoardKind::Main, def.HighestNumber);
    if (def.SeparateBonusSet && def.BonusBallsDrawn > 0) add(BoardKind::Bonus, def.BonusSetSize);
    // Without a size the picture still shows every mark.
    QRectF all(0, 0, std::max(0, c.CouponDimensions[0]), std::max(0, c.CouponDimensions[1]));
    // The drawn area starts at the origin and grows to take in any mark outside the coupon's own
    // size.
    for (const Mark& m : m_marks) all |= m.rect;
    // The size is at least 1 by 1, so the divisions in Scale never divide by zero.
    m_size = QSizeF(std::max(1.0, all.right()), std::max(1.0, all.bottom()));
    update();
}

double CCouponPicture::Scale() const {
    // The smaller of the two fits is used, so the whole coupon stays in view. For example, a
    // 420x200 widget and a 1800x800 coupon give min(408/1800, 188/800), which is about 0.227. The
    // 0.01 floor keeps the scale positive when the widget is smaller than its borders.
    return std::max(0.01, std::min((width() - 2.0 * Border) / m_size.width(),
                                   (height() - 2.0 * Border) / m_size.height()));
}

QPointF CCouponPicture::ToWidget(double x, double y) const {
    return {Border + x * Scale(), Border + y * Scale()};
}

void CCouponPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const double s = Scale();
    // Antialiasing is turned off so that edges fall on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(ToWidget(0, 0), m_size * s), QColor(255, 250, 235));
    p.setPen(QPen(palette().text().color(), 1));
    p.drawRect(QRectF(ToWidget(0, 0), m_size * s));
    p.setPen(Qt::NoPen);
    for (const Mark& m : m_marks) {
        // A mark stays visible however small the picture.
        const QSizeF size(std::max(1.5, m.rect.width() * s), std::max(1.5, m.rect.height() * s));
        p.fillRect(QRectF(ToWidget(m.rect.left(), m.rect.top()), size), m.bonus ? QColor(200, 0, 0) : Qt::black);
    }
}

}  // namespace tessor
