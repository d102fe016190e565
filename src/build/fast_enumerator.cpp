#include "build/fast_enumerator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "filters/filter_category.h"
#include "filters/group_tables.h"
#include "lottery/popcount.h"

// The masks are counted with the processor's population count; FastEnumerationAvailable checks that the
// processor has it before anything here runs. Only the functions below this line are built for it.
#pragma GCC target("popcnt")

namespace tessor {
namespace {

constexpr int MaxK = 6;
constexpr int SumSpan = 346;  // sums 0..345, as the group tables index them
constexpr int MaxFoldedSets = 64;
constexpr std::int64_t SharedCountLines = 1000000;  // a count of fewer lines runs on one thread
constexpr std::array<std::uint64_t, 64> AllNumbers = [] {
    std::array<std::uint64_t, 64> a{};
    a.fill(~0ull);
    return a;
}();

inline int Pop(std::uint64_t v) {
    return __builtin_popcountll(v);
}
inline int Low(std::uint64_t v) {
    return __builtin_ctzll(v);
}
inline std::uint64_t Bit(int n) {
    return 1ull << n;
}
// Bits lo..hi (0 <= lo, hi <= 63); empty when lo > hi.
inline std::uint64_t RangeMask(int lo, int hi) {
    if (lo > hi || hi < 0) return 0;
    lo = std::max(lo, 0);
    const std::uint64_t upTo = hi >= 63 ? ~0ull : Bit(hi + 1) - 1;
    return upTo & ~(Bit(lo) - 1);
}

enum class Effect : std::uint8_t {
    Hard,     // a line that misses it is rejected
    Miss,     // a miss counts toward the categories a line may fail
    SetFail,  // a miss counts toward the number sets a line may fail
};

// One small counter per number, bit-sliced: plane i holds bit i of every counter. n planes count to 2^n - 1;
// the plan gives every counter enough planes for all it can receive.
struct Sliced {
    std::array<std::uint64_t, 8> p{};
    int n = 0;

    Sliced() = default;
    explicit Sliced(int planes) : n(planes) {}
    void Add(std::uint64_t m) {
        for (int i = 0; i < n; ++i) {
            const std::uint64_t carry = p[i] & m;
            p[i] ^= m;
            m = carry;
        }
    }
    int At(int y) const {
        int v = 0;
        for (int i = 0; i < n; ++i) v |= int((p[i] >> y) & 1) << i;
        return v;
    }
    // Numbers whose counter is at most t.
    std::uint64_t AtMost(int t) const {
        if (t < 0) return 0;
        if (t >= (1 << n) - 1) return ~0ull;
        std::uint64_t below = 0, equal = ~0ull;
        for (int i = n - 1; i >= 0; --i) {
            if ((t >> i) & 1) {
                below |= equal & ~p[i];
                equal &= p[i];
            } else {
                equal &= ~p[i];
            }
        }
        return below | equal;
    }
    std::uint64_t AtLeast(int t) const { return t <= 0 ? ~0ull : ~AtMost(t - 1); }
};

int PlanesFor(int most) {
    int n = 0;
    while ((1 << n) - 1 < most) ++n;
    return n;
}

// Misses counted per number with P planes that stop at 2^P - 1: enough to tell every count up to the
// failures allowed from one more.
template <int P>
struct Saturating {
    std::array<std::uint64_t, P> p;  // Saturating<P>{} starts at zero

    void Add(std::uint64_t m) {
        std::uint64_t full = p[0];
        for (int i = 1; i < P; ++i) full &= p[std::size_t(i)];
        m &= ~full;
        for (int i = 0; i < P; ++i) {
            const std::uint64_t carry = p[std::size_t(i)] & m;
            p[std::size_t(i)] ^= m;
            m = carry;
        }
    }
    std::uint64_t AtMost(int t) const {
        if (t < 0) return 0;
        if (t >= (1 << P) - 1) return ~0ull;
        std::uint64_t below = 0, equal = ~0ull;
        for (int i = P - 1; i >= 0; --i) {
            if ((t >> i) & 1) {
                below |= equal & ~p[std::size_t(i)];
                equal &= p[std::size_t(i)];
            } else {
                equal &= ~p[std::size_t(i)];
            }
        }
        return below | equal;
    }
    std::uint64_t AtLeast(int t) const { return t <= 0 ? ~0ull : ~AtMost(t - 1); }
};

// The planes a saturating miss counter needs to tell `allow` misses from one more.
constexpr int SaturatingPlanes(int allow) {
    return allow <= 2 ? 2 : allow <= 6 ? 3 : 5;
}

enum class Mode { Count, Accept, Reject };

}  // namespace

struct FastEnumerator::Plan {
    int N = 0, k = 0;
    bool mirrored = false;
    bool usable = true;    // false: the record holds a test this plan does not know
    bool possible = true;  // false: no line can be accepted

    // Category failures (the tolerant variant).
    bool countMisses = false;
    int allow = 0, minFail = 0, missPlanes = 0;
    // Number set failures (the tolerant sets test).
    bool countSetFails = false;
    int setLo = 0, setHi = 0, setPlanes = 0, rootSetFails = 0;

    // A category that counts marked numbers (odd, low, outer, last draw, bankers, a set's members):
    // feas[cnt * 6 + r] holds the numbers y that, after cnt marked numbers and with r numbers still to
    // come after y, can still give an accepted count.
    struct CountCheck {
        std::uint64_t marked = 0;
        std::array<std::uint64_t, 7 * 6> feas{};
        Effect effect = Effect::Hard;
    };
    // Sum of the line: feas[r * SumSpan + S] for a prefix sum S.
    struct SumCheck {
        std::vector<std::uint64_t> feas;
        Effect effect = Effect::Hard;
    };
    // Width of the line: first for the first number, feas[r * 64 + a0] for the later ones.
    struct WidthCheck {
        std::uint64_t first = 0;
        std::array<std::uint64_t, 6 * 64> feas{};
        Effect effect = Effect::Hard;
    };
    // Consecutive numbers: feas[j][bits] = some accepted group has these first j adjacency bits.
    struct ConsCheck {
        std::array<std::array<std::uint8_t, 32>, MaxK> feas{};
        Effect effect = Effect::Hard;
    };
    // The pattern categories: each number falls in a class; the pattern is the partition of the line into
    // classes, identified by the classes holding at least 1, 2 and 3 numbers (p1, p2, p3).
    struct PatternCheck {
        std::array<std::uint8_t, 64> cls{};
        std::array<std::uint64_t, 16> members{};
        std::vector<std::uint8_t> feas;  // [((p1 * 8 + p2) * 8 + p3) * 6 + r]
        std::uint64_t rootCounters = 0, rootM1 = 0;
        int rootP1 = 0;
        Effect effect = Effect::Hard;
        // For the last two positions, by the partition before y ((p1 * 8 + p2) * 8 + p3): for each count
        // h (0, 1, 2, 3 or more) of y's class, whether the last number may open a class, join one of one,
        // of two, or of three or more (bits 4h..4h+3).
        std::vector<std::uint16_t> lastTwo;
        // By partition ((p1 * 8 + p2) * 8 + p3) and numbers to come r ([partition * 6 + r]): whether a
        // number may open a class, join one of one, of two, or of three or more (bits 0..3), so the mask of
        // a position is four selections, not four look-ups of the partitions each move leads to.
        std::vector<std::uint8_t> moves;
        bool F(int p1, int p2, int p3, int r) const {
            return p1 < 8 && p2 < 8 && p3 < 8 && feas[std::size_t(((p1 * 8 + p2) * 8 + p3) * 6 + r)];
        }
        void FillLastTwo() {
            moves.assign(8 * 8 * 8 * 6, 0);
            for (int p1 = 0; p1 < 8; ++p1) {
                for (int p2 = 0; p2 < 8; ++p2) {
                    for (int p3 = 0; p3 < 8; ++p3) {
                        for (int r = 0; r < 6; ++r) {
                            moves[std::size_t(((p1 * 8 + p2) * 8 + p3) * 6 + r)] = std::uint8_t(
                                unsigned(F(p1 + 1, p2, p3, r)) | unsigned(F(p1, p2 + 1, p3, r)) << 1 |
                                unsigned(F(p1, p2, p3 + 1, r)) << 2 | unsigned(F(p1, p2, p3, r)) << 3);
                        }
                    }
                }
            }
            lastTwo.assign(8 * 8 * 8, 0);
            for (int p1 = 0; p1 < 8; ++p1) {
                for (int p2 = 0; p2 <= std::min(p1, 3); ++p2) {  // six numbers make at most three pairs
                    for (int p3 = 0; p3 <= std::min(p2, 2); ++p3) {
                        unsigned bits = 0;
                        for (int h = 0; h < 4; ++h) {
                            const int q1 = p1 + (h == 0), q2 = p2 + (h == 1), q3 = p3 + (h == 2);
                            bits |= (unsigned(F(q1 + 1, q2, q3, 0)) | unsigned(F(q1, q2 + 1, q3, 0)) << 1 |
                                     unsigned(F(q1, q2, q3 + 1, 0)) << 2 | unsigned(F(q1, q2, q3, 0)) << 3)
                                    << (4 * h);
                        }
                        lastTwo[std::size_t((p1 * 8 + p2) * 8 + p3)] = std::uint16_t(bits);
                    }
                }
            }
        }
    };
    // Decided once the number at `level` is chosen: a spacing (mask shifted by the number before) or a
    // number set with a ball position.
    struct DecidedCheck {
        std::uint64_t mask = 0;
        int level = 0;
        bool shifted = false;
        Effect effect = Effect::Hard;
    };
    // Pairs or triads of one filter: how many lie wholly in the line must lie in [minCount, maxCount].
    struct Combos {
        int minCount = 0, maxCount = 0;
        Sliced root;                            // combinations of one number, counted for that number
        std::vector<std::uint64_t> masks;       // the combinations of two or three numbers, by number
        std::array<std::uint16_t, 65> first{};  // masks[first[y]..first[y + 1]) hold number y
    };
    // The History Filter over the draws in use.
    struct History {
        bool onlyAccept = false;
        std::uint32_t ticked = 0;  // bit m for each ticked match count
        int words = 0;
        std::vector<std::uint64_t> with;   // [y * words + w]: the draws of word w that hold y
        std::vector<std::uint64_t> draws;  // by draw: its numbers
        std::vector<std::uint64_t> valid;  // by word: the bits that are draws
    };

