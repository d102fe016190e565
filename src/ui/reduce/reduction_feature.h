#pragma once
// Reduction, checking, line statistics and the line analyser in the windowed program. One object per
// frame, installed when the filters window is made: it carries out the filters window's "Re&duce",
// "&Restore" and "Line S&tats", the frame's "&Line Analyser" and the line views' "Check &Lines", and keeps
// what a reduction leaves (the kept full list, the coverage for showing the results again).

#include <QObject>
#include <QPointer>

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lottery/std_ports.h"
#include "reduce/line_set_statistics.h"
#include "reduce/optimum_reducer.h"
#include "reduce/reducer.h"
#include "ui/shell/line_actions.h"

class QWidget;

namespace tessor {

class FiltersWindowAccess;
class CLineAnalyserDlg;
class CReducingDlg;
class CReductionResultsDlg;
class FrameHooks;

class CReductionFeature final : public QObject, public ReductionListener {
    Q_OBJECT
  public:
    CReductionFeature(FrameHooks& frame, FiltersWindowAccess& window);
    ~CReductionFeature() override;

    // "Re&duce": the setup dialog, then the worker with its progress dialog.
    void Reduce();
    // "&Restore": the kept full list becomes the current list again.
    void Restore();
    // "Line S&tats": the results of the reduction again, or an assessment of the current list.
    void LineStats();
    // "&Line Analyser": opens the window, or closes it when open.
    void ToggleAnalyser();
    // Opens the analyser, with a past draw's numbers when given.
    void OpenLineAnalyser(const std::array<int, 6>* numbers);
    void CloseAnalyser();
    // "Check &Lines": the lines against the draws in use; the results dialog or "Sorry, no winning lines
    // found!". Nothing for an empty list.
    std::optional<LineCheckOutcome> Check(QWidget* parent, const std::vector<Line>& lines, bool wantWins);

    const ReductionState& State() const { return m_state; }
    // For carrying the work over to the next run: the state, and the title and changed flag the full
    // list had (which "&Restore" gives back).
    ReductionState& MutableState() { return m_state; }
    const std::string& KeptTitle() const { return m_keptTitle; }
    bool KeptModified() const { return m_keptModified; }
    void SetKept(std::string title, bool modified);
    // Brings a reduction to rest before its state is kept: a running one is abandoned (the full list
    // stays current), results waiting to be acknowledged are acknowledged.
    void Settle();
    bool Reducing() const { return m_reducing; }
    CReducingDlg* ProgressDialog() const;
    CReductionResultsDlg* ResultsDialog() const;
    CLineAnalyserDlg* Analyser() const;
    // Runs that repeat: the generator of the reductions is seeded with this once per run.
    void SetSeed(std::optional<std::uint32_t> seed) { m_seed = seed; }

    // ---- ReductionListener (worker thread: relayed to this object's thread) ----
    void ScanProgress(int percent) override;
    void PassesProgress(int percent) override;
    void BestListChanged(std::int64_t count, const CoverageStats& stats) override;
    void ReductionDone() override;

  private:
    void OnDone(quint64 serial);
    void ShowResults(const ReductionResultsTexts& texts, bool endOfReduction);
    void SetReducing(bool on);
    // The window takes the current list's count.
    void LinesChangedHere(const std::string& title);
    // The list was replaced or edited elsewhere, or the lottery changed.
    void OnReductionForgotten();
    void AbandonReduction();
    void LoadAnalysedLine();

    FrameHooks& m_frame;
    FiltersWindowAccess& m_window;
    ReductionState m_state;
    Reducer m_reducer;
    // "&Optimum reduction": the standard reduction's best list shortened further by a local search.
    OptimumReducer m_optimum;
    bool m_usingOptimum = false;
    void StopReducer();
    ReductionOutcome FinishReducer(LineList& lines, ReductionState& state, Prompt& prompt);
    LineSetAssessment m_assessment;
    StdRandom m_random;
    std::optional<std::uint32_t> m_seed;
    std::atomic<quint64> m_serial{0};
    bool m_reducing = false;
    bool m_assessing = false;
    QPointer<CReducingDlg> m_progress;
    QPointer<CReductionResultsDlg> m_results;
    QPointer<CLineAnalyserDlg> m_analyser;
    std::string m_keptTitle;
    bool m_keptModified = false;
    // The results of a reduction just ended, which hold the window until acknowledged.
    bool m_endResultsOpen = false;
};

// Makes the feature for the frame's filters window and fills the frame's commands and the line views'
// "Check &Lines" with it. The window owns it.
CReductionFeature* InstallReductionFeature(FrameHooks& frame, FiltersWindowAccess& window);

}  // namespace tessor
