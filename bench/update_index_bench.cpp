// Parsing the update index from the network: a 1 MiB index, and a hostile one of 150,000 different
// names, parse in time linear in their size.

#include <benchmark/benchmark.h>

#include <string>

#include <fmt/format.h>

#include "net/update_index.h"

namespace {

// An index of the usual form, its lottery list grown to about `bytes` with distinct names.
std::string LargeIndex(std::size_t bytes) {
    std::string text =
        "// Tessor update index\r\n[paths]\r\nlottery2=updates\r\nhistory2=updates\r\n"
        "history_full2=updates\r\n[lotteries]\r\nignored\r\n[loadlots]2217\r\n";
    for (int n = 0; text.size() < bytes; ++n) text += fmt::format("Lot{:09d}\r\n", n);
    return text;
}

void BM_ParseIndexOneMiB(benchmark::State& state) {
    const std::string text = LargeIndex(1 << 20);
    for (auto _ : state) benchmark::DoNotOptimize(tessor::ParseUpdateIndex(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseIndexOneMiB)->Unit(benchmark::kMillisecond);

void BM_ParseIndexHostileNames(benchmark::State& state) {
    std::string text = "[loadlots]0\n";
    for (int n = 0; n < 150000; ++n) text += fmt::format("h{}\n", n);
    // Every name a second time: each must be found among those taken.
    for (int n = 0; n < 150000; ++n) text += fmt::format("h{}\n", n);
    for (auto _ : state) benchmark::DoNotOptimize(tessor::ParseUpdateIndex(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseIndexHostileNames)->Unit(benchmark::kMillisecond);

}  // namespace
