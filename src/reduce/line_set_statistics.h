#pragma once
// Line set statistics ("Line S&tats"): the current list is treated as a reduced list and measured, with
// the coverage of a reduction, against every line of the lottery (AssessAllLines) or every line the
// loaded filters accept (AssessFilteredLines). The build engine runs the enumeration; this is its
// per-line measurement.

#include <array>
#include <string>
#include <vector>

#include "build/build_engine.h"
#include "reduce/coverage.h"
#include "reduce/reduction_results.h"

namespace tessor {

// The coverage counters of a run of consecutive lines, with what is needed to join it after the run
// before it: CoverageRun{a..m} joined by CoverageRun{m..z} holds the same counters as one pass over a..z.
// The worst-covered line's counts depend on the order of the lines, so besides them the run keeps, over
// its lines with its best match, the fewest entries per level (least) and the worst entries folded on the
// lowest l levels alone (folds[l]). Lets several threads measure shares of the lines.
class CoverageRun {
  public:
    CoverageRun() { Reset(); }
    void Reset();
    void Add(const MatchHistogram& hist, int best);
    // This run, then the later one.
    void Join(const CoverageRun& later);
    const CoverageStats& Stats() const { return m_stats; }

  private:
    using Levels = std::array<std::int32_t, 5>;
    CoverageStats m_stats;
    Levels m_least{};
    std::array<Levels, 6> m_folds{};  // 1..5 levels; the full count of levels is the worst entries
};

class LineSetAssessment final : public LineAssessment {
  public:
    // Takes the list the lines will be measured against (the engine's current list) into the index.
    // Throws std::bad_alloc.
    void Prepare(const LineList& lines);
    // As a run starts: the counters are zeroed and bestMatch is 7.
    void Begin() override;
    // Build thread, once per line assessed. Lines come in the enumeration's order, so the numbers all but
    // the last share with the previous line are added up once.
    void Assess(const Line& line, const LineList& lines) override;
    // Every line at once, on several threads: a run per share, an index per worker.
    bool PrepareShares(int workers, int shares, const LineList& lines) override;
    void AssessLines(int worker, int share, std::uint64_t prefix, std::uint64_t lasts) override;
    void JoinShares() override;

    const CoverageStats& Stats() const { return m_stats; }
    // The list could not be indexed (memory): nothing was measured.
    bool Failed() const { return m_failed; }

  private:
    CoverageIndex m_index;
    const LineList* m_prepared = nullptr;
    std::int64_t m_preparedCount = -1;
    bool m_failed = false;
    CoverageStats m_stats;
    // Each on cache lines of its own: the workers write them at every line, and a neighbour's writes would
    // pull the line away from the other core.
    struct alignas(64) WorkerIndex {
        CoverageIndex index;
    };
    struct alignas(64) ShareRun {
        CoverageRun run;
    };
    std::vector<WorkerIndex> m_workerIndex;
    std::vector<ShareRun> m_runs;
};

// The "Line Set Statistics" question: with filtersLoaded the assessment is against the lines the filters
// accept, otherwise against every line of the lottery.
std::string LineStatisticsQuestion(bool filtersLoaded);

// Prepares the assessment and starts the run (AssessFilteredLines when filters are loaded, else
// AssessAllLines); false when nothing runs (see BuildEngine::StartBuild) or memory ran out ("Out of
// memory." is shown).
bool StartLineSetStatistics(BuildEngine& engine, LineSetAssessment& assessment, bool filtersLoaded,
                            Prompt& prompt);

// The results after the run ("Line Statistics Results"): full is the number of lines assessed.
ReductionResultsTexts LineSetStatisticsResults(const BuildEngine& engine, const LineSetAssessment& assessment,
                                               int numbersDrawn);

}  // namespace tessor
