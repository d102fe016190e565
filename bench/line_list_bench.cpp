// LineList: appending a 6/49-sized build (about 14 million lines) into fresh chunks and into chunks kept
// from the previous fill, iterating, and sorting random and presorted lists.

#include <benchmark/benchmark.h>

#include <random>

#include "build/line_list.h"

namespace {

using tessor::Line;
using tessor::LineList;

// Every item rate below is scaled by this count, so it has to match the number of lines
// ForEvery649Line yields: 49·48·47·46·45·44 / 720 = 13,983,816.
constexpr int BuildLines = 13983816;  // C(49, 6)

// Every 6/49 line in ascending order, as a build would append them.
template <class F>
void ForEvery649Line(F&& f) {
    // The line is kept as its key, so that making it costs no byte stores.
    auto at = [](std::uint64_t v, int byte) { return v << (8 * (7 - byte)); };
    // Each number starts one above the one before it and stops where the remaining larger numbers
    // still fit under 49 (a at most 44, e at most 48), so lines come out strictly ascending and in
    // lexicographic order.
    for (std::uint64_t a = 1; a <= 44; ++a)
        for (std::uint64_t b = a + 1; b <= 45; ++b)
            for (std::uint64_t c = b + 1; c <= 46; ++c)
                for (std::uint64_t d = c + 1; d <= 47; ++d)
                    for (std::uint64_t e = d + 1; e <= 48; ++e) {
                        // at(v, byte) moves v into byte 7 − byte, so a lands in the top byte; for
                        // example at(1, 0) is 1 << 56. The prefix is built once per run of the
                        // fifth loop, and only the last number is ORed in per line; the two lowest
                        // bytes stay zero.
                        const std::uint64_t prefix = at(a, 0) | at(b, 1) | at(c, 2) | at(d, 3) | at(e, 4);
                        for (std::uint64_t g = e + 1; g <= 49; ++g) f(Line::FromKey(prefix | at(g, 5)));
                    }
}

// A failed Append aborts the run so that no timing is reported for a partial list.
void Fill(LineList& list) {
    ForEvery649Line([&](const Line& line) {
        if (!list.Append(line)) std::abort();
    });
}

// A new list each iteration means every chunk is allocated inside the timed region; Clear runs
// with timing paused, so releasing them is not counted.
void BM_AppendFreshChunks(benchmark::State& state) {
    for (auto _ : state) {
        LineList list;
        Fill(list);
        benchmark::DoNotOptimize(list.Count());
        state.PauseTiming();
        list.Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * BuildLines);
}
BENCHMARK(BM_AppendFreshChunks)->Unit(benchmark::kMillisecond);

// The list is filled once before timing, so even the first timed iteration refills chunks that
// Clear(true) kept rather than allocating new ones.
void BM_AppendReusedChunks(benchmark::State& state) {
    LineList list;
    Fill(list);
    for (auto _ : state) {
        list.Clear(true);
        Fill(list);
        benchmark::DoNotOptimize(list.Count());
    }
    state.SetItemsProcessed(state.iterations() * BuildLines);
}
BENCHMARK(BM_AppendReusedChunks)->Unit(benchmark::kMillisecond);

// The enumeration alone, to tell its share from the list's.
void BM_EnumerateOnly(benchmark::State& state) {
    for (auto _ : state) {
        std::uint64_t sum = 0;
        // Summing the last byte gives the loop a result that DoNotOptimize keeps alive; the same
        // sum is used in BM_IterateForward so the two differ only in where lines come from.
        ForEvery649Line([&](const Line& line) { sum += line.bytes[5]; });
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * BuildLines);
}
BENCHMARK(BM_EnumerateOnly)->Unit(benchmark::kMillisecond);

void BM_IterateForward(benchmark::State& state) {
    LineList list;
    Fill(list);
    for (auto _ : state) {
        std::uint64_t sum = 0;
        list.ForEach([&](const Line& line) { sum += line.bytes[5]; });
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * BuildLines);
}
BENCHMARK(BM_IterateForward)->Unit(benchmark::kMillisecond);

// Each byte is drawn on its own from 1 to 49, so the lines are in no order and give the sorts
// unordered input.
void FillRandom(LineList& list, int n, std::mt19937& rng) {
    std::uniform_int_distribution<int> pick(1, 49);
    list.Clear(true);
    for (int i = 0; i < n; ++i) {
        Line line;
        for (int k = 0; k < 6; ++k) line.bytes[k] = static_cast<std::uint8_t>(pick(rng));
        if (!list.Append(line)) std::abort();
    }
}

// The second argument picks SortInPlace or Sort; the label calls Sort "radix". The generator
// carries on across iterations, so each timed sort gets freshly drawn lines, and the refill stays
// outside the timing.
void BM_SortRandom(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const bool inPlace = state.range(1) != 0;
    std::mt19937 rng(42);
    LineList list;
    for (auto _ : state) {
        state.PauseTiming();
        FillRandom(list, n, rng);
        state.ResumeTiming();
        inPlace ? list.SortInPlace() : list.Sort();
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.SetLabel(inPlace ? "in place" : "radix");
}
BENCHMARK(BM_SortRandom)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Args({BuildLines, 0})
    ->Args({BuildLines, 1})
    ->Unit(benchmark::kMillisecond);

// A loaded set added to the lines held: two ascending runs of half a build each.
void BM_SortTwoRuns(benchmark::State& state) {
    LineList list;
    for (auto _ : state) {
        state.PauseTiming();
        list.Clear(true);
        // Pass 0 keeps even-indexed lines and pass 1 odd-indexed ones, each in ascending order, so
        // the list holds two ascending runs of 6,991,908 lines.
        for (int half = 0; half < 2; ++half) {
            int i = 0;
            ForEvery649Line([&](const Line& line) {
                if (i++ % 2 == half && !list.Append(line)) std::abort();
            });
        }
        state.ResumeTiming();
        list.Sort();
    }
    state.SetItemsProcessed(state.iterations() * BuildLines);
}
BENCHMARK(BM_SortTwoRuns)->Unit(benchmark::kMillisecond);

// After the first Sort the list stays ascending, so every later iteration times sorting
// already-sorted data.
void BM_SortPresorted(benchmark::State& state) {
    LineList list;
    Fill(list);
    for (auto _ : state) list.Sort();
    state.SetItemsProcessed(state.iterations() * BuildLines);
}
BENCHMARK(BM_SortPresorted)->Unit(benchmark::kMillisecond);

}  // namespace
