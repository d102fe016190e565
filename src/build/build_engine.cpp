/*
 * Builds and counts the lines of a lottery on background threads. StartBuild loads the draws and
 * filter tests into m_record and starts BuildThread. That thread picks one of three walks: a
 * shared assessment split over worker threads, the fast walk (RunFast through Sink), or the plain
 * odometer walk (RunPlain). Each line goes to OnAccepted or OnRejected, which store it, assess it
 * or pass it over, and progress reaches the listener. FinishBuild must follow every started build:
 * it waits for the thread, sorts multi-pass lists, frees scratch memory and assigns bonus numbers.
 * The count runs apart from the build as a CountJob with its own record; a job that does not end
 * within a second of StopCount is kept and joined later.
 */
#include "build/build_engine.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "build/fast_enumerator.h"
#include "filters/filter_catalogue.h"
#include "lottery/messages.h"
#include "lottery/popcount.h"
#include "lottery/ports.h"

namespace tessor {

namespace {

std::uint64_t NumbersOf(const Line& line) {
    std::uint64_t m = 0;
    for (int i = 0; i < 6; ++i) m |= line[i] < 64 ? 1ull << line[i] : 0;
    return m & ~1ull;  // the pad of a 5-number line is no number
}

bool IsAssessment(BuildMode mode) {
    return mode == BuildMode::AssessAllLines || mode == BuildMode::AssessFilteredLines;
}

// Every prefix of a line of n numbers up to max (its numbers but the highest, as bits) that starts with
// `first`, in line order, with the numbers that can complete it: f(prefix, lasts); false from f ends the
// walk (and is returned).
template <class F>
bool ForEachPrefix(int first, int n, int max, F&& f) {
    // p holds the m = n−1 lower numbers. p[0] stays at `first`, and only p[1..m−1] move, so only
    // prefixes starting with `first` are walked. For n=3, max=5, first=1 the prefixes are {1,2}
    // with lasts {3,4,5}, then {1,3} with {4,5}, then {1,4} with {5}.
    const int m = n - 1;
    std::array<int, 6> p{};
    for (int i = 0; i < m; ++i) p[std::size_t(i)] = first + i;
    // These are bits 0..max. For max 63 the shift 2<<63 wraps to 0 and the minus one gives all
    // ones.
    const std::uint64_t upToMax = (std::uint64_t{2} << max) - 1;
    for (;;) {
        std::uint64_t prefix = 0;
        for (int i = 0; i < m; ++i) prefix |= std::uint64_t{1} << p[std::size_t(i)];
        const int top = p[std::size_t(m - 1)];
        // Lasts are the numbers above the prefix's top, up to max. With top 4 and max 5, (2<<4)−1
        // covers bits 0..4, leaving only bit 5.
        if (!f(prefix, upToMax & ~((std::uint64_t{2} << top) - 1))) return false;
        int i = m - 1;
        while (i >= 1 && p[std::size_t(i)] == max - (m - i)) --i;
        if (i < 1) return true;
        ++p[std::size_t(i)];
        // The positions after the advanced one restart as consecutive numbers, which is the least
        // next prefix in line order.
        for (int j = i + 1; j < m; ++j) p[std::size_t(j)] = p[std::size_t(j - 1)] + 1;
    }
}

}  // namespace

// ---- the background count ----

struct BuildEngine::CountJob {
    // This is the job's own copy, so the interface can change m_record while the count runs.
    FilterRecord record;
    EnumerationPath path = EnumerationPath::Fast;
    BuildListener* listener = nullptr;
    std::int64_t lineCount = 0;
    std::atomic<bool> running{true};
    // A report and a stop never cross, so nothing is reported once StopCount has cleared `running`.
    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;

    template <class F>
    void Report(F&& report) {
        std::lock_guard lock(mutex);
        if (running.load(std::memory_order_relaxed)) report();
    }

