/*
 * Unit tests for the draw record's two byte forms, record validity, draw keys, history order,
 * prize lookup and rollover detection. Each test builds its own small lottery definitions and
 * draws with the two helpers below and stands alone.
 */
#include "lottery/draw_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "lottery/draw_history.h"

namespace tessor {
namespace {

// Builds a definition with only the fields these checks read; everything else keeps LotteryDef's
// defaults.
LotteryDef Lottery(int highest, int drawn, int bonusBalls, bool separate = false, int bonusSetSize = 0) {
    LotteryDef d;
    d.Name.Set("Demo");
    d.HistoryFileName.Set("demo.hst");
    d.HighestNumber = highest;
    d.NumbersDrawn = drawn;
    d.BonusBallsDrawn = bonusBalls;
    d.SeparateBonusSet = separate ? 1 : 0;
    d.BonusSetSize = bonusSetSize;
    return d;
}

// Numbers and bonus balls not given keep DrawRecord's defaults, so a 5-number draw leaves its
// sixth entry as constructed.
DrawRecord Draw(const char* date, std::vector<int> numbers, std::vector<int> bonus = {}, int drawNumber = 0) {
    DrawRecord r;
    r.SetDate(date);
    r.drawNumber = drawNumber;
    for (std::size_t i = 0; i < numbers.size(); ++i) r.numbers[i] = static_cast<std::int16_t>(numbers[i]);
    for (std::size_t i = 0; i < bonus.size(); ++i) r.bonus[i] = static_cast<std::int16_t>(bonus[i]);
    return r;
}

// Builds a 128-byte packed record by hand: date at 0, draw number at 12, six 16-bit numbers at 16,
// bonus at 28, eleven winner/amount pairs from 32, jackpot winners at 120 and amount at 124.
TEST(HistoryRecord, HandMadePackedRecordExpandsAndPacksBackExactly) {
    std::vector<std::uint8_t> raw(128, 0);
    auto i32 = [&](std::size_t off, std::int32_t v) { std::memcpy(&raw[off], &v, 4); };
    auto i16 = [&](std::size_t off, std::int16_t v) { std::memcpy(&raw[off], &v, 2); };
    std::memcpy(&raw[0], "05/03/2005", 11);
    i32(12, 2);
    // The numbers are 3, 10, 17, 24, 31 and 38, so numbers[5] reads 38.
    for (int k = 0; k < 6; ++k) i16(16 + 2 * k, static_cast<std::int16_t>(3 + 7 * k));
    i16(28, 9);
    // Pair k lands in the k-th listed slot: k = 1 gives slot 2 with amount 1001, and k = 10 gives
    // slot 15 with 110 winners.
    for (int k = 0; k < 11; ++k) {  // slots 0,2,3,5,6,8,9,11,12,14,15
        i32(32 + 8 * k, 100 + k);
        i32(36 + 8 * k, 1000 + k);
    }
    i32(120, 1);
    i32(124, 5000000);
    const auto r = DrawRecord::FromPackedBytes(std::span<const std::uint8_t, 128>(raw.data(), 128));
    EXPECT_EQ(r.DateText(), "05/03/2005");
    EXPECT_EQ(r.drawNumber, 2);
    EXPECT_EQ(r.numbers[5], 38);
    EXPECT_EQ(r.bonus[0], 9);
    EXPECT_EQ(r.tiers[0].winners, 100);
    EXPECT_EQ(r.tiers[1].winners, 0);  // "+2" slot not in the packed form
    EXPECT_EQ(r.tiers[2].amount, 1001);
    EXPECT_EQ(r.tiers[15].winners, 110);
    EXPECT_EQ(r.tiers[17].winners, 0);
    EXPECT_EQ(r.jackpotWinners, 1);
    EXPECT_EQ(r.jackpotAmount, 5000000);
    const auto packed = r.ToPackedBytes();
    EXPECT_TRUE(std::equal(packed.begin(), packed.end(), raw.begin()));

    // The full form keeps every slot; tier s lies at 32 + 8s.
    DrawRecord full = r;
    // The full form holds slot 18, which the packed form has no room for, so its bytes only check
    // ToBytes.
    full.tiers[18] = {7, 8};
    const auto bytes = full.ToBytes();
    std::int32_t v;
    // Slot 18 starts at 32 + 144 = 176, so its amount lies at 180.
    std::memcpy(&v, &bytes[32 + 8 * 18 + 4], 4);
    EXPECT_EQ(v, 8);
    std::memcpy(&v, &bytes[188], 4);
    EXPECT_EQ(v, 5000000);
    EXPECT_EQ(DrawRecord::FromBytes(bytes), full);
}

// Each case pairs a draw with a definition: the bonus count must match BonusBallsDrawn, numbers
// must lie in 1..highest, the date must exist and use two-digit day and month, and a separate
// bonus set accepts up to BonusSetSize.
TEST(CheckDrawRecord, ValidityTable) {
    const LotteryDef l649 = Lottery(49, 6, 1);
    const LotteryDef l535 = Lottery(35, 5, 0);
    const LotteryDef l550 = Lottery(50, 5, 2, true, 12);
    struct Case {
        const char* what;
        const LotteryDef& def;
        DrawRecord r;
        bool ok;
    } cases[] = {
        {"6/49 bonus 7", l649, Draw("12/03/2005", {1, 2, 3, 4, 5, 6}, {7, 0}), true},
        {"6/49 second bonus set", l649, Draw("12/03/2005", {1, 2, 3, 4, 5, 6}, {7, 8}), false},
        {"6/49 missing bonus", l649, Draw("12/03/2005", {1, 2, 3, 4, 5, 6}, {0, 0}), false},
        {"6/49 number 50", l649, Draw("12/03/2005", {1, 2, 3, 4, 5, 50}, {7}), false},
        {"6/49 number 0", l649, Draw("12/03/2005", {0, 2, 3, 4, 5, 6}, {7}), false},
        {"5/35 sixth number", l535, Draw("12/03/2005", {1, 2, 3, 4, 5, 6}), false},
        {"5/35 ok", l535, Draw("12/03/2005", {5, 4, 3, 2, 1}), true},
        {"31 April", l535, Draw("31/04/2005", {1, 2, 3, 4, 5}), false},
        {"29 February 2005", l535, Draw("29/02/2005", {1, 2, 3, 4, 5}), true},
        {"30 February", l535, Draw("30/02/2004", {1, 2, 3, 4, 5}), false},
        {"month 13", l535, Draw("01/13/2005", {1, 2, 3, 4, 5}), false},
        {"short date", l535, Draw("1/3/2005", {1, 2, 3, 4, 5}), false},
        {"garbage date", l535, Draw("ab/cd/efgh", {1, 2, 3, 4, 5}), false},
        {"separate bonus 12", l550, Draw("12/03/2005", {1, 2, 3, 4, 5}, {12, 1}), true},
        {"separate bonus 13", l550, Draw("12/03/2005", {1, 2, 3, 4, 5}, {13, 1}), false},
        {"separate one bonus", l550, Draw("12/03/2005", {1, 2, 3, 4, 5}, {3, 0}), false},
    };
    for (const auto& c : cases) EXPECT_EQ(CheckDrawRecord(c.r, c.def), c.ok) << c.what;

    DrawRecord negative = Draw("12/03/2005", {1, 2, 3, 4, 5, 6}, {7});
    // A negative amount in slot 8 makes the record invalid.
    negative.tiers[8].amount = -1;
    EXPECT_FALSE(CheckDrawRecord(negative, l649));
    negative.tiers[8].amount = 0;
    // A negative jackpot winner count makes the record invalid.
    negative.jackpotWinners = -3;
    EXPECT_FALSE(CheckDrawRecord(negative, l649));
    negative.jackpotWinners = 0;
    negative.tiers[0].amount = -1;  // slot 0 is not among the checked amounts
    EXPECT_TRUE(CheckDrawRecord(negative, l649));
}

// A key is 10 times a day number plus the draw number, so day 1 gives 10 and day 2 with draw 3
// gives 23. Dates before day 1 and unreadable text give -1.
TEST(DrawKey, DayNumbersAndTwoDigitYears) {
    EXPECT_EQ(DrawKeyOf("01/01/1960", 0, DateForm::DayFirst), 10);
    EXPECT_EQ(DrawKeyOf("31/12/1959", 0, DateForm::DayFirst), -1);
    EXPECT_EQ(DrawKeyOf("02/01/1960", 3, DateForm::DayFirst), 23);
    // Example: the first day of the third month is day 31 + 29 + 1 = 61, so the key is 610.
    EXPECT_EQ(DrawKeyOf("01/03/1960", 0, DateForm::DayFirst), 10 * (31 + 29 + 1));  // 1960 is a leap year
    EXPECT_EQ(DrawKeyOf("01/01/1961", 0, DateForm::DayFirst), 10 * 367);
    EXPECT_EQ(DrawKeyOf("01/01/60", 0, DateForm::DayFirst), 10);
    EXPECT_EQ(DrawKeyOf("01/01/59", 0, DateForm::DayFirst), DrawKeyOf("01/01/2059", 0, DateForm::DayFirst));
    EXPECT_EQ(DrawKeyOf("03/05/2005", 1, DateForm::MonthFirst), DrawKeyOf("05/03/2005", 1, DateForm::DayFirst));
    EXPECT_EQ(DrawKeyOf("garbage", 0, DateForm::DayFirst), -1);
    EXPECT_EQ(DrawKeyOf("01/01/99999999", 0, DateForm::DayFirst), -1);
}

// InsertDraw refuses a key already present and a date before the key range; At is 1-based with the
// highest key first, and Find returns that 1-based position.
TEST(DrawHistory, OrderedByKeyWithDuplicatesAndOldDatesRejected) {
    DrawHistory h;
    EXPECT_TRUE(h.InsertDraw(Draw("05/03/2005", {1}), DateForm::DayFirst));
    EXPECT_TRUE(h.InsertDraw(Draw("12/03/2005", {2}), DateForm::DayFirst));
    EXPECT_FALSE(h.InsertDraw(Draw("05/03/2005", {3}), DateForm::DayFirst));  // same date, same draw number
    EXPECT_FALSE(h.InsertDraw(Draw("31/12/1959", {4}), DateForm::DayFirst));
    EXPECT_TRUE(h.InsertDraw(Draw("05/03/2005", {5}, {}, 2), DateForm::DayFirst));
    EXPECT_TRUE(h.InsertDraw(Draw("05/03/2005", {6}, {}, 1), DateForm::DayFirst));
    ASSERT_EQ(h.Count(), 4u);
    EXPECT_EQ(h.At(1).numbers[0], 2);  // most recent first
    EXPECT_EQ(h.At(2).numbers[0], 5);  // draw 2 ahead of draw 1 on the same day
    EXPECT_EQ(h.At(3).numbers[0], 6);
    EXPECT_EQ(h.At(4).numbers[0], 1);
    ASSERT_TRUE(h.Find(DrawKeyOf("05/03/2005", 2, DateForm::DayFirst)));
    EXPECT_EQ(*h.Find(DrawKeyOf("05/03/2005", 2, DateForm::DayFirst)), 2u);
    // SwapDateForm rewrites each stored date into the other order, while the keys stay those of
    // the original dates.
    h.SwapDateForm();
    EXPECT_EQ(h.At(1).DateText(), "03/12/2005");
    EXPECT_EQ(h.KeyAt(1), DrawKeyOf("12/03/2005", 0, DateForm::DayFirst));
}

// PrizeOf returns the tier slot a line wins, or -1. In these cases k main and b bonus matches give
// slot 3k + b - 1, e.g. 5+1 gives 15 and 2+2 gives 7.
TEST(PrizeOf, TiersJackpotsAndBonusMatching) {
    LotteryDef d = Lottery(49, 6, 1);
    d.CurrencySign.Set("$");
    d.CurrencyBeforeValue = 1;
    d.PrizeFlags = prize::Tier3p0 | prize::Tier4p0 | prize::Tier5p0 | prize::Tier5p1 | prize::Tier6p0;
    DrawRecord draw = Draw("12/03/2005", {1, 2, 3, 4, 5, 6}, {7});
    draw.tiers[17].amount = 2000000;
    draw.tiers[15].amount = 50000;
    draw.tiers[8].amount = 10;
    const std::vector<int> none;

    auto prizeFor = [&](std::vector<int> line, const DrawRecord& dr, const LotteryDef& def,
                        std::vector<int> bonus = {}) { return PrizeOf(line, bonus, dr, def); };
    // Six correct, flags hold 6+0 but no 6+0 jackpot: slot 17 with its amount.
    auto p = prizeFor({1, 2, 3, 4, 5, 6}, draw, d);
    EXPECT_EQ(p.result, 17);
    EXPECT_FALSE(p.jackpot);
    EXPECT_EQ(p.amountText, "$2,000,000");
    // Five and the bonus ball from the main set.
    p = prizeFor({1, 2, 3, 4, 5, 7}, draw, d);
    EXPECT_EQ(p.result, 15);
    EXPECT_EQ(p.amountText, "$50,000");
    // Three matches win slot 8; two matches win nothing because no two-number tier is flagged.
    EXPECT_EQ(prizeFor({1, 2, 3, 10, 11, 12}, draw, d).result, 8);
    EXPECT_EQ(prizeFor({1, 2, 10, 11, 12, 13}, draw, d).result, -1);
    // A jackpot won by 6+0 with no recorded amount reads "Jackpot"; a 0-amount tier has no text.
    d.PrizeFlags |= prize::Jackpot6p0;
    p = prizeFor({1, 2, 3, 4, 5, 6}, draw, d);
    EXPECT_EQ(p.result, 17);
    EXPECT_TRUE(p.jackpot);
    EXPECT_EQ(p.amountText, "Jackpot");
    // Four matches win slot 11, whose amount is 0, so the text is empty.
    EXPECT_EQ(prizeFor({1, 2, 3, 4, 11, 12}, draw, d).amountText, "");

    // Separate set of two bonus balls: compared as sets, "+2" needs both.
    LotteryDef e = Lottery(50, 5, 2, true, 12);
    e.PrizeFlags = prize::Tier2p1 | prize::Tier2p2 | prize::Tier2p0 | prize::Jackpot5p2 | prize::Tier5p1;
    DrawRecord ed = Draw("12/03/2005", {1, 2, 3, 4, 5}, {3, 9});
    EXPECT_EQ(prizeFor({1, 2, 20, 21, 22}, ed, e, {9, 3}).result, 7);   // 2+2, in either order
    EXPECT_EQ(prizeFor({1, 2, 20, 21, 22}, ed, e, {9, 4}).result, 6);   // 2+1
    EXPECT_EQ(prizeFor({1, 2, 20, 21, 22}, ed, e, {9, 9}).result, 6);   // one ball cannot match twice
    EXPECT_EQ(prizeFor({1, 2, 20, 21, 22}, ed, e, {0, 0}).result, 5);   // 2+0
    p = prizeFor({1, 2, 3, 4, 5}, ed, e, {3, 9});
    EXPECT_EQ(p.result, 16);
    EXPECT_TRUE(p.jackpot);
    EXPECT_EQ(prizeFor({1, 2, 3, 4, 5}, ed, e, {3, 1}).result, 15);
}

TEST(IsRollover, NoJackpotWinnersButAPaidTopTier) {
    LotteryDef d = Lottery(49, 6, 1);
    // Only the 5+0 and 3+0 tiers are paid, and at first no tier has winners, so this is no
    // rollover.
    d.PrizeFlags = prize::Tier5p0 | prize::Tier3p0;
    DrawRecord r = Draw("12/03/2005", {1, 2, 3, 4, 5, 6}, {7});
    EXPECT_FALSE(IsRollover(r, d));
    // With no jackpot winner, three winners in the 5+0 slot make the draw a rollover.
    r.tiers[14] = {3, 1500};
    EXPECT_TRUE(IsRollover(r, d));
    r.jackpotWinners = 1;
    EXPECT_FALSE(IsRollover(r, d));
    r.jackpotWinners = 0;
    d.PrizeFlags = prize::Tier3p0;  // the tier with winners is not paid by this lottery
    EXPECT_FALSE(IsRollover(r, d));
}

}  // namespace
}  // namespace tessor
