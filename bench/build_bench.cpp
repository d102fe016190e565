// Speed of the count and the build, plain (odometer and test table) against fast (masks over the nested
// loops), on 6/49, 6/60 and 5/35 with a loose, a typical and a tight selection, plus the tolerant variant
// and the number filters. Wall time, since the fast count runs on two threads. TypicalCount and
// CountKernel/.../typical hold the typical count to a single-purpose yardstick counter.
//
//   build_bench --benchmark_filter=Count          the counts only
//   build_bench --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <fmt/format.h>

#include <array>
#include <bit>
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

// The yardstick of a typical count: a single-purpose counter for 6-number lotteries and the typical
// selection (odd, low, consecutive, width, sum, last digit, a layout and the first spacings), written as a
// careful programmer would for these checks alone. Nested loops keep the counts, the sum, the adjacency
// bits and the class counters of the two pattern categories (with the masks of numbers whose class already
// holds one, two, three) and prune a number when no accepted line can follow it; the last number is a mask
// counted with the popcount instruction. It reads the same group tables as the engine.
class TypicalReference {
  public:
    explicit TypicalReference(const FilterRecord& r) : n(r.tables.highest) {
        const GroupTables& t = r.tables;
        const auto used = [&](int c) {
            for (FilterTest test : r.tests) {
                if (test == StrictTest(c)) return true;
            }
            return false;
        };
        const auto accepted = [&](int c, int group) {
            return !used(c) || r.accept[std::size_t(c)][std::size_t(group)];
        };
        for (int c : {0, 1}) {
            Counted& q = counted[std::size_t(c)];
            const auto& flags = c == 0 ? t.odd : t.low;
            for (int x = 1; x <= n; ++x) q.marked |= std::uint64_t(flags[std::size_t(x)] != 0) << x;
            for (int v = 0; v <= 6; ++v) q.ok[std::size_t(v)] = accepted(c, v);
            for (int v = 0; v <= 6; ++v) {
                for (int rest = 0; rest <= 6; ++rest) {
                    bool any = false;
                    for (int more = 0; more <= rest && v + more <= 6; ++more)
                        any |= q.ok[std::size_t(v + more)];
                    q.reachable[std::size_t(v)][std::size_t(rest)] = any;
                }
            }
        }
        for (int y = 0; y < 64; ++y)
            signature[std::size_t(y)] =
                std::uint8_t(((counted[0].marked >> y) & 1) | (((counted[1].marked >> y) & 1) << 1));
        int running = 0;
        for (int s = 0; s < 346; ++s) {
            const bool ok = accepted(5, t.sumGroup[std::size_t(s)]);
            sumsBelow[std::size_t(s)] = running;
            running += ok;
            for (int x = 1; x <= n && s - x >= 0; ++x)
                lastBySum[std::size_t(s - x)] |= std::uint64_t(ok) << x;
        }
        sumsBelow[346] = running;
        for (int w = 0; w < 64; ++w) widthOk[std::size_t(w)] = accepted(4, t.widthGroup[std::size_t(w)]);
        for (int w = 0; w < 64; ++w)
            widthBelow[std::size_t(w + 1)] = widthBelow[std::size_t(w)] + widthOk[std::size_t(w)];
        for (int first = 1; first <= n; ++first)
            for (int x = first + 1; x <= n; ++x)
                lastByFirst[std::size_t(first)] |= std::uint64_t(widthOk[std::size_t(x - first)]) << x;
        // Adjacency i (numbers i and i + 1) at bit 4 - i; consAny[m][bits]: some accepted line has these
        // first m adjacencies.
        for (unsigned bits = 0; bits < 32; ++bits) consAny[5][bits] = accepted(3, t.consecutive[bits]);
        for (int m = 4; m >= 0; --m)
            for (unsigned bits = 0; bits < 32; ++bits)
                consAny[std::size_t(m)][bits] = consAny[std::size_t(m + 1)][bits & ~(1u << (4 - m))] ||
                                                consAny[std::size_t(m + 1)][bits | (1u << (4 - m))];
        for (int i = 0; i < 4; ++i)
            for (int d = 0; d < 64; ++d)
                spacingOk[std::size_t(i)][std::size_t(d)] = accepted(15 + i, t.spacingGroup[std::size_t(d)]);
        for (int i = 0; i < 4; ++i)
            for (int d = 1; d < 64; ++d)
                spacingMask[std::size_t(i)] |= std::uint64_t(spacingOk[std::size_t(i)][std::size_t(d)]) << d;
        for (int rest = 0; rest <= 5; ++rest) {
            for (int S = 0; S < 346; ++S) {
                std::uint64_t m = 0;
                for (int y = 1; y <= n; ++y) {
                    const int low = S + y + rest * y + rest * (rest + 1) / 2,
                              high = S + y + rest * n - rest * (rest - 1) / 2;
                    if (low > 345) break;
                    if (sumsBelow[std::size_t(std::min(high, 345) + 1)] > sumsBelow[std::size_t(low)])
                        m |= 1ull << y;
                }
                sumAllows[std::size_t(rest)][std::size_t(S)] = m;
            }
            for (int first = 1; first <= n; ++first)
                for (int y = first + 1; y + rest <= n; ++y)
                    if (widthBelow[std::size_t(n - first + 1)] > widthBelow[std::size_t(y + rest - first)])
                        widthAllows[std::size_t(rest)][std::size_t(first)] |= 1ull << y;
        }
        for (int y = 1; y + 5 <= n; ++y)
            if (widthBelow[std::size_t(n - y + 1)] > widthBelow[5]) widthFirst |= 1ull << y;
        for (int d = 1; d < 64; ++d)
            lastSpacing |= std::uint64_t(accepted(19, t.spacingGroup[std::size_t(d)])) << d;
        for (int i = 0; i < 2; ++i) {
            const int c = i == 0 ? 6 : 9, slot = PatternSlotOf(c);
            Pattern& q = patterns[std::size_t(i)];
            for (int x = 1; x <= n; ++x) {
                const int cls = std::countr_zero(t.classCounter[std::size_t(slot)][std::size_t(x)]) / 4;
                q.cls[std::size_t(x)] = std::uint8_t(cls);
                q.members[std::size_t(cls)] |= 1ull << x;
            }
            // feasible[r][state]: r more numbers can lead to an accepted partition (p1, p2, p3 classes of at
            // least one, two, three); state = p1 * 16 + p2 * 4 + p3.
            std::array<std::array<bool, 128>, 7> feasible{};
            for (int s = 0; s < 128; ++s)
                feasible[0][std::size_t(s)] = accepted(c, t.patternGroup[std::size_t(slot)][std::size_t(s)]);
            for (int r = 1; r <= 6; ++r) {
                for (int p1 = 0; p1 < 8; ++p1)
                    for (int p2 = 0; p2 < 4; ++p2)
                        for (int p3 = 0; p3 < 4; ++p3) {
                            const auto f = [&](int a, int b, int d) {
                                return a < 8 && b < 4 && d < 4 &&
                                       feasible[std::size_t(r - 1)][std::size_t(a * 16 + b * 4 + d)];
                            };
                            feasible[std::size_t(r)][std::size_t(p1 * 16 + p2 * 4 + p3)] =
                                f(p1 + 1, p2, p3) || (p1 > p2 && f(p1, p2 + 1, p3)) ||
                                (p2 > p3 && f(p1, p2, p3 + 1)) || (p3 > 0 && f(p1, p2, p3));
                        }
            }
            for (int r = 0; r <= 6; ++r)
                for (int s = 0; s < 128; ++s)
                    q.feasible[std::size_t(r)][std::size_t(s)] = feasible[std::size_t(r)][std::size_t(s)];
            for (int r = 0; r < 6; ++r) {
                for (int s = 0; s < 128; ++s) {
                    const auto f = [&](int a, int b, int d) {
                        return a < 8 && b < 4 && d < 4 &&
                               feasible[std::size_t(r)][std::size_t(a * 16 + b * 4 + d)];
                    };
                    const int p1 = s / 16, p2 = s / 4 % 4, p3 = s % 4;
                    q.next[std::size_t(r)][std::size_t(s)] =
                        std::uint8_t(f(p1 + 1, p2, p3) | f(p1, p2 + 1, p3) << 1 | f(p1, p2, p3 + 1) << 2 |
                                     f(p1, p2, p3) << 3);
                }
            }
            // For the last number: whether it may open a class, join a class of one, of two, of three or
            // more.
            for (int s = 0; s < 128; ++s) {
                const auto f = [&](int a, int b, int d) {
                    return a < 8 && b < 4 && d < 4 && feasible[0][std::size_t(a * 16 + b * 4 + d)];
                };
                const int p1 = s / 16, p2 = s / 4 % 4, p3 = s % 4;
                q.last[std::size_t(s)] = std::uint8_t(f(p1 + 1, p2, p3) | f(p1, p2 + 1, p3) << 1 |
                                                      f(p1, p2, p3 + 1) << 2 | f(p1, p2, p3) << 3);
            }
        }
    }

