// The filter file reader: any text lists its titles and loads its sections without faults (answers to
// "Loaded Filters" come from the input). A loaded set saved into a new file and loaded back gives the
// same section text.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "filters/filter_catalogue.h"
#include "filters/filter_file.h"
#include "fuzz_support.h"
#include "lottery/lottery_def.h"

using namespace tessor;

namespace {

// Two lottery shapes, 5 from 35 without a bonus ball and 6 from 49 with one, each with its own
// user ranges and catalogue.
struct Lottery {
    LotteryDef def{};
    UserGroupRanges ranges{};
    FilterCatalogue catalogue;
    explicit Lottery(bool five) {
        def.Name.Set("Fuzz");
        def.HistoryFileName.Set("fuzz.hst");
        def.HighestNumber = five ? 35 : 49;
        def.NumbersDrawn = five ? 5 : 6;
        def.BonusBallsDrawn = five ? 0 : 1;
        for (std::size_t i = 0; i < 11; ++i) {
            // Eleven back-to-back ranges: i = 0 gives width 5 - 8 and sum 21 - 40, i = 10 gives
            // width 45 - 48 and sum 221 - 240.
            ranges.width[i] = {static_cast<std::int32_t>(5 + 4 * i), static_cast<std::int32_t>(8 + 4 * i)};
            ranges.sum[i] = {static_cast<std::int32_t>(21 + 20 * i), static_cast<std::int32_t>(40 + 20 * i)};
        }
        // A catalogue that fails to set up aborts, so it shows as a crash rather than as every
        // input passing.
        if (!catalogue.SetUpCatalogue(def, ranges)) std::abort();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // Built once per process and shared by every input.
    static Lottery six(false), five(true);
    Lottery& lottery = data[0] & 1 ? five : six;
    const FilterLoadMode mode = data[0] & 2 ? FilterLoadMode::Ask : FilterLoadMode::Add;
    // Byte 1 is the one scripted answer to any prompt; the text starts at byte 2.
    const std::string_view choices(reinterpret_cast<const char*>(data + 1), 1);
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    const auto in = fuzz::ScratchDir() / "in.f49";
    const auto out = fuzz::ScratchDir() / "out.f49";
    fuzz::WriteFile(in, text);
    // Removing the old output makes each run's Save write a new file.
    std::filesystem::remove(out);

    fuzz::ScriptedPrompt prompt(choices);
    const FilterFile file(in);
    (void)file.AllTitles(prompt);
    const auto titles = file.LoadableTitles(lottery.def.NumbersDrawn, prompt);
    if (!titles) std::abort();
    FilterSet set;
    bool loaded = false;
    // At most two titles are loaded; the call comes before `|| loaded`, so each title is tried
    // even after one has loaded.
    for (std::size_t i = 0; i < titles->size() && i < 2; ++i)
        loaded = file.Load((*titles)[i], mode, set, {lottery.def, lottery.catalogue}, prompt).status ==
                     FilterLoadStatus::Loaded ||
                 loaded;
    if (!loaded) return 0;

    // An empty script, so the save-and-reload round trip gets no answers from the input.
    fuzz::ScriptedPrompt quiet;
    const FilterFile copy(out);
    if (copy.Save(set, "copy", false, lottery.def.NumbersDrawn, quiet) != FilterSaveStatus::Saved)
        std::abort();
    FilterSet back;
    if (copy.Load("copy", FilterLoadMode::Replace, back, {lottery.def, lottery.catalogue}, quiet).status !=
        FilterLoadStatus::Loaded)
        std::abort();
    const int k = lottery.def.NumbersDrawn;
    if (FilterSetSectionText("copy", back.Config(), k) != FilterSetSectionText("copy", set.Config(), k))
        std::abort();
    return 0;
}