    std::vector<CountCheck> counts;
    std::vector<SumCheck> sums;
    std::vector<WidthCheck> widths;
    std::vector<ConsCheck> cons;
    std::vector<PatternCheck> patterns;
    std::vector<DecidedCheck> decided;
    std::vector<Combos> combos;
    bool hasHistory = false;
    History history;
    // Tests run on each candidate that survives the masks (number sets beyond what the masks fold).
    std::vector<FilterTest> residual;
    std::unique_ptr<FilterRecord> record;

    // For the last two positions: the first count checks (at most four) are taken together by signature,
    // the marks a number carries for them (bit i for check i); and the spacing that the last number
    // decides.
    int signatureChecks = 0;
    std::array<std::uint8_t, 64> signature{};
    std::optional<DecidedCheck> lastGap;

    // Every check a hard mask and nothing else to decide: the lean walk does.
    bool Lean() const {
        return possible && !countMisses && !countSetFails && combos.empty() && !hasHistory &&
               residual.empty();
    }
    // Lean, and at the last number nothing but the signature, the width and one sum: the counts, sums and
    // widths most selections are made of.
    bool plainKernel = false;

    // The signatures and the last spacing.
    void Finish() {
        signatureChecks = std::min(int(counts.size()), 4);
        for (int y = 0; y < 64; ++y) {
            for (int i = 0; i < signatureChecks; ++i)
                signature[std::size_t(y)] |= std::uint8_t(((counts[std::size_t(i)].marked >> y) & 1) << i);
        }
        for (auto it = decided.begin(); it != decided.end(); ++it) {
            if (it->level == k - 1 && it->shifted) {
                lastGap = *it;
                break;
            }
        }
        plainKernel = Lean() && int(counts.size()) <= signatureChecks && sums.size() <= 1 && cons.empty() &&
                      patterns.empty() && !lastGap;
        for (const auto& check : decided) plainKernel &= check.level < k - 2;
    }

    std::array<std::array<std::int64_t, MaxK + 1>, 64> binom{};

    int Map(int x) const { return mirrored ? N + 1 - x : x; }
    // The plan's mask of numbers x whose lottery number marked(x') holds.
    template <class F>
    std::uint64_t MaskOf(F&& marked) const {
        std::uint64_t m = 0;
        for (int x = 1; x <= N; ++x) {
            if (marked(Map(x))) m |= Bit(x);
        }
        return m;
    }
    std::uint64_t MapMask(std::uint64_t lotteryMask) const {
        return MaskOf([&](int x) { return (lotteryMask >> x) & 1; });
    }

    void Init(int highest, int drawn, bool mirror) {
        N = highest;
        k = drawn;
        mirrored = mirror;
        usable = N >= 2 && N <= 63 && k >= 2 && k <= MaxK && k <= N;
        for (int n = 0; n < 64; ++n) {
            binom[n][0] = 1;
            for (int r = 1; r <= MaxK; ++r) binom[n][r] = n == 0 ? 0 : binom[n - 1][r - 1] + binom[n - 1][r];
        }
    }

    void AddCount(std::uint64_t marked, std::uint32_t acceptCounts, Effect effect) {
        CountCheck c;
        c.marked = marked;
        c.effect = effect;
        std::array<int, 64> above{};  // marked numbers above y
        for (int y = N - 1; y >= 0; --y)
            above[std::size_t(y)] = above[std::size_t(y + 1)] + int((marked >> (y + 1)) & 1);
        // cnt marked numbers among j chosen, r to come after y: cnt + r < k.
        for (int r = 0; r < k; ++r) {
            for (int cnt = 0; cnt + r < k; ++cnt) {
                std::uint64_t m = 0;
                for (int y = 1; y <= N; ++y) {
                    const int f = int((marked >> y) & 1);
                    const int unmarked = N - y - above[std::size_t(y)];
                    const int lo = cnt + f + std::max(0, r - unmarked);
                    const int hi = cnt + f + std::min(r, above[std::size_t(y)]);
                    if (lo <= hi && (acceptCounts & std::uint32_t(RangeMask(lo, std::min(hi, 31)))))
                        m |= Bit(y);
                }
                c.feas[std::size_t(cnt * 6 + r)] = m;
            }
        }
        counts.push_back(c);
    }

    // accept[s] by the lottery's sum s.
    void AddSum(const std::array<bool, SumSpan>& accept, Effect effect) {
        std::array<int, SumSpan + 1> cum{};  // accepted plan sums below s
        for (int s = 0; s < SumSpan; ++s) {
            const int lotterySum = mirrored ? k * (N + 1) - s : s;
            const bool ok = lotterySum >= 0 && lotterySum < SumSpan && accept[std::size_t(lotterySum)];
            cum[std::size_t(s + 1)] = cum[std::size_t(s)] + ok;
        }
        SumCheck c;
        c.effect = effect;
        c.feas.assign(std::size_t(6 * SumSpan), 0);
        for (int r = 0; r < k; ++r) {
            // Only the sums k - 1 - r numbers can have before y.
            const int before = k - 1 - r;
            const int lowest = before * (before + 1) / 2,
                      highest = std::min(before * N - before * (before - 1) / 2, SumSpan - 1);
            for (int S = lowest; S <= highest; ++S) {
                std::uint64_t m = 0;
                for (int y = 1; y <= N; ++y) {
                    const int lo = S + y * (r + 1) + r * (r + 1) / 2;
                    if (lo >= SumSpan) break;
                    const int hi = std::min(S + y + r * N - r * (r - 1) / 2, SumSpan - 1);
                    if (lo <= hi && cum[std::size_t(hi + 1)] > cum[std::size_t(lo)]) m |= Bit(y);
                }
                c.feas[std::size_t(r * SumSpan + S)] = m;
            }
        }
        sums.push_back(std::move(c));
    }

