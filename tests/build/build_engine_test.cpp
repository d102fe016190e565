// The build engine: the odometer, the modes of a run, passes and the reduced check, the minimum-failures
// rule, progress, stop, running out of memory, bonus numbers, and the background count. Each run is made
// by the plain and by the fast enumeration, which must agree.

#include "build/build_engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "build_test_support.h"
#include "support/fake_ports.h"

namespace tessor {
namespace {

using testing::Accepts;
using testing::MakeLottery;
using testing::Prepared;
using testing::TestLottery;

// Each test that loops over these runs the same build by both enumerations and checks each against
// the same slow reference, which is how the two are made to agree.
constexpr EnumerationPath Paths[] = {EnumerationPath::Plain, EnumerationPath::Fast};
// Labels each path's results in SCOPED_TRACE so a failure names the enumeration that produced it.
const char* Name(EnumerationPath p) {
    return p == EnumerationPath::Plain ? "plain" : "fast";
}

// Counts and records each engine callback, so tests can check how often each one fired and what
// progress was reported.
class RecordingListener : public BuildListener {
  public:
    // Counts the question and hands back advancedAnswer, letting a test pick the mode a build with
    // advanced options runs in, or have the start refused.
    BuildMode ChooseAdvancedBuild() override {
        ++advancedAsked;
        return advancedAnswer;
    }
    void LineCountReset() override { ++lineCountResets; }
    void ControlsEnabled() override { ++controlsEnabled; }
    // onProgress runs inside this callback, so a test can act mid-build, as
    // StopEndsTheRunWithinOneLine does by stopping at 3 percent.
    void BuildProgress(int percent, std::int64_t found) override {
        progress.emplace_back(percent, found);
        if (onProgress) onProgress(percent, found);
    }
    void InformationBeep() override { ++beeps; }
    void BuildDone() override { ++done; }
    // The count callbacks are locked, unlike the build ones, because the test thread reads these
    // while the background count may still be posting; build results are read only after
    // WaitForBuild.
    void CountProgress(int percent, std::int64_t count) override {
        std::lock_guard lock(m_mutex);
        countProgress.emplace_back(percent, count);
    }
    void CountDone(std::int64_t count) override {
        std::lock_guard lock(m_mutex);
        countDone.push_back(count);
        // Wakes WaitForCounts after each finished count.
        m_changed.notify_all();
    }
    // Waits (at most 20 s) until `n` counts are done; their results.
    std::vector<std::int64_t> WaitForCounts(std::size_t n) {
        std::unique_lock lock(m_mutex);
        // The predicate guards against spurious wakeups; on timeout the call still returns what it
        // has, so the caller's size assertion reports the failure instead of hanging.
        m_changed.wait_for(lock, std::chrono::seconds(20), [&] { return countDone.size() >= n; });
        // Returned by copy while locked, so the caller gets a stable snapshot.
        return countDone;
    }
    std::vector<std::pair<int, std::int64_t>> CountProgressSeen() {
        std::lock_guard lock(m_mutex);
        return countProgress;
    }

    // Normal unless a test sets it.
    BuildMode advancedAnswer = BuildMode::Normal;
    int advancedAsked = 0, lineCountResets = 0, controlsEnabled = 0, beeps = 0, done = 0;
    std::vector<std::pair<int, std::int64_t>> progress;
    // Left empty by most tests; checked before each call.
    std::function<void(int, std::int64_t)> onProgress;

