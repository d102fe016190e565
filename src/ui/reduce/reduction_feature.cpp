/*
 * Carries out reduction, line statistics, line checking and the line analyser for one filters
 * window, holding the reduction state between commands. Reduce opens the setup dialog and starts
 * either the standard reducer or the optimum reducer, with a progress dialog. The reducers call
 * the listener methods off the UI thread; each call is queued onto this object's thread and tagged
 * with m_serial, so that calls from a superseded or abandoned run are dropped. OnDone applies the
 * outcome, names the list after the kept full list and shows the results; the window stays in
 * reducing mode until those results are closed. m_keptTitle and m_keptModified hold what Restore
 * gives back to the full list.
 */
#include "ui/reduce/reduction_feature.h"

#include <QApplication>
#include <QDialog>
#include <QMetaObject>

#include <new>

#include <fmt/printf.h>

#include "build/messages.h"
#include "lottery/messages.h"
#include "lottery/workspace.h"
#include "reduce/line_analyser.h"
#include "reduce/messages.h"
#include "reduce/winning_check.h"
#include "ui/shell/filters_window_access.h"
#include "ui/shell/command_ids.h"
#include "ui/shell/frame_hooks.h"
#include "ui/reduce/line_analyser_dlg.h"
#include "ui/reduce/reduction_dialogs.h"
#include "ui/reduce/reduction_setup_dlg.h"
#include "ui/reduce/winning_dialogs.h"

