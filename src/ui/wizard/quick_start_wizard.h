#pragma once
// The "&Quick Start Wizard" command: the wizard's pages wired to the real commands of the filters window
// and the other features.

namespace tessor {

class FiltersWindowAccess;
class FrameHooks;
struct WizardActions;
struct WizardHints;

// The hints the wizard hands to the "Winning Filter Sets" dialog of its first page and to the number set
// editor of its second.
const WizardHints& GroupHints();
const WizardHints& NumberHints();
// Whether the wizard is on screen (the frame then leaves an open Winning Numbers window alone).
bool QuickStartWizardOpen();

// What each page's button runs, and when it can.
WizardActions QuickStartActions(FrameHooks& frame, FiltersWindowAccess& window);
// Shows the wizard on its first page until "&Finish" or the close box.
void RunQuickStartWizard(FrameHooks& frame, FiltersWindowAccess& window);
// Gives the frame's "&Quick Start Wizard" command its action.
void InstallQuickStartWizard(FrameHooks& frame, FiltersWindowAccess& window);

}  // namespace tessor