    [[gnu::target("popcnt")]] std::int64_t Count() const {
        State s{};
        return Level(0, s);
    }

  private:
    struct Counted {
        std::uint64_t marked = 0;
        std::array<bool, 7> ok{};
        std::array<std::array<bool, 7>, 7> reachable{};  // [count][numbers to come]
    };
    struct Pattern {
        std::array<std::uint8_t, 64> cls{};
        std::array<std::uint64_t, 16> members{};
        std::array<std::array<bool, 128>, 7> feasible{};
        std::array<std::uint8_t, 128> last{};
        // next[r][state]: whether a number with r more to come may open a class, join one of one, of two,
        // of three or more (bits 0..3).
        std::array<std::array<std::uint8_t, 128>, 7> next{};
    };
    struct PatternState {
        std::uint64_t counters = 0, m1 = 0, m2 = 0, m3 = 0;
        int state = 0;
    };
    struct State {
        int prev = 0, first = 0, sum = 0;
        unsigned cons = 0;
        std::array<int, 2> c{};
        std::array<PatternState, 2> pat{};
    };

    // y joins pattern q: its class moves up one.
    static void Join(const Pattern& q, PatternState& s, int y) {
        const int cls = q.cls[std::size_t(y)];
        const int had = int((s.counters >> (4 * cls)) & 15);
        s.counters += 1ull << (4 * cls);
        const std::uint64_t members = q.members[std::size_t(cls)];
        if (had == 0) {
            s.m1 |= members;
            s.state += 16;
        } else if (had == 1) {
            s.m2 |= members;
            s.state += 4;
        } else if (had == 2) {
            s.m3 |= members;
            s.state += 1;
        }
    }
    static std::uint64_t LastMask(const Pattern& q, const PatternState& s) {
        const unsigned f = q.last[std::size_t(s.state)];
        return ((f & 1) ? ~s.m1 : 0) | ((f & 2) ? s.m1 & ~s.m2 : 0) | ((f & 4) ? s.m2 & ~s.m3 : 0) |
               ((f & 8) ? s.m3 : 0);
    }

