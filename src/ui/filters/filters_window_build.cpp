// The filters window: the background count of the lines the filters accept, building and the build
// options.
#include "ui/filters/filters_window.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>

#include "build/build_options.h"
#include "build/messages.h"
#include "filters/filter_catalogue.h"
#include "filters/filter_file.h"
#include "stats/draw_signature.h"
#include "stats/hot_cold.h"
#include "ui/filters/advanced_build_dlg.h"
#include "ui/filters/build_options_dlg.h"
#include "ui/filters/build_progress_dlg.h"
#include "ui/filters/filter_list_painting.h"
#include "ui/filters/filters_strings.h"
#include "ui/shell/command_ids.h"

namespace tessor {

// ---- the background count ----

void CFiltersWindow::SyncEngine() {
    // The engine's configuration is the filter set's; never while a build reads it.
    if (!m_building) m_engine->Config() = m_set.Config();
    // The draws are handed over on every call, even while a build runs; only the configuration
    // copy waits for the build to end.
    m_engine->SetDraws(&m_ws.History(), m_ws.DrawsInUse());
}

// Returns the engine's answer, or false when no engine exists.
bool CFiltersWindow::StopCount() {
    return m_engine ? m_engine->StopCount() : false;
}

void CFiltersWindow::RestartCount() {
    if (!m_engine) return;
    m_engine->StopCount();
    // Whatever the stopped count posted before it stopped is dropped by its number.
    ++m_countSerial;
    // The engine is synced before CheckDraws and before the count starts, so the red figure and
    // the count both use the same filters and draws.
    SyncEngine();
    CheckDraws();
    // With no lottery ready or no group selected, every figure goes back to its default, so shown
    // is false and the heading shows no count.
    if (!LotteryReady() || !m_set.Config().AnySelected()) {
        m_count = {};
        m_heading->update();
        return;
    }
    // total is not cleared here: it keeps the previous final count until OnCountDone overwrites
    // it.
    m_count.shown = true;
    m_count.running = true;
    m_count.percent = 0;
    m_count.soFar = 0;
    // Records the draws in use, the draws held and the latest draw's key that this count was
    // started with.
    m_countDraws = DrawsSignature();
    m_engine->RestartCount();
    m_heading->update();
}

// Called on a worker thread: it only stamps the figures with the count number read now and posts
// them to the window's thread.
void CFiltersWindow::CountProgress(int percent, std::int64_t count) {
    emit CountProgressPosted(m_countSerial.load(), percent, count);
}

void CFiltersWindow::CountDone(std::int64_t count) {
    emit CountDonePosted(m_countSerial.load(), count);
}

void CFiltersWindow::OnCountProgress(quint64 serial, int percent, qint64 count) {
    // Posts from an earlier count are dropped, and so is progress that arrives after this count
    // has finished.
    if (serial != m_countSerial.load() || !m_count.running) return;
    m_count.percent = percent;
    m_count.soFar = count;
    m_heading->update();
}

void CFiltersWindow::OnCountDone(quint64 serial, qint64 count) {
    // A final count is taken even if running was already false; it sets soFar to total and the
    // percentage to 100.
    if (serial != m_countSerial.load()) return;
    m_count.running = false;
    m_count.total = count;
    m_count.soFar = count;
    m_count.percent = 100;
    m_heading->update();
}

// ---- building ----

void CFiltersWindow::Build() {
    // While busy or with no lottery ready, Build does nothing at all.
    if (BuildRunning() || !LotteryReady()) return;
    CloseGroupDialog();
    int level = 0;
    // A reduced build empties the current list and its count before the run; a normal build only
    // drops the title.
    if (m_buildReduced) {
        // The reduction feature hands in its setup dialog; without it there is no reduced build.
        const std::optional<ReductionSetup> setup =
            m_reducedBuildSetup ? m_reducedBuildSetup(this) : std::optional<ReductionSetup>();
        if (!setup) return;
        // The level is the setup's numbersCorrect; any non-zero level turns the advanced options
        // off in RunBuild.
        level = setup->numbersCorrect;
        emit BuildStarting();
        m_lineSetTitle.clear();
        m_engine->Lines().Clear();
        m_lineCount = 0;
        m_engine->SetPasses(ReducedBuildPasses(*setup));
    } else {
        emit BuildStarting();
        m_lineSetTitle.clear();
        m_engine->SetPasses(1);
    }
    // Without a filter there is nothing to build: say so rather than nothing at all.
    if (!RunBuild(BuildMode::Normal, level) && FilterListLines() < 2) {
        m_frame.SetStatusText(0, str::Tr(str::BuildNeedsFilters));
        QApplication::beep();
    }
}

bool CFiltersWindow::RunBuild(BuildMode mode, int level) {
    if (BuildRunning() || !LotteryReady()) return false;
    SyncEngine();
    // Advanced options apply only to a plain build: advanced set, not reduced, and level 0.
    m_engine->SetAdvancedOptions(m_advanced && !m_buildReduced && level == 0);
    // The controls go off and BusyChanged is sent before the engine starts; a refused start turns
    // them back on.
    SetBuilding(true);
    m_bonusAwaited = false;
    m_runMode = mode;
    // A new run number makes any post still queued from the previous run stale.
    ++m_buildSerial;
    if (!m_engine->StartBuild(mode, level)) {
        SetBuilding(false);
        emit LinesChanged();
        return false;
    }
    // The mode is read back from the engine after the start, rather than kept as the requested
    // one.
    m_runMode = m_engine->Mode();
    const bool assessment =
        m_runMode == BuildMode::AssessAllLines || m_runMode == BuildMode::AssessFilteredLines;
    // The dialog gets the assessment flag and the engine's line count with its digits grouped.
    auto* dlg = new CBuildProgressDlg(assessment, DigitsGrouped(m_engine->LineCount()), this);
    // Stop only asks the engine to stop; the run still ends through BuildDone and FinishRun.
    connect(dlg, &CBuildProgressDlg::StopRequested, this, [this] {
        if (m_engine) m_engine->StopBuild();
    });
    // m_progress is a QPointer, so it reads null if the dialog is deleted elsewhere.
    m_progress = dlg;
    m_busyPhase = 0;
    // With m_busyAt at 0, the first progress post advances the busy phase at once.
    m_busyAt = 0;
    dlg->show();
    return true;
}

void CFiltersWindow::EndBuildNow() {
    if (!m_building || !m_engine) return;
    m_engine->StopBuild();
    // The wait is synchronous, and FinishRun runs here rather than through the queue. The queued
    // done post for this run then finds m_building false if FinishRun cleared it.
    m_engine->WaitForBuild();
    FinishRun();
}

void CFiltersWindow::BuildProgress(int percent, std::int64_t found) {
    emit BuildProgressPosted(m_buildSerial.load(), percent, found);
}

void CFiltersWindow::InformationBeep() {
    emit BeepPosted();
}

void CFiltersWindow::BuildDone() {
    emit BuildDonePosted(m_buildSerial.load());
}

void CFiltersWindow::OnBuildProgress(quint64 serial, int percent, qint64 found) {
    // Progress counts only while building and only for the current run number.
    if (!m_building || serial != m_buildSerial.load()) return;
    if (m_progress) m_progress->SetProgress(percent, DigitsGrouped(found));
    AdvanceBusy();
}

void CFiltersWindow::AdvanceBusy() {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The phase advances at most every 200 ms. For posts at 1000, 1050 and 1250 ms, it advances at
    // 1000 and 1250 only.
    if (m_busyAt != 0 && now - m_busyAt < 200) return;
    m_busyAt = now;
    ++m_busyPhase;
    m_heading->update();
}

void CFiltersWindow::OnBuildDone(quint64 serial) {
    if (serial == m_buildSerial.load()) FinishRun();
}

void CFiltersWindow::FinishRun() {
    if (!m_engine || !m_building) return;
    // If the engine reports that nothing ran, the window stays in its building state and nothing
    // else changes.
    const BuildOutcome out = m_engine->FinishBuild(m_ws.GetPrompt());
    if (!out.ran) return;
    if (m_progress) {
        m_progress->hide();
        // deleteLater leaves the deletion to the event loop.
        m_progress->deleteLater();
        m_progress = nullptr;
    }
    m_busyPhase = 0;
    // Only a normal run replaces the current list's count and title; the other modes leave them.
    if (out.mode == BuildMode::Normal) {
        m_lineCount = m_engine->Lines().Count();
        if (out.untitled) m_lineSetTitle = msg::UntitledLines;
        // An empty result is not counted as modified, so it is not offered for saving.
        m_linesModified = m_lineCount > 0;
    }
    // The engine let the controls go before the new count was known: the list's buttons follow it now.
    SetBuilding(false);
    UpdateControls();
    m_heading->update();
    emit LinesChanged();
    if (out.showAssessment) emit AssessmentFinished();
    if (out.bonusChoiceNeeded && m_numberFilterEditor) {
        // The lines just built take their bonus numbers from the choice made in the editor, which may
        // still be open when this returns; without a choice they stay without, and saving them says why.
        m_bonusAwaited = true;
        m_numberFilterEditor(category::BonusBalls, 0);
        // If the editor has already produced a choice, the lines get their bonus numbers now.
        // Otherwise m_bonusAwaited stays set for a later call.
        BonusChoiceChanged();
    }
}

void CFiltersWindow::BonusChoiceChanged() {
    // Bonus numbers are assigned only when lines wait for them, no build runs, and the choice is
    // not empty.
    if (!m_bonusAwaited || m_building || !m_engine || m_set.Config().bonusChoice.empty()) return;
    m_bonusAwaited = false;
    SyncEngine();
    m_engine->AssignBonusNumbers();
    emit LinesChanged();
}

void CFiltersWindow::SaveLines() {
    // Saving is left to the frame's command, and only when the list holds lines.
    if (m_lineCount > 0) m_frame.Execute(cmd::SaveCurrentLines);
}

void CFiltersWindow::ReassignBonusNumbers() {
    // Unlike BonusChoiceChanged, this does not depend on m_bonusAwaited; an empty list is skipped.
    if (m_building || !m_engine || m_engine->Lines().Empty()) return;
    SyncEngine();
    m_engine->AssignBonusNumbers();
    emit LinesChanged();
}

void CFiltersWindow::TakeFilters(const FilterSet& set, bool detached) {
    CloseGroupDialog();
    m_set = set;
    // Groups the lottery no longer names (a user range edited since, no coupon data) are left out, as a
    // load leaves them out.
    FilterConfig& config = m_set.Config();
    for (int c = 0; c < GroupCategoryCount; ++c) {
        // User categories number their groups from 1 and the others from 0; each category is
        // checked over MaxGroups group numbers.
        const int first = IsUserCategory(c) ? 1 : 0;
        for (int g = first; g < first + MaxGroups; ++g) {
            const int slot = GroupSlot(c, g);
            // Slots outside 0..MaxGroups-1 are skipped; a group the catalogue has no label for is
            // unselected.
            if (slot >= 0 && slot < MaxGroups && !m_frame.Catalogue().HasLabel(c, g))
                config.selected[std::size_t(c)][std::size_t(slot)] = 0;
        }
    }
    m_detached = detached;
    // The old draw check is cleared; RestartCount runs CheckDraws again.
    m_check = {};
    RefreshItems();
    RestartCount();
}

BuildMode CFiltersWindow::ChooseAdvancedBuild() {
    CAdvancedBuildDlg dlg(this);
    dlg.SetHelp([this] {
        m_frame.SetHelpContext(9);
        m_frame.Execute(cmd::Help);
    });
    switch (dlg.Run()) {
        case CAdvancedBuildDlg::Normal:
            return BuildMode::Normal;
        case CAdvancedBuildDlg::ListFailing:
            return BuildMode::ListFailingLines;
        default:
            return BuildMode::AssessAllLines;  // "&Cancel": nothing runs
    }
}

void CFiltersWindow::LineCountReset() {
    // Called on the interface thread, so the heading is repainted directly.
    m_lineCount = 0;
    m_heading->update();
}

void CFiltersWindow::ControlsEnabled() {
    SetBuilding(false);
}

void CFiltersWindow::SetBuilding(bool building) {
    // Setting the same state again does nothing, so BusyChanged is sent only on a change.
    if (m_building == building) return;
    m_building = building;
    UpdateControls();
    m_heading->update();
    // The signal carries the combined state, so it stays true while a reduction is still running.
    emit BusyChanged(BuildRunning());
}

void CFiltersWindow::SetReducing(bool reducing) {
    if (m_reducing == reducing) return;
    m_reducing = reducing;
    UpdateControls();
    m_heading->update();
    emit BusyChanged(BuildRunning());
}

void CFiltersWindow::SetCommandRule(int id, std::function<bool()> rule) {
    // A later rule for the same id replaces the earlier one.
    m_commandRules[id] = std::move(rule);
    UpdateControls();
}

bool CFiltersWindow::AllowsCommand(int id) const {
    auto it = m_commandRules.find(id);
    // A missing rule or an empty function allows the command; otherwise the rule's answer decides.
    return it == m_commandRules.end() || !it->second || it->second();
}

void CFiltersWindow::UpdateControls() {
    // Before the controls exist, nothing is enabled or disabled.
    if (!m_categories || !m_filters || m_buttons.empty()) return;
    const bool idle = !BuildRunning();
    const bool ready = idle && LotteryReady();
    m_categories->setEnabled(idle);
    m_filters->setEnabled(idle);
    const int c = m_selectedCategory;
    const bool addable =
        c >= 0 && (c < GroupCategoryCount || c == category::HistoryFilter || bool(m_numberFilterEditor));
    const int data = SelectedItemData();
    m_buttons[AddButtonId]->setEnabled(ready && addable);
    // The category is data / 65536, so item 5*65536+3 = 327683 belongs to category 5. Bonus Balls
    // items cannot be removed.
    m_buttons[RemoveButtonId]->setEnabled(idle && data >= 0 && data / 65536 != category::BonusBalls);
    m_buttons[BuildButtonId]->setEnabled(ready);
    m_buttons[OptionsButtonId]->setEnabled(ready);
    m_buttons[LineStatsButtonId]->setEnabled(ready && bool(m_lineStats));
    for (int id : {int(ViewLinesButtonId), int(ReduceButtonId), int(RestoreButtonId), int(PrintButtonId)})
        m_buttons[id]->setEnabled(ready && m_frame.IsCommandConnected(id) && AllowsCommand(id));
    m_frame.UpdateCommands();
}

void CFiltersWindow::SetLines(long long count, const std::string& title) {
    // A replaced list no longer waits for a bonus choice.
    m_bonusAwaited = false;
    m_lineCount = count;
    m_lineSetTitle = title;
    m_heading->update();
    emit LinesChanged();
    // Reduce and Restore follow the count.
    UpdateControls();
}

// ---- build options ----

void CFiltersWindow::ShowBuildOptions() {
    if (m_building || !LotteryReady()) return;
    // The group dialog's "Lock" would write back a flag the options may clear.
    CloseGroupDialog();
    FilterConfig& config = m_set.Config();
    BuildOptions stored = FailureOptionsOf(config);
    // The window's two flags travel in the same options struct as the failure options read from
    // the filters.
    stored.buildReduced = m_buildReduced ? 1 : 0;
    stored.advancedOptions = m_advanced ? 1 : 0;
    BuildOptionsRanges ranges;
    // At most as many categories may fail as the catalogue defines.
    ranges.maxAllowFailCategories = DefinedCategoryCount(m_frame.Catalogue());
    CBuildOptionsDlg dlg(stored, CategoriesWithSelection(config), int(config.numberSets.size()),
                         ranges.maxAllowFailCategories, this);
    dlg.SetHelp([this] {
        m_frame.SetHelpContext(9);
        m_frame.Execute(cmd::Help);
    });
    if (dlg.exec() != QDialog::Accepted) return;
    const BuildOptionsOutcome out = AcceptBuildOptions(stored, dlg.Edited(), ranges, m_set.HasItems());
    // The options, as AcceptBuildOptions left them, are written back into the filter configuration
    // and the window's flags.
    StoreFailureOptions(stored, config);
    m_buildReduced = stored.buildReduced != 0;
    m_advanced = stored.advancedOptions != 0;
    if (out.filterSetModified) m_set.SetModified(*out.filterSetModified);
    if (out.clearSetLocks) ClearNumberSetLocks(config);
    if (out.RebuildFilterList()) RefreshItems();
    m_heading->update();
    // The changed options can change the count, so it starts again.
    RestartCount();
}

}  // namespace tessor
