// The lottery file reader: any bytes load, pass or fail the check without faults, and a definition
// writes back exactly the bytes it was read from (reserved bytes and text tails included).

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "lottery/lottery_def.h"
#include "lottery/lottery_file.h"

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

    // The whole file as the loader reads it: an extended file of this version writes back the bytes it was
    // read from, unless its shape is a classic one (written in the classic form) or its classic
    // highest-number field holds no classic value (made one on writing).
    const LotteryFileContents file = ReadLotteryFile(std::span<const std::uint8_t>(data, size));
    if (file.status == LotteryFileStatus::Extended) {
        const auto written = WriteLotteryFile(file.def, file.ranges);
        if (written.size() != lotteryfile::ExtendedFileSize) std::abort();
        if (!file.def.IsClassicShape() && IsSupportedHighestNumber(file.def.Extension.legacyHighestNumber) &&
            !std::equal(written.begin(), written.end(), data))
            std::abort();
        if (CheckLotteryDefinition(file.def, file.def.LotteryFileName())) (void)DeriveValues(file.def);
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