    // accept[w] by width (the same read either way).
    void AddWidth(const std::array<bool, 64>& accept, Effect effect) {
        std::array<int, 65> cum{};
        for (int w = 0; w < 64; ++w) cum[std::size_t(w + 1)] = cum[std::size_t(w)] + accept[std::size_t(w)];
        const auto any = [&](int lo, int hi) {
            lo = std::max(lo, 0);
            hi = std::min(hi, 63);
            return lo <= hi && cum[std::size_t(hi + 1)] > cum[std::size_t(lo)];
        };
        WidthCheck c;
        c.effect = effect;
        for (int y = 1; y <= N; ++y) {
            if (any(k - 1, N - y)) c.first |= Bit(y);
        }
        for (int r = 0; r < k - 1; ++r) {
            for (int a0 = 1; a0 <= N; ++a0) {
                std::uint64_t m = 0;
                for (int y = a0 + 1; y <= N; ++y) {
                    if (r == 0 ? accept[std::size_t(y - a0)] : any(y + r - a0, N - a0)) m |= Bit(y);
                }
                c.feas[std::size_t(r * 64 + a0)] = m;
            }
        }
        widths.push_back(c);
    }
};

namespace {

using Plan = FastEnumerator::Plan;

struct PatState {
    std::uint64_t counters = 0, m1 = 0, m2 = 0, m3 = 0;
    // The partition ((p1 * 8 + p2) * 8 + p3: classes of at least one, two, three numbers); at most k + 1
    // classes (a 5-number line's pad is one), so each stays below 8.
    int partition = 0;
    // The numbers the pattern still allows at the next position, kept as the walk descends.
    std::uint64_t allow = 0;
};

// Of the numbers, those whose class holds none, one, two, three or more of the numbers chosen, as the
// bits 0..3 of f pick them.
inline std::uint64_t SelectClasses(unsigned f, const PatState& ps) {
    const auto all = [f](int bit) { return std::uint64_t(0) - ((f >> bit) & 1); };
    return (all(0) & ~ps.m1) | (all(1) & ps.m1 & ~ps.m2) | (all(2) & ps.m2 & ~ps.m3) | (all(3) & ps.m3);
}
struct ComboState {
    Sliced planes;
    int done = 0;  // combinations wholly among the numbers chosen
};
struct Depth {
    int prev = 0, a0 = 0, S = 0;
    std::uint32_t cons = 0;
    int misses = 0, setFails = 0;
    std::uint64_t chosen = 0;
};

// The numbers of a lottery line, as the plan reads them.
void PlanNumbersOf(const Plan& p, const std::uint8_t* prefix, int x, LineBytes& out) {
    out.fill(0);
    if (!p.mirrored) {
        for (int i = 0; i < p.k - 1; ++i) out[std::size_t(i)] = prefix[i];
        out[std::size_t(p.k - 1)] = std::uint8_t(x);
    } else {
        for (int i = 0; i < p.k - 1; ++i) out[std::size_t(p.k - 1 - i)] = std::uint8_t(p.N + 1 - prefix[i]);
        out[0] = std::uint8_t(p.N + 1 - x);
    }
}

// Progress is reported for the subtrees below the first three numbers: small enough for 1 % steps.
constexpr int ProgressLevel = 2;

// Lean: every check is a hard one and nothing but the masks decides (no failures counted, no pair, triad
// or history filters, no residual tests), as with the common strict selections; the walk then leaves out
// all it would not use.
template <Mode M, bool Lean = false>
class Walker {
  public:
    Walker(const Plan& plan, LineSink* sink, int firstMin)
        : p(plan), m_sink(sink), m_firstMin(std::max(firstMin, 1)) {
        nc = int(p.counts.size());
        np = int(p.patterns.size());
        nco = int(p.combos.size());
        hw = p.hasHistory ? p.history.words : 0;
        cnt.assign(std::size_t((MaxK + 1) * std::max(nc, 1)), 0);
        pat.assign(std::size_t((MaxK + 1) * std::max(np, 1)), {});
        combo.assign(std::size_t((MaxK + 1) * std::max(nco, 1)), {});
        hist.assign(std::size_t((MaxK + 1) * 3 * std::max(hw, 1)), 0);
        histAfter.assign(std::size_t(3 * std::max(hw, 1)), 0);
        kernelIf0.assign(std::size_t(std::max(nc, 1)), 0);
        kernelIf1.assign(std::size_t(std::max(nc, 1)), 0);
        kernelPattern.assign(std::size_t(std::max(np, 1)), 0);
        patternBase.assign(std::size_t(4 * std::max(np, 1)), 0);
        if (!p.residual.empty()) m_record = std::make_unique<FilterRecord>(*p.record);
        for (int i = 0; i < np; ++i) {
            PatState& s = pat[std::size_t(i)];
            const auto& check = p.patterns[std::size_t(i)];
            s.counters = check.rootCounters;
            s.m1 = check.rootM1;
            s.partition = check.rootP1 * 64;
            s.allow = SelectClasses(check.moves[std::size_t(s.partition * 6 + p.k - 1)], s);
        }
        for (int i = 0; i < nco; ++i) combo[std::size_t(i)].planes = p.combos[std::size_t(i)].root;
        d[0].setFails = p.rootSetFails;
        progressLevel = std::min(ProgressLevel, p.k - 2);
    }

    // The whole walk from the first number.
    bool Run() { return Node(0); }

    // For a count shared out by first number: the candidates for it, then one subtree each.
    std::uint64_t Roots() {
        rootRange = RangeMask(m_firstMin, p.N - (p.k - 1));
        rootAcc = Candidates(0, rootRange, rootMiss, rootSet);
        return rootAcc;
    }
    bool Subtree(int y) {
        Descend(0, y, rootMiss, rootSet);
        return Node(1);
    }
    std::uint64_t RootRange() const { return rootRange; }

    std::int64_t count = 0;

  private:
    bool Node(int j) {
        const int k = p.k, N = p.N, r = k - 1 - j;
        const int lo = j == 0 ? m_firstMin : d[std::size_t(j)].prev + 1;
        const std::uint64_t range = RangeMask(lo, N - r);
        if (!range) return true;
        Sliced dm, ds;
        // The plain kernel checks every number before the last exactly: nothing to rule out first.
        const std::uint64_t acc = Lean && p.plainKernel && j == k - 2 ? range : Candidates(j, range, dm, ds);
        if (j == k - 2 && j > progressLevel) return Kernel(j, range, acc, dm, ds);
        if (j == k - 1) {
            if constexpr (M == Mode::Count) {
                count += Pop(acc);
            } else if constexpr (M == Mode::Accept) {
                if (acc && !m_sink->Lines(prefix.data(), acc)) return false;
            } else {
                const std::uint64_t rejected = range & ~acc;
                if (rejected && !m_sink->Lines(prefix.data(), rejected)) return false;
            }
            return true;
        }
        const bool report = j <= progressLevel;
        const std::uint64_t walk = M == Mode::Reject ? range : acc;
        if (report) {
            // Lines below numbers the masks ruled out are passed over at once.
            std::int64_t skipped = 0;
            for (std::uint64_t m = range & ~acc; m; m &= m - 1)
                skipped += p.binom[std::size_t(N - Low(m))][std::size_t(r)];
            if (M != Mode::Reject && skipped && !m_sink->Passed(skipped)) return false;
        }
        for (std::uint64_t m = walk; m; m &= m - 1) {
            const int y = Low(m);
            prefix[std::size_t(j)] = std::uint8_t(y);
            if (M != Mode::Reject || ((acc >> y) & 1)) {
                Descend(j, y, dm, ds);
                if (!Node(j + 1)) return false;
                if (j == progressLevel && !m_sink->Passed(p.binom[std::size_t(N - y)][std::size_t(r)]))
                    return false;
            } else {
                if (!AllLines(j + 1)) return false;
                if (report && !m_sink->Passed(p.binom[std::size_t(N - y)][std::size_t(r)])) return false;
            }
        }
        return true;
    }

    // The last two positions at once. For each number y the masks allow at position k - 2, the exact mask
    // of last numbers is worked out from the prefix before y, without a descent: what does not depend on
    // y is taken once, the rest per y.
    bool Kernel(int j, std::uint64_t range, std::uint64_t acc, const Sliced& dm, const Sliced& ds) {
        if (M != Mode::Reject && !acc) return true;  // no number at k - 2: nothing to set up
        if (Lean && p.plainKernel) return KernelOf<false, 2, false, true>(j, range, acc, dm, ds);
        if (Lean || (!p.countMisses && !p.countSetFails))
            return KernelOf<false, 2, false>(j, range, acc, dm, ds);
        if (p.countSetFails) return KernelOf<true, 5, true>(j, range, acc, dm, ds);
        switch (SaturatingPlanes(p.allow)) {
            case 2:
                return KernelOf<true, 2, false>(j, range, acc, dm, ds);
            case 3:
                return KernelOf<true, 3, false>(j, range, acc, dm, ds);
            default:
                return KernelOf<true, 5, false>(j, range, acc, dm, ds);
        }
    }

