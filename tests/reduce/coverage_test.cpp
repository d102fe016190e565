// Coverage: numbers in common, the bit-sliced index against the lines' bytes, the accumulation rule of the
// worst-covered line, the guarantee every line of a full list holds, and the reduced check.

#include "reduce/coverage.h"

#include <gtest/gtest.h>

#include "reduce_test_support.h"

namespace tessor {
namespace {

using testing::AllLines;
using testing::MakeLine;
using testing::RandomLines;
using testing::SlowCommon;
using testing::SlowCoverage;
using testing::ToList;

TEST(CommonNumbers, CountsMainNumbersOnly) {
    struct Case {
        Line a, b;
        int common;
    };
    const Case cases[] = {
        {MakeLine({1, 2, 3, 4, 5, 6}), MakeLine({1, 2, 3, 4, 5, 6}), 6},
        {MakeLine({1, 2, 3, 4, 5, 6}), MakeLine({7, 8, 9, 10, 11, 12}), 0},
        {MakeLine({1, 12, 23, 34, 45, 49}), MakeLine({2, 12, 22, 34, 44, 49}), 3},
        // Bonus bytes are no main numbers; the zero pad of a 5-number line is no number.
        {MakeLine({1, 2, 3, 4, 5}, 9), MakeLine({6, 7, 8, 9, 10}, 1), 0},
        {MakeLine({1, 2, 3, 4, 5}), MakeLine({1, 2, 3, 4, 6}), 4},
        {MakeLine({55, 56, 57, 58, 59, 60}), MakeLine({1, 56, 57, 58, 59, 60}), 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommonNumbers(c.a, c.b), c.common) << LineText(c.a, {}) << " / " << LineText(c.b, {});
        EXPECT_EQ(CommonNumbers(c.b, c.a), c.common);
    }
}

// Sizes either side of the 64-line words, both shapes, and the prefix path of the enumeration.
TEST(CoverageIndex, HistogramsAgreeWithTheBytes) {
    for (int drawn : {5, 6}) {
        for (std::size_t size :
             {std::size_t(1), std::size_t(63), std::size_t(64), std::size_t(65), std::size_t(300)}) {
            const auto reduced = RandomLines(20, drawn, size, unsigned(size * 7 + drawn));
            std::vector<std::uint64_t> masks;
            for (const Line& r : reduced) masks.push_back(NumberMask(r));
            CoverageIndex index(masks);
            ASSERT_EQ(index.Size(), size);
            std::vector<std::uint64_t> bits(index.Words());
            for (const Line& f : RandomLines(20, drawn, 200, 99)) {
                MatchHistogram expect{};
                int expectBest = 0;
                std::vector<int> common;
                for (const Line& r : reduced) {
                    const int j = SlowCommon(f, r);
                    common.push_back(j);
                    if (j >= 2) ++expect[std::size_t(j)];
                    expectBest = std::max(expectBest, j);
                }
                MatchHistogram hist;
                int best;
                index.Histogram(NumberMask(f), hist, best);
                ASSERT_EQ(hist, expect);
                ASSERT_EQ(best, expectBest);

                // The same through a prefix: every number but the highest.
                const std::uint64_t mask = NumberMask(f);
                const int last = 63 - std::countl_zero(mask);
                index.SetPrefix(mask & ~(std::uint64_t{1} << last));
                index.HistogramWithLast(last, hist, best);
                ASSERT_EQ(hist, expect);
                ASSERT_EQ(best, expectBest);

                for (int k = 1; k <= drawn; ++k) {
                    const auto atLeast =
                        std::count_if(common.begin(), common.end(), [&](int j) { return j >= k; });
                    ASSERT_EQ(index.CountAtLeast(mask, k), atLeast) << "k " << k;
                    index.AtLeastBits(mask, k, bits.data());
                    for (std::size_t r = 0; r < size; ++r)
                        ASSERT_EQ((bits[r / 64] >> (r % 64)) & 1, common[r] >= k ? 1u : 0u) << "line " << r;
                }
            }
        }
    }
}

TEST(CoverageIndex, EmptyAndGrowingIndex) {
    CoverageIndex index;
    MatchHistogram hist;
    int best = 9;
    index.Histogram(NumberMask(MakeLine({1, 2, 3, 4, 5, 6})), hist, best);
    EXPECT_EQ(best, 0);
    EXPECT_EQ(hist, MatchHistogram{});
    // Added one by one beyond the room reserved: the lines already held stay.
    const auto lines = RandomLines(30, 6, 200, 3);
    for (const Line& l : lines) index.Add(NumberMask(l));
    for (const Line& l : lines) {
        index.Histogram(NumberMask(l), hist, best);
        EXPECT_EQ(best, 6);
        EXPECT_EQ(hist[6], 1);
    }
    index.Clear();
    EXPECT_EQ(index.Size(), 0u);
    index.Add(NumberMask(MakeLine({7, 8, 9, 10, 11, 12})));
    index.Histogram(NumberMask(lines[0]), hist, best);
    EXPECT_EQ(hist[6] + hist[5] + hist[4] + hist[3] + hist[2],
              SlowCommon(lines[0], MakeLine({7, 8, 9, 10, 11, 12})) >= 2);
}

TEST(MeasureCoverage, AgreesWithTheRuleLineByLine) {
    struct Case {
        int highest, drawn;
        std::size_t full, reduced;
    };
    for (const Case& c :
         {Case{49, 6, 800, 150}, Case{20, 6, 500, 70}, Case{26, 5, 600, 90}, Case{12, 6, 300, 1}}) {
        const auto full = RandomLines(c.highest, c.drawn, c.full, 11);
        const auto reduced = RandomLines(c.highest, c.drawn, c.reduced, 12);
        CoverageStats stats;
        stats.maxEntries[0] = 99;  // zeroed first
        MeasureCoverage(stats, ToList(full), ToList(reduced));
        EXPECT_EQ(stats, SlowCoverage(full, reduced)) << c.highest << "/" << c.drawn;
    }
}

// The worst-covered line: a smaller best match takes over; on an equal best match the levels from the
// first one (counting down) where the worst line has more entries take the new line's counts.
TEST(AccumulateCoverage, WorstCoveredLine) {
    CoverageStats s;
    s.Reset();
    AccumulateCoverage(s, MatchHistogram{0, 0, 9, 4, 2, 0, 0}, 4);
    EXPECT_EQ(s.bestMatch, 4);
    EXPECT_EQ(s.worstEntries, (std::array<std::int32_t, 5>{9, 4, 2, 0, 0}));
    // Same best, more at level 4 but fewer at level 3: levels 3 and 2 change, level 4 stays.
    AccumulateCoverage(s, MatchHistogram{0, 0, 12, 1, 5, 0, 0}, 4);
    EXPECT_EQ(s.worstEntries, (std::array<std::int32_t, 5>{12, 1, 2, 0, 0}));
    // Nowhere fewer: nothing changes.
    AccumulateCoverage(s, MatchHistogram{0, 0, 20, 3, 3, 0, 0}, 4);
    EXPECT_EQ(s.worstEntries, (std::array<std::int32_t, 5>{12, 1, 2, 0, 0}));
    // A better line never becomes the worst one.
    AccumulateCoverage(s, MatchHistogram{0, 0, 0, 0, 0, 1, 0}, 5);
    EXPECT_EQ(s.worstEntries, (std::array<std::int32_t, 5>{12, 1, 2, 0, 0}));
    // A worse one does, with levels above its best cleared.
    AccumulateCoverage(s, MatchHistogram{0, 0, 7, 2, 0, 0, 0}, 3);
    EXPECT_EQ(s.bestMatch, 3);
    EXPECT_EQ(s.worstEntries, (std::array<std::int32_t, 5>{7, 2, 0, 0, 0}));
    EXPECT_EQ(s.bestMatchCount, (std::array<std::int32_t, 5>{0, 1, 3, 1, 0}));
    EXPECT_EQ(s.maxEntries, (std::array<std::int32_t, 5>{20, 4, 5, 1, 0}));
    // A line sharing at most one number with every entry: no best-match count, no guarantee.
    AccumulateCoverage(s, MatchHistogram{}, 1);
    EXPECT_EQ(s.bestMatch, 1);
    EXPECT_EQ(s.worstEntries, (std::array<std::int32_t, 5>{}));
    EXPECT_FALSE(s.Guaranteed());
}

// The guarantee is what holds for every line, not what the line with the smallest best match holds: a
// line whose best match is higher can have fewer entries at the guaranteed level.
TEST(CoverageStats, GuaranteeHoldsForEveryLine) {
    // Both lines of F reach 3 correct; the first with two entries of exactly 3, the second with a single
    // entry (of 4 correct).
    const std::vector<Line> full = {MakeLine({1, 2, 3, 4, 5, 6}), MakeLine({20, 21, 22, 23, 24, 25})};
    const std::vector<Line> reduced = {MakeLine({1, 2, 3, 30, 31, 32}), MakeLine({4, 5, 6, 33, 34, 35}),
                                       MakeLine({20, 21, 22, 23, 40, 41})};
    CoverageStats s;
    MeasureCoverage(s, ToList(full), ToList(reduced));
    // The worst-covered line by the accumulation rule is the first line (best 3, two entries) ...
    EXPECT_EQ(s.bestMatch, 3);
    EXPECT_EQ(s.worstEntries[1], 2);
    // ... but the second line has only one entry with at least 3 correct.
    ASSERT_TRUE(s.Guaranteed());
    EXPECT_EQ(s.Guaranteed()->correct, 3);
    EXPECT_EQ(s.Guaranteed()->entries, 1);

    CoverageStats none;
    none.Reset();
    EXPECT_FALSE(none.Guaranteed());
}

TEST(ReduceCheck, RefusesAboveTheLevelOrAtTheMthSharingLine) {
    const std::vector<std::uint64_t> r = {NumberMask(MakeLine({1, 2, 3, 10, 11, 12})),
                                          NumberMask(MakeLine({1, 2, 3, 20, 21, 22})),
                                          NumberMask(MakeLine({1, 2, 4, 5, 30, 31}))};
    struct Case {
        Line c;
        int g, m;
        bool accepted;
    };
    const Case cases[] = {
        {MakeLine({1, 2, 3, 40, 41, 42}), 3, 1, false},  // shares 3 with the first line
        {MakeLine({1, 2, 3, 40, 41, 42}), 3, 2, false},  // ... and with the second: the 2nd sharing line
        {MakeLine({1, 2, 3, 40, 41, 42}), 3, 3, true},   // only two lines share exactly 3
        {MakeLine({1, 2, 4, 5, 41, 42}), 3, 5, false},   // shares 4 with the third line: more than 3
        {MakeLine({1, 2, 4, 5, 41, 42}), 4, 1, false},
        {MakeLine({1, 2, 4, 5, 41, 42}), 4, 2, true},
        {MakeLine({40, 41, 42, 43, 44, 45}), 2, 1, true},
        {MakeLine({1, 40, 41, 42, 43, 44}), 0, 9, false},  // shares 1 > 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReduceCheck(r, NumberMask(c.c), c.g, c.m), c.accepted) << c.g << "," << c.m;
    EXPECT_TRUE(ReduceCheck({}, NumberMask(MakeLine({1, 2, 3, 4, 5, 6})), 2, 1));
}

// The scans run the check on the bit-sliced candidate: the same answers as the walk over the lines.
TEST(ReduceCheck, IndexAgreesWithTheWalk) {
    for (std::size_t size : {std::size_t(1), std::size_t(64), std::size_t(150)}) {
        const auto lines = RandomLines(16, 6, size, unsigned(size));
        std::vector<std::uint64_t> masks;
        for (const Line& l : lines) masks.push_back(NumberMask(l));
        const CoverageIndex index(masks);
        int refused = 0, accepted = 0;
        for (const Line& c : RandomLines(16, 6, 300, 5)) {
            for (int g = 0; g <= 6; ++g) {
                for (int m = 1; m <= 4; ++m) {
                    const bool walk = ReduceCheck(masks, NumberMask(c), g, m);
                    ASSERT_EQ(index.ReduceCheck(NumberMask(c), g, m), walk) << size << " g" << g << " m" << m;
                    (walk ? accepted : refused) += 1;
                }
            }
        }
        EXPECT_GT(accepted, 0);
        EXPECT_GT(refused, 0);
    }
}

}  // namespace
}  // namespace tessor
