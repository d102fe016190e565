#pragma once
// The result lists of the winning-set and winning-filter searches show rows that the engine writes as
// tab-separated texts; here each tab field gets a column of its own, so the figures line up.

#include <QStringList>

#include <string>
#include <vector>

class QTreeWidget;
class QWidget;

namespace tessor {

// A list of rows with the given column heads (a head may span two lines).
QTreeWidget* MakeRowsView(const QStringList& heads, QWidget* parent);
// Replaces the rows; each row's whole text stays as the item's data (Qt::UserRole) of column 0.
void FillRows(QTreeWidget* view, const std::vector<std::string>& rows);

}  // namespace tessor
