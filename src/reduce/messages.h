/*
 * Holds the user-facing texts of the reduction results, the line set statistics question, the
 * winning-lines check and the line analyser as constants; several are printf formats. Each
 * placeholder fixes what callers must pass: the count, order and type of arguments (%d int, %ld
 * long, %s string, %f double). Changing a format therefore means changing every call that fills
 * it. Multi-line messages are split into separate constants joined with line breaks where they are
 * used.
 */
#pragma once
// The user-visible texts of the reduction, checking and line analyser layer, exactly as the program shows
// them. printf-style formats are filled with fmt::sprintf. "Out of memory." is msg::OutOfMemory of the
// lottery layer.

namespace tessor::msg {

// "Building Reduced List".
inline constexpr const char* ReducingTitle = "Building Reduced List";
inline constexpr const char* TargetOneLine = "Target: at least 1 line having %d numbers correct.";
// Two ints, the number of lines first and then the numbers correct: 3 and 4 give "Target: at least
// 3 lines having 4 numbers correct."
inline constexpr const char* TargetLines = "Target: at least %d lines having %d numbers correct.";
inline constexpr const char* OptimisingMaxReturn = "Optimising for : Maximum return";
inline constexpr const char* OptimisingMinEntries = "Optimising for: minimum entries";
inline constexpr const char* ReducedListSize = "Reduced list size       :";
// Takes a long, not an int.
inline constexpr const char* ReducedListSizeValue = "%ld";
// The %% prints a literal percent sign, so 45 gives "45%".
inline constexpr const char* PassesPercent = "%d%%";

// "List Reduction Results" and its line set statistics form.
inline constexpr const char* ReductionResultsTitle = "List Reduction Results";
inline constexpr const char* LinesInFullList = "Lines in full list:";
inline constexpr const char* LinesInReducedList = "Lines in reduced list:";
inline constexpr const char* ReductionRatio = "Reduction ratio:";
// Minimum width 2 with two decimals: 7.5 gives "7.50%".
inline constexpr const char* ReductionRatioValue = "%2.2f%%";
inline constexpr const char* LineStatsResultsTitle = "Line Statistics Results";
inline constexpr const char* LinesInFilterSet = "Lines in filter set:";
inline constexpr const char* TestLines = "Test lines:";
inline constexpr const char* TestLinesRatio = "Test lines/filter lines:";
inline constexpr const char* TestLinesRatioValue = "%.2f%%";
inline constexpr const char* CoveragePercent = "%2.2f%%";
// Two longs, the low end first: 3 and 8 give "3 - 8".
inline constexpr const char* EntryRange = "%ld - %ld";
inline constexpr const char* EntryCount = "%ld";
// The entry count arrives already formatted as a string.
inline constexpr const char* AndAlsoEntries = "and also %s entries having";
inline constexpr const char* LinesGiveEntry = "of lines give %s entry having";
// The plural of LinesGiveEntry; both take a string in place of %s.
inline constexpr const char* LinesGiveEntries = "of lines give %s entries having";
inline constexpr const char* NoEntriesFound = "No entries found with";
inline constexpr const char* CorrectLevel = "%d correct.";  // "2 correct." ... "6 correct."
// The count comes before the level, the count as an int; GuaranteedEntries takes its count as a
// long.
inline constexpr const char* GuaranteedOneEntry = "Guaranteed minimum win: %d entry with %d correct";
inline constexpr const char* GuaranteedEntries = "Guaranteed minimum win: %ld entries with %d correct";
inline constexpr const char* CannotBeReduced = "This list cannot be reduced.";
// The title a reduced list takes from its full list ("&Restore" gives the full list's title back).
inline constexpr const char* ReducedListTitle = "%s (reduced)";

// "Line Set Statistics".
inline constexpr const char* LineStatsNotReduced1 =
    "The current set of lines is not a reduced list, so there is";
// LineStatisticsQuestion puts this between LineStatsNotReduced1 and LineStatsNotReduced3, one text
// per line.
inline constexpr const char* LineStatsNotReduced2 = "no full list against which to check its performance.";
inline constexpr const char* LineStatsNotReduced3 = "Instead, the lines will be assessed as if they were a";
// Either this or LineStatsFilteredLines ends the question, chosen by whether filters are loaded.
inline constexpr const char* LineStatsAllLines =
    "reduced list of the full 14 million possible lottery entries.";
inline constexpr const char* LineStatsFilteredLines = "reduced list based on the currently loaded filters.";
// Added together with LineStatsLongTime2, and only when the assessment runs over every line of the
// lottery.
inline constexpr const char* LineStatsLongTime1 = "Carrying out this check may take a long time. Are you";
inline constexpr const char* LineStatsLongTime2 = "sure that you want to continue?";

// Checking lines against past draws.
inline constexpr const char* CheckingDraw = "Checking draw %d for winning lines....";
inline constexpr const char* NoWinningLines = "Sorry, no winning lines found!";
// Two strings, each preceded by a tab.
inline constexpr const char* ResultTail = "\t%s\t%s";
// A draw number with a leading dash: 12 gives "-12".
inline constexpr const char* ResultDrawNumber = "-%d";
inline constexpr const char* TooManyWinningLines =
    "       - There are too many winning lines to display at this level -";
// The %s takes a name for the jackpot; SeveralJackpots takes an int count instead.
inline constexpr const char* OneJackpot = " + 1 %s!";
inline constexpr const char* SeveralJackpots = " + %d Jackpots!";
inline constexpr const char* WinningEntriesLabel = "Winning entries:";
inline constexpr const char* ValueLabel = "Value:";
inline constexpr const char* DisplayLabel = "Display:";
inline constexpr const char* EntriesCheckedLabel = "Entries checked:";
inline constexpr const char* DrawsCheckedLabel = "Draws checked:";
inline constexpr const char* TableCorrect = "Correct";
inline constexpr const char* TableExpected = "Expected";
inline constexpr const char* TableActual = "Actual";
inline constexpr const char* TableWinning = "Winning";
inline constexpr const char* TableDraws = "draws";
inline constexpr const char* DisplayShowAll = "Show all";
// 4 gives "4+ correct".
inline constexpr const char* DisplayAtLeast = "%d+ correct";
inline constexpr const char* DisplayExactly = "%d correct";
inline constexpr const char* RowPlain = "%d";
// Two ints joined by a plus sign: 5 and 1 give "5 + 1".
inline constexpr const char* RowBoth = "%d + %d";
inline constexpr const char* RowWithBonus = " with bonus";
// One decimal place: 12.34 gives "12.3".
inline constexpr const char* ExpectedBelowThousand = "%.1f";
inline constexpr const char* WinnersPerLine = "Winners per line for the last";
inline constexpr const char* WinnersPerLineDraws = "draws";
inline constexpr const char* ExpectedLabel = "Expected:";
inline constexpr const char* ActualLabel = "Actual";
// Two tabs, then an int right-aligned in three places: 7 gives "  7".
inline constexpr const char* LineWinsTail = "\t\t%3d";
inline constexpr const char* SortAscending = "Sort Asc.";
inline constexpr const char* SortDescending = "Sort Desc.";
// The two line breaks leave an empty line between the sentences.
inline constexpr const char* ListTooLargeToCheck =
    "The list of lines is too large to display.\n\nDo you want to check for winning lines anyway?";

// The line analyser.
inline constexpr const char* AnalyserInvalidValue = "Please enter a value which is valid for this lottery.";
inline constexpr const char* AnalyserSameNumberTwice = "The same number cannot be entered twice.";

}  // namespace tessor::msg
