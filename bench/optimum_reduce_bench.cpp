// Standard against optimum reduction on fixed lists: a filtered 6/49 list of 12,512 lines, a filtered 5/35
// list and every line of 6/25. The standard runs its default 100 passes with five seeds and reports the
// smallest, median and largest list; the optimum runs with its time limit (default 60 s, both cores) and
// reports the list it kept, the standard start it shrank and its local search steps (on every line of
// 6/25 both threads anneal: their moves). Wall time.
//
//   optimum_reduce_bench --benchmark_filter='/list:0/k:3/N:1'    one target
//   OPTIMUM_SECONDS=20 optimum_reduce_bench                        shorter optimum runs
//   OPTIMUM_STEPS=20000 optimum_reduce_bench                        a step limit per core (load-independent)

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdlib>
#include <vector>

#include "lottery/std_ports.h"
#include "reduce/optimum_reducer.h"
#include "reduce/reducer.h"

namespace tessor {
namespace {

// Every line of `drawn` numbers from 1..highest that `keep` accepts, in line order.
template <class Keep>
LineList Lines(int highest, int drawn, Keep keep) {
    LineList list;
    int a[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < drawn; ++i) a[i] = i + 1;
    for (;;) {
        if (keep(a)) {
            Line line;
            for (int i = 0; i < drawn; ++i) line[i] = std::uint8_t(a[i]);
            (void)list.Append(line);
        }
        int i = drawn - 1;
        while (i >= 0 && a[i] == highest - (drawn - 1 - i)) --i;
        if (i < 0) break;
        ++a[i];
        for (int j = i + 1; j < drawn; ++j) a[j] = a[j - 1] + 1;
    }
    return list;
}

// A player's filtered list: balanced odd/even and low/high, a middle sum, no consecutive numbers, at most
// two per decade, wide, six different last digits and a high sum of digits.
LineList Filtered649() {
    return Lines(49, 6, [](const int* a) {
        int odd = 0, low = 0, sum = 0, digits = 0;
        unsigned lastDigits = 0;
        int decade[5] = {};
        for (int i = 0; i < 6; ++i) {
            odd += a[i] & 1;
            low += a[i] <= 24;
            sum += a[i];
            digits += a[i] / 10 + a[i] % 10;
            lastDigits |= 1u << (a[i] % 10);
            if (++decade[(a[i] - 1) / 10] > 2) return false;
            if (i > 0 && a[i] == a[i - 1] + 1) return false;
        }
        return odd == 3 && low == 3 && sum >= 145 && sum <= 155 && a[5] - a[0] >= 38 &&
               std::popcount(lastDigits) == 6 && digits >= 42;
    });
}

// A filtered 5/35 list: two or three odd numbers, a middle sum, no consecutive numbers, five different
// last digits.
LineList Filtered535() {
    return Lines(35, 5, [](const int* a) {
        int odd = 0, sum = 0;
        unsigned lastDigits = 0;
        for (int i = 0; i < 5; ++i) {
            odd += a[i] & 1;
            sum += a[i];
            lastDigits |= 1u << (a[i] % 10);
            if (i > 0 && a[i] == a[i - 1] + 1) return false;
        }
        return (odd == 2 || odd == 3) && sum >= 80 && sum <= 100 && std::popcount(lastDigits) == 5;
    });
}

LineList Every625() {
    return Lines(25, 6, [](const int*) { return true; });
}

const LineList& List(int which) {
    static const LineList lists[] = {Filtered649(), Filtered535(), Every625()};
    return lists[which];
}

double OptimumSeconds() {
    const char* s = std::getenv("OPTIMUM_SECONDS");
    return s ? std::max(1.0, std::atof(s)) : DefaultOptimumSeconds;
}

std::int64_t OptimumSteps() {
    const char* s = std::getenv("OPTIMUM_STEPS");
    return s ? std::max(0ll, std::atoll(s)) : 0;
}

// Args: list (0 filtered 6/49, 1 filtered 5/35, 2 every 6/25), k, N.
void BM_Standard(benchmark::State& state) {
    const LineList& full = List(int(state.range(0)));
    std::vector<std::int64_t> sizes;
    for (auto _ : state) {
        sizes.clear();
        for (std::uint32_t seed = 1; seed <= 5; ++seed) {
            const ReductionTarget target{int(state.range(1)), int(state.range(2)), false, DefaultPasses,
                                         seed};
            StdRandom random;
            ReductionJob job(target, full, random, nullptr);
            const std::atomic<bool> running{true};
            ReductionListener silent;
            job.Run(running, silent);
            sizes.push_back(job.Best().count);
        }
    }
    std::sort(sizes.begin(), sizes.end());
    state.counters["full"] = double(full.Count());
    state.counters["min"] = double(sizes.front());
    state.counters["median"] = double(sizes[2]);
    state.counters["max"] = double(sizes.back());
}

// Args: list, k, N, seed.
void BM_Optimum(benchmark::State& state) {
    const LineList& full = List(int(state.range(0)));
    std::int64_t kept = 0, start = 0, steps = 0, restarts = 0;
    for (auto _ : state) {
        const ReductionTarget target{int(state.range(1)), int(state.range(2)), false, DefaultPasses,
                                     std::uint32_t(state.range(3))};
        OptimumReductionJob job(target, full, OptimumEffort{OptimumSeconds(), OptimumSteps()}, nullptr);
        const std::atomic<bool> running{true};
        ReductionListener silent;
        job.Run(running, silent);
        if (!job.Stats().verified) state.SkipWithError("the kept list does not hold the guarantee");
        kept = job.BestCount();
        start = job.Stats().standardCount;
        steps = job.Stats().steps;
        restarts = job.Stats().restarts;
    }
    state.counters["full"] = double(full.Count());
    state.counters["start"] = double(start);
    state.counters["kept"] = double(kept);
    state.counters["steps"] = double(steps);
    state.counters["restarts"] = double(restarts);
}

void Targets(benchmark::internal::Benchmark* b, bool seeds) {
    const long targets[][3] = {{0, 3, 1}, {0, 4, 1}, {0, 3, 2}, {0, 4, 3}, {0, 2, 1}, {1, 3, 1},
                               {1, 3, 5}, {1, 4, 1}, {2, 3, 1}, {2, 4, 1}, {2, 3, 2}, {2, 3, 10}};
    for (const auto& t : targets) {
        if (seeds)
            b->Args({t[0], t[1], t[2], 1});
        else
            b->Args({t[0], t[1], t[2]});
    }
    // More seeds for the headline targets.
    if (seeds)
        for (const auto& t : {std::array<long, 3>{0, 3, 1}, {0, 4, 1}, {2, 3, 1}})
            for (long seed = 2; seed <= 5; ++seed) b->Args({t[0], t[1], t[2], seed});
}

BENCHMARK(BM_Standard)
    ->ArgNames({"list", "k", "N"})
    ->Apply([](benchmark::internal::Benchmark* b) { Targets(b, false); })
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK(BM_Optimum)
    ->ArgNames({"list", "k", "N", "seed"})
    ->Apply([](benchmark::internal::Benchmark* b) { Targets(b, true); })
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
}  // namespace tessor
