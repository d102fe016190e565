#pragma once
// List reduction: a worker builds many candidate reduced lists by greedy scans over randomly shuffled
// copies of the full list, completes each so that it really holds its target, and keeps the best. At the
// end the best list becomes the current list and the full list is kept for "&Restore".
//
// The filters window owns a Reducer (the RAII holder of the job and its thread) and a ReductionState.
// It calls Start after the "Line Set Reduction Setup" dialog, Stop for "&Stop", and Finish once
// ReductionDone has arrived. The job itself (ReductionJob) runs on any thread and can be driven directly.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "build/build_options.h"
#include "build/line.h"
#include "build/line_list.h"
#include "lottery/ports.h"
#include "reduce/coverage.h"

namespace tessor {

// What a reduction works to (the answers of the setup dialog).
struct ReductionTarget {
    std::int32_t numbersCorrect = 3;  // k, reduceLevel: "At least &2" ... "At least &5"
    std::int32_t winningEntries = 1;  // N: 1, 2, 3, 5 or 10
    bool maxReturns = false;          // "Optimise for": "Maximum returns" rather than "Minimum entries"
    std::int32_t passes = DefaultPasses;
    // Runs repeat with a seed: the generator is seeded with it once. Without one it is seeded with the
    // millisecond tick count (mod 0x7FFF) as the run starts and after every pass.
    std::optional<std::uint32_t> seed;
};

// k from 2 to n - 1 (5 correct needs a 6-number lottery), N and the passes among the setup's choices.
bool IsValidTarget(const ReductionTarget& target, int numbersDrawn);

// What the worker tells the dialog (worker thread). Progress and the best list are reported only in the
// passes that show progress (about 100 of them); ReductionDone comes once at the end, however it ended.
class ReductionListener {
  public:
    virtual ~ReductionListener() = default;
    // The scan bar (the engine's progress message with -1).
    virtual void ScanProgress(int /*percent*/) {}
    // The passes bar (with 0), written "%d%%".
    virtual void PassesProgress(int /*percent*/) {}
    // A candidate was accepted: "Reduced list size       :" and the coverage rows.
    virtual void BestListChanged(std::int64_t /*count*/, const CoverageStats& /*stats*/) {}
    virtual void ReductionDone() {}
};

// The shuffle before every pass: for each position P from the first to the last, j = rand() mod 500
// picks a partner Q (the last line for j = 0 or j >= count; j - 1 for j above count / 2; otherwise
// P + 1 + j, or 0 past the end) and the two are swapped.
void ShuffleOrder(std::size_t count, Random& random,
                  const std::function<void(std::size_t, std::size_t)>& swap);
template <class T>
void ShuffleInPlace(std::span<T> items, Random& random) {
    ShuffleOrder(items.size(), random, [&](std::size_t p, std::size_t q) { std::swap(items[p], items[q]); });
}

// The best reduced list so far, as AcceptCandidate compares with it.
struct BestCandidate {
    std::int64_t count = 0;  // 0 before the first candidate is accepted
    CoverageStats stats;
};

// Whether a candidate of candCount lines replaces the best (k = numbers correct). measure gives the
// candidate's coverage of the full list; it is not called when a larger candidate is refused unmeasured
// (minimum entries). On acceptance best takes the count and the coverage.
bool AcceptCandidate(BestCandidate& best, std::int64_t candCount,
                     const std::function<CoverageStats()>& measure, int k, bool maxReturns);

// The reduction worker on a copy of the full list.
class ReductionJob {
  public:
    // Copies the full list. Throws std::bad_alloc when the memory for the run cannot be had; nothing is
    // allocated once the run has started. clock is needed only without a seed.
    ReductionJob(const ReductionTarget& target, const LineList& full, Random& random, const Clock* clock);

    // The worker procedure: runs until the passes are done or running turns false (tested at the top of
    // every step: once per pass, every twentieth of a scan in passes that show progress, and so often
    // in other passes that a stop never waits for a whole pass).
    void Run(const std::atomic<bool>& running, ReductionListener& listener);

    const std::vector<Line>& BestLines() const { return m_best; }
    const BestCandidate& Best() const { return m_bestSoFar; }

    // What the run did, for tests and benchmarks.
    struct Counters {
        std::int64_t passesRun = 0;
        std::int64_t offered = 0;   // candidates offered
        std::int64_t measured = 0;  // candidates whose coverage was measured
        std::int64_t accepted = 0;
        std::int64_t completionLines = 0;  // lines the completion added
        std::int64_t progressPasses = 0;   // passes that showed progress
    };
    const Counters& Stats() const { return m_counters; }
    std::int64_t ProgStep() const { return m_progStep; }
    std::int64_t ReportEvery() const { return m_reportEvery; }

  private:
    enum class Scan { Done, Interrupted };
    Scan RunScan(bool backward, int g, int m, const std::atomic<bool>& running, ReductionListener& listener);
    void ResetScan(bool backward, ReductionListener& listener);
    void Append(std::size_t pos);
    void EmptyCandidate();
    void Offer(ReductionListener& listener);
    void Complete();
    void EndOfPass(ReductionListener& listener);
    void Reseed();

