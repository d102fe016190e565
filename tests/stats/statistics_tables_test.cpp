// The statistics tables: counts over the draws in use, histories over all draws, and the pair and triad
// tables with their order and limit.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory_resource>
#include <new>

#include "stats/draw_signature.h"
#include "stats/statistics_tables.h"
#include "stats_fixture.h"

namespace tessor {
namespace {

using test::FixtureHistory;
using test::HistoryOf;
using test::RandomDraws;
using test::StatsDef;

// Builds a position history by appending each value in turn.
DrawHistoryPositions Positions(std::initializer_list<int> list) {
    DrawHistoryPositions h;
    for (int p : list) h.Append(p);
    return h;
}

TEST(HistoryString, FieldsOfFourJoinedByBlanks) {
    // Each position is right-aligned in four places, and fields are joined by a blank.
    EXPECT_EQ(HistoryString(Positions({3, 7, 12})), "   3    7   12");
    EXPECT_EQ(HistoryString(Positions({})), "");
    // Only the first five positions are shown.
    EXPECT_EQ(HistoryString(Positions({1, 2, 3, 4, 5, 6})), "   1    2    3    4    5");
    // A position of four digits fills its field with no blank before it.
    EXPECT_EQ(HistoryString(Positions({1234})), "1234");
    DrawHistoryPositions gap;
    gap.positions = {4, 0, 9, 0, 0};
    // A zero ends the history, so positions after it are not shown.
    EXPECT_EQ(HistoryString(gap), "   4");
}

struct Fixture : ::testing::Test {
    LotteryDef def = StatsDef();
    FilterCatalogue catalogue = test::CatalogueFor(def);
    DrawHistory history = FixtureHistory();
    StatisticsTables tables;
};

TEST_F(Fixture, CountsTheDrawsInUseAndLooksBackOverAll) {
    // Counts cover only positions 1 to 4, while histories cover all 6 held draws.
    ComputeStatisticsTables(tables, def, catalogue, history, 4);
    EXPECT_EQ(tables.drawsInUse, 4);
    EXPECT_EQ(tables.drawsHeld, 6);
    struct Row {
        int number, count;
        DrawHistoryPositions history;
    };
    // Number 1 was drawn at 1, 2, 3 and 5 but counts 3, since 5 is outside the draws in use; 8
    // counts 0 with history {5}; 9 was never drawn.
    const Row rows[] = {
        {1, 3, Positions({1, 2, 3, 5})}, {2, 3, Positions({1, 2, 3})}, {3, 2, Positions({1, 3})},
        {5, 1, Positions({4, 5})},       {8, 0, Positions({5})},       {40, 0, Positions({6})},
        {9, 0, Positions({})},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(tables.numbers[r.number].count, r.count) << r.number;
        EXPECT_EQ(tables.numbers[r.number].history, r.history) << r.number;
    }
    // Bonus numbers are counted the same way as main numbers.
    EXPECT_EQ(tables.bonus[7].count, 2);
    EXPECT_EQ(tables.bonus[7].history, Positions({1, 3}));
    EXPECT_EQ(tables.bonus[1].count, 0);
    EXPECT_EQ(tables.bonus[1].history, Positions({6}));
}

TEST_F(Fixture, CountsGroupsWithLastDrawAgainstTheNextOlderDraw) {
    ComputeStatisticsTables(tables, def, catalogue, history, 4);
    // Odd numbers per draw: 2, 4, 2, 5, 2, 3.
    EXPECT_EQ(tables.Group(category::OddEven, 2).count, 2);
    EXPECT_EQ(tables.Group(category::OddEven, 2).history, Positions({1, 3, 5}));
    EXPECT_FLOAT_EQ(tables.Group(category::OddEven, 2).percent, 50.0f);
    EXPECT_EQ(tables.Group(category::OddEven, 5).count, 1);
    EXPECT_FLOAT_EQ(tables.Group(category::OddEven, 5).percent, 25.0f);
    EXPECT_EQ(tables.Group(category::OddEven, 3).count, 0);
    EXPECT_EQ(tables.Group(category::OddEven, 3).history, Positions({6}));
    // Shared with the next older draw: 2, 2, 0, 1, 0, and the oldest counts as 0.
    EXPECT_EQ(tables.Group(category::WithLastDraw, 2).count, 2);
    EXPECT_EQ(tables.Group(category::WithLastDraw, 2).history, Positions({1, 2}));
    // Group 0 was seen at 3, 5 and 6, but only 3 is in use, so the count is 1.
    EXPECT_EQ(tables.Group(category::WithLastDraw, 0).count, 1);
    EXPECT_EQ(tables.Group(category::WithLastDraw, 0).history, Positions({3, 5, 6}));
    EXPECT_EQ(tables.Group(category::WithLastDraw, 1).history, Positions({4}));
    // Without coupon data there are no Outer - Inner groups.
    for (int g = 0; g < MaxGroups; ++g) EXPECT_EQ(tables.groups[category::OuterInner][g].history.fill, 0);
}

TEST_F(Fixture, UserGroupsAreCountedInTheirSlots) {
    UserGroupRanges ranges;
    // Two user width ranges: 5..30 and 31..48.
    ranges.width[0] = {5, 30};
    ranges.width[1] = {31, 48};
    catalogue = test::CatalogueFor(def, ranges);
    // All 6 draws are in use here.
    ComputeStatisticsTables(tables, def, catalogue, history, 6);
    // Widths 29, 30, 31, 28, 33, 5.
    EXPECT_EQ(tables.Group(category::UserWidth, 1).count, 4);
    EXPECT_EQ(tables.Group(category::UserWidth, 2).count, 2);
    // The first range is stored in slot 0, as this direct look-up shows.
    EXPECT_EQ(tables.groups[category::UserWidth][0].count, 4);
    EXPECT_EQ(tables.Group(category::UserWidth, 2).history, Positions({3, 5}));
}

TEST_F(Fixture, NoDrawsInUseLeavesEverythingEmpty) {
    ComputeStatisticsTables(tables, def, catalogue, history, 4);
    // Tables are reused: a second computation with no draws in use must clear the counts,
    // histories, pairs and triads left by the first.
    ComputeStatisticsTables(tables, def, catalogue, history, 0);
    EXPECT_EQ(tables.numbers[1].count, 0);
    EXPECT_EQ(tables.numbers[1].history.fill, 0);
    EXPECT_EQ(tables.Group(category::OddEven, 2).count, 0);
    // With no draws in use the percent is 0, with no division by zero.
    EXPECT_EQ(tables.Group(category::OddEven, 2).percent, 0.0f);
    EXPECT_TRUE(tables.pairs.empty());
    EXPECT_TRUE(tables.triads.empty());
}

TEST_F(Fixture, PairsAndTriadsDrawnTwiceOrMore) {
    ComputeStatisticsTables(tables, def, catalogue, history, 4);
    ASSERT_EQ(tables.pairs.size(), 3u);
    // The third slot of a pair is 0.
    EXPECT_EQ(tables.pairs[0].numbers, (std::array<std::int32_t, 3>{1, 2, 0}));
    EXPECT_EQ(tables.pairs[0].count, 3);
    EXPECT_EQ(tables.pairs[0].history, Positions({1, 2, 3}));
    // All three pairs count 2; ties go by history and then by numbers.
    EXPECT_EQ(tables.pairs[1].numbers, (std::array<std::int32_t, 3>{1, 3, 0}));
    EXPECT_EQ(tables.pairs[2].numbers, (std::array<std::int32_t, 3>{2, 3, 0}));
    ASSERT_EQ(tables.triads.size(), 1u);
    EXPECT_EQ(tables.triads[0].numbers, (std::array<std::int32_t, 3>{1, 2, 3}));
    EXPECT_EQ(tables.triads[0].count, 2);

    // With a single draw in use nothing is drawn twice.
    ComputeStatisticsTables(tables, def, catalogue, history, 1);
    EXPECT_TRUE(tables.pairs.empty());
    EXPECT_TRUE(tables.triads.empty());
}

// Within a count, the earlier history comes first (a missing position after a present one), and only then
// the order of the numbers; a level that does not fit is cut in that order.
TEST(TupleTable, OrdersALevelByHistoryThenByNumbers) {
    // Positions 1 to 7: 10-11 at 1 and 3, 1-2 at 2 and 4, 5-6-7-8 at 5 and 6, 7-8 again at 7,
    // which is outside the 6 in use.
    const DrawHistory h = HistoryOf({{10, 11, 12, 13, 14, 15},
                                     {1, 2, 16, 17, 18, 19},
                                     {10, 11, 20, 21, 22, 23},
                                     {1, 2, 24, 25, 26, 27},
                                     {5, 6, 7, 8, 28, 29},
                                     {5, 6, 7, 8, 30, 31},
                                     {7, 8, 32, 33, 34, 35}});
    std::vector<TupleStat> table;
    // Arguments after the history: 6 draws in use, highest number 49, 6 drawn, a limit of 1000
    // entries.
    ASSERT_TRUE(BuildTupleTable(table, 2, h, 6, 49, 6, 1000));
    std::vector<std::array<std::int32_t, 3>> numbers;
    for (const auto& t : table) numbers.push_back(t.numbers);
    // Every pair counts 2. History {1,3} comes before {2,4}, and 7-8's {5,6,7} before 5-6's {5,6};
    // equal histories go by the highest number, then the lower one.
    const std::vector<std::array<std::int32_t, 3>> pairs = {{10, 11, 0}, {1, 2, 0}, {7, 8, 0}, {5, 6, 0},
                                                            {5, 7, 0},   {6, 7, 0}, {5, 8, 0}, {6, 8, 0}};
    EXPECT_EQ(numbers, pairs);
    // The history keeps position 7, outside the draws in use.
    EXPECT_EQ(table[2].history, Positions({5, 6, 7}));

    // A limit of 3 keeps the first three entries of the same order.
    ASSERT_TRUE(BuildTupleTable(table, 2, h, 6, 49, 6, 3));
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[2].numbers, (std::array<std::int32_t, 3>{7, 8, 0}));

