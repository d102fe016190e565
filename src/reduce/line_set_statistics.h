#pragma once
// Line set statistics ("Line S&tats"): the current list is treated as a reduced list and measured, with
// the coverage of a reduction, against every line of the lottery (AssessAllLines) or every line the
// loaded filters accept (AssessFilteredLines). The build engine runs the enumeration; this is its
// per-line measurement.

#include <string>

#include "build/build_engine.h"
#include "reduce/coverage.h"
#include "reduce/reduction_results.h"

namespace tessor {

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

    const CoverageStats& Stats() const { return m_stats; }
    // The list could not be indexed (memory): nothing was measured.
    bool Failed() const { return m_failed; }

  private:
    CoverageIndex m_index;
    const LineList* m_prepared = nullptr;
    std::int64_t m_preparedCount = -1;
    bool m_failed = false;
    CoverageStats m_stats;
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
