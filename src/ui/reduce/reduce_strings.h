#pragma once
// The texts of the reduction, checking and line analyser windows that the engine's table does not hold
// (titles, buttons, headings). Shown through str::Tr in the "Tessor" context, exactly as written.

#include "ui/common/strings.h"

namespace tessor::str {

// "Building Reduced List" and "List Reduction Results".
inline constexpr const char* StopButtonText = QT_TRANSLATE_NOOP("Tessor", "&Stop");
inline constexpr const char* ReducedGuarantee = QT_TRANSLATE_NOOP("Tessor", "&Reduced Guarantee");

// "Line Set Statistics".
inline constexpr const char* LineSetStatisticsTitle = QT_TRANSLATE_NOOP("Tessor", "Line Set Statistics");

// "Winning Lines" and "Winning Entries".
inline constexpr const char* WinningLinesTitle = QT_TRANSLATE_NOOP("Tessor", "Winning Lines");
inline constexpr const char* WinningEntriesTitle = QT_TRANSLATE_NOOP("Tessor", "Winning Entries");
inline constexpr const char* HeadDate = QT_TRANSLATE_NOOP("Tessor", "Date");
inline constexpr const char* HeadLine = QT_TRANSLATE_NOOP("Tessor", "Line");
inline constexpr const char* HeadCorrect = QT_TRANSLATE_NOOP("Tessor", "Correct");
inline constexpr const char* HeadValue = QT_TRANSLATE_NOOP("Tessor", "Value");
inline constexpr const char* PrintText = QT_TRANSLATE_NOOP("Tessor", "&Print");
inline constexpr const char* ViewDrawText = QT_TRANSLATE_NOOP("Tessor", "&View Draw");

// "Line Analyser".
inline constexpr const char* LineAnalyserTitle = QT_TRANSLATE_NOOP("Tessor", "Line Analyser");
inline constexpr const char* AnalyserPrompt =
    QT_TRANSLATE_NOOP("Tessor", "Analyse the properties of a line.");
inline constexpr const char* LoadFiltersButton = QT_TRANSLATE_NOOP("Tessor", "&Load Filters");
inline constexpr const char* RandomLineButton = QT_TRANSLATE_NOOP("Tessor", "&Random Line");
inline constexpr const char* CloseButtonText = QT_TRANSLATE_NOOP("Tessor", "&Close");

}  // namespace tessor::str
