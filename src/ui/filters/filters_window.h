#pragma once
// The filters window (child window 0): the catalogue of categories under four headings, the list of the
// chosen filters, two heading lines with live figures (past draws the filters let through, lines they
// accept) and the buttons that build lines. It owns the current filter set and the build engine; the
// engine's workers report through queued signals, so the window never waits for them.

#include <QPointer>
#include <QWidget>

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "build/build_engine.h"
#include "filters/draw_check.h"
#include "filters/filter_set.h"
#include "lottery/workspace.h"
#include "ui/filters/build_progress_dlg.h"
#include "ui/filters/group_dialog.h"
#include "ui/shell/filters_window_access.h"
#include "ui/shell/frame_hooks.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace tessor {

class CFiltersHeading;

class CFiltersWindow final : public QWidget,
                             public FiltersWindowAccess,
                             public WorkspaceListener,
                             public BuildListener {
    Q_OBJECT
  public:
    // Control identifiers.
    enum Control : int {
        CategoryListId = 109,
        FilterListId = 104,
        BuildButtonId = 1013,
        ViewLinesButtonId = 1014,
        ReduceButtonId = 1015,
        RestoreButtonId = 1005,
        PrintButtonId = 105,
        AddButtonId = 1006,
        LineStatsButtonId = 114,
        RemoveButtonId = 1007,
        OptionsButtonId = 1008,
    };
    // Item data of the four headings of the category list.
    enum Heading : int {
        UserHeading = 1000,
        NumberHeading = 1001,
        SpacingHeading = 1002,
        GroupHeading = 1003
    };
    // The help topic of the window.
    static constexpr int HelpTopic = 8;

    explicit CFiltersWindow(FrameHooks& frame, QWidget* parent = nullptr);
    ~CFiltersWindow() override;

    // ---- what the frame asks ----
    long long CurrentLineCount() const override { return m_lineCount; }
    int FilterListLines() const override;
    bool FiltersChanged() const override { return m_set.Modified(); }
    std::string FilterSetTitle() const override { return m_set.Title(); }
    void SaveFilterSet() override;
    // A build or a reduction runs: the controls that read or change the filters or the list are off.
    bool BuildRunning() const override { return m_building || m_reducing; }
    bool AllowsCommand(int id) const override;

    // ---- the filter set ----
    QWidget* Widget() override { return this; }
    FilterSet& Set() override { return m_set; }
    const FilterSet& Set() const { return m_set; }
    // Empties the list, clears every filter (and, with resetFailOptions, the category failure allowance);
    // the set no longer counts as changed. The title is the caller's.
    void ClearFilters(bool resetFailOptions) override;
    // Selects a group (as a click in its group dialog would) / removes every item of a category. The
    // caller refreshes and restarts the count.
    void AddGroup(int category, int group);
    void RemoveCategory(int category);
    // Rebuilds the filter list from the filter set, keeping the selected item.
    void RefreshItems() override;
    // Tests the past draws against the filters (the red figure of the filters heading).
    void CheckDraws();
    const DrawCheckResult& DrawCheck() const { return m_check; }

    // ---- the category list ----
    void OpenHeading(int heading);
    int OpenHeadingId() const { return m_openHeading; }
    // Selects a category listed under the open heading (opening its heading first); false if not listed.
    bool SelectCategory(int category);
    int SelectedCategory() const { return m_selectedCategory; }
    // "&Add" and the double-click: the dialog for the selected category / for category c.
    void AddSelectedCategory();
    void AddCategory(int category) override;

    // ---- the filter list ----
    // Item data (category * 65536 + group) of the selected filter item, -1 for none.
    int SelectedItemData() const;
    bool SelectItem(int data) override;
    void RemoveSelected();
    // Opens the editor of an item (double-click).
    void EditItem(int data);
    // The list's lines as shown, the heading line first.
    QStringList ItemTexts() const override;

    // ---- building ----
    // The Build command: a normal build, or a reduced one when "&Build reduced list" is set.
    void Build() override;
    // Starts a run of the engine with its progress dialog (used by Build and by the line-set assessment).
    bool RunBuild(BuildMode mode, int level) override;
    // Stops a running build and waits until it has ended (before the lottery changes).
    void EndBuildNow();
    void ShowBuildOptions() override;
    bool BuildReduced() const { return m_buildReduced; }
    bool AdvancedOptions() const { return m_advanced; }
    BuildEngine& Engine() override { return *m_engine; }
    CBuildProgressDlg* ProgressDialog() const { return m_progress.data(); }

    // ---- the current list ----
    const std::string& LineSetTitle() const override { return m_lineSetTitle; }
    // After another part replaced the current list (a line set loaded, lines edited).
    void SetLines(long long count, const std::string& title) override;
    // The list was built or changed since it was last loaded or saved: it is offered for saving at exit.
    bool LinesModified() const override { return m_linesModified; }
    std::string CurrentLinesTitle() const override { return m_lineSetTitle; }
    void SaveLines() override;
    void SetLinesModified(bool modified) override { m_linesModified = modified; }
    // Deals the bonus choice over the current list again, in list order (after a reduction's results).
    void ReassignBonusNumbers() override;
    // The filters no longer belong to the set of their title (a lottery was opened since).
    bool Detached() const { return m_detached; }
    // Takes the filters a saved session left (at start-up, or a lottery opened again).
    void TakeFilters(const FilterSet& set, bool detached);
    // The Bonus Balls choice was edited: lines built while no choice existed take their bonus numbers now.
    void BonusChoiceChanged() override;
    // The current list was replaced or changed by hand: a kept full list and a remembered reduction result
    // no longer hold.
    void ForgetReduction() override { emit ReductionForgotten(); }
    // Enables the buttons by the state of the lottery, the build and the commands connected.
    void UpdateControls() override;

    // ---- the background count ----
    struct CountFigures {
        bool shown = false;    // a count was started for the current filters
        bool running = false;  // still counting
        int percent = 0;
        long long soFar = 0;
        long long total = 0;  // the final count
    };
    const CountFigures& Count() const { return m_count; }

    // ---- commands of the menu ----
    void LoadFilterSet();
    void DeleteFilterSet();
    void NewFilterFile();
    void OpenFilterFile();
    void RemoveCurrentFilters();
    void EditHistoryFilter();
    // "&Edit Filters" of the group dialog of category 20 or 21.
    void EditUserRanges(int category);

    // The editors of the number filters (Bankers, Number Sets, Pairs, Triads, Bonus Balls), when present:
    // called with the category and the set or filter number (0 from the category list: a filter added).
    void SetNumberFilterEditor(std::function<void(int category, int index)> editor) override;
    bool HasNumberFilterEditor() const override { return bool(m_numberFilterEditor); }
    // "Line S&tats", when present.
    void SetLineStatsHandler(std::function<void()> handler) override;
    // A rule of the window's state for a command it carries out (Reduce, Restore); a command without
    // one is allowed whenever the window is idle.
    void SetCommandRule(int id, std::function<bool()> rule) override;
    // A reduction runs (or its results wait to be acknowledged): the controls are off as during a build.
    void SetReducing(bool reducing) override;
    // The dialog of a reduced build, handed in by the reduction feature.
    void SetReducedBuildSetup(std::function<std::optional<ReductionSetup>(QWidget* parent)> setup) override;

    // ---- the signals, for the features that hold the window as FiltersWindowAccess ----
    void OnBuildStarting(QObject* receiver, std::function<void()> call) override;
    void OnAssessmentFinished(QObject* receiver, std::function<void()> call) override;
    void OnBusyChanged(QObject* receiver, std::function<void(bool busy)> call) override;
    void OnReductionForgotten(QObject* receiver, std::function<void()> call) override;

    // ---- what the window shows, for the heading lines and the tests ----
    QString FiltersHeadingText() const;
    QString LinesHeadingText() const;
    QString CheckText() const;  // the red part of the filters heading, unshortened
    QListWidget* CategoryList() const { return m_categories; }
    QListWidget* FilterList() const { return m_filters; }
    QPushButton* Button(int id) const;
    CGroupDlg* GroupDialog() const { return m_groupDlg.data(); }
    CFiltersHeading* HeadingWidget() const { return m_heading; }
    int BusyPhase() const { return m_busyPhase; }

    // ---- WorkspaceListener ----
    bool StopCount() override;
    void RestartCount() override;
    void RefreshStatistics() override;
    void RepaintFilters() override;
    bool OuterInnerFilterSelected() const override;
    void DropFilterSelection() override;
    void DetachFilterSelection() override;
    void RebuildForShape() override;
    void LotteryOpened() override;

    // ---- BuildListener (interface thread) ----
    BuildMode ChooseAdvancedBuild() override;
    void LineCountReset() override;
    void ControlsEnabled() override;
    // ---- BuildListener (worker threads: relayed as queued signals) ----
    void BuildProgress(int percent, std::int64_t found) override;
    void InformationBeep() override;
    void BuildDone() override;
    void CountProgress(int percent, std::int64_t count) override;
    void CountDone(std::int64_t count) override;

  signals:
    // A normal or reduced build starts: a remembered reduction result no longer holds.
    void BuildStarting();
    // A line-set assessment has ended with a result to show.
    void AssessmentFinished();
    // The current list or its count changed.
    void LinesChanged();
    // A build or reduction started or ended.
    void BusyChanged(bool busy);
    // See ForgetReduction().
    void ReductionForgotten();

    // The relays from the workers (queued to this window's thread).
    void CountProgressPosted(quint64 serial, int percent, qint64 count);
    void CountDonePosted(quint64 serial, qint64 count);
    void BuildProgressPosted(quint64 serial, int percent, qint64 found);
    void BuildDonePosted(quint64 serial);
    void BeepPosted();

  private:
    struct Item {
        int data = 0;
        QString text;
    };

    void CreateControls();
    void ConnectCommands();
    void FillCategoryList();
    void OnCategoryChosen(QListWidgetItem* item);
    std::vector<Item> BuildItems() const;
    std::vector<GroupRow> GroupRows(int c) const;
    void OpenGroupDialog(int c);
    void CloseGroupDialog();
    void ApplyGroupChoice(int c, const std::vector<int>& groups, bool lock);
    void SyncEngine();
    void SetBuilding(bool building);
    void OnCountProgress(quint64 serial, int percent, qint64 count);
    void OnCountDone(quint64 serial, qint64 count);
    void OnBuildProgress(quint64 serial, int percent, qint64 found);
    void OnBuildDone(quint64 serial);
    void FinishRun();
    void AdvanceBusy();
    bool LotteryReady() const;
    bool IsActiveChild() const;
    std::string FilterFileName() const;
    QString DigitsGrouped(long long n) const;

    FrameHooks& m_frame;
    Workspace& m_ws;
    FilterSet m_set;
    std::unique_ptr<BuildEngine> m_engine;

    QListWidget* m_categories = nullptr;
    QListWidget* m_filters = nullptr;
    CFiltersHeading* m_heading = nullptr;
    std::map<int, QPushButton*> m_buttons;
    QPointer<CGroupDlg> m_groupDlg;
    QPointer<CBuildProgressDlg> m_progress;

    int m_openHeading = GroupHeading;
    int m_selectedCategory = -1;
    int m_lastSelected = -1;  // item data of the filter item chosen last
    long long m_lineCount = 0;
    std::string m_lineSetTitle;
    bool m_linesModified = false;
    bool m_detached = false;  // the filters no longer belong to the set of their title

    // Each count and each run has a number; what a worker posted for an earlier one is dropped.
    std::atomic<quint64> m_countSerial{0};
    std::atomic<quint64> m_buildSerial{0};
    CountFigures m_count;
    // The draws in use, the draws held and the most recent draw's key the count was started with.
    std::array<long long, 3> DrawsSignature() const;
    std::array<long long, 3> m_countDraws{};
    DrawCheckResult m_check;

    bool m_building = false;
    // The last build ended without a bonus choice: its lines wait for one.
    bool m_bonusAwaited = false;
    bool m_reducing = false;
    std::map<int, std::function<bool()>> m_commandRules;
    bool m_buildReduced = false;
    bool m_advanced = false;
    BuildMode m_runMode = BuildMode::Normal;
    int m_busyPhase = 0;
    qint64 m_busyAt = 0;

    std::function<void(int, int)> m_numberFilterEditor;
    std::function<void()> m_lineStats;
    std::function<std::optional<ReductionSetup>(QWidget*)> m_reducedBuildSetup;

    friend class CFiltersHeading;
};

}  // namespace tessor
