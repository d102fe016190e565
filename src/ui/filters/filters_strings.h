/*
 * Holds the user-visible texts of the filters window and its dialogs as translatable constants,
 * grouped by the dialog that shows them. QT_TRANSLATE_NOOP only marks a literal for extraction and
 * leaves the constant as the source text, so translation happens where the text is shown. An '&'
 * makes the next letter the access key of a button or check box, '%s' is the slot a formatted
 * value fills, and '\t' and '\n' split a text into columns or lines. A translation must keep each
 * '%s', because the code that fills it supplies exactly one value.
 */
#pragma once
// The texts of the filters window, its dialogs and the build dialogs, beside the frame's table in
// strings.h: each marked for translation in the "Tessor" context and shown through Tr() or Format().

#include "ui/common/strings.h"

namespace tessor::str {

// The filters window.
inline constexpr const char* UserFiltersHeading = QT_TRANSLATE_NOOP("Tessor", "User filters");
inline constexpr const char* NumberFiltersHeading = QT_TRANSLATE_NOOP("Tessor", "Number filters");
inline constexpr const char* SpacingFiltersHeading = QT_TRANSLATE_NOOP("Tessor", "Spacing filters");
inline constexpr const char* GroupFiltersHeading = QT_TRANSLATE_NOOP("Tessor", "Group filters");
// Row 0 of the filter list: the three tabs split it into the four columns that the delegate places
// at its tab stops, and its leading and trailing blanks are part of the text drawn.
inline constexpr const char* FilterColumnHeading =
    QT_TRANSLATE_NOOP("Tessor", "  Filter\tDescription\tExp Every\t Actual Intervals           ");
inline constexpr const char* BuildLinesButton = QT_TRANSLATE_NOOP("Tessor", "&Build Lines");
inline constexpr const char* ViewLinesButton = QT_TRANSLATE_NOOP("Tessor", "&View Lines");
inline constexpr const char* ReduceButton = QT_TRANSLATE_NOOP("Tessor", "Re&duce");
inline constexpr const char* RestoreButton = QT_TRANSLATE_NOOP("Tessor", "&Restore");
inline constexpr const char* PrintButton = QT_TRANSLATE_NOOP("Tessor", "&Print");
inline constexpr const char* AddButton = QT_TRANSLATE_NOOP("Tessor", "&Add");
inline constexpr const char* LineStatsButton = QT_TRANSLATE_NOOP("Tessor", "Line S&tats");
inline constexpr const char* RemoveButton = QT_TRANSLATE_NOOP("Tessor", "R&emove");
inline constexpr const char* OptionsButton = QT_TRANSLATE_NOOP("Tessor", "&Options");
// Filled with the number of filter lines grouped by thousands, for example "1,234 Filters: "; the
// trailing space keeps the set title clear of the colon.
inline constexpr const char* FiltersCount = QT_TRANSLATE_NOOP("Tessor", "%s Filters: ");
// The singular texts are chosen when exactly one draw passes; the "draw" pair is used for
// lotteries that draw bonus balls and the "jackpot" pair for the others.
inline constexpr const char* OneJackpot = QT_TRANSLATE_NOOP("Tessor", "- 1 jackpot");
inline constexpr const char* Jackpots = QT_TRANSLATE_NOOP("Tessor", "- %s jackpots");
inline constexpr const char* OneDraw = QT_TRANSLATE_NOOP("Tessor", "- 1 draw");
inline constexpr const char* Draws = QT_TRANSLATE_NOOP("Tessor", "- %s draws");
// Appended after the passing count, with the draw positions joined by ", ".
inline constexpr const char* DrawPositions = QT_TRANSLATE_NOOP("Tessor", " (%s)");
// The tail that Shorten adds after the last word it keeps; its leading blank separates the two.
inline constexpr const char* Shortened = QT_TRANSLATE_NOOP("Tessor", " ...");
// Has no trailing space: the painted heading leaves a gap of one average character after it, and
// the plain-text heading adds a space.
inline constexpr const char* LinesCount = QT_TRANSLATE_NOOP("Tessor", "%s Lines:");
// The final figure of a finished background count; a running count is shown without this text.
inline constexpr const char* FinalCount = QT_TRANSLATE_NOOP("Tessor", "(%s)");

// The group dialog.
inline constexpr const char* Lock = QT_TRANSLATE_NOOP("Tessor", "Lock");
inline constexpr const char* LastDrawLabel = QT_TRANSLATE_NOOP("Tessor", "Last draw:");
inline constexpr const char* DateLabel = QT_TRANSLATE_NOOP("Tessor", "Date:");
inline constexpr const char* ExpectedHead = QT_TRANSLATE_NOOP("Tessor", "Expected");
// Several column titles in one string, spaced with blanks rather than tabs.
inline constexpr const char* DrawnHead = QT_TRANSLATE_NOOP("Tessor", "Drawn    Every           %");
inline constexpr const char* DrawHistoryHead = QT_TRANSLATE_NOOP("Tessor", "Draw History (all draws)");
inline constexpr const char* OverdueLegend = QT_TRANSLATE_NOOP("Tessor", "Overdue");
inline constexpr const char* LastDrawLegend = QT_TRANSLATE_NOOP("Tessor", "Last draw");
inline constexpr const char* EditFilters = QT_TRANSLATE_NOOP("Tessor", "&Edit Filters");
// The '\n' breaks split the question over lines, and %s takes the category's name.
inline constexpr const char* AllGroupsSelected = QT_TRANSLATE_NOOP(
    "Tessor", "All the filters have been selected in\ncategory \"%s\".\n\nRemove these filters?");

// The build progress dialog.
inline constexpr const char* BuildingLines = QT_TRANSLATE_NOOP("Tessor", "Building Lines...");
// %s takes the number of lottery lines being checked.
inline constexpr const char* CheckingLines = QT_TRANSLATE_NOOP("Tessor", "Checking %s lottery lines....");
inline constexpr const char* MatchingLinesFound = QT_TRANSLATE_NOOP("Tessor", "Matching lines found :");
inline constexpr const char* CheckingLine = QT_TRANSLATE_NOOP("Tessor", "Checking line:");
inline constexpr const char* StopBuild = QT_TRANSLATE_NOOP("Tessor", "&Stop Build");

// "Build Options".
inline constexpr const char* BuildOptionsTitle = QT_TRANSLATE_NOOP("Tessor", "Build Options");
// In this dialog, "&Only", "&Accept", "O&nly" and "Acce&p" use different letters, so the category
// options and the number-set options keep distinct access keys.
inline constexpr const char* EnableAdvanced = QT_TRANSLATE_NOOP("Tessor", "&Enable advanced build options");
inline constexpr const char* BuildReducedList = QT_TRANSLATE_NOOP("Tessor", "&Build reduced list");
inline constexpr const char* GroupFiltersBox = QT_TRANSLATE_NOOP("Tessor", "Group filters");
inline constexpr const char* PassAllCategories =
    QT_TRANSLATE_NOOP("Tessor", "&Only accept entries which pass all categories");
// This and the next three texts are translated separately, so each piece must read on its own
// rather than as one sentence.
inline constexpr const char* FailCategoriesUpTo =
    QT_TRANSLATE_NOOP("Tessor", "&Accept entries which fail up to");
inline constexpr const char* AndAtLeast = QT_TRANSLATE_NOOP("Tessor", "and at least");
inline constexpr const char* CategoriesFrom = QT_TRANSLATE_NOOP("Tessor", "categories from");
inline constexpr const char* NumberSetsBox = QT_TRANSLATE_NOOP("Tessor", "Number sets");
inline constexpr const char* PassAllSets =
    QT_TRANSLATE_NOOP("Tessor", "O&nly accept entries which pass all number sets");
inline constexpr const char* FailSetsUpTo = QT_TRANSLATE_NOOP("Tessor", "Acce&pt entries which fail up to");
inline constexpr const char* NumberSetsFrom = QT_TRANSLATE_NOOP("Tessor", "number sets from");
inline constexpr const char* HelpButton = QT_TRANSLATE_NOOP("Tessor", "Help");
// Shown when a build is asked for while the filter set is empty.
inline constexpr const char* BuildNeedsFilters =
    QT_TRANSLATE_NOOP("Tessor", "Add at least one filter before building lines: double-click a category.");

// "Advanced Build Options".
inline constexpr const char* AdvancedTitle = QT_TRANSLATE_NOOP("Tessor", "Advanced Build Options");
inline constexpr const char* BaseListBox =
    QT_TRANSLATE_NOOP("Tessor", "Base list of lines on current filters");
inline constexpr const char* NormalBuild = QT_TRANSLATE_NOOP("Tessor", "&Normal Build");
inline constexpr const char* NormalBuildText = QT_TRANSLATE_NOOP("Tessor", "Execute a normal build.");
inline constexpr const char* ListFailing = QT_TRANSLATE_NOOP("Tessor", "&List Lines which Fail Filters");
inline constexpr const char* ListFailingText =
    QT_TRANSLATE_NOOP("Tessor", "List all the lines which fail the current filters.");
inline constexpr const char* CombineBox =
    QT_TRANSLATE_NOOP("Tessor", "Combine new list with lines already in memory");
inline constexpr const char* ApplyToCurrent =
    QT_TRANSLATE_NOOP("Tessor", "&Apply Filters to Current List Only");
inline constexpr const char* ApplyToCurrentText =
    QT_TRANSLATE_NOOP("Tessor", "Keep only the lines in memory which pass the current filters.");
inline constexpr const char* AddPrevious = QT_TRANSLATE_NOOP("Tessor", "Add &Previous Lines to Built List");
inline constexpr const char* AddPreviousText =
    QT_TRANSLATE_NOOP("Tessor", "Build a new list and add the lines already in memory to it.");
inline constexpr const char* ExcludeCommon = QT_TRANSLATE_NOOP("Tessor", "&Exclude Common Lines from Build");
// The '\n' splits this description over two lines.
inline constexpr const char* ExcludeCommonText =
    QT_TRANSLATE_NOOP("Tessor",
                      "Build a new list without the lines already in memory, and keep\nthe lines "
                      "in memory which the new list does not hold.");
// %s takes the expression shown for the chosen build option.
inline constexpr const char* LogicalEquivalent = QT_TRANSLATE_NOOP("Tessor", "Logical equivalent: %s");
inline constexpr const char* CancelAmp = QT_TRANSLATE_NOOP("Tessor", "&Cancel");

// "History Filter".
inline constexpr const char* HistoryFilterTitle = QT_TRANSLATE_NOOP("Tessor", "History Filter");
// Fragments translated one by one, so a translation must fit each piece on its own.
inline constexpr const char* Reject = QT_TRANSLATE_NOOP("Tessor", "Reject");
inline constexpr const char* OnlyAccept = QT_TRANSLATE_NOOP("Tessor", "only accept");
inline constexpr const char* Or = QT_TRANSLATE_NOOP("Tessor", "or");
inline constexpr const char* LinesWhichMatch = QT_TRANSLATE_NOOP("Tessor", "lines which match");
inline constexpr const char* NumbersInThe = QT_TRANSLATE_NOOP("Tessor", "numbers in the");
inline constexpr const char* CurrentlySelectedDraws =
    QT_TRANSLATE_NOOP("Tessor", "currently selected draws.");

// The user-range editor.
inline constexpr const char* UserDefinedTitle = QT_TRANSLATE_NOOP("Tessor", "User Defined %s");
inline constexpr const char* FilterValue = QT_TRANSLATE_NOOP("Tessor", "Filter value");
// Not wrapped in QT_TRANSLATE_NOOP, so it is never offered for translation and reads "-" in every
// language.
inline constexpr const char* RangeDash = "-";
inline constexpr const char* SetButton = QT_TRANSLATE_NOOP("Tessor", "&Set");
inline constexpr const char* EditButton = QT_TRANSLATE_NOOP("Tessor", "&Edit");
inline constexpr const char* NewButton = QT_TRANSLATE_NOOP("Tessor", "&New");
inline constexpr const char* DeleteButton = QT_TRANSLATE_NOOP("Tessor", "&Delete");

// Filter sets and filter files.
inline constexpr const char* SaveFilterSetTitle = QT_TRANSLATE_NOOP("Tessor", "Save Filter Set");
inline constexpr const char* FilterSetTitleLabel = QT_TRANSLATE_NOOP("Tessor", "Filter set title:");
inline constexpr const char* SaveAs = QT_TRANSLATE_NOOP("Tessor", "Save as");
inline constexpr const char* NewFilterSet = QT_TRANSLATE_NOOP("Tessor", "&New filter set");
inline constexpr const char* UpdateCurrentSet = QT_TRANSLATE_NOOP("Tessor", "&Update current set");
inline constexpr const char* SelectFilterSetTitle = QT_TRANSLATE_NOOP("Tessor", "Select Filter Set");
inline constexpr const char* Delete = QT_TRANSLATE_NOOP("Tessor", "Delete");
inline constexpr const char* NewFilterFileTitle = QT_TRANSLATE_NOOP("Tessor", "New Filter File");
inline constexpr const char* EnterNewFileName = QT_TRANSLATE_NOOP("Tessor", "Enter new file name:");
inline constexpr const char* OpenFilterFileTitle = QT_TRANSLATE_NOOP("Tessor", "Open Filter File");
// The last of the filter-file texts; like the others, it is used only through the table's name.
inline constexpr const char* FilterFilesLabel = QT_TRANSLATE_NOOP("Tessor", "Filter files of this lottery:");

}  // namespace tessor::str
