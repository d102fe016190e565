#pragma once
// The coupon of "Coupon Layout" drawn to scale: its outline and a mark at every place a number of every
// board would print, as the fields now stand, so a layout can be compared with the paper slip at a glance.

#include <QWidget>

#include <vector>

#include "lottery/lottery_def.h"

namespace tessor {

class CCouponPicture final : public QWidget {
    Q_OBJECT
  public:
    explicit CCouponPicture(QWidget* parent = nullptr);

    // The layout to draw; main numbers 1..highest and, with a separate bonus set, the bonus numbers.
    void SetLayout(const LotteryDef& def);
    // Where coupon position (x, y) in 0.1 mm lands in the widget (for tests).
    QPointF ToWidget(double x, double y) const;
    // The coupon size drawn (a layout without a size is drawn around its marks).
    QSizeF CouponSize() const { return m_size; }

    QSize sizeHint() const override { return {420, 200}; }
    QSize minimumSizeHint() const override { return {200, 100}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Mark {
        QRectF rect;  // 0.1 mm on the coupon
        bool bonus = false;
    };
    double Scale() const;

    std::vector<Mark> m_marks;
    QSizeF m_size{1, 1};
};

}  // namespace tessor
