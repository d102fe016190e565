// Checking lines against past draws, against hand-made fixtures: a 6/49 lottery with one bonus ball drawn
// from the main numbers, and a 5/50 lottery with a separate set of two bonus balls (1..10). Then the
// "too many" rule, the per-line wins and their sort, and the whole check with its message.

#include "reduce/winning_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include <fmt/format.h>

#include "lottery/draw_record.h"
#include "reduce_test_support.h"
#include "support/fake_ports.h"

namespace tessor {
namespace {

using testing::MakeLine;
using testing::ToList;

// Builds a draw from a date text, the main numbers in the given order, and two bonus slots. The
// second slot defaults to 0 when only one bonus ball is drawn.
DrawRecord Draw(const char* date, std::vector<int> numbers, int bonus1, int bonus2 = 0) {
    DrawRecord d;
    d.SetDate(date);
    for (std::size_t i = 0; i < numbers.size(); ++i) d.numbers[i] = std::int16_t(numbers[i]);
    d.bonus = {std::int16_t(bonus1), std::int16_t(bonus2)};
    return d;
}

// Stores the prize for k main numbers correct with b bonus balls, in the slot TierSlot gives for
// that pair.
void SetTier(DrawRecord& d, int k, int b, std::int32_t amount) {
    d.tiers[std::size_t(prize::TierSlot(k, b))] = {100, amount};
}

// 6/49, one bonus ball from the main numbers; pays 3, 4, 5, 5 + bonus, and a 6 jackpot.
struct OneBonusFixture {
    LotteryDef def{};
    DrawHistory history;
    LineList lines;
    // Two draws, the older one inserted first. The checks below report 12/03/2005 as draw 1 and
    // 05/03/2005 as draw 2.
    OneBonusFixture() {
        def.HistoryFileName.Set("fix.hst");
        def.HighestNumber = 49;
        def.NumbersDrawn = 6;
        def.BonusBallsDrawn = 1;
        def.CurrencySign.Set("$");
        def.CurrencyBeforeValue = 1;
        def.PrizeFlags =
            prize::Tier3p0 | prize::Tier4p0 | prize::Tier5p0 | prize::Tier5p1 | prize::Jackpot6p0;
        DrawRecord older = Draw("05/03/2005", {10, 20, 30, 40, 41, 42}, 1);
        SetTier(older, 3, 0, 10);
        SetTier(older, 4, 0, 60);
        SetTier(older, 5, 0, 1200);
        SetTier(older, 5, 1, 90000);
        older.jackpotAmount = 2000000;
        DrawRecord recent = Draw("12/03/2005", {1, 2, 3, 4, 5, 6}, 7);
        SetTier(recent, 3, 0, 10);
        SetTier(recent, 4, 0, 50);
        SetTier(recent, 5, 0, 1500);
        SetTier(recent, 5, 1, 100000);  // jackpot without an amount
        history.InsertDraw(older, DateForm::DayFirst);
        history.InsertDraw(recent, DateForm::DayFirst);
        // The six lines are: a 6 on the recent draw; 5 plus bonus 7 on it; 3 correct on both
        // draws; a 5 on the older draw; a 6 on the older draw; and a line that wins nothing.
        lines = ToList({MakeLine({1, 2, 3, 4, 5, 6}), MakeLine({1, 2, 3, 4, 5, 7}),
                        MakeLine({1, 2, 3, 10, 20, 30}), MakeLine({10, 20, 30, 40, 41, 43}),
                        MakeLine({10, 20, 30, 40, 41, 42}), MakeLine({8, 9, 11, 12, 13, 14})});
    }
};

TEST(WinningCheck, OneBonusBallFixture) {
    OneBonusFixture f;
    std::vector<LineWins> wins = LineWinsOf(f.lines);
    wins[0].count = 9;  // reset by the check
    // Two draws are checked, and each line's win count is written into wins.
    WinningCheck check(f.def, f.history, 2, f.lines, &wins);
    // The progress text names the draw that the next Step will check, so each Step advances it by
    // one.
    EXPECT_EQ(check.ProgressText(), "Checking draw 1 for winning lines....");
    check.Step();
    EXPECT_EQ(check.ProgressText(), "Checking draw 2 for winning lines....");
    EXPECT_FALSE(check.Done());
    check.Step();
    EXPECT_TRUE(check.Done());

    const CheckTotals& t = check.Totals();
    std::vector<std::string> texts;
    for (const auto& r : t.results) texts.push_back(r.text);
    const std::vector<std::string> expect = {
        "12/03/2005\t 1\t 2\t 3\t 4\t 5\t 6\t6  \tJackpot",
        "12/03/2005\t 1\t 2\t 3\t 4\t 5\t 7\t5B1\t$100,000",  // 5 and the bonus ball: counted once, as 5B1
        "12/03/2005\t 1\t 2\t 3\t10\t20\t30\t3  \t$10",
        "05/03/2005\t 1\t 2\t 3\t10\t20\t30\t3  \t$10",  // holds the bonus ball 1, but 3 + bonus does not pay
        "05/03/2005\t10\t20\t30\t40\t41\t43\t5  \t$1,200",
        "05/03/2005\t10\t20\t30\t40\t41\t42\t6  \t$2,000,000",
    };
    EXPECT_EQ(texts, expect);
    EXPECT_EQ(t.categoryCount[17], 2);
    EXPECT_EQ(t.categoryCount[15], 1);
    EXPECT_EQ(t.categoryCount[14], 1);
    EXPECT_EQ(t.categoryCount[8], 2);
    // Only the older jackpot has an amount; the recent one is counted in jackpotsUnvalued instead
    // of the sum.
    EXPECT_EQ(t.categorySum[17], 2000000);
    EXPECT_EQ(t.jackpotsUnvalued, 1);
    // Indexed by correct count: 3, 5 and 6 each won on both draws. The 5 + bonus win counts under
    // 5.
    EXPECT_EQ(t.winningDraws, (std::array<std::int32_t, 7>{0, 0, 0, 2, 0, 2, 2}));
    EXPECT_EQ(t.drawsChecked, 2);
    EXPECT_EQ(wins[0].count, 1);
    EXPECT_EQ(wins[2].count, 2);
    EXPECT_EQ(wins[5].count, 0);

    // "Display:" and the totals.
    std::vector<std::string> items;
    // After "Show all" come the cumulative "N+" items and then the exact counts, from 3 up to
    // NumbersDrawn.
    for (const auto& item : DisplayItems(f.def)) items.push_back(item.text);
    EXPECT_EQ(items, (std::vector<std::string>{"Show all", "3+ correct", "4+ correct", "5+ correct",
                                               "3 correct", "4 correct", "5 correct", "6 correct"}));
    // Looks up a display item by its text and records a failure if no item has that text.
    const auto item = [&](const std::string& text) {
        for (const auto& i : DisplayItems(f.def))
            if (i.text == text) return ShowDisplayItem(i, t, f.def);
        ADD_FAILURE() << text;
        return DisplayView{};
    };
    EXPECT_EQ(item("Show all").entries, 6);
    // 2,000,000 + 100,000 + 1,200 + 10 + 10 = $2,101,220, with the unvalued jackpot named apart.
    EXPECT_EQ(item("Show all").value, "$2,101,220 + 1 Jackpot!");
    EXPECT_EQ(item("Show all").list, expect);
    // "5 correct" takes in both the plain 5 and the 5 + bonus win: 1,200 + 100,000.
    EXPECT_EQ(item("5 correct").value, "$101,200");
    EXPECT_EQ(item("5 correct").list.size(), 2u);
    EXPECT_EQ(item("6 correct").value, "$2,000,000 + 1 Jackpot!");
    // 4+ counts the two sixes, the 5 + bonus and the 5, giving 4.
    EXPECT_EQ(item("4+ correct").entries, 4);
    EXPECT_EQ(item("4 correct").entries, 0);
    EXPECT_TRUE(item("4 correct").list.empty());
    EXPECT_EQ(EntriesCheckedText(check.LinesChecked()), "6");
    EXPECT_EQ(DrawsCheckedText(t), "2");
    // Only the checked counts take comma groups; the winning entries are the plain number.
    EXPECT_EQ(EntriesCheckedText(13983816), "13,983,816");
    EXPECT_EQ(WinningEntriesText(5886), "5886");

    // The table: 6 (jackpot, plain), 5 and 5 + bonus together, 4, 3.
    const auto rows = ExpectedTable(f.def, t, check.LinesChecked());
    ASSERT_EQ(rows.size(), 4u);
    // all is C(49, 6). times is 2 draws × 6 lines, the number of line-draw pairs checked.
    const double all = 13983816.0, times = 2 * 6;
    EXPECT_EQ(rows[0].label, "6");
    EXPECT_EQ(rows[0].actual, 2);
    EXPECT_DOUBLE_EQ(rows[0].expected, times / all);
    EXPECT_EQ(rows[1].label, "5 + 5 with bonus");
    EXPECT_EQ(rows[1].kind, RowKind::Both);
    EXPECT_EQ(rows[1].actual, 2);
    // Lines with 5 correct number C(6, 5) × C(43, 1) = 6 × 43. The 5 + bonus row adds to it rather
    // than splitting it.
    EXPECT_DOUBLE_EQ(rows[1].expected, 6 * 43 * times / all);
    EXPECT_EQ(rows[2].label, "4");
    EXPECT_EQ(rows[2].actual, 0);
    EXPECT_EQ(rows[3].label, "3");
    EXPECT_EQ(rows[3].actual, 2);
    // The count for 3 correct is C(6, 3) × C(43, 3) = 20 × 12341. Times 12 and divided by all,
    // this gives about 0.21, printed as "0.2".
    EXPECT_DOUBLE_EQ(rows[3].expected, 20 * 12341 * times / all);
    EXPECT_EQ(rows[3].expectedText, "0.2");
    EXPECT_EQ(rows[3].winningDraws, 2);
    // The per-entry figure is the sum of the rows' expected wins divided by the 6 lines. That
    // makes times / 6 = 2, with the row for 4 correct (15 × 903) included.
    EXPECT_DOUBLE_EQ(ExpectedWinsPerEntry(rows, 6), (1 + 6 * 43 + 15 * 903 + 20 * 12341) * 2 / all);

    // "&View Draw" finds the draw of an entry.
    EXPECT_EQ(DrawOfResult(expect[4], f.history, f.def), std::optional<std::size_t>(2));
    EXPECT_EQ(DrawOfResult("01/01/2001\tx", f.history, f.def), std::nullopt);
    EXPECT_EQ(WinningEntriesTabStops(f.def), (std::vector<int>{64, 80, 96, 112, 128, 144, 192, 224}));
}

// 5/50 with a separate set of two bonus balls (1..10), compared as sets.
TEST(WinningCheck, SeparateTwoBonusFixture) {
    LotteryDef def{};
    def.HistoryFileName.Set("euro.hst");
    def.HighestNumber = 50;
    def.NumbersDrawn = 5;
    def.BonusBallsDrawn = 2;
    def.SeparateBonusSet = 1;
    def.BonusSetSize = 10;
    def.MultipleDailyDraws = 1;
    def.CurrencySign.Set("EUR");
    def.PrizeFlags = prize::Jackpot5p2 | prize::Tier5p1 | prize::Tier5p0 | prize::Tier4p2 | prize::Tier4p1 |
                     prize::Tier4p0 | prize::Tier3p2 | prize::Tier3p1 | prize::Tier3p0 | prize::Tier2p2 |
                     prize::Tier1p2 | prize::Tier2p1;
    // With multiple daily draws, drawNumber 2 is shown after the date as "-2".
    DrawRecord d = Draw("20/05/2005", {5, 10, 15, 20, 25}, 3, 7);
    d.drawNumber = 2;
    SetTier(d, 4, 2, 4000);
    SetTier(d, 2, 1, 8);
    SetTier(d, 1, 2, 9);
    SetTier(d, 3, 0, 11);
    d.jackpotAmount = 15000000;
    DrawHistory history;
    history.InsertDraw(d, DateForm::DayFirst);
    const LineList lines = ToList({
        MakeLine({5, 10, 15, 20, 25}, 3, 7),  // 5 + both bonus balls: the jackpot
        MakeLine({5, 10, 15, 20, 26}, 7, 3),  // 4 + both, in the other order
        MakeLine({5, 10, 30, 31, 32}, 3, 9),  // 2 + one
        MakeLine({1, 2, 4, 6, 8}, 3, 7),      // 0 + two: not paid
        MakeLine({5, 40, 41, 42, 43}, 7, 3),  // 1 + two
        MakeLine({5, 10, 15, 40, 41}, 1, 2),  // 3
    });
    test::FakePrompt prompt;
    // One draw checked, with no per-line counts. The prompt stays silent when there are results.
    const CheckOutcome out = CheckWinningLines(def, history, 1, lines, nullptr, prompt);
    EXPECT_TRUE(prompt.shown.empty());
    ASSERT_TRUE(out.anyResults);
    std::vector<std::string> texts;
    for (const auto& r : out.totals.results) texts.push_back(r.text);
    // Results appear in line order. The line with 0 + two bonus balls is missing because Tier0p2
    // is not in PrizeFlags.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "20/05/2005-2\t 5\t10\t15\t20\t25\t+ 3, 7\t5B2\t15,000,000 EUR",
                         "20/05/2005-2\t 5\t10\t15\t20\t26\t+ 7, 3\t4B2\t4,000 EUR",
                         "20/05/2005-2\t 5\t10\t30\t31\t32\t+ 3, 9\t2B1\t8 EUR",
                         "20/05/2005-2\t 5\t40\t41\t42\t43\t+ 7, 3\t1B2\t9 EUR",
                         "20/05/2005-2\t 5\t10\t15\t40\t41\t+ 1, 2\t3  \t11 EUR",
                     }));
    // Indexed by correct count: one winning draw each for 1 to 5 correct, none for 0 or 6.
    EXPECT_EQ(out.totals.winningDraws, (std::array<std::int32_t, 7>{0, 1, 1, 1, 1, 1, 0}));

    std::vector<std::string> items;
    for (const auto& item : DisplayItems(def)) items.push_back(item.text);
    EXPECT_EQ(items, (std::vector<std::string>{"Show all", "1+ correct", "2+ correct", "3+ correct",
                                               "4+ correct", "5+ correct", "1 correct", "2 correct",
                                               "3 correct", "4 correct", "5 correct"}));

    const auto rows = ExpectedTable(def, out.totals, out.linesChecked);
    std::vector<std::string> labels;
    for (const auto& r : rows) labels.push_back(r.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"5 + 5 with bonus", "4 + 4 with bonus", "3 + 3 with bonus",
                                                "2 with bonus", "1 with bonus"}));
    // times below is 1 draw × 6 lines.
    const double all = 2118760.0;  // C(50, 5)
    const double times = 1 * 6;
    EXPECT_DOUBLE_EQ(rows[0].expected, 1 * times / all);                // plain formula for "both"
    // Row 3 is "2 with bonus": C(5, 2) × C(45, 3) = 10 × 14190, divided by the bonus set's size of
    // 10.
    EXPECT_DOUBLE_EQ(rows[3].expected, 10 * 14190 * times / all / 10);  // bonus row: / BonusSetSize
    // Row 4 is "1 with bonus": C(5, 1) × C(45, 4) = 5 × 148995, also divided by 10.
    EXPECT_DOUBLE_EQ(rows[4].expected, 5 * 148995 * times / all / 10);
    EXPECT_EQ(rows[0].actual, 1);
    EXPECT_EQ(rows[1].actual, 1);
    EXPECT_EQ(rows[3].actual, 1);  // 2B1 + 2B2
    EXPECT_EQ(rows[4].actual, 1);
    EXPECT_DOUBLE_EQ(out.expectedPerEntry, ExpectedWinsPerEntry(rows, 6));
    EXPECT_EQ(DrawOfResult(texts[0], history, def), std::optional<std::size_t>(1));
    // Only draw number 2 exists on that date, so "-1" finds nothing.
    EXPECT_EQ(DrawOfResult("20/05/2005-1\t", history, def), std::nullopt);
    EXPECT_EQ(WinningEntriesTabStops(def), (std::vector<int>{64, 80, 96, 112, 128, 144, 192, 224}));
}