namespace tessor {
namespace {

// Answers nothing and shows nothing: for finishing a run whose outcome nobody will see.
class SilentPrompt final : public Prompt {
  public:
    void Tell(const std::string&, Icon) override {}
    // Cancel and -1 decline whatever the finishing code asks, so nothing changes on the user's
    // behalf.
    Answer Ask(const std::string&, Buttons, Icon) override { return Answer::Cancel; }
    int Choose(const std::string&, const std::vector<std::string>&, int) override { return -1; }
};

}  // namespace

CReductionFeature::CReductionFeature(FrameHooks& frame, FiltersWindowAccess& window)
    : QObject(window.Widget()), m_frame(frame), m_window(window) {
    // The worker calls back through these listeners; the destructor clears them only after the
    // workers have been waited for.
    m_reducer.SetListener(this);
    m_optimum.SetListener(this);
    // The rule is asked again each time the window updates its controls, so Reduce follows the
    // current line count.
    window.SetCommandRule(cmd::FiltersReduce,
                          [this] { return m_state.CanReduce(m_window.CurrentLineCount()); });
    window.SetCommandRule(cmd::FiltersRestore, [this] { return m_state.CanRestore(); });
    window.SetLineStatsHandler([this] { LineStats(); });
    // A reduced build asks for its guarantee in the reduction's own setup dialog.
    window.SetReducedBuildSetup([&frame](QWidget* parent) -> std::optional<ReductionSetup> {
        // A null passes pointer gives the build form, and Run returns 0 for Cancel, which becomes
        // nullopt.
        CReductionSetupDlg dlg(frame.Catalogue().NumbersDrawn(), frame.Catalogue().HighestNumber(), nullptr,
                               parent);
        if (dlg.Run() == 0) return std::nullopt;
        return dlg.Setup();
    });
    // A new build replaces the list, so the kept full list and the coverage no longer match it.
    window.OnBuildStarting(this, [this] { m_state.Forget(); });
    window.OnReductionForgotten(this, [this] { OnReductionForgotten(); });
    window.OnAssessmentFinished(this, [this] {
        // The window reports every assessment that finishes; only one started by LineStats sets
        // m_assessing, so only that one shows results here.
        if (!m_assessing) return;
        m_assessing = false;
        if (m_assessment.Failed()) {
            m_frame.GetWorkspace().GetPrompt().Tell(msg::OutOfMemory, Icon::Warning);
            return;
        }
        // An empty list has nothing to report, so no dialog is shown.
        if (m_window.Engine().Lines().Empty()) return;
        ShowResults(
            LineSetStatisticsResults(m_window.Engine(), m_assessment, m_frame.Catalogue().NumbersDrawn()),
            false);
    });
    window.OnBusyChanged(this, [this](bool busy) {
        // This matches the enabled state OpenLineAnalyser sets when the window opens during a
        // build.
        if (m_analyser) m_analyser->setEnabled(!busy);
    });
}

CReductionFeature::~CReductionFeature() {
    // The worker reports to this object: it ends before this goes.
    m_reducer.Stop();
    m_reducer.Wait();
    // Once Wait has returned the worker makes no more calls, so clearing the listener cannot race
    // with a callback.
    m_reducer.SetListener(nullptr);
    m_optimum.Stop();
    m_optimum.Wait();
    m_optimum.SetListener(nullptr);
    // The window's engine (which points at the assessment) is gone by now: the window's members go
    // before its children.
}

CReducingDlg* CReductionFeature::ProgressDialog() const {
    return m_progress.data();
}
CReductionResultsDlg* CReductionFeature::ResultsDialog() const {
    return m_results.data();
}
CLineAnalyserDlg* CReductionFeature::Analyser() const {
    return m_analyser.data();
}

// ---- reduction ----

void CReductionFeature::Reduce() {
    // Running a build and reducing at the same time would change the same list, so either one
    // blocks the other.
    if (m_window.BuildRunning() || !m_state.CanReduce(m_window.CurrentLineCount())) return;
    Workspace& ws = m_frame.GetWorkspace();
    const int drawn = m_frame.Catalogue().NumbersDrawn();
    // The setup dialog writes the chosen passes back here on OK and leaves the value alone on
    // Cancel.
    int passes = DefaultPasses;
    CReductionSetupDlg setup(drawn, m_frame.Catalogue().HighestNumber(), &passes, m_window.Widget());
    // Run returns the numbers correct that were chosen, or 0 for Cancel.
    const int k = setup.Run();
    if (k == 0) return;
    const ReductionSetup chosen = setup.Setup();
    ReductionTarget target;
    target.numbersCorrect = k;
    target.winningEntries = chosen.winningEntries;
    // The setup keeps its flags as 0 or 1, and the target takes them as bool.
    target.maxReturns = chosen.maxReturns != 0;
    target.passes = passes;
    target.seed = m_seed;

    const LineList& lines = m_window.Engine().Lines();
    const std::int64_t full = lines.Count();
    // Reducing mode is set before Start, so the window's controls are already off when the worker
    // begins reporting.
    SetReducing(true);
    // Raising the serial before Start makes any queued update from an earlier run fail its serial
    // check.
    ++m_serial;
    m_usingOptimum = chosen.optimum != 0;
    const bool started =
        m_usingOptimum
            ? m_optimum.Start(target, OptimumEffort{}, lines, drawn, m_state, ws.GetClock(), ws.GetPrompt())
            : m_reducer.Start(target, lines, drawn, m_state, m_random, ws.GetClock(), ws.GetPrompt());
    // A run that does not start leaves the list as it was, so reducing mode is simply undone and
    // no dialog opens.
    if (!started) {
        SetReducing(false);
        return;
    }
    // m_progress is a QPointer, so it becomes null if the dialog is deleted elsewhere.
    auto* dlg = new CReducingDlg(target, drawn, full, m_window.Widget());
    connect(dlg, &CReducingDlg::StopRequested, this, [this] { StopReducer(); });
    m_progress = dlg;
    dlg->show();
}

void CReductionFeature::StopReducer() {
    // Stop goes to whichever worker Reduce started; m_usingOptimum stays set until the next
    // Reduce.
    if (m_usingOptimum)
        m_optimum.Stop();
    else
        m_reducer.Stop();
}

ReductionOutcome CReductionFeature::FinishReducer(LineList& lines, ReductionState& state, Prompt& prompt) {
    return m_usingOptimum ? m_optimum.Finish(lines, state, prompt) : m_reducer.Finish(lines, state, prompt);
}

void CReductionFeature::ScanProgress(int percent) {
    // Worker thread: the serial is read now and checked again on the UI thread. If run 3 queues an
    // update and AbandonReduction then raises the serial to 4, the queued lambda sees 3 against 4
    // and does nothing.
    const quint64 serial = m_serial.load();
    QMetaObject::invokeMethod(
        this,
        [this, serial, percent] {
            if (serial == m_serial.load() && m_progress) m_progress->SetScanPercent(percent);
        },
        Qt::QueuedConnection);
}

void CReductionFeature::PassesProgress(int percent) {
    const quint64 serial = m_serial.load();
    QMetaObject::invokeMethod(
        this,
        [this, serial, percent] {
            if (serial == m_serial.load() && m_progress) m_progress->SetPassesPercent(percent);
        },
        Qt::QueuedConnection);
}

void CReductionFeature::BestListChanged(std::int64_t count, const CoverageStats& stats) {
    const quint64 serial = m_serial.load();
    QMetaObject::invokeMethod(
        this,
        [this, serial, count, stats] {
            if (serial == m_serial.load() && m_progress) m_progress->SetBest(count, stats);
        },
        Qt::QueuedConnection);
}

void CReductionFeature::ReductionDone() {
    const quint64 serial = m_serial.load();
    // Finishing touches the window's list, so it runs only on the UI thread, with the serial from
    // the moment the worker finished.
    QMetaObject::invokeMethod(
        this, [this, serial] { OnDone(serial); }, Qt::QueuedConnection);
}

void CReductionFeature::OnDone(quint64 serial) {
    // A stale serial or a run already abandoned means another path has finished the worker.
    if (serial != m_serial.load() || !m_reducing) return;
    // The progress dialog goes before Finish, which may ask questions through the prompt.
    if (m_progress) {
        m_progress->hide();
        m_progress->deleteLater();
        m_progress = nullptr;
    }
    LineList& lines = m_window.Engine().Lines();
    // Finish writes the outcome into the window's list and the state.
    const ReductionOutcome out = FinishReducer(lines, m_state, m_frame.GetWorkspace().GetPrompt());
    // If the reducer did not run, the list is unchanged, so the title and modified flag stay as
    // they are.
    if (!out.ran) {
        SetReducing(false);
        return;
    }
    // The reduced list is named after the full list, which keeps its own title for "&Restore".
    m_keptTitle = m_window.LineSetTitle();
    m_keptModified = m_window.LinesModified();
    // For example, a full list titled "Week" gets ReducedListTitle formatted with "Week"; an
    // untitled list gets UntitledLines in its place.
    LinesChangedHere(fmt::sprintf(msg::ReducedListTitle,
                                  m_keptTitle.empty() ? std::string(msg::UntitledLines) : m_keptTitle));
    m_window.SetLinesModified(true);
    // At the end of a run, reducing mode stays on until these results are closed; their finished
    // handler turns it off.
    if (out.showResults) {
        ShowResults(ReductionResults(out.stats, out.full, out.reduced, m_frame.Catalogue().NumbersDrawn(),
                                     ResultsForm::Reduction),
                    true);
        return;
    }
    // Stopped before any candidate (Restore brings the full list back), cannot be reduced, or out of
    // memory (the full list stayed current).
    SetReducing(false);
}

void CReductionFeature::ShowResults(const ReductionResultsTexts& texts, bool endOfReduction) {
    // Only one results dialog is shown at a time.
    if (m_results) m_results->close();
    auto* dlg = new CReductionResultsDlg(texts, m_frame.Catalogue().NumbersDrawn(), m_window.Widget());
    m_results = dlg;
    // If this dialog was already replaced by a newer one, m_results is left alone, so the newer
    // dialog is not lost.
    connect(dlg, &QDialog::finished, this, [this, dlg] {
        if (m_results == dlg) m_results = nullptr;
    });
    if (endOfReduction) {
        // The window's controls stay off until the results are acknowledged; then the bonus choice is
        // dealt over the reduced list.
        m_endResultsOpen = true;
        connect(dlg, &QDialog::finished, this, [this] {
            m_endResultsOpen = false;
            SetReducing(false);
            m_window.ReassignBonusNumbers();
            m_window.Widget()->setFocus();
        });
    }
    dlg->show();
}

void CReductionFeature::Restore() {
    if (m_window.BuildRunning() || !m_state.CanRestore()) return;
    // The state puts the kept full list back into the engine's list; the title and modified flag
    // saved in OnDone go with it.
    m_state.Restore(m_window.Engine().Lines());
    LinesChangedHere(m_keptTitle);
    m_window.SetLinesModified(m_keptModified);
    // The kept values are cleared so that a second Restore cannot bring back a title that no
    // longer applies.
    m_keptTitle.clear();
    m_keptModified = false;
    m_window.Widget()->setFocus();
}

void CReductionFeature::SetReducing(bool on) {
    // Both flags must change together, because OnDone reads m_reducing and the window reads its
    // own.
    m_reducing = on;
    m_window.SetReducing(on);
}

void CReductionFeature::LinesChangedHere(const std::string& title) {
    m_window.SetLines(m_window.Engine().Lines().Count(), title);
}

void CReductionFeature::SetKept(std::string title, bool modified) {
    m_keptTitle = std::move(title);
    m_keptModified = modified;
}

void CReductionFeature::Settle() {
    // Accepting the results runs their finished handler, which ends reducing mode, so there is
    // nothing to abandon.
    if (m_endResultsOpen && m_results) {
        m_results->accept();
        return;
    }
    if (m_reducing) AbandonReduction();
}

void CReductionFeature::OnReductionForgotten() {
    // The running worker is stopped first, so it cannot report into a state that is about to be
    // forgotten.
    if (m_reducing) AbandonReduction();
    m_state.Forget();
    m_keptTitle.clear();
    m_keptModified = false;
    m_window.UpdateControls();
}

void CReductionFeature::AbandonReduction() {
    // The list was replaced under a running reduction (a new lottery): its outcome no longer applies.
    ++m_serial;
    StopReducer();
    LineList scratch;
    ReductionState scratchState;
    SilentPrompt silent;
    // Finish joins the worker into a scratch list and state with a prompt that answers nothing, so
    // the window's list and the user are left untouched.
    FinishReducer(scratch, scratchState, silent);
    // The QPointers become null once these deletions take place.
    if (m_progress) m_progress->deleteLater();
    if (m_results) m_results->deleteLater();
    SetReducing(false);
}

// ---- line statistics ----

void CReductionFeature::LineStats() {
    if (m_window.BuildRunning()) return;
    const int drawn = m_frame.Catalogue().NumbersDrawn();
    LineList& lines = m_window.Engine().Lines();
    // After a reduction whose results were shown and which removed lines, the same figures are
    // shown again, with the kept full list's count as the full size.
    if (m_state.resultsShown == 1 && m_state.reducedBy > 0) {
        ShowResults(ReductionResults(m_state.bestStats, m_state.keptFullList.Count(), lines.Count(), drawn,
                                     ResultsForm::Reduction),
                    false);
        return;
    }
    if (lines.Empty()) return;
    Prompt& prompt = m_frame.GetWorkspace().GetPrompt();
    const bool filtersLoaded = m_window.Set().HasItems();
    // The question differs according to whether any filters are loaded, which also chooses the
    // build mode below.
    if (prompt.Ask(LineStatisticsQuestion(filtersLoaded), Buttons::OkCancel, Icon::Question) != Answer::Ok)
        return;
    try {
        // Prepare can run out of memory on a large list; nothing is started then.
        m_assessment.Prepare(lines);
    } catch (const std::bad_alloc&) {
        prompt.Tell(msg::OutOfMemory, Icon::Warning);
        return;
    }
    // The engine keeps this pointer to the member, which is why the destructor's comment covers
    // the order of teardown.
    m_window.Engine().SetAssessment(&m_assessment);
    // m_assessing is set before RunBuild, so the finished callback accepts this assessment; it is
    // reset if the build does not start.
    m_assessing = true;
    if (!m_window.RunBuild(filtersLoaded ? BuildMode::AssessFilteredLines : BuildMode::AssessAllLines, 0))
        m_assessing = false;
}

// ---- checking ----

std::optional<LineCheckOutcome> CReductionFeature::Check(QWidget* parent, const std::vector<Line>& lines,
                                                         bool wantWins) {
    if (lines.empty()) return std::nullopt;
    Workspace& ws = m_frame.GetWorkspace();
    Prompt& prompt = ws.GetPrompt();
    LineList list;
    // Reserve and Append report failure by returning false; the loop stops at the first failure.
    bool ok = list.Reserve(std::int64_t(lines.size()));
    for (std::size_t i = 0; ok && i < lines.size(); ++i) ok = list.Append(lines[i]);
    std::vector<LineWins> wins;
    try {
        if (ok && wantWins) wins = LineWinsOf(list);
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    // Every failure to get memory, from Reserve, Append or LineWinsOf, ends in the same message.
    if (!ok) {
        prompt.Tell(msg::OutOfMemory, Icon::Warning);
        return std::nullopt;
    }

    const LotteryDef& def = ws.Def();
    const DrawHistory& history = ws.History();
    WinningCheck check(def, history, ws.DrawsInUse(), list, wantWins ? &wins : nullptr);
    {
        CWinningLinesDlg progress(check, parent);
        progress.Run();
    }
    const CheckTotals& totals = check.Totals();
    LineCheckOutcome out;
    out.draws = totals.drawsChecked;
    // With no winning results, expectedWins keeps its default and only a message is shown.
    if (!totals.results.empty()) {
        out.expectedWins =
            ExpectedWinsPerEntry(ExpectedTable(def, totals, check.LinesChecked()), check.LinesChecked());
        std::function<void(std::size_t)> showDraw;
        // The draw button works only when the frame supplies showDraw.
        if (const auto& show = m_frame.GetLineActions().showDraw)
            showDraw = [show, parent, &history](std::size_t draw) {
                // Draw numbers are 1-based; any number outside 1 to history.Count() is ignored.
                if (draw >= 1 && draw <= history.Count()) show(parent, history.At(draw));
            };
        CWinningEntriesDlg entries(def, history, totals, check.LinesChecked(), std::move(showDraw), parent);
        entries.SetPrint(m_frame.GetLineActions().printTexts);
        entries.exec();
    } else {
        prompt.Tell(msg::NoWinningLines, Icon::Information);
    }
    if (wantWins) {
        // One count is kept per line, in the order of the lines checked.
        out.wins.reserve(wins.size());
        for (const LineWins& w : wins) out.wins.push_back(w.count);
    }
    return out;
}

// ---- the line analyser ----

void CReductionFeature::ToggleAnalyser() {
    if (m_analyser)
        CloseAnalyser();
    else
        OpenLineAnalyser(nullptr);
}

void CReductionFeature::OpenLineAnalyser(const std::array<int, 6>* numbers) {
    // An open analyser is reused: it takes the given numbers, if any, and comes to the front.
    if (m_analyser) {
        if (numbers) m_analyser->SetValues(*numbers);
        m_analyser->raise();
        m_analyser->activateWindow();
        return;
    }
    // Opened from a modal window (the history's "A&nalyse"), the analyser goes with that window, in front
    // of it and taking input; when that window closes it stays, with the frame.
    QWidget* host = QApplication::activeModalWidget();
    if (!host) host = m_frame.FrameWidget();
    auto* dlg = new CLineAnalyserDlg(m_frame.Catalogue().NumbersDrawn(), numbers, host);
    // Deleting on close also nulls the QPointer m_analyser.
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    if (host != m_frame.FrameWidget()) {
        if (auto* modal = qobject_cast<QDialog*>(host))
            connect(modal, &QDialog::finished, dlg, [this, dlg] {
                const Qt::WindowFlags flags = dlg->windowFlags();
                const QPoint at = dlg->pos();
                const bool shown = dlg->isVisible();
                dlg->setParent(m_frame.FrameWidget(), flags);
                dlg->move(at);
                if (shown) dlg->show();
            });
    }
    connect(dlg, &CLineAnalyserDlg::LoadRequested, this, [this] { LoadAnalysedLine(); });
    connect(dlg, &CLineAnalyserDlg::RandomRequested, this, [this] {
        if (!m_analyser) return;
        Workspace& ws = m_frame.GetWorkspace();
        m_analyser->SetValues(RandomLine(ws.Def(), m_random, ws.GetClock()));
    });
    connect(dlg, &CLineAnalyserDlg::CloseRequested, this, [this] { CloseAnalyser(); });
    m_analyser = dlg;
    // Enabled only when no build runs; OnBusyChanged keeps this in step later.
    dlg->setEnabled(!m_window.BuildRunning());
    dlg->show();
    // The frame's open query reads m_analyser, so the command state is refreshed once it is set.
    m_frame.UpdateCommands();
}

void CReductionFeature::CloseAnalyser() {
    if (!m_analyser) return;
    CLineAnalyserDlg* dlg = m_analyser;
    // m_analyser is cleared before UpdateCommands, so the open query already reports the analyser
    // closed.
    m_analyser = nullptr;
    dlg->hide();
    dlg->deleteLater();
    m_frame.UpdateCommands();
}

void CReductionFeature::LoadAnalysedLine() {
    if (!m_analyser || m_window.BuildRunning()) return;
    std::array<int, 6> values{};
    // ReadValues returning false means no values could be read, so nothing is loaded.
    if (!m_analyser->ReadValues(values)) return;
    Workspace& ws = m_frame.GetWorkspace();
    Prompt& prompt = ws.GetPrompt();
    const EnteredLine entered = ReadEnteredLine(values, ws.Def(), prompt);
    // For an invalid line, focus moves to the edit that ReadEnteredLine names.
    if (!entered.valid) {
        m_analyser->FocusEdit(entered.focusEdit);
        return;
    }
    const std::array<int, 22> groups = LineGroups(m_frame.Catalogue(), entered.line, ws.History());
    const AnalyserLoad load = LoadLineAsFilters(groups, m_window.Set(), m_state, prompt);
    // A cancelled load leaves the filter set as it was, so nothing is refreshed.
    if (load.cancelled) return;
    // The items, the count and the controls are renewed in that order, and the filters window is
    // brought forward.
    m_window.RefreshItems();
    m_window.RestartCount();
    m_window.UpdateControls();
    m_frame.BringChildToFront(FrameHooks::FiltersChild);
    m_window.Widget()->update();
}

// ---- installation ----

CReductionFeature* InstallReductionFeature(FrameHooks& frame, FiltersWindowAccess& window) {
    // The constructor makes the window's widget its parent, so the window deletes it.
    auto* feature = new CReductionFeature(frame, window);
    frame.ConnectCommand(cmd::FiltersReduce, [feature] { feature->Reduce(); });
    frame.ConnectCommand(cmd::FiltersRestore, [feature] { feature->Restore(); });
    frame.ConnectCommand(cmd::LineAnalyser, [feature] { feature->ToggleAnalyser(); });
    // The frame asks this to know whether the analyser is open.
    frame.SetAnalyserOpenQuery([feature] { return feature->Analyser() != nullptr; });
    frame.GetLineActions().check = [feature](QWidget* parent, const std::vector<Line>& lines, bool wantWins) {
        return feature->Check(parent, lines, wantWins);
    };
    // The history's "A&nalyse" starts the analyser afresh on the draw's numbers.
    frame.GetLineActions().analyseDraw = [feature](const std::array<int, 6>& numbers) {
        // Closing first means the new analyser picks its host again from the active modal window.
        feature->CloseAnalyser();
        feature->OpenLineAnalyser(&numbers);
    };
    return feature;
}

}  // namespace tessor
