// Speed of the count and the build, plain (odometer and test table) against fast (masks over the nested
// loops), on 6/49, 6/60 and 5/35 with a loose, a typical and a tight selection, plus the tolerant variant
// and the number filters. Wall time, since the fast count runs on two threads.
//
//   build_bench --benchmark_filter=Count          the counts only
//   build_bench --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "build/build_engine.h"
#include "build/line_counter.h"
#include "filters/filter_catalogue.h"
#include "lottery/draw_history.h"
#include "lottery/ports.h"

namespace tessor {
namespace {

struct Lottery {
    LotteryDef def{};
    FilterCatalogue catalogue;
    DrawHistory history;
};

std::unique_ptr<Lottery> MakeLottery(int n, int k) {
    auto l = std::make_unique<Lottery>();
    l->def.HistoryFileName.Set("bench.hst");
    l->def.HighestNumber = n;
    l->def.NumbersDrawn = k;
    l->catalogue.SetUpCatalogue(l->def, {});
    // Fifty draws of a fixed, plain pattern for the History Filter and With Last Draw.
    for (int d = 0; d < 50; ++d) {
        DrawRecord draw;
        draw.SetDate(fmt::format("{:02d}/{:02d}/2004", 1 + d % 28, 1 + d / 28));
        for (int i = 0; i < k; ++i)
            draw.numbers[std::size_t(i)] = std::int16_t(1 + (d * 7 + i * (n / k)) % n);
        std::sort(draw.numbers.begin(), draw.numbers.begin() + k);
        l->history.InsertDraw(draw, DateForm::DayFirst);
    }
    return l;
}

// The groups of category c that hold at least `share` of all lines: the popular ones a player keeps.
void SelectPopular(FilterConfig& config, const FilterCatalogue& catalogue, int c, double share) {
    if (!catalogue.CategoryExists(c)) return;
    for (int g = 0; g < 11; ++g) {
        const int group = IsUserCategory(c) ? g + 1 : g;
        if (catalogue.HasLabel(c, group) &&
            double(catalogue.ExpectedCount(c, group)) >= share * double(catalogue.Total()))
            config.selected[std::size_t(c)][std::size_t(g)] = 1;
    }
}

enum Selection { Loose, Typical, Tight, Tolerant, NumberFilters, Counts, SelectionCount };
const char* SelectionName(int s) {
    static const char* names[] = {"loose",          "typical", "tight", "typical-2-may-fail",
                                  "number-filters", "counts"};
    return names[s];
}

FilterConfig MakeSelection(const Lottery& l, int selection) {
    FilterConfig c;
    const auto& cat = l.catalogue;
    switch (selection) {
        case Loose:  // two categories that keep most lines (about 90 %)
            SelectPopular(c, cat, 0, 0.05);
            SelectPopular(c, cat, 5, 0.05);
            break;
        case Typical:  // the popular groups of nine common categories (about 5 % of the lines)
        case Tolerant:
            for (int category : {0, 1, 3, 4, 5, 6, 9, 15, 16}) SelectPopular(c, cat, category, 0.15);
            if (selection == Tolerant) {
                c.allowFailCategories = 2;
                c.minFailCategories = 0;
                c.mustPass[0] = 1;
            }
            break;
        case Tight:  // thirteen categories (about 1 %)
            for (int category : {0, 1, 3, 4, 5, 6, 7, 9, 10, 11, 15, 16, 17})
                SelectPopular(c, cat, category, 0.15);
            break;
        case NumberFilters: {
            for (int category : {0, 1, 5}) SelectPopular(c, cat, category, 0.12);
            const int n = cat.HighestNumber();
            NumberSet set;
            for (int x = 1; x <= n; x += 3) set.members[std::size_t(x)] = 1;
            set.minCount = 1;
            set.maxCount = 3;
            AddNumberSet(c, set);
            NumberSet first;
            for (int x = 1; x <= n / 3; ++x) first.members[std::size_t(x)] = 1;
            first.ballPosition = 1;
            AddNumberSet(c, first);
            PairFilter pairs;
            for (int i = 0; i < 10; ++i) AddPair(pairs, 1 + i, n - 2 * i);
            pairs.minCount = 0;
            pairs.maxCount = 1;
            AddPairFilter(c, pairs);
            const int counts[] = {3, 4};
            SetHistoryFilter(c, false, counts);
            break;
        }
        case Counts:  // the categories a specialised loop handles: odd, low, outer, width and sum
            for (int category : {0, 1, 2, 4, 5}) SelectPopular(c, cat, category, 0.15);
            break;
    }
    return c;
}

struct Shape {
    int n, k;
};
constexpr Shape Shapes[] = {{49, 6}, {60, 6}, {35, 5}};

Lottery& LotteryOf(int shape) {
    static std::unique_ptr<Lottery> lotteries[3];
    auto& l = lotteries[shape];
    if (!l) l = MakeLottery(Shapes[shape].n, Shapes[shape].k);
    return *l;
}

FilterRecord PreparedRecord(const Lottery& l, const FilterConfig& config) {
    FilterRecord r;
    r.config = config;
    LoadLotteryData(r, l.catalogue);
    LoadDraws(r, l.history, 20);
    r.allowFailNow = r.config.allowFailCategories;
    FillTestTable(r);
    PrepareNumberSets(r);
    return r;
}

// The yardstick of the count kernel: what a programmer would write for one lottery and the common strict
// selections (odd, low, outer, width and sum groups only), as plain nested loops that keep the counts and
// the sum of the numbers chosen, prune a number when no accepted count or sum can follow it, and take the
// last number as a mask counted with the popcount instruction. It reads the same group tables as the
// engine, so both count the same lines.
class ReferenceCount {
  public:
    explicit ReferenceCount(const FilterRecord& r) : n(r.tables.highest), k(r.tables.drawn) {
        const GroupTables& t = r.tables;
        const auto used = [&](int c) {
            for (FilterTest test : r.tests) {
                if (test == StrictTest(c)) return true;
            }
            return false;
        };
        for (int c : {0, 1, 2}) {
            if (!used(c)) continue;
            Counted& q = counted[std::size_t(nc++)];
            const auto& flags = c == 0 ? t.odd : c == 1 ? t.low : t.outer;
            for (int x = 1; x <= n; ++x) q.marked |= std::uint64_t(flags[std::size_t(x)] != 0) << x;
            for (int v = 0; v <= 6; ++v) q.ok[std::size_t(v)] = r.accept[std::size_t(c)][std::size_t(v)];
            for (int v = 0; v <= 6; ++v) {
                for (int rest = 0; rest <= 6; ++rest) {
                    bool any = false;
                    for (int more = 0; more <= rest && v + more <= 6; ++more)
                        any |= q.ok[std::size_t(v + more)];
                    q.reachable[std::size_t(v)][std::size_t(rest)] = any;
                }
            }
        }
        const bool sumUsed = used(5), widthUsed = used(4);
        int running = 0;
        for (int s = 0; s < 346; ++s) {
            const bool ok = !sumUsed || r.accept[5][t.sumGroup[std::size_t(s)]];
            sumsBelow[std::size_t(s)] = running;
            running += ok;
            for (int x = 1; x <= n && s - x >= 0; ++x)
                lastBySum[std::size_t(s - x)] |= std::uint64_t(ok) << x;
        }
        sumsBelow[346] = running;
        for (int y = 0; y < 64; ++y) {
            for (int i = 0; i < nc; ++i)
                signature[std::size_t(y)] |= std::uint8_t(((counted[std::size_t(i)].marked >> y) & 1) << i);
        }
        for (int first = 1; first <= n; ++first) {
            for (int x = first + 1; x <= n; ++x) {
                const bool ok = !widthUsed || r.accept[4][t.widthGroup[std::size_t(x - first)]];
                lastByFirst[std::size_t(first)] |= std::uint64_t(ok) << x;
            }
        }
    }