    ASSERT_TRUE(BuildTupleTable(table, 3, h, 6, 49, 6, 1000));
    numbers.clear();
    for (const auto& t : table) numbers.push_back(t.numbers);
    // All four triads share history {5,6}, so they go by highest number, then middle, then lowest.
    const std::vector<std::array<std::int32_t, 3>> triads = {{5, 6, 7}, {5, 6, 8}, {5, 7, 8}, {6, 7, 8}};
    EXPECT_EQ(numbers, triads);
}

// The table straight from its definition: every tuple by count, then history, then numbers.
std::vector<TupleStat> ReferenceTable(const DrawHistory& h, int size, int n, int highest, int limit) {
    // Each draw becomes a bit mask of its numbers, so a tuple holds when all its bits are set;
    // numbers must stay below 64.
    std::vector<TupleStat> all;
    std::vector<std::uint64_t> masks;
    for (std::size_t p = 1; p <= h.Count(); ++p) {
        std::uint64_t m = 0;
        // Zero entries in a draw are skipped.
        for (int v : h.At(p).numbers) m |= v > 0 ? std::uint64_t{1} << v : 0;
        masks.push_back(m);
    }
    const auto consider = [&](std::array<std::int32_t, 3> t) {
        TupleStat s;
        s.numbers = t;
        for (std::size_t p = 1; p <= h.Count(); ++p) {
            const std::uint64_t d = masks[p - 1];
            bool holds = true;
            for (int k = 0; k < size; ++k) holds = holds && (d >> t[k] & 1);
            if (!holds) continue;
            // The count covers only the draws in use, but every holding draw enters the history.
            if (static_cast<int>(p) <= n) ++s.count;
            s.history.Append(static_cast<int>(p));
        }
        // Only tuples drawn at least twice in the draws in use are kept.
        if (s.count >= 2) all.push_back(s);
    };
    // Enumerates by highest number, then the lower ones, ascending; stable_sort keeps this as the
    // last tie-breaker.
    for (int z = 2; z <= highest; ++z)
        for (int y = 1; y < z; ++y) {
            if (size == 2) {
                consider({y, z, 0});
                continue;
            }
            for (int x = 1; x < y; ++x) consider({x, y, z});
        }
    const auto key = [](const TupleStat& t) {
        std::array<int, 4> k{};
        // The first four positions form the key, and an absent position becomes INT_MAX, so a
        // present position sorts before a missing one.
        for (int i = 0; i < 4; ++i) k[i] = t.history.positions[i] ? t.history.positions[i] : INT_MAX;
        return k;
    };
    std::stable_sort(all.begin(), all.end(), [&](const TupleStat& a, const TupleStat& b) {
        if (a.count != b.count) return a.count > b.count;
        return key(a) < key(b);
    });
    // The limit cuts after sorting, so what stays follows the full order.
    if (static_cast<int>(all.size()) > limit) all.resize(static_cast<std::size_t>(limit));
    return all;
}

void ExpectSameTable(const std::vector<TupleStat>& got, const std::vector<TupleStat>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        ASSERT_EQ(got[i].numbers, want[i].numbers) << "entry " << i;
        ASSERT_EQ(got[i].count, want[i].count) << "entry " << i;
        ASSERT_EQ(got[i].history, want[i].history) << "entry " << i;
    }
}

