/*
 * Shows lines in a list model that reads from one of three sources: an index over a LineList, a
 * vector of lines or a vector of lines with their wins. Each Show clears the other two sources
 * inside a model reset, so data and rowCount always read just one of them.
 */
#include "ui/lines/line_rows_model.h"

#include <climits>

namespace tessor {

CLineRowsModel::CLineRowsModel(const LineShape& shape, QObject* parent)
    : QAbstractListModel(parent), m_shape(shape) {}

void CLineRowsModel::Show(const LineList& list) {
    beginResetModel();
    m_index.Index(list);
    m_lines = nullptr;
    m_wins = nullptr;
    endResetModel();
}

void CLineRowsModel::Show(const std::vector<Line>& rows) {
    beginResetModel();
    m_index = LineRows();
    m_lines = &rows;
    m_wins = nullptr;
    endResetModel();
}

void CLineRowsModel::Show(const std::vector<LineWins>& rows) {
    beginResetModel();
    m_index = LineRows();
    m_lines = nullptr;
    m_wins = &rows;
    endResetModel();
}

int CLineRowsModel::Rows() const {
    // A view counts rows in int: every lottery's lines fit (C(60, 6) is 50,063,860).
    std::int64_t n = m_lines  ? std::int64_t(m_lines->size())
                     : m_wins ? std::int64_t(m_wins->size())
                              : m_index.Count();
    // Counts above INT_MAX are clamped to INT_MAX, because views count rows in int.
    return int(std::min<std::int64_t>(n, INT_MAX));
}

Line CLineRowsModel::LineAt(int row) const {
    // A row out of range gives a default Line.
    if (row < 0 || row >= Rows()) return {};
    if (m_lines) return (*m_lines)[std::size_t(row)];
    if (m_wins) return (*m_wins)[std::size_t(row)].line;
    return m_index.At(row);
}

int CLineRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Rows();
}

QVariant CLineRowsModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= Rows()) return {};
    // Rows with wins use their own format; every other row is the line's plain text.
    const std::string text = m_wins ? LineWinsRow((*m_wins)[std::size_t(index.row())], m_shape)
                                    : LineText(LineAt(index.row()), m_shape);
    return QString::fromStdString(text);
}

}  // namespace tessor
