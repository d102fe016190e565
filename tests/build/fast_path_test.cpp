// The fast enumeration against the plain one (odometer and test table): the same lines in the same order,
// forward and backward, accepted and rejected, and the same count, on many random selections of every kind
// and on hand-made ones at the edges of the number filters.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "build_test_support.h"

namespace tessor {
namespace {

using testing::Accepts;
using testing::CollectingSink;
using testing::ForEachLine;
using testing::MakeLottery;
using testing::Mix;
using testing::Prepared;
using testing::RandomConfig;
using testing::TestLottery;

::testing::AssertionResult SameLines(const std::vector<Line>& fast, const std::vector<Line>& plain) {
    // The default shape is only used to print the first differing line in a failure message.
    const LineShape shape{};
    // Lines are compared over the shorter length first, so the first mismatch is named before any
    // size difference is reported; with 5 fast and 4 plain lines that agree on the first 4, the
    // loop passes and only the size check below fails.
    for (std::size_t i = 0; i < std::min(fast.size(), plain.size()); ++i) {
        if (fast[i] != plain[i])
            return ::testing::AssertionFailure() << "line " << i << ": fast " << LineText(fast[i], shape)
                                                 << ", plain " << LineText(plain[i], shape);
    }
    if (fast.size() != plain.size())
        return ::testing::AssertionFailure() << fast.size() << " lines fast, " << plain.size() << " plain";
    return ::testing::AssertionSuccess();
}

// Compares every walk of the fast enumerator with the plain one. With `forwardOnly` just the forward
// accepted lines and the count (for the large lotteries).
void Compare(const TestLottery& l, FilterRecord& r, bool forwardOnly = false) {
    // The odometer steps through every k-of-n line, and the plain walk sorts each one into
    // accepted or rejected by asking Accepts; both lists come out in odometer order, which the
    // fast walks must reproduce exactly.
    const int n = l.catalogue.HighestNumber(), k = l.catalogue.NumbersDrawn();
    const Odometer o(n, k);
    std::vector<Line> accepted, rejected;
    ForEachLine(o, false, o.FirstLine(),
                [&](const Line& line) { (Accepts(r, line) ? accepted : rejected).push_back(line); });

    // The second constructor argument is false here and true for the backward walker below, and
    // each is checked against the matching plain walk.
    const FastEnumerator forward(r, false);
    ASSERT_TRUE(forward.Usable());
    {
        CollectingSink sink(forward);
        // ASSERT_TRUE returns from Compare at once, so a walk that fails to run is not followed by
        // comparisons against half-filled sinks.
        ASSERT_TRUE(forward.Visit(1, false, sink));
        EXPECT_TRUE(SameLines(sink.lines, accepted)) << "forward, accepted";
        // Every line of the lottery must pass through the walk whichever are kept, so passed
        // equals C(n, k); for 6/26 that is 230230.
        EXPECT_EQ(sink.passed, Combinations(k, n));
    }
    CountControl control;
    // Count must agree with the number of lines the plain walk accepted, without collecting them.
    EXPECT_EQ(forward.Count(control), std::int64_t(accepted.size()));
    // The large lotteries stop here, skipping the rejected and backward walks.
    if (forwardOnly) return;
    {
        CollectingSink sink(forward);
        // With true as the second argument the sink receives the rejected lines, which must match
        // the plain rejected list line for line.
        ASSERT_TRUE(forward.Visit(1, true, sink));
        EXPECT_TRUE(SameLines(sink.lines, rejected)) << "forward, rejected";
        EXPECT_EQ(sink.passed, Combinations(k, n));
    }

    // Backward from the last line, and from two below it (a reduced build with an odd number of passes).
    const FastEnumerator backward(r, true);
    ASSERT_TRUE(backward.Usable());
    // Each start line is walked backward plainly, keeping only the accepted lines, and the fast
    // backward walk must yield the same list.
    for (const Line& start : {o.LastLine(), o.OddPassesStart()}) {
        std::vector<Line> plain;
        ForEachLine(o, true, start, [&](const Line& line) {
            if (Accepts(r, line)) plain.push_back(line);
        });
        CollectingSink sink(backward);
        // The first argument counts from the top: a start whose last number is start[k-1] becomes
        // n + 1 - start[k-1], so for 6/26 a start ending in 26 gives 1, like the forward walk's 1.
        ASSERT_TRUE(backward.Visit(n + 1 - start[k - 1], false, sink));
        EXPECT_TRUE(SameLines(sink.lines, plain)) << "backward from " << LineText(start, {});
    }
    // The forward count above used a default control; the backward count runs on one thread and
    // must still equal the forward accepted count.
    control.threads = 1;
    EXPECT_EQ(backward.Count(control), std::int64_t(accepted.size()));
}

// One row of the random test: the lottery shape n/k, how many random selections to try, the mix
// handed unchanged to RandomConfig, and a label for the trace.
struct RandomCase {
    int n, k, configs;
    Mix mix;
    const char* what;
};

TEST(FastPath, RandomSelectionsMatchThePlainEnumeration) {
    const RandomCase cases[] = {
        {26, 6, 40, {false, false, 0.35, {}}, "6/26 groups"},
        // Counts, widths and sums alone: the lean walk with its plain last-number masks.
        {26, 6, 40, {false, false, 0.6, {0, 1, 2, 4, 5, 20, 21}}, "6/26 counts, widths and sums"},
        {26, 5, 30, {false, false, 0.6, {0, 1, 2, 4, 5, 8}}, "5/26 counts, widths and sums"},
        {26, 6, 40, {true, false, 0.35, {}}, "6/26 groups, failures allowed"},
        {26, 6, 60, {false, true, 0.25, {}}, "6/26 groups and number filters"},
        {26, 6, 60, {true, true, 0.25, {}}, "6/26 everything, failures allowed"},
        {26, 5, 40, {false, true, 0.3, {}}, "5/26 groups and number filters"},
        {26, 5, 40, {true, true, 0.3, {}}, "5/26 everything, failures allowed"},
        {30, 6, 10, {true, true, 0.3, {}}, "6/30 everything, failures allowed"},
        {35, 5, 10, {true, true, 0.3, {}}, "5/35 everything, failures allowed"},
        {37, 6, 3, {true, true, 0.3, {}}, "6/37 (its odd low numbers)"},
    };
    for (const RandomCase& c : cases) {
        const auto l = MakeLottery(c.n, c.k);
        // The seed is built from the case's numbers, for example 2660 for 6/26 without failures
        // allowed and 2661 with them, so a failing selection index can be replayed.
        std::mt19937 rng(unsigned(c.n * 100 + c.k * 10 + c.mix.tolerant));
        for (int i = 0; i < c.configs; ++i) {
            SCOPED_TRACE(fmt::format("{}, selection {}", c.what, i));
            FilterRecord r = Prepared(*l, RandomConfig(rng, *l, c.mix));
            Compare(*l, r);
            // The first failing selection ends the test, so one bad record does not repeat the
            // same failure through every remaining selection.
            if (HasFailure()) return;
        }
    }
}

// A single selection each for 6/49 and 6/60, compared forward only through Compare's forwardOnly
// flag.
TEST(FastPath, LargeLotteriesForward) {
    for (const auto& [n, tolerant] : {std::pair{49, false}, std::pair{60, true}}) {
        const auto l = MakeLottery(n, 6);
        // Seeded by n alone, so each lottery gets one fixed selection.
        std::mt19937 rng{unsigned(n)};
        SCOPED_TRACE(fmt::format("6/{}", n));
        FilterRecord r = Prepared(*l, RandomConfig(rng, *l, {tolerant, true, 0.3, {}}));
        Compare(*l, r, true);
    }
}

// Selections at the edges of what the masks fold, each compared in full with the plain enumeration.
TEST(FastPath, NumberFilterEdges) {
    const auto l30 = MakeLottery(30, 6, 150);  // more draws than one 64-bit word holds
    const auto l35 = MakeLottery(35, 5);
    // Builds a NumberSet whose members are flagged by number and which needs between lo and hi of
    // them in a line; the ball position and lock default to 0 and false.
    const auto setOf = [](std::vector<int> members, int lo, int hi, int ball = 0, bool locked = false) {
        NumberSet s;
        for (int x : members) s.members[x] = 1;
        s.minCount = lo;
        s.maxCount = hi;
        s.ballPosition = ball;
        s.locked = locked;
        return s;
    };
    // Each edge fills an empty FilterConfig through make; drawsInUse is passed to Prepared,
    // defaulting to 25 and raised to 150 or 100, or lowered to 0, by the History Filter cases.
    struct Edge {
        const char* what;
        const TestLottery* lottery;
        std::function<void(FilterConfig&)> make;
        int drawsInUse = 25;
    };
    const Edge edges[] = {
        {"a pair listed twice and a pair of one number", l30.get(),
         [](FilterConfig& c) {
             PairFilter p;
             // Pairs 0 and 1 are both {3, 5}, and pair 2 is {7, 7}, a single number named twice.
             p.first = {3, 3, 7, 9};
             p.second = {5, 5, 7, 12};
             p.minCount = 1;
             p.maxCount = 2;
             AddPairFilter(c, p);
         }},
        {"pairs naming numbers no line holds", l30.get(),
         [](FilterConfig& c) {
             PairFilter p;
             // Pair 0 is {3, 40} and pair 1 is {31, 2}, each naming a number above 30.
             p.first = {3, 31, 0, 4};
             p.second = {40, 2, 8, 6};
             p.first[3] = 4;
             p.minCount = 0;
             p.maxCount = 0;
             AddPairFilter(c, p);
         }},
        {"a triad with a number twice, three triad filters", l30.get(),
         [](FilterConfig& c) {
             for (int f = 0; f < 3; ++f) {
                 TriadFilter t;
                 // In every filter the first triad names 1 + f twice, as {1 + f, 1 + f, 9}; only
                 // the third filter needs at least one triad.
                 t.first = {1 + f, 2, 5, 11};
                 t.second = {1 + f, 6, 8, 12};
                 t.third = {9, 7, 20, 13};
                 t.minCount = f == 2 ? 1 : 0;
                 t.maxCount = 1;
                 AddTriadFilter(c, t);
             }
         }},
        {"more sets than the masks fold", l30.get(),
         [&](FilterConfig& c) {
             std::mt19937 rng(5);
             // Seventy sets of 20 random numbers from 1 to 30, each allowing 0 to 5 members,
             // together with entries 2 to 4 of category 0.
             for (int s = 0; s < 70; ++s) AddNumberSet(c, setOf(testing::RandomNumbers(rng, 30, 20), 0, 5));
             c.selected[0][2] = c.selected[0][3] = c.selected[0][4] = 1;
         }},
        {"more sets than the masks fold, failures allowed", l30.get(),
         [&](FilterConfig& c) {
             std::mt19937 rng(6);
             for (int s = 0; s < 70; ++s)
                 AddNumberSet(c, setOf(testing::RandomNumbers(rng, 30, 22), 1, 5, 0, s < 2));
             c.allowFailSets = 3;
             c.minFailSets = 1;
         }},
        {"the sixth ball of a 5-number lottery", l35.get(),
         [&](FilterConfig& c) {
             // Ball position 6 in a lottery that draws only five numbers, beside a set tied to
             // position 1.
             AddNumberSet(c, setOf({1, 2, 3, 4, 5, 6, 7, 8}, 0, 0, 6));
             AddNumberSet(c, setOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0, 0, 1));
             c.allowFailSets = 1;
         }},
        {"more sets must fail than there are", l30.get(),
         [&](FilterConfig& c) {
             // A single set, yet two failures are required: the plain and fast walks must still
             // agree on what is accepted.
             AddNumberSet(c, setOf({1, 2, 3, 4, 5, 6, 7, 8}, 1, 2));
             c.allowFailSets = 2;
             c.minFailSets = 2;
         }},
        {"ball positions both ends, locked", l30.get(),
         [&](FilterConfig& c) {
             // Sets tied to the first and the sixth ball of 6/30, the first one locked, plus one
             // tied to ball 3 in the middle.
             AddNumberSet(c, setOf({2, 4, 6, 8, 10}, 0, 0, 1, true));
             AddNumberSet(c, setOf({25, 26, 27, 28, 29, 30}, 0, 0, 6));
             AddNumberSet(c, setOf({11, 12, 13, 14, 15, 16}, 0, 0, 3));
             c.allowFailSets = 1;
         }},
        {"no failure allowed but at least one required", l30.get(),
         [](FilterConfig& c) {
             // At least one category failure is required while allowFailCategories keeps its
             // default value.
             c.selected[0][3] = 1;
             c.minFailCategories = 1;
         }},
        {"failures allowed, every category must pass, one failure required", l30.get(),
         [](FilterConfig& c) {
             c.selected[0][3] = c.selected[1][2] = 1;
             c.allowFailCategories = 2;
             c.minFailCategories = 1;
             c.mustPass[0] = c.mustPass[1] = 1;
         }},
        {"a banker count no line reaches", l30.get(),
         [](FilterConfig& c) {
             c.bankerFlags[4] = 1;
             // A banker count of 7, more than the six numbers a 6/30 line holds.
             c.selected[category::Bankers][0] = 7;
         }},
        {"bankers with spacings and consecutive numbers", l30.get(),
         [](FilterConfig& c) {
             const int bankers[] = {4, 17, 18};
             // 17 and 18 are consecutive bankers, tested together with spacing and
             // consecutive-number entries in categories 15, 16 and 19.
             AddBankers(c, bankers);
             c.selected[3][1] = c.selected[3][2] = 1;
             c.selected[15][0] = c.selected[15][1] = c.selected[16][4] = c.selected[19][6] = 1;
         }},
        {"History Filter, only accept, every count, 150 draws", l30.get(),
         [](FilterConfig& c) {
             const int counts[] = {2, 3, 4, 5, 6};
             SetHistoryFilter(c, true, counts);
         },
         150},
        {"History Filter, reject 3, with last draw", l30.get(),
         [](FilterConfig& c) {
             const int counts[] = {3};
             SetHistoryFilter(c, false, counts);
             c.selected[8][0] = c.selected[8][1] = 1;
         },
         100},
        {"History Filter with no draws in use", l30.get(),
         [](FilterConfig& c) {
             const int counts[] = {2};
             SetHistoryFilter(c, true, counts);
         },
         0},
        {"user ranges, failures allowed", l35.get(),
         [](FilterConfig& c) {
             c.selected[20][0] = c.selected[21][1] = 1;
             c.selected[4][2] = c.selected[5][3] = 1;
             c.allowFailCategories = 2;
             c.minFailCategories = 1;
         }},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.what);
        FilterConfig config;
        e.make(config);
        // Prepared receives the edge's drawsInUse, so the History Filter cases see 150, 100 or no
        // draws.
        FilterRecord r = Prepared(*e.lottery, config, e.drawsInUse);
        Compare(*e.lottery, r);
    }
}

// The count shares the work out to two threads; it reports progress on the calling thread up to every line,
// and gives up (-1) once its running flag is cleared.
TEST(FastPath, CountProgressAndStop) {
    const auto l = MakeLottery(49, 6);
    FilterConfig config;
    config.selected[0][3] = config.selected[1][2] = config.selected[1][3] = 1;
    FilterRecord r = Prepared(*l, config);
    const FastEnumerator walk(r, false);
    // Count reads the flag through control.running; the last part of the test clears it to stop a
    // count.
    std::atomic<bool> running{true};
    CountControl control;
    control.running = &running;
    const auto caller = std::this_thread::get_id();
    std::int64_t lastPassed = 0, lastAccepted = 0, calls = 0;
    // Each report must arrive on the thread that called Count, and neither total may go down
    // between reports.
    control.progress = [&](std::int64_t passed, std::int64_t accepted) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        EXPECT_GE(passed, lastPassed);
        EXPECT_GE(accepted, lastAccepted);
        lastPassed = passed;
        lastAccepted = accepted;
        ++calls;
    };
    // Three odd numbers and two or three low ones, counted plainly.
    std::int64_t expected = 0;
    const Odometer o(49, 6);
    // Expected total from the plain odometer walk, adding 1 for each accepted line.
    testing::ForEachLine(o, false, o.FirstLine(), [&](const Line& line) { expected += Accepts(r, line); });
    // On one thread every report comes from the caller's own walk, so their number does not depend on
    // how a busy machine shares its cores between the two walkers.
    control.threads = 1;
    EXPECT_EQ(walk.Count(control), expected);
    // The last report covers every 6/49 line, C(49, 6) = 13983816, together with the full accepted
    // total.
    EXPECT_EQ(lastPassed, Combinations(6, 49));
    EXPECT_EQ(lastAccepted, expected);
    // More than 100 reports shows that progress is reported during the walk and not only at its
    // end.
    EXPECT_GT(calls, 100);
    // Shared by two threads, the last report still holds the whole count.
    control.threads = 2;
    // The totals are reset so that only reports from the two-thread count can reach the full
    // values checked below.
    lastPassed = lastAccepted = 0;
    EXPECT_EQ(walk.Count(control), expected);
    EXPECT_EQ(lastPassed, Combinations(6, 49));
    EXPECT_EQ(lastAccepted, expected);

    // Once more than a million lines have passed, the callback clears the flag, and Count must
    // answer -1 instead of a partial total.
    control.progress = [&](std::int64_t passed, std::int64_t) {
        if (passed > 1000000) running = false;
    };
    EXPECT_EQ(walk.Count(control), -1);
    // Count also returns -1 when it is started with the flag already cleared.
    running = false;
    EXPECT_EQ(walk.Count(control), -1);
}

}  // namespace
}  // namespace tessor
