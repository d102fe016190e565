// The lottery file reader: any bytes load, pass or fail the check without faults, and a definition
// writes back exactly the bytes it was read from (reserved bytes and text tails included).

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "lottery/lottery_def.h"

using namespace tessor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // As the loader does: the first 3312 bytes, zero-filled when the file is shorter.
    std::array<std::uint8_t, LotteryDef::Size> defBytes{};
    std::copy_n(data, std::min(size, defBytes.size()), defBytes.begin());
    const LotteryDef def = LotteryDef::FromBytes(defBytes);
    if (def.ToBytes() != defBytes) std::abort();

    std::array<std::uint8_t, UserGroupRanges::Size> rangeBytes{};
    if (size >= LotteryFileSize) {
        std::copy_n(data + LotteryDef::Size, rangeBytes.size(), rangeBytes.begin());
        const UserGroupRanges ranges = UserGroupRanges::FromBytes(rangeBytes);
        if (ranges.ToBytes() != rangeBytes) std::abort();
    }

    const bool valid = CheckLotteryDefinition(def, def.LotteryFileName());
    (void)CheckLotteryDefinition(def, "skr645.lot");
    // What the program derives from a definition that passed.
    if (valid) {
        const DerivedValues v = DeriveValues(def);
        (void)v;
        (void)FormatMoney(def, def.DrawsInUse, true);
        (void)FormatMoney(def, def.WinningFilterDraws, false);
        (void)def.Coupon.HasOuterInnerData();
        (void)def.HistoryRecordSize();
    }
    return 0;
}