  private:
    // Guards only countProgress and countDone, the members written by the background count.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::pair<int, std::int64_t>> countProgress;
    std::vector<std::int64_t> countDone;
};

// Records the lines the engine passes to the assessment and the size of the list they were
// measured against.
class RecordingAssessment : public LineAssessment {
  public:
    // Clearing on Begin means lines holds only the latest assessment run.
    void Begin() override {
        ++begun;
        lines.clear();
    }
    // listSize keeps the value from the last call, so a list that stays at one line for the whole
    // run reads 1 at the end.
    void Assess(const Line& line, const LineList& current) override {
        lines.push_back(line);
        listSize = current.Count();
    }
    int begun = 0;
    std::vector<Line> lines;
    // -1 until Assess is first called.
    std::int64_t listSize = -1;
};

// Wires one engine to a lottery, a recording listener and a fake prompt for one enumeration path
// and filter configuration. Members are destroyed in reverse order of declaration, so engine goes
// before the listener and prompt it was given; l is a reference, so the lottery must outlive the
// rig.
struct Rig {
    explicit Rig(const TestLottery& lottery, EnumerationPath path, const FilterConfig& config = {})
        : l(lottery), engine(&listener) {
        engine.SetLottery(l.def, l.catalogue);
        engine.SetDraws(&l.history, 25);
        engine.SetPath(path);
        // The configuration is copied in; later changes go through engine.Config().
        engine.Config() = config;
    }
    // Runs one whole build: start, wait, finish. A refused start returns a value-initialised
    // outcome, and FinishBuild is not called.
    BuildOutcome Run(BuildMode mode, int level = 0) {
        if (!engine.StartBuild(mode, level)) return {};
        engine.WaitForBuild();
        // FinishBuild shows its messages through prompt, which records them for tests such as the
        // out-of-memory one.
        return engine.FinishBuild(prompt);
    }
    // Copies the engine's list into a vector so whole lists compare with EXPECT_EQ.
    std::vector<Line> Lines() const { return {engine.Lines().begin(), engine.Lines().end()}; }

