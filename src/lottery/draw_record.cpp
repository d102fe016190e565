/*
 * Holds one draw's date, numbers, bonus balls and prize tiers, and converts it to and from three
 * fixed-size byte layouts: 192-byte full, 128-byte packed and 292-byte extended. It also reads,
 * formats and swaps DD/MM and MM/DD dates, and turns a date and a draw number into the integer key
 * that DrawHistory sorts by. It checks a record against a LotteryDef and works out which prize a
 * played line wins. Prize lookup takes the classic path (PrizeTierOf with first/second bonus
 * flags) or the extended path (ExtendedPrizeTierOf with a bonus match count), chosen by
 * UsesExtendedForm.
 */
#include "lottery/draw_record.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "lottery/byte_io.h"
#include "lottery/messages.h"

namespace tessor {

using namespace bytes;

std::string DrawRecord::DateText() const {
    // Bytes read from a file may fill all 12 characters with no zero; the text then takes all of
    // them.
    const auto end = std::find(date.begin(), date.end(), '\0');
    return std::string(date.begin(), end);
}

void DrawRecord::SetDate(std::string_view text) {
    // Clearing first leaves zeros after shorter text. At most 11 characters are copied, so the
    // last byte stays zero, and longer text is cut.
    date.fill(0);
    std::copy_n(text.begin(), std::min(text.size(), date.size() - 1), date.begin());
}

DrawRecord DrawRecord::FromBytes(std::span<const std::uint8_t, Size> bytes) {
    std::span<const std::uint8_t> b = bytes;
    DrawRecord r;
    // Full layout: date 0..11, draw number at 12, six numbers 16..27, two bonus balls 28..31, and
    // 19 pairs of winners and amount from 32 to 183. The jackpot pair is at 184 and 188, 192 bytes
    // in all. Slots 19..30, the seventh number and the third bonus ball stay 0.
    GetRaw(b, 0, r.date);
    r.drawNumber = GetI32(b, 12);
    for (int i = 0; i < 6; ++i) r.numbers[i] = GetI16(b, 16 + 2 * i);
    for (int i = 0; i < 2; ++i) r.bonus[i] = GetI16(b, 28 + 2 * i);
    for (int s = 0; s < TierSlots; ++s) r.tiers[s] = {GetI32(b, 32 + 8 * s), GetI32(b, 36 + 8 * s)};
    r.jackpotWinners = GetI32(b, 184);
    r.jackpotAmount = GetI32(b, 188);
    return r;
}

std::array<std::uint8_t, DrawRecord::Size> DrawRecord::ToBytes() const {
    // The zero-initialised array leaves no stray bytes. Slots 19 and up, the seventh number and
    // the third bonus ball are not written.
    std::array<std::uint8_t, Size> out{};
    std::span<std::uint8_t> b = out;
    PutRaw(b, 0, date);
    PutI32(b, 12, drawNumber);
    for (int i = 0; i < 6; ++i) PutI16(b, 16 + 2 * i, numbers[i]);
    for (int i = 0; i < 2; ++i) PutI16(b, 28 + 2 * i, bonus[i]);
    for (int s = 0; s < TierSlots; ++s) {
        PutI32(b, 32 + 8 * s, tiers[s].winners);
        PutI32(b, 36 + 8 * s, tiers[s].amount);
    }
    PutI32(b, 184, jackpotWinners);
    PutI32(b, 188, jackpotAmount);
    return out;
}

DrawRecord DrawRecord::FromPackedBytes(std::span<const std::uint8_t, PackedSize> bytes) {
    std::span<const std::uint8_t> b = bytes;
    DrawRecord r;
    GetRaw(b, 0, r.date);
    r.drawNumber = GetI32(b, 12);
    for (int i = 0; i < 6; ++i) r.numbers[i] = GetI16(b, 16 + 2 * i);
    for (int i = 0; i < 2; ++i) r.bonus[i] = GetI16(b, 28 + 2 * i);
    // Packed pair i goes to slot PackedTierSlots[i], and the 11 pairs take bytes 32..119. For
    // example, i = 7 is read at 88 and 92 into slot 11. Slots not listed stay 0.
    for (std::size_t i = 0; i < PackedTierSlots.size(); ++i)
        r.tiers[PackedTierSlots[i]] = {GetI32(b, 32 + 8 * i), GetI32(b, 36 + 8 * i)};
    r.jackpotWinners = GetI32(b, 120);
    r.jackpotAmount = GetI32(b, 124);
    return r;
}

std::array<std::uint8_t, DrawRecord::PackedSize> DrawRecord::ToPackedBytes() const {
    std::array<std::uint8_t, PackedSize> out{};
    std::span<std::uint8_t> b = out;
    PutRaw(b, 0, date);
    PutI32(b, 12, drawNumber);
    for (int i = 0; i < 6; ++i) PutI16(b, 16 + 2 * i, numbers[i]);
    for (int i = 0; i < 2; ++i) PutI16(b, 28 + 2 * i, bonus[i]);
    // Slots outside PackedTierSlots are not written, so a packed round trip leaves them 0.
    for (std::size_t i = 0; i < PackedTierSlots.size(); ++i) {
        PutI32(b, 32 + 8 * i, tiers[PackedTierSlots[i]].winners);
        PutI32(b, 36 + 8 * i, tiers[PackedTierSlots[i]].amount);
    }
    PutI32(b, 120, jackpotWinners);
    PutI32(b, 124, jackpotAmount);
    return out;
}

int DrawRecord::Number(int i) const {
    // Indices 0..5 map to numbers and 6 to seventhNumber; any other index reads as 0.
    if (i >= 0 && i < 6) return numbers[static_cast<std::size_t>(i)];
    return i == 6 ? seventhNumber : 0;
}
void DrawRecord::SetNumber(int i, int value) {
    // Out-of-range indices are ignored, and the value is narrowed to 16 bits.
    if (i >= 0 && i < 6) numbers[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(value);
    if (i == 6) seventhNumber = static_cast<std::int16_t>(value);
}
// Same mapping for bonus balls: 0..1 in bonus, 2 in thirdBonus, any other index 0.
int DrawRecord::Bonus(int i) const {
    if (i >= 0 && i < 2) return bonus[static_cast<std::size_t>(i)];
    return i == 2 ? thirdBonus : 0;
}
void DrawRecord::SetBonus(int i, int value) {
    if (i >= 0 && i < 2) bonus[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(value);
    if (i == 2) thirdBonus = static_cast<std::int16_t>(value);
}

DrawRecord DrawRecord::FromExtendedBytes(std::span<const std::uint8_t, ExtendedSize> bytes) {
    std::span<const std::uint8_t> b = bytes;
    DrawRecord r;
    GetRaw(b, 0, r.date);
    r.drawNumber = GetI32(b, 12);
    // Extended layout: seven numbers 16..29, three bonus balls 30..35, all 31 tier pairs 36..283,
    // and the jackpot at 284 and 288, 292 bytes in all. SetNumber and SetBonus route index 6 and
    // index 2 to the wider fields.
    for (int i = 0; i < 7; ++i) r.SetNumber(i, GetI16(b, 16 + 2 * i));
    for (int i = 0; i < 3; ++i) r.SetBonus(i, GetI16(b, 30 + 2 * i));
    for (int s = 0; s < AllTierSlots; ++s) r.tiers[s] = {GetI32(b, 36 + 8 * s), GetI32(b, 40 + 8 * s)};
    r.jackpotWinners = GetI32(b, 284);
    r.jackpotAmount = GetI32(b, 288);
    return r;
}

std::array<std::uint8_t, DrawRecord::ExtendedSize> DrawRecord::ToExtendedBytes() const {
    std::array<std::uint8_t, ExtendedSize> out{};
    std::span<std::uint8_t> b = out;
    PutRaw(b, 0, date);
    PutI32(b, 12, drawNumber);
    for (int i = 0; i < 7; ++i) PutI16(b, 16 + 2 * i, static_cast<std::int16_t>(Number(i)));
    for (int i = 0; i < 3; ++i) PutI16(b, 30 + 2 * i, static_cast<std::int16_t>(Bonus(i)));
    for (int s = 0; s < AllTierSlots; ++s) {
        PutI32(b, 36 + 8 * s, tiers[s].winners);
        PutI32(b, 40 + 8 * s, tiers[s].amount);
    }
    PutI32(b, 284, jackpotWinners);
    PutI32(b, 288, jackpotAmount);
    return out;
}

namespace {
// Reads an optionally signed decimal integer at pos; advances pos. Saturates rather than overflowing.
bool ReadInt(std::string_view text, std::size_t& pos, int& value) {
    // Works on a copy, so on failure pos and value are left untouched. Spaces and tabs before the
    // sign are skipped.
    std::size_t p = pos;
    while (p < text.size() && (text[p] == ' ' || text[p] == '\t')) ++p;
    bool negative = false;
    if (p < text.size() && (text[p] == '-' || text[p] == '+')) negative = text[p++] == '-';
    const std::size_t digitsStart = p;
    long long v = 0;
    while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
        // Once v reaches 100000000, further digits are consumed but no longer added, so v stays
        // far inside int range. For example, "12345678901" reads as 123456789.
        if (v < 100000000) v = v * 10 + (text[p] - '0');
        ++p;
    }
    // A sign with no digits after it fails too.
    if (p == digitsStart) return false;
    value = static_cast<int>(negative ? -v : v);
    pos = p;
    return true;
}
}  // namespace

bool ReadDate(std::string_view text, DateForm form, DateParts* out) {
    std::size_t pos = 0;
    int a = 0, b = 0, c = 0;
    // Each of the first two integers must be followed directly by '/'. Nothing after the third
    // integer is looked at, so "1/2/2024xyz" still reads.
    if (!ReadInt(text, pos, a) || pos >= text.size() || text[pos++] != '/') return false;
    if (!ReadInt(text, pos, b) || pos >= text.size() || text[pos++] != '/') return false;
    if (!ReadInt(text, pos, c)) return false;
    // With MonthFirst the first field is the month: "03/05/2024" gives day 5, month 3.
    if (form == DateForm::DayFirst) {
        *out = {a, b, c};
    } else {
        *out = {b, a, c};
    }
    return true;
}

std::string FormatDate(const DateParts& d, DateForm form) {
    char buf[40];
    if (form == DateForm::DayFirst)
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.day, d.month, d.year);
    else
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.month, d.day, d.year);
    // Fields are padded to 2 and 4 digits, but wider values are printed in full; 40 bytes hold any
    // three ints.
    return buf;
}

