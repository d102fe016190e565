#pragma once
// One past draw, its two file forms, its sort key and the file-level check.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lottery/lottery_def.h"

namespace tessor {

enum class DateForm { DayFirst = 1, MonthFirst = 2 };  // DD/MM/YYYY, MM/DD/YYYY

struct DrawRecord {
    static constexpr std::size_t Size = 192;
    static constexpr std::size_t PackedSize = 128;
    static constexpr int TierSlots = 19;       // the classic tiers
    static constexpr int AllTierSlots = 31;    // with the tiers of the wider shapes (prize::ExtendedTierSlot)
    static constexpr std::size_t ExtendedSize = 292;  // the record of the extended history form
    struct Tier {
        std::int32_t winners = 0, amount = 0;
        friend bool operator==(const Tier&, const Tier&) = default;
    };

    std::array<char, 12> date{};  // 10 characters and a zero
    std::int32_t drawNumber = 0;
    std::array<std::int16_t, 6> numbers{};
    std::array<std::int16_t, 2> bonus{};
    std::array<Tier, AllTierSlots> tiers{};
    std::int32_t jackpotWinners = 0;
    std::int32_t jackpotAmount = 0;
    // The seventh main number and the third bonus ball of the wider shapes; 0 in every classic lottery.
    std::int16_t seventhNumber = 0;
    std::int16_t thirdBonus = 0;

    // Main number i (0..6) and bonus ball i (0..2), over the classic fields and the wider ones.
    int Number(int i) const;
    void SetNumber(int i, int value);
    int Bonus(int i) const;
    void SetBonus(int i, int value);

    std::string DateText() const;
    void SetDate(std::string_view text);

    static DrawRecord FromBytes(std::span<const std::uint8_t, Size> bytes);
    std::array<std::uint8_t, Size> ToBytes() const;
    // The 128-byte form: the "+2" slots and slots 17, 18 are not kept.
    static DrawRecord FromPackedBytes(std::span<const std::uint8_t, PackedSize> bytes);
    std::array<std::uint8_t, PackedSize> ToPackedBytes() const;
    // The record of the extended history form: 7 numbers, 3 bonus balls and every tier slot.
    static DrawRecord FromExtendedBytes(std::span<const std::uint8_t, ExtendedSize> bytes);
    std::array<std::uint8_t, ExtendedSize> ToExtendedBytes() const;

    friend bool operator==(const DrawRecord&, const DrawRecord&) = default;
};

// The slots the 128-byte record keeps, in file order.
inline constexpr std::array<int, 11> PackedTierSlots = {0, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15};

struct DateParts {
    int day = 0, month = 0, year = 0;
};
// Reads "a/b/c" in the given form; false unless three integers separated by "/" are there.
bool ReadDate(std::string_view text, DateForm form, DateParts* out);
std::string FormatDate(const DateParts& d, DateForm form);
// Swaps the first two fields of a "%02d/%02d/%04d" date.
std::string SwapDayMonth(std::string_view date);
int DaysInMonth(int month, int year);
// The one test of a draw date wherever a draw enters the program (history file, download, import, editor):
// a real day of the Gregorian calendar, 29 February only in a leap year. The year is the full one.
bool IsCalendarDate(int day, int month, int year);
// 0 Sunday .. 6 Saturday
int WeekDay(const DateParts& d);

// 10 * (day number from 1 Jan 1960 = 1) + draw number, or -1 before 1960 and for a date that is no
// calendar date (29 February of a common year would otherwise share the key of 1 March).
int DrawKeyOf(std::string_view date, int drawNumber, DateForm form);

// The file-level validation of a record read from the history file (date in DD/MM/YYYY).
bool CheckDrawRecord(const DrawRecord& record, const LotteryDef& def);

// The date as lists show it: with "-" and the draw number for lotteries with several draws a day.
std::string DrawDateLabel(const DrawRecord& record, const LotteryDef& def);

bool IsRollover(const DrawRecord& draw, const LotteryDef& def);

struct Prize {
    int result = -1;          // slot 0..18, 14..19 for a jackpot, -1 for none
    bool jackpot = false;
    std::string amountText;   // FormatMoney with currency, "Jackpot" for a jackpot of 0, else empty for 0
};
// The category and kind of prize for `correct` main numbers and the bonus matches (first: at least one,
// second: two), without the amount; result -1 for none.
struct PrizeTier {
    int result = -1;
    bool jackpot = false;
};
PrizeTier PrizeTierOf(int correct, bool first, bool second, const LotteryDef& def);
// The same for a lottery of the extended form, where up to three bonus balls can match: the tier with the
// most bonus matches (at most bonusMatches) that the lottery pays, a jackpot before a tier; the result is
// the prize::ExtendedTierSlot of the tier.
PrizeTier ExtendedPrizeTierOf(int correct, int bonusMatches, const LotteryDef& def);
// mainNumbers: the line's main numbers (NumbersDrawn of them); lineBonus: the line's bonus numbers
// (used only with a separate bonus set, 0 where absent).
Prize PrizeOf(std::span<const int> mainNumbers, std::span<const int> lineBonus, const DrawRecord& draw,
              const LotteryDef& def);

}  // namespace tessor
