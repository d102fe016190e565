#include "reduce/line_set_statistics.h"

#include <bit>
#include <new>

#include "lottery/messages.h"
#include "lottery/ports.h"
#include "reduce/messages.h"

namespace tessor {

void LineSetAssessment::Prepare(const LineList& lines) {
    m_index.Assign(lines);
    m_prepared = &lines;
    m_preparedCount = lines.Count();
    m_failed = false;
}

void LineSetAssessment::Begin() {
    m_stats.Reset();
}

void LineSetAssessment::Assess(const Line& line, const LineList& lines) {
    if (m_prepared != &lines || m_preparedCount != lines.Count()) {
        if (m_failed) return;
        try {
            Prepare(lines);
        } catch (const std::bad_alloc&) {
            m_failed = true;
            return;
        }
    }
    const std::uint64_t mask = NumberMask(line);
    if (mask == 0) return;
    const int last = 63 - std::countl_zero(mask);
    const std::uint64_t prefix = mask & ~(std::uint64_t{1} << last);
    if (prefix != m_index.Prefix()) m_index.SetPrefix(prefix);
    MatchHistogram hist;
    int best;
    m_index.HistogramWithLast(last, hist, best);
    AccumulateCoverage(m_stats, hist, best);
}

std::string LineStatisticsQuestion(bool filtersLoaded) {
    std::string text = std::string(msg::LineStatsNotReduced1) + "\n" + msg::LineStatsNotReduced2 + "\n" +
                       msg::LineStatsNotReduced3 + "\n" +
                       (filtersLoaded ? msg::LineStatsFilteredLines : msg::LineStatsAllLines);
    if (!filtersLoaded) text += std::string("\n") + msg::LineStatsLongTime1 + "\n" + msg::LineStatsLongTime2;
    return text;
}

bool StartLineSetStatistics(BuildEngine& engine, LineSetAssessment& assessment, bool filtersLoaded,
                            Prompt& prompt) {
    try {
        assessment.Prepare(engine.Lines());
    } catch (const std::bad_alloc&) {
        prompt.Tell(msg::OutOfMemory, Icon::Warning);
        return false;
    }
    engine.SetAssessment(&assessment);
    return engine.StartBuild(filtersLoaded ? BuildMode::AssessFilteredLines : BuildMode::AssessAllLines, 0);
}

ReductionResultsTexts LineSetStatisticsResults(const BuildEngine& engine, const LineSetAssessment& assessment,
                                               int numbersDrawn) {
    return ReductionResults(assessment.Stats(), engine.Found(), engine.Lines().Count(), numbersDrawn,
                            ResultsForm::LineStatistics);
}

}  // namespace tessor
