#pragma once
// The state of one running program around its current lottery: the working folder, the definition and
// group ranges, the draw history, the draws in use, the draws bar and the texts the window shows.
// There is one Workspace per process; everything that used to be process-wide lives here.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "lottery/draw_history.h"
#include "lottery/draw_record.h"
#include "lottery/file_io.h"
#include "lottery/history_file.h"
#include "lottery/lottery_def.h"
#include "lottery/ports.h"

namespace tessor {

// What the later layers (count thread, filters window, statistics) do when the lottery or its history
// changes. Every hook does nothing by default, so a listener overrides only what it serves.
class WorkspaceListener {
  public:
    virtual ~WorkspaceListener() = default;
    // Stops a running background count (waiting at most 1000 ms); true when one was running, so that it
    // is restarted afterwards.
    virtual bool StopCount() { return false; }
    virtual void RestartCount() {}
    virtual void RefreshStatistics() {}
    virtual void RepaintFilters() {}
    // The "Use:" selector or the date lists of the draws bar changed.
    virtual void DrawsBarChanged() {}
    virtual void ClearWinningNumberSets() {}
    // Whether a group of the "Outer - Inner" filter is selected.
    virtual bool OuterInnerFilterSelected() const { return false; }
    // Offers to save the filter set, clears its title, empties the built lines and clears every filter
    // selection (the shape of the lottery no longer fits them).
    virtual void DropFilterSelection() {}
    // The filter selection no longer belongs to a saved filter set.
    virtual void DetachFilterSelection() {}
    // A lottery is about to be set up (opened, or set up again after its settings were edited): what
    // belongs to the one open until now is taken aside before anything is dropped.
    virtual void LotteryClosing() {}
    // Rebuilds what depends on the lottery's shape: width and sum group maps and labels, the catalogue's
    // expectation tables, the filters window's category list.
    virtual void RebuildForShape() {}
    virtual void ActivateFiltersWindow() {}
    // The open is complete: title and status bar texts are new; redraw and give the focus to the active
    // child.
    virtual void LotteryOpened() {}
    virtual void FocusActiveChild() {}
};

// The lottery data service. Until the update client is plugged in, opening reads the local files.
class LotteryUpdates {
  public:
    virtual ~LotteryUpdates() = default;
    // Fetches the lottery's definition and new draws; true when the history holds a draw afterwards.
    virtual bool RefreshLottery(const std::string& /*lotteryFileName*/) { return false; }
    // Lets the user pick a lottery from the service; true when the history holds a draw afterwards.
    virtual bool ChooseLottery() { return false; }
    virtual void DownloadCurrentLottery() {}
};

// The draws tool bar as data: the window shows it, range mode reads the chosen dates back.
struct DrawsBar {
    std::vector<DateListEntry> fromList, toList;
    int fromSelected = -1, toSelected = -1;
    int totalDraws = 0;
    bool datesEnabled = false;  // "Draws from", "to", their labels and "Total draws:"

    std::vector<std::string> useEntries;
    int useSelected = -1;
    bool useEnabled = false;
};

class Workspace {
  public:
    Workspace(std::filesystem::path dir, Prompt& prompt, SettingsStore& settings, Clock& clock);
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    // Ports and hooks.
    const std::filesystem::path& Dir() const { return m_dir; }
    std::filesystem::path PathOf(const std::string& bareName) const { return m_dir / bareName; }
    Prompt& GetPrompt() const { return m_prompt; }
    SettingsStore& Settings() const { return m_settings; }
    const Clock& GetClock() const { return m_clock; }
    void AddListener(WorkspaceListener* listener);
    void RemoveListener(WorkspaceListener* listener);
    void SetUpdates(LotteryUpdates* updates) { m_updates = updates ? updates : &m_noUpdates; }
    // Abbreviated week-day names for the title, 0 Sunday .. 6 Saturday. English by default; the windowed
    // program hands in the locale's names.
    void SetDayNameProvider(std::function<std::string(int)> provider);

    // The current lottery.
    const LotteryDef& Def() const { return m_def; }
    LotteryDef& MutableDef() { return m_def; }
    const UserGroupRanges& Ranges() const { return m_ranges; }
    UserGroupRanges& MutableRanges() { return m_ranges; }
    const DerivedValues& Derived() const { return m_derived; }
    const DrawHistory& History() const { return m_history; }
    DrawHistory& MutableHistory() { return m_history; }
    DateForm Form() const { return m_form; }
    int DrawsInUse() const { return m_drawsInUse; }
    int WinningFilterDraws() const { return m_winningFilterDraws; }
    void SetWinningFilterDraws(int draws) { m_winningFilterDraws = draws; }
    const DrawsBar& Bar() const { return m_bar; }
    bool ShapeChanged() const { return m_shapeChanged; }
    void SetShapeChanged(bool changed) { m_shapeChanged = changed; }