    // Soft: some checks only count misses (failures allowed) into counters of P planes; otherwise every
    // check is a hard one. Sets: number sets may fail too. Plain: the last number's mask is that of its
    // signature and at most one sum, nothing else (the plan's plainKernel).
    template <bool Soft, int P, bool Sets, bool Plain = false>
    bool KernelOf(int j, std::uint64_t range, std::uint64_t acc, const Sliced& dm, const Sliced& ds) {
        const Depth& s = d[std::size_t(j)];
        const int N = p.N, k = p.k;
        const std::uint64_t numbers = RangeMask(1, N);

        std::uint64_t base = ~0ull;
        Saturating<P> baseMiss{};
        Sliced baseSet(p.setPlanes);
        std::array<Saturating<P>, 16> bySignatureMiss;
        const auto applyBase = [&](std::uint64_t m, Effect e) {
            if (!Soft || e == Effect::Hard)
                base &= m;
            else if (!Sets || e == Effect::Miss)
                baseMiss.Add(~m & numbers);
            else
                baseSet.Add(~m & numbers);
        };
        for (const auto& check : p.widths) applyBase(check.feas[std::size_t(s.a0)], check.effect);
        for (const auto& check : p.decided) {
            if (check.level == k - 1 && !check.shifted) applyBase(check.mask, check.effect);
        }
        // The first count checks (at most four) by signature, the ways y can be marked for them: the hard
        // mask and the miss counters, starting from what does not depend on y.
        const std::uint8_t* c = &cnt[std::size_t(j * nc)];
        const int signatures = 1 << p.signatureChecks;
        for (int sig = 0; sig < signatures; ++sig) {
            bySignature[std::size_t(sig)] = base;
            if constexpr (Soft) bySignatureMiss[std::size_t(sig)] = baseMiss;
            if constexpr (Sets) bySignatureSet[std::size_t(sig)] = baseSet;
        }
        for (int i = 0; i < nc; ++i) {
            const auto& check = p.counts[std::size_t(i)];
            const std::uint64_t if0 = check.feas[std::size_t(c[i] * 6)],
                                if1 = check.feas[std::size_t((c[i] + 1) * 6)];
            if (i >= p.signatureChecks) {
                kernelIf0[std::size_t(i)] = if0;
                kernelIf1[std::size_t(i)] = if1;
                continue;
            }
            for (int sig = 0; sig < signatures; ++sig) {
                const std::uint64_t m = ((sig >> i) & 1) ? if1 : if0;
                if (!Soft || check.effect == Effect::Hard)
                    bySignature[std::size_t(sig)] &= m;
                else if (!Sets || check.effect == Effect::Miss)
                    bySignatureMiss[std::size_t(sig)].Add(~m & numbers);
                else
                    bySignatureSet[std::size_t(sig)].Add(~m & numbers);
            }
        }
        // Consecutive: by whether y follows the number before it, whether the last number may follow y
        // (A) and whether it may not (B).
        bool consA[2] = {false, false}, consB[2] = {false, false};
        for (const auto& check : p.cons) {
            for (int adj = 0; adj < 2; ++adj) {
                const unsigned bits = s.cons | (unsigned(adj) << (k - 3));
                consA[adj] = check.feas[std::size_t(k - 1)][bits | (1u << (k - 2))];
                consB[adj] = check.feas[std::size_t(k - 1)][bits];
            }
        }
        // Patterns: y of a class holding h numbers (h = 0, 1, 2, 3 or more) moves its class from the
        // numbers in classes of h to those of h + 1; the last number's mask is that of the partition after
        // y for every other number (patternBase[h]), with y's class in or out (patternMoves bit h).
        for (int i = 0; i < np; ++i) {
            const PatState& ps = pat[std::size_t(j * np + i)];
            const unsigned bits = p.patterns[std::size_t(i)].lastTwo[std::size_t(ps.partition)];
            for (int h = 0; h < 4; ++h)
                patternBase[std::size_t(i * 4 + h)] = SelectClasses((bits >> (4 * h)) & 15, ps);
            // Whether the last number may share y's class, by what that class held before y.
            kernelPattern[std::size_t(i)] =
                ((bits >> 1) & 1) | ((bits >> 5) & 2) | ((bits >> 9) & 4) | ((bits >> 12) & 8);
        }
        const std::uint64_t* const sum0 = p.sums.size() > 0 ? p.sums[0].feas.data() + s.S : nullptr;
        const std::uint64_t* const sum1 = p.sums.size() > 1 ? p.sums[1].feas.data() + s.S : nullptr;

        bool decidedHere = false;  // misses decided by y itself (a spacing or ball position at k - 2)
        if constexpr (Soft) {
            for (int i = 0; i < dm.n; ++i) decidedHere |= dm.p[std::size_t(i)] != 0;
        }
        const std::uint64_t walk = M == Mode::Reject ? range : acc;
        std::int64_t found = 0;
        if constexpr (Plain) {
            const std::uint64_t* const sum = sum0 ? sum0 : AllNumbers.data();
            for (std::uint64_t w = walk; w; w &= w - 1) {
                const int y = Low(w);
                const std::uint64_t after = numbers & ~((Bit(y) << 1) - 1);
                const std::uint64_t m = bySignature[p.signature[std::size_t(y)]] & sum[y] & after;
                if constexpr (M == Mode::Count) {
                    found += Pop(m);
                } else {
                    prefix[std::size_t(j)] = std::uint8_t(y);
                    const std::uint64_t lines = M == Mode::Accept ? m : ((acc >> y) & 1) ? after & ~m : after;
                    if (lines && !m_sink->Lines(prefix.data(), lines)) return false;
                }
            }
            count += found;
            return true;
        }
        for (std::uint64_t w = walk; w; w &= w - 1) {
            const int y = Low(w);
            if constexpr (M != Mode::Count) prefix[std::size_t(j)] = std::uint8_t(y);
            const std::uint64_t after = RangeMask(y + 1, N);
            if (M == Mode::Reject && !((acc >> y) & 1)) {
                if (after && !m_sink->Lines(prefix.data(), after)) return false;
                continue;
            }
            const int sig = p.signature[std::size_t(y)];
            std::uint64_t m = bySignature[std::size_t(sig)] & after;
            Saturating<P> miss;
            Sliced sets;
            if constexpr (Soft) miss = bySignatureMiss[std::size_t(sig)];
            if constexpr (Sets) sets = bySignatureSet[std::size_t(sig)];
            const auto apply = [&](std::uint64_t mask, Effect e) {
                if (!Soft || e == Effect::Hard)
                    m &= mask;
                else if (!Sets || e == Effect::Miss)
                    miss.Add(~mask & after);
                else
                    sets.Add(~mask & after);
            };
            for (int i = p.signatureChecks; i < nc; ++i) {
                const auto& check = p.counts[std::size_t(i)];
                apply(((check.marked >> y) & 1) ? kernelIf1[std::size_t(i)] : kernelIf0[std::size_t(i)],
                      check.effect);
            }
            if (sum0) apply(sum0[y], p.sums[0].effect);
            if (sum1) apply(sum1[y], p.sums[1].effect);
            if (!p.cons.empty()) {
                const int adj = y == s.prev + 1;
                const std::uint64_t next = Bit(y + 1);
                apply((consA[adj] ? next : 0) | (consB[adj] ? ~next : 0), p.cons[0].effect);
            }
            if (p.lastGap) apply(p.lastGap->mask << y, p.lastGap->effect);
            if (Soft || m) {  // the rest only where a line may still be accepted
                for (int i = 0; i < np; ++i) {
                    const auto& check = p.patterns[std::size_t(i)];
                    const int cls = check.cls[std::size_t(y)];
                    const int had =
                        std::min(int((pat[std::size_t(j * np + i)].counters >> (4 * cls)) & 15), 3);
                    const std::uint64_t members = check.members[std::size_t(cls)];
                    const bool in = (kernelPattern[std::size_t(i)] >> had) & 1;
                    apply((patternBase[std::size_t(i * 4 + had)] & ~members) | (in ? members : 0),
                          check.effect);
                }
                if constexpr (Soft) {
                    if (p.countMisses) {
                        const int before = s.misses + (decidedHere ? dm.At(y) : 0);
                        m &= miss.AtMost(p.allow - before) & miss.AtLeast(p.minFail - before);
                    }
                }
                if constexpr (Sets) {
                    {
                        const int before = s.setFails + ds.At(y);
                        m &= sets.AtMost(p.setHi - before) & sets.AtLeast(p.setLo - before);
                    }
                }
                if constexpr (!Lean) {
                    if (m && nco) m &= CombosAfter(j, y);
                    if (m && p.hasHistory) m &= HistoryAfter(j, y);
                    if (m && !p.residual.empty()) {
                        prefix[std::size_t(j)] = std::uint8_t(y);
                        m = Residual(m);
                    }
                }
            }
            if constexpr (M == Mode::Count) {
                found += Pop(m);
            } else if constexpr (M == Mode::Accept) {
                if (m && !m_sink->Lines(prefix.data(), m)) return false;
            } else {
                const std::uint64_t rejected = after & ~m;
                if (rejected && !m_sink->Lines(prefix.data(), rejected)) return false;
            }
        }
        count += found;
        return true;
    }

