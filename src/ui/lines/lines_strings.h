/*
 * Holds the user-visible texts of the line dialogs as plain C strings. Each is wrapped in
 * QT_TRANSLATE_NOOP under the "Tessor" context, so Qt's translation tools can collect it while the
 * constant itself stays the untranslated source text. The dialogs translate a constant only where
 * it is shown, through str::Tr, so a constant is passed on as it is and is never translated
 * beforehand. An ampersand marks the next letter as the mnemonic of a button or option.
 * Printf-style markers are filled in by the code that shows the text.
 */
#pragma once
// The texts of the line views, the line editor and the line-set dialogs.

#include "ui/common/strings.h"

namespace tessor::str {

// "Selected Lottery Lines".
inline constexpr const char* SelectedLinesTitle = QT_TRANSLATE_NOOP("Tessor", "Selected Lottery Lines");
// The ampersands in these button texts pick their Alt mnemonics, so two buttons in one dialog that
// share a letter would compete for it.
inline constexpr const char* CloseButton = QT_TRANSLATE_NOOP("Tessor", "&Close");
inline constexpr const char* CheckLinesButton = QT_TRANSLATE_NOOP("Tessor", "Check &Lines");
inline constexpr const char* AnalyseButton = QT_TRANSLATE_NOOP("Tessor", "Analyse");
inline constexpr const char* SelectAllButton = QT_TRANSLATE_NOOP("Tessor", "Select &All");
inline constexpr const char* SaveButton = QT_TRANSLATE_NOOP("Tessor", "&Save");
inline constexpr const char* PrintButton = QT_TRANSLATE_NOOP("Tessor", "&Print");
inline constexpr const char* SortListButton = QT_TRANSLATE_NOOP("Tessor", "S&ort List");
inline constexpr const char* SortAscending = QT_TRANSLATE_NOOP("Tessor", "Sort Asc.");
inline constexpr const char* SortDescending = QT_TRANSLATE_NOOP("Tessor", "Sort Desc.");
// The %d takes the selected-row count as an int, so a translation must keep exactly one %d.
inline constexpr const char* EntriesSelected = QT_TRANSLATE_NOOP("Tessor", "%d entries selected.");
// WinnersPerLine and WinnersDraws are the two halves of one sentence, placed on either side of the
// draw count, e.g. "Winners per line for the last 52 draws".
inline constexpr const char* WinnersPerLine = QT_TRANSLATE_NOOP("Tessor", "Winners per line for the last");
inline constexpr const char* WinnersDraws = QT_TRANSLATE_NOOP("Tessor", "draws");
// Shown on the same label as the winners sentence, after a wider gap, followed by the expected
// number of wins.
inline constexpr const char* ExpectedLabel = QT_TRANSLATE_NOOP("Tessor", "Expected:");
// Heading placed over the count column; its right edge is lined up with the counts, so a longer
// translation shifts it left.
inline constexpr const char* ActualLabel = QT_TRANSLATE_NOOP("Tessor", "Actual");

// "Line Editor".
inline constexpr const char* LineEditorTitle = QT_TRANSLATE_NOOP("Tessor", "Line Editor");
inline constexpr const char* NumberOfLines = QT_TRANSLATE_NOOP("Tessor", "Number of lines:");
inline constexpr const char* DoneButton = QT_TRANSLATE_NOOP("Tessor", "&Done");
inline constexpr const char* AddLineButton = QT_TRANSLATE_NOOP("Tessor", "&Add Line");
inline constexpr const char* EditLineButton = QT_TRANSLATE_NOOP("Tessor", "&Edit Line");
inline constexpr const char* DeleteLineButton = QT_TRANSLATE_NOOP("Tessor", "&Delete Line");
inline constexpr const char* DeleteAllButton = QT_TRANSLATE_NOOP("Tessor", "D&elete All");
inline constexpr const char* CopyButton = QT_TRANSLATE_NOOP("Tessor", "&Copy");
inline constexpr const char* PasteButton = QT_TRANSLATE_NOOP("Tessor", "&Paste");
// Uses &h rather than the view's &L, because "&Load History" in the same dialog already takes L.
inline constexpr const char* EditorCheckLinesButton = QT_TRANSLATE_NOOP("Tessor", "C&heck Lines");
inline constexpr const char* LoadHistoryButton = QT_TRANSLATE_NOOP("Tessor", "&Load History");
// The \n splits the question into two lines in the message box.
inline constexpr const char* TooManyForEditor = QT_TRANSLATE_NOOP(
    "Tessor", "The list of lines is too large to load into the line editor.\nDo you want to open the line editor "
              "anyway?");
// The %s takes the entry as text, and the \n breaks the sentence after it.
inline constexpr const char* EntryAlreadyIncluded =
    QT_TRANSLATE_NOOP("Tessor", "Entry %s\nis already included in the list.");
inline constexpr const char* RemoveAllLines = QT_TRANSLATE_NOOP("Tessor", "Do you want to remove all the lines?");

// "Lottery Entry".
inline constexpr const char* LotteryEntryTitle = QT_TRANSLATE_NOOP("Tessor", "Lottery Entry");
inline constexpr const char* EntryLabel = QT_TRANSLATE_NOOP("Tessor", "Entry:");
inline constexpr const char* BonusLabel = QT_TRANSLATE_NOOP("Tessor", "Bonus");
inline constexpr const char* InvalidEntryValue =
    QT_TRANSLATE_NOOP("Tessor", "Please enter a value which is valid for this lottery.");
inline constexpr const char* SameNumberTwice = QT_TRANSLATE_NOOP("Tessor", "The same number cannot be entered twice.");

// "Select Line Format".
inline constexpr const char* LineFormatTitle = QT_TRANSLATE_NOOP("Tessor", "Select Line Format");
inline constexpr const char* FormatLabel = QT_TRANSLATE_NOOP("Tessor", "Format:");
inline constexpr const char* CommaDelimited = QT_TRANSLATE_NOOP("Tessor", "&Comma delimited");
inline constexpr const char* DashDelimited = QT_TRANSLATE_NOOP("Tessor", "&Dash delimited");
inline constexpr const char* SpaceDelimited = QT_TRANSLATE_NOOP("Tessor", "&Space delimited");
// These sample lines pass through translation like the labels, so a locale may show them
// differently.
inline constexpr const char* CommaExample = QT_TRANSLATE_NOOP("Tessor", "01,02,03,04,05,06");
inline constexpr const char* DashExample = QT_TRANSLATE_NOOP("Tessor", "01-02-03-04-05-06");
inline constexpr const char* SpaceExample = QT_TRANSLATE_NOOP("Tessor", "01 02 03 04 05 06");

// Line sets.
inline constexpr const char* SaveLineSetTitle = QT_TRANSLATE_NOOP("Tessor", "Save Line Set");
inline constexpr const char* LineSetTitleLabel = QT_TRANSLATE_NOOP("Tessor", "Line set title:");
inline constexpr const char* SaveAsGroup = QT_TRANSLATE_NOOP("Tessor", "Save as");
inline constexpr const char* NewLineSet = QT_TRANSLATE_NOOP("Tessor", "&New line set");
inline constexpr const char* UpdateCurrentLineSet = QT_TRANSLATE_NOOP("Tessor", "&Update current set");
inline constexpr const char* SelectLineSetTitle = QT_TRANSLATE_NOOP("Tessor", "Select Line Set");
inline constexpr const char* DeleteLineSetButton = QT_TRANSLATE_NOOP("Tessor", "Delete");


}  // namespace tessor::str