TEST(ExpectedTable, BonusBallsFromTheMainNumbers) {
    // Two bonus balls from the main numbers: the bonus row adds both chances.
    LotteryDef def{};
    def.HighestNumber = 49;
    def.NumbersDrawn = 6;
    def.BonusBallsDrawn = 2;
    def.PrizeFlags = prize::Tier5p1 | prize::Tier1p1 | prize::Tier0p1;
    CheckTotals t;
    t.Clear();
    t.drawsChecked = 1;
    const auto rows = ExpectedTable(def, t, 1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].label, "5 with bonus");
    // Each of the two bonus balls adds its own C(6, 5) chance, which is why the term appears
    // twice.
    EXPECT_DOUBLE_EQ(rows[0].expected, (6.0 * 1 + 6.0 * 1) / 13983816.0);
    EXPECT_EQ(rows[1].label, "1 with bonus");
    EXPECT_DOUBLE_EQ(rows[1].expected, (6.0 * 111930 + 6.0 * 101270) / 13983816.0);  // C(42,4), C(41,4)
    EXPECT_EQ(rows[2].label, "0 with bonus");
    EXPECT_DOUBLE_EQ(rows[2].expected, (1.0 * 850668 + 1.0 * 749398) / 13983816.0);  // C(42,5), C(41,5)

    // From the three examples: 999.94 keeps one decimal, 1234.5 rounds to a whole number with a
    // comma group, and zero prints as "0.0".
    EXPECT_EQ(FormatExpected(999.94), "999.9");
    EXPECT_EQ(FormatExpected(1234.5), "1,235");
    EXPECT_EQ(FormatExpected(0), "0.0");
}

// 11,480 lines of 3 correct and one jackpot line: past 5,000 entries a category is no longer listed once a
// higher category has wins; with the jackpot last, the list keeps them all and the view says "too many".
TEST(WinningCheck, TooManyEntries) {
    OneBonusFixture
        f;  // the most recent draw: 1 2 3 4 5 6 + 7, 3 correct pays $10, the jackpot has no amount
    std::vector<Line> threes;
    // Lines of 1, 2, 3 plus three numbers from 8..49 avoid 4, 5, 6 and the bonus 7, so each has
    // exactly 3 correct.
    for (int a = 8; a <= 49; ++a)
        for (int b = a + 1; b <= 49; ++b)
            for (int c = b + 1; c <= 49; ++c) threes.push_back(MakeLine({1, 2, 3, a, b, c}));
    ASSERT_EQ(threes.size(), std::size_t(11480));  // C(42, 3)

    // With the jackpot first, the 3-correct wins pass 5,000 while a higher category already has a
    // win, so their listing is dropped. With it last, no higher win exists yet and all are kept.
    for (bool jackpotFirst : {true, false}) {
        std::vector<Line> lines = threes;
        lines.insert(jackpotFirst ? lines.begin() : lines.end(), MakeLine({1, 2, 3, 4, 5, 6}));
        const LineList list = ToList(lines);
        WinningCheck check(f.def, f.history, 1, list);
        check.Step();
        const CheckTotals& t = check.Totals();
        EXPECT_EQ(t.categoryCount[8], 11480);
        const auto listed =
            std::count_if(t.results.begin(), t.results.end(), [](auto& r) { return r.category == 8; });
        EXPECT_EQ(listed, jackpotFirst ? 0 : 11480);
        EXPECT_EQ(t.showCategory[8], jackpotFirst ? 0 : 1);

        const auto items = DisplayItems(f.def);
        const DisplayView all = ShowDisplayItem(items[0], t, f.def);
        // 11,480 threes plus the jackpot. Every win is still counted even when it is not listed.
        EXPECT_EQ(all.entries, 11481);
        EXPECT_TRUE(all.tooMany);
        EXPECT_EQ(all.list, (std::vector<std::string>{
                                "       - There are too many winning lines to display at this level -"}));
        // The threes pay 11,480 × $10 = $114,800; the jackpot has no amount on this draw.
        EXPECT_EQ(all.value, "$114,800 + 1 Jackpot!");
        // A window lists every entry still held, however many.
        const std::vector<std::uint32_t> listedAll = ListedResults(items[0], t);
        ASSERT_EQ(listedAll.size(), t.results.size());
        EXPECT_EQ(listedAll.size(), jackpotFirst ? 1u : 11481u);
        // The last item is "6 correct", and only the jackpot result matches it.
        const std::vector<std::uint32_t> listedSix = ListedResults(items.back(), t);
        ASSERT_EQ(listedSix.size(), 1u);
        EXPECT_EQ(t.results[listedSix[0]].category, 17);
        const DisplayView six = ShowDisplayItem(items.back(), t, f.def);
        EXPECT_FALSE(six.tooMany);
        EXPECT_EQ(six.list, (std::vector<std::string>{"12/03/2005\t 1\t 2\t 3\t 4\t 5\t 6\t6  \tJackpot"}));
    }
}