    // The last-number mask of the pair and triad filters once y is chosen at position j.
    std::uint64_t CombosAfter(int j, int y) const {
        std::uint64_t m = ~0ull;
        const std::uint64_t chosen = d[std::size_t(j)].chosen;
        for (int i = 0; i < nco && m; ++i) {
            const auto& check = p.combos[std::size_t(i)];
            ComboState cs = combo[std::size_t(j * nco + i)];
            cs.done += cs.planes.At(y);
            for (int q = check.first[std::size_t(y)]; q < check.first[std::size_t(y + 1)]; ++q) {
                const std::uint64_t rest = check.masks[std::size_t(q)] & ~chosen;
                if (Pop(rest) == 2) cs.planes.Add(rest & ~Bit(y));
            }
            m &= cs.planes.AtLeast(check.minCount - cs.done) & cs.planes.AtMost(check.maxCount - cs.done);
        }
        return m;
    }

    // The History Filter's last-number mask once y is chosen at position j.
    std::uint64_t HistoryAfter(int j, int y) {
        AddDraws(&hist[std::size_t(j * 3 * hw)], y, histAfter.data());
        return HistoryPasses(histAfter.data());
    }

    // The match counts with each draw (three planes of hw words) after number y joins them.
    void AddDraws(const std::uint64_t* from3, int y, std::uint64_t* to3) const {
        const std::uint64_t* with = &p.history.with[std::size_t(y * hw)];
        for (int w = 0; w < hw; ++w) {
            const std::uint64_t m = with[w];
            const std::uint64_t v0 = from3[w], v1 = from3[hw + w], v2 = from3[2 * hw + w];
            const std::uint64_t c0 = v0 & m, c1 = v1 & c0;
            to3[w] = v0 ^ m;
            to3[hw + w] = v1 ^ c0;
            to3[2 * hw + w] = v2 ^ c1;
        }
    }

    // Every line that starts with prefix[0..depth).
    bool AllLines(int depth) {
        const int k = p.k, N = p.N;
        const int prev = prefix[std::size_t(depth - 1)];
        if (depth == k - 1) return m_sink->Lines(prefix.data(), RangeMask(prev + 1, N));
        for (int y = prev + 1; y <= N - (k - 1 - depth); ++y) {
            prefix[std::size_t(depth)] = std::uint8_t(y);
            if (!AllLines(depth + 1)) return false;
        }
        return true;
    }

    // The numbers that may stand at position j after the prefix of depth j: exact at the last position,
    // at the others a superset of the numbers below which some line is accepted. dm and ds receive the
    // misses and set failures decided at this position, for the prefix of the next depth.
    std::uint64_t Candidates(int j, std::uint64_t range, Sliced& dm, Sliced& ds) {
        if constexpr (Lean) return LeanCandidates(j, range);
        if (!p.possible) return 0;
        const Depth& s = d[std::size_t(j)];
        const int k = p.k, r = k - 1 - j;
        const bool last = j == k - 1;
        std::uint64_t acc = range;
        Sliced miss(p.missPlanes), sets(p.setPlanes);
        dm = Sliced(p.missPlanes);
        ds = Sliced(p.setPlanes);
        const auto apply = [&](std::uint64_t m, Effect e) {
            if (e == Effect::Hard)
                acc &= m;
            else if (e == Effect::Miss)
                miss.Add(~m & range);
            else
                sets.Add(~m & range);
        };

        const std::uint8_t* c = &cnt[std::size_t(j * nc)];
        for (int i = 0; i < nc; ++i) {
            const auto& check = p.counts[std::size_t(i)];
            apply(check.feas[std::size_t(c[i] * 6 + r)], check.effect);
        }
        for (const auto& check : p.sums) apply(check.feas[std::size_t(r * SumSpan + s.S)], check.effect);
        for (const auto& check : p.widths)
            apply(j == 0 ? check.first : check.feas[std::size_t(r * 64 + s.a0)], check.effect);
        for (const auto& check : p.cons) {
            std::uint64_t m;
            if (j == 0) {
                m = check.feas[0][0] ? ~0ull : 0;
            } else {
                const std::uint64_t next = Bit(s.prev + 1);
                m = (check.feas[std::size_t(j)][s.cons | (1u << (j - 1))] ? next : 0) |
                    (check.feas[std::size_t(j)][s.cons] ? ~next : 0);
            }
            apply(m, check.effect);
        }
        for (int i = 0; i < np; ++i)
            apply(pat[std::size_t(j * np + i)].allow, p.patterns[std::size_t(i)].effect);
        for (const auto& check : p.decided) {
            if (check.level != j) continue;
            const std::uint64_t m = check.shifted ? check.mask << s.prev : check.mask;
            apply(m, check.effect);
            if (check.effect == Effect::Miss) dm.Add(~m & range);
            if (check.effect == Effect::SetFail) ds.Add(~m & range);
        }
        for (int i = 0; i < nco; ++i) {
            const auto& check = p.combos[std::size_t(i)];
            const ComboState& cs = combo[std::size_t(j * nco + i)];
            acc &= cs.planes.AtMost(check.maxCount - cs.done);
            if (last) acc &= cs.planes.AtLeast(check.minCount - cs.done);
        }
        if (p.countMisses) {
            acc &= miss.AtMost(p.allow - s.misses);
            if (last) acc &= miss.AtLeast(p.minFail - s.misses);
        }
        if (p.countSetFails) {
            acc &= sets.AtMost(p.setHi - s.setFails);
            if (last) acc &= sets.AtLeast(p.setLo - s.setFails);
        }
        if (last && acc) {
            if (p.hasHistory) acc &= HistoryPasses(&hist[std::size_t(j * 3 * hw)]);
            if (acc && !p.residual.empty()) acc = Residual(acc);
        }
        return acc & range;
    }

    // Candidates with every check a hard one.
    [[gnu::always_inline]] std::uint64_t LeanCandidates(int j, std::uint64_t range) const {
        const Depth& s = d[std::size_t(j)];
        const int r = p.k - 1 - j;
        std::uint64_t acc = range;
        const std::uint8_t* c = &cnt[std::size_t(j * nc)];
        for (int i = 0; i < nc; ++i) acc &= p.counts[std::size_t(i)].feas[std::size_t(c[i] * 6 + r)];
        for (const auto& check : p.sums) acc &= check.feas[std::size_t(r * SumSpan + s.S)];
        for (const auto& check : p.widths)
            acc &= j == 0 ? check.first : check.feas[std::size_t(r * 64 + s.a0)];
        for (const auto& check : p.cons) {
            if (j == 0) {
                if (!check.feas[0][0]) acc = 0;
            } else {
                const std::uint64_t next = Bit(s.prev + 1);
                acc &= (check.feas[std::size_t(j)][s.cons | (1u << (j - 1))] ? next : 0) |
                       (check.feas[std::size_t(j)][s.cons] ? ~next : 0);
            }
        }
        for (int i = 0; i < np; ++i) acc &= pat[std::size_t(j * np + i)].allow;
        for (const auto& check : p.decided) {
            if (check.level == j) acc &= check.shifted ? check.mask << s.prev : check.mask;
        }
        return acc;
    }

    std::uint64_t HistoryPasses(const std::uint64_t* planes) const {
        const auto& h = p.history;
        std::uint64_t match = 0, inAll = ~0ull;
        bool anyWithout = false;
        for (int w = 0; w < hw; ++w) {
            const std::uint64_t v0 = planes[w], v1 = planes[hw + w], v2 = planes[2 * hw + w];
            const auto equal = [&](int v) {
                return ((v & 1) ? v0 : ~v0) & ((v & 2) ? v1 : ~v1) & ((v & 4) ? v2 : ~v2);
            };
            std::uint64_t matchWithout = 0, matchWith = 0;  // draws matched by a last number outside / inside
            for (int m = 2; m <= 6; ++m) {
                if (!((h.ticked >> m) & 1)) continue;
                matchWithout |= equal(m);
                matchWith |= equal(m - 1);
            }
            matchWithout &= h.valid[std::size_t(w)];
            matchWith &= h.valid[std::size_t(w)];
            for (std::uint64_t b = matchWith; b; b &= b - 1) match |= h.draws[std::size_t(w * 64 + Low(b))];
            for (std::uint64_t b = matchWithout; b && inAll; b &= b - 1) {
                inAll &= h.draws[std::size_t(w * 64 + Low(b))];
                anyWithout = true;
            }
            if ((anyWithout && !inAll) || match == ~0ull) break;  // every last number matches
        }
        if (anyWithout) match |= ~inAll;
        return h.onlyAccept ? match : ~match;
    }