    const TestLottery& l;
    RecordingListener listener;
    test::FakePrompt prompt;
    BuildEngine engine;
};

// The accepted lines in forward order, the slow way.
std::vector<Line> AcceptedLines(const TestLottery& l, const FilterConfig& config, bool accepted = true) {
    // The independent reference: each line of the odometer, in forward order, is tested alone
    // against the prepared filters with no engine involved; accepted false collects the failing
    // lines instead, which ListFailingLines must match.
    FilterRecord r = Prepared(l, config);
    const Odometer o(l.catalogue.HighestNumber(), l.catalogue.NumbersDrawn());
    std::vector<Line> lines;
    testing::ForEachLine(o, false, o.FirstLine(), [&](const Line& line) {
        if (Accepts(r, line) == accepted) lines.push_back(line);
    });
    return lines;
}

// Odd - Even "3 odd, 3 even", or "2 odd", and sums in the middle: a few thousand lines of 6/30.
FilterConfig SomeFilters() {
    FilterConfig c;
    c.selected[0][2] = c.selected[0][3] = 1;
    c.selected[5][3] = c.selected[5][4] = c.selected[5][5] = 1;
    c.selected[3][0] = c.selected[3][1] = 1;
    return c;
}

TEST(Odometer, VisitsEveryLineOnceEachWay) {
    // One lottery with five numbers drawn and one with six, so both the five-number layout and all
    // six slots are covered.
    for (const auto& [n, k] : {std::pair{26, 5}, std::pair{30, 6}}) {
        SCOPED_TRACE(fmt::format("{}/{}", k, n));
        const Odometer o(n, k);
        std::vector<Line> forward, backward;
        testing::ForEachLine(o, false, o.FirstLine(), [&](const Line& line) { forward.push_back(line); });
        testing::ForEachLine(o, true, o.LastLine(), [&](const Line& line) { backward.push_back(line); });
        // Every combination appears: C(26,5) = 65,780 lines for 5/26 and C(30,6) = 593,775 for
        // 6/30.
        EXPECT_EQ(std::int64_t(forward.size()), Combinations(k, n));
        // Sorted under less_equal and with no equal neighbours, both of which mean strictly
        // ascending order, so forward order has no repeats.
        EXPECT_TRUE(std::is_sorted(forward.begin(), forward.end(), std::less_equal<>()) &&
                    std::adjacent_find(forward.begin(), forward.end()) == forward.end());
        EXPECT_EQ(forward.back(), o.LastLine());
        EXPECT_EQ(backward.back(), o.FirstLine());
        std::sort(backward.begin(), backward.end());
        EXPECT_EQ(backward, forward);  // the same lines, each once
        // A five-number line leaves slot 5 at zero, and a six-number line never has zero there.
        for (const Line& line : forward) ASSERT_EQ(line[5] == 0, k == 5);
        // The last line is the top k numbers, so for 6/30 it starts at 25.
        EXPECT_EQ(o.LastLine()[0], n - k + 1);

        // Going backward from two below the last line reaches only the lines whose numbers are all at most
        // N - 2: the start of a reduced build with an odd number of passes, kept as the program has it.
        std::int64_t fromOddStart = 0;
        testing::ForEachLine(o, true, o.OddPassesStart(), [&](const Line& line) {
            ++fromOddStart;
            ASSERT_LE(line[k - 1], n - 2);
        });
        // For 6/30 that is C(28,6) = 376,740 lines, the ones using only 1 to 28.
        EXPECT_EQ(fromOddStart, Combinations(k, n - 2));
    }
}

TEST(BuildEngine, NormalBuildStoresTheAcceptedLinesInOrder) {
    const auto l = MakeLottery(30, 6);
    const auto expected = AcceptedLines(*l, SomeFilters());
    // Guards against a filter set so narrow that the comparison would prove little.
    ASSERT_GT(expected.size(), 1000u);
    for (EnumerationPath path : Paths) {
        SCOPED_TRACE(Name(path));
        Rig rig(*l, path, SomeFilters());
        const BuildOutcome out = rig.Run(BuildMode::Normal);
        EXPECT_TRUE(out.ran);
        EXPECT_EQ(rig.Lines(), expected);
        EXPECT_EQ(out.found, std::int64_t(expected.size()));
        EXPECT_EQ(out.lineCount, std::int64_t(expected.size()));
        // A build that stores lines reports untitled; one that finds none, and an assessment, do
        // not.
        EXPECT_TRUE(out.untitled);
        EXPECT_FALSE(out.stopped || out.outOfMemory || out.bonusAssigned || out.bonusChoiceNeeded);
        // One of each notification per build: the line count reset, the beep, the done and the
        // re-enabled controls.
        EXPECT_EQ(rig.listener.lineCountResets, 1);
        EXPECT_EQ(rig.listener.beeps, 1);
        EXPECT_EQ(rig.listener.done, 1);
        EXPECT_EQ(rig.listener.controlsEnabled, 1);
        EXPECT_FALSE(rig.engine.BuildRunning());
        EXPECT_TRUE(rig.prompt.shown.empty());

        // A second build replaces the list.
        rig.engine.Config().selected[0][2] = 0;
        // Run again with the first category changed, so the new list must match the reference for
        // the new configuration rather than extend the old one.
        rig.Run(BuildMode::Normal);
        EXPECT_EQ(rig.Lines(), AcceptedLines(*l, rig.engine.Config()));
    }
}

TEST(BuildEngine, ProgressEveryOnePercentOf6From49) {
    const auto l = MakeLottery(49, 6);
    FilterConfig config;
    config.selected[0][3] = 1;  // three odd numbers
    for (EnumerationPath path : Paths) {
        SCOPED_TRACE(Name(path));
        Rig rig(*l, path, config);
        const BuildOutcome out = rig.Run(BuildMode::Normal);
        // Step is the line count per percent: C(49,6) = 13,983,816 divided by 100 and truncated
        // gives 139,838.
        EXPECT_EQ(rig.engine.Step(), 139838);
        // One report per percent from 1 to 100, and the found count never falls.
        ASSERT_EQ(rig.listener.progress.size(), 100u);
        std::int64_t lastFound = 0;
        for (int i = 0; i < 100; ++i) {
            EXPECT_EQ(rig.listener.progress[std::size_t(i)].first, i + 1);
            EXPECT_GE(rig.listener.progress[std::size_t(i)].second, lastFound);
            lastFound = rig.listener.progress[std::size_t(i)].second;
        }
        // The last report can come before lines found after it.
        EXPECT_LE(lastFound, out.found);
        // C(25,3) * C(24,3) lines hold three odd numbers.
        EXPECT_EQ(out.found, 2300 * 2024);
    }
}

TEST(BuildEngine, FailingLinesListing) {
    const auto l = MakeLottery(30, 6);
    const auto expected = AcceptedLines(*l, SomeFilters(), false);
    for (EnumerationPath path : Paths) {
        SCOPED_TRACE(Name(path));
        Rig rig(*l, path, SomeFilters());
        // The list is preset to one line so the test can tell that the failing-lines run replaces
        // it rather than adding to it.
        rig.engine.Lines().Clear();
        ASSERT_TRUE(rig.engine.Lines().Append(Line{{1, 2, 3, 4, 5, 6, 0, 0}}));
        const BuildOutcome out = rig.Run(BuildMode::ListFailingLines);
        EXPECT_EQ(rig.Lines(), expected);  // the list was replaced
        EXPECT_EQ(out.found, std::int64_t(expected.size()));
        // Recorded as a normal build from now on, and treated as one.
        EXPECT_EQ(out.mode, BuildMode::Normal);
        EXPECT_EQ(rig.engine.Mode(), BuildMode::Normal);
        EXPECT_TRUE(out.untitled);
        EXPECT_EQ(out.lineCount, std::int64_t(expected.size()));
    }
}

TEST(BuildEngine, AdvancedOptionsChooseTheRun) {
    const auto l = MakeLottery(30, 6);
    for (EnumerationPath path : Paths) {
        SCOPED_TRACE(Name(path));
        Rig rig(*l, path, SomeFilters());
        // With advanced options on, a normal start asks the listener which mode to run.
        rig.engine.SetAdvancedOptions(true);
        rig.listener.advancedAnswer = BuildMode::ListFailingLines;
        rig.Run(BuildMode::Normal);
        EXPECT_EQ(rig.listener.advancedAsked, 1);
        EXPECT_EQ(rig.Lines(), AcceptedLines(*l, SomeFilters(), false));

        // Cancel: nothing runs and the list stays.
        rig.listener.advancedAnswer = BuildMode::AssessAllLines;
        const int enabled = rig.listener.controlsEnabled;
        // A refused start still re-enables the controls but sends no BuildDone; done stays at 1
        // from the first run.
        EXPECT_FALSE(rig.engine.StartBuild(BuildMode::Normal, 0));
        EXPECT_EQ(rig.listener.controlsEnabled, enabled + 1);
        EXPECT_EQ(rig.Lines(), AcceptedLines(*l, SomeFilters(), false));
        EXPECT_EQ(rig.listener.done, 1);

        // Not asked for a reduced build.
        rig.engine.SetPasses(1);
        // Passes 1 with level 4 is a reduced build, and advancedAsked stays at 2, from the first
        // run and the refused start, so no third question was asked.
        rig.Run(BuildMode::Normal, 4);
        EXPECT_EQ(rig.listener.advancedAsked, 2);
    }
}

TEST(BuildEngine, NoFilterSelectedRunsNothingButClearsTheList) {
    const auto l = MakeLottery(30, 6);
    for (BuildMode mode : {BuildMode::Normal, BuildMode::ListFailingLines, BuildMode::AssessFilteredLines}) {
        // The default configuration has no filter selected.
        Rig rig(*l, EnumerationPath::Fast);
        ASSERT_TRUE(rig.engine.Lines().Append(Line{{1, 2, 3, 4, 5, 6, 0, 0}}));
        EXPECT_FALSE(rig.engine.StartBuild(mode, 0));
        EXPECT_EQ(rig.listener.controlsEnabled, 1);
        EXPECT_EQ(rig.listener.done, 0);
        // The modes that clear the list have cleared it; an assessment leaves it.
        EXPECT_EQ(rig.engine.Lines().Count(), mode == BuildMode::AssessFilteredLines ? 1 : 0);
        // After a refused start there is nothing to finish.
        EXPECT_FALSE(rig.engine.FinishBuild(rig.prompt).ran);
    }
}

TEST(BuildEngine, NothingFoundStillEndsNormally) {
    const auto l = MakeLottery(30, 6);
    FilterConfig config;
    // Six consecutive numbers always hold three odd and three even, so no line meets both
    // selections and the build finds nothing.
    config.selected[0][6] = 1;   // six odd numbers
    config.selected[3][10] = 1;  // six consecutive numbers
    for (EnumerationPath path : Paths) {
        Rig rig(*l, path, config);
        const BuildOutcome out = rig.Run(BuildMode::Normal);
        EXPECT_TRUE(out.ran);
        EXPECT_EQ(out.found, 0);
        EXPECT_EQ(out.lineCount, 0);
        // With nothing stored, the list is not marked untitled.
        EXPECT_FALSE(out.untitled);
        EXPECT_TRUE(rig.engine.Lines().Empty());
        EXPECT_EQ(rig.listener.beeps, 1);
        EXPECT_EQ(rig.listener.done, 1);
    }
}

// With 2 categories allowed to fail and at least 1 required to fail: lines failing 1 or 2 of the three
// categories are stored, lines failing none or all three are not.
TEST(BuildEngine, MinimumFailuresRule) {
    const auto l = MakeLottery(30, 6);
    FilterConfig config;
    config.selected[0][3] = 1;  // three odd numbers
    config.selected[1][3] = 1;  // three low numbers (1..15)
    config.selected[3][0] = 1;  // no consecutive numbers
    config.allowFailCategories = 2;
    config.minFailCategories = 1;
    // Each case names the categories its line fails; a line is stored when it fails at least one
    // and at most two.
    const struct {
        Line line;
        bool stored;
    } cases[] = {
        {Line{{1, 3, 6, 18, 20, 29, 0, 0}}, false},  // fails none
        {Line{{1, 3, 5, 17, 20, 28, 0, 0}}, true},   // four odd
        {Line{{1, 3, 5, 7, 20, 28, 0, 0}}, true},    // four odd, four low
        {Line{{1, 2, 3, 5, 7, 20, 0, 0}}, false},    // four odd, five low, consecutive
    };
    for (EnumerationPath path : Paths) {
        SCOPED_TRACE(Name(path));
        Rig rig(*l, path, config);
        rig.Run(BuildMode::Normal);
        const auto lines = rig.Lines();
        EXPECT_EQ(lines, AcceptedLines(*l, config));
        for (const auto& c : cases) {
            // binary_search works because a normal build stores lines in ascending order.
            EXPECT_EQ(std::binary_search(lines.begin(), lines.end(), c.line), c.stored)
                << LineText(c.line, {});
        }
    }
}

// The reduced build as described: passes over the accepted lines, turning on the end line (tested again),
// each line checked against the stored ones; sorted at the end when there were several passes.
std::vector<Line> ReferenceReduced(const TestLottery& l, const FilterConfig& config, int passes, int level) {
    FilterRecord r = Prepared(l, config);
    const Odometer o(l.catalogue.HighestNumber(), l.catalogue.NumbersDrawn());
    std::vector<Line> stored;
    // Counts the numbers two lines share; a zero in a is skipped, so the empty slot of a
    // five-number line never matches.
    const auto shared = [](const Line& a, const Line& b) {
        int common = 0;
        for (int i = 0; i < 6; ++i) {
            for (int j = 0; j < 6; ++j) common += a[i] != 0 && a[i] == b[j];
        }
        return common;
    };
    // An odd number of passes above one starts backward from OddPassesStart, so the last pass also
    // runs backward; one pass, or an even number, starts forward from the first line. With 3
    // passes the order is backward, forward, backward.
    bool backward = passes > 1 && passes % 2 == 1;
    Line line = backward ? o.OddPassesStart() : o.FirstLine();
    for (int pass = 1; pass <= passes; ++pass) {
        do {
            if (!Accepts(r, line)) continue;
            bool refused = false;
            int atLevel = 0;
            // Stored lines are checked newest first, stopping at the first refusal.
            for (auto it = stored.rbegin(); it != stored.rend() && !refused; ++it) {
                const int common = shared(*it, line);
                // A line is refused when it shares more than level numbers with any stored line,
                // or exactly level numbers with as many stored lines as the pass number: in pass 1
                // one such line refuses it, in pass 2 it takes two.
                refused = common > level || (common == level && ++atLevel >= pass);
            }
            if (!refused) stored.push_back(line);
        } while (backward ? o.Backward(line) : o.Forward(line));
        backward = !backward;
    }
    // One pass already stores lines in forward order; several passes mix directions, so the list
    // is sorted.
    if (passes > 1) std::sort(stored.begin(), stored.end());
    return stored;
}

TEST(BuildEngine, ReducedBuildPassesBothWays) {
    const auto l30 = MakeLottery(30, 6);
    const auto l26 = MakeLottery(26, 5);
    FilterConfig config;
    config.selected[0][2] = config.selected[0][3] = config.selected[0][4] = 1;
    FilterConfig fiveConfig;
    fiveConfig.selected[1][2] = fiveConfig.selected[1][3] = 1;
    ReductionSetup mostReturns;  // "At least 5" winning entries, "Maximum returns": 10 passes
    mostReturns.winningEntries = 5;
    mostReturns.maxReturns = 1;
    const struct {
        const TestLottery* lottery;
        const FilterConfig* config;
        int passes, level;
    } cases[] = {
        {l30.get(), &config, 1, 3},     {l30.get(), &config, 2, 3},
        {l30.get(), &config, 3, 4},     {l26.get(), &fiveConfig, 2, 3},
        {l26.get(), &fiveConfig, 5, 2}, {l26.get(), &fiveConfig, ReducedBuildPasses(mostReturns), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} passes, level {}, {} numbers", c.passes, c.level,
                                 c.lottery->catalogue.NumbersDrawn()));
        const auto expected = ReferenceReduced(*c.lottery, *c.config, c.passes, c.level);
        // An empty reference would make the comparison below prove nothing.
        ASSERT_FALSE(expected.empty());
        for (EnumerationPath path : Paths) {
            SCOPED_TRACE(Name(path));
            Rig rig(*c.lottery, path, *c.config);
            rig.engine.SetPasses(c.passes);
            const BuildOutcome out = rig.Run(BuildMode::Normal, c.level);
            // The first case shows that even a single pass with a level counts as reduced.
            EXPECT_TRUE(rig.engine.ReducedBuild());
            EXPECT_EQ(rig.engine.PassNo(), c.passes);
            EXPECT_EQ(rig.Lines(), expected);
            EXPECT_EQ(out.found, std::int64_t(expected.size()));
            // Step is one percent of all lines times the passes: for 6/30 with 3 passes, 593,775 /
            // 100 = 5,937, and times 3 that is 17,811.
            EXPECT_EQ(rig.engine.Step(), (Combinations(c.lottery->catalogue.NumbersDrawn(),
                                                       c.lottery->catalogue.HighestNumber()) /
                                          100) *
                                             c.passes);
        }
    }
    // A normal build resets the passes to 1.
    Rig rig(*l30, EnumerationPath::Fast, config);
    // A normal build with level 0 ignores the preset passes and sets them back to 1.
    rig.engine.SetPasses(4);
    rig.Run(BuildMode::Normal);
    EXPECT_EQ(rig.engine.Passes(), 1);
    EXPECT_FALSE(rig.engine.ReducedBuild());
}