    void Run() {
        // The allowance is reset from the configuration before the tests are filled, as StartBuild
        // and CountNow also do.
        record.allowFailNow = record.config.allowFailCategories;
        FillTestTable(record);
        PrepareNumberSets(record);
        // Progress at every twentieth of the lines, numbered from 0, as ((number + 1) / step) * 5 per cent.
        const std::int64_t countStep = std::max<std::int64_t>(1, lineCount / 20);
        std::int64_t nextNumber = 0;
        CountControl control;
        control.running = &running;
        control.progressStep = countStep;
        control.progress = [&](std::int64_t passed, std::int64_t accepted) {
            // One call may jump past several thresholds, so the loop reports each missed step.
            // With lineCount 100 and step 5, the numbers 0, 5, …, 95 report 0, 5, …, 95 per cent.
            while (nextNumber < lineCount && passed >= nextNumber) {
                const int percent = int(((nextNumber + 1) / countStep) * 5);
                Report([&] { listener->CountProgress(percent, accepted); });
                nextNumber += countStep;
            }
        };
        control.progress(0, 0);  // line 0: nothing counted yet
        // The count stays −1 when CountAcceptedLines throws, and only a count of 0 or more reaches
        // CountDone.
        std::int64_t count = -1;
        try {
            count = CountAcceptedLines(record, path, control);
        } catch (const std::exception&) {
            // Out of memory or threads: a count that cannot be had reports nothing, as a stopped one.
        }
        if (count >= 0) Report([&] { listener->CountDone(count); });
        {
            std::lock_guard lock(mutex);
            // This is set after the last report, under the mutex that StopCount's wait and
            // Counting read it under.
            finished = true;
        }
        ended.notify_all();
    }
};

// The old job is stopped first, so only one job reports at a time. A highest number of 0 means no
// lottery is loaded, and nothing is counted.
void BuildEngine::RestartCount() {
    StopCount();
    if (m_record.tables.highest == 0) return;
    auto job = std::make_shared<CountJob>();
    // Its own copy of the configuration and tables; the draws are read here, on the interface thread.
    job->record.config = m_record.config;
    job->record.tables = m_record.tables;
    if (m_history) LoadDraws(job->record, *m_history, m_drawsInUse);
    job->path = m_path;
    job->listener = m_listener;
    job->lineCount = m_lineCount;
    try {
        // The thread holds the shared job, so the job lives on as long as the thread even after
        // the engine lets go of it.
        m_countThread = std::thread([job] { job->Run(); });
    } catch (const std::system_error&) {
        // StopCount has already emptied m_count, so without a thread no job is current.
        return;  // no thread to be had: the window keeps its last figures
    }
    m_count = std::move(job);
}

// Returns true when the job had not yet finished. It waits at most a second, and wait_for releases
// the mutex meanwhile so the job can set `finished`.
bool BuildEngine::StopCount() {
    JoinCountStragglers(false);
    if (!m_count) return false;
    // Moving the job out makes Counting return false at once.
    const std::shared_ptr<CountJob> job = std::move(m_count);
    bool wasRunning, ended;
    {
        std::unique_lock lock(job->mutex);
        wasRunning = !job->finished;
        job->running = false;
        ended = job->ended.wait_for(lock, std::chrono::milliseconds(1000), [&] { return job->finished; });
    }
    if (ended) {
        m_countThread.join();
    } else {
        // It reports nothing more; it is joined once it has ended.
        m_countStragglers.push_back(std::move(m_countThread));
        m_stragglerJobs.push_back(job);
    }
    return wasRunning;
}

bool BuildEngine::Counting() const {
    if (!m_count) return false;
    std::lock_guard lock(m_count->mutex);
    return !m_count->finished;
}

// Indices advance only when nothing was erased, which keeps the two vectors in step. With `all`
// set, even running jobs are joined, which blocks until they end.
void BuildEngine::JoinCountStragglers(bool all) {
    for (std::size_t i = 0; i < m_countStragglers.size();) {
        bool done;
        {
            std::lock_guard lock(m_stragglerJobs[i]->mutex);
            done = m_stragglerJobs[i]->finished;
        }
        if (done || all) {
            m_countStragglers[i].join();
            m_countStragglers.erase(m_countStragglers.begin() + std::ptrdiff_t(i));
            m_stragglerJobs.erase(m_stragglerJobs.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
}

// Counts at once on the calling thread, with a fresh record and a default CountControl. It gives 0
// when no lottery is loaded or no category is in use.
std::int64_t BuildEngine::CountNow() const {
    if (m_record.tables.highest == 0 || !AnyCategorySelected()) return 0;
    FilterRecord r;
    r.config = m_record.config;
    r.tables = m_record.tables;
    if (m_history) LoadDraws(r, *m_history, m_drawsInUse);
    r.allowFailNow = r.config.allowFailCategories;
    FillTestTable(r);
    PrepareNumberSets(r);
    return CountAcceptedLines(r, m_path, CountControl{});
}

// ---- the engine ----

BuildEngine::BuildEngine(BuildListener* listener) {
    SetListener(listener);
}

// The build is stopped and joined before the counts, and every straggler is joined, so no thread
// outlives the engine.
BuildEngine::~BuildEngine() {
    StopBuild();
    if (m_buildThread.joinable()) m_buildThread.join();
    StopCount();
    JoinCountStragglers(true);
}

// The line count comes from the catalogue's drawn and highest numbers, and is 0 for an empty
// catalogue. The stored lines and masks belonged to the old lottery and are cleared.
void BuildEngine::SetLottery(const LotteryDef& def, const FilterCatalogue& catalogue) {
    LoadLotteryData(m_record, catalogue);
    m_shape = LineShape::Of(def);
    m_separateBonusSet = def.SeparateBonusSet != 0;
    m_lineCount = catalogue.Empty() ? 0 : Combinations(catalogue.NumbersDrawn(), catalogue.HighestNumber());
    m_lines.Clear();
    m_storedMasks.clear();
}

void BuildEngine::SetDraws(const DrawHistory* history, int drawsInUse) {
    m_history = history;
    m_drawsInUse = drawsInUse;
}

bool BuildEngine::AnyCategorySelected() const {
    for (int c = 0; c < CategoryCount; ++c) {
        if (m_record.config.InUse(c)) return true;
    }
    return false;
}

bool BuildEngine::StartBuild(BuildMode mode, int level) {
    // A finished earlier thread must be joined first: assigning a new thread to a joinable
    // std::thread calls std::terminate.
    if (m_threadActive.load()) return false;
    if (m_buildThread.joinable()) m_buildThread.join();
    const int n = m_record.tables.drawn, max = m_record.tables.highest;
    if (max == 0) {
        m_listener->ControlsEnabled();
        return false;
    }

    m_mode = mode;
    m_tick = 0;
    m_found = 0;
    m_percent = 0;
    m_outOfMemory = false;

    // Level 0 means the number drawn. A build is reduced only in Normal mode with a level below
    // it, for example 3 of 6.
    if (level == 0) level = n;
    m_reduceLevel = level;
    m_reducedBuild = mode == BuildMode::Normal && level != n;
    m_passNo = 1;

    // A reduced build keeps the m_passes set before; any other build makes one pass.
    if (!m_reducedBuild) m_passes = 1;
    const Odometer odometer(max, n);
    // With one pass or an even number of passes, the walk starts forward at the first line. With
    // an odd number above one, it starts backward at OddPassesStart.
    if (m_passes == 1 || m_passes % 2 == 0) {
        m_current = odometer.FirstLine();
        m_reverse = false;
    } else {
        m_current = odometer.OddPassesStart();
        m_reverse = true;
    }

    if (IsAssessment(mode)) {
        if (m_assessment) m_assessment->Begin();
        m_bestMatch = 7;
    }

    if (mode == BuildMode::Normal && !m_reducedBuild && m_advancedOptions) {
        const BuildMode chosen = m_listener->ChooseAdvancedBuild();
        // Under advanced options the listener may pick Normal or ListFailingLines; any other
        // answer cancels the start.
        if (chosen != BuildMode::Normal && chosen != BuildMode::ListFailingLines) {
            m_listener->ControlsEnabled();
            return false;
        }
        m_mode = chosen;
    }

    if (m_mode == BuildMode::Normal) m_listener->LineCountReset();
    if (!IsAssessment(m_mode)) {
        // Assessment modes keep m_lines, because lines are assessed against that list.
        m_lines.Clear(true);  // the chunks stay for the new lines
        m_storedMasks.clear();
    }

    // Assessing all lines tests no filter, so it alone needs no category in use.
    if (m_mode != BuildMode::AssessAllLines && !AnyCategorySelected()) {
        m_listener->ControlsEnabled();
        return false;
    }

    if (m_history) {
        LoadDraws(m_record, *m_history, m_drawsInUse);
    } else {
        m_record.lastDrawFlags.fill(0);
        m_record.historyDraws.clear();
    }

    if (m_mode == BuildMode::AssessAllLines) {
        m_record.allowFailNow = 0;
        m_record.tests.fill(nullptr);
    } else {
        m_record.allowFailNow = m_record.config.allowFailCategories;
        FillTestTable(m_record);
        PrepareNumberSets(m_record);
    }

    // This is lines per per cent, scaled by passes. 13,983,816 lines over 3 passes give 139,838 ×
    // 3 = 419,514. It never falls below 1 for a lottery of fewer than 100 lines.
    m_step = std::max<std::int64_t>(1, (m_lineCount / 100) * m_passes);

    // The flags are set before the thread starts, so BuildThread finds m_buildRunning true, and
    // FinishBuild acts once on this run.
    m_buildRunning = true;
    m_threadActive = true;
    m_runToFinish = true;
    try {
        m_buildThread = std::thread([this] { BuildThread(); });
    } catch (const std::system_error&) {
        // When no thread can be made, the flags are undone and the controls re-enabled, as if
        // nothing started.
        m_buildRunning = false;
        m_threadActive = false;
        m_runToFinish = false;
        m_listener->ControlsEnabled();
        return false;
    }
    return true;
}

void BuildEngine::WaitForBuild() {
    if (m_buildThread.joinable()) m_buildThread.join();
}

void BuildEngine::BuildThread() {
    if (m_buildRunning.load()) {
        try {
            // A shared assessment that cannot run returns false, and the build falls through to
            // the fast or the plain walk.
            if (IsAssessment(m_mode) && m_assessment && RunSharedAssessment()) {
            } else if (EffectivePath(m_path) == EnumerationPath::Fast)
                RunFast();
            else
                RunPlain();
        } catch (const std::bad_alloc&) {
            m_outOfMemory = true;  // the run ends as if stopped, keeping the lines stored so far
        }
    }
    m_listener->InformationBeep();
    m_listener->BuildDone();
    // While BuildDone runs, m_threadActive is still true, so a StartBuild made from it is refused.
    m_threadActive = false;
}

bool BuildEngine::Store(const Line& line) {
    if (m_reducedBuild) {
        try {
            // In a reduced build, the masks stay parallel to m_lines. If the Append fails, the
            // mask just pushed is removed, so both keep the same length.
            m_storedMasks.push_back(NumbersOf(line));
        } catch (const std::bad_alloc&) {
            m_outOfMemory = true;
            return false;
        }
    }
    if (!m_lines.Append(line)) {
        if (m_reducedBuild) m_storedMasks.pop_back();
        m_outOfMemory = true;
        return false;
    }
    return true;
}

// A line is refused when any stored line shares more than the level, or when at least m_passNo
// stored lines share exactly the level. At level 3 in pass 2, a line sharing 3 numbers with two
// stored lines is refused.
bool BuildEngine::ReducedCheck(const Line& line) const {
    const std::uint64_t candidate = NumbersOf(line);
    return WithPopcount([&] {
        int sharingLevel = 0;
        for (std::size_t i = m_storedMasks.size(); i-- > 0;) {
            const int common = std::popcount(m_storedMasks[i] & candidate);
            if (common > m_reduceLevel) return false;
            if (common == m_reduceLevel && ++sharingLevel >= m_passNo) return false;
        }
        return true;
    });
}

// A line the reduced check refuses is passed over, but the walk goes on. Only a failed store
// returns false, and that ends the walk.
bool BuildEngine::OnAccepted(const Line& line) {
    if (m_reducedBuild && !ReducedCheck(line)) return true;
    switch (m_mode) {
        case BuildMode::Normal:
            if (!Store(line)) return false;
            break;
        case BuildMode::AssessAllLines:
        case BuildMode::AssessFilteredLines:
            if (m_assessment) m_assessment->Assess(line, m_lines);
            break;
        case BuildMode::ListFailingLines:
            return true;
    }
    ++m_found;
    return true;
}

// Rejected lines are kept only when the failing lines are listed.
bool BuildEngine::OnRejected(const Line& line) {
    if (m_mode != BuildMode::ListFailingLines) return true;
    if (!Store(line)) return false;
    ++m_found;
    return true;
}

// One progress report is made per full m_step of lines. The return value tells the walk whether
// the build is still running.
bool BuildEngine::Passed(std::int64_t lines) {
    m_tick += lines;
    while (m_tick >= m_step) {
        m_tick -= m_step;
        ++m_percent;
        m_listener->BuildProgress(m_percent, m_found);
    }
    return m_buildRunning.load(std::memory_order_relaxed);
}

void BuildEngine::RunPlain() {
    const Odometer odometer(m_record.tables.highest, m_record.tables.drawn);
    const bool all = m_mode == BuildMode::AssessAllLines;
    Line& line = m_current;
    while (m_buildRunning.load(std::memory_order_relaxed)) {
        bool accepted = true;
        if (!all) {
            for (int i = 0; i < 8; ++i) m_record.current[std::size_t(i)] = line[i];
            accepted = AcceptsCurrent(m_record);
        }
        if (!(accepted ? OnAccepted(line) : OnRejected(line))) break;
        const bool more = m_reverse ? odometer.Backward(line) : odometer.Forward(line);
        // At the end of a direction, a multi-pass Normal build turns. The line is not advanced, so
        // the next pass tests it again.
        if (!more) {
            if (m_mode != BuildMode::Normal || m_passNo >= m_passes) break;
            // The direction turns on the line in hand, which the next pass tests again.
            m_reverse = !m_reverse;
            ++m_passNo;
        }
        if (++m_tick == m_step) {
            m_tick = 0;
            ++m_percent;
            m_listener->BuildProgress(m_percent, m_found);
        }
    }
}

namespace {

// One share of the filtered lines as the fast walk gives them: each run of lines with the same numbers but
// the highest goes to measure(prefix, lasts) as number masks; the lines passed over go to advance.
template <class Measure, class Advance>
class ShareSink final : public LineSink {
  public:
    // The advance function is held by reference, so one worker's batched counters serve all of its
    // shares.
    ShareSink(int drawn, Measure measure, Advance& advance)
        : m_drawn(drawn), m_measure(measure), m_advance(advance) {}
    bool Lines(const std::uint8_t* prefix, std::uint64_t last) override {
        std::uint64_t mask = 0;
        for (int i = 0; i < m_drawn - 1; ++i) mask |= std::uint64_t{1} << prefix[i];
        return m_measure(mask, last);
    }
    bool Passed(std::int64_t lines) override { return m_advance(lines); }

  private:
    int m_drawn;
    Measure m_measure;
    Advance& m_advance;
};

}  // namespace

bool BuildEngine::RunSharedAssessment() {
    const int n = m_record.tables.drawn, max = m_record.tables.highest;
    // Returns false, so the caller walks instead, for shapes whose masks do not fit: n from 2 to 6
    // and max up to 63.
    if (n < 2 || n > 6 || max < n || max > 63) return false;
    // The lines the filters accept come from the fast walk, cut at the same places.
    const bool filtered = m_mode == BuildMode::AssessFilteredLines;
    std::optional<FastEnumerator> walk;
    if (filtered) {
        if (EffectivePath(m_path) != EnumerationPath::Fast) return false;
        walk.emplace(m_record, false);
        if (!walk->Usable()) return false;
    }
    // Share s holds the lines whose first number is s+1. For 6 of 49 that is 44 shares.
    const int shares = max - n + 1;  // one per first number
    // A hardware_concurrency of 0 clamps to one worker.
    const int workers = std::clamp(int(std::thread::hardware_concurrency()), 1, std::min(shares, 8));
    if (!m_assessment->PrepareShares(workers, shares, m_lines)) return false;

    // Shares are handed out as workers free up, not split in advance.
    std::atomic<int> nextShare{0};
    std::atomic<std::int64_t> done{0};    // lines measured
    std::atomic<std::int64_t> passed{0};  // lines passed over, measured or not (the progress)
    std::atomic<int> working{0};
    // Nothing more is reported once a stop is asked.
    const auto report = [&] {
        const std::int64_t total = passed.load(std::memory_order_relaxed);
        // Reports each per cent reached so far, and stops reporting once the build is stopped.
        while ((std::int64_t(m_percent) + 1) * m_step <= total &&
               m_buildRunning.load(std::memory_order_relaxed)) {
            ++m_percent;
            m_listener->BuildProgress(m_percent, done.load(std::memory_order_relaxed));
        }
    };
    // The first worker is this thread, which alone talks to the listener.
    const auto work = [&](int worker) {
        // Lines measured and passed over here and not yet added up (one shared add per batch).
        std::int64_t unposted = 0, unpassed = 0;
        const auto post = [&] {
            done.fetch_add(std::exchange(unposted, 0), std::memory_order_relaxed);
            passed.fetch_add(std::exchange(unpassed, 0), std::memory_order_relaxed);
        };
        const auto advance = [&](std::int64_t over) {
            unpassed += over;
            // The shared counters are touched once per 4,096 passed lines and once more as the
            // worker ends.
            if (unpassed >= 4096) {
                post();
                if (worker == 0) report();
            }
            return m_buildRunning.load(std::memory_order_relaxed);
        };
        const auto measure = [&](int share, std::uint64_t prefix, std::uint64_t lasts) {
            if (!m_buildRunning.load(std::memory_order_relaxed)) return false;
            m_assessment->AssessLines(worker, share, prefix, lasts);
            // Each set bit of lasts is one line measured.
            unposted += std::popcount(lasts);
            return true;
        };
        for (int share; (share = nextShare.fetch_add(1)) < shares;) {
            bool whole;
            if (filtered) {
                ShareSink sink(
                    n,
                    [&](std::uint64_t prefix, std::uint64_t lasts) { return measure(share, prefix, lasts); },
                    advance);
                whole = walk->VisitFirst(share + 1, sink);
            } else {
                whole = ForEachPrefix(share + 1, n, max, [&](std::uint64_t prefix, std::uint64_t lasts) {
                    // Without filters, every line of a prefix is both measured and passed over.
                    return measure(share, prefix, lasts) && advance(std::popcount(lasts));
                });
            }
            // A share cut short means a stop, so this worker takes no more shares.
            if (!whole) break;
        }
        post();
        working.fetch_sub(1);
    };
    std::vector<std::thread> helpers;
    helpers.reserve(std::size_t(workers));  // no allocation once a thread runs
    // The count is set before any helper starts, so an early finish cannot end the wait below. A
    // helper that cannot start removes itself from it.
    working = workers;
    for (int w = 1; w < workers; ++w) {
        try {
            helpers.emplace_back(work, w);
        } catch (const std::system_error&) {
            working.fetch_sub(1);  // the workers there are take its shares
        }
    }
    // This thread works as worker 0, then reports every 20 ms until the helpers are done.
    work(0);
    while (working.load() > 0) {
        report();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    for (std::thread& t : helpers) t.join();
    m_assessment->JoinShares();
    m_found = done.load();
    report();
    // The current line moves to the last line only when the whole run was not stopped.
    if (m_buildRunning.load()) m_current = Odometer(max, n).LastLine();
    return true;
}

// Hands the lines of a fast walk to the engine, one by one, in the walk's order.
class BuildEngine::Sink final : public LineSink {
  public:
    Sink(BuildEngine& engine, const FastEnumerator& walk, bool rejected)
        : m_engine(engine), m_walk(walk), m_rejected(rejected) {}

    // Normal, unreduced, accepted lines are appended directly, skipping OnAccepted. last &= last−1
    // clears the lowest bit and countr_zero gives its number, so bits 5 and 7 give lines ending in
    // 5, then 7.
    bool Lines(const std::uint8_t* prefix, std::uint64_t last) override {
        const Line base = m_walk.PrefixLine(prefix);
        BuildEngine& e = m_engine;
        if (!m_rejected && e.m_mode == BuildMode::Normal && !e.m_reducedBuild) {
            for (; last; last &= last - 1) {
                if (!e.m_buildRunning.load(std::memory_order_relaxed)) return false;
                if (!e.m_lines.Append(m_walk.WithLast(base, std::countr_zero(last)))) {
                    e.m_outOfMemory = true;
                    return false;
                }
                ++e.m_found;
            }
            return true;
        }
        for (; last; last &= last - 1) {
            if (!e.m_buildRunning.load(std::memory_order_relaxed)) return false;
            const Line line = m_walk.WithLast(base, std::countr_zero(last));
            if (!(m_rejected ? e.OnRejected(line) : e.OnAccepted(line))) return false;
        }
        return true;
    }
    bool Passed(std::int64_t lines) override { return m_engine.Passed(lines); }

  private:
    BuildEngine& m_engine;
    const FastEnumerator& m_walk;
    bool m_rejected;
};

void BuildEngine::RunFast() {
    const int n = m_record.tables.drawn, max = m_record.tables.highest;
    const bool failing = m_mode == BuildMode::ListFailingLines;
    std::optional<FastEnumerator> walks[2];
    // Each walk is built on first need. A walk for all lines has no filters; the mirrored walk
    // serves backward passes.
    const auto walkOf = [&](bool mirrored) -> const FastEnumerator& {
        auto& w = walks[mirrored ? 1 : 0];
        if (!w) {
            if (m_mode == BuildMode::AssessAllLines)
                w.emplace(max, n, mirrored);
            else
                w.emplace(m_record, mirrored);
        }
        return *w;
    };
    // A walk starts at the least line of a first number: the first line, or the start of a reduced build
    // with an odd number of passes (two below the last line, going backward).
    const bool consecutive = m_current[n - 1] - m_current[0] == n - 1;
    // The plain walk is used instead when a needed walk is unusable, or when m_current is not
    // consecutive numbers. For example, 1..6 is consecutive, since 6 − 1 = n − 1.
    if (!walkOf(false).Usable() || (m_passes > 1 && !walkOf(true).Usable()) ||
        (m_reverse && !walkOf(true).Usable()) || !consecutive) {
        RunPlain();
        return;
    }
    const Odometer odometer(max, n);
    // Every line but the last of a run moves the progress on.
    m_tick = -1;
    for (;;) {
        const FastEnumerator& walk = walkOf(m_reverse);
        // Backward passes walk the mirror: with max 49 and a current line ending in 47, the least
        // first number is 3.
        const int firstMin = m_reverse ? max + 1 - m_current[n - 1] : m_current[0];
        Sink sink(*this, walk, failing);
        if (!walk.Visit(firstMin, failing, sink)) break;
        // After a whole pass, the current line is the end reached in that direction.
        m_current = m_reverse ? odometer.FirstLine() : odometer.LastLine();
        if (m_mode != BuildMode::Normal || m_passNo >= m_passes) break;
        m_reverse = !m_reverse;
        ++m_passNo;
    }
}

// ---- the end of a run ----

void BuildEngine::AssignBonusNumbers() {
    std::vector<std::uint8_t> b;
    // Choices are read up to the first 0. Values outside 1..highest are passed over, and 255 keeps
    // each value in a byte.
    const int highest = std::min(m_shape.MaxBonusNumber(), 255);
    for (std::int32_t v : m_record.config.bonusChoice) {
        if (v == 0) break;
        if (v >= 1 && v <= highest) b.push_back(std::uint8_t(v));
    }
    const std::size_t k = b.size();
    // One bonus ball cycles through the choices in order: with choices 3 and 7, the lines get 3,
    // 7, 3, 7, and so on.
    if (m_shape.bonusBallsDrawn == 1 && k >= 1) {
        std::size_t j = 0;
        m_lines.ForEachRun([&](std::span<Line> run) {
            for (Line& line : run) {
                line[6] = b[j];
                j = (j + 1) % k;
            }
        });
    } else if (m_shape.bonusBallsDrawn == 2 && k >= 2) {
        // (b0,b1), (b0,b2), ..., (b0,bk-1), (b1,b2), ..., (bk-2,bk-1), then again from (b0,b1).
        std::size_t i = 0, j = 1;
        m_lines.ForEachRun([&](std::span<Line> run) {
            for (Line& line : run) {
                line[6] = b[i];
                line[7] = b[j];
                // With k=3 the pairs go (b0,b1), (b0,b2), (b1,b2), then back to (b0,b1).
                if (++j == k) {
                    ++i;
                    j = i + 1;
                    if (j == k) {
                        i = 0;
                        j = 1;
                    }
                }
            }
        });
    }
}

BuildOutcome BuildEngine::FinishBuild(Prompt& prompt) {
    BuildOutcome out;
    // Acts once per started build. A second call returns an outcome with `ran` false.
    if (!m_runToFinish) return out;
    m_runToFinish = false;
    WaitForBuild();
    out.ran = true;
    // `stopped` is read from m_buildRunning before that flag is cleared at the end.
    out.stopped = !m_buildRunning.load();
    out.outOfMemory = m_outOfMemory;
    if (m_outOfMemory) prompt.Tell(msg::OutOfMemory, Icon::Warning);

    if (m_mode != BuildMode::AssessAllLines) {
        m_record.sets.clear();
        m_record.sets.shrink_to_fit();
    }
    // Passes alternate direction, so a multi-pass list is out of line order until sorted.
    if (m_passes > 1) m_lines.Sort();
    // A list of failing lines is handed on as an ordinary list of lines.
    if (m_mode == BuildMode::ListFailingLines) m_mode = BuildMode::Normal;
    m_lines.ReleaseSpare();
    m_storedMasks.clear();
    m_storedMasks.shrink_to_fit();

    out.mode = m_mode;
    out.found = m_found;
    if (!m_lines.Empty()) {
        if (m_mode == BuildMode::Normal) {
            out.lineCount = m_lines.Count();
            if (m_separateBonusSet) {
                // A separate bonus set with no choice is left for the caller to ask about;
                // otherwise the bonus numbers are assigned now.
                if (m_record.config.bonusChoice.empty()) {
                    out.bonusChoiceNeeded = true;
                } else {
                    AssignBonusNumbers();
                    out.bonusAssigned = true;
                }
            }
            out.untitled = true;
        } else {
            out.showAssessment = true;
        }
    }
    m_buildRunning = false;
    m_listener->ControlsEnabled();
    return out;
}

}  // namespace tessor
