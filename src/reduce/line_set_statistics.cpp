/*
 * Measures a list of lines as if it were a reduced list, either one assessed line at a time or in
 * shares on several threads. Assess takes each line's match histogram from a CoverageIndex and
 * adds it to the counters with AccumulateCoverage. On the threaded path, PrepareShares gives each
 * worker its own copy of the index and each share a CoverageRun; AssessLines fills the runs, and
 * JoinShares joins them in share order into the statistics that Stats returns. Beside the
 * counters, CoverageRun keeps the fewest entries per level and the worst entries folded on fewer
 * levels, so Join can rebuild the worst-line counts, which depend on line order.
 */
#include "reduce/line_set_statistics.h"

#include <algorithm>
#include <bit>
#include <new>

#include "lottery/messages.h"
#include "lottery/ports.h"
#include "reduce/messages.h"

namespace tessor {

// ---- CoverageRun ----

namespace {
using Levels = std::array<std::int32_t, 5>;

// The worst-entries rule on the lowest `levels` levels alone: the highest level at which the worst line
// has more entries than this one takes this line's counts, and so do all below it.
void Fold(Levels& worst, const MatchHistogram& hist, int levels) {
    // Scans from the top level down and acts at the first level where the stored worst line has
    // more entries. E.g. with levels 2, worst {3,1} and this line's 2- and 3-correct counts {2,1}:
    // level 1 ties, level 0 has 3 > 2, so worst becomes {2,1}.
    for (int i = levels - 1; i >= 0; --i) {
        if (worst[std::size_t(i)] > hist[std::size_t(i + 2)]) {
            for (int j = i; j >= 0; --j) worst[std::size_t(j)] = hist[std::size_t(j + 2)];
            return;
        }
    }
}
}  // namespace

// Zeroes least and every fold as well as the counters, so a reused run carries nothing from its
// earlier lines.
void CoverageRun::Reset() {
    m_stats.Reset();
    m_least.fill(0);
    for (Levels& f : m_folds) f.fill(0);
}

void CoverageRun::Add(const MatchHistogram& hist, int best) {
    // Taken before AccumulateCoverage updates the counters, so best is compared with the best
    // match of the earlier lines only.
    const int before = m_stats.bestMatch;
    AccumulateCoverage(m_stats, hist, best);
    // Below 2 correct a line sets no entries; above the best match so far it changes nothing.
    if (best < 2 || best > before) return;
    // Level i holds i+2 correct, so best 4 gives 3 levels (2, 3 and 4 correct).
    const int levels = best - 1;
    // A new lower best match means the earlier lines no longer bear on the worst line. Least
    // becomes this line's counts (zero above its levels), and every fold below the full count is
    // this line alone. E.g. a first line with best 3, 5 two-correct and 1 three-correct entries:
    // least {5,1,0,0,0}, folds[1] = least.
    if (best < before) {
        for (int i = 0; i < 5; ++i) m_least[std::size_t(i)] = i < levels ? hist[std::size_t(i + 2)] : 0;
        for (int l = 1; l < levels; ++l) m_folds[std::size_t(l)] = m_least;
        return;
    }
    // Same best match as before: least keeps the per-level minimum, and each fold of l levels
    // applies the worst-entries rule to this line.
    for (int i = 0; i < levels; ++i)
        m_least[std::size_t(i)] = std::min(m_least[std::size_t(i)], hist[std::size_t(i + 2)]);
    for (int l = 1; l < levels; ++l) Fold(m_folds[std::size_t(l)], hist, l);
}

void CoverageRun::Join(const CoverageRun& later) {
    const CoverageStats& b = later.m_stats;
    if (b.bestMatch == 7) return;  // no lines
    CoverageStats& a = m_stats;
    for (std::size_t i = 0; i < 5; ++i) {
        a.bestMatchCount[i] += b.bestMatchCount[i];
        a.maxEntries[i] = std::max(a.maxEntries[i], b.maxEntries[i]);
        a.fewestAtLeast[i] = std::min(a.fewestAtLeast[i], b.fewestAtLeast[i]);
    }
    // The later run has a lower best match, so none of this run's lines bear on the worst line,
    // and its order-dependent state is taken whole.
    if (b.bestMatch < a.bestMatch) {
        a.bestMatch = b.bestMatch;
        a.worstEntries = b.worstEntries;
        m_least = later.m_least;
        m_folds = later.m_folds;
        return;
    }
    // A higher later best match leaves this run's worst line and folds as they are; below 2
    // correct, neither run has set entries.
    if (b.bestMatch > a.bestMatch || b.bestMatch < 2) return;
    // Equal best matches. Over l levels, the later lines leave the top level alone unless one of them has
    // fewer entries there; then the first with the fewest replaces the whole state, and from there on the
    // later run went exactly as on its own. Otherwise the top stays and the same holds one level down.
    const int levels = b.bestMatch - 1;
    const auto foldOf = [&](const CoverageRun& run, int l) -> const Levels& {
        return l == levels ? run.m_stats.worstEntries : run.m_folds[std::size_t(l)];
    };
    // Each fold is redone from its top level. The full count uses worstEntries and fewer levels
    // use folds[l]. At the first level from the top where the later run reaches fewer entries,
    // levels 0..top are taken from the later run's fold of top+1 levels.
    for (int l = levels; l >= 1; --l) {
        Levels& worst = l == levels ? a.worstEntries : m_folds[std::size_t(l)];
        for (int top = l - 1; top >= 0; --top) {
            if (later.m_least[std::size_t(top)] < worst[std::size_t(top)]) {
                const Levels& from = foldOf(later, top + 1);
                for (int j = 0; j <= top; ++j) worst[std::size_t(j)] = from[std::size_t(j)];
                break;
            }
        }
    }
    // Least merges as plain per-level minima over both runs.
    for (std::size_t i = 0; i < std::size_t(levels); ++i) m_least[i] = std::min(m_least[i], later.m_least[i]);
}

// ---- LineSetAssessment ----

void LineSetAssessment::Prepare(const LineList& lines) {
    m_index.Assign(lines);
    // Assess and PrepareShares compare the list's address and count with these to see whether the
    // index still matches the list they are handed.
    m_prepared = &lines;
    m_preparedCount = lines.Count();
    // Reached only when Assign succeeded, so this lets Assess index again after an earlier
    // out-of-memory failure.
    m_failed = false;
}

void LineSetAssessment::Begin() {
    m_stats.Reset();
}

void LineSetAssessment::Assess(const Line& line, const LineList& lines) {
    // Another list, or the same list with a changed count, needs the index rebuilt. After one
    // out-of-memory failure, later lines are skipped rather than retried, until Prepare succeeds.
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
    // A line with no numbers gives no histogram and is not counted.
    if (mask == 0) return;
    // The line splits into its highest number (last) and the rest (prefix); numbers 3, 9 and 17
    // give last 17 and a prefix of 3 and 9. Consecutive lines often share the prefix, so SetPrefix
    // runs only when it changes.
    const int last = 63 - std::countl_zero(mask);
    const std::uint64_t prefix = mask & ~(std::uint64_t{1} << last);
    if (prefix != m_index.Prefix()) m_index.SetPrefix(prefix);
    MatchHistogram hist;
    int best;
    m_index.HistogramWithLast(last, hist, best);
    AccumulateCoverage(m_stats, hist, best);
}

bool LineSetAssessment::PrepareShares(int workers, int shares, const LineList& lines) {
    try {
        if (m_prepared != &lines || m_preparedCount != lines.Count()) Prepare(lines);
        // Each worker gets its own copy of the index, since SetPrefix changes the index it is
        // called on.
        m_workerIndex.assign(std::size_t(workers), WorkerIndex{m_index});
        m_runs.assign(std::size_t(shares), ShareRun{});
    } catch (const std::bad_alloc&) {
        // Both vectors are emptied so that no part-built share state is left behind.
        m_workerIndex.clear();
        m_runs.clear();
        return false;  // one thread, line by line
    }
    return true;
}

void LineSetAssessment::AssessLines(int worker, int share, std::uint64_t prefix, std::uint64_t lasts) {
    CoverageIndex& index = m_workerIndex[std::size_t(worker)].index;
    CoverageRun& run = m_runs[std::size_t(share)].run;
    if (prefix != index.Prefix()) index.SetPrefix(prefix);
    MatchHistogram hist;
    int best;
    // Lasts holds one bit per last number. The loop takes the lowest set bit, then clears it, so
    // bits 20 and 22 give the histograms of prefix+20, then prefix+22.
    for (; lasts; lasts &= lasts - 1) {
        index.HistogramWithLast(std::countr_zero(lasts), hist, best);
        run.Add(hist, best);
    }
}

void LineSetAssessment::JoinShares() {
    CoverageRun all;
    // Shares are joined in index order; the worst-line counts match one pass only when that order
    // follows the lines' order.
    for (const ShareRun& share : m_runs) all.Join(share.run);
    m_stats = all.Stats();
    // The per-share runs and worker indexes are freed once their result is taken.
    m_runs.clear();
    m_workerIndex.clear();
}

std::string LineStatisticsQuestion(bool filtersLoaded) {
    std::string text = std::string(msg::LineStatsNotReduced1) + "\n" + msg::LineStatsNotReduced2 + "\n" +
                       msg::LineStatsNotReduced3 + "\n" +
                       (filtersLoaded ? msg::LineStatsFilteredLines : msg::LineStatsAllLines);
    // Only the question over every line of the lottery adds the long-time warning.
    if (!filtersLoaded) text += std::string("\n") + msg::LineStatsLongTime1 + "\n" + msg::LineStatsLongTime2;
    return text;
}

bool StartLineSetStatistics(BuildEngine& engine, LineSetAssessment& assessment, bool filtersLoaded,
                            Prompt& prompt) {
    try {
        // The index is built before the engine is given the assessment, so an out-of-memory
        // failure leaves the engine untouched and nothing starts.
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
    // The engine's found count and its current list size go with the assessment's counters into
    // the line statistics form of the results.
    return ReductionResults(assessment.Stats(), engine.Found(), engine.Lines().Count(), numbersDrawn,
                            ResultsForm::LineStatistics);
}

}  // namespace tessor
