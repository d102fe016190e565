/*
 * Connects the quick start wizard dialog to the real commands of the frame and the filters window.
 * QuickStartActions fills a WizardActions with run and available callbacks per page, which hold
 * pointers to both objects. RunQuickStartWizard hands them to a CQuickStartWizardDlg and runs it.
 * InstallQuickStartWizard binds this to the frame's command, capturing both objects by reference,
 * so they must outlive that connection. The first page goes through LoadGroupFilters, and the hint
 * tables live in static storage, returned by reference.
 */
#include "ui/wizard/quick_start_wizard.h"

#include <QApplication>
#include <QEventLoop>

#include <algorithm>

#include "filters/filter_category.h"
#include "filters/messages.h"
#include "lottery/workspace.h"
#include "ui/common/hint_band.h"
#include "ui/shell/line_actions.h"
#include "ui/shell/filters_window_access.h"
#include "ui/shell/command_ids.h"
#include "ui/shell/frame_hooks.h"
#include "ui/wizard/quick_start_wizard_dlg.h"
#include "ui/wizard/wizard_strings.h"

namespace tessor {

namespace {

// The help page of the hot and cold filters while they are loaded from the wizard.
constexpr int HotColdHelpTopic = 67;

// Returns with nothing changed on Cancel, or when the chosen command has no action connected.
void LoadGroupFilters(FrameHooks& frame, FiltersWindowAccess& window, QWidget* parent) {
    CGroupFiltersChoiceDlg choice(parent);
    const int chosen = choice.Run();
    if (chosen == CGroupFiltersChoiceDlg::Cancelled) return;
    const int command = chosen == CGroupFiltersChoiceDlg::HotCold ? cmd::HotColdFilters : cmd::WinningFilters;
    if (!frame.IsCommandConnected(command)) return;
    // The loaded groups replace every filter: the old ones are offered for saving first (no Cancel here).
    if (window.FilterListLines() > 1) {
        AskSaveChanges(window.Set(), false, frame.GetWorkspace().GetPrompt(),
                       [&window] { window.SaveFilterSet(); });
        window.ClearFilters(true);
        window.Set().SetTitle(msg::UntitledFilterSet);
    }
    // Only the hot and cold command gets this help context.
    if (command == cmd::HotColdFilters) frame.SetHelpContext(HotColdHelpTopic);
    {
        // The offer object lives only inside this block, so it is destroyed as soon as Execute
        // returns.
        const OfferWizardHints offer(GroupHints());
        frame.Execute(command);
    }
    // Runs whether or not the old filters were cleared.
    window.RestartCount();
}

// Each entry pairs two indices with a hint text, in the order of the strings' names.
constexpr WizardHints GroupHintTable{
    HintTarget::WinningFilterSets,
    2,
    2,
    {{0, 0, str::GroupHint00}, {0, 1, str::GroupHint01}, {1, 0, str::GroupHint10}, {1, 1, str::GroupHint11}}};

// The 2 and 3 match the entries' first index running from 0 to 1 and their second from 0 to 2.
constexpr WizardHints NumberHintTable{HintTarget::NumberSetEditor,
                                      2,
                                      3,
                                      {{0, 0, str::NumberHint00},
                                       {0, 1, str::NumberHint01},
                                       {0, 2, str::NumberHint02},
                                       {1, 0, str::NumberHint10},
                                       {1, 1, str::NumberHint11},
                                       {1, 2, str::NumberHint12}}};

}  // namespace

const WizardHints& GroupHints() {
    return GroupHintTable;
}

const WizardHints& NumberHints() {
    return NumberHintTable;
}

bool QuickStartWizardOpen() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Only a visible top-level wizard counts; a hidden instance returns false.
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* w) {
        return w->isVisible() && qobject_cast<const CQuickStartWizardDlg*>(w) != nullptr;
    });
}

WizardActions QuickStartActions(FrameHooks& frame, FiltersWindowAccess& window) {
    WizardActions a;
    FrameHooks* f = &frame;
    FiltersWindowAccess* w = &window;
    // Shared by the reduce and check pages: both need built lines and no build in progress.
    auto hasLines = [w] { return w->CurrentLineCount() > 0 && !w->BuildRunning(); };

    a.run[0] = [f, w] { LoadGroupFilters(*f, *w, QApplication::activeModalWidget()); };
    a.available[0] = [f] {
        return f->IsCommandConnected(cmd::HotColdFilters) || f->IsCommandConnected(cmd::WinningFilters);
    };
    a.run[1] = [w] {
        const OfferWizardHints offer(NumberHints());
        w->AddCategory(category::NumberSets);
    };
    a.available[1] = [w] { return w->HasNumberFilterEditor() && !w->BuildRunning(); };
    a.run[2] = [w] { w->Build(); };
    // Build needs the filter list to hold at least two lines.
    a.available[2] = [w] { return w->FilterListLines() >= 2 && !w->BuildRunning(); };
    // Page 3 gets no callback, so the dialog keeps its button disabled.
    a.run[4] = [w] { w->ShowBuildOptions(); };
    a.available[4] = [w] { return !w->BuildRunning(); };
    a.run[5] = [f] { f->Execute(cmd::FiltersReduce); };
    a.available[5] = [f, hasLines] { return f->IsCommandConnected(cmd::FiltersReduce) && hasLines(); };
    a.run[6] = [f, w] {
        const auto& check = f->GetLineActions().check;
        // Without a check action the button does nothing. Its availability reports false in that
        // case anyway.
        if (!check) return;
        const LineList& lines = w->Engine().Lines();
        // The engine's lines are copied into a fresh vector for the check action.
        check(QApplication::activeModalWidget(), std::vector<Line>(lines.begin(), lines.end()), false);
    };
    a.available[6] = [f, hasLines] { return bool(f->GetLineActions().check) && hasLines(); };
    // Lets the wizard wait after Build or Reduce return while their work still runs.
    a.busy = [w] { return w->BuildRunning(); };
    return a;
}

void RunQuickStartWizard(FrameHooks& frame, FiltersWindowAccess& window) {
    // The dialog is parented to the frame window and destroyed when RunModal returns.
    CQuickStartWizardDlg dlg(QuickStartActions(frame, window), frame.FrameWidget());
    dlg.RunModal();
}

void InstallQuickStartWizard(FrameHooks& frame, FiltersWindowAccess& window) {
    frame.ConnectCommand(cmd::QuickStartWizard, [&frame, &window] { RunQuickStartWizard(frame, window); });
}

}  // namespace tessor
