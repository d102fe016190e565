#pragma once
// The build engine: runs every line of the lottery through the filters on a worker thread and keeps the
// lines it accepts (a normal build), the lines it rejects (the failing-lines listing), a reduced list
// (a normal build with a reduced check, over one or more passes), or measures lines against the current
// list (the two assessment modes). Besides it keeps a background count of the lines the filters accept.
//
// One engine belongs to the filters window. The window calls StartBuild, StopBuild and, once BuildDone
// has arrived, FinishBuild; RestartCount after every change of filters and StopCount before the draws or
// the lottery change. Workers report through the BuildListener (the windowed program turns the calls into
// queued signals); stop flags are atomics polled per line, and no lock is taken on the per-line path.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "build/build_options.h"
#include "build/line.h"
#include "build/line_counter.h"
#include "build/line_list.h"
#include "build/odometer.h"
#include "filters/filter_record.h"
#include "lottery/draw_history.h"
#include "lottery/lottery_def.h"

namespace tessor {

class FilterCatalogue;
class Prompt;

// What a run and the background count tell the window. The calls come from the thread named; the worker
// threads' calls post their figures on (the windowed program sends queued signals) and never call back
// into the engine.
class BuildListener {
  public:
    virtual ~BuildListener() = default;

    // Interface thread, from StartBuild.
    // "Advanced Build Options": Normal, ListFailingLines, or AssessAllLines for "&Cancel".
    virtual BuildMode ChooseAdvancedBuild() { return BuildMode::Normal; }
    // A normal build starts: the window's line count becomes 0 and is repainted.
    virtual void LineCountReset() {}
    // Nothing runs after all (no filter selected, or Cancel): the window's controls are enabled again.
    virtual void ControlsEnabled() {}

    // Build thread.
    virtual void BuildProgress(int /*percent*/, std::int64_t /*found*/) {}
    virtual void InformationBeep() {}
    // The run is over (finished, stopped or out of memory): the window calls FinishBuild.
    virtual void BuildDone() {}

    // Count thread: percent in steps of 5 and the lines accepted so far; then the lines accepted in all.
    // A stopped count reports nothing more.
    virtual void CountProgress(int /*percent*/, std::int64_t /*count*/) {}
    virtual void CountDone(std::int64_t /*count*/) {}
};

// The measurement of the "Line Set Statistics": each line of the run against the current list.
class LineAssessment {
  public:
    virtual ~LineAssessment() = default;
    // The totals are zeroed as a run starts (interface thread).
    virtual void Begin() = 0;
    // Build thread, once per line assessed.
    virtual void Assess(const Line& line, const LineList& lines) = 0;
};

// What the end of a run leaves for the window.
struct BuildOutcome {
    BuildMode mode = BuildMode::Normal;  // as recorded after the run (a failing listing counts as Normal)
    bool ran = false;                    // false when FinishBuild had no run to finish
    bool stopped = false;
    bool outOfMemory = false;        // "Out of memory." was shown; the lines stored so far are kept
    std::int64_t found = 0;          // lines stored, or lines assessed
    std::int64_t lineCount = 0;      // after a normal build: the window's new line count
    bool untitled = false;           // the current list is now called "Untitled"
    bool bonusAssigned = false;      // the lines received bonus numbers
    bool bonusChoiceNeeded = false;  // no bonus choice: the window opens the Bonus Balls filter editor
    bool showAssessment = false;     // after an assessment: the window shows its result
};

class BuildEngine {
  public:
    explicit BuildEngine(BuildListener* listener = nullptr);
    // Stops and joins the build and count threads.
    ~BuildEngine();
    BuildEngine(const BuildEngine&) = delete;
    BuildEngine& operator=(const BuildEngine&) = delete;

    void SetListener(BuildListener* listener) { m_listener = listener ? listener : &m_silent; }
    // The lottery: shape, group tables and user ranges (after the catalogue is set up), and the line
    // shape for the bonus numbers. Clears the current list.
    void SetLottery(const LotteryDef& def, const FilterCatalogue& catalogue);
    // The draws the With Last Draw and History Filter tests read; they are read as a run or count starts.
    void SetDraws(const DrawHistory* history, int drawsInUse);
    void SetAssessment(LineAssessment* assessment) { m_assessment = assessment; }
    // "&Enable advanced build options".
    void SetAdvancedOptions(bool on) { m_advancedOptions = on; }
    // The passes of the next reduced build (ReducedBuildPasses); other runs use 1.
    void SetPasses(int passes) { m_passes = passes < 1 ? 1 : passes; }
    // The fast enumeration by default; the plain one is the reference.
    void SetPath(EnumerationPath path) { m_path = path; }