TEST(WinningCheck, NoDrawsInUseFindsNothing) {
    OneBonusFixture f;
    test::FakePrompt prompt;
    // With zero draws in use, nothing can win, so the information message is shown.
    const CheckOutcome out = CheckWinningLines(f.def, f.history, 0, f.lines, nullptr, prompt);
    EXPECT_FALSE(out.anyResults);
    EXPECT_EQ(out.expectedPerEntry, 0);
    EXPECT_EQ(out.totals.drawsChecked, 0);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Sorry, no winning lines found!");
    EXPECT_EQ(prompt.shown[0].icon, Icon::Information);

    // An empty list checks nothing and says nothing.
    prompt.Clear();
    // The empty list gets no message, and no draws are counted although 2 were asked for.
    const CheckOutcome none = CheckWinningLines(f.def, f.history, 2, LineList(), nullptr, prompt);
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(none.totals.drawsChecked, 0);
}

TEST(WinningCheck, StopsBetweenDraws) {
    OneBonusFixture f;
    // Asks to stop as soon as one progress report has been made.
    struct StopAfter final : Progress {
        int reports = 0, stopAfter = 1;
        void Report(int, std::int64_t) override { ++reports; }
        bool StopRequested() const override { return reports >= stopAfter; }
    } progress;
    test::FakePrompt prompt;
    const CheckOutcome out = CheckWinningLines(f.def, f.history, 2, f.lines, nullptr, prompt, &progress);
    EXPECT_TRUE(out.stopped);
    // The check stops after the first draw and keeps that draw's results.
    EXPECT_EQ(out.totals.drawsChecked, 1);  // the draws checked so far count
    EXPECT_TRUE(out.anyResults);
}

