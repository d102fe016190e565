#pragma once
// The texts of the reduction's dialogs: the target lines of "Building Reduced List", the coverage rows it
// shares with "List Reduction Results", and the results themselves (also in their line set statistics
// form).

#include <cstdint>
#include <string>
#include <vector>

#include "reduce/coverage.h"
#include "reduce/reducer.h"

namespace tessor {

// "Target: at least 1 line having %d numbers correct." or "Target: at least %d lines having %d numbers
// correct."
std::string TargetText(const ReductionTarget& target);
// "Optimising for : Maximum return" or "Optimising for: minimum entries".
std::string OptimisingText(const ReductionTarget& target);

// One coverage row: the percentage cell, the row text and the fixed "%d correct." after it.
struct CoverageRow {
    int correct = 2;
    std::string percent;
    std::string text;
    std::string level;  // "2 correct." ... "6 correct."
    // The row as one line of text (the cells separated by blanks, an empty cell left out).
    std::string Line() const;
};
// Rows for 2 .. numbersDrawn correct (no "6 correct." row in a 5-number lottery); percentages of full.
std::vector<CoverageRow> CoverageRows(const CoverageStats& stats, std::int64_t full, int numbersDrawn);

// "Guaranteed minimum win: ..." for what holds for every line of the full list, or empty when some line
// has fewer than 2 numbers correct in every entry.
std::string GuaranteeText(const CoverageStats& stats);

enum class ResultsForm { Reduction, LineStatistics };

struct ReductionResultsTexts {
    std::string title;
    std::string fullLabel, fullValue;
    std::string reducedLabel, reducedValue;
    std::string ratioLabel, ratioValue;
    std::vector<CoverageRow> rows;
    std::string summary;
    // The texts in the order the dialog shows them, one per line (a label and its value on one line,
    // separated by a tab); the summary line only when it is not empty.
    std::vector<std::string> Lines() const;
};

// "List Reduction Results" with full = the lines of the full list (or, for line set statistics, the lines
// assessed) and reduced = the lines of the current list.
ReductionResultsTexts ReductionResults(const CoverageStats& stats, std::int64_t full, std::int64_t reduced,
                                       int numbersDrawn, ResultsForm form);

}  // namespace tessor
