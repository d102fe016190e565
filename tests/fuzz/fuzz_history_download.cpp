// A downloaded history merged into a local history file and written back, as an update of a lottery that
// is not open does it: whatever the two files hold, every draw and every unread record of the local file
// stays, each draw added is a checked record of a real date, and no date and draw number is held twice.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "fuzz_support.h"
#include "lottery/file_io.h"
#include "lottery/history_file.h"
#include "lottery/history_store.h"
#include "net/history_merge.h"

using namespace tessor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const LotteryDef def = fuzz::Shape(data[0]);
    const std::size_t recordSize = def.HistoryRecordSize();
    // Bytes 1-2: how much of the rest is the local file; the remainder is the download.
    const std::size_t split = std::min<std::size_t>(size - 3, (data[1] | data[2] << 8) * 7u);
    const std::span<const std::uint8_t> local(data + 3, split);
    const std::span<const std::uint8_t> remote(data + 3 + split, size - 3 - split);

    const auto path = fuzz::ScratchDir() / "fuzz.hst";
    fuzz::WriteFile(path, std::string_view(reinterpret_cast<const char*>(local.data()), local.size()));
    const HistoryFileContents before = SplitHistoryFile(local, def);

    DrawHistory held;
    std::vector<DrawRecord> records;
    for (const auto& e : before.draws) records.push_back(e.record);
    held.InsertDraws(records, DateForm::DayFirst);
    HistoryMerge merge(def, held, DateForm::DayFirst);
    for (std::size_t at = 0; at + recordSize <= remote.size(); at += recordSize)
        merge.Merge(remote.subspan(at, recordSize));

    fuzz::ScriptedPrompt prompt;
    int added = -1;
    if (!WriteHistoryChange(path, def, prompt, [&](const HistoryFileContents& file) {
            return AddDrawsToHistoryFile(file, merge.AddedDraws(), def, &added);
        }))
        std::abort();
    const auto written = ReadWholeFile(path, nullptr);
    if (!written) std::abort();
    const HistoryFileContents after = SplitHistoryFile(*written, def);

    // Unread records stay byte for byte, and nothing new joins them (no repeated key was written).
    if (after.kept != before.kept) std::abort();
    if (added != merge.Added() || after.draws.size() != before.draws.size() + static_cast<std::size_t>(added))
        std::abort();
    std::size_t b = 0;
    for (std::size_t a = 1; a < after.draws.size(); ++a)
        if (after.draws[a - 1].key <= after.draws[a].key) std::abort();
    for (const auto& e : after.draws) {
        if (b < before.draws.size() && before.draws[b].key == e.key) {
            if (!(before.draws[b].record == e.record)) std::abort();  // a held draw is never replaced
            ++b;
            continue;
        }
        // An added draw: checked, with a real date.
        DateParts d;
        if (!CheckDrawRecord(e.record, def) || e.key < 0 || !ReadDate(e.record.DateText(), DateForm::DayFirst, &d))
            std::abort();
        if (d.year < 100) d.year += d.year >= 60 ? 1900 : 2000;
        if (!IsCalendarDate(d.day, d.month, d.year)) std::abort();
    }
    if (b != before.draws.size()) std::abort();
    return 0;
}
