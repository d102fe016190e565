/*
 * Holds the windowed program's texts as plain C string constants until they are shown.
 * QT_TRANSLATE_NOOP only marks each literal for the translation tools and yields it unchanged, so
 * the constants can be passed as const char* and compared as text, and lookup happens later in Tr
 * or Format. There is one group each for start-up, menus, commands, status prompts, the draws tool
 * bar and dialogs. A text with printf directives must go through Format with matching arguments,
 * and its translation must keep the same directives in the same order.
 */
#pragma once
// The user-visible texts of the windowed program. Each is marked for translation in the "Tessor" context
// and shown through Tr(); printf-style texts are filled with fmt::sprintf after translation.
// The engine's own texts (messages, formats) stay in the engine's tables.

#include <QCoreApplication>
#include <QString>

#include <fmt/printf.h>

namespace tessor::str {

// Looks the text up in the "Tessor" context of the installed translators. With no translation the
// source text itself comes back, so the English texts show when no translator is loaded.
inline QString Tr(const char* text) {
    return QCoreApplication::translate("Tessor", text);
}
// A printf-style text, translated and then filled.
template <typename... Args>
QString Format(const char* text, const Args&... args) {
    // Translation comes first, so the translated wording, not the English, is the format. The text
    // passes through a UTF-8 std::string in both directions. For example,
    // Format(SaveLinesQuestion, "Week") gives "Save changes to line set\n'Week' ?" in English.
    return QString::fromStdString(fmt::sprintf(Tr(text).toStdString(), args...));
}

// Application and start-up.
inline constexpr const char* AppTitle = QT_TRANSLATE_NOOP("Tessor", "Tessor");
// %s, then %d: a text followed by a number in angle brackets.
inline constexpr const char* InitError = QT_TRANSLATE_NOOP("Tessor", "%s <%d>");
inline constexpr const char* InitErrorText = QT_TRANSLATE_NOOP("Tessor", "Error initialising Tessor");
inline constexpr const char* Ready = QT_TRANSLATE_NOOP("Tessor", "Ready");
inline constexpr const char* SplashSubtitle = QT_TRANSLATE_NOOP("Tessor", "Lottery line builder");
// One %s; the splash picture fills it with the program's version text.
inline constexpr const char* VersionText = QT_TRANSLATE_NOOP("Tessor", "Version %s");
inline constexpr const char* SaveFilterSetQuestion =
    QT_TRANSLATE_NOOP("Tessor", "Save changes to filter set\n'%s' ?");
inline constexpr const char* Untitled = QT_TRANSLATE_NOOP("Tessor", "Untitled");
// Titles of the two push-button choice boxes that CQtPrompt builds for the engine's load-lines and
// loaded-filters questions.
inline constexpr const char* LoadLinesTitle = QT_TRANSLATE_NOOP("Tessor", "Load lines");
inline constexpr const char* LoadedFiltersTitle = QT_TRANSLATE_NOOP("Tessor", "Loaded Filters");
// Carrying the work over from one run to the next.
inline constexpr const char* SaveLinesQuestion = QT_TRANSLATE_NOOP("Tessor", "Save changes to line set\n'%s' ?");
// The shared opening of SaveFilterSetQuestion and SaveLinesQuestion, trailing space included.
// CQtPrompt relabels Yes and No when a Yes/No/Cancel question starts with this text, in the user's
// language or in English. A translation of either question therefore has to start with this text's
// translation.
inline constexpr const char* SaveChangesPrefix = QT_TRANSLATE_NOOP("Tessor", "Save changes to ");
// These replace Yes and No on a save-changes question; each ampersand marks the keyboard mnemonic
// letter, S and n.
inline constexpr const char* SaveAnswerButton = QT_TRANSLATE_NOOP("Tessor", "&Save");
inline constexpr const char* DontSaveAnswerButton = QT_TRANSLATE_NOOP("Tessor", "Do&n't Save");
// One %s, taking the name of the lines.
inline constexpr const char* ShapeChangeLinesQuestion = QT_TRANSLATE_NOOP(
    "Tessor",
    "The numbers drawn change, so the current lines no longer fit the lottery\nand will be removed. "
    "Save the lines '%s' first?");
// Two %s, in order: the damaged file, then the name it was set aside under.
inline constexpr const char* SessionDamaged = QT_TRANSLATE_NOOP(
    "Tessor",
    "The filters and lines kept from the last time (%s) are damaged.\nThe file has been set aside as %s; "
    "the lottery opens without them.");
// The same report with one %s, for when the file has not been set aside.
inline constexpr const char* SessionDamagedKept = QT_TRANSLATE_NOOP(
    "Tessor",
    "The filters and lines kept from the last time (%s) are damaged.\nThe lottery opens without them.");
// Each \n sets a line break in the box, and the pair before the last sentence leaves a blank line.
inline constexpr const char* ServerNoResponse = QT_TRANSLATE_NOOP(
    "Tessor",
    "There has been no response from the server for 30 seconds.\nThis may be because the server is busy. You "
    "can "
    "wait for\na response, or exit the program now and try again later.\n\nSelect Yes to exit now.");

// Top-level menus and sub-menus.
inline constexpr const char* MenuFile = QT_TRANSLATE_NOOP("Tessor", "&File");
// An ampersand puts the next letter under a keyboard mnemonic and is not itself shown; a
// translation may mark a different letter.
inline constexpr const char* MenuFileTransfers = QT_TRANSLATE_NOOP("Tessor", "&File Transfers");
inline constexpr const char* MenuDownload = QT_TRANSLATE_NOOP("Tessor", "Download Lotte&ry Data");
inline constexpr const char* MenuPrintLines = QT_TRANSLATE_NOOP("Tessor", "Print &Lines");
inline constexpr const char* MenuPrintStatistics = QT_TRANSLATE_NOOP("Tessor", "Print &Statistics");
inline constexpr const char* MenuFilters = QT_TRANSLATE_NOOP("Tessor", "F&ilters");
inline constexpr const char* MenuLines = QT_TRANSLATE_NOOP("Tessor", "&Lines");
inline constexpr const char* MenuView = QT_TRANSLATE_NOOP("Tessor", "&View");
inline constexpr const char* MenuDateForm = QT_TRANSLATE_NOOP("Tessor", "Date F&ormat");
inline constexpr const char* MenuWindow = QT_TRANSLATE_NOOP("Tessor", "&Window");
inline constexpr const char* MenuHelp = QT_TRANSLATE_NOOP("Tessor", "&Help");

// Command texts.
inline constexpr const char* OpenLottery = QT_TRANSLATE_NOOP("Tessor", "Open Lotter&y");
// Command texts follow the same ampersand rule; within one menu the marked letters should differ,
// so that each mnemonic reaches a single entry.
inline constexpr const char* EditLottery = QT_TRANSLATE_NOOP("Tessor", "&Edit Lottery");
inline constexpr const char* NewLottery = QT_TRANSLATE_NOOP("Tessor", "Ne&w Lottery");
inline constexpr const char* OpenFilterFile = QT_TRANSLATE_NOOP("Tessor", "&Open Filter File");
inline constexpr const char* NewFilterFile = QT_TRANSLATE_NOOP("Tessor", "&New Filter File");
inline constexpr const char* ExportWorkingFile = QT_TRANSLATE_NOOP("Tessor", "&Export a Working File");
inline constexpr const char* ImportWorkingFile = QT_TRANSLATE_NOOP("Tessor", "&Import a Working File");
inline constexpr const char* DownloadCurrent = QT_TRANSLATE_NOOP("Tessor", "&Current Lottery Only");
inline constexpr const char* DownloadAll = QT_TRANSLATE_NOOP("Tessor", "&All Lotteries");
inline constexpr const char* DownloadNew = QT_TRANSLATE_NOOP("Tessor", "&New Lotteries");
inline constexpr const char* UpdateSource = QT_TRANSLATE_NOOP("Tessor", "Update &Source...");
inline constexpr const char* SendToPrinter = QT_TRANSLATE_NOOP("Tessor", "Send to &Printer");
inline constexpr const char* SendToFile = QT_TRANSLATE_NOOP("Tessor", "Send to &File");
inline constexpr const char* Exit = QT_TRANSLATE_NOOP("Tessor", "E&xit");
inline constexpr const char* QuickStartWizard = QT_TRANSLATE_NOOP("Tessor", "&Quick Start Wizard");
inline constexpr const char* HotColdFilters = QT_TRANSLATE_NOOP("Tessor", "&Hot and Cold Filters");
inline constexpr const char* HotNumberSets = QT_TRANSLATE_NOOP("Tessor", "Hot Num&ber Sets");
inline constexpr const char* RemoveCurrentFilters = QT_TRANSLATE_NOOP("Tessor", "&Remove Current Filters");
inline constexpr const char* LoadFilterSet = QT_TRANSLATE_NOOP("Tessor", "Load &Filter Set");
inline constexpr const char* DeleteFilterSet = QT_TRANSLATE_NOOP("Tessor", "&Delete Filter Set");
inline constexpr const char* LoadLineSet = QT_TRANSLATE_NOOP("Tessor", "Load &Line Set");
inline constexpr const char* DeleteLineSet = QT_TRANSLATE_NOOP("Tessor", "D&elete Line Set");
inline constexpr const char* SaveCurrentFilters = QT_TRANSLATE_NOOP("Tessor", "&Save Current Filters");
inline constexpr const char* SaveCurrentLines = QT_TRANSLATE_NOOP("Tessor", "S&ave Current Lines");
inline constexpr const char* LineEditor = QT_TRANSLATE_NOOP("Tessor", "L&ine Editor");
// The two date orders, matching the DateFormat setting's values 1 and 2.
inline constexpr const char* DateFormDayFirst = QT_TRANSLATE_NOOP("Tessor", "&DD/MM/YYYY");
inline constexpr const char* DateFormMonthFirst = QT_TRANSLATE_NOOP("Tessor", "&MM/DD/YYYY");
inline constexpr const char* LineAnalyser = QT_TRANSLATE_NOOP("Tessor", "&Line Analyser");
inline constexpr const char* History = QT_TRANSLATE_NOOP("Tessor", "&History");
inline constexpr const char* WinningNumbers = QT_TRANSLATE_NOOP("Tessor", "&Winning Numbers");
inline constexpr const char* WinningFilters = QT_TRANSLATE_NOOP("Tessor", "Winning &Filters");
inline constexpr const char* FiltersWindow = QT_TRANSLATE_NOOP("Tessor", "F&ilters Window");
inline constexpr const char* GroupStatistics = QT_TRANSLATE_NOOP("Tessor", "&Group Statistics");
inline constexpr const char* DrawsStatistics = QT_TRANSLATE_NOOP("Tessor", "&Draws Statistics");
inline constexpr const char* NumberStatistics = QT_TRANSLATE_NOOP("Tessor", "&Number Statistics");
inline constexpr const char* NumberPairs = QT_TRANSLATE_NOOP("Tessor", "Number &Pairs");
inline constexpr const char* NumberTriads = QT_TRANSLATE_NOOP("Tessor", "Number &Triads");
inline constexpr const char* ImportHistory = QT_TRANSLATE_NOOP("Tessor", "&Import History Data");
inline constexpr const char* ExportHistory = QT_TRANSLATE_NOOP("Tessor", "&Export History Data");
inline constexpr const char* Cascade = QT_TRANSLATE_NOOP("Tessor", "&Cascade");
inline constexpr const char* Tile = QT_TRANSLATE_NOOP("Tessor", "&Tile");
inline constexpr const char* StandardToolBar = QT_TRANSLATE_NOOP("Tessor", "&Standard Tool Bar");
inline constexpr const char* DrawsToolBar = QT_TRANSLATE_NOOP("Tessor", "&Draws Tool Bar");
inline constexpr const char* HelpContents = QT_TRANSLATE_NOOP("Tessor", "&Contents");
inline constexpr const char* HelpIndex = QT_TRANSLATE_NOOP("Tessor", "&Index...");
inline constexpr const char* HelpTopic8 = QT_TRANSLATE_NOOP("Tessor", "The &Filters Window");
inline constexpr const char* HelpTopic16 = QT_TRANSLATE_NOOP("Tessor", "&Working Files");
inline constexpr const char* HelpTopic9 = QT_TRANSLATE_NOOP("Tessor", "&Building Lines");
inline constexpr const char* HelpTopic13 = QT_TRANSLATE_NOOP("Tessor", "The Line &Analyser");
inline constexpr const char* HelpTopic12 = QT_TRANSLATE_NOOP("Tessor", "The &Line Editor");
inline constexpr const char* HelpTopic17 = QT_TRANSLATE_NOOP("Tessor", "&Downloading Lottery Data");
inline constexpr const char* GuidedTour = QT_TRANSLATE_NOOP("Tessor", "&Guided Tour");
inline constexpr const char* About = QT_TRANSLATE_NOOP("Tessor", "&About Tessor...");
inline constexpr const char* Help = QT_TRANSLATE_NOOP("Tessor", "Help");

// Status-line prompts of the commands.
inline constexpr const char* PromptOpenLottery = QT_TRANSLATE_NOOP("Tessor", "Open another lottery");
inline constexpr const char* PromptEditLottery =
    QT_TRANSLATE_NOOP("Tessor", "Change the settings and coupon layout of the current lottery");
inline constexpr const char* PromptNewLottery = QT_TRANSLATE_NOOP("Tessor", "Define a new lottery");
inline constexpr const char* PromptOpenFilterFile = QT_TRANSLATE_NOOP("Tessor", "Use another filter file");
inline constexpr const char* PromptNewFilterFile = QT_TRANSLATE_NOOP("Tessor", "Start a new filter file");
inline constexpr const char* PromptExportWorkingFile =
    QT_TRANSLATE_NOOP("Tessor", "Copy a working file to another folder");
inline constexpr const char* PromptImportWorkingFile =
    QT_TRANSLATE_NOOP("Tessor", "Copy a working file from another folder");
inline constexpr const char* PromptImportHistory =
    QT_TRANSLATE_NOOP("Tessor", "Add past draws from a text file to the history");
inline constexpr const char* PromptExportHistory =
    QT_TRANSLATE_NOOP("Tessor", "Write the past draws to a text file");
inline constexpr const char* PromptDownloadCurrent =
    QT_TRANSLATE_NOOP("Tessor", "Download the latest results of the current lottery");
inline constexpr const char* PromptDownloadAll =
    QT_TRANSLATE_NOOP("Tessor", "Download the latest results of every lottery held");
inline constexpr const char* PromptDownloadNew =
    QT_TRANSLATE_NOOP("Tessor", "Download lotteries that are not held yet");
inline constexpr const char* PromptUpdateSource =
    QT_TRANSLATE_NOOP("Tessor", "Choose the web server or folder lottery data are downloaded from");
inline constexpr const char* PromptPrintLines = QT_TRANSLATE_NOOP("Tessor", "Print the current lines");
inline constexpr const char* PromptPrintLinesToFile =
    QT_TRANSLATE_NOOP("Tessor", "Write the current lines to a text file");
inline constexpr const char* PromptPrintStatistics = QT_TRANSLATE_NOOP("Tessor", "Print these statistics");
inline constexpr const char* PromptStatisticsToFile =
    QT_TRANSLATE_NOOP("Tessor", "Write these statistics to a text file");
inline constexpr const char* PromptExit = QT_TRANSLATE_NOOP("Tessor", "Quit the program");
inline constexpr const char* PromptQuickStartWizard =
    QT_TRANSLATE_NOOP("Tessor", "Build lines in a few steps with the quick start wizard");
inline constexpr const char* PromptHotColdFilters =
    QT_TRANSLATE_NOOP("Tessor", "Load the hot, cold or neutral groups as filters");
inline constexpr const char* PromptHotNumberSets =
    QT_TRANSLATE_NOOP("Tessor", "Load number sets from the clipboard");
inline constexpr const char* PromptRemoveCurrentFilters =
    QT_TRANSLATE_NOOP("Tessor", "Remove every filter from the filters window");
inline constexpr const char* PromptLoadFilterSet = QT_TRANSLATE_NOOP("Tessor", "Load a saved filter set");
inline constexpr const char* PromptDeleteFilterSet = QT_TRANSLATE_NOOP("Tessor", "Delete a saved filter set");
inline constexpr const char* PromptLoadLineSet = QT_TRANSLATE_NOOP("Tessor", "Load a saved set of lines.");
inline constexpr const char* PromptDeleteLineSet = QT_TRANSLATE_NOOP("Tessor", "Delete a previously saved set of lines.");
inline constexpr const char* PromptSaveCurrentFilters =
    QT_TRANSLATE_NOOP("Tessor", "Save the current filters as a filter set");
inline constexpr const char* PromptSaveCurrentLines =
    QT_TRANSLATE_NOOP("Tessor", "Save the current set of lines.");
inline constexpr const char* PromptLineEditor =
    QT_TRANSLATE_NOOP("Tessor", "Edit the current set of lines.");
inline constexpr const char* PromptDateFormDayFirst =
    QT_TRANSLATE_NOOP("Tessor", "Show dates as day/month/year");
inline constexpr const char* PromptDateFormMonthFirst =
    QT_TRANSLATE_NOOP("Tessor", "Show dates as month/day/year");
inline constexpr const char* PromptLineAnalyser =
    QT_TRANSLATE_NOOP("Tessor", "Open or close the line analyser");
inline constexpr const char* PromptHistory = QT_TRANSLATE_NOOP("Tessor", "View and edit the past draws");
inline constexpr const char* PromptWinningNumbers =
    QT_TRANSLATE_NOOP("Tessor", "Show how often each number has been drawn");
inline constexpr const char* PromptWinningFilters =
    QT_TRANSLATE_NOOP("Tessor", "Find the filter sets that recent draws passed");
inline constexpr const char* PromptFiltersWindow =
    QT_TRANSLATE_NOOP("Tessor", "Bring the filters window to the front");
inline constexpr const char* PromptGroupStatistics =
    QT_TRANSLATE_NOOP("Tessor", "Bring the group statistics to the front");
inline constexpr const char* PromptDrawsStatistics =
    QT_TRANSLATE_NOOP("Tessor", "Bring the draws statistics to the front");
inline constexpr const char* PromptNumberStatistics =
    QT_TRANSLATE_NOOP("Tessor", "Bring the number statistics to the front");
inline constexpr const char* PromptNumberPairs =
    QT_TRANSLATE_NOOP("Tessor", "Bring the number pair statistics to the front");
inline constexpr const char* PromptNumberTriads =
    QT_TRANSLATE_NOOP("Tessor", "Bring the number triad statistics to the front");
inline constexpr const char* PromptCascade =
    QT_TRANSLATE_NOOP("Tessor", "Arrange the windows so they overlap");
inline constexpr const char* PromptTile = QT_TRANSLATE_NOOP("Tessor", "Arrange the windows side by side");
inline constexpr const char* PromptStandardToolBar =
    QT_TRANSLATE_NOOP("Tessor", "Show or hide the standard tool bar");
inline constexpr const char* PromptDrawsToolBar =
    QT_TRANSLATE_NOOP("Tessor", "Show or hide the draws tool bar");
inline constexpr const char* PromptHelpContents = QT_TRANSLATE_NOOP("Tessor", "List the help topics");
inline constexpr const char* PromptHelpIndex = QT_TRANSLATE_NOOP("Tessor", "Find a help topic by keyword");
// One text with no placeholder for the topic's name.
inline constexpr const char* PromptHelpTopic = QT_TRANSLATE_NOOP("Tessor", "Open this help topic");
inline constexpr const char* PromptGuidedTour =
    QT_TRANSLATE_NOOP("Tessor", "Take a short tour of the program");
inline constexpr const char* PromptAbout =
    QT_TRANSLATE_NOOP("Tessor", "Show the program's name, version and copyright");

// Draws tool bar.
inline constexpr const char* UseLabel = QT_TRANSLATE_NOOP("Tessor", "Use:");
// DrawsFrom and DrawsTo are translated separately, so each must read on its own beside whatever
// sits between them.
inline constexpr const char* SelectDates = QT_TRANSLATE_NOOP("Tessor", "Select Dates");
inline constexpr const char* DrawsFrom = QT_TRANSLATE_NOOP("Tessor", "Draws from");
inline constexpr const char* DrawsTo = QT_TRANSLATE_NOOP("Tessor", "to");
inline constexpr const char* TotalDraws = QT_TRANSLATE_NOOP("Tessor", "Total draws:");
// Tool bar titles carry no ampersand, unlike the View menu texts that show and hide the bars.
inline constexpr const char* StandardBarTitle = QT_TRANSLATE_NOOP("Tessor", "Standard");
inline constexpr const char* DrawsBarTitle = QT_TRANSLATE_NOOP("Tessor", "Draws");

// Child windows.
inline constexpr const char* FiltersTitle = QT_TRANSLATE_NOOP("Tessor", "Filters");

// Dialogs.
inline constexpr const char* OpenLotteryTitle = QT_TRANSLATE_NOOP("Tessor", "Open Lottery");
inline constexpr const char* OK = QT_TRANSLATE_NOOP("Tessor", "OK");
inline constexpr const char* Cancel = QT_TRANSLATE_NOOP("Tessor", "Cancel");
inline constexpr const char* Close = QT_TRANSLATE_NOOP("Tessor", "Close");
inline constexpr const char* AboutTitle = QT_TRANSLATE_NOOP("Tessor", "About Tessor");
inline constexpr const char* AboutText = QT_TRANSLATE_NOOP(
    "Tessor", "Builds, reduces, checks and prints lines for number lotteries of 5 or 6 numbers.");
inline constexpr const char* HelpTitle = QT_TRANSLATE_NOOP("Tessor", "Tessor Help");
inline constexpr const char* HelpBack = QT_TRANSLATE_NOOP("Tessor", "&Back");
inline constexpr const char* HelpContentsButton = QT_TRANSLATE_NOOP("Tessor", "&Contents");
inline constexpr const char* HelpIndexButton = QT_TRANSLATE_NOOP("Tessor", "&Index");
inline constexpr const char* TourTitle = QT_TRANSLATE_NOOP("Tessor", "Guided Tour");
// The angle brackets point the way each button moves through the tour.
inline constexpr const char* TourBack = QT_TRANSLATE_NOOP("Tessor", "< &Back");
inline constexpr const char* TourNext = QT_TRANSLATE_NOOP("Tessor", "&Next >");
// File dialog filters: Qt matches the pattern in brackets, so a translation changes only the words
// before it.
inline constexpr const char* TextFilesFilter = QT_TRANSLATE_NOOP("Tessor", "Text files (*.txt)");
inline constexpr const char* AllFilesFilter = QT_TRANSLATE_NOOP("Tessor", "All files (*)");
inline constexpr const char* ExportHistoryTitle = QT_TRANSLATE_NOOP("Tessor", "Export History Data");
// The same wording as SendToFile without its ampersand, for a window title.
inline constexpr const char* SaveReportTitle = QT_TRANSLATE_NOOP("Tessor", "Send to File");

}  // namespace tessor::str
