// Speed of the per-line filter tests: a typical selection on a 6-from-49 lottery run over every line, and
// single group tests on their own.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "filters/filter_catalogue.h"
#include "filters/filter_record.h"

namespace tessor {
namespace {

LotteryDef Def49() {
    LotteryDef def{};
    def.HistoryFileName.Set("bench.hst");
    def.HighestNumber = 49;
    def.NumbersDrawn = 6;
    return def;
}

std::vector<LineBytes> AllLines(int n, int k) {
    std::vector<LineBytes> lines;
    lines.reserve(std::size_t(Combinations(k, n)));
    LineBytes line{};
    for (int i = 0; i < k; ++i) line[i] = std::uint8_t(i + 1);
    for (;;) {
        lines.push_back(line);
        int i = k - 1;
        while (i >= 0 && line[i] == n - k + 1 + i) --i;
        if (i < 0) return lines;
        ++line[i];
        for (int j = i + 1; j < k; ++j) line[j] = std::uint8_t(line[j - 1] + 1);
    }
}

const std::vector<LineBytes>& Lines49() {
    static const std::vector<LineBytes> lines = AllLines(49, 6);
    return lines;
}

// What a player typically picks: balanced odd/even and low/high, a middle band of sums and widths, few
// consecutive numbers, common last-digit and row patterns, and no wide gaps at the start.
FilterRecord TypicalRecord(int allowFail) {
    static FilterCatalogue catalogue = [] {
        FilterCatalogue c;
        c.SetUpCatalogue(Def49(), {});
        return c;
    }();
    FilterRecord r;
    auto& s = r.config.selected;
    s[0][2] = s[0][3] = s[0][4] = 1;                           // Odd - Even 2-4 .. 4-2
    s[1][2] = s[1][3] = s[1][4] = 1;                           // Low - High
    s[3][0] = s[3][1] = 1;                                     // Consecutive: none or one pair
    s[4][3] = s[4][4] = s[4][5] = s[4][6] = 1;                 // Width 26 and up
    s[5][4] = s[5][5] = s[5][6] = 1;                           // Sum 141 - 200
    s[6][1] = s[6][2] = s[6][4] = 1;                           // Last Digit
    s[9][1] = s[9][2] = s[9][4] = s[9][5] = 1;                 // 7 Horizontal
    s[15][0] = s[15][1] = s[15][2] = s[15][3] = s[15][4] = 1;  // 1st to 2nd
    r.config.allowFailCategories = allowFail;
    r.allowFailNow = allowFail;
    LoadLotteryData(r, catalogue);
    FillTestTable(r);
    PrepareNumberSets(r);
    return r;
}

// Every line of 6 from 49 through the test table. Reports lines and test calls per second.
void BM_TypicalSelection(benchmark::State& state) {
    FilterRecord r = TypicalRecord(int(state.range(0)));
    const auto& lines = Lines49();
    std::int64_t calls = 0, accepted = 0;
    for (auto _ : state) {
        for (const LineBytes& line : lines) {
            r.current = line;
            r.failCount = 0;
            bool ok = true;
            for (FilterTest test : r.tests) {
                if (!test) break;
                ++calls;
                if (!test(r)) {
                    ok = false;
                    break;
                }
            }
            accepted += ok && r.failCount >= r.config.minFailCategories;
        }
    }
    benchmark::DoNotOptimize(accepted);
    state.SetItemsProcessed(state.iterations() * std::int64_t(lines.size()));
    state.counters["tests/s"] = benchmark::Counter(double(calls), benchmark::Counter::kIsRate);
    state.counters["tests/line"] = double(calls) / double(state.iterations() * std::int64_t(lines.size()));
    state.counters["accepted"] = double(accepted) / double(state.iterations());
}
BENCHMARK(BM_TypicalSelection)->Arg(0)->Arg(1)->ArgName("allowFail")->Unit(benchmark::kMillisecond);

// One strict group test on its own, over a block of lines that stays in cache.
void BM_GroupTest(benchmark::State& state) {
    const int c = int(state.range(0));
    FilterRecord r = TypicalRecord(0);
    r.config.selected[c][0] = 1;
    const FilterTest test = StrictTest(c);
    std::vector<LineBytes> block;
    std::mt19937 random(1);
    const auto& lines = Lines49();
    for (int i = 0; i < 4096; ++i) block.push_back(lines[random() % lines.size()]);
    int passed = 0;
    for (auto _ : state) {
        for (const LineBytes& line : block) {
            r.current = line;
            passed += test(r);
        }
    }
    benchmark::DoNotOptimize(passed);
    state.SetItemsProcessed(state.iterations() * std::int64_t(block.size()));
}
BENCHMARK(BM_GroupTest)
    ->ArgName("category")
    ->Arg(0)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->Arg(9)
    ->Arg(15)
    ->Arg(20);

}  // namespace
}  // namespace tessor
