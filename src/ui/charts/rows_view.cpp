/*
 * Turns the engine's tab-separated result rows into a single-selection list of right-aligned
 * columns. MakeRowsView creates the list with its heads, and FillRows replaces the rows, sizes
 * each column to its contents and selects the first row.
 */
#include "ui/charts/rows_view.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>

namespace tessor {

QTreeWidget* MakeRowsView(const QStringList& heads, QWidget* parent) {
    auto* view = new QTreeWidget(parent);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setColumnCount(static_cast<int>(heads.size()));
    view->setHeaderLabels(heads);
    view->header()->setStretchLastSection(true);
    view->header()->setDefaultAlignment(Qt::AlignCenter);
    view->header()->setSectionsMovable(false);
    return view;
}

void FillRows(QTreeWidget* view, const std::vector<std::string>& rows) {
    view->clear();
    for (const std::string& row : rows) {
        const QString text = QString::fromStdString(row);
        // A row such as "\t5\t12" splits into "", "5" and "12"; the empty first field is dropped
        // below so that 5 lands under the first head.
        QStringList fields = text.split(QLatin1Char('\t'));
        // The rows start with a tab: the first field is empty.
        if (!fields.isEmpty() && fields.front().isEmpty()) fields.removeFirst();
        auto* item = new QTreeWidgetItem(view, fields);
        for (int c = 0; c < fields.size(); ++c) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        // The unsplit text, leading tab included, is kept on the item so that callers can read the
        // whole row back.
        item->setData(0, Qt::UserRole, text);
    }
    // Every column as wide as its widest figure or head, and the list wide enough to show them all.
    int total = 0;
    for (int c = 0; c < view->columnCount(); ++c) {
        view->resizeColumnToContents(c);
        // The padding of one average character keeps neighbouring right-aligned figures from
        // touching.
        view->setColumnWidth(c, view->columnWidth(c) + view->fontMetrics().averageCharWidth());
        total += view->columnWidth(c);
    }
    // The minimum width adds the vertical scroll bar, the frame on both sides and 4 pixels of
    // slack to the column widths, so no column is cut even when the list scrolls.
    view->setMinimumWidth(total + view->verticalScrollBar()->sizeHint().width() + 2 * view->frameWidth() + 4);
    // The first row is made current so that a button acting on the current item has a row to act
    // on without a click.
    if (view->topLevelItemCount() > 0) view->setCurrentItem(view->topLevelItem(0));
}

}  // namespace tessor
