// The history file reader: any bytes, in every record size, date form, week-day selection and range,
// load without faults; what was loaded writes out and reads back as the same draws.

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "lottery/history_file.h"

using namespace tessor;

namespace {

LotteryDef Shape(std::uint8_t pick) {
    LotteryDef d{};
    d.HistoryFileName.Set("fuzz.hst");
    d.PrizeFlags = 0x1FFFFFF;
    switch (pick % 6) {
        case 0:  // 6 from 49 with a bonus ball from the main set
            d.HighestNumber = 49, d.NumbersDrawn = 6, d.BonusBallsDrawn = 1;
            break;
        case 1:  // 5 from 35
            d.HighestNumber = 35, d.NumbersDrawn = 5;
            break;
        case 2:  // 5 from 50 and 2 from 12: 192-byte records
            d.HighestNumber = 50, d.NumbersDrawn = 5, d.BonusBallsDrawn = 2, d.SeparateBonusSet = 1,
            d.BonusSetSize = 12;
            break;
        case 3:  // 6 from 59, several draws a day
            d.HighestNumber = 59, d.NumbersDrawn = 6, d.MultipleDailyDraws = 1;
            break;
        case 4:  // 7 from 47 with 3 supplementary numbers: the extended form
            d.HighestNumber = 47, d.NumbersDrawn = 7, d.BonusBallsDrawn = 3;
            break;
        default:  // 5 from 69 and 1 from 26: the extended form
            d.HighestNumber = 69, d.NumbersDrawn = 5, d.BonusBallsDrawn = 1, d.SeparateBonusSet = 1,
            d.BonusSetSize = 26;
            break;
    }
    return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    LotteryDef def = Shape(data[0]);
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