TEST(TupleTable, MatchesTheDefinitionAndIsCutAtTheLimit) {
    struct Case {
        int size, draws, inUse, highest, drawn;
    };
    // 300 draws of 6/59 give well over 1000 pairs drawn twice, 600 over 1000 such triads.
    int cut = 0;
    // Fields: tuple size, draws held, draws in use, highest number, numbers drawn; the seed
    // depends on the number of draws held.
    for (const Case c : {Case{2, 300, 300, 59, 6}, Case{3, 600, 550, 59, 6}, Case{2, 40, 25, 35, 5},
                         Case{3, 40, 30, 35, 5}}) {
        const DrawHistory h = HistoryOf(RandomDraws(c.draws, c.highest, c.drawn, 7u + c.draws));
        std::vector<TupleStat> table;
        ASSERT_TRUE(BuildTupleTable(table, c.size, h, c.inUse, c.highest, c.drawn, TupleTableLimit));
        const auto full = ReferenceTable(h, c.size, c.inUse, c.highest, INT_MAX);
        ExpectSameTable(table, ReferenceTable(h, c.size, c.inUse, c.highest, TupleTableLimit));
        // Runs only when the full table is longer than the limit.
        if (full.size() > static_cast<std::size_t>(TupleTableLimit)) {
            // The cut falls inside a count level, so the order within the level decides what stays.
            EXPECT_EQ(full[TupleTableLimit].count, full[TupleTableLimit - 1].count);
            ++cut;
        }
    }
    // Only the first two cases exceed the limit.
    EXPECT_EQ(cut, 2);
}

// Allocations beyond a budget fail.
class LimitedMemory : public std::pmr::memory_resource {
  public:
    explicit LimitedMemory(int allocations) : m_left(allocations) {}

  private:
    void* do_allocate(std::size_t bytes, std::size_t align) override {
        // The budget is decremented on every call, including the one that throws.
        if (m_left-- <= 0) throw std::bad_alloc();
        return std::pmr::new_delete_resource()->allocate(bytes, align);
    }
    void do_deallocate(void* p, std::size_t bytes, std::size_t align) override {
        std::pmr::new_delete_resource()->deallocate(p, bytes, align);
    }
    bool do_is_equal(const memory_resource& other) const noexcept override { return this == &other; }
    int m_left;
};

TEST(TupleTable, OutOfMemoryKeepsWhatWasPlaced) {
    // The reference result is built with the default memory.
    const DrawHistory h = HistoryOf(RandomDraws(300, 59, 6, 11u));
    std::vector<TupleStat> full;
    ASSERT_TRUE(BuildTupleTable(full, 2, h, 300, 59, 6, TupleTableLimit));

    // No counters: the table is left as it was.
    std::vector<TupleStat> table(1);
    table[0].numbers = {7, 9, 0};
    LimitedMemory none(0);
    EXPECT_FALSE(BuildTupleTable(table, 2, h, 300, 59, 6, TupleTableLimit, &none));
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].numbers[0], 7);

    // Later failures end the table with the entries already placed: always the start of the full table.
    bool sawPartial = false;
    // Raising the budget step by step makes the build fail at ever later allocations, until it
    // succeeds.
    for (int budget = 1; budget < 40; ++budget) {
        LimitedMemory memory(budget);
        // The same table is reused for each budget; a failed build leaves the entries already
        // placed.
        const bool complete = BuildTupleTable(table, 2, h, 300, 59, 6, TupleTableLimit, &memory);
        ASSERT_LE(table.size(), full.size());
        // Each partial result must be a prefix of the full table.
        for (std::size_t i = 0; i < table.size(); ++i) ASSERT_EQ(table[i].numbers, full[i].numbers);
        if (complete) {
            EXPECT_EQ(table.size(), full.size());
            break;
        }
        // At least one failure must leave a non-empty partial table.
        sawPartial = sawPartial || !table.empty();
    }
    EXPECT_TRUE(sawPartial);
}

TEST(DrawSignature, ClassifiesDrawsTypedInAnyOrder) {
    const LotteryDef def = StatsDef();
    const FilterCatalogue catalogue = test::CatalogueFor(def);
    const DrawHistory sorted = HistoryOf({{1, 2, 3, 10, 20, 30}, {1, 2, 4, 11, 21, 31}});
    const DrawHistory shuffled = HistoryOf({{30, 1, 20, 3, 10, 2}, {31, 21, 11, 4, 2, 1}});
    // The signature sorts nothing out of the order typed: the shuffled draws classify the same.
    EXPECT_EQ(SignatureOf(catalogue, shuffled, 1), SignatureOf(catalogue, sorted, 1));
    const DrawSignature sig = SignatureOf(catalogue, sorted, 1);
    // The newest draw shares 1 and 2 with the draw before it.
    EXPECT_EQ(sig[category::WithLastDraw], 2);
    // Without coupon data Outer - Inner has no group, marked −1.
    EXPECT_EQ(sig[category::OuterInner], -1);
    EXPECT_EQ(sig[category::OddEven], 2);
    // The oldest draw has no older draw to share numbers with, so it counts as 0.
    EXPECT_EQ(SignatureOf(catalogue, sorted, 2)[category::WithLastDraw], 0);  // the oldest
}

}  // namespace
}  // namespace tessor
