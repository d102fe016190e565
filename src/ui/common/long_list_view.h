#pragma once
// A list view of one column whose rows all have the same height, for lists of any length (millions of
// lines). Qt's own list and table views keep a position or a header section per row, which costs more than
// the lines themselves; this view keeps nothing per row: a row's place is its number times the row height,
// and only the rows in sight are asked for their text. Selection, keyboard moves, Ctrl+C (the selected rows'
// texts) and double clicks work as in QListView.

#include <QAbstractItemView>

#include <cstdint>
#include <vector>

namespace tessor {

class CLongListView final : public QAbstractItemView {
    Q_OBJECT
  public:
    explicit CLongListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void keyboardSearch(const QString&) override {}  // a search would read every row

    int count() const;
    QString RowText(int row) const;
    int RowHeight() const;
    int currentRow() const;
    void setCurrentRow(int row);  // selects it alone and scrolls it into sight
    void SetRowSelected(int row, bool selected);
    // The selected rows in row order, as runs [first, last].
    std::vector<std::pair<int, int>> SelectedRuns() const;
    std::int64_t SelectedCount() const;
    // The first and the last row in sight (-1 when the list is empty).
    int FirstVisibleRow() const;
    int LastVisibleRow() const;
    // The selected rows' texts, one per line, to the clipboard.
    void CopySelection();

  signals:
    void SelectionChanged();

  protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void paintEvent(QPaintEvent* event) override;
    void updateGeometries() override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

  private:
    void Relayout();
    // Where row 0 lies above the viewport's top, in pixels.
    std::int64_t TopPixel() const;
    int RowAtY(int y) const;  // not clamped
    std::int64_t PixelsPerStep() const;

    mutable int m_rowHeight = 0;
    mutable int m_contentWidth = 0;
};

}  // namespace tessor