    std::uint64_t Residual(std::uint64_t acc) {
        FilterRecord& rec = *m_record;
        for (std::uint64_t m = acc; m; m &= m - 1) {
            const int x = Low(m);
            PlanNumbersOf(p, prefix.data(), x, rec.current);
            for (FilterTest test : p.residual) {
                if (!test(rec)) {
                    acc &= ~Bit(x);
                    break;
                }
            }
        }
        return acc;
    }

    [[gnu::always_inline]] void Descend(int j, int y, const Sliced& dm, const Sliced& ds) {
        const Depth& s = d[std::size_t(j)];
        Depth& c = d[std::size_t(j + 1)];
        c.prev = y;
        c.a0 = j == 0 ? y : s.a0;
        c.S = s.S + y;
        c.chosen = s.chosen | Bit(y);
        c.cons = j == 0 ? 0 : s.cons | (std::uint32_t(y == s.prev + 1) << (j - 1));
        if constexpr (!Lean) {
            c.misses = s.misses + dm.At(y);
            c.setFails = s.setFails + ds.At(y);
        }
        prefix[std::size_t(j)] = std::uint8_t(y);

        const std::uint8_t* from = &cnt[std::size_t(j * nc)];
        std::uint8_t* to = &cnt[std::size_t((j + 1) * nc)];
        for (int i = 0; i < nc; ++i)
            to[i] = std::uint8_t(from[i] + ((p.counts[std::size_t(i)].marked >> y) & 1));

        for (int i = 0; i < np; ++i) {
            const auto& check = p.patterns[std::size_t(i)];
            PatState ps = pat[std::size_t(j * np + i)];
            const int cls = check.cls[std::size_t(y)];
            const int had = int((ps.counters >> (4 * cls)) & 15);
            ps.counters += 1ull << (4 * cls);
            if (had == 0) {
                ps.m1 |= check.members[std::size_t(cls)];
                ps.partition += 64;
            } else if (had == 1) {
                ps.m2 |= check.members[std::size_t(cls)];
                ps.partition += 8;
            } else if (had == 2) {
                ps.m3 |= check.members[std::size_t(cls)];
                ps.partition += 1;
            }
            ps.allow =
                SelectClasses(check.moves[std::size_t(ps.partition * 6 + std::max(p.k - 2 - j, 0))], ps);
            pat[std::size_t((j + 1) * np + i)] = ps;
        }

        if constexpr (Lean) return;
        for (int i = 0; i < nco; ++i) {
            const auto& check = p.combos[std::size_t(i)];
            ComboState cs = combo[std::size_t(j * nco + i)];
            cs.done += cs.planes.At(y);
            for (int q = check.first[std::size_t(y)]; q < check.first[std::size_t(y + 1)]; ++q) {
                const std::uint64_t rest = check.masks[std::size_t(q)] & ~s.chosen;
                if (Pop(rest) == 2) cs.planes.Add(rest & ~Bit(y));
            }
            combo[std::size_t((j + 1) * nco + i)] = cs;
        }

        if (hw) AddDraws(&hist[std::size_t(j * 3 * hw)], y, &hist[std::size_t((j + 1) * 3 * hw)]);
    }

