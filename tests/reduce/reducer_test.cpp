// The reduction: the shuffle, the comparison of candidates, the worker's offers and progress cadence, the
// guarantee of every reduced list measured from the bytes of the lines, and the end of a reduction on
// the holder's thread (stop, results, "This list cannot be reduced.", Restore).

#include "reduce/reducer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <deque>

#include "lottery/std_ports.h"
#include "reduce/messages.h"
#include "reduce/reduction_results.h"
#include "reduce_test_support.h"
#include "support/fake_ports.h"

namespace tessor {
namespace {

using testing::AllLines;
using testing::EntriesWithAtLeast;
using testing::MakeLine;
using testing::RandomLines;
using testing::SlowCommon;
using testing::SlowCoverage;
using testing::ToList;
using testing::ToVector;

// A Random that returns a scripted queue of values in order and records every seed it is given.
// Next pops the front, so a test must script at least as many values as the code under test draws.
class ScriptedRandom final : public Random {
  public:
    explicit ScriptedRandom(std::deque<int> values) : values(std::move(values)) {}
    void Seed(std::uint32_t s) override { seeds.push_back(s); }
    int Next() override {
        const int v = values.front();
        values.pop_front();
        return v;
    }
    std::deque<int> values;
    std::vector<std::uint32_t> seeds;
};

// Traced from the rule: position 3 draws 3, 3 + 1 + 3 = 7; position 4 draws 5, and 4 + 1 + 5 = 10
// is past the end, so its partner is 0; position 2 draws 7 > 5, so its partner is 7 - 1 = 6. Each
// position takes one value, so exactly ten values are scripted.
TEST(Shuffle, PartnerRule) {
    // count 10 (half 5): j = 0 -> last; j >= count -> last; j > 5 -> j - 1; else P + 1 + j or 0 past the end.
    ScriptedRandom random({0, 510, 7, 3, 5, 2, 499, 1, 1, 1});
    // Records the pair of positions of each swap that ShuffleOrder asks for, in the order it asks.
    std::vector<std::pair<std::size_t, std::size_t>> swaps;
    ShuffleOrder(10, random, [&](std::size_t p, std::size_t q) { swaps.emplace_back(p, q); });
    const std::vector<std::pair<std::size_t, std::size_t>> expect = {{0, 9}, {1, 9}, {2, 6}, {3, 7}, {4, 0},
                                                                     {5, 8}, {6, 9}, {7, 9}, {8, 0}, {9, 0}};
    EXPECT_EQ(swaps, expect);  // 510 mod 500 = 10 >= count; 499 >= count
}

// A shuffle only reorders. RandomLines returns its lines sorted, so sorting the shuffled copy must
// give back the original. The inequality check fails only if the seeded shuffle happens to leave
// all 1000 lines in place.
TEST(Shuffle, KeepsTheLines) {
    StdRandom random(5);
    auto lines = RandomLines(49, 6, 1000, 1);
    auto shuffled = lines;
    ShuffleInPlace(std::span<Line>(shuffled), random);
    EXPECT_NE(shuffled, lines);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, lines);
}

// Builds stats with only worstEntries and bestMatchCount set; every other counter keeps its
// default, so candidates differ only where a case says.
CoverageStats Stats(std::array<std::int32_t, 5> worst, std::array<std::int32_t, 5> bestMatchCount = {}) {
    CoverageStats s;
    s.worstEntries = worst;
    s.bestMatchCount = bestMatchCount;
    return s;
}

// Each case gives the current best, a candidate's line count and stats, the expected verdict, and
// whether the candidate had to be measured. With minimum entries, a larger candidate is refused
// before measuring. Equal counts compare worstEntries from 6 correct down to 2 correct. If all are
// equal, bestMatchCount[k-1] breaks the tie, and bestMatchCount[1] alone does not. With maximum
// returns, worstEntries[k-2] per line decides: 1/30 is below 2/40, so that candidate is refused.
// 1/20 equals 2/40, so the smaller count wins.
TEST(AcceptCandidate, ComparesAsDescribed) {
    struct Case {
        const char* what;
        bool maxReturns;
        std::int64_t bestCount, candCount;
        CoverageStats best, cand;
        bool accepted, measured;
    };
    const int k = 3;  // worstEntries[1] is the ratio level, bestMatchCount[2] the tie breaker
    const Case cases[] = {
        {"first candidate", false, 0, 50, {}, Stats({1, 1, 0, 0, 0}), true, true},
        {"larger, minimum entries", false, 40, 41, Stats({1, 1, 0, 0, 0}), Stats({9, 9, 9, 9, 0}), false,
         false},
        {"smaller", false, 40, 39, Stats({9, 9, 0, 0, 0}), Stats({1, 1, 0, 0, 0}), true, true},
        {"equal, more at 5 correct", false, 40, 40, Stats({1, 1, 1, 0, 0}), Stats({0, 0, 0, 1, 0}), true,
         true},
        {"equal, fewer at 4 correct", false, 40, 40, Stats({5, 5, 2, 0, 0}), Stats({9, 9, 1, 0, 0}), false,
         true},
        {"equal, more at 2 correct", false, 40, 40, Stats({5, 5, 2, 0, 0}), Stats({6, 5, 2, 0, 0}), true,
         true},
        {"all equal, more best k+1", false, 40, 40, Stats({5, 5, 2, 0, 0}, {0, 3, 7, 0, 0}),
         Stats({5, 5, 2, 0, 0}, {0, 9, 8, 0, 0}), true, true},
        {"all equal, same best k+1", false, 40, 40, Stats({5, 5, 2, 0, 0}, {0, 3, 7, 0, 0}),
         Stats({5, 5, 2, 0, 0}, {0, 9, 7, 0, 0}), false, true},
        // Maximum returns: worstEntries[k-2] per line decides first (2/40 < 3/50).
        {"max returns, larger but better ratio", true, 40, 50, Stats({0, 2, 0, 0, 0}), Stats({0, 3, 0, 0, 0}),
         true, true},
        {"max returns, smaller but worse ratio", true, 40, 30, Stats({0, 2, 0, 0, 0}), Stats({0, 1, 0, 0, 0}),
         false, true},
        {"max returns, equal ratio, smaller", true, 40, 20, Stats({0, 2, 0, 0, 0}), Stats({0, 1, 0, 0, 0}),
         true, true},
    };
    // Each case starts from its own BestCandidate. After the call, best must hold the candidate's
    // count and stats exactly when it was accepted, and keep the old ones otherwise.
    for (const Case& c : cases) {
        BestCandidate best{c.bestCount, c.best};
        bool measured = false;
        // The lambda stands for the costly measurement. It sets measured so the test can tell
        // whether AcceptCandidate asked for the stats or decided from the counts alone.
        const bool accepted = AcceptCandidate(
            best, c.candCount,
            [&] {
                measured = true;
                return c.cand;
            },
            k, c.maxReturns);
        EXPECT_EQ(accepted, c.accepted) << c.what;
        EXPECT_EQ(measured, c.measured) << c.what;
        EXPECT_EQ(best.count, c.accepted ? c.candCount : c.bestCount) << c.what;
        EXPECT_EQ(best.stats, c.accepted ? c.cand : c.best) << c.what;
    }
}

// A listener that stores every progress figure and every best count it receives, and counts the
// completion calls, so tests can check their cadence afterwards.
class Recorder : public ReductionListener {
  public:
    void ScanProgress(int percent) override { scans.push_back(percent); }
    void PassesProgress(int percent) override { passes.push_back(percent); }
    void BestListChanged(std::int64_t count, const CoverageStats&) override { bests.push_back(count); }
    void ReductionDone() override { ++done; }
    std::vector<int> scans, passes;
    std::vector<std::int64_t> bests;
    int done = 0;
};

// What a finished job leaves behind: its best lines, its counters, and the best candidate with its
// stats.
struct RunResult {
    std::vector<Line> best;
    ReductionJob::Counters counters;
    BestCandidate bestSoFar;
};

// Runs a job to its end on the calling thread. running is set once and never cleared, and no clock
// is given. A target without a seed gets 1234, so runs repeat. When no recorder is passed, a local
// one absorbs the callbacks.
RunResult Reduce(const std::vector<Line>& full, ReductionTarget target, Recorder* recorder = nullptr) {
    if (!target.seed) target.seed = 1234;
    StdRandom random;
    const LineList list = ToList(full);
    ReductionJob job(target, list, random, nullptr);
    const std::atomic<bool> running{true};
    Recorder own;
    job.Run(running, recorder ? *recorder : own);
    return {job.BestLines(), job.Stats(), job.Best()};
}

// The target is 3 correct, 1 entry, minimum entries, 10 passes. Each pass offers two candidates,
// one from the forward scan and one from the backward scan, so 20 are offered. A single entry
// needs no completion lines.
TEST(ReductionWorker, SimpleTargetOffersBothScansOfEveryPass) {
    const auto full = RandomLines(30, 6, 400, 2);
    Recorder rec;
    const RunResult run = Reduce(full, {3, 1, false, 10, {}}, &rec);
    EXPECT_EQ(run.counters.passesRun, 10);
    EXPECT_EQ(run.counters.offered, 20);
    EXPECT_EQ(run.counters.completionLines, 0);
    EXPECT_EQ(rec.done, 1);
    // Ten passes: every pass shows progress, the passes bar climbs 10 % a pass.
    EXPECT_EQ(run.counters.progressPasses, 10);
    EXPECT_EQ(rec.passes, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    // Each scan reports every 400 / 20 + 1 = 21 lines, so 19 times, plus its resets and the backward
    // scan's final figure.
    EXPECT_EQ(std::count_if(rec.scans.begin(), rec.scans.end(), [](int p) { return p > 0; }),
              10 * (2 * 19 + 1));
}

// ReportEvery is the number of passes per progress report: 1000 passes gives 10 and 5000 gives 50.
// It never falls below 1, so 10 passes report every pass. The number of reporting passes is
// therefore passes / ReportEvery, which is 100 or the pass count when that is smaller. The scan
// step for 60 lines is 60 / 20 + 1 = 4.
TEST(ReductionWorker, ProgressCadence) {
    const auto full = RandomLines(25, 5, 60, 4);
    struct Case {
        int passes;
        std::int64_t reportEvery, progressPasses;
    };
    for (const Case& c : {Case{100, 1, 100}, Case{1000, 10, 100}, Case{10, 1, 10}, Case{5000, 50, 100}}) {
        StdRandom random;
        const LineList list = ToList(full);
        ReductionJob job({2, 1, false, c.passes, 1}, list, random, nullptr);
        EXPECT_EQ(job.ReportEvery(), c.reportEvery);
        EXPECT_EQ(job.ProgStep(), 60 / 20 + 1);
        const std::atomic<bool> running{true};
        Recorder rec;
        job.Run(running, rec);
        EXPECT_EQ(job.Stats().progressPasses, c.progressPasses) << c.passes;
        EXPECT_EQ(job.Stats().passesRun, c.passes);
    }
}

// With minimum entries, some offered candidates are larger than the best and are refused
// unmeasured, so measured falls below offered. With maximum returns, the ratio needs the stats, so
// every offer is measured.
TEST(ReductionWorker, LargerCandidatesAreRefusedUnmeasuredForMinimumEntries) {
    const auto full = RandomLines(30, 6, 500, 8);
    const RunResult min = Reduce(full, {3, 1, false, 20, {}});
    EXPECT_LT(min.counters.measured, min.counters.offered);
    const RunResult max = Reduce(full, {3, 1, true, 20, {}});
    EXPECT_EQ(max.counters.measured, max.counters.offered);
}

// Two runs with seed 77 must reduce to the same lines. The second half spies on seeding: the ticks
// are 0x7FFF * 3 + 42, so every seed is 42. Three passes give four seeds, one at the start and one
// after each pass.
TEST(ReductionWorker, SeedRepeatsAndTicksSeedOtherwise) {
    const auto full = RandomLines(35, 6, 600, 9);
    const RunResult a = Reduce(full, {3, 2, false, 5, 77});
    const RunResult b = Reduce(full, {3, 2, false, 5, 77});
    EXPECT_EQ(a.best, b.best);

    // Without a seed the generator is seeded with the tick count mod 0x7FFF as the run starts and after
    // every pass.
    StdRandom inner;
    // Forwards every call to a real generator, so the job still runs on real numbers while the
    // seeds are recorded.
    struct Spy final : Random {
        Random& inner;
        std::vector<std::uint32_t> seeds;
        explicit Spy(Random& r) : inner(r) {}
        void Seed(std::uint32_t s) override {
            seeds.push_back(s);
            inner.Seed(s);
        }
        int Next() override { return inner.Next(); }
    } spy(inner);
    test::FixedClock clock;
    clock.ticks = 0x7FFF * 3 + 42;
    const LineList list = ToList(full);
    ReductionJob job({3, 1, false, 3, {}}, list, spy, &clock);
    const std::atomic<bool> running{true};
    Recorder rec;
    job.Run(running, rec);
    EXPECT_EQ(spy.seeds, (std::vector<std::uint32_t>{42, 42, 42, 42}));
}

// Every reduced list holds its target and its stated guarantee, for every target, measured from the bytes
// of the lines. Where a line of the full list cannot have N entries, every line near it is in the list.
void ExpectTargetHeld(const std::vector<Line>& full, const ReductionTarget& target) {
    const RunResult run = Reduce(full, target);
    const std::string what =
        fmt::format("k={} N={} {} passes={} lines={}", target.numbersCorrect, target.winningEntries,
                    target.maxReturns ? "max" : "min", target.passes, full.size());
    // An empty reduction would make the later min_element calls meaningless, so it stops the check
    // here.
    ASSERT_FALSE(run.best.empty()) << what;
    // Reduced lines are lines of the full list, each once.
    std::vector<Line> sorted = run.best;
    std::sort(sorted.begin(), sorted.end());
    // A reduced line must not repeat, and every reduced line must come from the sorted full list.
    // std::includes needs both ranges sorted, which is why the copy is sorted first.
    ASSERT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << what;
    ASSERT_TRUE(std::includes(full.begin(), full.end(), sorted.begin(), sorted.end())) << what;

    const int k = target.numbersCorrect;
    const auto entries = EntriesWithAtLeast(full, run.best, k);
    // A full line short of N entries at k correct is allowed only when it cannot have more. That
    // holds when every full line sharing k or more numbers with it is already in the reduced list.
    for (std::size_t f = 0; f < full.size(); ++f) {
        if (entries[f] >= target.winningEntries) continue;
        for (const Line& near : full) {
            if (std::popcount(testing::Bits(full[f]) & testing::Bits(near)) >= k) {
                ASSERT_TRUE(std::binary_search(sorted.begin(), sorted.end(), near))
                    << what << ": line " << f << " has " << entries[f] << " entries";
            }
        }
    }

    // The coverage reported is the coverage of the list, and its guarantee holds for every line.
    const CoverageStats slow = SlowCoverage(full, run.best);
    // bestMatchCount and maxEntries do not depend on the order of the reduced lines, so they must
    // equal the slow count from the bytes.
    EXPECT_EQ(run.bestSoFar.stats.bestMatchCount, slow.bestMatchCount) << what;
    EXPECT_EQ(run.bestSoFar.stats.maxEntries, slow.maxEntries) << what;
    ASSERT_TRUE(run.bestSoFar.stats.Guaranteed()) << what;
    const auto g = *run.bestSoFar.stats.Guaranteed();
    // t is the highest level at which every full line shares at least that many numbers with some
    // reduced line. Starting at 7 means not yet found. Level 0 is reached by any non-empty list,
    // so the loop always sets t.
    int t = 7;
    for (int level = 6; level >= 0 && t == 7; --level) {
        const auto reached = EntriesWithAtLeast(full, run.best, level);
        if (*std::min_element(reached.begin(), reached.end()) > 0) t = level;
    }
    const auto atT = EntriesWithAtLeast(full, run.best, t);
    // The guarantee must name level t and the fewest entries any full line has at t. It can never
    // be weaker than the target's k.
    EXPECT_EQ(g.correct, t) << what;
    EXPECT_EQ(g.entries, *std::min_element(atT.begin(), atT.end())) << what;
    EXPECT_GE(g.correct, k) << what;
}

// Targets of 2 or 3 correct run on 2500 random lines of 49 numbers. Targets of 4 or 5 correct run
// on all 1716 lines of 13 numbers, where lines overlap enough for those levels to matter. Two
// passes keep the 40 runs short.
TEST(ReductionGuarantee, EveryTargetOnSixNumberLists) {
    const auto sparse = RandomLines(49, 6, 2500, 21);  // lines share few numbers
    const auto dense = AllLines(13, 6);                // 1716 lines of 13 numbers
    for (int k : {2, 3, 4, 5}) {
        for (int n : {1, 2, 3, 5, 10}) {
            for (bool maxReturns : {false, true}) {
                const auto& full = k <= 3 ? sparse : dense;
                ExpectTargetHeld(full, {k, n, maxReturns, 2, {}});
            }
        }
    }
}

// Lines of five numbers from 30. Maximum returns is tried only at 3 correct.
TEST(ReductionGuarantee, EveryTargetOnAFiveNumberList) {
    const auto full = RandomLines(30, 5, 3000, 5);
    for (int k : {2, 3, 4}) {
        for (int n : {1, 2, 3, 5, 10}) ExpectTargetHeld(full, {k, n, k == 3, 2, {}});
    }
}

// A target of 2 or more entries: the scans alone leave lines with a single entry (one line with more
// than k correct keeps every later scan from giving them another).
TEST(ReductionGuarantee, CompletionAddsWhatTheScansLeaveShort) {
    // At 2 entries, the scans leave some lines short, so completion must add lines until every
    // full line has at least 2 entries at 3 correct. rfind at position 0 checks that the text
    // begins with the prefix.
    const auto full = RandomLines(40, 6, 3000, 31);
    const RunResult run = Reduce(full, {3, 2, false, 3, {}});
    EXPECT_GT(run.counters.completionLines, 0);
    const auto entries = EntriesWithAtLeast(full, run.best, 3);
    EXPECT_GE(*std::min_element(entries.begin(), entries.end()), 2);
    EXPECT_EQ(GuaranteeText(run.bestSoFar.stats).rfind("Guaranteed minimum win: ", 0), 0u);
}

// ---- the holder ----

class StopAtFirstScan : public Recorder {
  public:
    // Stops the holder from inside the first scan progress report, so the run ends before any
    // candidate is offered.
    Reducer* reducer = nullptr;
    void ScanProgress(int percent) override {
        Recorder::ScanProgress(percent);
        if (reducer) reducer->Stop();
    }
};

// The list is handed over in reverse. Start sets reducedBy at once, here 3. Wait blocks until the
// worker ends, and Finish on this thread swaps in the reduced list, keeps the full list sorted in
// keptFullList and counts the results as shown. After that, the list cannot be reduced again until
// Restore returns the full list and clears that state.
TEST(Reducer, EndOfAReduction) {
    const auto lines = RandomLines(30, 6, 800, 6);
    LineList current = ToList(lines);
    // The full list arrives in any order; it is kept sorted.
    std::vector<Line> reversed(lines.rbegin(), lines.rend());
    current = ToList(reversed);
    ReductionState state;
    ASSERT_TRUE(state.CanReduce(current.Count()));
    test::FakePrompt prompt;
    test::FixedClock clock;
    StdRandom random;
    Recorder rec;
    Reducer reducer(&rec);
    ASSERT_TRUE(reducer.Start({3, 1, false, 10, 5}, current, 6, state, random, clock, prompt));
    EXPECT_EQ(state.reducedBy, 3);
    reducer.Wait();
    const ReductionOutcome out = reducer.Finish(current, state, prompt);
    EXPECT_EQ(rec.done, 1);
    EXPECT_TRUE(out.ran);
    EXPECT_FALSE(out.stopped);
    EXPECT_TRUE(out.showResults);
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(state.resultsShown, 1);
    EXPECT_EQ(ToVector(state.keptFullList), lines);
    EXPECT_TRUE(current.IsSorted());
    EXPECT_EQ(out.reduced, current.Count());
    EXPECT_EQ(out.full, 800);
    // Measured in the order of its pass, the coverage holds what does not depend on the order.
    const CoverageStats slow = SlowCoverage(lines, ToVector(current));
    EXPECT_EQ(out.stats.bestMatchCount, slow.bestMatchCount);
    EXPECT_EQ(out.stats.maxEntries, slow.maxEntries);
    EXPECT_EQ(out.stats.fewestAtLeast, slow.fewestAtLeast);
    EXPECT_FALSE(state.CanReduce(current.Count()));
    ASSERT_TRUE(state.CanRestore());

    state.Restore(current);
    EXPECT_EQ(ToVector(current), lines);
    EXPECT_EQ(state.reducedBy, 0);
    EXPECT_EQ(state.resultsShown, 0);
    EXPECT_TRUE(state.keptFullList.Empty());
}

// Each pair of these lines shares exactly one number. At 2 correct, every candidate keeps all four
// lines, so Finish shows the information message and leaves the list untouched. The full list is
// still kept, so Restore stays possible, while no results count as shown.
TEST(Reducer, ListThatCannotBeReduced) {
    // No two lines share 2 numbers: every candidate holds every line.
    const std::vector<Line> lines = {MakeLine({1, 2, 3, 4, 5, 6}), MakeLine({1, 7, 8, 9, 10, 11}),
                                     MakeLine({2, 7, 12, 13, 14, 15}), MakeLine({3, 8, 12, 16, 17, 18})};
    LineList current = ToList(lines);
    ReductionState state;
    test::FakePrompt prompt;
    test::FixedClock clock;
    StdRandom random;
    Reducer reducer;
    ASSERT_TRUE(reducer.Start({2, 1, false, 10, {}}, current, 6, state, random, clock, prompt));
    reducer.Wait();
    const ReductionOutcome out = reducer.Finish(current, state, prompt);
    EXPECT_TRUE(out.cannotReduce);
    EXPECT_FALSE(out.showResults);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "This list cannot be reduced.");
    EXPECT_EQ(prompt.shown[0].icon, Icon::Information);
    EXPECT_EQ(ToVector(current), lines);
    EXPECT_EQ(ToVector(state.keptFullList), lines);
    EXPECT_EQ(state.resultsShown, 0);
    EXPECT_TRUE(state.CanRestore());
}

// Stopping at the first scan report with 3000 lines and 100 passes means no best was ever found.
// The outcome is stopped and empty, the current list is left empty, and no message is shown.
// ReductionDone is still reported once, and Restore brings back every line.
TEST(Reducer, StopBeforeTheFirstCandidate) {
    const auto lines = RandomLines(40, 6, 3000, 7);
    LineList current = ToList(lines);
    ReductionState state;
    test::FakePrompt prompt;
    test::FixedClock clock;
    StdRandom random;
    StopAtFirstScan rec;
    Reducer reducer(&rec);
    rec.reducer = &reducer;
    ASSERT_TRUE(reducer.Start({3, 2, false, 100, 1}, current, 6, state, random, clock, prompt));
    reducer.Wait();
    const ReductionOutcome out = reducer.Finish(current, state, prompt);
    EXPECT_TRUE(out.stopped);
    EXPECT_TRUE(out.empty);
    EXPECT_TRUE(rec.bests.empty());
    EXPECT_EQ(rec.done, 1);
    EXPECT_TRUE(current.Empty());
    EXPECT_TRUE(prompt.shown.empty());
    state.Restore(current);
    EXPECT_EQ(ToVector(current), lines);
}

// Each call is refused: a single line, 5 correct on lines of 5 numbers, 11 winning entries, and
// zero passes. A refused Start leaves reducedBy at 0, and Finish without a run reports ran false
// and keeps both lines.
TEST(Reducer, RefusesWhatCannotRun) {
    LineList one = ToList({MakeLine({1, 2, 3, 4, 5, 6})});
    LineList two = ToList({MakeLine({1, 2, 3, 4, 5, 6}), MakeLine({1, 2, 3, 4, 5, 7})});
    ReductionState state;
    test::FakePrompt prompt;
    test::FixedClock clock;
    StdRandom random;
    Reducer reducer;
    EXPECT_FALSE(reducer.Start({3, 1, false, 10, {}}, one, 6, state, random, clock, prompt));
    EXPECT_FALSE(reducer.Start({5, 1, false, 10, {}}, two, 5, state, random, clock, prompt));  // 5 of 5
    EXPECT_FALSE(reducer.Start({3, 11, false, 10, {}}, two, 6, state, random, clock, prompt));
    EXPECT_FALSE(reducer.Start({3, 1, false, 0, {}}, two, 6, state, random, clock, prompt));
    EXPECT_EQ(state.reducedBy, 0);
    // Finishing without a run changes nothing.
    EXPECT_FALSE(reducer.Finish(two, state, prompt).ran);
    EXPECT_EQ(two.Count(), 2);
}

}  // namespace
}  // namespace tessor