TEST(BuildEngine, StopEndsTheRunWithinOneLine) {
    const auto l = MakeLottery(49, 6);
    FilterConfig config;
    config.selected[0][2] = config.selected[0][3] = 1;
    for (EnumerationPath path : Paths) {
        SCOPED_TRACE(Name(path));
        Rig rig(*l, path, config);
        std::int64_t foundAtStop = -1;
        // Runs inside the progress report, so the stop is asked for while the build is under way,
        // and the found count at that moment is recorded.
        rig.listener.onProgress = [&](int percent, std::int64_t found) {
            if (percent == 3) {
                foundAtStop = found;
                rig.engine.StopBuild();
            }
        };
        const BuildOutcome out = rig.Run(BuildMode::Normal);
        EXPECT_TRUE(out.stopped);
        // Reports for 1, 2 and 3 percent only, none after the stop.
        EXPECT_EQ(rig.listener.progress.size(), 3u);
        EXPECT_EQ(rig.listener.done, 1);
        EXPECT_EQ(rig.listener.beeps, 1);
        // Nothing stored after the stop; what was stored stays, and it is the start of the full build.
        EXPECT_EQ(out.found, foundAtStop);
        EXPECT_EQ(rig.engine.Lines().Count(), foundAtStop);
        const auto all = AcceptedLines(*l, config);
        // The stored lines are a prefix of the full build's list, in the same order.
        EXPECT_TRUE(std::equal(rig.engine.Lines().begin(), rig.engine.Lines().end(), all.begin()));
    }
}

