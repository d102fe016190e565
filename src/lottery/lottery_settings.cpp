/*
 * Implements what the lottery settings dialog relies on: the defaults of a new lottery, and
 * jackpot and bonus-prize lookups over PrizeFlags. It also checks the name and file name, and
 * collects the other lotteries' names by scanning the working folder. Outer-group sizes are
 * computed from the coupon's outer flags, and coupon positions make a round trip through "x, y"
 * text lines. DrawsNotFitting reads a history with the current definition and tests each draw
 * against the edited one.
 */
#include "lottery/lottery_settings.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include <fmt/printf.h>

#include "lottery/edit_messages.h"
#include "lottery/file_io.h"
#include "lottery/history_file.h"
#include "lottery/messages.h"

namespace tessor {

namespace fs = std::filesystem;

LotteryDef NewLotteryDefaults() {
    // Value-initialised, so every field not set below, HistoryFileName included, is zero: the
    // result is not open (IsOpen is false) and has no coupon layout.
    LotteryDef def{};
    def.HighestNumber = 49;
    def.NumbersDrawn = 6;
    def.BonusBallsDrawn = 1;
    def.PrizeFlags = prize::Jackpot6p0 | prize::Tier3p0 | prize::Tier4p0 | prize::Tier5p0 | prize::Tier5p1;
    def.CurrencyBeforeValue = 1;
    return def;
}

int JackpotFlag(int numbersDrawn, int bonus) {
    // Any count other than 5 takes the 6-number bits, and any bonus other than 0 or 1 takes the
    // two-ball bit.
    if (numbersDrawn == 5)
        return bonus == 0 ? prize::Jackpot5p0 : bonus == 1 ? prize::Jackpot5p1 : prize::Jackpot5p2;
    return bonus == 0 ? prize::Jackpot6p0 : bonus == 1 ? prize::Jackpot6p1 : prize::Jackpot6p2;
}

int JackpotBonusOf(int prizeFlags, int numbersDrawn) {
    // When several jackpot bits are set, the lowest bonus count wins.
    for (int b = 0; b <= 2; ++b)
        if (prizeFlags & JackpotFlag(numbersDrawn, b)) return b;
    return -1;
}

bool HasBonusPrize(int prizeFlags) {
    int mask = prize::Jackpot5p1 | prize::Jackpot5p2 | prize::Jackpot6p1 | prize::Jackpot6p2;
    // TierFlag gives 0 for a tier with no bit, so OR-ing it in leaves the mask unchanged.
    for (int k = 0; k <= 6; ++k)
        for (int b = 1; b <= 2; ++b) mask |= prize::TierFlag(k, b);
    return (prizeFlags & mask) != 0;
}

namespace {
std::string Lower(std::string s) {
    // The unsigned char parameter keeps std::tolower defined for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

std::optional<SettingsError> CheckLotterySettings(const LotteryDef& def, std::string_view fileName,
                                                  const std::vector<std::string>& otherNames, bool isNew,
                                                  bool fileExists) {
    const std::string name = def.Name.Text();
    // An empty name also fails here, since find_first_not_of then returns npos.
    if (name.find_first_not_of(" \t") == std::string::npos)
        return SettingsError{msg::EnterLotteryName, SettingsField::Name};
    // The comparison ignores case, so "Lotto" and "LOTTO" clash.
    for (const auto& other : otherNames)
        if (Lower(other) == Lower(name)) return SettingsError{msg::LotteryNameInUse, SettingsField::Name};
    if (fileName.empty()) return SettingsError{msg::EnterLotteryFileName, SettingsField::FileName};
    // The name becomes two file names in the working folder: a plain name, short enough for "NAME.hst"
    // to fit its field, without a dot of its own.
    const std::string file(fileName);
    // An existing lottery keeps the file it has.
    if (isNew && (!IsBareFileName(file + ".hst") || file.find_first_of(". ") != std::string::npos))
        return SettingsError{fmt::sprintf(msg::NotAFileName, file), SettingsField::FileName};
    // Eight characters plus ".hst" make 12, which with the terminator fits the 14-byte
    // HistoryFileName field.
    if (isNew && file.size() > 8) return SettingsError{msg::LotteryFileNameTooLong, SettingsField::FileName};
    if (isNew && fileExists)
        return SettingsError{fmt::sprintf(msg::LotteryFileExists, file + ".lot"), SettingsField::FileName};
    // Checked last: a lottery drawing bonus balls must pay at least one tier or jackpot that needs
    // one. The first failing check above is the one returned, so the focus goes to the earliest
    // faulty field.
    if (def.BonusBallsDrawn > 0 && !HasBonusPrize(def.PrizeFlags))
        return SettingsError{msg::NoBonusPrizes, SettingsField::Prizes};
    return std::nullopt;
}

std::vector<std::string> LotteryNamesIn(const fs::path& dir, const std::string& except) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code overload gives an empty range when the folder cannot be opened, so the result
    // is then no names rather than an exception.
    for (const auto& item : fs::directory_iterator(dir, ec)) {
        // The extension is compared in lower case, so ".LOT" files count too.
        if (!item.is_regular_file(ec) || Lower(item.path().extension().string()) != ".lot") continue;
        if (Lower(item.path().filename().string()) == Lower(except)) continue;
        // The first 50 bytes are the Name field of the definition block; a shorter read, or a name
        // with no terminator inside them, is skipped.
        auto bytes = ReadFilePart(item.path(), 0, 50, nullptr);
        if (!bytes || bytes->size() < 50) continue;
        TextField<50> field;
        std::copy(bytes->begin(), bytes->end(), field.bytes.begin());
        if (field.IsTerminated()) names.push_back(field.Text());
    }
    return names;
}

void ComputeOuterGroupSizes(LotteryDef& def) {
    int outer = 0;
    // outerFlags is indexed by the number itself, with slot 0 unused, and only numbers up to 100
    // have a flag.
    for (int n = 1; n <= def.HighestNumber && n <= 100; ++n) outer += def.Coupon.outerFlags[n] != 0;
    // Example for 6 from 49 with 10 outer numbers: k = 2 gives C(10, 2) * C(39, 4) = 45 * 82251 =
    // 3701295, and the seven values add up to C(49, 6). Note that Combinations takes k first.
    for (int k = 0; k <= 6; ++k)
        def.Coupon.OuterGroupSizes[k] =
            k > def.NumbersDrawn
                ? 0
                : static_cast<std::int32_t>(Combinations(k, outer) *
                                            Combinations(def.NumbersDrawn - k, def.HighestNumber - outer));
}

// ---- coupon layout texts ----

PairStatus ReadPair(std::string_view text, Point* out) {
    std::string s(text);
    // Commas become spaces so "120, 45" and "120 45" parse alike; anything after y is ignored.
    std::replace(s.begin(), s.end(), ',', ' ');
    std::istringstream in(s);
    long long x = 0, y = 0;
    if (!(in >> x)) return PairStatus::Empty;
    if (!(in >> y)) return PairStatus::MissingY;
    // Coordinates are tenths of a millimetre on a coupon: anything beyond a few metres is a typing slip.
    out->x = static_cast<std::int32_t>(std::clamp<long long>(x, -99999, 99999));
    out->y = static_cast<std::int32_t>(std::clamp<long long>(y, -99999, 99999));
    return PairStatus::Ok;
}

std::string PairText(std::int32_t x, std::int32_t y) {
    return fmt::format("{}, {}", x, y);
}

std::string PositionLines(const std::array<std::int32_t, 200>& positions, int first, int count) {
    std::string text;
    // Numbers past 100 are dropped because the array holds 100 pairs.
    for (int n = first; n < first + count && n <= 100; ++n) {
        if (!text.empty()) text += "\n";
        text += PairText(positions[2 * (n - 1)], positions[2 * (n - 1) + 1]);
    }
    return text;
}

std::string BoardLines(const std::array<std::int32_t, 28>& positions) {
    std::string text;
    // Always 14 lines, one per board, whether or not the board is used.
    for (int b = 0; b < 14; ++b) {
        if (b) text += "\n";
        text += PairText(positions[2 * b], positions[2 * b + 1]);
    }
    return text;
}

std::optional<std::string> ReadPositionLines(std::string_view text, int first, int count, int required,
                                             std::array<std::int32_t, 200>& positions) {
    const std::vector<std::string> lines = SplitLines(text);
    for (int i = 0; i < count; ++i) {
        const int n = first + i;
        if (n > 100) break;
        Point p;
        const PairStatus status =
            i < static_cast<int>(lines.size()) ? ReadPair(lines[i], &p) : PairStatus::Empty;
        if (status != PairStatus::Ok) {
            // Returns at the first required number that fails; the positions before it have
            // already been written into the array.
            if (n <= required) return fmt::sprintf(msg::CoordinateMissing, n);
            // A missing or bad position above required is stored as 0, 0.
            p = Point{};
        }
        positions[2 * (n - 1)] = p.x;
        positions[2 * (n - 1) + 1] = p.y;
    }
    return std::nullopt;
}

void ReadBoardLines(std::string_view text, std::array<std::int32_t, 28>& positions) {
    const std::vector<std::string> lines = SplitLines(text);
    for (int b = 0; b < 14; ++b) {
        Point p;
        // No board is required: a missing or unreadable line becomes 0, 0.
        if (b >= static_cast<int>(lines.size()) || ReadPair(lines[b], &p) != PairStatus::Ok) p = Point{};
        positions[2 * b] = p.x;
        positions[2 * b + 1] = p.y;
    }
}

int DrawsNotFitting(const std::vector<std::uint8_t>& historyBytes, const LotteryDef& current,
                    const LotteryDef& edited) {
    HistoryReadOptions options;
    // Every daily draw is read, so that the count covers all draws held.
    options.allDays = true;
    const HistoryReadResult read = ReadHistoryRecords(historyBytes, current, options);
    const int held = static_cast<int>(read.history.Count());
    // A change of record size, as between 128 and 192 bytes when a separate set of two bonus balls
    // is chosen or dropped, means no record fits as written, so every draw held is counted.
    if (current.HistoryRecordSize() != edited.HistoryRecordSize()) return held;
    int failing = 0;
    for (const auto& e : read.history.Entries()) failing += !CheckDrawRecord(e.record, edited);
    return failing;
}

}  // namespace tessor
