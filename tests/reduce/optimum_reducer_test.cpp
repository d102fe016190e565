// Optimum reduction: for every target on small 6/25 and 5/30 lists the kept list holds its guarantee,
// worked out here line by line from the bytes, and is never longer than the standard start; a stop at any
// moment leaves a list that holds it; seeded runs with a step limit repeat, also through restarts and the
// annealing of a whole lottery; the holder ends as the standard reduction does.

#include "reduce/optimum_reducer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

#include "reduce_test_support.h"
#include "support/fake_ports.h"

namespace tessor {
namespace {

using testing::MakeLine;
using testing::RandomLines;
using testing::SlowCommon;
using testing::ToList;
using testing::ToVector;

// For each line of full: the lines of `of` sharing at least k numbers with it, from the bytes.
std::vector<int> PlainEntries(const std::vector<Line>& full, const std::vector<Line>& of, int k) {
    std::vector<int> entries;
    entries.reserve(full.size());
    for (const Line& f : full) {
        int n = 0;
        for (const Line& r : of) n += SlowCommon(f, r) >= k;
        entries.push_back(n);
    }
    return entries;
}

// The guarantee: every line of full has min(N, what full itself gives it) entries with k correct, and the
// kept lines are lines of full (each used at most as often as full holds it).
::testing::AssertionResult HoldsGuarantee(const std::vector<Line>& full, const std::vector<int>& available,
                                          const std::vector<Line>& kept, int k, int n) {
    std::map<std::uint64_t, int> left;
    for (const Line& f : full) ++left[f.Key()];
    for (const Line& r : kept)
        if (--left[r.Key()] < 0)
            return ::testing::AssertionFailure() << "a kept line is not in the full list";
    const std::vector<int> have = PlainEntries(full, kept, k);
    for (std::size_t i = 0; i < full.size(); ++i)
        if (have[i] < std::min(n, available[i]))
            return ::testing::AssertionFailure()
                   << "line " << i << " has " << have[i] << " entries, needs " << std::min(n, available[i]);
    return ::testing::AssertionSuccess();
}

class Recorder : public ReductionListener {
  public:
    void PassesProgress(int percent) override {
        EXPECT_GE(percent, last);
        EXPECT_LE(percent, 100);
        last = percent;
    }
    void BestListChanged(std::int64_t count, const CoverageStats&) override { bests.push_back(count); }
    void ReductionDone() override { ++done; }
    int last = 0;
    std::vector<std::int64_t> bests;
    int done = 0;
};

OptimumEffort Steps(std::int64_t steps) {
    return {30, steps};
}

TEST(OptimumReduction, EveryTargetHoldsItsGuarantee) {
    struct List {
        int highest, drawn;
        std::size_t count;
    };
    const List lists[] = {{25, 6, 300}, {25, 6, 1200}, {30, 5, 250}, {30, 5, 2000}};
    for (const List& l : lists) {
        const std::vector<Line> full = RandomLines(l.highest, l.drawn, l.count, unsigned(l.count));
        const LineList fullList = ToList(full);
        for (int k = 2; k < l.drawn; ++k) {
            const std::vector<int> available = PlainEntries(full, full, k);
            for (int n : WinningEntriesChoices) {
                // The targets take turns over the two lists of a lottery, so each list sees every k.
                if ((k + n) % 2 == int(l.count > 1000)) continue;
                SCOPED_TRACE(::testing::Message() << l.highest << "/" << l.drawn << " " << l.count
                                                  << " lines, " << k << " correct, " << n << " entries");
                const ReductionTarget target{k, n, false, 10, 17};
                OptimumReductionJob job(target, fullList, Steps(400), nullptr);
                const std::atomic<bool> running{true};
                Recorder rec;
                job.Run(running, rec);
                const std::vector<Line> kept = job.BestLines();
                ASSERT_FALSE(kept.empty());
                EXPECT_TRUE(HoldsGuarantee(full, available, kept, k, n));
                EXPECT_TRUE(job.Stats().verified);
                EXPECT_LE(job.BestCount(), job.Stats().standardCount);
                EXPECT_EQ(job.BestCount(), std::int64_t(kept.size()));
                EXPECT_EQ(rec.done, 1);
                ASSERT_FALSE(rec.bests.empty());
                EXPECT_EQ(rec.bests.front(), job.Stats().standardCount);
                EXPECT_EQ(rec.bests.back(), job.BestCount());
                EXPECT_TRUE(std::is_sorted(rec.bests.rbegin(), rec.bests.rend()));
                // The results are measured on the kept list.
                const CoverageStats slow = testing::SlowCoverage(full, kept);
                EXPECT_EQ(job.BestStats().bestMatchCount, slow.bestMatchCount);
                EXPECT_EQ(job.BestStats().fewestAtLeast, slow.fewestAtLeast);
            }
        }
    }
}

TEST(OptimumReduction, ShortensTheStandardList) {
    // Every line of 6/16 with 3 correct: the standard keeps far more than local search needs.
    const std::vector<Line> full = testing::AllLines(16, 6);
    OptimumReductionJob job({3, 1, false, 4, 3}, ToList(full), Steps(1500), nullptr);
    const std::atomic<bool> running{true};
    Recorder rec;
    job.Run(running, rec);
    EXPECT_LT(job.BestCount(), job.Stats().standardCount);
    EXPECT_GT(job.Stats().steps, 0);
    EXPECT_TRUE(HoldsGuarantee(full, PlainEntries(full, full, 3), job.BestLines(), 3, 1));
}

TEST(OptimumReduction, AStopAtAnyMomentLeavesAListThatHoldsTheGuarantee) {
    const std::vector<Line> full = RandomLines(25, 6, 1500, 21);
    const LineList fullList = ToList(full);
    const std::vector<int> available = PlainEntries(full, full, 3);
    for (int delayMs : {0, 2, 10, 40, 150}) {
        SCOPED_TRACE(delayMs);
        OptimumReductionJob job({3, 2, false, 20, 9}, fullList, {30, 0}, nullptr);
        std::atomic<bool> running{true};
        Recorder rec;
        std::thread worker([&] { job.Run(running, rec); });
        // Snapshots taken while the search runs hold the guarantee too.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs);
        do {
            const std::vector<Line> now = job.BestLines();
            if (!now.empty()) {
                EXPECT_TRUE(HoldsGuarantee(full, available, now, 3, 2));
                break;
            }
        } while (std::chrono::steady_clock::now() < until);
        std::this_thread::sleep_until(until);
        running = false;
        worker.join();
        EXPECT_EQ(rec.done, 1);
        const std::vector<Line> kept = job.BestLines();
        // Empty only when stopped before the standard reduction had a list.
        if (!kept.empty()) {
            EXPECT_TRUE(HoldsGuarantee(full, available, kept, 3, 2));
        }
        if (delayMs >= 150) {
            EXPECT_FALSE(kept.empty());
        }
    }
}

TEST(OptimumReduction, SeededRunsWithAStepLimitRepeat) {
    const LineList full = ToList(RandomLines(25, 6, 800, 5));
    std::vector<Line> first;
    for (int run = 0; run < 2; ++run) {
        OptimumReductionJob job({4, 1, false, 10, 77}, full, Steps(3000), nullptr);
        const std::atomic<bool> running{true};
        ReductionListener silent;
        job.Run(running, silent);
        if (run == 0)
            first = job.BestLines();
        else
            EXPECT_EQ(job.BestLines(), first);
    }
}

// Long enough for the searches to stall and start again from their shortest covers (perturbed): what
// they keep still holds the guarantee, is verified, and a seeded run still repeats.
TEST(OptimumReduction, RestartsKeepTheGuaranteeAndRepeat) {
    const std::vector<Line> full = RandomLines(25, 6, 800, 5);
    const LineList fullList = ToList(full);
    const std::vector<int> available = PlainEntries(full, full, 3);
    std::vector<Line> first;
    for (int run = 0; run < 2; ++run) {
        OptimumReductionJob job({3, 2, false, 10, 41}, fullList, Steps(30000), nullptr);
        const std::atomic<bool> running{true};
        Recorder rec;
        job.Run(running, rec);
        EXPECT_GT(job.Stats().restarts, 0);
        EXPECT_TRUE(job.Stats().verified);
        EXPECT_FALSE(job.Stats().fellBack);
        EXPECT_TRUE(HoldsGuarantee(full, available, job.BestLines(), 3, 2));
        EXPECT_TRUE(std::is_sorted(rec.bests.rbegin(), rec.bests.rend()));
        if (run == 0)
            first = job.BestLines();
        else
            EXPECT_EQ(job.BestLines(), first);
    }
}

// Every line of 6/16 and, for each, the lines of it sharing at least 3 numbers (worked out once).
const std::vector<Line>& Whole16() {
    static const std::vector<Line> full = testing::AllLines(16, 6);
    return full;
}
const std::vector<int>& Whole16Entries() {
    static const std::vector<int> entries = PlainEntries(Whole16(), Whole16(), 3);
    return entries;
}

// A whole lottery is searched by annealing (moves through lists that miss the guarantee) on both threads:
// with one entry and with two needed, what is kept holds the guarantee, is verified, is shorter than the
// standard start, only ever falls, and a seeded run with a step limit repeats after its restarts.
TEST(OptimumReduction, AnnealingOnAWholeLotteryKeepsTheGuaranteeAndRepeats) {
    const std::vector<Line>& full = Whole16();
    const LineList fullList = ToList(full);
    const std::vector<int>& available = Whole16Entries();
    for (int entries : {1, 2}) {
        SCOPED_TRACE(entries);
        std::vector<Line> first;
        for (int run = 0; run < 2; ++run) {
            OptimumReductionJob job({3, entries, false, 4, 13}, fullList, Steps(100000), nullptr);
            const std::atomic<bool> running{true};
            Recorder rec;
            job.Run(running, rec);
            EXPECT_GT(job.Stats().restarts, 0);
            EXPECT_TRUE(job.Stats().verified);
            EXPECT_FALSE(job.Stats().fellBack);
            EXPECT_LT(job.BestCount(), job.Stats().standardCount);
            EXPECT_TRUE(HoldsGuarantee(full, available, job.BestLines(), 3, entries));
            EXPECT_TRUE(std::is_sorted(rec.bests.rbegin(), rec.bests.rend()));
            if (run == 0)
                first = job.BestLines();
            else
                EXPECT_EQ(job.BestLines(), first);
        }
    }
}

// Stopped while the annealing runs, a whole-lottery reduction keeps a verified list that holds the
// guarantee.
TEST(OptimumReduction, AStopDuringTheAnnealingKeepsAVerifiedList) {
    const std::vector<Line>& full = Whole16();
    const std::vector<int>& available = Whole16Entries();
    for (int delayMs : {30, 300}) {
        SCOPED_TRACE(delayMs);
        OptimumReductionJob job({3, 1, false, 4, 5}, ToList(full), {30, 0}, nullptr);
        std::atomic<bool> running{true};
        Recorder rec;
        std::thread worker([&] { job.Run(running, rec); });
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        running = false;
        worker.join();
        EXPECT_EQ(rec.done, 1);
        const std::vector<Line> kept = job.BestLines();
        if (!kept.empty()) {
            EXPECT_TRUE(job.Stats().verified);
            EXPECT_TRUE(HoldsGuarantee(full, available, kept, 3, 1));
        }
    }
}

TEST(OptimumReducer, EndsAsTheStandardReduction) {
    const std::vector<Line> lines = RandomLines(25, 6, 600, 8);
    LineList current = ToList(std::vector<Line>(lines.rbegin(), lines.rend()));
    ReductionState state;
    test::FakePrompt prompt;
    test::FixedClock clock;
    Recorder rec;
    OptimumReducer reducer(&rec);
    ASSERT_TRUE(reducer.Start({3, 1, false, 10, 4}, Steps(2000), current, 6, state, clock, prompt));
    EXPECT_EQ(state.reducedBy, 3);
    reducer.Wait();
    const ReductionOutcome out = reducer.Finish(current, state, prompt);
    EXPECT_EQ(rec.done, 1);
    EXPECT_TRUE(out.showResults);
    EXPECT_FALSE(out.stopped);
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(ToVector(state.keptFullList), lines);
    EXPECT_TRUE(current.IsSorted());
    EXPECT_EQ(out.full, 600);
    EXPECT_EQ(out.reduced, current.Count());
    EXPECT_EQ(out.reduced, rec.bests.back());
    EXPECT_EQ(out.stats.fewestAtLeast, testing::SlowCoverage(lines, ToVector(current)).fewestAtLeast);
    EXPECT_TRUE(state.CanRestore());
}

TEST(OptimumReducer, RefusesWhatCannotRun) {
    LineList one = ToList({MakeLine({1, 2, 3, 4, 5, 6})});
    LineList some = ToList(RandomLines(25, 6, 50, 2));
    ReductionState state;
    test::FakePrompt prompt;
    test::FixedClock clock;
    OptimumReducer reducer;
    EXPECT_FALSE(reducer.Start({3, 1, false, 10, 1}, Steps(10), one, 6, state, clock, prompt));
    EXPECT_FALSE(
        reducer.Start({3, 1, true, 10, 1}, Steps(10), some, 6, state, clock, prompt));  // max returns
    EXPECT_FALSE(reducer.Start({5, 1, false, 10, 1}, Steps(10), some, 5, state, clock, prompt));
    EXPECT_EQ(state.reducedBy, 0);
    EXPECT_FALSE(reducer.Finish(some, state, prompt).ran);
}

}  // namespace
}  // namespace tessor
