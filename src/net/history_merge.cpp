/*
 * Turns one record's bytes into a draw, checks it against the lottery definition, rewrites its
 * date into the history's form and inserts it, counting and listing each draw added with its key.
 */
#include "net/history_merge.h"

namespace tessor {

bool HistoryMerge::Merge(std::span<const std::uint8_t> bytes) {
    DrawRecord record;
    // Either layout is taken only when the span's length also equals the definition's record size;
    // any other length is refused.
    if (bytes.size() == DrawRecord::Size && m_def.HistoryRecordSize() == DrawRecord::Size)
        record = DrawRecord::FromBytes(bytes.first<DrawRecord::Size>());
    else if (bytes.size() == DrawRecord::PackedSize && m_def.HistoryRecordSize() == DrawRecord::PackedSize)
        record = DrawRecord::FromPackedBytes(bytes.first<DrawRecord::PackedSize>());
    else
        return false;
    if (!CheckDrawRecord(record, m_def)) return false;
    if (m_form == DateForm::MonthFirst) record.SetDate(SwapDayMonth(record.DateText()));
    const auto position = m_into.InsertDraw(record, m_form);
    // No position means the draw was not inserted, so it is neither counted nor listed.
    if (!position) return false;
    m_addedDraws.push_back({record, m_into.KeyAt(*position)});
    ++m_added;
    return true;
}

}  // namespace tessor
