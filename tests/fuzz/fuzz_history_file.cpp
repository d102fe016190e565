// The history file reader: any bytes, in every record size, date form, week-day selection and range,
// load without faults; what was loaded writes out and reads back as the same draws.

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "fuzz_support.h"
#include "lottery/history_file.h"

using namespace tessor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    LotteryDef def = fuzz::Shape(data[0], fuzz::ShapesWithExtended);
    const std::uint8_t flags = data[1];
    def.DrawDays = (flags & 1) ? data[2] : 0;
    HistoryReadOptions options;
    options.form = (flags & 2) ? DateForm::MonthFirst : DateForm::DayFirst;
    options.allDays = (flags & 4) != 0;
    const std::span<const std::uint8_t> bytes(data + 3, size - 3);

    HistoryReadResult first = ReadHistoryRecords(bytes, def, options);
    // A file the lottery's form cannot read is read as nothing at all.
    if ((first.newerVersion || first.foreign) && first.history.Count() != 0) std::abort();
    if (first.history.Count() > bytes.size() / 128) std::abort();

    // Range mode with the dates the lists offer.
    if ((flags & 8) && !first.fromList.empty()) {
        HistoryReadOptions range = options;
        range.rangeMode = true;
        range.fromKey = first.fromList[data[2] % first.fromList.size()].key;
        range.toKey = first.toList[(data[2] / 7) % first.toList.size()].key;
        HistoryReadResult r = ReadHistoryRecords(bytes, def, range);
        for (const auto& e : r.history.Entries())
            if (e.key < range.fromKey || e.key > range.toKey) std::abort();
    }

    // Saved and read again, the loaded draws come back unchanged.
    const auto written = WriteHistoryRecords(first.history, def, options.form);
    HistoryReadResult again = ReadHistoryRecords(written, def, options);
    if (again.corrupt || again.history.Count() != first.history.Count()) std::abort();
    for (std::size_t i = 0; i < first.history.Count(); ++i) {
        const auto& a = first.history.Entries()[i];
        const auto& b = again.history.Entries()[i];
        if (a.key != b.key || a.record.DateText() != b.record.DateText() ||
            a.record.numbers != b.record.numbers || a.record.bonus != b.record.bonus ||
            a.record.Number(6) != b.record.Number(6) || a.record.Bonus(2) != b.record.Bonus(2))
            std::abort();
    }
    return 0;
}
