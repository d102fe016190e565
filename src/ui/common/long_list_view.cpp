/*
 * A list view for models with very many rows. It draws only the rows in sight and uses a single
 * row height rather than asking each item for its size. Row height and content width are measured
 * from the first and last items and cached until Relayout clears them on a model change. Positions
 * are kept as 64-bit pixels. Once the total height nears int range, the vertical scroll bar counts
 * whole rows instead of pixels, and TopPixel converts its value back to pixels. Selection lives in
 * Qt's selection model and is read as merged runs for counting and copying.
 */
#include "ui/common/long_list_view.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <climits>
#include <new>

namespace tessor {

CLongListView::CLongListView(QWidget* parent) : QAbstractItemView(parent) {
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
}

void CLongListView::setModel(QAbstractItemModel* model) {
    // Drops every connection from the old model to this view, so a replaced model no longer
    // triggers relayouts.
    if (QAbstractItemModel* old = this->model()) disconnect(old, nullptr, this, nullptr);
    QAbstractItemView::setModel(model);
    if (model) {
        const auto relayout = [this] { Relayout(); };
        connect(model, &QAbstractItemModel::modelReset, this, relayout);
        connect(model, &QAbstractItemModel::rowsInserted, this, relayout);
        connect(model, &QAbstractItemModel::rowsRemoved, this, relayout);
        connect(model, &QAbstractItemModel::layoutChanged, this, relayout);
        // Every one of these signals clears the cached sizes, since the first or last item's text,
        // and with it the measured height or width, may have changed.
        connect(model, &QAbstractItemModel::dataChanged, this, relayout);
    }
    Relayout();
}

void CLongListView::Relayout() {
    // Zero marks the cache as stale. RowHeight measures again on its next call, which
    // updateGeometries makes at once.
    m_rowHeight = 0;
    m_contentWidth = 0;
    updateGeometries();
    viewport()->update();
}

int CLongListView::count() const {
    return model() ? model()->rowCount(rootIndex()) : 0;
}

QString CLongListView::RowText(int row) const {
    if (!model() || row < 0 || row >= count()) return {};
    return model()->index(row, 0, rootIndex()).data(Qt::DisplayRole).toString();
}

int CLongListView::RowHeight() const {
    if (m_rowHeight > 0) return m_rowHeight;
    QStyleOptionViewItem option;
    // initViewItemOption is not const, hence the cast. The cache fields written below must
    // therefore be mutable.
    const_cast<CLongListView*>(this)->initViewItemOption(&option);
    int height = fontMetrics().height() + 4;
    int width = 0;
    if (count() > 0) {
        const QModelIndex first = model()->index(0, 0, rootIndex());
        const QSize hint = itemDelegateForIndex(first)->sizeHint(option, first);
        // Kept at least 1 so the divisions by RowHeight in RowAtY, scrollTo and moveCursor never
        // divide by zero. An empty list falls back to the font height plus 4.
        height = std::max(1, hint.height());
        width = hint.width();
        // The last row is the widest one of a list that ends in longer texts (counts, bonus numbers).
        const QModelIndex last = model()->index(count() - 1, 0, rootIndex());
        width = std::max(width, itemDelegateForIndex(last)->sizeHint(option, last).width());
    }
    m_rowHeight = height;
    m_contentWidth = width;
    return m_rowHeight;
}

std::int64_t CLongListView::PixelsPerStep() const {
    // A scroll bar counts in int: past that, it counts rows instead of pixels.
    const std::int64_t total = std::int64_t(count()) * RowHeight();
    // Example: 10 million rows of 20 pixels make 200 million pixels, under INT_MAX/2, so one step
    // is one pixel. 100 million rows make 2 billion pixels, so one step is 20 pixels, one row.
    return total < INT_MAX / 2 ? 1 : RowHeight();
}

std::int64_t CLongListView::TopPixel() const {
    // In row mode a value of 5 with 20-pixel rows puts the top at pixel 100, always on a row
    // boundary.
    return std::int64_t(verticalScrollBar()->value()) * PixelsPerStep();
}

int CLongListView::RowAtY(int y) const {
    const std::int64_t pixel = TopPixel() + y;
    if (pixel < 0) return -1;
    // The result may be count or more below the last row, so every caller clamps it or checks it
    // against count.
    return int(std::min<std::int64_t>(pixel / RowHeight(), INT_MAX));
}

int CLongListView::FirstVisibleRow() const {
    if (count() == 0) return -1;
    return std::clamp(RowAtY(0), 0, count() - 1);
}

int CLongListView::LastVisibleRow() const {
    if (count() == 0) return -1;
    return std::clamp(RowAtY(viewport()->height() - 1), 0, count() - 1);
}

QRect CLongListView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.parent() != rootIndex()) return {};
    const std::int64_t y = std::int64_t(index.row()) * RowHeight() - TopPixel();
    // Rows far out of sight get a place just beyond the edge: a QRect holds int.
    const int top = int(std::clamp<std::int64_t>(y, -(INT_MAX / 4), INT_MAX / 4));
    // The row spans whichever is wider, the viewport or the measured content, and is shifted left
    // by the horizontal scroll.
    const int width = std::max(viewport()->width() + horizontalOffset(), m_contentWidth);
    return QRect(-horizontalOffset(), top, width, RowHeight());
}

void CLongListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid()) return;
    const std::int64_t h = RowHeight();
    const std::int64_t rowTop = std::int64_t(index.row()) * h;
    const std::int64_t view = viewport()->height();
    const std::int64_t top = TopPixel();
    std::int64_t newTop = top;
    switch (hint) {
        case PositionAtTop:
            newTop = rowTop;
            break;
        case PositionAtBottom:
            // This top brings the row's bottom to the viewport's bottom edge. A negative result is
            // clamped to 0 below.
            newTop = rowTop + h - view;
            break;
        case PositionAtCenter:
            newTop = rowTop + h / 2 - view / 2;
            break;
        case EnsureVisible:
            if (rowTop < top)
                newTop = rowTop;
            else if (rowTop + h > top + view)
                newTop = rowTop + h - view;
            break;
    }
    const std::int64_t step = PixelsPerStep();
    // Rounds up to whole steps. Example in row mode: a top of 45 pixels with 20-pixel rows gives
    // (45+19)/20 = 3, so the top becomes pixel 60. setValue then clamps the value to the bar's
    // range.
    verticalScrollBar()->setValue(int(std::max<std::int64_t>(0, (newTop + step - 1) / step)));
}

QModelIndex CLongListView::indexAt(const QPoint& point) const {
    if (!model()) return {};
    const int row = RowAtY(point.y());
    if (row < 0 || row >= count()) return {};
    return model()->index(row, 0, rootIndex());
}

int CLongListView::currentRow() const {
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void CLongListView::setCurrentRow(int row) {
    if (!model() || row < 0 || row >= count()) return;
    const QModelIndex index = model()->index(row, 0, rootIndex());
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

void CLongListView::SetRowSelected(int row, bool selected) {
    if (!model() || row < 0 || row >= count()) return;
    selectionModel()->select(model()->index(row, 0, rootIndex()),
                             selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

QModelIndex CLongListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers) {
    const int rows = count();
    if (rows == 0) return {};
    const int current = currentRow();
    // With no current row, any move lands on the first row.
    if (current < 0) return model()->index(0, 0, rootIndex());
    // Example: a 200-pixel viewport with 20-pixel rows fits 10 rows, so a page moves 9 rows. A
    // page is never less than one row.
    const int page = std::max(1, viewport()->height() / RowHeight() - 1);
    int row = current;
    switch (cursorAction) {
        case MoveUp:
        case MovePrevious:
            row = current - 1;
            break;
        case MoveDown:
        case MoveNext:
            row = current + 1;
            break;
        case MovePageUp:
            row = current - page;
            break;
        case MovePageDown:
            row = current + page;
            break;
        case MoveHome:
            row = 0;
            break;
        case MoveEnd:
            row = rows - 1;
            break;
        // Other actions, such as left and right, keep the current row.
        default:
            break;
    }
    return model()->index(std::clamp(row, 0, rows - 1), 0, rootIndex());
}

int CLongListView::horizontalOffset() const {
    return horizontalScrollBar()->value();
}

int CLongListView::verticalOffset() const {
    // Capped at the same INT_MAX/4 bound that visualRect clamps row tops to, because Qt takes this
    // value as int.
    return int(std::min<std::int64_t>(TopPixel(), INT_MAX / 4));
}

void CLongListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    if (!model() || count() == 0) return;
    const QRect r = rect.normalized();
    // The clamps turn -1 above the list and rows past its end into the first and last rows. Only
    // the rectangle's vertical extent matters.
    const int first = std::clamp(RowAtY(r.top()), 0, count() - 1);
    const int last = std::clamp(RowAtY(r.bottom()), 0, count() - 1);
    selectionModel()->select(
        QItemSelection(model()->index(first, 0, rootIndex()), model()->index(last, 0, rootIndex())), command);
}

QRegion CLongListView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    // Each range is cut to the rows in sight, so a selection of millions of rows gives at most one
    // screenful of region per range.
    const int firstShown = FirstVisibleRow(), lastShown = LastVisibleRow();
    if (firstShown < 0) return region;
    for (const QItemSelectionRange& range : selection) {
        const int top = std::max(range.top(), firstShown);
        const int bottom = std::min(range.bottom(), lastShown);
        if (top > bottom) continue;
        const QRect a = visualRect(model()->index(top, 0, rootIndex()));
        const QRect b = visualRect(model()->index(bottom, 0, rootIndex()));
        region += a.united(b);
    }
    return region;
}

void CLongListView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const int first = FirstVisibleRow();
    if (first < 0) return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex current = currentIndex();
    const bool focus = hasFocus() || viewport()->hasFocus();
    const int firstDirty = std::clamp(RowAtY(event->rect().top()), 0, count() - 1);
    const int lastDirty = std::clamp(RowAtY(event->rect().bottom()), 0, count() - 1);
    // Only rows touched by the repaint rectangle are drawn, and none above the first visible row.
    for (int row = std::max(first, firstDirty); row <= lastDirty; ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        QStyleOptionViewItem o = option;
        o.rect = visualRect(index);
        // The selected and focus states come only from the selection model and the view's focus,
        // never from the base option.
        o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        if (selectionModel() && selectionModel()->isSelected(index)) o.state |= QStyle::State_Selected;
        if (focus && index == current) o.state |= QStyle::State_HasFocus;
        if (!isEnabled()) o.state &= ~QStyle::State_Enabled;
        itemDelegateForIndex(index)->paint(&painter, o, index);
    }
}

