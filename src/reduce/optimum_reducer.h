#pragma once
// Optimum reduction: much shorter reduced lists with the same guarantee as the standard reduction.
//
// The run starts with the standard reduction (its passes split over two threads) and then shrinks its
// best list by a weighted local search on both threads: with the list one line shorter than the best
// that holds the guarantee, each step drops the line whose loss costs least and adds the line of the full
// list that serves most of the lines now short of entries, where lines that stay short weigh more and
// more. Entry counts per full-list line are kept up to date line by line, so a step costs the lines it
// touches, never a full measure. A search that finds nothing shorter for a while starts again from its
// shortest cover, perturbed; the second thread also keeps dropped lines out for a while and now and then
// adds a random candidate. On a whole lottery (a full list holding at least half of all its lines) both
// threads anneal instead, each on its own schedule: a move swaps a chosen line for one differing from it
// in a number that serves a short line, and may raise the entries missing, so the search passes through
// lists that miss the guarantee; a fruitless round starts again from the shortest cover, one line less.
// The best list that holds the guarantee is kept at every moment, and is checked again from the lines
// themselves before it is offered.
//
// The guarantee: every line of the full list has at least min(N, what the full list can give it) lines of
// the reduced list sharing at least k numbers with it (the same as the standard's completed candidates).
//
// A GUI worker drives OptimumReducer (Start, Stop, Finish, as the standard Reducer) with the same
// ReductionListener: PassesProgress is the share of the time used, BestListChanged the size and coverage
// of each shorter list, ReductionDone the end. OptimumReductionJob can be driven directly.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "build/line.h"
#include "build/line_list.h"
#include "lottery/ports.h"
#include "reduce/coverage.h"
#include "reduce/reducer.h"

namespace tessor {

inline constexpr double DefaultOptimumSeconds = 60;

// How hard an optimum run works.
struct OptimumEffort {
    double seconds = DefaultOptimumSeconds;  // the whole run's time limit
    // Local search steps per thread, 0 for no limit. With a seed and a limit that the time does not cut
    // short, a run repeats exactly.
    std::int64_t maxSteps = 0;
};

// The standard reduction's targets for "Minimum entries" ("Maximum returns" has no optimum form).
bool IsValidOptimumTarget(const ReductionTarget& target, int numbersDrawn);

class OptimumReductionJob {
  public:
    // target: k, N, the passes of the standard start and the seed (without one the clock seeds the run).
    // Copies the full list; throws std::bad_alloc when the memory for the run cannot be had.
    OptimumReductionJob(const ReductionTarget& target, const LineList& full, const OptimumEffort& effort,
                        const Clock* clock);
    ~OptimumReductionJob();

    // Works on two threads of its own (both cores) until the time is up, the step limits are reached or
    // running turns false; the calling thread watches the time and the flag (every 20 ms) and is the only
    // one that calls the listener.
    void Run(const std::atomic<bool>& running, ReductionListener& listener);

    // The best list so far that holds the guarantee (any thread, at any moment). Empty only before the
    // standard start has produced a list.
    std::vector<Line> BestLines() const;
    std::int64_t BestCount() const { return m_bestCount.load(); }
    // The coverage of the kept list, measured once Run has returned.
    const CoverageStats& BestStats() const { return m_bestStats; }

    // What the run did, for tests and benchmarks.
    struct Counters {
        std::int64_t standardCount = 0;  // the size of the standard start list
        std::int64_t steps = 0;          // local search steps, both threads
        std::int64_t restarts = 0;       // searches started again from a perturbed shortest cover
        bool verified = false;           // the kept list was checked to hold the guarantee
        bool fellBack = false;           // the check failed and the start list was kept instead
    };
    const Counters& Stats() const { return m_counters; }

  private:
    void Publish(const std::vector<std::uint32_t>& positions);
    std::vector<std::uint32_t> BestPositions() const;
    bool HoldsGuarantee(const std::vector<std::uint32_t>& positions) const;
    CoverageStats Measure(const std::vector<std::uint32_t>& positions) const;

    ReductionTarget m_target;
    OptimumEffort m_effort;
    const Clock* m_clock;
    LineList m_fullList;
    std::vector<Line> m_lines;
    std::vector<std::uint64_t> m_masks;
    CoverageIndex m_fullIndex;
    std::vector<std::uint8_t> m_need;  // per full-list line: entries the guarantee asks for

    mutable std::mutex m_bestMutex;
    std::vector<std::uint32_t> m_best;  // full-list positions of the best list
    std::atomic<std::int64_t> m_bestCount{0};
    CoverageStats m_bestStats;
    Counters m_counters;
};

// The holder of an optimum run and its thread, shaped like Reducer.
class OptimumReducer {
  public:
    explicit OptimumReducer(ReductionListener* listener = nullptr);
    ~OptimumReducer();  // stops and joins the worker
    OptimumReducer(const OptimumReducer&) = delete;
    OptimumReducer& operator=(const OptimumReducer&) = delete;

    void SetListener(ReductionListener* listener) { m_listener = listener ? listener : &m_silent; }

    // As Reducer::Start, with the effort. False when nothing runs (a run still going, a
    // target that is not valid for optimum reduction, fewer than 2 lines, or "Out of memory.").
    bool Start(const ReductionTarget& target, const OptimumEffort& effort, const LineList& current,
               int numbersDrawn, ReductionState& state, const Clock& clock, Prompt& prompt);
    void Stop() { m_running.store(false, std::memory_order_relaxed); }
    bool Running() const { return m_active.load(); }
    void Wait();
    // As Reducer::Finish, on the list the run kept.
    ReductionOutcome Finish(LineList& current, ReductionState& state, Prompt& prompt);

    const OptimumReductionJob* Job() const { return m_job.get(); }

  private:
    ReductionListener m_silent;
    ReductionListener* m_listener = &m_silent;
    std::unique_ptr<OptimumReductionJob> m_job;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_active{false};
    bool m_toFinish = false;
    std::thread m_thread;
};

}  // namespace tessor
