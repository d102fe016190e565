/*
 * Holds the command metadata and the rules that decide whether a menu command is enabled or
 * ticked. All of them are plain functions over a command id and a CommandContext snapshot.
 * CommandTable pairs each id with its label and status prompt, and FindCommand looks ids up in it.
 * CommandRuleAllows gates commands on counts and flags in the context, and CommandDisabledReason
 * mirrors its cases to explain a refusal. CommandTicked uses ChildIndexOfCommand to compare
 * child-window commands with the active child, and HelpTopicOfCommand maps help-topic commands to
 * topic numbers.
 */
#include "ui/frame/command_table.h"

#include <algorithm>

#include "ui/shell/command_ids.h"
#include "ui/common/strings.h"

namespace tessor {

const std::vector<CommandInfo>& CommandTable() {
    // The function-local static is built once on first call and lives until program exit, so
    // FindCommand can return pointers into it. Several ids share a label or prompt; for example,
    // every print command uses SendToPrinter. The filters-window letter keys have a null label and
    // prompt.
    static const std::vector<CommandInfo> table = {
        {cmd::OpenLottery, str::OpenLottery, str::PromptOpenLottery},
        {cmd::EditLottery, str::EditLottery, str::PromptEditLottery},
        {cmd::NewLottery, str::NewLottery, str::PromptNewLottery},
        {cmd::OpenFilterFile, str::OpenFilterFile, str::PromptOpenFilterFile},
        {cmd::NewFilterFile, str::NewFilterFile, str::PromptNewFilterFile},
        {cmd::ExportWorkingFile, str::ExportWorkingFile, str::PromptExportWorkingFile},
        {cmd::ImportWorkingFile, str::ImportWorkingFile, str::PromptImportWorkingFile},
        {cmd::ImportHistory, str::ImportHistory, str::PromptImportHistory},
        {cmd::ExportHistory, str::ExportHistory, str::PromptExportHistory},
        {cmd::DownloadCurrent, str::DownloadCurrent, str::PromptDownloadCurrent},
        {cmd::DownloadAll, str::DownloadAll, str::PromptDownloadAll},
        {cmd::DownloadNew, str::DownloadNew, str::PromptDownloadNew},
        {cmd::UpdateSource, str::UpdateSource, str::PromptUpdateSource},
        {cmd::PrintLines, str::SendToPrinter, str::PromptPrintLines},
        {cmd::PrintLinesToFile, str::SendToFile, str::PromptPrintLinesToFile},
        {cmd::PrintGroupStats, str::SendToPrinter, str::PromptPrintStatistics},
        {cmd::GroupStatsToFile, str::SendToFile, str::PromptStatisticsToFile},
        {cmd::PrintDrawsStats, str::SendToPrinter, str::PromptPrintStatistics},
        {cmd::DrawsStatsToFile, str::SendToFile, str::PromptStatisticsToFile},
        {cmd::PrintNumberStats, str::SendToPrinter, str::PromptPrintStatistics},
        {cmd::NumberStatsToFile, str::SendToFile, str::PromptStatisticsToFile},
        {cmd::PrintPairsStats, str::SendToPrinter, str::PromptPrintStatistics},
        {cmd::PairsStatsToFile, str::SendToFile, str::PromptStatisticsToFile},
        {cmd::PrintTriadsStats, str::SendToPrinter, str::PromptPrintStatistics},
        {cmd::TriadsStatsToFile, str::SendToFile, str::PromptStatisticsToFile},
        {cmd::Exit, str::Exit, str::PromptExit},
        {cmd::QuickStartWizard, str::QuickStartWizard, str::PromptQuickStartWizard},
        {cmd::HotColdFilters, str::HotColdFilters, str::PromptHotColdFilters},
        {cmd::HotNumberSets, str::HotNumberSets, str::PromptHotNumberSets},
        {cmd::RemoveCurrentFilters, str::RemoveCurrentFilters, str::PromptRemoveCurrentFilters},
        {cmd::LoadFilterSet, str::LoadFilterSet, str::PromptLoadFilterSet},
        {cmd::DeleteFilterSet, str::DeleteFilterSet, str::PromptDeleteFilterSet},
        {cmd::LoadLineSet, str::LoadLineSet, str::PromptLoadLineSet},
        {cmd::DeleteLineSet, str::DeleteLineSet, str::PromptDeleteLineSet},
        {cmd::SaveCurrentFilters, str::SaveCurrentFilters, str::PromptSaveCurrentFilters},
        {cmd::SaveCurrentLines, str::SaveCurrentLines, str::PromptSaveCurrentLines},
        {cmd::LineEditor, str::LineEditor, str::PromptLineEditor},
        {cmd::DateFormDayFirst, str::DateFormDayFirst, str::PromptDateFormDayFirst},
        {cmd::DateFormMonthFirst, str::DateFormMonthFirst, str::PromptDateFormMonthFirst},
        {cmd::LineAnalyser, str::LineAnalyser, str::PromptLineAnalyser},
        {cmd::History, str::History, str::PromptHistory},
        {cmd::WinningNumbers, str::WinningNumbers, str::PromptWinningNumbers},
        {cmd::WinningFilters, str::WinningFilters, str::PromptWinningFilters},
        {cmd::FiltersWindow, str::FiltersWindow, str::PromptFiltersWindow},
        {cmd::GroupStatistics, str::GroupStatistics, str::PromptGroupStatistics},
        {cmd::DrawsStatistics, str::DrawsStatistics, str::PromptDrawsStatistics},
        {cmd::NumberStatistics, str::NumberStatistics, str::PromptNumberStatistics},
        {cmd::NumberPairs, str::NumberPairs, str::PromptNumberPairs},
        {cmd::NumberTriads, str::NumberTriads, str::PromptNumberTriads},
        {cmd::Cascade, str::Cascade, str::PromptCascade},
        {cmd::Tile, str::Tile, str::PromptTile},
        {cmd::StandardToolBar, str::StandardToolBar, str::PromptStandardToolBar},
        {cmd::DrawsToolBar, str::DrawsToolBar, str::PromptDrawsToolBar},
        {cmd::HelpContents, str::HelpContents, str::PromptHelpContents},
        {cmd::HelpIndex, str::HelpIndex, str::PromptHelpIndex},
        {cmd::HelpTopic8, str::HelpTopic8, str::PromptHelpTopic},
        {cmd::HelpTopic16, str::HelpTopic16, str::PromptHelpTopic},
        {cmd::HelpTopic9, str::HelpTopic9, str::PromptHelpTopic},
        {cmd::HelpTopic13, str::HelpTopic13, str::PromptHelpTopic},
        {cmd::HelpTopic12, str::HelpTopic12, str::PromptHelpTopic},
        {cmd::HelpTopic17, str::HelpTopic17, str::PromptHelpTopic},
        {cmd::GuidedTour, str::GuidedTour, str::PromptGuidedTour},
        {cmd::About, str::About, str::PromptAbout},
        {cmd::Help, str::Help, str::PromptHelpContents},
        // The letter keys of the filters window.
        {cmd::FiltersAdd, nullptr, nullptr},
        {cmd::FiltersBuild, nullptr, nullptr},
        {cmd::FiltersReduce, nullptr, nullptr},
        {cmd::FiltersRemove, nullptr, nullptr},
        {cmd::FiltersOptions, nullptr, nullptr},
        {cmd::FiltersPrint, nullptr, nullptr},
        {cmd::FiltersRestore, nullptr, nullptr},
        {cmd::FiltersViewLines, nullptr, nullptr},
        {cmd::KeyU, nullptr, nullptr},
    };
    return table;
}

// Searches linearly in table order and returns nullptr for an id not in the table.
const CommandInfo* FindCommand(int id) {
    const auto& table = CommandTable();
    auto it = std::find_if(table.begin(), table.end(), [id](const CommandInfo& c) { return c.id == id; });
    return it == table.end() ? nullptr : &*it;
}

// Commands not named in the switch are always allowed. Draw thresholds differ by command: with
// drawsHeld 6, HotColdFilters (> 5) is allowed but QuickStartWizard (> 10) is not.
bool CommandRuleAllows(int id, const CommandContext& c) {
    switch (id) {
        case cmd::OpenFilterFile:
            // A count of 2 or more is needed, which matches the "second filter file" reason text.
            return c.filterFilesForShape >= 2;
        case cmd::PrintLines:
        case cmd::PrintLinesToFile:
        case cmd::SaveCurrentLines:
            return c.currentLines > 0;
        case cmd::QuickStartWizard:
            return c.drawsHeld > 10;
        case cmd::HotColdFilters:
            return c.drawsHeld > 5;
        case cmd::RemoveCurrentFilters:
        case cmd::SaveCurrentFilters:
            // A count of 1 still disables both commands, because the test is strictly greater than
            // 1.
            return c.filterListLines > 1;
        case cmd::LoadFilterSet:
        case cmd::DeleteFilterSet:
            return c.filterFileHasSets;
        case cmd::LoadLineSet:
        case cmd::DeleteLineSet:
            return c.lineSetFileHasSets;
        case cmd::WinningNumbers:
        case cmd::GroupStatistics:
        case cmd::DrawsStatistics:
        case cmd::NumberStatistics:
        case cmd::NumberPairs:
        case cmd::NumberTriads:
            // One draw is enough for these, but WinningFilters below needs at least two.
            return c.drawsHeld >= 1;
        case cmd::WinningFilters:
            return c.drawsHeld > 1;
        default:
            return true;
    }
}

// Names the eleven commands whose menu entries can carry a check mark, including all six
// child-window commands.
bool CommandIsTickable(int id) {
    switch (id) {
        case cmd::DateFormDayFirst:
        case cmd::DateFormMonthFirst:
        case cmd::LineAnalyser:
        case cmd::FiltersWindow:
        case cmd::GroupStatistics:
        case cmd::DrawsStatistics:
        case cmd::NumberStatistics:
        case cmd::NumberPairs:
        case cmd::NumberTriads:
        case cmd::StandardToolBar:
        case cmd::DrawsToolBar:
            return true;
        default:
            return false;
    }
}

// Explicit context flags decide the date forms, the analyser and the toolbars. Any other id is
// ticked only if it maps to a child index equal to activeChild. For example, NumberPairs maps to 4
// and is ticked when activeChild is 4. An unmapped id gives -1 and is never ticked, even when
// activeChild is -1.
bool CommandTicked(int id, const CommandContext& c) {
    switch (id) {
        case cmd::DateFormDayFirst:
            return c.dateForm == DateForm::DayFirst;
        case cmd::DateFormMonthFirst:
            return c.dateForm == DateForm::MonthFirst;
        case cmd::LineAnalyser:
            return c.analyserOpen;
        case cmd::StandardToolBar:
            return c.standardBarShown;
        case cmd::DrawsToolBar:
            return c.drawsBarShown;
        default: {
            const int child = ChildIndexOfCommand(id);
            return child >= 0 && child == c.activeChild;
        }
    }
}

// Maps the six child-window commands to indexes 0..5, with the filters window as 0, and every
// other id to -1.
int ChildIndexOfCommand(int id) {
    switch (id) {
        case cmd::FiltersWindow:
            return 0;
        case cmd::GroupStatistics:
            return 1;
        case cmd::DrawsStatistics:
            return 2;
        case cmd::NumberStatistics:
            return 3;
        case cmd::NumberPairs:
            return 4;
        case cmd::NumberTriads:
            return 5;
        default:
            return -1;
    }
}

// Returns the topic number each help-topic command names, or -1 for any other id, including
// HelpContents and HelpIndex.
int HelpTopicOfCommand(int id) {
    switch (id) {
        case cmd::HelpTopic16:
            return 16;
        case cmd::HelpTopic17:
            return 17;
        case cmd::HelpTopic8:
            return 8;
        case cmd::HelpTopic13:
            return 13;
        case cmd::HelpTopic12:
            return 12;
        case cmd::HelpTopic9:
            return 9;
        default:
            return -1;
    }
}

}  // namespace tessor
