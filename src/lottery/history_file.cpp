#include "lottery/history_file.h"

#include <new>

#include <fmt/format.h>

namespace tessor {

namespace {

std::string MemoryDate(const DrawRecord& fileRecord, DateForm form) {
    std::string date = fileRecord.DateText();
    return form == DateForm::MonthFirst ? SwapDayMonth(date) : date;
}

DateListEntry ListEntry(const DrawRecord& fileRecord, const LotteryDef& def, DateForm form, int key) {
    std::string label = MemoryDate(fileRecord, form);
    if (def.MultipleDailyDraws) label += fmt::format("-{}", fileRecord.drawNumber);
    return {std::move(label), key};
}

}  // namespace

int WeekDayOfDate(const std::string& date, DateForm form) {
    DateParts parts;
    if (!ReadDate(date, form, &parts)) return -1;
    if (parts.month < 1 || parts.month > 12 || parts.day < 1 || parts.day > 31 || parts.year < 0) return -1;
    // Two-digit years are read as the draw key reads them.
    if (parts.year < 100) parts.year += parts.year >= 60 ? 1900 : 2000;
    return WeekDay(parts);
}

HistoryReadResult ReadHistoryRecords(std::span<const std::uint8_t> bytes, const LotteryDef& def,
                                     const HistoryReadOptions& options) {
    HistoryReadResult result;
    const std::size_t recordSize = def.HistoryRecordSize();
    const bool range = options.rangeMode;
    // In range mode the reading goes on past the first draw older than the range only to fill the
    // "Draws from" list, so the user can still widen the range in one step.
    bool loading = true;
    try {
        for (std::size_t offset = 0; offset + recordSize <= bytes.size(); offset += recordSize) {
            DrawRecord record =
                recordSize == DrawRecord::Size
                    ? DrawRecord::FromBytes(bytes.subspan(offset).first<DrawRecord::Size>())
                    : DrawRecord::FromPackedBytes(bytes.subspan(offset).first<DrawRecord::PackedSize>());
            const int key = DrawKeyOf(record.DateText(), record.drawNumber, DateForm::DayFirst);

            // A date that does not read as one has no place in the lists; the check below ends the load.
            if (key >= 0) {
                if (range) {
                    if (key >= options.fromKey) {
                        if (key == options.toKey) result.toSelected = static_cast<int>(result.toList.size());
                        result.toList.push_back(ListEntry(record, def, options.form, key));
                    }
                    if (key > options.toKey) continue;
                    if (key == options.fromKey)
                        result.fromSelected = static_cast<int>(result.fromList.size());
                    result.fromList.push_back(ListEntry(record, def, options.form, key));
                } else {
                    DateListEntry entry = ListEntry(record, def, options.form, key);
                    result.fromList.push_back(entry);
                    result.toList.push_back(std::move(entry));
                }
            }
            if (!loading) continue;

            if (!options.allDays && def.DrawDays != 0) {
                const int day = WeekDayOfDate(record.DateText(), DateForm::DayFirst);
                if (day >= 0 && !DrawDaySelected(def.DrawDays, day)) continue;
            }
            if (!CheckDrawRecord(record, def)) {
                result.corrupt = true;
                break;
            }
            if (range && key < options.fromKey) {
                loading = false;
                continue;
            }
            if (options.form == DateForm::MonthFirst) record.SetDate(MemoryDate(record, options.form));
            result.history.InsertDraw(record, options.form);
        }
    } catch (const std::bad_alloc&) {
        result.outOfMemory = true;
    }
    return result;
}

std::vector<std::uint8_t> WriteHistoryRecords(const DrawHistory& history, const LotteryDef& def,
                                              DateForm form) {
    const bool full = def.HistoryRecordSize() == DrawRecord::Size;
    std::vector<std::uint8_t> out;
    out.reserve(history.Count() * (full ? DrawRecord::Size : DrawRecord::PackedSize));
    for (const auto& entry : history.Entries()) {
        DrawRecord record = entry.record;
        if (form == DateForm::MonthFirst) record.SetDate(SwapDayMonth(record.DateText()));
        if (full) {
            auto b = record.ToBytes();
            out.insert(out.end(), b.begin(), b.end());
        } else {
            auto b = record.ToPackedBytes();
            out.insert(out.end(), b.begin(), b.end());
        }
    }
    return out;
}

}  // namespace tessor
