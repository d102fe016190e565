/*
 * Holds the source texts of the chart, editor and hot, cold and winning filter dialogs as
 * constexpr C strings. QT_TRANSLATE_NOOP only marks each text for the translation tools and leaves
 * the pointer as the plain source text, so a dialog must pass it through str::Tr when it shows it,
 * as the hot and cold dialog does. An ampersand makes the next letter the shortcut of a button or
 * label, and a backslash-n splits a column head over two lines of the list header.
 */
#pragma once
// The texts of the winning numbers charts, the number filter editors and the hot, cold and winning filter
// dialogs, beside the frame's table in strings.h: each marked for translation in the "Tessor" context.
// The engine's own texts (info and status lines, captions, legends) stay in stats/messages.h.

#include "ui/common/strings.h"

namespace tessor::str {

// The chart dialog.
inline constexpr const char* ChartWinningNumbers = QT_TRANSLATE_NOOP("Tessor", "Winning Numbers");
inline constexpr const char* ChartWinningBonusNumbers = QT_TRANSLATE_NOOP("Tessor", "Winning Bonus Numbers");
inline constexpr const char* ChartClose = QT_TRANSLATE_NOOP("Tessor", "&Close");
inline constexpr const char* ChartPrint = QT_TRANSLATE_NOOP("Tessor", "&Print");
inline constexpr const char* ChartOk = QT_TRANSLATE_NOOP("Tessor", "OK");
inline constexpr const char* ChartCancel = QT_TRANSLATE_NOOP("Tessor", "Cancel");
inline constexpr const char* ChartNumbers = QT_TRANSLATE_NOOP("Tessor", "&Numbers");
// The same word with the shortcut on a different letter, since "&Print", "&Previous Set" and
// "&Pairs" in this list all use P.
inline constexpr const char* ChartPairsViewer = QT_TRANSLATE_NOOP("Tessor", "P&airs");
inline constexpr const char* ChartPairsBankers = QT_TRANSLATE_NOOP("Tessor", "&Pairs");
inline constexpr const char* ChartTriads = QT_TRANSLATE_NOOP("Tessor", "&Triads");
inline constexpr const char* ChartStatisticsForBall = QT_TRANSLATE_NOOP("Tessor", "Statistics for ball");
// Paired with ChartStatisticsForBall, so the ball choice has one caption for showing statistics
// and one for applying them.
inline constexpr const char* ChartApplyToBall = QT_TRANSLATE_NOOP("Tessor", "Apply to ball");
inline constexpr const char* ChartWinningSets = QT_TRANSLATE_NOOP("Tessor", "&Winning Sets");
inline constexpr const char* ChartPreviousSet = QT_TRANSLATE_NOOP("Tessor", "&Previous Set");
inline constexpr const char* ChartNextSet = QT_TRANSLATE_NOOP("Tessor", "Ne&xt Set");
inline constexpr const char* ChartLock = QT_TRANSLATE_NOOP("Tessor", "&Lock");
inline constexpr const char* ChartAddLines = QT_TRANSLATE_NOOP("Tessor", "&Add Lines");
inline constexpr const char* ChartSet = QT_TRANSLATE_NOOP("Tessor", "Set");
inline constexpr const char* ChartIncludeNoMore = QT_TRANSLATE_NOOP("Tessor", "Include no more than");
inline constexpr const char* ChartAndAtLeast = QT_TRANSLATE_NOOP("Tessor", "and at least");
inline constexpr const char* ChartSet1 = QT_TRANSLATE_NOOP("Tessor", "Set &1");
inline constexpr const char* ChartSet2 = QT_TRANSLATE_NOOP("Tessor", "Set &2");
inline constexpr const char* ChartSet3 = QT_TRANSLATE_NOOP("Tessor", "Set &3");
inline constexpr const char* ChartNewPair = QT_TRANSLATE_NOOP("Tessor", "&New Pair");
inline constexpr const char* ChartNewTriad = QT_TRANSLATE_NOOP("Tessor", "New &Triad");
inline constexpr const char* ChartUpToFiveBankers = QT_TRANSLATE_NOOP("Tessor", "Select up to 5 bankers");
// A whole sentence for a label, so translators see the full text rather than pieces joined at run
// time.
inline constexpr const char* ChartBonusExplanation = QT_TRANSLATE_NOOP(
    "Tessor", "If no bonus ball is selected, lines are built from the full range of bonus numbers.");
inline constexpr const char* ChartDrawRange = QT_TRANSLATE_NOOP("Tessor", "Draws");
inline constexpr const char* ChartCopySets = QT_TRANSLATE_NOOP("Tessor", "&Copy Sets");
inline constexpr const char* ChartSaveImage = QT_TRANSLATE_NOOP("Tessor", "Save &Image...");
inline constexpr const char* ChartSaveImageTitle = QT_TRANSLATE_NOOP("Tessor", "Save Chart Image");
// Two name filters separated by ";;", the separator that Qt's file dialogs expect between filters.
inline constexpr const char* ChartImageFilter =
    QT_TRANSLATE_NOOP("Tessor", "PNG image (*.png);;SVG image (*.svg)");
// The printf-style %s is not one of QString::arg's %1-style markers, so it has to be filled by a
// printf-style formatter.
inline constexpr const char* ChartImageFailed = QT_TRANSLATE_NOOP("Tessor", "File error: %s");
// Why "&Zoom" is not offered (its tool tip).
inline constexpr const char* ChartZoomNumbersOnly =
    QT_TRANSLATE_NOOP("Tessor", "Zoom is offered for the numbers charts only: choose \"Numbers\" to zoom.");
// The second reason a disabled zoom can give: the numbers chart is shown, but its counts are too
// low or all equal.
inline constexpr const char* ChartZoomFlat = QT_TRANSLATE_NOOP(
    "Tessor", "Zoom needs every bar to count at least 2 and the bars to differ: choose more draws.");
// The tool tip shown when zoom is offered, in place of the two reasons above.
inline constexpr const char* ChartZoomTip =
    QT_TRANSLATE_NOOP("Tessor", "Spreads the bars between the lowest and the highest count.");

// "Add a Number Pair" / "Add a Number Triad".
inline constexpr const char* AddPairTitle = QT_TRANSLATE_NOOP("Tessor", "Add a Number Pair");
inline constexpr const char* AddTriadTitle = QT_TRANSLATE_NOOP("Tessor", "Add a Number Triad");
inline constexpr const char* InvalidNumber =
    QT_TRANSLATE_NOOP("Tessor", "Please enter a value which is valid for this lottery.");
// Shown when a pair or triad repeats a number, beside InvalidNumber for a number outside the
// lottery's range.
inline constexpr const char* SameNumberTwice =
    QT_TRANSLATE_NOOP("Tessor", "The same number cannot be entered twice.");

// The winning-set search and its result list.
inline constexpr const char* WinningSetsStop = QT_TRANSLATE_NOOP("Tessor", "&Stop");
// %d takes the count of draws left, printf-style like ChartImageFailed.
inline constexpr const char* WinningSetsRemaining = QT_TRANSLATE_NOOP("Tessor", "Draws still to process: %d");
inline constexpr const char* WinningSetsLoadSet = QT_TRANSLATE_NOOP("Tessor", "&Load Set");
// This head and the next three name the columns of the winning-set result list; the ones with a
// backslash-n take two header lines.
inline constexpr const char* WinningSetsSizeHead = QT_TRANSLATE_NOOP("Tessor", "Numbers\nin set");
inline constexpr const char* WinningSetsCoverageHead = QT_TRANSLATE_NOOP("Tessor", "Jackpots\ncovered");
inline constexpr const char* WinningSetsHistoryHead = QT_TRANSLATE_NOOP("Tessor", "Draw history");
inline constexpr const char* WinningSetsNumbersHead = QT_TRANSLATE_NOOP("Tessor", "Numbers");

// "Hot and Cold Filters".
inline constexpr const char* DefineHotFilters = QT_TRANSLATE_NOOP("Tessor", "Define hot filters");
// HotRule1 to HotRule3 read as one sentence: the hot and cold dialog stacks the first two as
// labels and puts the third before the margin spin box, with HotPercent after it.
inline constexpr const char* HotRule1 = QT_TRANSLATE_NOOP("Tessor", "If N draws have passed since a filter");
inline constexpr const char* HotRule2 =
    QT_TRANSLATE_NOOP("Tessor", "was last drawn, then it is 'Hot' if N is");
inline constexpr const char* HotRule3 = QT_TRANSLATE_NOOP("Tessor", "greater than expected by:");
inline constexpr const char* HotPercent = QT_TRANSLATE_NOOP("Tessor", "percent.");

// "Allow Some Filters to Fail".
inline constexpr const char* AcceptFailUpTo = QT_TRANSLATE_NOOP("Tessor", "Accept entries which fail up to");
// Kept as an entry of its own, with the same text as ChartAndAtLeast.
inline constexpr const char* AcceptAndAtLeast = QT_TRANSLATE_NOOP("Tessor", "and at least");
inline constexpr const char* CategoriesFrom = QT_TRANSLATE_NOOP("Tessor", "categories from");
inline constexpr const char* BackTestFailsHead = QT_TRANSLATE_NOOP("Tessor", "Filters failed");
inline constexpr const char* BackTestShareHead = QT_TRANSLATE_NOOP("Tessor", "Jackpots");

// "Winning Filter Sets" and its set-up.
inline constexpr const char* FilterSetsHead1 = QT_TRANSLATE_NOOP("Tessor", "Filters\nin set");
inline constexpr const char* FilterSetsHead2 = QT_TRANSLATE_NOOP("Tessor", "Jackpots\ncovered");
inline constexpr const char* FilterSetsHead3 = QT_TRANSLATE_NOOP("Tessor", "Draw history");
inline constexpr const char* LoadFilters = QT_TRANSLATE_NOOP("Tessor", "&Load Filters");
inline constexpr const char* SetUpFilters = QT_TRANSLATE_NOOP("Tessor", "&Set Up...");
// The set-up dialog's caption, which also sets that dialog's minimum width through
// MakeRoomForTitle.
inline constexpr const char* WinningFiltersSetUpTitle =
    QT_TRANSLATE_NOOP("Tessor", "Winning Filters - Set Up");
inline constexpr const char* BaseWinningFiltersOn = QT_TRANSLATE_NOOP("Tessor", "Base winning filters on");
// The set-up dialog's accept button; the draw count changes only when a count of at least 2 that
// differs from the current one is picked.
inline constexpr const char* ApplySetUp = QT_TRANSLATE_NOOP("Tessor", "&Apply");

}  // namespace tessor::str