    const Plan& p;
    LineSink* m_sink;
    int m_firstMin;
    int nc = 0, np = 0, nco = 0, hw = 0;
    int progressLevel = 0;
    std::array<Depth, MaxK + 1> d{};
    std::vector<std::uint8_t> cnt;
    std::vector<PatState> pat;
    std::vector<ComboState> combo;
    std::vector<std::uint64_t> hist;
    std::array<std::uint8_t, MaxK> prefix{};
    std::unique_ptr<FilterRecord> m_record;
    std::vector<std::uint64_t> kernelIf0, kernelIf1, histAfter, patternBase;
    std::vector<unsigned> kernelPattern;
    std::array<std::uint64_t, 16> bySignature{};
    std::array<Sliced, 16> bySignatureSet{};
    // The first position of a shared count.
    Sliced rootMiss, rootSet;
    std::uint64_t rootAcc = 0, rootRange = 0;
};

// What the record's test table holds, by test.
struct TableEntry {
    int category = -1;
    bool tolerant = false;
};

bool Identify(FilterTest test, TableEntry& out) {
    for (int c = 0; c < GroupCategoryCount; ++c) {
        if (test == StrictTest(c)) {
            out = {c, false};
            return true;
        }
        if (test == TolerantTest(c)) {
            out = {c, true};
            return true;
        }
    }
    if (test == &BankersTest)
        out = {category::Bankers, false};
    else if (test == &PairsTest)
        out = {category::NumberPairs, false};
    else if (test == &TriadsTest)
        out = {category::NumberTriads, false};
    else if (test == &AllSetsTest)
        out = {category::NumberSets, false};
    else if (test == &TolerantSetsTest)
        out = {category::NumberSets, true};
    else if (test == &HistoryTest)
        out = {category::HistoryFilter, false};
    else
        return false;
    return true;
}

void CompileCombos(Plan& plan, const FilterRecord::PreparedCombos& filter) {
    Plan::Combos c;
    c.minCount = filter.minCount;
    c.maxCount = filter.maxCount;
    c.root = Sliced(PlanesFor(filter.count));
    std::array<std::vector<std::uint64_t>, 64> byNumber;
    const std::uint64_t numbers = RangeMask(1, plan.N);
    for (int i = 0; i < filter.count && i < MaxCombos; ++i) {
        const std::uint64_t m = filter.masks[std::size_t(i)];
        if (m == 0 || (m & ~numbers)) continue;  // names a number no line holds: never in a line
        const std::uint64_t mapped = plan.MapMask(m);
        if (Pop(mapped) == 1) {
            c.root.Add(mapped);
            continue;
        }
        for (std::uint64_t b = mapped; b; b &= b - 1) byNumber[std::size_t(Low(b))].push_back(mapped);
    }
    for (int y = 0; y < 64; ++y) {
        c.first[std::size_t(y)] = std::uint16_t(c.masks.size());
        c.masks.insert(c.masks.end(), byNumber[std::size_t(y)].begin(), byNumber[std::size_t(y)].end());
    }
    c.first[64] = std::uint16_t(c.masks.size());
    plan.combos.push_back(std::move(c));
}

void CompileHistory(Plan& plan, const FilterRecord& rec) {
    auto& h = plan.history;
    const auto& flags = rec.config.historyFlags;
    h.onlyAccept = flags[1] != 0;
    for (int m = 2; m <= 6; ++m) {
        if (flags[std::size_t(m)]) h.ticked |= 1u << m;
    }
    const int draws = int(rec.historyDraws.size());
    h.words = (draws + 63) / 64;
    h.with.assign(std::size_t(64 * std::max(h.words, 1)), 0);
    h.draws.assign(std::size_t(64 * std::max(h.words, 1)), 0);
    h.valid.assign(std::size_t(std::max(h.words, 1)), 0);
    for (int i = 0; i < draws; ++i) {
        const std::uint64_t m = plan.MapMask(rec.historyDraws[std::size_t(i)]);
        h.draws[std::size_t(i)] = m;
        h.valid[std::size_t(i / 64)] |= Bit(i % 64);
        for (std::uint64_t b = m; b; b &= b - 1)
            h.with[std::size_t(Low(b) * h.words + i / 64)] |= Bit(i % 64);
    }
    plan.hasHistory = true;
}

void CompilePattern(Plan& plan, const FilterRecord& rec, int c, Effect effect) {
    const GroupTables& t = rec.tables;
    const int slot = PatternSlotOf(c);
    Plan::PatternCheck pc;
    pc.effect = effect;
    for (int x = 1; x <= plan.N; ++x) {
        const std::uint64_t counter = t.classCounter[std::size_t(slot)][std::size_t(plan.Map(x))];
        if (Pop(counter) != 1 || Low(counter) % 4 != 0) {
            plan.usable = false;
            return;
        }
        const int cls = Low(counter) / 4;
        pc.cls[std::size_t(x)] = std::uint8_t(cls);
        pc.members[std::size_t(cls)] |= Bit(x);
    }
    if (plan.k == 5) {  // the pad of a 5-number line is a class of its own, present in every line
        const std::uint64_t pad = t.classCounter[std::size_t(slot)][0];
        if (Pop(pad) != 1 || Low(pad) % 4 != 0) {
            plan.usable = false;
            return;
        }
        pc.rootCounters = pad;
        pc.rootM1 = pc.members[std::size_t(Low(pad) / 4)];
        pc.rootP1 = 1;
    }
    const auto accepted = [&](int p1, int p2, int p3) {
        if (p1 > 7 || p2 > 3 || p3 > 3) return false;
        return rec.accept[std::size_t(c)]
                         [t.patternGroup[std::size_t(slot)][std::size_t((p1 << 4) | (p2 << 2) | p3)]] != 0;
    };
    // Whether r more numbers can turn the partition (p1, p2, p3) into an accepted one. Every way of adding
    // a number is allowed where the partition has room for it, even beyond the classes the lottery has:
    // a superset of what can happen, exact when r is 0.
    pc.feas.assign(8 * 8 * 8 * 6, 0);
    for (int r = 0; r < plan.k; ++r) {
        // Partitions of at most six numbers: p3 <= p2 <= p1, at most three classes of two or more, at most
        // two of three or more (one beyond, for the steps that lead nowhere).
        for (int p1 = 0; p1 < 8; ++p1) {
            for (int p2 = 0; p2 <= std::min(p1, 4); ++p2) {
                for (int p3 = 0; p3 <= std::min(p2, 3); ++p3) {
                    bool ok;
                    if (r == 0) {
                        ok = accepted(p1, p2, p3);
                    } else {
                        ok = pc.F(p1 + 1, p2, p3, r - 1) || (p1 > p2 && pc.F(p1, p2 + 1, p3, r - 1)) ||
                             (p2 > p3 && pc.F(p1, p2, p3 + 1, r - 1)) || (p3 > 0 && pc.F(p1, p2, p3, r - 1));
                    }
                    pc.feas[std::size_t(((p1 * 8 + p2) * 8 + p3) * 6 + r)] = ok;
                }
            }
        }
    }
    pc.FillLastTwo();
    plan.patterns.push_back(std::move(pc));
}

void CompileGroupCategory(Plan& plan, const FilterRecord& rec, int c, Effect effect) {
    const GroupTables& t = rec.tables;
    const auto& accept = rec.accept[std::size_t(c)];
    const int N = plan.N, k = plan.k;
    switch (c) {
        case category::OddEven:
        case category::LowHigh:
        case category::OuterInner:
        case category::WithLastDraw: {
            const std::uint64_t marked = plan.MaskOf([&](int x) {
                if (c == category::OddEven) return t.odd[std::size_t(x)] != 0;
                if (c == category::LowHigh) return t.low[std::size_t(x)] != 0;
                if (c == category::OuterInner) return t.outer[std::size_t(x)] != 0;
                return rec.lastDrawFlags[std::size_t(x)] != 0;
            });
            std::uint32_t counts = 0;
            for (int g = 0; g <= 6; ++g) counts |= std::uint32_t(accept[std::size_t(g)] != 0) << g;
            plan.AddCount(marked, counts, effect);
            return;
        }
        case category::Consecutive: {
            Plan::ConsCheck cc;
            cc.effect = effect;
            const int adj = k - 1;
            std::array<std::uint8_t, 32> ok{};
            for (unsigned bits = 0; bits < (1u << adj); ++bits) {
                unsigned lotteryBits = 0;  // adjacency i of the lottery line at bit 4 - i
                for (int i = 0; i < adj; ++i) {
                    if ((bits >> i) & 1) lotteryBits |= 1u << (4 - (plan.mirrored ? k - 2 - i : i));
                }
                ok[bits] = accept[t.consecutive[lotteryBits]] != 0;
            }
            cc.feas[std::size_t(adj)] = ok;
            for (int j = adj - 1; j >= 0; --j) {
                for (unsigned bits = 0; bits < (1u << j); ++bits)
                    cc.feas[std::size_t(j)][bits] =
                        cc.feas[std::size_t(j + 1)][bits] || cc.feas[std::size_t(j + 1)][bits | (1u << j)];
            }
            plan.cons.push_back(cc);
            return;
        }
        case category::Width:
        case category::UserWidth: {
            std::array<bool, 64> ok{};
            for (int w = 0; w < 64; ++w) {
                const int g =
                    c == category::Width ? t.widthGroup[std::size_t(w)] : t.userWidthGroup[std::size_t(w)];
                ok[std::size_t(w)] = g >= 0 && g < 16 && accept[std::size_t(g)] != 0;
            }
            plan.AddWidth(ok, effect);
            return;
        }
        case category::Sum:
        case category::UserSum: {
            std::array<bool, SumSpan> ok{};
            for (int s = 0; s < SumSpan; ++s) {
                const int g =
                    c == category::Sum ? t.sumGroup[std::size_t(s)] : t.userSumGroup[std::size_t(s)];
                ok[std::size_t(s)] = g >= 0 && g < 16 && accept[std::size_t(g)] != 0;
            }
            plan.AddSum(ok, effect);
            return;
        }
        default:
            break;
    }
    if (c >= category::FirstSpacing && c <= category::LastSpacing) {
        const int gap = c - category::FirstSpacing;
        if (gap > k - 2) {
            plan.usable = false;
            return;
        }
        Plan::DecidedCheck dc;
        for (int diff = 1; diff < 64; ++diff) {
            if (accept[t.spacingGroup[std::size_t(diff)]]) dc.mask |= Bit(diff);
        }
        dc.level = (plan.mirrored ? k - 2 - gap : gap) + 1;
        dc.shifted = true;
        dc.effect = effect;
        plan.decided.push_back(dc);
        return;
    }
    (void)N;
    CompilePattern(plan, rec, c, effect);
}

void CompileSets(Plan& plan, const FilterRecord& rec, bool tolerant) {
    const auto& sets = rec.sets;
    if (int(sets.size()) > MaxFoldedSets) {
        plan.residual.push_back(tolerant ? &TolerantSetsTest : &AllSetsTest);
        return;
    }
    int soft = 0;
    for (const auto& s : sets) {
        const Effect effect = tolerant && !s.locked ? Effect::SetFail : Effect::Hard;
        const std::uint64_t members =
            plan.MaskOf([&](int x) { return x < 64 && s.member[std::size_t(x)] != 0; });
        if (s.ballPosition > 0) {
            if (s.ballPosition > plan.k) {  // that ball is the pad of a 5-number line: never a member
                if (effect == Effect::Hard)
                    plan.possible = false;
                else
                    ++plan.rootSetFails;
                continue;
            }
            Plan::DecidedCheck dc;
            dc.mask = members;
            dc.level = (plan.mirrored ? plan.k + 1 - s.ballPosition : s.ballPosition) - 1;
            dc.effect = effect;
            plan.decided.push_back(dc);
        } else {
            std::uint32_t counts = 0;
            for (int n = std::max(s.minCount, 0); n <= std::min(s.maxCount, 6); ++n) counts |= 1u << n;
            plan.AddCount(members, counts, effect);
        }
        soft += effect == Effect::SetFail;
    }
    if (tolerant) {
        // A passing set is refused once setsMayPass sets have passed, a failing one once allowFailSets
        // sets have failed: the failures must lie in [sets - max(setsMayPass, 0), max(allowFailSets, 0)].
        plan.countSetFails = true;
        plan.setPlanes = PlanesFor(soft);
        plan.setLo = int(sets.size()) - std::max(rec.setsMayPass, 0);
        plan.setHi = std::max(rec.config.allowFailSets, 0);
    }
}

}  // namespace

bool FastEnumerationAvailable() {
    return PopcountInstruction();
}

FastEnumerator::FastEnumerator(const FilterRecord& rec, bool mirrored) : m_plan(std::make_unique<Plan>()) {
    Plan& plan = *m_plan;
    plan.Init(rec.tables.highest, rec.tables.drawn, mirrored);
    m_highest = plan.N;
    m_mirrored = mirrored;
    m_lastByte = mirrored ? 0 : plan.k - 1;
    if (!plan.usable) return;

    const bool tolerant = rec.allowFailNow >= 1;
    int soft = 0;
    for (FilterTest test : rec.tests) {
        if (!test) break;
        TableEntry entry;
        if (!Identify(test, entry)) {
            plan.usable = false;
            return;
        }
        const int c = entry.category;
        if (c < GroupCategoryCount) {
            const Effect effect =
                entry.tolerant && !rec.config.mustPass[std::size_t(c)] ? Effect::Miss : Effect::Hard;
            soft += effect == Effect::Miss;
            CompileGroupCategory(plan, rec, c, effect);
            if (!plan.usable) return;
            continue;
        }
        switch (c) {
            case category::Bankers: {
                const int bankers = rec.config.selected[category::Bankers][0];
                const std::uint64_t marked =
                    plan.MaskOf([&](int x) { return x < 64 && rec.bankers[std::size_t(x)] != 0; });
                plan.AddCount(marked, bankers >= 0 && bankers <= 6 ? 1u << bankers : 0u, Effect::Hard);
                break;
            }
            case category::NumberPairs:
                for (int f = 0; f < rec.pairCount; ++f) CompileCombos(plan, rec.pairs[std::size_t(f)]);
                break;
            case category::NumberTriads:
                for (int f = 0; f < rec.triadCount; ++f) CompileCombos(plan, rec.triads[std::size_t(f)]);
                break;
            case category::NumberSets:
                CompileSets(plan, rec, entry.tolerant);
                break;
            case category::HistoryFilter:
                CompileHistory(plan, rec);
                break;
            default:
                plan.usable = false;
                return;
        }
    }
    // Tolerant tests count the categories a line misses; it must miss at least minFailCategories.
    if (tolerant) {
        plan.countMisses = true;
        plan.allow = rec.allowFailNow;
        plan.minFail = rec.config.minFailCategories;
        plan.missPlanes = PlanesFor(soft);
    } else if (rec.config.minFailCategories > 0) {
        plan.possible = false;
    }
    if (!plan.residual.empty()) plan.record = std::make_unique<FilterRecord>(rec);
    plan.Finish();
}

FastEnumerator::FastEnumerator(int highest, int drawn, bool mirrored) : m_plan(std::make_unique<Plan>()) {
    m_plan->Init(highest, drawn, mirrored);
    m_plan->Finish();
    m_highest = highest;
    m_mirrored = mirrored;
    m_lastByte = mirrored ? 0 : drawn - 1;
}

FastEnumerator::~FastEnumerator() = default;
FastEnumerator::FastEnumerator(FastEnumerator&&) noexcept = default;
FastEnumerator& FastEnumerator::operator=(FastEnumerator&&) noexcept = default;

int FastEnumerator::Highest() const {
    return m_plan->N;
}
int FastEnumerator::Drawn() const {
    return m_plan->k;
}
bool FastEnumerator::Mirrored() const {
    return m_mirrored;
}
bool FastEnumerator::Usable() const {
    return m_plan->usable;
}

Line FastEnumerator::PrefixLine(const std::uint8_t* prefix) const {
    const Plan& p = *m_plan;
    Line line;
    if constexpr (std::endian::native == std::endian::little) {
        // Put together in a register: byte stores read back as one line would stall.
        std::uint64_t v = 0;
        for (int i = 0; i < p.k - 1; ++i) {
            const int byte = m_mirrored ? p.k - 1 - i : i;
            v |= std::uint64_t(m_mirrored ? p.N + 1 - prefix[i] : prefix[i]) << (8 * byte);
        }
        std::memcpy(line.bytes.data(), &v, sizeof v);
    } else {
        LineBytes bytes;
        PlanNumbersOf(p, prefix, m_mirrored ? m_highest + 1 : 0, bytes);
        for (int i = 0; i < 8; ++i) line[i] = bytes[std::size_t(i)];
    }
    return line;
}

bool FastEnumerator::Visit(int firstMin, bool rejected, LineSink& sink) const {
    if (m_plan->Lean()) {
        if (rejected) {
            Walker<Mode::Reject, true> walker(*m_plan, &sink, firstMin);
            return walker.Run();
        }
        Walker<Mode::Accept, true> walker(*m_plan, &sink, firstMin);
        return walker.Run();
    }
    if (rejected) {
        Walker<Mode::Reject> walker(*m_plan, &sink, firstMin);
        return walker.Run();
    }
    Walker<Mode::Accept> walker(*m_plan, &sink, firstMin);
    return walker.Run();
}

namespace {

template <bool Lean>
bool VisitShare(const Plan& plan, int first, LineSink& sink) {
    Walker<Mode::Accept, Lean> walker(plan, &sink, first);
    if ((walker.Roots() >> first) & 1) return walker.Subtree(first);
    return sink.Passed(plan.binom[std::size_t(plan.N - first)][std::size_t(plan.k - 1)]);
}

}  // namespace

bool FastEnumerator::VisitFirst(int first, LineSink& sink) const {
    const Plan& plan = *m_plan;
    if (first < 1 || first > plan.N - (plan.k - 1)) return true;
    return plan.Lean() ? VisitShare<true>(plan, first, sink) : VisitShare<false>(plan, first, sink);
}

namespace {

// Shares the count out: each thread takes the next first number not yet taken, largest subtrees first.
struct SharedCount {
    std::atomic<int> next{0};
    std::atomic<std::int64_t> passed{0}, accepted{0};
    std::atomic<bool> stopped{false};
};

class CountSink final : public LineSink {
  public:
    CountSink(SharedCount& shared, const CountControl& control, const std::int64_t*& count, bool reports,
              std::int64_t every)
        : m_shared(shared), m_control(control), m_count(count), m_reports(reports), m_every(every) {}
    bool Lines(const std::uint8_t*, std::uint64_t) override { return true; }
    // Published (and the stop flag read) once per `every` lines passed, and at the end (Passed(0)).
    bool Passed(std::int64_t lines) override {
        m_pending += lines;
        if (lines != 0 && m_pending < m_every) return true;
        lines = m_pending;
        m_pending = 0;
        const std::int64_t count = *m_count;
        const std::int64_t passed = m_shared.passed.fetch_add(lines, std::memory_order_relaxed) + lines;
        const std::int64_t accepted =
            m_shared.accepted.fetch_add(count - m_published, std::memory_order_relaxed) + count - m_published;
        m_published = count;
        if (m_reports && m_control.progress) m_control.progress(passed, accepted);
        if (m_control.running && !m_control.running->load(std::memory_order_relaxed)) {
            m_shared.stopped = true;
            return false;
        }
        return !m_shared.stopped.load(std::memory_order_relaxed);
    }