    // File names.
    std::string CurrentLotteryFile() const;  // settings "Settings"/"CurrentLottery"
    void SetCurrentLotteryFile(const std::string& name);
    std::string DefaultFilterFileName() const;  // "tessor.f%02d"
    const std::string& LineSetFileName() const { return m_lineSetFileName; }

    // Texts for the window.
    std::string StatusShapeText() const;   // status bar pane 1
    std::string StatusFilterText() const;  // status bar pane 2
    std::string TitleText() const;

    // The lottery file. LoadLotteryDefinition zero-fills the definition when the file cannot be read
    // (reported as a file error; the file stays) or fails the check (the check reports it and deletes
    // the file); true when a definition was loaded.
    bool LoadLotteryDefinition(const std::string& fileName);
    void LoadUserGroupRanges();
    // Writes both blocks with DrawsInUse and WinningFilterDraws copied in; false (reported) on failure.
    bool SaveLotteryFile();

    // The history file. A save takes the file's lock and writes the changes made since the last load or
    // save over the file as it is then; records it does not understand are kept as they are.
    void LoadHistory(bool rangeMode, bool allDays, bool reportCorrupt);
    bool SaveHistory();
    // The last load could not read the file (reported) or ran out of memory: the draws held are not the
    // history, only part of it or none.
    bool HistoryReadFailed() const { return m_historyReadFailed; }
    // The dates chosen in the draws bar for the next range-mode load.
    void SelectDrawsFrom(int index);
    void SelectDrawsTo(int index);

    // Date form: 1 DD/MM/YYYY, 2 MM/DD/YYYY. The form is read from the settings when the workspace is
    // made and written by StoreDateForm (at shut-down).
    void SwapDateForm();
    void SetDateForm(DateForm form);  // swaps when it differs
    void StoreDateForm();

    // Draws in use.
    void FillUseSelector();
    void SetDrawsInUse(int selectedPosition);
    void HistoryChanged();
    // Runs the statistics refresh of the listeners; WinningFilterDraws never exceeds the draws held after it.
    void RefreshStatistics();

    // Makes the lottery named in the settings current. requestedDrawsInUse may be null; when given, it is
    // used for DrawsInUse and receives the value chosen.
    bool OpenLottery(bool interactive, int* requestedDrawsInUse, bool offerDownload);
    // The "Open Lottery" command: the update service lets the user choose a lottery, which is then opened
    // interactively; the background count is paused meanwhile.
    bool OpenAnotherLottery();
    // The part of the open after the definition and history are in memory (also used by tessor-cli to
    // look at a lottery that has no draws yet).
    void SetUpOpenedLottery(bool interactive, int* requestedDrawsInUse, bool offerDownload);

    // Stops the background count for the lifetime of the guard and restarts it afterwards if it ran.
    class CountPause {
      public:
        explicit CountPause(Workspace& ws);
        ~CountPause();
        CountPause(const CountPause&) = delete;
        CountPause& operator=(const CountPause&) = delete;

      private:
        Workspace& m_ws;
        std::vector<WorkspaceListener*> m_stopped;
    };

  private:
    // A name read from a file or the settings, checked before it is used as a path; reported when not bare.
    bool CheckBareName(const std::string& name);
    bool ReadHistoryFile(std::vector<std::uint8_t>* bytes, bool createWhenMissing);
    void RepaintFilters();

    std::filesystem::path m_dir;
    Prompt& m_prompt;
    SettingsStore& m_settings;
    Clock& m_clock;
    std::vector<WorkspaceListener*> m_listeners;
    LotteryUpdates m_noUpdates;
    LotteryUpdates* m_updates = &m_noUpdates;
    std::function<std::string(int)> m_dayName;

    LotteryDef m_def{};
    UserGroupRanges m_ranges{};
    DerivedValues m_derived{};
    DrawHistory m_history;
    DateForm m_form = DateForm::DayFirst;
    int m_drawsInUse = 0;
    int m_winningFilterDraws = 0;
    DrawsBar m_bar;
    // The draws as the last load or save left them (dates DD/MM/YYYY, key descending): a save writes only
    // what changed since, over the file as it is then, so that draws the load did not take (other week
    // days, other dates, records after an invalid one) and draws another program added stay.
    std::vector<DrawHistory::Entry> m_baseline;
    std::vector<DrawHistory::Entry> FileFormEntries() const;
    bool m_shapeChanged = false;
    bool m_historyReadFailed = false;
    std::string m_lineSetFileName;
};

}  // namespace tessor
