#pragma once
// Why a command is disabled, for its status-bar prompt: the condition the user can meet.

#include "ui/common/strings.h"
#include "ui/frame/command_table.h"

namespace tessor {

namespace str {
inline constexpr const char* NeedsLines = QT_TRANSLATE_NOOP("Tessor", "needs a list of lines");
inline constexpr const char* NeedsOneDraw = QT_TRANSLATE_NOOP("Tessor", "needs at least one draw");
inline constexpr const char* NeedsTwoDraws = QT_TRANSLATE_NOOP("Tessor", "needs at least two draws");
inline constexpr const char* NeedsSixDraws = QT_TRANSLATE_NOOP("Tessor", "needs more than 5 draws");
inline constexpr const char* NeedsElevenDraws = QT_TRANSLATE_NOOP("Tessor", "needs more than 10 draws");
inline constexpr const char* NeedsFilters = QT_TRANSLATE_NOOP("Tessor", "needs at least one filter");
inline constexpr const char* NeedsFilterSet = QT_TRANSLATE_NOOP("Tessor", "needs a saved filter set");
inline constexpr const char* NeedsLineSet = QT_TRANSLATE_NOOP("Tessor", "needs a saved line set");
inline constexpr const char* NeedsFilterFiles = QT_TRANSLATE_NOOP("Tessor", "needs a second filter file");
inline constexpr const char* NeedsBuildEnd = QT_TRANSLATE_NOOP("Tessor", "waits for the build to end");
inline constexpr const char* DisabledPrompt = QT_TRANSLATE_NOOP("Tessor", "%1 (%2)");
inline constexpr const char* NextStepWizard = QT_TRANSLATE_NOOP(
    "Tessor",
    "To begin, choose Filters, Quick Start Wizard, or double-click a category to add a filter. F1 for help.");
inline constexpr const char* NextStepFilters =
    QT_TRANSLATE_NOOP("Tessor", "To begin, double-click a category to add a filter. F1 for help.");
}  // namespace str

// The condition that keeps a command's rule from allowing it (untranslated), or nullptr when the rule
// allows it or the user cannot change it.
const char* CommandDisabledReason(int id, const CommandContext& context);

}  // namespace tessor
