#pragma once
// Draws list rows whose fields are separated by tabs, with tab stops every `distance` pixels, as list boxes
// of line texts show them.

#include <QStyledItemDelegate>

namespace tessor {

class CTabStopDelegate final : public QStyledItemDelegate {
  public:
    CTabStopDelegate(qreal distance, QObject* parent) : QStyledItemDelegate(parent), m_distance(distance) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Where a row's text after `before` starts, from the left edge of the row.
    qreal OffsetAfter(const QFont& font, const QString& before) const;

  private:
    qreal m_distance;
};

}  // namespace tessor
