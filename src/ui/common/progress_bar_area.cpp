/*
 * Paints a percentage bar. SetPercent stores a value clamped to 0..100 and repaints only when it
 * changes. paintEvent fills that share of the inner width in the highlight colour and centres the
 * figure on top.
 */
#include "ui/common/progress_bar_area.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace tessor {

namespace {

// A printf-style format: 50 gives "50%", the doubled percent sign printing one.
constexpr const char* PercentDone = "%d%%";

}  // namespace

CProgressBarArea::CProgressBarArea(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CProgressBarArea::SetPercent(int percent) {
    percent = std::clamp(percent, 0, 100);
    if (percent == m_percent) return;
    m_percent = percent;
    update();
}

QSize CProgressBarArea::sizeHint() const {
    const QFontMetrics fm(font());
    // About 36 average characters wide and 8 pixels taller than one text line.
    return {fm.averageCharWidth() * 36, fm.height() + 8};
}

void CProgressBarArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    p.fillRect(rect(), palette().base());
    // The integer share of the width inside the 1-pixel frame, truncated: a 202-pixel widget at
    // 50% fills 100 pixels.
    const int filled = (rect().width() - 2) * m_percent / 100;
    const QRect bar(1, 1, filled, rect().height() - 2);
    p.fillRect(bar, palette().highlight());
    p.setPen(palette().mid().color());
    p.drawRect(frame);
    // The figure reads in the highlight's text colour over the filled part and in the ordinary colour
    // beyond it.
    const QString text = QString::asprintf(PercentDone, m_percent);
    p.setPen(palette().text().color());
    p.drawText(rect(), Qt::AlignCenter, text);
    p.setClipRect(bar);
    p.setPen(palette().highlightedText().color());
    p.drawText(rect(), Qt::AlignCenter, text);
}

}  // namespace tessor