TEST(BuildEngine, OutOfMemoryKeepsTheLinesStoredSoFar) {
    const auto l = MakeLottery(30, 6);
    const auto all = AcceptedLines(*l, SomeFilters(), false);
    // There are more failing lines than the limited list can hold, so memory runs out before the
    // end.
    ASSERT_GT(all.size(), 20000u);
    for (EnumerationPath path : Paths) {
        SCOPED_TRACE(Name(path));
        Rig rig(*l, path, SomeFilters());
        rig.engine.Lines().Clear();
        // Caps the list at two chunks to force the out-of-memory path; the assertions below show
        // that it then holds 20,000 lines.
        rig.engine.Lines().SetChunkLimit(2);
        const BuildOutcome out = rig.Run(BuildMode::ListFailingLines);
        EXPECT_TRUE(out.outOfMemory);
        // Exactly one message is shown.
        ASSERT_EQ(rig.prompt.Texts(), std::vector<std::string>{"Out of memory."});
        EXPECT_EQ(rig.engine.Lines().Count(), 20000);
        EXPECT_EQ(out.found, 20000);
        EXPECT_TRUE(std::equal(rig.engine.Lines().begin(), rig.engine.Lines().end(), all.begin()));
        EXPECT_EQ(rig.listener.done, 1);
    }
}

TEST(BuildEngine, AssessmentModes) {
    const auto l = MakeLottery(26, 5);
    FilterConfig config;
    config.selected[0][2] = 1;
    const Odometer o(26, 5);
    std::vector<Line> every;
    testing::ForEachLine(o, false, o.FirstLine(), [&](const Line& line) { every.push_back(line); });
    for (EnumerationPath path : Paths) {
        SCOPED_TRACE(Name(path));
        for (BuildMode mode : {BuildMode::AssessAllLines, BuildMode::AssessFilteredLines}) {
            // AssessAllLines runs with no filter selected and must see every line;
            // AssessFilteredLines runs with two odd selected and must see only the accepted lines.
            Rig rig(*l, path, mode == BuildMode::AssessAllLines ? FilterConfig{} : config);
            RecordingAssessment assessment;
            rig.engine.SetAssessment(&assessment);
            // One stored line, 1 to 5, that each assessed line is measured against.
            ASSERT_TRUE(rig.engine.Lines().Append(Line{{1, 2, 3, 4, 5, 0, 0, 0}}));
            const BuildOutcome out = rig.Run(mode);
            EXPECT_EQ(assessment.begun, 1);
            EXPECT_EQ(rig.engine.BestMatch(), 7);
            EXPECT_EQ(assessment.lines,
                      mode == BuildMode::AssessAllLines ? every : AcceptedLines(*l, config));
            EXPECT_EQ(assessment.listSize, 1);  // measured against the list, which stays
            EXPECT_EQ(out.found, std::int64_t(assessment.lines.size()));
            EXPECT_TRUE(out.showAssessment);
            EXPECT_FALSE(out.untitled);
            // An assessment does not reset the line count, and the list keeps its line.
            EXPECT_EQ(rig.listener.lineCountResets, 0);
        }
    }
}

