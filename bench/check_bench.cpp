// Speed of checking lines against past draws: 100,000 random 6/49 lines against 4,210 draws, the engine's
// whole check (both cores) against a one-thread reference loop that keeps lines and draws as 64-bit masks
// and counts matches with the popcount instruction, and against the check as it ran before (each line
// looked up number by number and classified through the prize rules). Then loading a small line set
// that sits beside a large one in the same file, against loading it alone.
//
//   check_bench --benchmark_filter=Check
//   (whole process: bench/make_check_data.py writes a folder for tessor-cli check)

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <array>
#include <bit>
#include <cstdint>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "build/line_set_file.h"
#include "lottery/draw_record.h"
#include "lottery/ports.h"
#include "reduce/winning_check.h"

namespace tessor {
namespace {

constexpr int Draws = 4210;

struct Fixture {
    LotteryDef def{};
    DrawHistory history;
    LineList lines;
    std::vector<Line> lineVector;
};

std::vector<int> Distinct(std::mt19937& rng, int count, int highest) {
    std::vector<int> v;
    while (int(v.size()) < count) {
        const int x = int(rng() % std::uint32_t(highest)) + 1;
        if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
    }
    return v;
}

Line LineOf(std::vector<int> numbers) {
    std::sort(numbers.begin(), numbers.end());
    Line line;
    for (std::size_t i = 0; i < numbers.size(); ++i) line[int(i)] = std::uint8_t(numbers[i]);
    return line;
}

std::vector<Line> RandomLines(std::mt19937& rng, std::size_t count) {
    std::set<Line> lines;
    while (lines.size() < count) lines.insert(LineOf(Distinct(rng, 6, 49)));
    return {lines.begin(), lines.end()};
}

const Fixture& SixOf49(std::size_t lines) {
    static std::map<std::size_t, std::unique_ptr<Fixture>> made;
    auto& f = made[lines];
    if (f) return *f;
    f = std::make_unique<Fixture>();
    LotteryDef& def = f->def;
    def.HistoryFileName.Set("bench.hst");
    def.HighestNumber = 49;
    def.NumbersDrawn = 6;
    def.BonusBallsDrawn = 1;
    def.CurrencySign.Set("$");
    def.CurrencyBeforeValue = 1;
    def.PrizeFlags = prize::Jackpot6p0 | prize::Tier5p1 | prize::Tier5p0 | prize::Tier4p0 | prize::Tier3p0;
    std::mt19937 rng(4210);
    for (int d = 0; d < Draws; ++d) {
        DrawRecord draw;
        draw.SetDate(fmt::format("{:02d}/{:02d}/{}", 1 + d % 28, 1 + d / 28 % 12, 1970 + d / 336));
        std::vector<int> numbers = Distinct(rng, 7, 49);
        draw.bonus[0] = std::int16_t(numbers.back());
        numbers.pop_back();
        std::sort(numbers.begin(), numbers.end());
        for (int i = 0; i < 6; ++i) draw.numbers[std::size_t(i)] = std::int16_t(numbers[std::size_t(i)]);
        for (int k = 3; k <= 5; ++k) draw.tiers[std::size_t(prize::TierSlot(k, 0))] = {100, 10 * k * k};
        draw.tiers[std::size_t(prize::TierSlot(5, 1))] = {3, 100000};
        draw.jackpotAmount = d % 4 == 0 ? 0 : 2000000;
        f->history.InsertDraw(draw, DateForm::DayFirst);
    }
    f->lineVector = RandomLines(rng, lines);
    (void)f->lines.Reserve(std::int64_t(lines));
    for (const Line& l : f->lineVector) (void)f->lines.Append(l);
    return *f;
}

std::uint64_t MaskOf(std::span<const int> numbers) {
    std::uint64_t m = 0;
    for (int x : numbers)
        if (x > 0 && x < 64) m |= std::uint64_t{1} << x;
    return m;
}

// The yardstick: wins by numbers correct and bonus, one thread, lines and draws as masks.
[[gnu::target("popcnt")]] std::array<std::int64_t, 14> ReferenceCheck(const std::vector<std::uint64_t>& lines,
                                                                      const std::vector<std::uint64_t>& main,
                                                                      const std::vector<std::uint64_t>& bonus) {
    std::array<std::int64_t, 14> wins{};
    const std::size_t draws = main.size();
    for (const std::uint64_t l : lines) {
        for (std::size_t d = 0; d < draws; ++d) {
            const int c = std::popcount(l & main[d]);
            if (c >= 3) ++wins[std::size_t(c * 2 + ((l & bonus[d]) != 0))];
        }
    }
    return wins;
}

void SetCounters(benchmark::State& state, std::int64_t lines, std::int64_t wins) {
    state.counters["wins"] = double(wins);
    state.counters["pairs/s"] =
        benchmark::Counter(double(state.iterations() * lines * Draws), benchmark::Counter::kIsRate);
}

void BM_CheckReference(benchmark::State& state) {
    const Fixture& f = SixOf49(std::size_t(state.range(0)));
    std::vector<std::uint64_t> lines, main, bonus;
    for (const Line& l : f.lineVector) {
        const int n[6] = {l[0], l[1], l[2], l[3], l[4], l[5]};
        lines.push_back(MaskOf(n));
    }
    for (int d = 1; d <= Draws; ++d) {
        const DrawRecord& r = f.history.At(std::size_t(d));
        const int n[6] = {r.numbers[0], r.numbers[1], r.numbers[2], r.numbers[3], r.numbers[4], r.numbers[5]};
        const int b[2] = {r.bonus[0], r.bonus[1]};
        main.push_back(MaskOf(n));
        bonus.push_back(MaskOf(b));
    }
    std::int64_t wins = 0;
    for (auto _ : state) {
        const auto tally = ReferenceCheck(lines, main, bonus);
        wins = 0;
        for (std::int64_t w : tally) wins += w;
        benchmark::DoNotOptimize(wins);
    }
    SetCounters(state, std::int64_t(lines.size()), wins);
}

// The whole check as the command line and the windowed program run it: draw by draw, results listed.
void BM_Check(benchmark::State& state) {
    const Fixture& f = SixOf49(std::size_t(state.range(0)));
    std::int64_t wins = 0;
    for (auto _ : state) {
        WinningCheck check(f.def, f.history, Draws, f.lines);
        check.Run();
        wins = 0;
        for (std::int32_t c : check.Totals().categoryCount) wins += c;
    }
    SetCounters(state, f.lines.Count(), wins);
}

// The check as it ran before: each line's numbers correct looked up number by number, every win
// classified through the prize rules (which count the match again and write the prize text).
void BM_CheckLineByLine(benchmark::State& state) {
    const Fixture& f = SixOf49(std::size_t(state.range(0)));
    std::int64_t wins = 0;
    for (auto _ : state) {
        CheckTotals t;
        t.Clear();
        std::string value;
        for (int d = 1; d <= Draws; ++d) {
            const DrawRecord& draw = f.history.At(std::size_t(d));
            std::array<std::uint8_t, 256> drawnCount{};
            for (int i = 0; i < 6; ++i) ++drawnCount[std::size_t(draw.numbers[std::size_t(i)])];
            for (const Line& line : f.lineVector) {
                int n = 0;
                for (int j = 0; j < 6; ++j) n += drawnCount[line[j]];
                if (n < 3) continue;
                ClassifyLine(line, draw, f.def, t, &value);
            }
        }
        wins = 0;
        for (std::int32_t c : t.categoryCount) wins += c;
    }
    SetCounters(state, f.lines.Count(), wins);
}

struct NoPrompt : Prompt {
    void Tell(const std::string&, Icon) override {}
    Answer Ask(const std::string&, Buttons, Icon) override { return Answer::Ok; }
    int Choose(const std::string&, const std::vector<std::string>&, int) override { return 0; }
};

// A set of 1,000 lines loaded from a file where a set of 1.1 million lines comes first, or alone.
void BM_LoadLineSet(benchmark::State& state, bool beside) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       (beside ? "check_bench_beside.649" : "check_bench_alone.649");
    LineShape shape;
    shape.highestNumber = 49;
    shape.numbersDrawn = 6;
    if (!std::filesystem::exists(path)) {
        std::mt19937 rng(33);
        std::ofstream out(path, std::ios::binary);
        out << "\r\n";
        const auto write = [&](const char* title, std::size_t count) {
            out << '[' << title << "]\r\n";
            std::string text;
            for (const Line& l : RandomLines(rng, count)) {
                text.clear();
                AppendLineText(text, l, shape);
                out << text << "\r\n";
            }
            out << "\r\n";
        };
        if (beside) write("big", 1100000);
        write("small", 1000);
    }
    const LineSetFile file(path, shape);
    NoPrompt prompt;
    std::int64_t read = 0;
    for (auto _ : state) {
        LineList lines;
        read = file.Load("small", lines, prompt).linesRead;
    }
    state.counters["lines"] = double(read);
}

BENCHMARK(BM_CheckReference)->Arg(100000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_Check)->Arg(100000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_CheckLineByLine)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK_CAPTURE(BM_LoadLineSet, beside_a_large_set, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLineSet, alone, false)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessor
