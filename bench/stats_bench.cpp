// Speed of the statistics: the whole refresh that runs on every change of the draws in use (2,000 draws of
// a 6 from 59 lottery, and the demo 6/59 history), its parts, the winning filter sets over 300 draws and
// the winning-set search.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "filters/filter_catalogue.h"
#include "lottery/file_io.h"
#include "lottery/history_file.h"
#include "lottery/lottery_def.h"
#include "stats/statistics.h"
#include "stats/winning_filters.h"
#include "stats/winning_sets.h"

#ifndef TESSOR_SOURCE_DIR
#define TESSOR_SOURCE_DIR "."
#endif

namespace tessor {
namespace {

// Tells nothing: a benchmark has no one to tell.
class QuietPrompt final : public Prompt {
  public:
    void Tell(const std::string&, Icon) override {}
    Answer Ask(const std::string&, Buttons, Icon) override { return Answer::Cancel; }
    int Choose(const std::string&, const std::vector<std::string>&, int) override { return -1; }
};

struct Lottery {
    LotteryDef def{};
    DrawHistory history;
    FilterCatalogue catalogue;
};

// 2,000 draws of 6 from 59, one a day from 1 January 2000, from a fixed-seed generator.
const Lottery& Generated659() {
    static const Lottery lottery = [] {
        Lottery l;
        l.def.HistoryFileName.Set("bench659.hst");
        l.def.HighestNumber = 59;
        l.def.NumbersDrawn = 6;
        l.catalogue.SetUpCatalogue(l.def, {});
        unsigned seed = 2005;
        int day = 1, month = 1, year = 2000;
        for (int i = 0; i < 2000; ++i) {
            DrawRecord r{};
            r.SetDate(fmt::format("{:02d}/{:02d}/{:04d}", day, month, year));
            int drawn = 0;
            while (drawn < 6) {
                seed = seed * 1103515245u + 12345u;
                const auto n = static_cast<std::int16_t>((seed >> 16) % 59 + 1);
                bool seen = false;
                for (int j = 0; j < drawn; ++j) seen = seen || r.numbers[j] == n;
                if (!seen) r.numbers[drawn++] = n;
            }
            std::sort(r.numbers.begin(), r.numbers.end());
            l.history.InsertDraw(r, DateForm::DayFirst);
            if (++day > DaysInMonth(month, year)) {
                day = 1;
                if (++month > 12) month = 1, ++year;
            }
        }
        return l;
    }();
    return lottery;
}

// The demo 6/59 lottery of the update source (1565 draws, several a day).
const Lottery& Demo659() {
    static const Lottery lottery = [] {
        Lottery l;
        const std::string dir = std::string(TESSOR_SOURCE_DIR) + "/data/updates/";
        const auto def = ReadWholeFile(dir + "demo659.lot", nullptr);
        const auto hst = ReadWholeFile(dir + "demo659.hst", nullptr);
        if (!def || def->size() < LotteryDef::Size || !hst) return l;
        l.def = LotteryDef::FromBytes(
            std::span<const std::uint8_t, LotteryDef::Size>(def->data(), LotteryDef::Size));
        HistoryReadOptions options;
        options.allDays = true;
        l.history = ReadHistoryRecords(*hst, l.def, options).history;
        l.catalogue.SetUpCatalogue(l.def, {});
        return l;
    }();
    return lottery;
}

void RefreshStatistics(benchmark::State& state, const Lottery& l) {
    if (l.history.Empty()) {
        state.SkipWithError("no draws");
        return;
    }
    QuietPrompt prompt;
    Statistics stats;
    const int n = static_cast<int>(l.history.Count());
    for (auto _ : state) {
        stats.RefreshStatistics(l.def, l.catalogue, l.history, n, prompt);
        benchmark::DoNotOptimize(stats.List(StatisticsKind::Triads).size());
    }
    state.counters["draws"] = n;
    state.counters["pairs"] = static_cast<double>(stats.Tables().pairs.size());
    state.counters["triads"] = static_cast<double>(stats.Tables().triads.size());
}

void BM_RefreshStatistics_2000Draws659(benchmark::State& state) {
    RefreshStatistics(state, Generated659());
}
void BM_RefreshStatistics_Demo659(benchmark::State& state) {
    RefreshStatistics(state, Demo659());
}
BENCHMARK(BM_RefreshStatistics_2000Draws659)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshStatistics_Demo659)->Unit(benchmark::kMillisecond);

// The parts of the refresh, on the 2,000 generated draws: all tables (counts, groups, pairs, triads), the
// pair and the triad table alone, and the five lists from ready tables.
void BM_Tables(benchmark::State& state) {
    const Lottery& l = Generated659();
    StatisticsTables tables;
    for (auto _ : state) {
        ComputeStatisticsTables(tables, l.def, l.catalogue, l.history, 2000);
        benchmark::DoNotOptimize(tables.numbers[1].count);
    }
}
BENCHMARK(BM_Tables)->Unit(benchmark::kMillisecond);

void BM_TupleTable(benchmark::State& state) {
    const Lottery& l = Generated659();
    const int size = static_cast<int>(state.range(0));
    std::vector<TupleStat> table;
    for (auto _ : state) {
        BuildTupleTable(table, size, l.history, 2000, 59, 6, TupleTableLimit);
        benchmark::DoNotOptimize(table.data());
    }
}
BENCHMARK(BM_TupleTable)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_Lists(benchmark::State& state) {
    const Lottery& l = Generated659();
    QuietPrompt prompt;
    Statistics stats;
    stats.RecomputeTables(l.def, l.catalogue, l.history, 2000, prompt);
    for (auto _ : state) {
        stats.RebuildLists(l.def, l.catalogue, l.history);
        benchmark::DoNotOptimize(stats.List(StatisticsKind::Draws).size());
    }
}
BENCHMARK(BM_Lists)->Unit(benchmark::kMillisecond);

// Winning filter sets over the last W draws, allowing 0 and 2 categories to fail.
void BM_ComputeWinningFilterSets(benchmark::State& state) {
    const Lottery& l = Demo659();
    if (l.history.Empty()) {
        state.SkipWithError("no draws");
        return;
    }
    QuietPrompt prompt;
    const int w = static_cast<int>(state.range(0));
    const int allowFail = static_cast<int>(state.range(1));
    std::size_t sets = 0;
    for (auto _ : state) {
        const auto list = ComputeWinningFilterSets(l.catalogue, l.history, w, allowFail, 0, prompt);
        sets = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["sets"] = static_cast<double>(sets);
}
BENCHMARK(BM_ComputeWinningFilterSets)
    ->Args({50, 0})
    ->Args({300, 0})
    ->Args({300, 2})
    ->Unit(benchmark::kMillisecond);

// The whole winning-set search over the last n draws.
void BM_WinningSetSearch(benchmark::State& state) {
    const Lottery& l = Demo659();
    if (l.history.Empty()) {
        state.SkipWithError("no draws");
        return;
    }
    const int n = static_cast<int>(state.range(0));
    std::size_t results = 0;
    for (auto _ : state) {
        WinningSetSearch search(l.def, l.history, n, 4, 6);
        search.Run();
        results = search.Results().size();
    }
    state.counters["results"] = static_cast<double>(results);
}
// 1565: every draw of the demo (seconds: run it alone with --benchmark_filter).
BENCHMARK(BM_WinningSetSearch)->Arg(50)->Arg(100)->Arg(200)->Arg(1565)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessor
