// The test table: ordering, strict and tolerant group tests, the number filter tests, and two records
// running the same tests at once.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "filter_test_support.h"
#include "filters/filter_record.h"

namespace tessor {
namespace {

using testing::MakeDef;

struct Lottery {
    FilterCatalogue catalogue;
    DrawHistory history;
};

// A lottery with some user ranges and 12 draws; the most recent is 1, 2, 3, 40, 41, 42.
Lottery MakeLottery(int n, int k) {
    Lottery l;
    UserGroupRanges ranges{};
    ranges.width[0] = {10, 20};
    ranges.width[2] = {25, 40};
    ranges.sum[0] = {50, 120};
    ranges.sum[1] = {121, 160};
    l.catalogue.SetUpCatalogue(MakeDef(n, k, true), ranges);
    for (int d = 0; d < 12; ++d) {
        DrawRecord draw;
        draw.SetDate(fmt::format("{:02d}/01/2004", d + 1));
        for (int i = 0; i < k; ++i)
            draw.numbers[i] = std::int16_t(d == 11 ? (i < 3 ? i + 1 : 37 + i) : 1 + (d * 7 + i * 5) % n);
        std::sort(draw.numbers.begin(), draw.numbers.begin() + k);
        l.history.InsertDraw(draw, DateForm::DayFirst);
    }
    return l;
}

FilterRecord Prepared(const Lottery& l, const FilterConfig& config, int drawsInUse = 10) {
    FilterRecord r;
    r.config = config;
    LoadLotteryData(r, l.catalogue);
    LoadDraws(r, l.history, drawsInUse);
    r.allowFailNow = r.config.allowFailCategories;
    FillTestTable(r);
    PrepareNumberSets(r);
    return r;
}

bool Accepts(FilterRecord& r, std::vector<int> line) {
    const auto bytes = testing::Bytes(std::move(line));
    std::copy(bytes.begin(), bytes.end(), r.current.begin());
    return AcceptsCurrent(r);
}

template <class Fn>
void ForEachLine(int n, int k, Fn&& fn) {
    std::vector<int> line(k);
    for (int i = 0; i < k; ++i) line[i] = i + 1;
    for (;;) {
        fn(line);
        int i = k - 1;
        while (i >= 0 && line[i] == n - k + 1 + i) --i;
        if (i < 0) return;
        ++line[i];
        for (int j = i + 1; j < k; ++j) line[j] = line[j - 1] + 1;
    }
}

std::vector<int> Order(const FilterRecord& r) {
    std::array<int, CategoryCount> position{};
    OrderTests(r, position);
    std::vector<int> order(CategoryCount, -1);
    int used = 0;
    for (int c = 0; c < CategoryCount; ++c) {
        if (position[c] >= 0) {
            order[position[c]] = c;
            ++used;
        }
    }
    order.resize(used);
    return order;
}

TEST(TestTable, EmptySelectionLetsEveryLinePass) {
    const Lottery l = MakeLottery(49, 6);
    FilterRecord r = Prepared(l, {});
    EXPECT_EQ(nullptr, r.tests[0]);
    EXPECT_TRUE(Accepts(r, {1, 2, 3, 4, 5, 6}));
}

TEST(TestTable, OrdersCheapestFirst) {
    const Lottery l = MakeLottery(50, 6);
    FilterConfig config;
    config.selected[1][3] = 1;  // Low - High 3 - 3: as many lines as Odd - Even 3 - 3 for N = 50
    config.selected[0][3] = 1;
    config.selected[5][1] = 1;  // Sum 81 - 100: few lines
    config.selected[3][0] = 1;  // Consecutive: many
    config.selected[3][1] = 1;
    EXPECT_EQ((std::vector<int>{5, 0, 1, 3}), Order(Prepared(l, config)));

    // Must-pass categories first when failures are allowed.
    config.mustPass[3] = 1;
    config.allowFailCategories = 1;
    EXPECT_EQ((std::vector<int>{3, 5, 0, 1}), Order(Prepared(l, config)));
    config.allowFailCategories = 0;
    EXPECT_EQ((std::vector<int>{5, 0, 1, 3}), Order(Prepared(l, config)));

    // A selection no line reaches still gets a slot; number filters come last in their fixed order.
    config.selected[9][10] = 1;  // six in one row of "5 Horizontal" for N = 50: rows of 5
    ASSERT_EQ(0, l.catalogue.ExpectedCount(9, 10));
    config.selected[category::HistoryFilter][0] = 1;
    config.selected[category::NumberSets][0] = 1;
    config.selected[category::NumberTriads][2] = 1;
    config.selected[category::NumberPairs][0] = 1;
    config.selected[category::Bankers][0] = 1;
    config.selected[category::BonusBalls][0] = 1;  // never a test
    FilterRecord r = Prepared(l, config);
    EXPECT_EQ((std::vector<int>{9, 5, 0, 1, 3, 22, 24, 25, 23, 26}), Order(r));
    EXPECT_EQ(1, FillTestTable(r));
    EXPECT_EQ(StrictTest(9), r.tests[0]);
    EXPECT_EQ(&AllSetsTest, r.tests[8]);
    EXPECT_EQ(&HistoryTest, r.tests[9]);
    EXPECT_EQ(nullptr, r.tests[10]);
    r.config.allowFailSets = 1;
    r.allowFailNow = 1;
    EXPECT_EQ(1, FillTestTable(r));
    EXPECT_EQ(TolerantTest(9), r.tests[0]);
    EXPECT_EQ(&TolerantSetsTest, r.tests[8]);
}

TEST(TestTable, CategoriesTheLotteryLacksGetNoTest) {
    const Lottery l = MakeLottery(50, 5);
    FilterConfig config;
    config.selected[19][0] = 1;  // "5th to 6th" of a 5-number lottery
    config.selected[14][0] = 1;  // no sixth layout for N = 50
    config.selected[0][2] = 1;
    EXPECT_EQ((std::vector<int>{0}), Order(Prepared(l, config)));
}

// Odd - Even 3 - 3 (must pass when failures are allowed), Low - High 3 - 3, Sum 141 - 180.
struct ToleranceCase {
    std::vector<int> line;
    int allowFail, minFail;
    bool accepted;
    int failCount;
};

TEST(TestTable, StrictAndTolerantTests) {
    const Lottery l = MakeLottery(49, 6);
    FilterConfig config;
    config.selected[0][3] = 1;
    config.selected[1][3] = 1;
    config.selected[5][4] = config.selected[5][5] = 1;
    config.mustPass[0] = 1;
    const ToleranceCase cases[] = {
        {{2, 3, 20, 31, 40, 45}, 0, 0, true, 0},  // passes everything: sum 141
        {{1, 2, 3, 30, 31, 32}, 0, 0, false, 0},  // sum 99 misses, no failures allowed
        {{1, 2, 3, 30, 31, 32}, 1, 0, true, 1},   // misses only the sum
        {{1, 3, 5, 30, 32, 49}, 1, 0, false, 0},  // 4 odd: the must-pass category, rejected at once
        {{1, 2, 3, 4, 31, 32}, 1, 0, false, 2},   // misses sum and low - high: rejected at the second
        {{1, 2, 3, 4, 31, 32}, 2, 0, true, 2},
        {{2, 3, 20, 31, 40, 45}, 2, 1, false, 0},  // must miss at least one
        {{1, 2, 3, 30, 31, 32}, 2, 1, true, 1},
        {{1, 2, 3, 4, 31, 32}, 2, 1, true, 2},
        {{2, 3, 4, 6, 8, 31}, 2, 1, false, 0},  // 2 odd: a miss of the must-pass category
    };
    for (const auto& c : cases) {
        config.allowFailCategories = c.allowFail;
        config.minFailCategories = c.minFail;
        FilterRecord r = Prepared(l, config);
        EXPECT_EQ(c.accepted, Accepts(r, c.line)) << testing::Joined(c.line) << " allow " << c.allowFail;
        EXPECT_EQ(c.failCount, r.failCount) << testing::Joined(c.line) << " allow " << c.allowFail;
    }
    // A strict test leaves failCount alone.
    FilterRecord r = Prepared(l, config);
    r.current = {1, 2, 3, 30, 31, 32, 0, 0};
    r.failCount = 5;
    EXPECT_EQ(0, StrictTest(5)(r));
    EXPECT_EQ(5, r.failCount);
}

// Each group test accepts exactly the lines whose group (GroupOf) is selected, on random lines and
// selections, for every category of several shapes.
TEST(TestTable, GroupTestsAgreeWithTheCatalogue) {
    std::mt19937 random(7);
    for (auto [n, k] : {std::pair{49, 6}, {30, 5}, {37, 6}, {60, 6}, {25, 5}}) {
        const Lottery l = MakeLottery(n, k);
        const FilterCatalogue& cat = l.catalogue;
        std::vector<int> pool(n);
        for (int i = 0; i < n; ++i) pool[i] = i + 1;
        for (int c = 0; c < GroupCategoryCount; ++c) {
            if (!cat.CategoryExists(c)) continue;
            for (int round = 0; round < 20; ++round) {
                FilterConfig config;
                for (int slot = 0; slot < MaxGroups; ++slot) config.selected[c][slot] = random() % 2;
                config.selected[c][random() % MaxGroups] = 1;  // in use
                FilterRecord strict = Prepared(l, config);
                config.allowFailCategories = 1;
                FilterRecord tolerant = Prepared(l, config);
                for (int i = 0; i < 100; ++i) {
                    std::shuffle(pool.begin(), pool.end(), random);
                    std::vector<int> line(pool.begin(), pool.begin() + k);
                    std::sort(line.begin(), line.end());
                    const int g = cat.GroupOf(c, testing::Bytes(line), l.history);
                    const int slot = IsUserCategory(c) ? g - 1 : g;
                    const bool selected = g >= 0 && slot >= 0 && config.selected[c][slot];
                    ASSERT_EQ(selected, Accepts(strict, line)) << "N " << n << " category " << c << " group "
                                                               << g << " line " << testing::Joined(line);
                    ASSERT_TRUE(Accepts(tolerant, line));
                    ASSERT_EQ(selected ? 0 : 1, tolerant.failCount);
                }
            }
        }
    }
}

// The lines a single selected group lets through are the group's expected count.
TEST(TestTable, AcceptedLinesMatchExpectedCounts) {
    const Lottery l = MakeLottery(30, 6);
    for (int c : {1, 2, 5, 13, 17, 20, 21}) {
        FilterConfig config;
        config.selected[c][1] = 1;
        FilterRecord r = Prepared(l, config);
        std::int64_t accepted = 0;
        ForEachLine(30, 6, [&](const std::vector<int>& line) { accepted += Accepts(r, line); });
        EXPECT_EQ(l.catalogue.ExpectedCount(c, IsUserCategory(c) ? 2 : 1), accepted) << "category " << c;
    }
}

TEST(TestTable, PadNeverCounts) {
    const Lottery l = MakeLottery(49, 5);
    FilterRecord r;
    r.config.bankerFlags[0] = 1;  // entry 0 belongs to no number
    r.config.bankerFlags[7] = 1;
    r.config.selected[category::Bankers][0] = 1;
    r.config.selected[8][0] = 1;  // With Last Draw: none of 1, 2, 3, 40, 41
    NumberSet set;
    set.members[0] = set.members[10] = 1;
    set.minCount = set.maxCount = 1;
    AddNumberSet(r.config, set);
    LoadLotteryData(r, l.catalogue);
    LoadDraws(r, l.history, 10);
    r.lastDrawFlags[0] = 1;
    FillTestTable(r);
    PrepareNumberSets(r);
    EXPECT_TRUE(Accepts(r, {7, 10, 20, 30, 45}));
    EXPECT_FALSE(Accepts(r, {8, 10, 20, 30, 45}));
}

TEST(TestTable, BankersPairsAndTriads) {
    const Lottery l = MakeLottery(49, 6);
    FilterConfig config;
    const int bankers[] = {7, 13};
    AddBankers(config, bankers);
    FilterRecord r = Prepared(l, config);
    EXPECT_TRUE(Accepts(r, {1, 7, 13, 20, 30, 40}));
    EXPECT_FALSE(Accepts(r, {1, 7, 14, 20, 30, 40}));

    FilterConfig pairsConfig;
    PairFilter pairs;
    AddPair(pairs, 1, 2);
    AddPair(pairs, 3, 4);
    AddPair(pairs, 5, 9);
    pairs.minCount = pairs.maxCount = 2;
    AddPairFilter(pairsConfig, pairs);
    TriadFilter triads;
    AddTriad(triads, 1, 2, 3);
    AddTriad(triads, 20, 21, 22);
    triads.minCount = 0;
    triads.maxCount = 1;
    AddTriadFilter(pairsConfig, triads);
    FilterRecord p = Prepared(l, pairsConfig);
    EXPECT_TRUE(Accepts(p, {1, 2, 3, 4, 10, 11}));    // two pairs (and one triad)
    EXPECT_FALSE(Accepts(p, {1, 2, 3, 10, 11, 12}));  // one pair
    EXPECT_FALSE(Accepts(p, {1, 2, 3, 4, 5, 9}));     // three pairs
    EXPECT_TRUE(Accepts(p, {1, 2, 5, 9, 20, 21}));    // no triad
    // A second pair filter must be met as well.
    PairFilter other;
    AddPair(other, 40, 41);
    other.minCount = 1;
    other.maxCount = 1;
    AddPairFilter(pairsConfig, other);
    FilterRecord p2 = Prepared(l, pairsConfig);
    EXPECT_FALSE(Accepts(p2, {1, 2, 3, 4, 10, 11}));
    EXPECT_TRUE(Accepts(p2, {1, 2, 3, 4, 40, 41}));
    // Both triads held: above the maximum.
    EXPECT_FALSE(Accepts(p2, {1, 2, 3, 20, 21, 22}));
}

TEST(TestTable, NumberSets) {
    const Lottery l = MakeLottery(49, 6);
    NumberSet low;  // 1..10: two or three of them
    for (int i = 1; i <= 10; ++i) low.members[i] = 1;
    low.minCount = 2;
    low.maxCount = 3;
    NumberSet first;  // the smallest number is one of 1..5
    for (int i = 1; i <= 5; ++i) first.members[i] = 1;
    first.ballPosition = 1;
    NumberSet high;  // exactly one of 40..49, locked
    for (int i = 40; i <= 49; ++i) high.members[i] = 1;
    high.minCount = high.maxCount = 1;
    high.locked = 1;

    FilterConfig config;
    for (const NumberSet& s : {low, first, high}) AddNumberSet(config, s);
    FilterRecord all = Prepared(l, config);
    EXPECT_TRUE(Accepts(all, {2, 7, 20, 30, 35, 45}));
    EXPECT_FALSE(Accepts(all, {6, 7, 20, 30, 35, 45}));  // smallest is 6
    EXPECT_FALSE(Accepts(all, {2, 7, 8, 9, 35, 45}));    // four of 1..10
    EXPECT_FALSE(Accepts(all, {2, 7, 20, 30, 44, 45}));  // two of 40..49

    config.allowFailSets = 1;
    FilterRecord one = Prepared(l, config);
    EXPECT_TRUE(Accepts(one, {6, 7, 20, 30, 35, 45}));   // one unlocked set missed
    EXPECT_FALSE(Accepts(one, {6, 7, 8, 9, 10, 45}));    // two missed
    EXPECT_FALSE(Accepts(one, {2, 7, 20, 30, 44, 45}));  // the locked set missed
    config.minFailSets = 1;
    FilterRecord mustFail = Prepared(l, config);
    EXPECT_EQ(2, mustFail.setsMayPass);
    EXPECT_FALSE(Accepts(mustFail, {2, 7, 20, 30, 35, 45}));  // misses none
    EXPECT_TRUE(Accepts(mustFail, {6, 7, 20, 30, 35, 45}));
}

TEST(TestTable, HistoryFilter) {
    const Lottery l = MakeLottery(49, 6);
    // Most recent draw 1, 2, 3, 40, 41, 42; 10 of the 12 draws in use.
    FilterConfig config;
    const int three[] = {3};
    SetHistoryFilter(config, false, three);
    FilterRecord reject = Prepared(l, config, 10);
    EXPECT_FALSE(Accepts(reject, {1, 2, 3, 10, 20, 30}));  // 3 with the most recent draw
    EXPECT_TRUE(Accepts(reject, {1, 2, 10, 20, 30, 45}));  // 2
    EXPECT_TRUE(Accepts(reject, {1, 2, 3, 40, 45, 46}));   // 4
    // 6, 11, 16 are three numbers of the fifth most recent draw and of no draw before it.
    EXPECT_FALSE(Accepts(reject, {6, 11, 16, 45, 46, 48}));
    FilterRecord fourDraws = Prepared(l, config, 4);
    EXPECT_TRUE(Accepts(fourDraws, {6, 11, 16, 45, 46, 48}));

    SetHistoryFilter(config, true, three);
    FilterRecord accept = Prepared(l, config, 10);
    EXPECT_TRUE(Accepts(accept, {1, 2, 3, 10, 20, 30}));
    EXPECT_FALSE(Accepts(accept, {1, 2, 10, 20, 30, 45}));
}

TEST(TestTable, TwoRecordsRunAtOnce) {
    const Lottery l = MakeLottery(40, 6);
    FilterConfig config;
    config.selected[0][2] = config.selected[0][3] = config.selected[0][4] = 1;
    config.selected[5][3] = config.selected[5][4] = config.selected[5][5] = 1;
    config.selected[3][0] = config.selected[3][1] = 1;
    config.selected[8][0] = config.selected[8][1] = 1;
    config.allowFailCategories = 1;
    NumberSet set;
    for (int i = 1; i <= 20; ++i) set.members[i] = 1;
    set.minCount = 2;
    set.maxCount = 4;
    AddNumberSet(config, set);
    const auto count = [&](FilterRecord& r) {
        std::int64_t accepted = 0;
        ForEachLine(40, 6, [&](const std::vector<int>& line) { accepted += Accepts(r, line); });
        return accepted;
    };
    FilterRecord alone = Prepared(l, config);
    const std::int64_t expected = count(alone);
    EXPECT_GT(expected, 0);
    FilterRecord a = alone;  // a copy, as the count thread takes it
    FillTestTable(a);
    PrepareNumberSets(a);
    FilterRecord b = Prepared(l, config);
    std::int64_t ca = 0, cb = 0;
    std::thread ta([&] { ca = count(a); });
    std::thread tb([&] { cb = count(b); });
    ta.join();
    tb.join();
    EXPECT_EQ(expected, ca);
    EXPECT_EQ(expected, cb);
}

}  // namespace
}  // namespace tessor