    ReductionTarget m_target;
    int m_k, m_n, m_limit;
    bool m_simple;
    Random& m_random;
    const Clock* m_clock;

    // The full list in the order of the pass, and its number masks.
    std::vector<Line> m_lines;
    std::vector<std::uint64_t> m_masks;
    std::int64_t m_count;

    // The candidate: masks (oldest first), full-list positions, which positions it holds, and the same
    // lines bit-sliced for the scans' checks and the coverage.
    std::vector<std::uint64_t> m_candMasks;
    std::vector<std::size_t> m_candPos;
    std::vector<std::uint64_t> m_taken;  // bit per position
    CoverageIndex m_candIndex;

    // Completion scratch, sized once.
    CoverageIndex m_fullIndex;  // the full list in pass order
    bool m_fullIndexStale = true;
    std::vector<std::int32_t> m_entries;  // per position: candidate lines with at least k correct (up to N)
    std::vector<std::int32_t> m_gain;     // per position: short lines the line would cover
    struct GainEntry {
        std::int32_t gain;
        std::size_t pos;
    };
    std::vector<GainEntry> m_heap;
    std::vector<std::uint64_t> m_short;  // bit per position: fewer than N entries
    std::vector<std::uint64_t> m_near, m_near2;

    std::vector<Line> m_best;
    BestCandidate m_bestSoFar;

    // The state of the worker.
    int m_phase = 0;
    int m_entryLevel = 1;
    std::int64_t m_pos = 0;
    std::int64_t m_scanned = 0;
    std::int64_t m_sinceStopTest = 0;
    std::int64_t m_passesLeft;
    std::int64_t m_progStep, m_reportEvery;
    int m_lastPercent = 0;
    bool m_showProgress = false;
    Counters m_counters;
};

// What the filters window keeps about reductions.
struct ReductionState {
    std::int32_t reducedBy = 0;  // k of the last reduction; 0 when the current list is not a reduction result
    std::int32_t resultsShown = 0;  // 1 once the results have been shown for the current list
    LineList keptFullList;          // the full list, for "&Restore"
    CoverageStats bestStats;        // the coverage of the reduced list, for showing the results again

    // "Re&duce" is enabled only while the list is not a reduction result and holds at least 2 lines.
    bool CanReduce(std::int64_t lineCount) const { return reducedBy == 0 && lineCount >= 2; }
    // "&Restore" is enabled only while the list is a reduction result and the full list is kept.
    bool CanRestore() const { return reducedBy > 0 && !keptFullList.Empty(); }
    // "&Restore": the current list takes the kept full list back. The caller empties the line set title.
    void Restore(LineList& current);
    // A new build, load or analysed line: the remembered result and the kept list go.
    void Forget();
};

// What the end of a reduction leaves for the window.
struct ReductionOutcome {
    bool ran = false;
    bool stopped = false;
    bool outOfMemory = false;   // "Out of memory." was shown
    bool cannotReduce = false;  // "This list cannot be reduced." was shown
    bool showResults = false;   // the results dialog opens (ReductionResults with full and reduced below)
    bool empty = false;  // stopped before any candidate: the current list is empty, Restore brings it back
    std::int64_t full = 0;
    std::int64_t reduced = 0;
    CoverageStats stats;
};

// The end of a reduction on the interface thread: the full list (current) is sorted and kept, best becomes
// the current list, sorted; "This list cannot be reduced." when it is as long as the full list; "Out of
// memory." (and nothing changes) when best cannot be copied. stats is the coverage of best.
ReductionOutcome FinishReduction(LineList& current, ReductionState& state, Prompt& prompt,
                                 const std::vector<Line>& best, const CoverageStats& stats, bool stopped);

class Reducer {
  public:
    explicit Reducer(ReductionListener* listener = nullptr);
    // Stops and joins the worker.
    ~Reducer();
    Reducer(const Reducer&) = delete;
    Reducer& operator=(const Reducer&) = delete;

    void SetListener(ReductionListener* listener) { m_listener = listener ? listener : &m_silent; }

    // StartReduction: reducedBy = k, resultsShown = 0, and the worker starts on a copy of current. False
    // when nothing runs: a reduction still going, a target that is not valid, fewer than 2 lines, or
    // memory that ran out ("Out of memory." is shown); reducedBy is then 0 again.
    bool Start(const ReductionTarget& target, const LineList& current, int numbersDrawn,
               ReductionState& state, Random& random, const Clock& clock, Prompt& prompt);
    // "&Stop" (and closing the dialog): the worker ends at its next test and the normal end follows.
    void Stop() { m_running.store(false, std::memory_order_relaxed); }
    bool Running() const { return m_active.load(); }
    void Wait();

    // The end, once ReductionDone arrived: the full list is sorted and kept, the best list becomes the
    // current list, sorted; "This list cannot be reduced." when it is as long as the full list.
    ReductionOutcome Finish(LineList& current, ReductionState& state, Prompt& prompt);

    const ReductionJob* Job() const { return m_job.get(); }

  private:
    ReductionListener m_silent;
    ReductionListener* m_listener = &m_silent;
    std::unique_ptr<ReductionJob> m_job;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_active{false};
    bool m_toFinish = false;
    std::thread m_thread;
};

}  // namespace tessor
