// Winning filter sets: thresholds, the histogram cap, the order, and the dialog's texts.

#include <gtest/gtest.h>

#include <map>

#include "stats/winning_filters.h"
#include "stats_fixture.h"
#include "support/fake_ports.h"

namespace tessor {
namespace {

// Categories 0 to categories-1 get group, the rest up to 19 get other, and 20 and 21 keep the -1
// from fill. Two signatures made with the same categories and group but different others therefore
// agree in exactly that many categories.
DrawSignature Agreeing(int categories, int group, int other) {
    DrawSignature s;
    s.fill(-1);
    for (int c = 0; c < categories; ++c) s[c] = group;
    for (int c = categories; c < 20; ++c) s[c] = other;
    return s;
}

TEST(WinningFilters, Thresholds) {
    // Each expected value is written as a sum of terms. The threshold depends on both the set size
    // and the number of draws w, and the 21-filter case with w = 2 shows that a term can be
    // negative.
    EXPECT_EQ(WinningFilterThreshold(3, 300), 8 + 2 + 2 + 14);
    EXPECT_EQ(WinningFilterThreshold(4, 300), 7 + 2 + 2 + 9);
    EXPECT_EQ(WinningFilterThreshold(8, 300), 3 + 2 + 2 + 1);
    EXPECT_EQ(WinningFilterThreshold(9, 300), 2 + 2 + 2);
    EXPECT_EQ(WinningFilterThreshold(5, 50), 6 + 0 + 2 + 0);
    EXPECT_EQ(WinningFilterThreshold(21, 2), -10 + 0 + 2);
}

TEST(WinningFilters, TwoDrawsMakeOneCandidate) {
    // Agreeing in 12 categories (0..11, group 1; 12..19 differ): the threshold for 12 filters is 1.
    const std::vector<DrawSignature> sigs = {Agreeing(12, 1, 2), Agreeing(12, 1, 3)};
    // With allowFail and minFail both 0, a draw counts only if it misses none of the set's
    // categories. Both draws match all 12, so covered is 2, the 1-based positions 1 and 2 are
    // recorded, and the unused slots stay 0.
    const WinningFilterResult r = ComputeWinningFilterSets(sigs, 0, 0);
    ASSERT_EQ(r.sets.size(), 1u);
    const WinningFilterSet& set = r.sets[0];
    EXPECT_EQ(set.filterCount, 12);
    EXPECT_EQ(set.covered, 2);
    EXPECT_EQ(set.positions, (std::array<std::int32_t, 5>{1, 2, 0, 0, 0}));
    // groups has 22 slots. Categories 12..19 are -1 because the two draws differ there, and 20 and
    // 21 because both hold -1, which never joins a set.
    for (int c = 0; c < 22; ++c) EXPECT_EQ(set.groups[c], c < 12 ? 1 : -1);
    // The filter count and the coverage are right-aligned in 3 columns, then five positions in 4
    // columns, with a 0 position shown as "-".
    EXPECT_EQ(WinningFilterRow(set), "\t 12\t  2\t   1\t   2\t   -\t   -\t   -");

    // Two categories in common are not a set; a set of 5 needs 8 draws.
    EXPECT_TRUE(
        ComputeWinningFilterSets(std::vector{Agreeing(2, 1, 2), Agreeing(2, 1, 3)}, 0, 0).sets.empty());
    EXPECT_TRUE(
        ComputeWinningFilterSets(std::vector{Agreeing(5, 1, 2), Agreeing(5, 1, 3)}, 0, 0).sets.empty());
    // A single draw forms no pair, so no candidate set arises at all.
    EXPECT_TRUE(ComputeWinningFilterSets(std::vector{Agreeing(12, 1, 2)}, 0, 0).sets.empty());
    // Sizes start at allowFail + 3 and need not be all let through.
    EXPECT_TRUE(ComputeWinningFilterSets(sigs, 10, 0).sets.empty());
    // minFail 1 requires every covered draw to miss at least one category, but both draws match
    // all 12, so covered is 0.
    EXPECT_TRUE(ComputeWinningFilterSets(sigs, 2, 1).sets.empty());  // both draws miss none
}

// The computation straight from its description, without shortcuts.
std::vector<WinningFilterSet> Reference(const std::vector<DrawSignature>& sigs, int allowFail, int minFail) {
    // Each size i from allowFail + 3 to 21 is its own pass with its own threshold and histogram.
    // Every pair of draws proposes the categories where both hold the same group. The proposal is
    // kept only if it has exactly i categories, is not yet listed, covers at least the threshold,
    // and its margin cell is not full.
    std::vector<WinningFilterSet> list;
    const int w = static_cast<int>(sigs.size());
    for (int i = allowFail + 3; i <= 21; ++i) {
        const int t = WinningFilterThreshold(i, w);
        std::array<int, 100> histogram{};
        for (int a = 0; a < w; ++a) {
            for (int b = a + 1; b < w; ++b) {
                WinningFilterSet s;
                for (int c = 0; c < 22; ++c) {
                    // A category joins only where both draws hold the same group and that group is
                    // not -1.
                    s.groups[c] = sigs[a][c] != -1 && sigs[a][c] == sigs[b][c] ? sigs[a][c] : -1;
                    s.filterCount += s.groups[c] != -1;
                }
                // A set of any other size is skipped here and is judged in the pass for its own
                // size, against that size's threshold.
                if (s.filterCount < 3 || s.filterCount != i) continue;
                bool held = false;
                // The same set reached from another pair of draws is counted only the first time.
                for (const auto& x : list) held = held || x.groups == s.groups;
                if (held) continue;
                for (int d = 0; d < w; ++d) {
                    int misses = 0;
                    // A miss is a set category where draw d holds a different group, -1 included.
                    for (int c = 0; c < 22; ++c) misses += s.groups[c] != -1 && sigs[d][c] != s.groups[c];
                    if (misses < minFail || misses > allowFail) continue;
                    // Only the first five covering draws are recorded, as 1-based positions.
                    // covered still counts them all.
                    if (s.covered < 5) s.positions[s.covered] = d + 1;
                    ++s.covered;
                }
                if (s.covered < t) continue;
                // l is the margin above the threshold. At most 10 sets are kept per margin within
                // one size. Margins of 100 or more are never capped.
                const int l = s.covered - t;
                if (l < 100) {
                    if (histogram[l] >= 10) continue;
                    ++histogram[l];
                }
                // The list stays sorted by more filters first, then more covered, then positions
                // ascending. An equal set goes after those already present, so ties keep their
                // discovery order.
                auto at = list.begin();
                while (at != list.end() && (at->filterCount > s.filterCount ||
                                            (at->filterCount == s.filterCount &&
                                             (at->covered > s.covered ||
                                              (at->covered == s.covered && at->positions <= s.positions)))))
                    ++at;
                list.insert(at, s);
            }
        }
    }
    return list;
}

// A fixed seed gives a repeatable linear congruential sequence. Each category is -1 when the value
// equals groups, and category 2 is always -1. Categories 20 and 21 hold groups 1..groups, and the
// others hold 0..groups-1.
std::vector<DrawSignature> RandomSignatures(int w, int groups, unsigned seed) {
    std::vector<DrawSignature> sigs;
    unsigned s = seed;
    for (int i = 0; i < w; ++i) {
        DrawSignature sig;
        for (int c = 0; c < 22; ++c) {
            s = s * 1103515245u + 12345u;
            const int v = static_cast<int>((s >> 16) % static_cast<unsigned>(groups + 1));
            // Category 2 missing for the lottery; user groups numbered from 1.
            sig[c] = c == 2 || v == groups ? -1 : (c >= 20 ? v + 1 : v);
        }
        sigs.push_back(sig);
    }
    return sigs;
}

TEST(WinningFilters, MatchesTheDescriptionAndCapsEachCellAtTen) {
    int fullCells = 0;
    for (const auto& [w, groups, allowFail, minFail] :
         std::vector<std::array<int, 4>>{{40, 2, 0, 0}, {60, 2, 2, 0}, {60, 3, 3, 1}, {25, 1, 1, 0}}) {
        // The four cases vary w, the group count and both fail limits. The seed also varies, so
        // each case gets different signatures.
        const auto sigs = RandomSignatures(w, groups, 100u + w + allowFail);
        const auto got = ComputeWinningFilterSets(sigs, allowFail, minFail);
        ASSERT_FALSE(got.outOfMemory);
        const auto want = Reference(sigs, allowFail, minFail);
        ASSERT_FALSE(want.empty());
        ASSERT_EQ(got.sets.size(), want.size()) << w << " " << allowFail;
        for (std::size_t i = 0; i < want.size(); ++i) ASSERT_EQ(got.sets[i], want[i]) << "set " << i;

        std::map<std::pair<int, int>, int> cells;
        for (const auto& s : got.sets) {
            // The margin is recomputed per set to check the cap of 10 per cell. fullCells must end
            // above zero, which proves that some cell really reached the cap and was limited.
            const int margin = s.covered - WinningFilterThreshold(s.filterCount, w);
            if (margin < 100) ++cells[{s.filterCount, margin}];
        }
        for (const auto& [cell, n] : cells) {
            EXPECT_LE(n, 10);
            fullCells += n == 10;
        }
    }
    EXPECT_GT(fullCells, 0);
}

TEST(WinningFilters, ForTheCurrentLotteryOverTheLastWDraws) {
    const LotteryDef def = test::StatsDef();
    const FilterCatalogue catalogue = test::CatalogueFor(def);
    const DrawHistory history = test::HistoryOf(test::RandomDraws(80, 49, 6, 3u));
    test::FakePrompt prompt;
    // The overload over a catalogue and history must equal the reference run on Signatures of the
    // same 50 draws. A window of 1 draw, or a history of one draw, yields no sets. No prompt is
    // shown in any of these calls.
    const auto sets = ComputeWinningFilterSets(catalogue, history, 50, 1, 0, prompt);
    EXPECT_EQ(sets, Reference(Signatures(catalogue, history, 50), 1, 0));
    EXPECT_FALSE(sets.empty());
    EXPECT_TRUE(ComputeWinningFilterSets(catalogue, history, 1, 0, 0, prompt).empty());
    EXPECT_TRUE(
        ComputeWinningFilterSets(catalogue, test::HistoryOf({{1, 2, 3, 4, 5, 6}}), 50, 0, 0, prompt).empty());
    EXPECT_TRUE(prompt.shown.empty());

    FilterConfig config;
    SelectWinningFilterSet(config, sets[0]);
    for (int c = 0; c < 22; ++c) {
        const int g = sets[0].groups[c];
        // Categories 20 and 21 number their groups from 1, so they map to slot g-1. A category
        // with g = -1 selects none of its 11 slots, and every other category selects exactly one.
        const int slot = c >= 20 ? g - 1 : g;
        for (int s = 0; s < 11; ++s) EXPECT_EQ(config.selected[c][s], g >= 0 && s == slot ? 1 : 0);
    }
}

TEST(WinningFilters, DialogTexts) {
    EXPECT_EQ(WinningFilterSetsTitle(50), "Winning Filter Sets (Last 50 Draws)");
    EXPECT_EQ(WinningFilterSummary(3, 0, 2), "3 filter sets allowing between 0 and 2 filters to fail.");
    // Entries run from 2 draws up to the history size. With 1565 draws they stop at 300, which
    // gives 299 entries.
    const auto few = WinningFilterSetUpEntries(4);
    EXPECT_EQ(few, (std::vector<std::string>{"Last   2 Draws", "Last   3 Draws", "Last   4 Draws"}));
    const auto many = WinningFilterSetUpEntries(1565);
    ASSERT_EQ(many.size(), 299u);
    EXPECT_EQ(many.back(), "Last 300 Draws");
    WinningFilterSet set;
    set.filterCount = 7;
    set.covered = 123;
    set.positions = {1, 22, 333, 4444, 5};
    // Positions of 4 digits fill their whole 4-column field.
    EXPECT_EQ(WinningFilterRow(set), "\t  7\t123\t   1\t  22\t 333\t4444\t   5");
}

}  // namespace
}  // namespace tessor