    [[gnu::target("popcnt")]] std::int64_t Count() const {
        std::array<int, 3> c{};
        return Level(0, 0, 0, 0, c);
    }

  private:
    struct Counted {
        std::uint64_t marked = 0;
        std::array<bool, 7> ok{};
        std::array<std::array<bool, 7>, 7> reachable{};  // [count][numbers to come]
    };

    [[gnu::target("popcnt")]] std::int64_t Level(int j, int prev, int first, int sum,
                                                 const std::array<int, 3>& c) const {
        if (j == k - 2) {
            // The last two numbers: the count masks of the last number by the marks y carries, then one
            // mask per y.
            std::array<std::uint64_t, 8> bySignature;
            for (unsigned sig = 0; sig < 8; ++sig) {
                std::uint64_t m = lastByFirst[std::size_t(first)];
                for (int i = 0; i < nc; ++i) {
                    const Counted& q = counted[std::size_t(i)];
                    const int v = c[std::size_t(i)] + int((sig >> i) & 1);
                    m &= (q.ok[std::size_t(v + 1)] ? q.marked : 0) | (q.ok[std::size_t(v)] ? ~q.marked : 0);
                }
                bySignature[sig] = m;
            }
            std::int64_t found = 0;
            for (int y = prev + 1; y < n; ++y) {
                const std::uint64_t m = bySignature[signature[std::size_t(y)]] &
                                        lastBySum[std::size_t(sum + y)] & ~((2ull << y) - 1);
                found += __builtin_popcountll(m);
            }
            return found;
        }
        const int rest = k - 1 - j;
        std::int64_t found = 0;
        for (int y = prev + 1; y <= n - rest; ++y) {
            const int s = sum + y;
            // The smallest and largest sums the numbers to come can add.
            const int low = s + rest * y + rest * (rest + 1) / 2, high = s + rest * n - rest * (rest - 1) / 2;
            if (low > high || low > 345) break;
            if (sumsBelow[std::size_t(std::min(high, 345) + 1)] == sumsBelow[std::size_t(low)]) continue;
            bool ok = true;
            std::array<int, 3> next = c;
            for (int i = 0; i < nc && ok; ++i) {
                next[std::size_t(i)] += int((counted[std::size_t(i)].marked >> y) & 1);
                ok = counted[std::size_t(i)].reachable[std::size_t(next[std::size_t(i)])][std::size_t(rest)];
            }
            if (ok) found += Level(j + 1, y, j == 0 ? y : first, s, next);
        }
        return found;
    }

