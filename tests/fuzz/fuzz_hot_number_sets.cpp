// The hot number sets text (pasted from the clipboard): any text reads without faults, and the sets it
// gives write out and read back as the same sets.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "stats/hot_number_sets.h"

using namespace tessor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const int highest = 25 + data[0] % 36;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const HotNumberSetsText read = ReadHotNumberSets(text, "fuzz", highest);
    (void)HotNumberSetsRefusal(read);
    if (read.sets.empty()) return 0;
    const std::string written = WriteHotNumberSets("fuzz", read.sets, highest);
    const HotNumberSetsText again = ReadHotNumberSets(written, "fuzz", highest);
    if (!again.forThisLottery) std::abort();
    const std::size_t kept = std::min<std::size_t>(read.sets.size(), MaxHotNumberSets);
    if (again.sets.size() != kept) std::abort();
    for (std::size_t i = 0; i < kept; ++i)
        if (again.sets[i].members != read.sets[i].members ||
            again.sets[i].maxCount != read.sets[i].maxCount ||
            again.sets[i].minCount != read.sets[i].minCount)
            std::abort();
    return 0;
}