// The check against the plain way of doing it, line by line and draw by draw through ClassifyLine, on
// lists and histories large enough for both workers and several batches of draws: every total, every
// listed text in its order, and every line's count must come out the same.
struct PlainOutcome {
    CheckTotals totals;
    std::vector<std::int32_t> lineCounts;
};
// Reference check in the plain way. The category counts and sums in t are left to ClassifyLine,
// since this loop never touches them.
PlainOutcome PlainCheck(const LotteryDef& def, const DrawHistory& history, int draws,
                        const std::vector<Line>& lines) {
    PlainOutcome out;
    CheckTotals& t = out.totals;
    t.Clear();
    out.lineCounts.assign(lines.size(), 0);
    // The shape only matters for formatting each line's text in the result.
    const LineShape shape = LineShape::Of(def);
    // Draws are taken by index from 1, the order the fixture shows as newest first.
    for (int d = 1; d <= draws; ++d) {
        const DrawRecord& draw = history.At(std::size_t(d));
        // Cleared for each draw so that winningDraws counts a draw once per correct count, however
        // many lines win in it.
        t.drawHasWin.fill(0);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::string value;
            const int category = ClassifyLine(lines[i], draw, def, t, &value);
            // A negative category means the line won nothing on this draw.
            if (category < 0) continue;
            const std::size_t cat = std::size_t(category);
            if (t.showCategory[cat]) {
                bool higher = false;
                for (std::size_t c = cat + 1; c < PrizeCategoryCount; ++c) higher |= t.categoryCount[c] > 0;
                // Listing of a category stops for good once it holds over 5,000 wins, is below 19,
                // and a higher category has a win. Its listed results are removed.
                if (t.categoryCount[cat] > 5000 && category < 19 && higher) {
                    std::erase_if(t.results, [&](const CheckResult& r) { return r.category == category; });
                    t.showCategory[cat] = 0;
                } else {
                    t.results.push_back({DrawDateLabel(draw, def) + "\t" + LineText(lines[i], shape) + "\t" +
                                             PrizeCategoryLabel(category) + "\t" + value,
                                         category});
                }
            }
            // winningDraws is indexed by correct count, not by category, so 5 and 5 + bonus share
            // a slot.
            const std::size_t c = std::size_t(CorrectOf(category));
            if (!t.drawHasWin[c]) {
                t.drawHasWin[c] = 1;
                ++t.winningDraws[c];
            }
            ++out.lineCounts[i];
        }
        ++t.drawsChecked;
    }
    return out;
}

