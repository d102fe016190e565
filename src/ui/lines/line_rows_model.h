#pragma once
// The rows of the line views as a model: each row is a line's text, read from where the lines already are
// (the current list in place, the editor's working copy, or the lines with their win counts after a
// check); nothing is copied per row. The owner of a vector announces its changes through the Begin/End
// calls.

#include <QAbstractListModel>

#include <cstdint>
#include <vector>

#include "build/line.h"
#include "build/line_list.h"
#include "build/line_rows.h"
#include "reduce/winning_check.h"

namespace tessor {

class CLineRowsModel final : public QAbstractListModel {
    Q_OBJECT
  public:
    explicit CLineRowsModel(const LineShape& shape, QObject* parent = nullptr);

    // The rows become the list's lines (read in place; the list must not change meanwhile), the lines of
    // a vector the caller keeps, or lines with their win counts ("\t\t%3d" after the text).
    void Show(const LineList& list);
    void Show(const std::vector<Line>& rows);
    void Show(const std::vector<LineWins>& rows);

    Line LineAt(int row) const;
    int Rows() const;
    // The memory the model holds beyond the lines it shows.
    std::size_t Bytes() const { return sizeof(*this) + m_index.Bytes(); }

    void BeginInsert(int row) { beginInsertRows({}, row, row); }
    void EndInsert() { endInsertRows(); }
    void BeginRemove(int row) { beginRemoveRows({}, row, row); }
    void EndRemove() { endRemoveRows(); }
    void BeginReset() { beginResetModel(); }
    void EndReset() { endResetModel(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    LineShape m_shape;
    LineRows m_index;  // over the list, when the rows are a list's lines
    const std::vector<Line>* m_lines = nullptr;
    const std::vector<LineWins>* m_wins = nullptr;
};

}  // namespace tessor
