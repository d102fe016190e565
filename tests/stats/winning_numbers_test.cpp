// The winning-numbers chart data, its texts, the winning-set search and the editors' write-back rules.

#include <gtest/gtest.h>

#include <bit>
#include <map>

#include "stats/chart_edits.h"
#include "stats/winning_numbers.h"
#include "stats/winning_sets.h"
#include "stats_fixture.h"

namespace tessor {
namespace {

using test::FixtureHistory;
using test::StatsDef;

// Appends the positions in the order given, so they can be compared with the histories the counts
// record.
DrawHistoryPositions Positions(std::initializer_list<int> list) {
    DrawHistoryPositions h;
    for (int p : list) h.Append(p);
    return h;
}

TEST(ChartCounts, OverallPerBallAndBonus) {
    const LotteryDef def = StatsDef();
    const DrawHistory history = FixtureHistory();
    // A range of 4 counts only draws 1..4, but histories list every position in the whole history.
    // So number 1 counts 3 yet has history 1 2 3 5. ball is indexed by the 0-based place in the
    // sorted draw.
    const ChartCounts c = ComputeChartCounts(def, history, 4);
    EXPECT_EQ(c.n, 4);
    EXPECT_EQ(c.numbers[1].count, 3);
    EXPECT_EQ(c.numbers[1].history, Positions({1, 2, 3, 5}));
    EXPECT_EQ(c.ball[0][1].count, 3);  // 1 is always the smallest
    EXPECT_EQ(c.ball[2][3].count, 2);  // 3 the third smallest at 1 and 3
    EXPECT_EQ(c.ball[2][4].count, 1);
    EXPECT_EQ(c.ball[0][5].count, 1);  // smallest at 4; second smallest at 5, outside the range
    EXPECT_EQ(c.ball[0][5].history, Positions({4}));
    EXPECT_EQ(c.ball[1][5].count, 0);
    // 5 is the second smallest only in draw 5, outside the range: it counts 0 there but still
    // appears in the history.
    EXPECT_EQ(c.ball[1][5].history, Positions({5}));
    EXPECT_EQ(c.bonus[7].count, 2);
    EXPECT_EQ(c.bonus[7].history, Positions({1, 3}));
    // A range larger than the history is clamped to its 6 draws, and an empty history gives zero
    // counts.
    EXPECT_EQ(ComputeChartCounts(def, history, 99).n, 6);
    EXPECT_EQ(ComputeChartCounts(def, DrawHistory(), 4).numbers[1].count, 0);
}

TEST(ChartCounts, LinesCountOccurrencesButKeepTheDrawHistories) {
    const LotteryDef def = StatsDef();
    const std::vector<std::array<std::uint8_t, 6>> lines = {
        {1, 2, 3, 4, 5, 6}, {1, 2, 3, 7, 8, 9}, {1, 9, 10, 11, 12, 13}};
    const ChartCounts c = ComputeLineSetCounts(def, FixtureHistory(), lines);
    EXPECT_EQ(c.n, 3);
    EXPECT_EQ(c.numbers[1].count, 3);
    EXPECT_EQ(c.numbers[9].count, 2);
    EXPECT_EQ(c.ball[5][9].count, 1);
    EXPECT_EQ(c.ball[1][9].count, 1);
    EXPECT_EQ(c.numbers[1].history, Positions({1, 2, 3, 5}));
    EXPECT_EQ(c.numbers[40].count, 0);
    EXPECT_EQ(c.numbers[40].history, Positions({6}));
}

TEST(ChartCounts, TopPairsAndTriadsAreLimitedTo28) {
    const LotteryDef def = StatsDef(59);
    const DrawHistory history = test::HistoryOf(test::RandomDraws(200, 59, 6, 9u));
    // The chart's top pairs must be the first 28 entries of the full table built with the same
    // arguments, in the same order. For triads only the count of 28 is checked.
    const auto pairs = ChartTuples(def, history, 200, 2);
    ASSERT_EQ(pairs.size(), 28u);
    std::vector<TupleStat> all;
    BuildTupleTable(all, 2, history, 200, 59, 6, TupleTableLimit);
    for (std::size_t i = 0; i < pairs.size(); ++i) EXPECT_EQ(pairs[i].numbers, all[i].numbers);
    EXPECT_EQ(ChartTuples(def, history, 200, 3).size(), 28u);
}

TEST(Expected, CountsPerBallAddUpToTheDraws) {
    // Ball 0 means any ball. For 49 draws of 6 from 49, number 7 is expected 49 × 6/49 = 6 times.
    EXPECT_DOUBLE_EQ(ExpectedNumberCount(49, 6, 49, 7, 0), 6.0);
    for (int k = 1; k <= 6; ++k) {
        double sum = 0;
        for (int j = 1; j <= 49; ++j) {
            const double e = ExpectedNumberCount(49, 6, 100, j, k);
            sum += e;
            // For each sorted place k, the expectations over all 49 numbers sum to the 100 draws.
            // A number's expectation is positive exactly where it can occupy place k.
            EXPECT_EQ(e > 0, SelectableAtBall(j, k, 49, 6)) << j << " at " << k;
        }
        EXPECT_NEAR(sum, 100.0, 1e-9);
    }
    // The smallest number is 1 in C(48,5) of C(49,6) draws.
    EXPECT_NEAR(ExpectedNumberCount(49, 6, 1, 1, 1), 1712304.0 / 13983816.0, 1e-12);
    // A bonus number is expected 30 draws / 12 numbers = 2.5 times.
    EXPECT_DOUBLE_EQ(ExpectedBonusCount(12, 30), 2.5);
    // The smallest ball needs five higher numbers, so 44 is the highest possible and 45 is not.
    // Likewise 5 cannot be the largest of six.
    EXPECT_TRUE(SelectableAtBall(44, 1, 49, 6));
    EXPECT_FALSE(SelectableAtBall(45, 1, 49, 6));
    EXPECT_FALSE(SelectableAtBall(5, 6, 49, 6));
}

TEST(Recency, ClassesAndLegends) {
    const DerivedValues t = DeriveValues(StatsDef());  // 6/49: T1 2, T2 5, T3 10
    ASSERT_EQ((std::array<int, 3>{t.T1, t.T2, t.T3}), (std::array<int, 3>{2, 5, 10}));
    const std::map<int, int> classes = {{1, 0}, {2, 1}, {3, 3}, {5, 3}, {6, 2}, {10, 2}, {11, 4}, {0, 5}};
    // Class numbers do not follow recency: position 1 is class 0, 2 (up to T1) is class 1, 3..5
    // (up to T2) is class 3, 6..10 (up to T3) is class 2, beyond T3 is class 4, and 0, never
    // drawn, is class 5.
    for (const auto& [p, cls] : classes) EXPECT_EQ(RecencyClass(p, t), cls) << p;
    // In these cases, a position past the second argument gives class 5, and one within it gives
    // its recency class.
    EXPECT_EQ(LegendClass(8, 7, t), 5);
    EXPECT_EQ(LegendClass(7, 7, t), 2);
    EXPECT_EQ(LegendClass(40, 50, t), 4);
    const std::vector<std::string> legends = {"Last draw.",          "Previous draw.",
                                              "Last 6 to 10 draws.", "Last 3 to 5 draws.",
                                              "Over 11 draws ago.",  "Not drawn."};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(LegendText(c, t), legends[c]);
    const DerivedValues t59 = DeriveValues(StatsDef(59));  // T1 3, T2 6, T3 13
    // With T1 = 3 the previous-draw class spans positions 2 and 3, so the text becomes a range.
    EXPECT_EQ(LegendText(1, t59), "Last 2 to 3 draws.");
    EXPECT_EQ(RecencyColours[3].front, (Rgb{255, 255, 0}));
    EXPECT_EQ(RecencyColours[4].top, (Rgb{128, 128, 192}));
}

TEST(Recency, LegendButtonsSelectAndDeselectTheirClass) {
    std::vector<std::uint8_t> selected = {0, 1, 0, 0};
    const std::vector<int> classes = {2, 2, 5, 2};
    // ApplyLegend sets or clears every entry of the given class and returns true only if something
    // changed. Repeating the selection changes nothing, and deselecting class 5, whose entry is
    // not selected, returns false.
    EXPECT_TRUE(ApplyLegend(selected, classes, 2, true));
    EXPECT_EQ(selected, (std::vector<std::uint8_t>{1, 1, 0, 1}));
    EXPECT_FALSE(ApplyLegend(selected, classes, 2, true));
    EXPECT_FALSE(ApplyLegend(selected, classes, 5, false));
    EXPECT_TRUE(ApplyLegend(selected, classes, 2, false));
    EXPECT_EQ(selected, (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

TEST(Chart, ZoomRuleAndBars) {
    // In these cases zoom is offered only in the Numbers and Bonus modes, only when the smallest
    // count is above 1, and only when the counts are not all equal. An empty list gives no zoom.
    EXPECT_TRUE(ZoomAvailable(ChartMode::Numbers, std::vector{2, 5, 3}));
    EXPECT_TRUE(ZoomAvailable(ChartMode::Bonus, std::vector{4, 2}));
    EXPECT_FALSE(ZoomAvailable(ChartMode::Numbers, std::vector{1, 5, 3}));
    EXPECT_FALSE(ZoomAvailable(ChartMode::Numbers, std::vector{4, 4, 4}));
    EXPECT_FALSE(ZoomAvailable(ChartMode::Pairs, std::vector{2, 5, 3}));
    EXPECT_FALSE(ZoomAvailable(ChartMode::Numbers, std::vector<int>{}));

    const ChartGeometry g = ChartGeometryFor(990, 49);
    EXPECT_EQ(g.slot, 20);
    EXPECT_EQ(g.face, 9);
    EXPECT_EQ(g.depth, 5);
    // Bar i starts at 10 + i × slot, so bar 48 starts at 10 + 48 × 20 = 970.
    EXPECT_EQ(g.BarLeft(0), 10);
    EXPECT_EQ(g.BarLeft(48), 970);

    // Usable height 190: the highest bar takes 95 %; zoomed, the lowest 5 % of 200.
    EXPECT_EQ(BarHeight(20, 5, 20, 200, 10, false), 180);
    EXPECT_EQ(BarHeight(10, 5, 20, 200, 10, false), 90);
    EXPECT_EQ(BarHeight(5, 5, 20, 200, 10, true), 10);
    // Zoomed, values between the low and the high map between 10 and 181. 12.5, halfway from 5 to
    // 20, lands halfway at 95.5 and is truncated to 95.
    EXPECT_EQ(BarHeight(20, 5, 20, 200, 10, true), 181);
    EXPECT_EQ(BarHeight(12.5, 5, 20, 200, 10, true), 95);
    // With all counts 0 the height is 0.
    EXPECT_EQ(BarHeight(0, 0, 0, 200, 10, false), 0);
}

TEST(Chart, ListsAndCaptions) {
    // Middle entries pad the count to the width of the largest, the first reads "Last Draw" and
    // the last reads "All".
    EXPECT_EQ(DrawRangeEntries(3), (std::vector<std::string>{"Last Draw", "Last   2 Draws", "All 3 Draws"}));
    EXPECT_EQ(BallEntries(5, true), (std::vector<std::string>{"Any", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(BallEntries(6, false)[0], "All");
    EXPECT_EQ(ChartCaption(ChartMode::Numbers, false, 4, 6), "Winning Numbers - Last 4 from 6 Draws");
    EXPECT_EQ(ChartCaption(ChartMode::Numbers, true, 4, 6), "Winning Numbers [Zoom] - Last 4 from 6 Draws");
    EXPECT_EQ(ChartCaption(ChartMode::Bonus, true, 4, 6),
              "Winning Bonus Numbers [Zoom] - Last 4 from 6 Draws");
    // [Zoom] appears only in the Numbers and Bonus captions, so Triads omits it even when zoom is
    // passed as true.
    EXPECT_EQ(ChartCaption(ChartMode::Triads, true, 4, 6), "Winning Number Triads - Last 4 from 6 Draws");
    EXPECT_EQ(LineSetCaption("Untitled", 12, true), "Analysis of Line Set Untitled - 12 lines [Zoom]");
}

TEST(Chart, InfoLines) {
    const ChartCounts c = ComputeChartCounts(StatsDef(), FixtureHistory(), 4);
    // For 4 draws the expectation is 4 × 6/49 ≈ 0.49, shown to one decimal as 0.5.
    const double expected = ExpectedNumberCount(49, 6, 4, 1, 0);
    EXPECT_EQ(NumberInfoLine(1, c.numbers[1], expected, false),
              "Number 1 : drawn 3 times. Expected 0.5 times. Draw history (all draws) 1 2 3 5.");
    // The line-set form says "occurs" where the draw form says "drawn".
    EXPECT_EQ(NumberInfoLine(1, c.numbers[1], expected, true),
              "Number 1 : occurs 3 times. Expected 0.5 times. Draw history (all draws) 1 2 3 5.");
    EXPECT_EQ(NumberInfoLine(9, c.numbers[9], expected, false),
              "Number 9 times. Expected 0.5 times : has not been drawn.");

    TupleStat pair;
    pair.numbers = {1, 2, 0};
    pair.count = 3;
    pair.history = Positions({1, 2, 3});
    EXPECT_EQ(TupleInfoLine(pair, 2, false), "Pair 1,2 : drawn 3 times. Draw history (all draws) 1 2 3.");
    TupleStat triad;
    triad.numbers = {4, 17, 33};
    EXPECT_EQ(TupleInfoLine(triad, 3, false), "Triads 4,17,33 : selected but not found in current draws.");
    pair.history = {};
    // An empty history gives the not-found text even though count is still 3.
    EXPECT_EQ(TupleInfoLine(pair, 2, false), "Pair 1,2 : selected but not found in current draws.");
}

TEST(Chart, StatusLineAndCoverage) {
    const LotteryDef def = StatsDef();
    const DrawHistory history = FixtureHistory();
    NumberSet set;
    for (int n : {1, 2, 3, 4, 10, 11, 12, 20, 21, 22, 30, 31}) set.members[n] = 1;
    set.minCount = set.maxCount = 6;
    // Draws 1 and 2 lie wholly within the 12 numbers. Draw 3 has 5 of them (32 is outside), so it
    // joins once minCount drops to 5.
    EXPECT_EQ(DrawsCoveredBySet(history, 4, 6, set), 2);  // the draws at 1 and 2
    set.minCount = 5;
    EXPECT_EQ(DrawsCoveredBySet(history, 4, 6, set), 3);
    set.ballPosition = 3;  // the third smallest is 3, 4, 3, 7
    EXPECT_EQ(DrawsCoveredBySet(history, 4, 6, set), 3);

    PairFilter pairs;
    pairs.first[0] = 1, pairs.second[0] = 2;
    pairs.first[1] = 2, pairs.second[1] = 3;
    pairs.minCount = 2;
    pairs.maxCount = 2;
    // Draws 1 and 3 hold 1, 2 and 3, so both pairs, while draw 2 holds only 1,2. Counting 2 pairs
    // exactly gives 2.
    EXPECT_EQ(DrawsCoveredByPairs(history, 6, 6, pairs), 2);
    TriadFilter triads;
    triads.first[0] = 5, triads.second[0] = 6, triads.third[0] = 7;
    triads.minCount = triads.maxCount = 1;
    // Only draw 4 holds 5, 6 and 7.
    EXPECT_EQ(DrawsCoveredByTriads(history, 6, 6, triads), 1);

    EXPECT_EQ(
        CoverageStatusLine(def, ChartMode::Numbers, 12, 3, 4, 924, 13983816),
        "This set (12 numbers) covers 3 jackpots (75.0%) in 4 past draws. Total lines covered = 924 (0.0%).");
    EXPECT_EQ(CoverageStatusLine(def, ChartMode::Pairs, 2, 1, 8, -1, 0),
              "This set (2 pairs) covers 1 jackpots (12.5%) in 8 past draws.");
    const std::string line = CoverageStatusLine(def, ChartMode::Numbers, 20, 1, 3, 38760, 13983816);
    // 38,760 = C(20,6) is printed with a thousands separator and is about 0.28 %, rounded to 0.3%.
    EXPECT_EQ(line.substr(line.find(" Total")), " Total lines covered = 38,760 (0.3%).");
    EXPECT_EQ(ViewerStatusLine(), "Place the mouse cursor over a bar to display data.");
}

TEST(WinningSets, GrowsPairsOfDrawsIntoSetsThatCoverThem) {
    // The first two draws make 1..7; the third shares 4 numbers and joins at e = 4.
    const LotteryDef def = StatsDef();
    const DrawHistory history = test::HistoryOf({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 8, 9}});
    // The search covers 3 draws and requires between 6 and 6 numbers from each. Remaining counts
    // the work left: each Step lowers it by one, and Run finishes the rest.
    WinningSetSearch search(def, history, 3, 6, 6);
    EXPECT_EQ(search.Remaining(), 3);
    EXPECT_TRUE(search.Step());
    EXPECT_EQ(search.Remaining(), 2);
    search.Run();
    EXPECT_TRUE(search.Done());
    ASSERT_EQ(search.Results().size(), 1u);
    const WinningSet& s = search.Results()[0];
    // Every draw has all 6 of its numbers in 1..9, so the one set covers all 3 draws.
    EXPECT_EQ(s.Numbers(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(s.coverage, 3);
    // Unlike the filter row, positions here use 3-column fields.
    EXPECT_EQ(WinningSetRow(s), "\t  9\t  3\t  1\t  2\t  3\t  -\t  -");
    EXPECT_EQ(WinningSetsTitle(3), "Winning Number Sets (Last 3 Draws)");
    EXPECT_EQ(WinningSetsSummary(1, 6, 6),
              "1 number sets with between 6 and 6 numbers selected from each set.");

    WinningSetSearch none(
        def, test::HistoryOf({{1, 2, 3, 4, 5, 6}, {11, 12, 13, 14, 15, 16}, {21, 22, 23, 24, 25, 26}}), 3, 6,
        6);
    // Draws that share no numbers never grow into a set covering 3 draws.
    none.Run();
    EXPECT_TRUE(none.Results().empty());
}

TEST(WinningSets, LimitsAndOrder) {
    struct Case {
        int highest, draws, low, high;
    };
    for (const Case c : {Case{49, 60, 3, 6}, Case{25, 30, 4, 6}}) {
        const LotteryDef def = StatsDef(c.highest);
        const DrawHistory history = test::HistoryOf(test::RandomDraws(c.draws, c.highest, 6, 21u));
        WinningSetSearch search(def, history, c.draws, c.low, c.high);
        search.Run();
        const auto& results = search.Results();
        ASSERT_FALSE(results.empty());
        // Members are a 64-bit mask with bit v for number v, so the size must equal the popcount.
        const int maxSize = std::min(c.highest - 1, 36);
        std::map<std::pair<int, int>, int> cells;
        for (std::size_t i = 0; i < results.size(); ++i) {
            const WinningSet& s = results[i];
            EXPECT_LE(s.size, maxSize);
            EXPECT_EQ(s.size, std::popcount(s.members));
            int coverage = 0;
            for (std::size_t p = 1; p <= history.Count(); ++p) {
                int held = 0;
                // Coverage is recounted over the whole history: a draw counts when it holds
                // between low and high of the set's numbers. Zero entries are skipped.
                for (int v : history.At(p).numbers) held += v > 0 && (s.members >> v & 1);
                coverage += held >= c.low && held <= c.high;
            }
            EXPECT_EQ(s.coverage, coverage);
            // For example, 60 draws and size 9 require max(3, 0 + 3) = 3 draws. The cap of 10 per
            // size and margin is checked with margins clipped at 100.
            const int required = std::max(3, c.draws / 100 + s.size / 3);
            ASSERT_GE(s.coverage, required);
            ++cells[{s.size, std::min(s.coverage - required, 100)}];
            for (std::size_t j = 0; j < i; ++j) EXPECT_NE(results[j].members, s.members);
            if (i == 0) continue;
            const WinningSet& prev = results[i - 1];
            // Here the order is the reverse of the filter sets on size: smaller sets first, then
            // more coverage, then positions ascending.
            const bool ordered =
                prev.size < s.size ||
                (prev.size == s.size && (prev.coverage > s.coverage ||
                                         (prev.coverage == s.coverage && prev.positions <= s.positions)));
            EXPECT_TRUE(ordered) << i;
        }
        int full = 0;
        for (const auto& [cell, n] : cells) {
            EXPECT_LE(n, 10);
            full += n == 10;
        }
        // At least one full cell proves that the cap was actually applied.
        EXPECT_GT(full, 0);
    }
}

TEST(WinningSets, LoadingIntoTheShownSet) {
    WinningSet result;
    for (int n : {3, 4, 5}) result.members |= std::uint64_t{1} << n;
    NumberSet set;
    EXPECT_FALSE(SetHasNumbers(set, 49));
    set.members[40] = 1;
    set.passCount = 77;
    // Add merges into what is already selected, giving 40 plus 3, 4, 5. It resets passCount and
    // returns an empty message on success. Replace then drops 40.
    EXPECT_EQ(LoadWinningSet(set, result, LoadSetMode::Add, 49), "");
    EXPECT_EQ(set.MemberCount(49), 4);
    EXPECT_EQ(set.passCount, 0);
    EXPECT_EQ(LoadWinningSet(set, result, LoadSetMode::Replace, 49), "");
    EXPECT_EQ(set.MemberCount(49), 3);
    EXPECT_EQ(set.members[40], 0);

    for (int n = 1; n <= 25; ++n)
        if (n < 3 || n > 5) set.members[n] = 1;
    // The set now holds 1..25 except 5, that is 24 numbers. Adding 3, 4 and 5 would bring in 5,
    // and the load is refused.
    set.members[5] = 0;
    const NumberSet missingFive = set;
    EXPECT_EQ(
        LoadWinningSet(set, result, LoadSetMode::Add, 25),
        "You cannot select more than 25 numbers.\n\nAdding this set would raise the total selection\nabove "
        "this limit.");
    // A refused load leaves the members exactly as they were.
    EXPECT_EQ(set.members, missingFive.members);
    EXPECT_TRUE(SetHasNumbers(set, 25));
}

TEST(WriteBack, BonusChoiceAndSetMinimums) {
    std::vector<std::uint8_t> selected(13, 0);
    // Index 0 is unused, and the bonus numbers are 1..12. With nothing selected, all 12 values are
    // returned starting at 1, with no message.
    BonusChoice choice = BonusChoiceFromSelection(selected, 12, 1);
    EXPECT_EQ(choice.values.size(), 12u);
    EXPECT_EQ(choice.values.front(), 1);
    EXPECT_EQ(choice.message, "");
    selected[9] = 1;
    choice = BonusChoiceFromSelection(selected, 12, 2);
    EXPECT_EQ(choice.message, "You must select at least 2 bonus balls.");
    selected[3] = 1;
    choice = BonusChoiceFromSelection(selected, 12, 2);
    // Selected indexes come back in ascending order, whatever order they were set in.
    EXPECT_EQ(choice.values, (std::vector<std::int32_t>{3, 9}));

    std::vector<NumberSet> sets(3);
    sets[0].minCount = 4;  // empty: no selections yet
    sets[1].members[1] = sets[1].members[2] = 1;
    sets[1].minCount = 2;
    sets[2].members[7] = 1;
    sets[2].minCount = 2;
    // The 0-based index of the first set that has some members but fewer than minCount is
    // returned. The empty set 0 is passed over, and set 2 holds 1 member against a minimum of 2.
    EXPECT_EQ(SetBelowMinimum(sets, 49), 2);
    sets[2].minCount = 1;
    // -1 means no set is below its minimum.
    EXPECT_EQ(SetBelowMinimum(sets, 49), -1);
    std::array<PairFilter, 3> pairs{};
    pairs[1].first[0] = 1;
    pairs[1].second[0] = 2;
    pairs[1].minCount = 2;
    // The pair overload gives 1 for the filter holding one pair against a minimum of 2.
    EXPECT_EQ(SetBelowMinimum(std::span<const PairFilter>(pairs)), 1);
    // The number passed is printed as given.
    EXPECT_EQ(SetBelowMinimumMessage(2),
              "Set 2 has fewer selections than the minimum you have specified.\n\nThis will result in no "
              "lines being "
              "selected.\n\nEither increase the selection or reduce the minimum required.");
}

}  // namespace
}  // namespace tessor