    int n, k, nc = 0;
    std::array<Counted, 3> counted{};
    std::array<int, 347> sumsBelow{};  // accepted sums below s
    std::array<std::uint64_t, 346> lastBySum{};
    std::array<std::uint64_t, 64> lastByFirst{};
    std::array<std::uint8_t, 64> signature{};  // bit i: the number counts for counted[i]
};

void SetCounters(benchmark::State& state, std::int64_t lines, std::int64_t accepted) {
    state.SetItemsProcessed(state.iterations() * lines);
    state.counters["accepted"] = double(accepted);
    state.counters["lines/s"] =
        benchmark::Counter(double(state.iterations() * lines), benchmark::Counter::kIsRate);
}

// The count the filters window runs after every change: preparation and the count itself.
void BM_Count(benchmark::State& state, int shape, int selection, EnumerationPath path) {
    const Lottery& l = LotteryOf(shape);
    const FilterConfig config = MakeSelection(l, selection);
    const std::int64_t lines = l.catalogue.Total();
    std::int64_t accepted = 0;
    for (auto _ : state) {
        FilterRecord r = PreparedRecord(l, config);
        CountControl control;
        control.progressStep = lines / 20;
        control.progress = [](std::int64_t, std::int64_t) {};
        accepted = CountAcceptedLines(r, path, control);
    }
    SetCounters(state, lines, accepted);
}

// The count kernel alone on one thread, the engine's against the reference loop on the selections both
// handle.
void BM_CountKernel(benchmark::State& state, int shape, int selection, bool reference) {
    const Lottery& l = LotteryOf(shape);
    FilterRecord r = PreparedRecord(l, MakeSelection(l, selection));
    const ReferenceCount yardstick(r);
    const FastEnumerator fast(r, false);
    CountControl control;
    control.threads = 1;
    std::int64_t accepted = 0;
    for (auto _ : state) accepted = reference ? yardstick.Count() : fast.Count(control);
    if (accepted != CountAcceptedLines(r, EnumerationPath::Fast, control))
        state.SkipWithError("counts differ");
    SetCounters(state, l.catalogue.Total(), accepted);
}

class Quiet : public BuildListener {};

struct NoPrompt : Prompt {
    void Tell(const std::string&, Icon) override {}
    Answer Ask(const std::string&, Buttons, Icon) override { return Answer::Ok; }
    int Choose(const std::string&, const std::vector<std::string>&, int) override { return -1; }
};

// A normal build through the engine: thread, preparation, tests, and the lines stored in the list, whose
// chunks a build keeps for the next one as the filters window's list does (a first build into fresh
// memory is slower by its page faults, whatever the path).
void BM_Build(benchmark::State& state, int shape, int selection, EnumerationPath path) {
    const Lottery& l = LotteryOf(shape);
    Quiet quiet;
    BuildEngine engine(&quiet);
    engine.SetLottery(l.def, l.catalogue);
    engine.SetDraws(&l.history, 20);
    engine.SetPath(path);
    const FilterConfig config = MakeSelection(l, selection);
    NoPrompt prompt;
    std::int64_t accepted = 0;
    const auto build = [&] {
        engine.Config() = config;
        engine.StartBuild(BuildMode::Normal, 0);
        engine.WaitForBuild();
        return engine.FinishBuild(prompt).found;
    };
    build();  // the list's chunks now exist and are touched: what follows stores into them again
    for (auto _ : state) accepted = build();
    SetCounters(state, l.catalogue.Total(), accepted);
}

// The first build of a new engine (as every tessor-cli build and the windowed program's first): the
// list's memory is fresh. CPU is that of the whole process (the build runs on its own thread).
void BM_FirstBuild(benchmark::State& state, int shape, int selection) {
    const Lottery& l = LotteryOf(shape);
    Quiet quiet;
    const FilterConfig config = MakeSelection(l, selection);
    NoPrompt prompt;
    std::int64_t accepted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<BuildEngine>(&quiet);
        engine->SetLottery(l.def, l.catalogue);
        engine->SetDraws(&l.history, 20);
        engine->Config() = config;
        state.ResumeTiming();
        engine->StartBuild(BuildMode::Normal, 0);
        engine->WaitForBuild();
        accepted = engine->FinishBuild(prompt).found;
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    SetCounters(state, l.catalogue.Total(), accepted);
    // The peak memory of the process over the stored lines (run this benchmark alone to read it).
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak bytes/line"] =
        double(usage.ru_maxrss) * 1024.0 / double(std::max<std::int64_t>(accepted, 1));
}

const bool registered = [] {
    for (int shape = 0; shape < 2; ++shape) {
        const std::string suffix =
            fmt::format("{}of{}/{}", Shapes[shape].k, Shapes[shape].n, SelectionName(0));
        benchmark::RegisterBenchmark(("FirstBuild/" + suffix).c_str(), BM_FirstBuild, shape, 0)
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime()
            ->UseRealTime();
    }
    for (int shape = 0; shape < 3; ++shape) {
        for (int selection : {int(Loose), int(Counts)}) {
            for (bool reference : {true, false}) {
                const std::string name =
                    fmt::format("CountKernel/{}of{}/{}/{}", Shapes[shape].k, Shapes[shape].n,
                                SelectionName(selection), reference ? "reference" : "engine");
                benchmark::RegisterBenchmark(name.c_str(), BM_CountKernel, shape, selection, reference)
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
    for (int shape = 0; shape < 3; ++shape) {
        for (int selection = 0; selection < SelectionCount; ++selection) {
            for (EnumerationPath path : {EnumerationPath::Plain, EnumerationPath::Fast}) {
                const std::string suffix =
                    fmt::format("{}of{}/{}/{}", Shapes[shape].k, Shapes[shape].n, SelectionName(selection),
                                path == EnumerationPath::Plain ? "plain" : "fast");
                benchmark::RegisterBenchmark(("Count/" + suffix).c_str(), BM_Count, shape, selection, path)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
                benchmark::RegisterBenchmark(("Build/" + suffix).c_str(), BM_Build, shape, selection, path)
                    ->Unit(benchmark::kMillisecond)
                    ->MeasureProcessCPUTime()
                    ->UseRealTime();
            }
        }
    }
    return true;
}();

}  // namespace
}  // namespace tessor