    // The numbers that may stand at position j (0..4) after the state s: a superset of those below which
    // some accepted line lies, as the intersection of what each check still allows.
    std::uint64_t Candidates(int j, const State& s) const {
        const int rest = 5 - j;
        std::uint64_t m = RangeMask(s.prev + 1, n - rest) & sumAllows[std::size_t(rest)][std::size_t(s.sum)];
        for (int i = 0; i < 2; ++i) {
            const Counted& q = counted[std::size_t(i)];
            const int v = s.c[std::size_t(i)];
            m &= (q.reachable[std::size_t(v + 1)][std::size_t(rest)] ? q.marked : 0) |
                 (q.reachable[std::size_t(v)][std::size_t(rest)] ? ~q.marked : 0);
        }
        if (j == 0) return m & widthFirst;
        m &= widthAllows[std::size_t(rest)][std::size_t(s.first)];
        m &= spacingMask[std::size_t(j - 1)] << s.prev;
        const std::uint64_t follows = 2ull << s.prev;  // bit prev + 1
        const unsigned bit = 1u << (5 - j);
        m &= (consAny[std::size_t(j)][s.cons | bit] ? follows : 0) |
             (consAny[std::size_t(j)][s.cons] ? ~follows : 0);
        for (int i = 0; i < 2; ++i) {
            const PatternState& p = s.pat[std::size_t(i)];
            const unsigned f = patterns[std::size_t(i)].next[std::size_t(rest)][std::size_t(p.state)];
            m &= ((f & 1) ? ~p.m1 : 0) | ((f & 2) ? p.m1 & ~p.m2 : 0) | ((f & 4) ? p.m2 & ~p.m3 : 0) |
                 ((f & 8) ? p.m3 : 0);
        }
        return m;
    }

    [[gnu::target("popcnt")]] std::int64_t Level(int j, const State& s) const {
        if (j == 4) return Kernel(s);
        std::int64_t found = 0;
        for (std::uint64_t w = Candidates(j, s); w; w &= w - 1) {
            const int y = std::countr_zero(w);
            State next = s;
            next.prev = y;
            next.sum = s.sum + y;
            if (j == 0) next.first = y;
            if (j > 0) next.cons = s.cons | (unsigned(y == s.prev + 1) << (5 - j));
            for (int i = 0; i < 2; ++i)
                next.c[std::size_t(i)] += int((counted[std::size_t(i)].marked >> y) & 1);
            for (int i = 0; i < 2; ++i) Join(patterns[std::size_t(i)], next.pat[std::size_t(i)], y);
            found += Level(j + 1, next);
        }
        return found;
    }