TEST(BuildEngine, BonusNumbersAfterABuild) {
    auto l = MakeLottery(30, 6);
    // Bonus balls come from their own set of 10 numbers and are stored in slots 6 and 7 of each
    // line.
    l->def.SeparateBonusSet = 1;
    l->def.BonusSetSize = 10;
    FilterConfig config = SomeFilters();
    // With one ball the choice is handed out in turn and wraps: 3, 7, 9, 3. With two balls the
    // lines take each pair of the choice in order, 1-2, 1-3, 1-4, 2-3, 2-4, 3-4, then wrap to 1-2;
    // a choice of exactly two gives the same pair to every line.
    const struct {
        int balls;
        std::vector<std::int32_t> choice;
        std::vector<std::pair<int, int>> first;  // bytes 6 and 7 of the first lines
    } cases[] = {
        {1, {3, 7, 9}, {{3, 0}, {7, 0}, {9, 0}, {3, 0}}},
        {2, {1, 2, 3, 4}, {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}, {1, 2}}},
        {2, {5, 8}, {{5, 8}, {5, 8}}},
    };
    for (const auto& c : cases) {
        // The ball count is set before each Rig, which takes the lottery as it stands.
        l->def.BonusBallsDrawn = c.balls;
        Rig rig(*l, EnumerationPath::Fast, config);
        rig.engine.Config().bonusChoice = c.choice;
        const BuildOutcome out = rig.Run(BuildMode::Normal);
        EXPECT_TRUE(out.bonusAssigned);
        const auto lines = rig.Lines();
        for (std::size_t i = 0; i < c.first.size(); ++i) {
            EXPECT_EQ(lines[i][6], c.first[i].first) << i;
            EXPECT_EQ(lines[i][7], c.first[i].second) << i;
        }
    }
    // No bonus choice: the window opens the Bonus Balls filter editor.
    l->def.BonusBallsDrawn = 1;
    Rig rig(*l, EnumerationPath::Fast, config);
    const BuildOutcome out = rig.Run(BuildMode::Normal);
    EXPECT_TRUE(out.bonusChoiceNeeded);
    EXPECT_FALSE(out.bonusAssigned);
    EXPECT_EQ(rig.Lines().front()[6], 0);
}