void ExpectSameAsPlain(const LotteryDef& def, const DrawHistory& history, int draws,
                       const std::vector<Line>& lines) {
    const PlainOutcome plain = PlainCheck(def, history, draws, lines);
    const LineList list = ToList(lines);
    // With per-line counts every win is looked at; without, wins of categories no longer listed are
    // only counted.
    for (const bool perLine : {true, false}) {
        std::vector<LineWins> wins = LineWinsOf(list);
        WinningCheck check(def, history, draws, list, perLine ? &wins : nullptr);
        // Run checks every draw in one call and must finish without being stopped.
        ASSERT_TRUE(check.Run());
        const CheckTotals& t = check.Totals();
        EXPECT_EQ(t.categoryCount, plain.totals.categoryCount);
        EXPECT_EQ(t.categorySum, plain.totals.categorySum);
        EXPECT_EQ(t.jackpotsUnvalued, plain.totals.jackpotsUnvalued);
        EXPECT_EQ(t.winningDraws, plain.totals.winningDraws);
        EXPECT_EQ(t.showCategory, plain.totals.showCategory);
        EXPECT_EQ(t.drawsChecked, draws);
        ASSERT_EQ(t.results.size(), plain.totals.results.size());
        for (std::size_t i = 0; i < t.results.size(); ++i) {
            ASSERT_EQ(t.results[i].text, plain.totals.results[i].text) << i;
            ASSERT_EQ(t.results[i].category, plain.totals.results[i].category) << i;
        }
        // Without per-line counts there is nothing further to compare.
        if (!perLine) continue;
        ASSERT_EQ(wins.size(), lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) ASSERT_EQ(wins[i].count, plain.lineCounts[i]) << i;
    }
}

