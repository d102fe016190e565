// The history text import's line reader: any line reads without faults; a line taken as a draw gives a
// record the history file accepts, and its export line reads back as the same record.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_support.h"
#include "lottery/history_text.h"

using namespace tessor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const LotteryDef def = fuzz::Shape(data[0]);
    const DateForm form = (data[0] & 4) ? DateForm::MonthFirst : DateForm::DayFirst;
    const LocalDateTime now{2024, 6, 15, 12, 0, 0};
    const std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);

    const ImportLine parsed = ParseImportLine(line, def, form, now);
    if (parsed.kind != ImportLine::Kind::Draw) return 0;

    DrawRecord fileForm = parsed.record;
    if (form == DateForm::MonthFirst) fileForm.SetDate(SwapDayMonth(fileForm.DateText()));
    if (!CheckDrawRecord(fileForm, def)) std::abort();
    if (parsed.key != DrawKeyOf(parsed.record.DateText(), parsed.record.drawNumber, form) || parsed.key < 0)
        std::abort();

    const ImportLine back = ParseImportLine(ExportLine(parsed.record, def), def, form, now);
    if (back.kind != ImportLine::Kind::Draw || !(back.record == parsed.record)) std::abort();
    return 0;
}
