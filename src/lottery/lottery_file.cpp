/*
 * Reads and writes the lottery file, choosing the classic or extended form by the lottery's shape.
 * Reading first classifies the definition block by its NumbersDrawn field, then decodes the
 * classic record. For the extended form it also checks the extension block's magic and version,
 * and takes the real HighestNumber and NumbersDrawn from that block. Writing runs SetFileForm on a
 * copy and emits the classic record and the ranges. For the extended form it then patches the two
 * classic fields with the legacy value and the marker, and appends the extension block.
 */
#include "lottery/lottery_file.h"

#include <algorithm>
#include <cstring>

#include "lottery/byte_io.h"

namespace tessor {

using namespace bytes;

namespace {

// Byte offsets in the definition block: Name (50 bytes) and HistoryFileName (14) fill 0..63 and
// PrizeFlags 64..67, so HighestNumber sits at 68 and NumbersDrawn at 72.
constexpr std::size_t kHighestOffset = 68;
constexpr std::size_t kDrawnOffset = 72;

// Only the high 16 bits are compared, since the low 16 carry the version; a classic NumbersDrawn
// such as 5 or 6 has them all zero and never matches.
bool IsMarker(std::uint32_t value) {
    return (value & 0xFFFF0000u) == lotteryfile::ExtendedMarker;
}

}  // namespace

// Walks the ascending table keeping the last entry not above highest: 55 gives 54 and 90 gives 60,
// while anything below 25 keeps the first entry, 25.
int LegacyHighestNumber(int highest) {
    int legacy = SupportedHighestNumbers.front();
    for (int n : SupportedHighestNumbers)
        if (n <= highest) legacy = n;
    return legacy;
}

void SetFileForm(LotteryDef& def) {
    if (def.IsClassicShape()) {
        def.Extension.formVersion = 0;
        return;
    }
    def.Extension.formVersion = lotteryfile::ExtendedVersion;
    // A legacy value already present and supported, as read from an extended file, is kept, so
    // rewriting that file leaves its classic HighestNumber as it was.
    if (!IsSupportedHighestNumber(def.Extension.legacyHighestNumber))
        def.Extension.legacyHighestNumber = LegacyHighestNumber(def.HighestNumber);
}

LotteryFileStatus LotteryBlockForm(std::span<const std::uint8_t> block, int* version) {
    if (block.size() < LotteryDef::Size) return LotteryFileStatus::Short;
    // Taken as unsigned so the masking works on the raw bits; for example 0x58540001 passes
    // IsMarker and yields version 1, which is Extended.
    const auto drawn = static_cast<std::uint32_t>(GetI32(block, kDrawnOffset));
    if (!IsMarker(drawn)) return LotteryFileStatus::Classic;
    const int v = static_cast<int>(drawn & 0xFFFFu);
    // version is written only for a marked block; for a classic or short block the caller's value
    // is left untouched.
    if (version) *version = v;
    // Version 0 was never written: a marked block of it is as damaged as one without its extension.
    if (v == 0) return LotteryFileStatus::Damaged;
    return v > lotteryfile::ExtendedVersion ? LotteryFileStatus::NewerVersion : LotteryFileStatus::Extended;
}

LotteryFileContents ReadLotteryFile(std::span<const std::uint8_t> bytes) {
    LotteryFileContents out;
    out.status = LotteryBlockForm(bytes, &out.version);
    if (out.status == LotteryFileStatus::Short || out.status == LotteryFileStatus::NewerVersion ||
        out.status == LotteryFileStatus::Damaged)
        return out;
    out.def = LotteryDef::FromBytes(bytes.first<LotteryDef::Size>());
    // Ranges are taken only from a file of 19872 bytes or more; a 3312-byte block alone leaves
    // hasRanges false and ranges zero.
    if (bytes.size() >= LotteryFileSize) {
        out.ranges = UserGroupRanges::FromBytes(bytes.subspan(LotteryDef::Size).first<UserGroupRanges::Size>());
        out.hasRanges = true;
    }
    if (out.status == LotteryFileStatus::Classic) return out;

    // The extended form is always written whole: a file without its extension block is damaged.
    if (bytes.size() < lotteryfile::ExtendedFileSize ||
        std::memcmp(bytes.data() + lotteryfile::ExtensionOffset, lotteryfile::ExtensionMagic, 8) != 0 ||
        GetI32(bytes, lotteryfile::ExtensionOffset + 8) != out.version) {
        // The definition is cleared so that no half-read shape reaches the caller of a damaged
        // file.
        out.status = LotteryFileStatus::Damaged;
        out.def = LotteryDef{};
        return out;
    }
    const auto e = bytes.subspan(lotteryfile::ExtensionOffset, LotteryExtension::Size);
    LotteryExtension& x = out.def.Extension;
    x.formVersion = out.version;
    // Must run before the next line: the block's HighestNumber holds the legacy value, which is
    // saved here before the real one from offset 12 replaces it. NumbersDrawn held the marker and
    // is simply overwritten.
    x.legacyHighestNumber = out.def.HighestNumber;
    out.def.HighestNumber = GetI32(e, 12);
    out.def.NumbersDrawn = GetI32(e, 16);
    x.tierMask = static_cast<std::uint32_t>(GetI32(e, 20));
    x.jackpotMask = static_cast<std::uint32_t>(GetI32(e, 24));
    x.outerGroupSize7 = GetI32(e, 28);
    GetRaw(e, 32, x.reserved);
    return out;
}

std::vector<std::uint8_t> WriteLotteryFile(const LotteryDef& source, const UserGroupRanges& ranges) {
    // Works on a copy so the caller's Extension fields stay as they were; SetFileForm decides the
    // form.
    LotteryDef def = source;
    SetFileForm(def);
    const bool extended = def.Extension.formVersion != 0;
    std::vector<std::uint8_t> out;
    out.reserve(extended ? lotteryfile::ExtendedFileSize : LotteryFileSize);
    const auto block = def.ToBytes();
    const auto rangeBytes = ranges.ToBytes();
    out.insert(out.end(), block.begin(), block.end());
    out.insert(out.end(), rangeBytes.begin(), rangeBytes.end());
    if (!extended) return out;

    const LotteryExtension& x = def.Extension;
    // These land in the first block, already in out, at offsets 68 and 72, replacing what ToBytes
    // wrote there; the ranges after them are untouched.
    PutI32(out, kHighestOffset, x.legacyHighestNumber);
    PutI32(out, kDrawnOffset, static_cast<std::int32_t>(lotteryfile::ExtendedMarker | std::uint32_t(x.formVersion)));
    // Extension layout: magic at 0..7, version at 8, real highest at 12, real drawn at 16, tier
    // mask at 20, jackpot mask at 24, outer group size 7 at 28, then 224 reserved bytes to fill
    // 256.
    std::array<std::uint8_t, LotteryExtension::Size> e{};
    std::copy_n(lotteryfile::ExtensionMagic, 8, e.begin());
    PutI32(e, 8, x.formVersion);
    PutI32(e, 12, def.HighestNumber);
    PutI32(e, 16, def.NumbersDrawn);
    PutI32(e, 20, static_cast<std::int32_t>(x.tierMask));
    PutI32(e, 24, static_cast<std::int32_t>(x.jackpotMask));
    PutI32(e, 28, x.outerGroupSize7);
    PutRaw(e, 32, x.reserved);
    out.insert(out.end(), e.begin(), e.end());
    return out;
}

}  // namespace tessor
