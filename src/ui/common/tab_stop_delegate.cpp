/*
 * Paints item-view rows whose text holds tab characters: the style draws the row's background,
 * focus and selection, then the text is drawn separately with tab stops m_distance pixels apart.
 * OffsetAfter measures with the same 3-pixel left inset that paint uses, so callers can find where
 * a tab-separated field starts within a row.
 */
#include "ui/common/tab_stop_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextOption>

namespace tessor {

namespace {

// Left-aligned, vertically centred and unwrapped, so a row stays on one line and each tab advances
// to the next multiple of distance.
QTextOption TabbedOption(qreal distance) {
    QTextOption text(Qt::AlignLeft | Qt::AlignVCenter);
    text.setTabStopDistance(distance);
    text.setWrapMode(QTextOption::NoWrap);
    return text;
}

}  // namespace

void CTabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    const QString text = o.text;
    // The text is cleared so the style paints only background and selection; otherwise the text
    // would appear twice, once without tab stops.
    o.text.clear();
    QStyle* style = o.widget ? o.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &o, painter, o.widget);
    painter->save();
    painter->setFont(o.font);
    const bool selected = o.state & QStyle::State_Selected;
    // The pen follows the selection state so the text stays readable on the highlight colour.
    painter->setPen(selected ? o.palette.highlightedText().color() : o.palette.text().color());
    painter->drawText(QRectF(o.rect.adjusted(3, 0, -2, 0)), text, TabbedOption(m_distance));
    painter->restore();
}

qreal CTabStopDelegate::OffsetAfter(const QFont& font, const QString& before) const {
    const QFontMetricsF fm(font);
    // The leading 3 matches the left inset in paint; for example, if `before` measures 52 pixels
    // with tabs expanded, the next field starts at 55.
    return 3 + fm.boundingRect(QRectF(0, 0, 10000, 1000), Qt::TextExpandTabs, before, int(m_distance)).width();
}

QSize CTabStopDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    const QFontMetricsF fm(o.font);
    const QRectF bounds = fm.boundingRect(QRectF(0, 0, 10000, 1000), 0, o.text, int(m_distance));
    // Eight pixels of width and four of height are added to the measured text. For example, text
    // 120 wide in a 15-pixel font gives 128 by at least 19, or the base delegate's height if that
    // is taller.
    return QSize(int(bounds.width()) + 8, std::max(int(fm.height()) + 4, QStyledItemDelegate::sizeHint(o, index).height()));
}

}  // namespace tessor