std::string SwapDayMonth(std::string_view date) {
    const auto first = date.find('/');
    if (first == std::string_view::npos) return std::string(date);
    const auto second = date.find('/', first + 1);
    if (second == std::string_view::npos) return std::string(date);
    std::string out;
    // The text between the slashes comes first, then the text before the first slash, then the
    // rest from the second slash on: "5/3/2024" becomes "3/5/2024". Without two slashes the text
    // is returned unchanged.
    out.append(date.substr(first + 1, second - first - 1));
    out.push_back('/');
    out.append(date.substr(0, first));
    out.append(date.substr(second));
    return out;
}

namespace {
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
// Days from 1 Jan 1960 (= day 1) to the given date, for a valid date from 1960 on.
long DayNumber(int day, int month, int year) {
    long days = 0;
    // Counts whole years from 1960, adds the days before the month, and adds one more past
    // February of a leap year. So 1 Jan 1960 gives 0 + 0 + 1 = 1, and 1 Mar 1960 gives 0 + 59 + 1
    // + 1 = 61.
    for (int y = 1960; y < year; ++y) days += IsLeap(y) ? 366 : 365;
    static constexpr int before[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    days += before[month - 1];
    if (month > 2 && IsLeap(year)) ++days;
    return days + day;
}
}  // namespace

int DaysInMonth(int month, int year) {
    static constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1..12 gives 0, which makes IsCalendarDate fail for any day.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeap(year) ? 29 : lengths[month - 1];
}

bool IsCalendarDate(int day, int month, int year) {
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(month, year);
}

int WeekDay(const DateParts& d) {
    // Sakamoto's method: 0 = Sunday.
    static constexpr int t[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    int y = d.year;
    if (d.month < 3) y -= 1;
    // Adding 7 before the last modulo keeps the result in 0..6 even when the sum is negative.
    return ((y + y / 4 - y / 100 + y / 400 + t[(d.month - 1) % 12] + d.day) % 7 + 7) % 7;
}

int DrawKeyOf(std::string_view date, int drawNumber, DateForm form) {
    DateParts d;
    if (!ReadDate(date, form, &d)) return -1;
    // Two-digit years pivot at 60: 60..99 become 1960..1999, and 0..59 become 2000..2059.
    if (d.year >= 0 && d.year < 100) d.year += d.year >= 60 ? 1900 : 2000;
    if (d.year < 1960) return -1;
    // Keys must stay within an int: years past 9999 have no key, nor have days that are not in the calendar.
    if (d.year > 9999 || !IsCalendarDate(d.day, d.month, d.year)) return -1;
    // The draw number fills the units digit, so draws of one day keep distinct keys below the next
    // day's only for draw numbers 0..9. For example, 2 Jan 1960 draw 1 gives 10 * 2 + 1 = 21. The
    // 9999 limit keeps 10 * DayNumber near 29 million.
    return static_cast<int>(10 * DayNumber(d.day, d.month, d.year) + drawNumber);
}

bool CheckDrawRecord(const DrawRecord& r, const LotteryDef& def) {
    // 1. The date: exactly 10 characters reading as day/month/year; February always allows 29 days.
    const std::string date = r.DateText();
    if (date.size() != 10) return false;
    DateParts d;
    if (!ReadDate(date, DateForm::DayFirst, &d)) return false;
    if (d.month < 1 || d.month > 12) return false;
    // Months other than February take their length in a common year (2001); the year itself is not
    // checked here.
    const int maxDay = d.month == 2 ? 29 : DaysInMonth(d.month, 2001);
    if (d.day < 1 || d.day > maxDay) return false;
    // Extended lotteries get their own check and return here. The classic checks below read
    // numbers and bonus directly and never look at seventhNumber or thirdBonus.
    if (def.UsesExtendedForm()) {
        // The wider shapes: every field a shape does not draw is 0, and no amount is negative.
        const int m = def.HighestNumber, b = def.MaxBonusNumber();
        for (int i = 0; i < 7; ++i) {
            const int x = r.Number(i);
            // Positions below NumbersDrawn must lie in 1..HighestNumber and the rest must be
            // exactly 0. For example, with 5 drawn, Number(5) and Number(6) must both be 0.
            if (i < def.NumbersDrawn ? (x < 1 || x > m) : x != 0) return false;
        }
        for (int i = 0; i < 3; ++i) {
            const int x = r.Bonus(i);
            if (i < def.BonusBallsDrawn ? (x < 1 || x > b) : x != 0) return false;
        }
        for (const auto& t : r.tiers)
            if (t.winners < 0 || t.amount < 0) return false;
        return r.jackpotWinners >= 0 && r.jackpotAmount >= 0;
    }
    // 2. Main numbers.
    const int m = def.HighestNumber;
    // The first five numbers are required whatever the shape; only 5 or 6 numbers drawn is
    // accepted, and any other count fails.
    for (int i = 0; i < 5; ++i)
        if (r.numbers[i] < 1 || r.numbers[i] > m) return false;
    if (def.NumbersDrawn == 5) {
        if (r.numbers[5] != 0) return false;
    } else if (def.NumbersDrawn == 6) {
        if (r.numbers[5] < 1 || r.numbers[5] > m) return false;
    } else {
        return false;
    }
    // 3. Bonus balls.
    const int b = def.MaxBonusNumber();
    // A classic record accepts at most two bonus balls; any other count fails.
    switch (def.BonusBallsDrawn) {
        case 0:
            if (r.bonus[0] != 0 || r.bonus[1] != 0) return false;
            break;
        case 1:
            if (r.bonus[0] < 1 || r.bonus[0] > b || r.bonus[1] != 0) return false;
            break;
        case 2:
            if (r.bonus[0] < 1 || r.bonus[0] > b || r.bonus[1] < 1 || r.bonus[1] > b) return false;
            break;
        default:
            return false;
    }
    // 4. Amounts that must not be negative.
    for (int s : {3, 6, 8, 9, 11, 12, 14, 15})
        if (r.tiers[s].winners < 0 || r.tiers[s].amount < 0) return false;
    return r.jackpotWinners >= 0 && r.jackpotAmount >= 0;
}

std::string DrawDateLabel(const DrawRecord& record, const LotteryDef& def) {
    std::string text = record.DateText();
    if (def.MultipleDailyDraws != 0) text += "-" + std::to_string(record.drawNumber);
    return text;
}

bool IsRollover(const DrawRecord& draw, const LotteryDef& def) {
    // Any jackpot winner or jackpot amount rules out a rollover. Otherwise a rollover needs some
    // paid tier of four or more numbers with both winners and an amount.
    if (draw.jackpotWinners != 0 || draw.jackpotAmount != 0) return false;
    if (def.UsesExtendedForm()) {
        // As in the classic rule: a paid tier of four or more correct numbers had winners with an amount.
        for (int k = 4; k <= 7; ++k)
            for (int b = 0; b <= 3; ++b) {
                // A negative slot means the pair (k, b) has no tier and is skipped.
                const int slot = prize::ExtendedTierSlot(k, b);
                if (slot >= 0 && def.PaysTier(k, b) && draw.tiers[slot].winners > 0 && draw.tiers[slot].amount > 0)
                    return true;
            }
        return false;
    }
    struct Tier {
        int flag, slot;
    };
    // Each flag is paired with the slot it pays into; only tiers enabled in the lottery's
    // PrizeFlags count.
    static constexpr Tier tiers[] = {{prize::Tier4p0, 11}, {prize::Tier4p1, 12}, {prize::Tier4p2, 13},
                                     {prize::Tier5p0, 14}, {prize::Tier5p1, 15}, {prize::Tier5p2, 16},
                                     {prize::Tier6p0, 17}, {prize::Tier6p1, 18}};
    for (const auto& t : tiers) {
        if ((def.PrizeFlags & t.flag) && draw.tiers[t.slot].winners > 0 && draw.tiers[t.slot].amount > 0)
            return true;
    }
    return false;
}

PrizeTier PrizeTierOf(int correct, bool first, bool second, const LotteryDef& def) {
    const int f = def.PrizeFlags;
    auto has = [f](int flag) { return (f & flag) != 0; };
    PrizeTier p;
    auto slot = [&](int s) {
        p.result = s;
        p.jackpot = false;
    };
    auto jackpot = [&](int r) {
        p.result = r;
        p.jackpot = true;
    };
    using namespace prize;
    // With no main numbers only the bonus tiers can win, and "+2" is tried before "+1".
    if (correct == 0) {
        if (second && has(Tier0p2))
            slot(1);
        else if (first && has(Tier0p1))
            slot(0);
    } else if (correct >= 1 && correct <= 4) {
        // Tiers with more bonus matches are tried first, falling back to fewer. PrizeOf sets
        // second only together with first, so a line that misses an unpaid "+2" tier can still win
        // "+1".
        if (second && has(TierFlag(correct, 2)))
            slot(TierSlot(correct, 2));
        else if (first && has(TierFlag(correct, 1)))
            slot(TierSlot(correct, 1));
        else if (has(TierFlag(correct, 0)))
            slot(TierSlot(correct, 0));
    } else if (correct == 5) {
        // At each bonus level a jackpot flag wins over a plain tier of the same slot. For example,
        // 5 correct with one bonus match, with both Jackpot5p1 and Tier5p1 set, yields jackpot
        // slot 15.
        if (second && has(Jackpot5p2))
            jackpot(16);
        else if (second && has(Tier5p2))
            slot(16);
        else if (first && has(Jackpot5p1))
            jackpot(15);
        else if (first && has(Tier5p1))
            slot(15);
        else if (has(Jackpot5p0))
            jackpot(14);
        else if (has(Tier5p0))
            slot(14);
    } else if (correct == 6) {
        // Six correct with two bonus matches can only reach jackpot slot 19; without Jackpot6p2 it
        // falls through to the "+1" checks.
        if (second && has(Jackpot6p2))
            jackpot(19);
        else if (first && has(Jackpot6p1))
            jackpot(18);
        else if (first && has(Tier6p1))
            slot(18);
        else if (has(Jackpot6p0))
            jackpot(17);
        else if (has(Tier6p0))
            slot(17);
    }
    return p;
}

PrizeTier ExtendedPrizeTierOf(int correct, int bonusMatches, const LotteryDef& def) {
    PrizeTier p;
    // The bonus count is capped at 3 and walked down to 0, so the first paying tier with the most
    // matches wins; a negative count skips the loop and leaves result -1. For example, 2 matches
    // where only (k, 1) pays gives the slot of (k, 1).
    for (int b = std::min(bonusMatches, 3); b >= 0; --b) {
        const int slot = prize::ExtendedTierSlot(correct, b);
        if (slot < 0) continue;
        if (def.JackpotWonBy(correct, b)) {
            p.result = slot;
            p.jackpot = true;
            return p;
        }
        if (def.PaysTier(correct, b)) {
            p.result = slot;
            return p;
        }
    }
    return p;
}

namespace {

// PrizeOf for a lottery of the extended form: bonus balls from the main set match the line's numbers,
// those of a separate set the line's bonus numbers, each drawn ball at most once.
PrizeTier ExtendedTierOfLine(std::span<const int> mainNumbers, std::span<const int> lineBonus,
                             const DrawRecord& draw, const LotteryDef& def) {
    // Clamped to the seven numbers and three bonus balls a record holds.
    const int drawn = std::clamp(def.NumbersDrawn, 0, 7);
    auto holds = [](std::span<const int> list, int x) {
        // A 0 in the draw marks an undrawn ball and never matches, even if the line holds 0.
        return x != 0 && std::find(list.begin(), list.end(), x) != list.end();
    };
    int n = 0;
    for (int i = 0; i < drawn; ++i) n += holds(mainNumbers, draw.Number(i));
    int matches = 0;
    const int balls = std::clamp(def.BonusBallsDrawn, 0, 3);
    // Without a separate bonus set, a bonus ball matches when it appears among the line's main
    // numbers.
    for (int j = 0; j < balls; ++j) matches += holds(def.SeparateBonusSet ? lineBonus : mainNumbers, draw.Bonus(j));
    return ExtendedPrizeTierOf(n, matches, def);
}

}  // namespace

Prize PrizeOf(std::span<const int> mainNumbers, std::span<const int> lineBonus, const DrawRecord& draw,
              const LotteryDef& def) {
    if (def.UsesExtendedForm()) {
        const PrizeTier tier = ExtendedTierOfLine(mainNumbers, lineBonus, draw, def);
        Prize p;
        p.result = tier.result;
        p.jackpot = tier.jackpot;
        // No winning tier, so amountText stays empty.
        if (p.result < 0) return p;
        // A jackpot takes the draw's jackpot amount, and other tiers the amount of their slot. A
        // zero amount leaves the text empty, except for a jackpot, which shows msg::Jackpot.
        const std::int32_t amount = p.jackpot ? draw.jackpotAmount : draw.tiers[p.result].amount;
        if (amount != 0)
            p.amountText = FormatMoney(def, amount, true);
        else if (p.jackpot)
            p.amountText = msg::Jackpot;
        return p;
    }
    // Classic path: counts main-number matches over at most six drawn numbers.
    const int drawn = std::clamp(def.NumbersDrawn, 0, 6);
    int n = 0;
    for (int i = 0; i < drawn; ++i) {
        const int x = draw.numbers[i];
        if (x != 0 && std::find(mainNumbers.begin(), mainNumbers.end(), x) != mainNumbers.end()) ++n;
    }
    bool first = false, second = false;
    if (def.BonusBallsDrawn > 0) {
        if (def.SeparateBonusSet == 0) {
            // With bonus balls from the main set, any line number equal to either drawn bonus ball
            // sets first. Second stays false, so no "+2" tier is reached.
            for (int x : mainNumbers)
                if (x != 0 && (x == draw.bonus[0] || x == draw.bonus[1])) first = true;
        } else {
            // The line's bonus numbers are compared with the drawn bonus balls as sets: one match wins
            // the "+1" tiers, two matches the "+2" tiers.
            int matches = 0;
            // used stops one drawn bonus ball from matching two line numbers: line bonus {3, 3}
            // against drawn {3, 7} gives one match.
            int used[2] = {0, 0};
            for (int x : lineBonus) {
                // Line bonus values of 0 or below mark absent numbers and are skipped.
                if (x <= 0) continue;
                for (int j = 0; j < def.BonusBallsDrawn && j < 2; ++j) {
                    if (!used[j] && draw.bonus[j] == x) {
                        used[j] = 1;
                        ++matches;
                        break;
                    }
                }
            }
            first = matches >= 1;
            second = matches >= 2;
        }
    }
    const PrizeTier tier = PrizeTierOf(n, first, second, def);
    Prize p;
    p.result = tier.result;
    p.jackpot = tier.jackpot;
    if (p.result < 0) return p;
    const std::int32_t amount = p.jackpot ? draw.jackpotAmount : draw.tiers[p.result].amount;
    if (amount != 0)
        p.amountText = FormatMoney(def, amount, true);
    else if (p.jackpot)
        p.amountText = msg::Jackpot;
    return p;
}

}  // namespace tessor
