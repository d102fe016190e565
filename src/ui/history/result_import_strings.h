/*
 * Holds the source texts of the result-file preview window (the title, the separator and date-form
 * choices, the column labels, the per-row verdicts and the count line), plus the report title and
 * two file-type filters. QT_TRANSLATE_NOOP only marks each text and leaves it unchanged. The
 * dialog turns a text into what is shown by calling str::Tr where it is used, and fills any %1 and
 * %2 with QString::arg.
 */
#pragma once
// The texts of the result-file preview and the import report, marked for translation in the "Tessor"
// context (see ui/common/strings.h).

#include "ui/common/strings.h"

namespace tessor::str {

// %1 is the file's name without its folder.
inline constexpr const char* ResultImportTitle = QT_TRANSLATE_NOOP("Tessor", "Import Result File - %1");
inline constexpr const char* ResultImportIntro = QT_TRANSLATE_NOOP(
    "Tessor", "Check how the file will be read: choose the column of each number where the guess is wrong.");
inline constexpr const char* ResultSeparator = QT_TRANSLATE_NOOP("Tessor", "Separator:");
inline constexpr const char* ResultSeparatorComma = QT_TRANSLATE_NOOP("Tessor", "Comma");
inline constexpr const char* ResultSeparatorSemicolon = QT_TRANSLATE_NOOP("Tessor", "Semicolon");
inline constexpr const char* ResultSeparatorTab = QT_TRANSLATE_NOOP("Tessor", "Tab");
inline constexpr const char* ResultSeparatorBlanks = QT_TRANSLATE_NOOP("Tessor", "Spaces");
inline constexpr const char* ResultSkipRows = QT_TRANSLATE_NOOP("Tessor", "Rows to skip at the top:");
inline constexpr const char* ResultDateForm = QT_TRANSLATE_NOOP("Tessor", "Date form:");
// Listed first in the date-form combo only when the date order is ambiguous.
inline constexpr const char* ResultChooseDateForm = QT_TRANSLATE_NOOP("Tessor", "Choose...");
inline constexpr const char* ResultColumnsGroup = QT_TRANSLATE_NOOP("Tessor", "Columns");
inline constexpr const char* ResultDateField = QT_TRANSLATE_NOOP("Tessor", "Date:");
inline constexpr const char* ResultDrawField = QT_TRANSLATE_NOOP("Tessor", "Draw:");
// %1 counts from 1, both here and for the bonus label.
inline constexpr const char* ResultNumberField = QT_TRANSLATE_NOOP("Tessor", "Number %1:");
inline constexpr const char* ResultBonusField = QT_TRANSLATE_NOOP("Tessor", "Bonus %1:");
inline constexpr const char* ResultNoColumn = QT_TRANSLATE_NOOP("Tessor", "(none)");
// %1 is the 1-based column number; %2 is the header text or, when there is none, the first row's
// value, cut to 22 characters plus "..." when longer than 24.
inline constexpr const char* ResultColumnChoice = QT_TRANSLATE_NOOP("Tessor", "Column %1: %2");
inline constexpr const char* ResultPreviewRow = QT_TRANSLATE_NOOP("Tessor", "Row");
inline constexpr const char* ResultPreviewFile = QT_TRANSLATE_NOOP("Tessor", "In the file");
inline constexpr const char* ResultPreviewDate = QT_TRANSLATE_NOOP("Tessor", "Date");
inline constexpr const char* ResultPreviewNumbers = QT_TRANSLATE_NOOP("Tessor", "Numbers");
inline constexpr const char* ResultPreviewBonus = QT_TRANSLATE_NOOP("Tessor", "Bonus");
inline constexpr const char* ResultPreviewResult = QT_TRANSLATE_NOOP("Tessor", "Read as");
// Verdict for rows above the rows-to-skip count.
inline constexpr const char* ResultRowSkipped = QT_TRANSLATE_NOOP("Tessor", "skipped (title or header)");
inline constexpr const char* ResultRowDraw = QT_TRANSLATE_NOOP("Tessor", "new draw");
inline constexpr const char* ResultRowHeld = QT_TRANSLATE_NOOP("Tessor", "already held");
// %1 is the number of rows shown, at most 100; %2 is the number of rows in the table.
inline constexpr const char* ResultPreviewCount =
    QT_TRANSLATE_NOOP("Tessor", "The first %1 of %2 rows, as they will be read.");
// The & marks the keyboard mnemonic of the button that accepts the preview.
inline constexpr const char* ResultImportButton = QT_TRANSLATE_NOOP("Tessor", "&Import");
inline constexpr const char* ImportReportTitle = QT_TRANSLATE_NOOP("Tessor", "Import History Data");
inline constexpr const char* CsvFilesFilter = QT_TRANSLATE_NOOP("Tessor", "CSV files (*.csv)");
inline constexpr const char* ResultFilesFilter = QT_TRANSLATE_NOOP("Tessor", "Result files (*.csv *.txt *.tsv)");

}  // namespace tessor::str
