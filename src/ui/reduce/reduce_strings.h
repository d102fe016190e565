/*
 * Holds the source texts of the reduction, checking and line analyser windows, each wrapped in
 * QT_TRANSLATE_NOOP. The translation tools collect them under "Tessor", while each constant stays
 * the plain literal for str::Tr to translate when shown. The texts are grouped by window. The two
 * arrays are indexed by position, so code that uses them must stay within their 5 and 4 entries.
 */
#pragma once
// The texts of the reduction, checking and line analyser windows that the engine's table does not hold
// (titles, buttons, headings). Shown through str::Tr in the "Tessor" context, exactly as written.

#include "ui/common/strings.h"

namespace tessor::str {

// "Line Set Reduction Setup".
inline constexpr const char* ReductionTitle = QT_TRANSLATE_NOOP("Tessor", "Line Set Reduction Setup");
// "&S" and "&O" give the two reduction choices different mnemonics.
inline constexpr const char* StandardReduction = QT_TRANSLATE_NOOP("Tessor", "&Standard reduction");
inline constexpr const char* OptimumReduction = QT_TRANSLATE_NOOP("Tessor", "&Optimum reduction");
inline constexpr const char* IfJackpot =
    QT_TRANSLATE_NOOP("Tessor", "If a line in the full list wins the jackpot...");
inline constexpr const char* Guaranteed =
    QT_TRANSLATE_NOOP("Tessor", "Guaranteed result required in reduced list");
inline constexpr const char* Having = QT_TRANSLATE_NOOP("Tessor", "Having");
inline constexpr const char* OptimiseFor = QT_TRANSLATE_NOOP("Tessor", "Optimise for");
inline constexpr const char* MinimumEntries = QT_TRANSLATE_NOOP("Tessor", "Minimum entries");
inline constexpr const char* MaximumReturns = QT_TRANSLATE_NOOP("Tessor", "Maximum returns");
inline constexpr const char* PassesLabel = QT_TRANSLATE_NOOP("Tessor", "No of passes");
inline constexpr const char* SinglePass = QT_TRANSLATE_NOOP("Tessor", "- single -");
inline constexpr const char* Mode = QT_TRANSLATE_NOOP("Tessor", "Mode");
// The index is not the count: 0 gives "At least 1", 3 gives "At least 5" and 4 gives "At least
// 10".
inline constexpr const char* WinningEntryTexts[5] = {
    QT_TRANSLATE_NOOP("Tessor", "At least 1"), QT_TRANSLATE_NOOP("Tessor", "At least 2"),
    QT_TRANSLATE_NOOP("Tessor", "At least 3"), QT_TRANSLATE_NOOP("Tessor", "At least 5"),
    QT_TRANSLATE_NOOP("Tessor", "At least 10")};
// Here the count is the index plus two, so index 0 is "At least &2" and index 3 is "At least &5".
inline constexpr const char* NumbersCorrectTexts[4] = {
    QT_TRANSLATE_NOOP("Tessor", "At least &2"), QT_TRANSLATE_NOOP("Tessor", "At least &3"),
    QT_TRANSLATE_NOOP("Tessor", "At least &4"), QT_TRANSLATE_NOOP("Tessor", "At least &5")};
// These closing texts are separate constants from the choice arrays above, so each can be
// translated on its own.
inline constexpr const char* WinningEntriesTail = QT_TRANSLATE_NOOP("Tessor", "winning entries");
inline constexpr const char* NumbersCorrectTail = QT_TRANSLATE_NOOP("Tessor", "numbers correct");

// "Building Reduced List" and "List Reduction Results".
inline constexpr const char* StopButtonText = QT_TRANSLATE_NOOP("Tessor", "&Stop");
// CReductionResultsDlg creates its button with this text disabled and connects nothing to it.
inline constexpr const char* ReducedGuarantee = QT_TRANSLATE_NOOP("Tessor", "&Reduced Guarantee");

// "Line Set Statistics".
inline constexpr const char* LineSetStatisticsTitle = QT_TRANSLATE_NOOP("Tessor", "Line Set Statistics");

// "Winning Lines" and "Winning Entries".
inline constexpr const char* WinningLinesTitle = QT_TRANSLATE_NOOP("Tessor", "Winning Lines");
inline constexpr const char* WinningEntriesTitle = QT_TRANSLATE_NOOP("Tessor", "Winning Entries");
// These headings are separate strings, so each can be translated on its own.
inline constexpr const char* HeadDate = QT_TRANSLATE_NOOP("Tessor", "Date");
inline constexpr const char* HeadLine = QT_TRANSLATE_NOOP("Tessor", "Line");
inline constexpr const char* HeadCorrect = QT_TRANSLATE_NOOP("Tessor", "Correct");
inline constexpr const char* HeadValue = QT_TRANSLATE_NOOP("Tessor", "Value");
// This is separate from print_strings.h's PrintButtonText, which has the same text, so the two can
// be translated apart.
inline constexpr const char* PrintText = QT_TRANSLATE_NOOP("Tessor", "&Print");
inline constexpr const char* ViewDrawText = QT_TRANSLATE_NOOP("Tessor", "&View Draw");

// "Line Analyser".
inline constexpr const char* LineAnalyserTitle = QT_TRANSLATE_NOOP("Tessor", "Line Analyser");
inline constexpr const char* AnalyserPrompt =
    QT_TRANSLATE_NOOP("Tessor", "Analyse the properties of a line.");
inline constexpr const char* LoadFiltersButton = QT_TRANSLATE_NOOP("Tessor", "&Load Filters");
inline constexpr const char* RandomLineButton = QT_TRANSLATE_NOOP("Tessor", "&Random Line");
// The line analyser's Close button uses this mnemonic version, unlike the print dialogs' "Close".
inline constexpr const char* CloseButtonText = QT_TRANSLATE_NOOP("Tessor", "&Close");

}  // namespace tessor::str