  private:
    SharedCount& m_shared;
    const CountControl& m_control;
    const std::int64_t*& m_count;
    bool m_reports;
    std::int64_t m_every;
    std::int64_t m_pending = 0;
    std::int64_t m_published = 0;
};

template <bool Lean>
std::int64_t CountPart(const Plan& plan, SharedCount& shared, const CountControl& control, bool owner) {
    const std::int64_t* self = nullptr;
    // About a thousand reports over the whole count: progress and the stop flag stay prompt.
    const std::int64_t every =
        std::max<std::int64_t>(1, plan.binom[std::size_t(plan.N)][std::size_t(plan.k)] / 1000);
    CountSink sink(shared, control, self, owner, every);
    Walker<Mode::Count, Lean> walker(plan, &sink, 1);
    self = &walker.count;
    const std::uint64_t roots = walker.Roots();
    if (owner) {
        std::int64_t skipped = 0;
        for (std::uint64_t m = walker.RootRange() & ~roots; m; m &= m - 1)
            skipped += plan.binom[std::size_t(plan.N - Low(m))][std::size_t(plan.k - 1)];
        if (skipped) sink.Passed(skipped);
    }
    const int units = Pop(roots);
    for (;;) {
        const int unit = shared.next.fetch_add(1, std::memory_order_relaxed);
        if (unit >= units || shared.stopped.load(std::memory_order_relaxed)) break;
        std::uint64_t m = roots;
        for (int i = 0; i < unit; ++i) m &= m - 1;
        if (!walker.Subtree(Low(m))) break;
    }
    sink.Passed(0);
    return walker.count;
}

}  // namespace

std::int64_t FastEnumerator::Count(const CountControl& control) const {
    const Plan& plan = *m_plan;
    SharedCount shared;
    std::int64_t helperCount = 0;
    std::thread helper;
    // A second thread pays for itself only on the larger lotteries.
    const bool share = plan.binom[std::size_t(plan.N)][std::size_t(plan.k)] >= SharedCountLines;
    const auto part = plan.Lean() ? &CountPart<true> : &CountPart<false>;
    if (control.threads > 1 && plan.possible && share) {
        try {
            helper = std::thread([&] { helperCount = part(plan, shared, control, false); });
        } catch (const std::system_error&) {
            // One thread does it all.
        }
    }
    const std::int64_t own = part(plan, shared, control, true);
    if (helper.joinable()) helper.join();
    if (shared.stopped) return -1;
    if (control.progress) control.progress(shared.passed.load(), own + helperCount);
    return own + helperCount;
}

}  // namespace tessor
