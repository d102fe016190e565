/*
 * Explains a disabled command for its status-bar prompt. It returns nullptr whenever
 * CommandRuleAllows permits the command, and otherwise returns the untranslated Needs text
 * matching the rule that failed.
 */
#include "ui/frame/command_hints.h"

#include "ui/shell/command_ids.h"

namespace tessor {

const char* CommandDisabledReason(int id, const CommandContext& c) {
    if (CommandRuleAllows(id, c)) return nullptr;
    // Each case mirrors a rule in CommandRuleAllows, so the two switches must change together. For
    // example, HotColdFilters with drawsHeld 5 fails drawsHeld > 5 and gives NeedsSixDraws.
    switch (id) {
        case cmd::OpenFilterFile:
            return str::NeedsFilterFiles;
        case cmd::PrintLines:
        case cmd::PrintLinesToFile:
        case cmd::SaveCurrentLines:
            return str::NeedsLines;
        case cmd::QuickStartWizard:
            return str::NeedsElevenDraws;
        case cmd::HotColdFilters:
            return str::NeedsSixDraws;
        case cmd::RemoveCurrentFilters:
        case cmd::SaveCurrentFilters:
            return str::NeedsFilters;
        case cmd::LoadFilterSet:
        case cmd::DeleteFilterSet:
            return str::NeedsFilterSet;
        case cmd::LoadLineSet:
        case cmd::DeleteLineSet:
            return str::NeedsLineSet;
        case cmd::WinningFilters:
            return str::NeedsTwoDraws;
        case cmd::WinningNumbers:
        case cmd::GroupStatistics:
        case cmd::DrawsStatistics:
        case cmd::NumberStatistics:
        case cmd::NumberPairs:
        case cmd::NumberTriads:
            return str::NeedsOneDraw;
        default:
            return nullptr;
    }
}

}  // namespace tessor
