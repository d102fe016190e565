// A published result file of any bytes: the guess, the reading and the report make no faults, every draw
// read passes the history file's record check, and a remembered layout text of any bytes is refused or
// read back to itself.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "lottery/result_file_import.h"

using namespace tessor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const LotteryDef def = fuzz::Shape(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto lines = ResultFileLines(text);
    LayoutGuess guess = DetectResultLayout(lines, def);
    if (guess.layout.dateOrder == DateOrder::Unknown) guess.layout.dateOrder = DateOrder::DayMonthYear;
    const ResultTable table = SplitResultFile(lines, guess.layout.separator);
    std::vector<DrawRecord> draws;
    const ResultImportReport report = ReadResultTable(table, guess.layout, def, DateForm::DayFirst,
                                                      {2026, 12, 1, 12, 0, 0}, DrawHistory{}, &draws);
    if (static_cast<std::size_t>(report.added) != draws.size()) std::abort();
    for (const DrawRecord& d : draws)
        if (!CheckDrawRecord(d, def)) std::abort();
    (void)ImportReportText(report);

    std::size_t count = 0;
    if (const auto layout = LayoutFromSettingsText(text, &count)) {
        std::size_t again = 0;
        const auto back = LayoutFromSettingsText(LayoutSettingsText(*layout, count), &again);
        if (!back || !(back->columns == layout->columns) || back->skipRows != layout->skipRows) std::abort();
    }
    return 0;
}
