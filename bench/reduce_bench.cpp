// Speed of coverage and reduction: measuring a reduced list against a full list, whole reductions of a
// 5,000-line list, and the line set statistics of a 100-line list against every 6/49 line (through the
// build engine, as the program runs them).
//
//   reduce_bench --benchmark_filter=Reduce       the reductions only

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <set>
#include <vector>

#include "build/build_engine.h"
#include "filters/filter_catalogue.h"
#include "lottery/std_ports.h"
#include "reduce/coverage.h"
#include "reduce/line_set_statistics.h"
#include "reduce/reducer.h"

namespace tessor {
namespace {

// `count` different random lines of `drawn` from 1..highest (a stand-in for a filtered list, which is
// spread over the whole lottery as well).
LineList RandomList(int highest, int drawn, std::size_t count, unsigned seed) {
    std::mt19937 rng(seed);
    std::set<std::uint64_t> keys;
    std::vector<int> pool(static_cast<std::size_t>(highest));
    for (int i = 0; i < highest; ++i) pool[std::size_t(i)] = i + 1;
    while (keys.size() < count) {
        std::shuffle(pool.begin(), pool.end(), rng);
        std::sort(pool.begin(), pool.begin() + drawn);
        Line line;
        for (int i = 0; i < drawn; ++i) line[i] = std::uint8_t(pool[std::size_t(i)]);
        keys.insert(line.Key());
    }
    LineList list;
    for (std::uint64_t k : keys) (void)list.Append(Line::FromKey(k));
    return list;
}

void BM_MeasureCoverage(benchmark::State& state) {
    const LineList full = RandomList(49, 6, 5000, 1);
    const LineList reduced = RandomList(49, 6, std::size_t(state.range(0)), 2);
    CoverageStats stats;
    for (auto _ : state) {
        MeasureCoverage(stats, full, reduced);
        benchmark::DoNotOptimize(stats);
    }
    state.counters["pairs/s"] = benchmark::Counter(double(full.Count()) * double(reduced.Count()),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MeasureCoverage)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A reduction of a 5,000-line list: k correct, N entries, 100 passes. Args: highest number, k, N, maximum
// returns.
void BM_Reduce(benchmark::State& state) {
    const int highest = int(state.range(0));
    const LineList full = RandomList(highest, 6, 5000, 3);
    const ReductionTarget target{int(state.range(1)), int(state.range(2)), state.range(3) != 0, 100, 99};
    std::int64_t reduced = 0;
    for (auto _ : state) {
        StdRandom random;
        ReductionJob job(target, full, random, nullptr);
        const std::atomic<bool> running{true};
        ReductionListener silent;
        job.Run(running, silent);
        reduced = job.Best().count;
    }
    state.counters["reduced"] = double(reduced);
}
BENCHMARK(BM_Reduce)
    ->ArgNames({"of", "k", "N", "max"})
    ->Args({49, 3, 1, 0})
    ->Args({49, 3, 2, 0})
    ->Args({49, 3, 1, 1})
    ->Args({49, 3, 5, 0})
    ->Args({49, 4, 1, 0})
    ->Args({20, 3, 1, 0})
    ->Args({20, 3, 2, 0})
    ->Unit(benchmark::kMillisecond);

class SilentPrompt final : public Prompt {
  public:
    void Tell(const std::string&, Icon) override {}
    Answer Ask(const std::string&, Buttons, Icon) override { return Answer::Ok; }
    int Choose(const std::string&, const std::vector<std::string>&, int) override { return -1; }
};

// Measures line by line on the build thread, as an assessment that does not split the work would.
class OneThreadAssessment final : public LineAssessment {
  public:
    explicit OneThreadAssessment(LineSetAssessment& inner) : m_inner(inner) {}
    void Begin() override { m_inner.Begin(); }
    void Assess(const Line& line, const LineList& lines) override { m_inner.Assess(line, lines); }

  private:
    LineSetAssessment& m_inner;
};

// "Line S&tats": every 6/49 line (13,983,816), or with filters 1 every line they accept (odd/even and
// low/high 2 to 4: 8,2 million lines), against the current list, on all cores (threads 0) or line by line on
// the build thread (threads 1). CPU is that of the whole process.
void BM_LineSetStatisticsAllLines(benchmark::State& state) {
    LotteryDef def{};
    def.HistoryFileName.Set("bench.hst");
    def.HighestNumber = 49;
    def.NumbersDrawn = 6;
    FilterCatalogue catalogue;
    catalogue.SetUpCatalogue(def, {});
    BuildEngine engine;
    engine.SetLottery(def, catalogue);
    LineList list = RandomList(49, 6, std::size_t(state.range(0)), 4);
    engine.Lines().TakeOver(list);
    const bool filtered = state.range(2) == 1;
    if (filtered) {
        for (int c : {0, 1}) {
            for (int g : {2, 3, 4}) engine.Config().selected[std::size_t(c)][std::size_t(g)] = 1;
        }
    }
    const BuildMode mode = filtered ? BuildMode::AssessFilteredLines : BuildMode::AssessAllLines;
    SilentPrompt prompt;
    LineSetAssessment assessment;
    OneThreadAssessment oneThread(assessment);
    for (auto _ : state) {
        if (state.range(1) == 1) {
            assessment.Prepare(engine.Lines());
            engine.SetAssessment(&oneThread);
            if (!engine.StartBuild(mode, 0)) state.SkipWithError("nothing ran");
        } else if (!StartLineSetStatistics(engine, assessment, filtered, prompt)) {
            state.SkipWithError("nothing ran");
        }
        engine.WaitForBuild();
        engine.FinishBuild(prompt);
        benchmark::DoNotOptimize(assessment.Stats());
    }
    state.counters["lines/s"] =
        benchmark::Counter(double(engine.Found()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LineSetStatisticsAllLines)
    ->ArgsProduct({{100, 1000}, {0, 1}, {0, 1}})
    ->ArgNames({"lines", "threads", "filtered"})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace tessor