    // The filter configuration the tests read. Not to be changed while a build runs.
    FilterConfig& Config() { return m_record.config; }
    const FilterConfig& Config() const { return m_record.config; }
    const FilterRecord& Record() const { return m_record; }
    LineList& Lines() { return m_lines; }
    const LineList& Lines() const { return m_lines; }

    // Starts a run on the worker thread: level is 0, or the numbers correct of a reduced build. False
    // when nothing runs (a run still going, Cancel, no filter selected, no lottery).
    bool StartBuild(BuildMode mode, int level);
    // The Stop button: the run ends after the line in hand.
    void StopBuild() { m_buildRunning.store(false, std::memory_order_relaxed); }
    // 1 from StartBuild until FinishBuild (0 as soon as a stop is asked).
    bool BuildRunning() const { return m_buildRunning.load(std::memory_order_relaxed); }
    // Waits for the build thread to end.
    void WaitForBuild();
    // The end of a run, on the interface thread once BuildDone arrived: shows "Out of memory." when that
    // ended it, sorts a list of several passes, records a failing listing as Normal, assigns bonus numbers
    // after a normal build.
    BuildOutcome FinishBuild(Prompt& prompt);

    // Stops a running count (waiting at most 1000 ms) and starts a new one on a copy of the filter
    // configuration.
    void RestartCount();
    // Stops the count, waiting at most 1000 ms; true when one was running.
    bool StopCount();
    bool Counting() const;
    // The lines a normal build would store now (none when no filter is selected), counted on the calling
    // thread.
    std::int64_t CountNow() const;

    // The record of the run in progress or last run.
    BuildMode Mode() const { return m_mode; }
    int Passes() const { return m_passes; }
    int PassNo() const { return m_passNo; }
    int ReduceLevel() const { return m_reduceLevel; }
    bool ReducedBuild() const { return m_reducedBuild; }
    bool Reverse() const { return m_reverse; }
    std::int64_t Found() const { return m_found; }
    int Percent() const { return m_percent; }
    std::int64_t Step() const { return m_step; }
    int BestMatch() const { return m_bestMatch; }
    const Line& Current() const { return m_current; }
    std::int64_t LineCount() const { return m_lineCount; }

    // Gives the lines of the list their bonus numbers from the configuration's bonus choice (a lottery with
    // a separate bonus set); a build does it at its end, the window again once a missing choice was made.
    void AssignBonusNumbers();

  private:
    class Sink;
    struct CountJob;

    void BuildThread();
    void RunPlain();
    void RunFast();
    // A line accepted by the filters / rejected by them; false ends the run.
    bool OnAccepted(const Line& line);
    bool OnRejected(const Line& line);
    bool ReducedCheck(const Line& line) const;
    // So many more lines were passed over; reports each 1 %. False when a stop was asked.
    bool Passed(std::int64_t lines);
    bool Store(const Line& line);
    bool AnyCategorySelected() const;
    void JoinCountStragglers(bool all);

    BuildListener m_silent;
    BuildListener* m_listener = &m_silent;
    LineAssessment* m_assessment = nullptr;
    const DrawHistory* m_history = nullptr;
    int m_drawsInUse = 0;
    LineShape m_shape;
    bool m_separateBonusSet = false;
    std::int64_t m_lineCount = 0;
    EnumerationPath m_path = EnumerationPath::Fast;
    bool m_advancedOptions = false;

    // The record.
    FilterRecord m_record;
    LineList m_lines;
    std::vector<std::uint64_t> m_storedMasks;  // reduced build: the numbers of each stored line
    BuildMode m_mode = BuildMode::Normal;
    std::int64_t m_tick = 0;
    std::int64_t m_found = 0;
    int m_percent = 0;
    bool m_reverse = false;
    int m_passes = 1;
    int m_passNo = 1;
    int m_reduceLevel = 0;
    bool m_reducedBuild = false;
    int m_bestMatch = 7;
    std::int64_t m_step = 1;
    Line m_current;
    bool m_outOfMemory = false;

    std::atomic<bool> m_buildRunning{false};
    std::atomic<bool> m_threadActive{false};
    bool m_runToFinish = false;  // started, FinishBuild not yet called
    std::thread m_buildThread;

    std::shared_ptr<CountJob> m_count;
    std::thread m_countThread;
    std::vector<std::thread> m_countStragglers;  // stopped counts that did not end within 1000 ms
    std::vector<std::shared_ptr<CountJob>> m_stragglerJobs;
};

}  // namespace tessor