// Picks count distinct numbers from 1..highest by rejection. count must not exceed highest, or the
// loop never ends.
std::vector<int> Distinct(std::mt19937& rng, int count, int highest) {
    std::vector<int> v;
    while (int(v.size()) < count) {
        const int x = int(rng() % std::uint32_t(highest)) + 1;
        if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
    }
    return v;
}

DrawRecord RandomDraw(std::mt19937& rng, int day, const LotteryDef& def) {
    // When the bonus balls come from the main numbers, two extra distinct numbers are drawn so
    // they never repeat a main number. They are then split off as the bonus.
    std::vector<int> numbers = Distinct(rng, def.NumbersDrawn + (def.SeparateBonusSet ? 0 : 2), def.HighestNumber);
    std::vector<int> bonus(numbers.begin() + def.NumbersDrawn, numbers.end());
    numbers.resize(std::size_t(def.NumbersDrawn));
    std::sort(numbers.begin(), numbers.end());
    if (def.SeparateBonusSet) bonus = Distinct(rng, 2, def.BonusSetSize);
    // A day maps to day 1..28 of month 1..12 of a year from 1990, at 336 days a year. For example,
    // day 300 becomes "21/11/1990".
    DrawRecord d = Draw(fmt::format("{:02d}/{:02d}/{}", 1 + day % 28, 1 + day / 28 % 12, 1990 + day / 336).c_str(),
                        numbers, bonus[0], def.BonusBallsDrawn > 1 ? bonus[1] : 0);
    // Every tier slot the lottery defines gets an amount of (k × 3 + b) × 0..49.
    for (int k = 0; k <= 6; ++k)
        for (int b = 0; b <= 2; ++b)
            if (prize::TierSlot(k, b) >= 0) SetTier(d, k, b, (k * 3 + b) * int(rng() % 50));
    // Every third day has a jackpot amount of 0; the others get 1,000,000 + day.
    d.jackpotAmount = day % 3 == 0 ? 0 : 1000000 + day;
    return d;
}

