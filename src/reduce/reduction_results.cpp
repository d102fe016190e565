/*
 * Turns a reduction's target and coverage statistics into display strings. ReductionResults fills
 * a ReductionResultsTexts with the grouped list sizes and a ratio, the per-level rows from
 * CoverageRows and the guarantee line from GuaranteeText. Lines then flattens those texts in the
 * order the dialog shows them. All of the wording comes from the msg formats, so text changes
 * belong there.
 */
#include "reduce/reduction_results.h"

#include <fmt/printf.h>

#include "reduce/messages.h"
#include "reduce/text_format.h"

namespace tessor {

std::string TargetText(const ReductionTarget& target) {
    // Zero or one winning entry uses the singular format, which takes no count argument.
    if (target.winningEntries <= 1) return fmt::sprintf(msg::TargetOneLine, target.numbersCorrect);
    return fmt::sprintf(msg::TargetLines, target.winningEntries, target.numbersCorrect);
}

std::string OptimisingText(const ReductionTarget& target) {
    return target.maxReturns ? msg::OptimisingMaxReturn : msg::OptimisingMinEntries;
}

std::string CoverageRow::Line() const {
    std::string line;
    // Cells are joined in the order percent, text, level, with one blank between the non-empty
    // ones. An empty percent cell gives just "text level".
    for (const std::string* cell : {&percent, &text, &level}) {
        if (cell->empty()) continue;
        if (!line.empty()) line += ' ';
        line += *cell;
    }
    return line;
}

std::vector<CoverageRow> CoverageRows(const CoverageStats& stats, std::int64_t full, int numbersDrawn) {
    std::vector<CoverageRow> rows;
    // Only a five-number draw stops at 5 correct. Every other value of numbersDrawn gets rows up
    // to 6 correct.
    const int top = numbersDrawn == 5 ? 5 : 6;
    for (int correct = 2; correct <= top; ++correct) {
        // The stats arrays start at the 2-correct level, so 2 correct reads index 0 and 6 correct
        // reads index 4.
        const std::size_t i = std::size_t(correct - 2);
        CoverageRow row;
        row.correct = correct;
        row.level = fmt::sprintf(msg::CorrectLevel, correct);
        const long most = stats.maxEntries[i];
        if (most > 0) {
            const long lines = stats.bestMatchCount[i];
            // The percent cell stays empty when no line matched or the full count is zero, which
            // avoids dividing by zero. For example, 12 lines of a full list of 1000 give 1.2.
            if (lines > 0 && full > 0)
                row.percent = fmt::sprintf(msg::CoveragePercent, double(lines) * 100.0 / double(full));
            long least = stats.worstEntries[i];
            // A level that some line reached cannot show a minimum of 0 entries, so 0 is raised to
            // 1.
            if (least == 0 && lines > 0) least = 1;
            const std::string range = least < most ? fmt::sprintf(msg::EntryRange, least, most)
                                                   : fmt::sprintf(msg::EntryCount, least);
            // With no matching lines the row only lists the entry range. The singular wording is
            // chosen when the formatted range reads exactly "1".
            if (lines == 0)
                row.text = fmt::sprintf(msg::AndAlsoEntries, range);
            else if (range == "1")
                row.text = fmt::sprintf(msg::LinesGiveEntry, range);
            else
                row.text = fmt::sprintf(msg::LinesGiveEntries, range);
        } else {
            row.text = msg::NoEntriesFound;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string GuaranteeText(const CoverageStats& stats) {
    const auto g = stats.Guaranteed();
    if (!g) return {};
    // Fewer than 2 entries takes the singular format.
    if (g->entries < 2) return fmt::sprintf(msg::GuaranteedOneEntry, int(g->entries), g->correct);
    return fmt::sprintf(msg::GuaranteedEntries, long(g->entries), g->correct);
}

std::vector<std::string> ReductionResultsTexts::Lines() const {
    std::vector<std::string> lines = {fullLabel + "\t" + fullValue, reducedLabel + "\t" + reducedValue,
                                      ratioLabel + "\t" + ratioValue};
    for (const CoverageRow& row : rows) lines.push_back(row.Line());
    if (!summary.empty()) lines.push_back(summary);
    return lines;
}

ReductionResultsTexts ReductionResults(const CoverageStats& stats, std::int64_t full, std::int64_t reduced,
                                       int numbersDrawn, ResultsForm form) {
    ReductionResultsTexts t;
    t.fullValue = GroupDigits(full);
    t.reducedValue = GroupDigits(reduced);
    // A full count of zero divides by 1 instead, so the ratio stays finite. For example, full 1000
    // and reduced 250 give a reduction ratio of 75.
    const double whole = full > 0 ? double(full) : 1.0;
    if (form == ResultsForm::Reduction) {
        t.title = msg::ReductionResultsTitle;
        t.fullLabel = msg::LinesInFullList;
        t.reducedLabel = msg::LinesInReducedList;
        t.ratioLabel = msg::ReductionRatio;
        t.ratioValue = fmt::sprintf(msg::ReductionRatioValue, double(full - reduced) * 100.0 / whole);
    } else {
        t.title = msg::LineStatsResultsTitle;
        t.fullLabel = msg::LinesInFilterSet;
        t.reducedLabel = msg::TestLines;
        t.ratioLabel = msg::TestLinesRatio;
        // Filters that accept no line leave nothing to compare the test lines with: no ratio is shown.
        if (full > 0) t.ratioValue = fmt::sprintf(msg::TestLinesRatioValue, double(reduced) * 100.0 / whole);
    }
    t.rows = CoverageRows(stats, full, numbersDrawn);
    t.summary = GuaranteeText(stats);
    return t;
}

}  // namespace tessor
