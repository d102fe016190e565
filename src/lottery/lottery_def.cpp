/*
 * Converts a lottery definition between its fixed-offset byte form and the LotteryDef fields, and
 * answers the questions the rest of the program asks of it. These cover which numbers and bonus
 * balls are drawn, which prize tiers pay and where each tier sits in a draw record, how many lines
 * exist, and how money is shown. FromBytes and ToBytes use the same offsets, so a definition read
 * and written again keeps every byte, reserved areas included. CheckLotteryDefinition decides
 * whether a loaded definition is used. The overload with a prompt sets a rejected file aside
 * instead of deleting it.
 */
#include "lottery/lottery_def.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fmt/printf.h>

#include "lottery/bad_lottery_file.h"
#include "lottery/byte_io.h"
#include "lottery/file_io.h"
#include "lottery/messages.h"
#include "lottery/ports.h"

namespace tessor {

using namespace bytes;

bool IsSupportedHighestNumber(int highest) {
    return std::find(SupportedHighestNumbers.begin(), SupportedHighestNumbers.end(), highest) !=
           SupportedHighestNumbers.end();
}

namespace prize {
int TierFlag(int k, int b) {
    static constexpr int flags[7][3] = {
        {0, Tier0p1, Tier0p2},       {Tier1p0, Tier1p1, Tier1p2}, {Tier2p0, Tier2p1, Tier2p2},
        {Tier3p0, Tier3p1, Tier3p2}, {Tier4p0, Tier4p1, Tier4p2}, {Tier5p0, Tier5p1, Tier5p2},
        {Tier6p0, Tier6p1, 0}};
    // Out-of-range tiers and the two table cells holding 0, no numbers with no bonus and six
    // numbers with two bonus balls, have no flag, so PaysTier is false for them in the classic
    // form.
    if (k < 0 || k > 6 || b < 0 || b > 2) return 0;
    return flags[k][b];
}
// Slots run 0 to 18: (0,1) is 0, (0,2) is 1, (1,0) is 2, (5,2) is 2+12+2 = 16, and (6,0) and (6,1)
// are 17 and 18.
int TierSlot(int k, int b) {
    if (k < 0 || k > 6 || b < 0 || b > 2) return -1;
    if (k == 0) return b == 0 ? -1 : b - 1;
    if (k == 6) return b == 2 ? -1 : 17 + b;
    return 2 + 3 * (k - 1) + b;
}
// Extends the classic slots without moving them: (6,2) is 19, seven numbers with 0 to 2 bonus
// balls are 20 to 22, and any count with three bonus balls is 23+k, up to 30.
int ExtendedTierSlot(int k, int b) {
    if (k < 0 || k > 7 || b < 0 || b > 3) return -1;
    if (b == 3) return 23 + k;
    if (k == 7) return 20 + b;
    if (k == 6 && b == 2) return 19;
    return TierSlot(k, b);
}
bool TierOfSlot(int slot, int* k, int* b) {
    // Searches every (k, b) pair for the slot, inverting ExtendedTierSlot; slots with no tier
    // return false and leave k and b unchanged.
    for (int kk = 0; kk <= 7; ++kk)
        for (int bb = 0; bb <= 3; ++bb)
            if (ExtendedTierSlot(kk, bb) == slot) {
                *k = kk;
                *b = bb;
                return true;
            }
    return false;
}
}  // namespace prize

bool CouponLayout::HasOuterInnerData() const {
    // Negative group sizes are no data a filter could use (they would show as negative shares).
    if (std::any_of(OuterGroupSizes.begin() + 1, OuterGroupSizes.end(), [](int v) { return v < 0; }))
        return false;
    return std::any_of(OuterGroupSizes.begin() + 1, OuterGroupSizes.end(), [](int v) { return v != 0; });
}

template <std::size_t N>
std::string TextField<N>::Text() const {
    // A field with no NUL gives all N bytes, which is why callers check IsTerminated where a name
    // must fit.
    const auto end = std::find(bytes.begin(), bytes.end(), '\0');
    return std::string(bytes.begin(), end);
}
template <std::size_t N>
void TextField<N>::Set(std::string_view text) {
    // Text is cut to N-1 bytes so the terminator always fits; bytes after it keep their old
    // contents.
    const std::size_t n = std::min(text.size(), N - 1);
    std::copy_n(text.begin(), n, bytes.begin());
    bytes[n] = '\0';
}
template <std::size_t N>
bool TextField<N>::IsTerminated() const {
    return std::find(bytes.begin(), bytes.end(), '\0') != bytes.end();
}
// The member functions are defined here, so each field width used by the definitions is
// instantiated explicitly.
template struct TextField<8>;
template struct TextField<12>;
template struct TextField<14>;
template struct TextField<16>;
template struct TextField<50>;

namespace {
constexpr std::size_t kCouponOffset = 104;
// A board takes 232 four-byte values, 928 bytes: the main board spans 104 to 1031 and the bonus
// board 1032 to 1959, ending where CouponDimensions starts.
constexpr std::size_t kBoardInts = 232;

void ReadBoard(std::span<const std::uint8_t> b, std::size_t off, BoardLayout& board) {
    // Offsets are relative to the board start: number positions at 0, board positions at 800,
    // reserved at 912, margins at 920, together filling the 928 bytes.
    GetI32s(b, off, board.numberPositions);
    GetI32s(b, off + 800, board.boardPositions);
    GetI32s(b, off + 912, board.reserved);
    GetI32s(b, off + 920, board.TopLeftMargins);
}
void WriteBoard(std::span<std::uint8_t> b, std::size_t off, const BoardLayout& board) {
    PutI32s(b, off, board.numberPositions);
    PutI32s(b, off + 800, board.boardPositions);
    PutI32s(b, off + 912, board.reserved);
    PutI32s(b, off + 920, board.TopLeftMargins);
}
}  // namespace

LotteryDef LotteryDef::FromBytes(std::span<const std::uint8_t, Size> bytes) {
    std::span<const std::uint8_t> b = bytes;
    LotteryDef d;
    // Reserved areas are copied raw so ToBytes can write them back unchanged.
    GetRaw(b, 0, d.Name.bytes);
    GetRaw(b, 50, d.HistoryFileName.bytes);
    d.PrizeFlags = GetI32(b, 64);
    d.HighestNumber = GetI32(b, 68);
    d.NumbersDrawn = GetI32(b, 72);
    d.MultipleDailyDraws = GetI32(b, 76);
    d.BonusBallsDrawn = GetI32(b, 80);
    d.SeparateBonusSet = GetI32(b, 84);
    d.BonusSetSize = GetI32(b, 88);
    GetRaw(b, 92, d.CurrencySign.bytes);
    d.CurrencyBeforeValue = GetI32(b, 100);
    auto& c = d.Coupon;
    ReadBoard(b, kCouponOffset, c.mainBoard);
    ReadBoard(b, kCouponOffset + 4 * kBoardInts, c.bonusBoard);
    GetI32s(b, 1960, c.CouponDimensions);
    GetI32s(b, 1968, c.Block);
    c.boardsPerCoupon = GetI32(b, 1976);
    GetI32s(b, 1980, c.outerFlags);
    GetI32s(b, 2384, c.OuterGroupSizes);
    c.printCharacter = GetI32(b, 2412);
    c.CouponNumber = GetI32(b, 2416);
    c.printCouponNumber = GetI32(b, 2420);
    GetRaw(b, 2424, d.FilterFileName.bytes);
    d.DrawsInUse = GetI32(b, 2440);
    d.WinningFilterDraws = GetI32(b, 2444);
    GetRaw(b, 2448, d.reserved1);
    d.HotColdMargin = GetI32(b, 3260);
    GetRaw(b, 3264, d.reserved2);
    d.DrawDays = GetI32(b, 3304);
    GetRaw(b, 3308, d.reserved3);
    return d;
}

std::array<std::uint8_t, LotteryDef::Size> LotteryDef::ToBytes() const {
    // The buffer starts zeroed, so any byte no field covers is written as zero.
    std::array<std::uint8_t, Size> out{};
    std::span<std::uint8_t> b = out;
    PutRaw(b, 0, Name.bytes);
    PutRaw(b, 50, HistoryFileName.bytes);
    PutI32(b, 64, PrizeFlags);
    PutI32(b, 68, HighestNumber);
    PutI32(b, 72, NumbersDrawn);
    PutI32(b, 76, MultipleDailyDraws);
    PutI32(b, 80, BonusBallsDrawn);
    PutI32(b, 84, SeparateBonusSet);
    PutI32(b, 88, BonusSetSize);
    PutRaw(b, 92, CurrencySign.bytes);
    PutI32(b, 100, CurrencyBeforeValue);
    const auto& c = Coupon;
    WriteBoard(b, kCouponOffset, c.mainBoard);
    WriteBoard(b, kCouponOffset + 4 * kBoardInts, c.bonusBoard);
    PutI32s(b, 1960, c.CouponDimensions);
    PutI32s(b, 1968, c.Block);
    PutI32(b, 1976, c.boardsPerCoupon);
    PutI32s(b, 1980, c.outerFlags);
    PutI32s(b, 2384, c.OuterGroupSizes);
    PutI32(b, 2412, c.printCharacter);
    PutI32(b, 2416, c.CouponNumber);
    PutI32(b, 2420, c.printCouponNumber);
    PutRaw(b, 2424, FilterFileName.bytes);
    PutI32(b, 2440, DrawsInUse);
    PutI32(b, 2444, WinningFilterDraws);
    PutRaw(b, 2448, reserved1);
    PutI32(b, 3260, HotColdMargin);
    PutRaw(b, 3264, reserved2);
    PutI32(b, 3304, DrawDays);
    PutRaw(b, 3308, reserved3);
    return out;
}

std::string LotteryDef::LotteryFileName() const {
    std::string name = HistoryFileName.Text();
    const auto dot = name.rfind('.');
    if (dot != std::string::npos) name.resize(dot);
    return name + ".lot";
}

std::size_t LotteryDef::HistoryRecordSize() const {
    // The larger record applies only with a separate bonus set and exactly two bonus balls; every
    // other shape uses 128 bytes.
    return (SeparateBonusSet != 0 && BonusBallsDrawn == 2) ? 192 : 128;
}

UserGroupRanges UserGroupRanges::FromBytes(std::span<const std::uint8_t, Size> bytes) {
    std::span<const std::uint8_t> b = bytes;
    UserGroupRanges r;
    for (std::size_t i = 0; i < 11; ++i) {
        // Eleven lowest/highest pairs each: widths at bytes 0 to 87, sums at 88 to 175.
        r.width[i] = {GetI32(b, 8 * i), GetI32(b, 8 * i + 4)};
        r.sum[i] = {GetI32(b, 88 + 8 * i), GetI32(b, 88 + 8 * i + 4)};
    }
    GetRaw(b, 176, r.reserved);
    return r;
}

std::array<std::uint8_t, UserGroupRanges::Size> UserGroupRanges::ToBytes() const {
    std::array<std::uint8_t, Size> out{};
    std::span<std::uint8_t> b = out;
    for (std::size_t i = 0; i < 11; ++i) {
        PutI32(b, 8 * i, width[i].lowest);
        PutI32(b, 8 * i + 4, width[i].highest);
        PutI32(b, 88 + 8 * i, sum[i].lowest);
        PutI32(b, 88 + 8 * i + 4, sum[i].highest);
    }
    PutRaw(b, 176, reserved);
    return out;
}

bool LotteryDef::IsClassicShape() const {
    return IsSupportedHighestNumber(HighestNumber) && (NumbersDrawn == 5 || NumbersDrawn == 6) &&
           BonusBallsDrawn >= 0 && BonusBallsDrawn <= 2;
}

bool LotteryDef::IsPlayableShape() const {
    if (HighestNumber < shape::MinHighest || HighestNumber > shape::MaxHighest) return false;
    if (NumbersDrawn < shape::MinDrawn || NumbersDrawn > shape::MaxDrawn) return false;
    if (BonusBallsDrawn < 0) return false;
    if (SeparateBonusSet == 0 || BonusBallsDrawn == 0) return BonusBallsDrawn <= shape::MaxBonusFromMain;
    // A line holds 8 numbers: 7 main numbers leave room for one bonus number.
    const int maxBonus = NumbersDrawn == 7 ? 1 : shape::MaxSeparateBonus;
    return BonusBallsDrawn <= maxBonus && BonusSetSize >= BonusBallsDrawn && BonusSetSize <= shape::MaxBonusSetSize;
}

bool LotteryDef::IsOpenableShape() const {
    // A classic lottery may have a separate bonus set of up to 100: it opens as it always did.
    if (IsClassicShape()) return true;
    // Outside the classic shapes, only playable shapes within the bounds the older code handles
    // are opened.
    return IsPlayableShape() && HighestNumber <= 60 && NumbersDrawn <= 6 && BonusBallsDrawn <= 2;
}

std::int32_t LotteryDef::OuterGroupSize(int k) const {
    // Group sizes 0 to 6 come from the coupon, 7 from the extension, and any other k gives 0.
    if (k >= 0 && k <= 6) return Coupon.OuterGroupSizes[static_cast<std::size_t>(k)];
    return k == 7 ? Extension.outerGroupSize7 : 0;
}

bool LotteryDef::PaysTier(int k, int b) const {
    // The extended form uses its own masks; the classic PrizeFlags are not consulted then.
    if (UsesExtendedForm()) return (Extension.tierMask & prize::MaskBit(k, b)) != 0;
    return (PrizeFlags & prize::TierFlag(k, b)) != 0;
}

bool LotteryDef::JackpotWonBy(int k, int b) const {
    if (UsesExtendedForm()) return (Extension.jackpotMask & prize::MaskBit(k, b)) != 0;
    using namespace prize;
    int flag = 0;
    // In the classic form only five or six matched numbers can win the jackpot; any other k leaves
    // flag 0 and the answer false.
    if (k == 5) flag = b == 0 ? Jackpot5p0 : b == 1 ? Jackpot5p1 : b == 2 ? Jackpot5p2 : 0;
    if (k == 6) flag = b == 0 ? Jackpot6p0 : b == 1 ? Jackpot6p1 : b == 2 ? Jackpot6p2 : 0;
    return (PrizeFlags & flag) != 0;
}

std::int64_t Combinations(int k, int n) {
    if (k < 0 || n < 0 || n < k) return 0;
    // Each partial product is itself a binomial coefficient, so every division is exact.
    std::int64_t result = 1;
    // Combinations(2, 5): 1*5/1 = 5, then 5*4/2 = 10. Dividing after each multiply keeps the
    // intermediate values small.
    for (int i = 0; i < k; ++i) result = result * (n - i) / (i + 1);
    return result;
}

DerivedValues DeriveValues(const LotteryDef& def) {
    DerivedValues v;
    v.LineCount = Combinations(def.NumbersDrawn, def.HighestNumber);
    // 64 bits: the check of a definition does not bound NumbersDrawn.
    const std::int64_t d3 = 3 * static_cast<std::int64_t>(def.NumbersDrawn);
    if (d3 > 0) {
        // With 49 numbers and 6 drawn, d3 is 18, giving T1 = 2, T2 = 98/18 = 5 and T3 = 196/18 =
        // 10.
        v.T1 = static_cast<int>(def.HighestNumber / d3);
        v.T2 = static_cast<int>(2 * static_cast<std::int64_t>(def.HighestNumber) / d3);
        v.T3 = static_cast<int>(4 * static_cast<std::int64_t>(def.HighestNumber) / d3);
    }
    v.maxBonusNumber = def.MaxBonusNumber();
    return v;
}

std::string FormatMoney(const LotteryDef& def, std::int32_t amount, bool withCurrency) {
    std::int64_t value = amount;
    if (withCurrency && def.HistoryFileName.Text() == "skr645.hst") value *= 100;
    const bool negative = value < 0;
    // The sign is split off first so digit grouping works on the magnitude alone.
    std::uint64_t magnitude = negative ? static_cast<std::uint64_t>(-value) : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string grouped;
    // For 1234567 there are 7 digits, so lead is 1 and the groups give "1,234,567"; with 6 digits
    // lead is 3.
    const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    grouped = digits.substr(0, lead);
    for (std::size_t i = lead; i < digits.size(); i += 3) grouped += "," + digits.substr(i, 3);
    if (negative) grouped.insert(grouped.begin(), '-');
    if (!withCurrency) return grouped;
    const std::string sign = def.CurrencySign.Text();
    // CurrencyBeforeValue puts the sign right before the number; otherwise it follows after a
    // space.
    if (def.CurrencyBeforeValue != 0) return sign + grouped;
    return grouped + " " + sign;
}

bool CheckLotteryDefinition(const LotteryDef& def, const std::string& fileName) {
    // The file names must end within their fields and stay under 13 characters.
    if (!def.Name.IsTerminated() || !def.HistoryFileName.IsTerminated() || def.HistoryFileName.Text().size() >= 13 ||
        !def.FilterFileName.IsTerminated() || def.FilterFileName.Text().size() >= 13)
        return false;
    if (def.Extension.formVersion == 0) {
        // The classic form holds the classic shapes only.
        if (!IsSupportedHighestNumber(def.HighestNumber)) return false;
        // Every part of the program relies on the shape: a definition outside it is as corrupt as a bad name.
        if (def.NumbersDrawn != 5 && def.NumbersDrawn != 6) return false;
        if (def.BonusBallsDrawn < 0 || def.BonusBallsDrawn > 2) return false;
        // A separate bonus set must hold at least as many numbers as bonus balls drawn, and at
        // most 100.
        if (def.SeparateBonusSet != 0 && def.BonusBallsDrawn > 0 &&
            (def.BonusSetSize < def.BonusBallsDrawn || def.BonusSetSize > 100))
            return false;
    } else if (!def.IsPlayableShape()) {
        return false;
    }
    std::size_t len = fileName.size();
    // With a dot in the name, the last four characters are dropped as the extension: "lotto.lot"
    // compares "lotto".
    if (fileName.find('.') != std::string::npos) len = len >= 4 ? len - 4 : 0;
    const std::string history = def.HistoryFileName.Text();
    if (history.size() < len) return false;
    for (std::size_t i = 0; i < len; ++i) {
        // The comparison ignores case, so "LOTTO.HST" matches "lotto.lot"; only the first len
        // characters of the history name are checked.
        if (std::tolower(static_cast<unsigned char>(fileName[i])) !=
            std::tolower(static_cast<unsigned char>(history[i])))
            return false;
    }
    return true;
}

bool CheckLotteryDefinition(const LotteryDef& def, const std::string& fileName, const std::string& dir,
                            Prompt& prompt) {
    // A definition that passes is used as it stands; only one that fails is moved aside.
    if (CheckLotteryDefinition(def, fileName)) return true;
    // Never deleted: a hand-made definition may be all the user has of it.
    SetAsideBadLotteryFile(def, fileName, dir, prompt);
    return false;
}

}  // namespace tessor