TEST(BuildEngine, BackgroundCountIsWhatABuildStores) {
    const auto l = MakeLottery(30, 6);
    for (EnumerationPath path : Paths) {
        SCOPED_TRACE(Name(path));
        Rig rig(*l, path, SomeFilters());
        // Starts the count in the background; the test then waits on the listener.
        rig.engine.RestartCount();
        // The count works on its own copy: changing the filters now does not change it.
        rig.engine.Config().selected[0].fill(0);
        const auto counts = rig.listener.WaitForCounts(1);
        ASSERT_EQ(counts.size(), 1u);
        EXPECT_EQ(counts[0], std::int64_t(AcceptedLines(*l, SomeFilters()).size()));
        // StopCount returns false once the count has ended by itself, and true when it stops a
        // running one, as the next test shows.
        EXPECT_FALSE(rig.engine.StopCount());  // it had ended
        const auto progress = rig.listener.CountProgressSeen();
        ASSERT_FALSE(progress.empty());
        for (std::size_t i = 0; i < progress.size(); ++i) {
            // Reports fall on multiples of 5 percent from 0 upward, and the count never falls.
            EXPECT_EQ(progress[i].first, int(i) * 5);
            if (i > 0) {
                EXPECT_GE(progress[i].second, progress[i - 1].second);
            }
        }
        // The first report comes before any line is counted.
        EXPECT_EQ(progress.front().second, 0);
        EXPECT_EQ(progress.size(), 21u);  // 0 % .. 100 %: C(30,6) = 593,775 is not a multiple of 20
    }
}

TEST(BuildEngine, RestartedCountReportsOnlyTheLastOne) {
    const auto l = MakeLottery(60, 6);
    FilterConfig config;
    config.selected[0][3] = 1;
    Rig rig(*l, EnumerationPath::Plain, config);  // the plain count of 6/60 takes long enough to stop
    // This first count, of three odd, is superseded by the restart below with two odd.
    rig.engine.RestartCount();
    rig.engine.Config().selected[0][3] = 0;
    rig.engine.Config().selected[0][2] = 1;
    rig.engine.RestartCount();
    // Stopping the running count returns true and leaves no count running.
    EXPECT_TRUE(rig.engine.Counting());
    EXPECT_TRUE(rig.engine.StopCount());
    EXPECT_FALSE(rig.engine.Counting());
    // The fast path finishes the last count quickly.
    rig.engine.SetPath(EnumerationPath::Fast);
    rig.engine.RestartCount();
    const auto counts = rig.listener.WaitForCounts(1);
    // Gives any stopped count time to post a stray end before the counts are checked again.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(rig.listener.WaitForCounts(1).size(), 1u);  // the stopped counts posted no end
    // The last configuration is two odd of 6/60, with 30 odd and 30 even numbers: C(30,2) *
    // C(30,4) = 435 * 27,405 = 11,921,175.
    EXPECT_EQ(counts[0], Combinations(2, 30) * Combinations(4, 30));
}

}  // namespace
}  // namespace tessor