TEST(WinningCheck, SameAsLineByLine) {
    // A fixed seed makes the random histories and lines the same on every run.
    std::mt19937 rng(4210);
    // 6/49, one bonus ball from the main numbers; 2 + bonus pays too, so wins are many.
    OneBonusFixture f;
    // Paying 2 + bonus makes wins frequent enough for categories to pass the 5,000 limit.
    f.def.PrizeFlags |= prize::Tier2p1;
    DrawHistory history;
    for (int day = 0; day < 300; ++day) history.InsertDraw(RandomDraw(rng, day, f.def), DateForm::DayFirst);
    std::vector<Line> lines;
    // 30,000 random lines plus one fixed line.
    for (int i = 0; i < 30000; ++i) lines.push_back(MakeLine(Distinct(rng, 6, 49)));
    lines.push_back(MakeLine({1, 2, 3, 4, 5, 6}));
    ExpectSameAsPlain(f.def, history, 300, lines);

    // A draw holding a number twice counts it twice, as the prize rules do.
    DrawRecord odd = RandomDraw(rng, 400, f.def);
    // The draw's fifth number is copied into its sixth.
    odd.numbers[5] = odd.numbers[4];
    // Dated in 1991, after every other draw (days 0..299 all fall in 1990), and inserted last.
    history.InsertDraw(odd, DateForm::DayFirst);
    ExpectSameAsPlain(f.def, history, 3, lines);
    // A line holding a number twice.
    lines.push_back(MakeLine({odd.numbers[0], odd.numbers[0], odd.numbers[1], odd.numbers[2], 40, 41}));
    ExpectSameAsPlain(f.def, history, 3, lines);

    // 5/50 with two separate bonus balls from 1..10, paying low counts with bonus balls.
    LotteryDef euro{};
    euro.HistoryFileName.Set("euro.hst");
    euro.HighestNumber = 50;
    euro.NumbersDrawn = 5;
    euro.BonusBallsDrawn = 2;
    euro.SeparateBonusSet = 1;
    euro.BonusSetSize = 10;
    euro.CurrencySign.Set("EUR");
    euro.PrizeFlags = prize::Jackpot5p2 | prize::Tier5p1 | prize::Tier5p0 | prize::Tier4p2 | prize::Tier4p1 |
                      prize::Tier4p0 | prize::Tier3p2 | prize::Tier3p1 | prize::Tier3p0 | prize::Tier2p2 |
                      prize::Tier1p2 | prize::Tier2p1 | prize::Tier0p2;
    DrawHistory euroHistory;
    for (int day = 0; day < 60; ++day)
        euroHistory.InsertDraw(RandomDraw(rng, day, euro), DateForm::DayFirst);
    std::vector<Line> euroLines;
    // Every seventh line has its second bonus set to 0, so lines with a single bonus ball are
    // mixed in.
    for (int i = 0; i < 20000; ++i) {
        const std::vector<int> bonus = Distinct(rng, 2, 10);
        euroLines.push_back(MakeLine(Distinct(rng, 5, 50), bonus[0], i % 7 == 0 ? 0 : bonus[1]));
    }
    ExpectSameAsPlain(euro, euroHistory, 60, euroLines);
}

TEST(LineWins, RowsAndSort) {
    std::vector<LineWins> wins = {{MakeLine({3, 4, 5, 6, 7, 8}), 2},
                                  {MakeLine({1, 2, 3, 4, 5, 9}), 5},
                                  {MakeLine({1, 2, 3, 4, 5, 6}), 2},
                                  {MakeLine({2, 3, 4, 5, 6, 7}), 0}};
    // Sorted with true: count descending, ties broken by main numbers ascending.
    SortLineWins(wins, true);
    EXPECT_EQ(wins[0].count, 5);
    EXPECT_EQ(wins[1].line, MakeLine({1, 2, 3, 4, 5, 6}));  // equal counts: main numbers ascending
    EXPECT_EQ(wins[2].line, MakeLine({3, 4, 5, 6, 7, 8}));
    // Sorted with false: count ascending, with the same tie order.
    SortLineWins(wins, false);
    EXPECT_EQ(wins[0].count, 0);
    EXPECT_EQ(wins[1].line, MakeLine({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(wins[3].count, 5);
    // Each number is padded to two characters, the bonus column is left empty, and the count is
    // right-aligned in three characters.
    EXPECT_EQ(LineWinsRow(wins[3], LineShape{}), " 1\t 2\t 3\t 4\t 5\t 9\t\t  5");
}

}  // namespace
}  // namespace tessor