    // The last two numbers: the count and width masks of the last number by the marks y carries, then one
    // mask per y.
    [[gnu::target("popcnt")]] std::int64_t Kernel(const State& s) const {
        std::array<std::uint64_t, 4> bySignature;
        for (unsigned sig = 0; sig < 4; ++sig) {
            std::uint64_t m = lastByFirst[std::size_t(s.first)];
            for (int i = 0; i < 2; ++i) {
                const Counted& q = counted[std::size_t(i)];
                const int v = s.c[std::size_t(i)] + int((sig >> i) & 1);
                m &= (q.ok[std::size_t(v + 1)] ? q.marked : 0) | (q.ok[std::size_t(v)] ? ~q.marked : 0);
            }
            bySignature[sig] = m;
        }
        std::int64_t found = 0;
        for (std::uint64_t w = Candidates(4, s); w; w &= w - 1) {
            const int y = std::countr_zero(w);
            std::uint64_t m = bySignature[signature[std::size_t(y)]] & lastBySum[std::size_t(s.sum + y)] &
                              ~((2ull << y) - 1) & (lastSpacing << y);
            const unsigned cons = s.cons | (unsigned(y == s.prev + 1) << 1);
            const std::uint64_t next = 2ull << y;
            m &= (consAny[5][cons | 1] ? next : 0) | (consAny[5][cons] ? ~next : 0);
            for (int i = 0; i < 2; ++i) {
                PatternState p = s.pat[std::size_t(i)];
                Join(patterns[std::size_t(i)], p, y);
                m &= LastMask(patterns[std::size_t(i)], p);
            }
            found += std::popcount(m);
        }
        return found;
    }

    static std::uint64_t RangeMask(int lo, int hi) {
        if (lo > hi) return 0;
        return (hi >= 63 ? ~0ull : (2ull << hi) - 1) & ~((1ull << lo) - 1);
    }

    int n;
    std::array<Counted, 2> counted{};
    std::array<std::uint8_t, 64> signature{};  // bit 0: odd, bit 1: low
    std::array<int, 347> sumsBelow{};          // accepted sums below s
    std::array<std::uint64_t, 346> lastBySum{};
    std::array<bool, 64> widthOk{};
    std::array<int, 65> widthBelow{};  // accepted widths below w
    std::array<std::uint64_t, 64> lastByFirst{};
    std::array<std::array<bool, 32>, 6> consAny{};
    std::array<std::array<bool, 64>, 4> spacingOk{};
    std::uint64_t lastSpacing = 0;               // accepted differences of the last two numbers
    std::array<std::uint64_t, 4> spacingMask{};  // accepted differences by position
    std::array<std::array<std::uint64_t, 346>, 6> sumAllows{};   // [numbers after y][sum before y]
    std::array<std::array<std::uint64_t, 64>, 6> widthAllows{};  // [numbers after y][first number]
    std::uint64_t widthFirst = 0;
    std::array<Pattern, 2> patterns{};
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
    const TypicalReference typical(r);
    const FastEnumerator fast(r, false);
    CountControl control;
    control.threads = 1;
    std::int64_t accepted = 0;
    for (auto _ : state) {
        if (!reference)
            accepted = fast.Count(control);
        else
            accepted = selection == Typical ? typical.Count() : yardstick.Count();
        benchmark::DoNotOptimize(accepted);
        benchmark::ClobberMemory();
    }
    if (accepted != CountAcceptedLines(r, EnumerationPath::Fast, control))
        state.SkipWithError("counts differ");
    SetCounters(state, l.catalogue.Total(), accepted);
}

// A whole typical count, as the filters window runs it (preparation and count) against the typical
// yardstick with its own preparation. Both report process CPU time as well as wall time: the engine
// counts on two threads, the yardstick on one. Threads: the engine's threads (0 for the yardstick).
void BM_TypicalCount(benchmark::State& state, int shape, int threads) {
    const Lottery& l = LotteryOf(shape);
    const FilterConfig config = MakeSelection(l, Typical);
    std::int64_t accepted = 0;
    for (auto _ : state) {
        FilterRecord r = PreparedRecord(l, config);
        if (threads == 0) {
            accepted = TypicalReference(r).Count();
        } else {
            CountControl control;
            control.threads = threads;
            control.progress = [](std::int64_t, std::int64_t) {};
            accepted = CountAcceptedLines(r, EnumerationPath::Fast, control);
        }
    }
    FilterRecord r = PreparedRecord(l, config);
    if (accepted != CountAcceptedLines(r, EnumerationPath::Plain, CountControl{}))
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
    for (int shape = 0; shape < 2; ++shape) {
        for (int threads : {0, 1, 2}) {
            const std::string name = fmt::format("TypicalCount/{}of{}/{}", Shapes[shape].k, Shapes[shape].n,
                                                 threads == 0   ? "reference"
                                                 : threads == 1 ? "engine-1-thread"
                                                                : "engine");
            benchmark::RegisterBenchmark(name.c_str(), BM_TypicalCount, shape, threads)
                ->Unit(benchmark::kMillisecond)
                ->MeasureProcessCPUTime()
                ->UseRealTime();
        }
    }
    for (int shape = 0; shape < 3; ++shape) {
        for (int selection : {int(Loose), int(Counts), int(Typical)}) {
            if (selection == Typical && Shapes[shape].k != 6) continue;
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