void CLongListView::updateGeometries() {
    const int rows = count();
    const std::int64_t h = RowHeight();
    const std::int64_t step = PixelsPerStep();
    // h is 64-bit, so the product cannot overflow int.
    const std::int64_t total = rows * h;
    const std::int64_t view = viewport()->height();
    QScrollBar* v = verticalScrollBar();
    // Example in pixel mode: 1000 rows of 20 pixels in a 300-pixel viewport give the range
    // 0..19700. In row mode the division rounds up so the last rows can be reached.
    v->setRange(0, int(std::max<std::int64_t>(0, (total - view + step - 1) / step)));
    v->setPageStep(int(std::max<std::int64_t>(1, view / step)));
    v->setSingleStep(int(std::max<std::int64_t>(1, h / step)));
    QScrollBar* hbar = horizontalScrollBar();
    // m_contentWidth is valid here because RowHeight, called above, has measured it.
    hbar->setRange(0, std::max(0, m_contentWidth - viewport()->width()));
    hbar->setPageStep(viewport()->width());
    hbar->setSingleStep(std::max(1, fontMetrics().averageCharWidth() * 2));
    QAbstractItemView::updateGeometries();
}

void CLongListView::resizeEvent(QResizeEvent* event) {
    QAbstractItemView::resizeEvent(event);
    updateGeometries();
}

void CLongListView::keyPressEvent(QKeyEvent* event) {
    // Copy is handled here and not passed to the base class. All selected rows go to the
    // clipboard.
    if (event == QKeySequence::Copy) {
        CopySelection();
        event->accept();
        return;
    }
    QAbstractItemView::keyPressEvent(event);
}

void CLongListView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QAbstractItemView::selectionChanged(selected, deselected);
    // Re-emits every selection change as a plain signal, after the base class has updated the
    // view.
    emit SelectionChanged();
}

std::vector<std::pair<int, int>> CLongListView::SelectedRuns() const {
    std::vector<std::pair<int, int>> runs;
    if (!selectionModel()) return runs;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        if (range.parent() == rootIndex()) runs.emplace_back(range.top(), range.bottom());
    // Ranges may come in any order and may touch: one run per stretch of selected rows.
    std::sort(runs.begin(), runs.end());
    std::vector<std::pair<int, int>> merged;
    for (const auto& run : runs) {
        // Example: ranges (5,7), (8,9) and (2,3) sort to (2,3), (5,7), (8,9). Since 8 <= 7+1, the
        // last two merge, giving (2,3) and (5,9).
        if (!merged.empty() && run.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, run.second);
        else
            merged.push_back(run);
    }
    return merged;
}

std::int64_t CLongListView::SelectedCount() const {
    std::int64_t n = 0;
    for (const auto& [first, last] : SelectedRuns()) n += last - first + 1;
    return n;
}

void CLongListView::CopySelection() {
    // Text for a huge selection may not fit in memory. In that case the clipboard is left as it
    // was and the user gets a beep.
    try {
        QString text;
        for (const auto& [first, last] : SelectedRuns())
            for (int row = first; row <= last; ++row) {
                // Every row ends with a newline, the last one included.
                text += RowText(row);
                text += QLatin1Char('\n');
            }
        // With nothing selected, the clipboard keeps its current contents.
        if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
    } catch (const std::bad_alloc&) {
        QApplication::beep();
    }
}

}  // namespace tessor
