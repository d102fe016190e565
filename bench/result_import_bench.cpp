// Speed of reading a published result file: 4,000 rows of a 6/49 + 1 lottery as CSV with a header,
// the layout guessed, then every row read and checked against an empty history (what an import does
// before the save).

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>
#include <vector>

#include "lottery/result_file_import.h"

namespace tessor {
namespace {

std::string MadeFile(int rows) {
    std::string text = "Draw Number,Draw Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball,Jackpot\r\n";
    unsigned seed = 49;
    int day = 1, month = 1, year = 1982;
    for (int i = 0; i < rows; ++i) {
        std::vector<int> balls;
        while (balls.size() < 7) {
            seed = seed * 1103515245u + 12345u;
            const int v = static_cast<int>((seed >> 16) % 49u) + 1;
            if (std::find(balls.begin(), balls.end(), v) == balls.end()) balls.push_back(v);
        }
        text += fmt::format("{},{:04d}-{:02d}-{:02d},{},\"1,250,000\"\r\n", i + 1, year, month, day,
                            fmt::join(balls, ","));
        day += 3;
        if (day > DaysInMonth(month, year)) {
            day -= DaysInMonth(month, year);
            if (++month > 12) month = 1, ++year;
        }
    }
    return text;
}

void BM_ReadResultFile4000(benchmark::State& state) {
    LotteryDef def{};
    def.HistoryFileName.Set("r649.hst");
    def.HighestNumber = 49;
    def.NumbersDrawn = 6;
    def.BonusBallsDrawn = 1;
    const std::string text = MadeFile(4000);
    const DrawHistory empty;
    const LocalDateTime today{2026, 1, 1, 0, 0, 0};
    for (auto _ : state) {
        const auto lines = ResultFileLines(text);
        const LayoutGuess guess = DetectResultLayout(lines, def);
        std::vector<DrawRecord> draws;
        const auto report = ReadResultTable(SplitResultFile(lines, guess.layout.separator), guess.layout, def,
                                            DateForm::DayFirst, today, empty, &draws);
        if (report.added != 4000) state.SkipWithError("not every row was read");
        benchmark::DoNotOptimize(draws.data());
    }
}
BENCHMARK(BM_ReadResultFile4000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessor
