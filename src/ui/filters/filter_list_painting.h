#pragma once
// The painting of the filters window: the filter list's lines in columns and the two heading lines above
// the list with their live figures.

#include <QStyledItemDelegate>
#include <QWidget>

class QFontMetrics;

namespace tessor {

class CFiltersWindow;

// Paints the filter list's lines in columns at the tab stops; the heading line in bold over a rule.
class CFilterItemDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The two heading lines above the filter list: the filters with the past-draw check, the lines with the
// background count.
class CFiltersHeading final : public QWidget {
  public:
    explicit CFiltersHeading(CFiltersWindow& window);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Drops words from the end of text until it fits width, then ends it with " ...".
    static QString Shorten(const QString& text, const QFontMetrics& fm, int width);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    CFiltersWindow& m_window;
};

}  // namespace tessor
