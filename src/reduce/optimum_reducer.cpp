#include "reduce/optimum_reducer.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <new>
#include <random>

#include "lottery/messages.h"
#include "lottery/popcount.h"
#include "lottery/std_ports.h"

namespace tessor {

// The search loop is built twice: for processors with the population count instruction (one copy per
// processor level, picked when the program loads) and for the baseline; RunSearch takes the one the
// popcount module chooses, so forcing the portable popcount reaches it as well.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define TESSOR_SEARCH_KERNEL __attribute__((target_clones("arch=x86-64-v3", "popcnt", "default")))
#else
#define TESSOR_SEARCH_KERNEL
#endif

namespace {

using Steady = std::chrono::steady_clock;
constexpr std::uint32_t SeedRange = 0x7FFF;
constexpr std::int32_t NotThere = -1;
// The candidates weighed for one step at most (lines of a dense full list can serve thousands of others).
constexpr std::size_t MaxCandidates = 96;
// Above so many lines served per line, candidates are drawn rather than listed.
constexpr std::size_t DenseNeighbours = 32 * MaxCandidates;
// The fewest steps without a shorter cover before a search starts again from its shortest one.
constexpr std::int64_t RestartSteps = 2000;

std::vector<std::uint32_t> PositionsOf(const std::vector<Line>& chosen, const std::vector<Line>& lines) {
    // Lines of the full list by value; a repeated line is taken as often as it is chosen.
    std::vector<std::uint32_t> order(lines.size());
    for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return lines[a] < lines[b] || (!(lines[b] < lines[a]) && a < b);
    });
    std::vector<std::uint8_t> used(lines.size(), 0);
    std::vector<std::uint32_t> out;
    out.reserve(chosen.size());
    for (const Line& c : chosen) {
        auto it = std::lower_bound(order.begin(), order.end(), c,
                                   [&](std::uint32_t a, const Line& l) { return lines[a] < l; });
        while (it != order.end() && !(c < lines[*it]) && used[*it]) ++it;
        if (it == order.end() || c < lines[*it]) continue;
        used[*it] = 1;
        out.push_back(*it);
    }
    return out;
}

// Lines held by slot and bit-sliced by number (row x: bit s for each slot whose line has number x), so the
// lines that share at least k numbers with one line are found 64 at a time. Erasing a slot moves the last
// line into it.
class SlicedSet {
  public:
    void Reserve(std::size_t lines) {
        m_capacityWords = lines / 64 + 1;
        m_rows.assign(64 * m_capacityWords, 0);
        m_masks.reserve(lines);
    }
    std::size_t Size() const { return m_masks.size(); }
    void Clear() {
        std::fill(m_rows.begin(), m_rows.end(), 0);
        m_masks.clear();
    }

    [[gnu::always_inline]] inline void Push(std::uint64_t mask) {
        const std::size_t slot = m_masks.size();
        m_masks.push_back(mask);
        SetBits(mask, slot, true);
    }
    [[gnu::always_inline]] inline void EraseSwap(std::size_t slot) {
        const std::size_t last = m_masks.size() - 1;
        SetBits(m_masks[slot], slot, false);
        if (slot != last) {
            SetBits(m_masks[last], last, false);
            SetBits(m_masks[last], slot, true);
            m_masks[slot] = m_masks[last];
        }
        m_masks.pop_back();
    }

    // Words into out: bit s set when the line of slot s shares at least k numbers with the line (its
    // bytes 0..5; a 0 byte is no number and row 0 is always empty).
    [[gnu::always_inline]] inline std::size_t Covering(const Line& line, int k, std::uint64_t* out) const {
        const std::uint64_t* r[6];
        for (int i = 0; i < 6; ++i) r[i] = Row(line[i] < 64 ? line[i] : 0);
        const std::size_t words = (m_masks.size() + 63) / 64;
        for (std::size_t w = 0; w < words; ++w) {
            const std::uint64_t a = r[0][w], b = r[1][w], c = r[2][w], d = r[3][w], e = r[4][w], f = r[5][w];
            const std::uint64_t u = a ^ b, s1 = u ^ c, c1 = (a & b) | (u & c);
            const std::uint64_t v = d ^ e, s2 = v ^ f, c2 = (d & e) | (v & f);
            const std::uint64_t k0 = s1 & s2, t = c1 ^ c2;
            const std::uint64_t b0 = s1 ^ s2, b1 = t ^ k0, b2 = (c1 & c2) | (t & k0);
            std::uint64_t hit;
            switch (k) {
                case 1:
                    hit = b0 | b1 | b2;
                    break;
                case 2:
                    hit = b1 | b2;
                    break;
                case 3:
                    hit = b2 | (b1 & b0);
                    break;
                case 4:
                    hit = b2;
                    break;
                case 5:
                    hit = b2 & (b1 | b0);
                    break;
                default:
                    hit = b2 & b1;
                    break;
            }
            out[w] = hit;
        }
        return words;
    }

  private:
    const std::uint64_t* Row(int x) const { return m_rows.data() + std::size_t(x) * m_capacityWords; }
    [[gnu::always_inline]] inline void SetBits(std::uint64_t mask, std::size_t slot, bool on) {
        const std::uint64_t bit = std::uint64_t{1} << (slot % 64);
        for (std::uint64_t m = mask; m; m &= m - 1) {
            std::uint64_t& word = m_rows[std::size_t(std::countr_zero(m)) * m_capacityWords + slot / 64];
            word = on ? word | bit : word & ~bit;
        }
    }

    std::size_t m_capacityWords = 0;
    std::vector<std::uint64_t> m_rows;
    std::vector<std::uint64_t> m_masks;
};

// Full-list positions by number mask (open addressing); the first of repeated lines.
class LineLookup {
  public:
    explicit LineLookup(const std::vector<std::uint64_t>& masks) {
        std::size_t size = 16;
        while (size < 2 * masks.size()) size *= 2;
        m_keys.assign(size, 0);
        m_pos.assign(size, -1);
        for (std::size_t i = 0; i < masks.size(); ++i) {
            std::size_t h = Hash(masks[i]);
            while (m_pos[h] >= 0 && m_keys[h] != masks[i]) h = (h + 1) & (size - 1);
            if (m_pos[h] < 0) {
                m_keys[h] = masks[i];
                m_pos[h] = std::int64_t(i);
            }
        }
    }
    std::int64_t Find(std::uint64_t mask) const {
        for (std::size_t h = Hash(mask);; h = (h + 1) & (m_keys.size() - 1)) {
            if (m_pos[h] < 0) return -1;
            if (m_keys[h] == mask) return m_pos[h];
        }
    }

  private:
    std::size_t Hash(std::uint64_t m) const {
        return std::size_t((m * 0x9E3779B97F4A7C15ull) >> 20) & (m_keys.size() - 1);
    }
    std::vector<std::uint64_t> m_keys;
    std::vector<std::int64_t> m_pos;
};

// One thread's local search. Works with the list one line shorter than the best cover it has seen.
struct LocalSearch {
    LocalSearch(const std::vector<Line>& lines, const std::vector<std::uint64_t>& masks,
                const CoverageIndex& index, const std::vector<std::uint8_t>& need, int k, std::uint64_t seed)
        : lines(lines), masks(masks), index(index), need(need), k(k), rng(seed) {
        const std::size_t n = lines.size();
        slack.resize(n);
        for (std::size_t e = 0; e < n; ++e) slack[e] = -std::int32_t(need[e]);
        weight.assign(n, 1);
        deficitPos.assign(n, NotThere);
        chosenPos.assign(n, NotThere);
        stamp.assign(n, 0);
        deficient.reserve(n);
        deficientSet.Reserve(n);
        chosen.reserve(n);
        chosenSet.Reserve(n);
        loss.reserve(n);
        bits.assign(n / 64 + 2, 0);
        hits.assign(n / 64 + 2, 0);
        near.reserve(n);
        candidates.reserve(n);
        tabu.assign(n, 0);
    }

    const std::vector<Line>& lines;
    const std::vector<std::uint64_t>& masks;
    const CoverageIndex& index;
    const std::vector<std::uint8_t>& need;
    const int k;
    std::mt19937_64 rng;

    // Per full-list line: the chosen lines sharing at least k numbers with it, less the entries it needs.
    std::vector<std::int32_t> slack;
    std::vector<std::int32_t> weight;  // grows while the line stays short of entries
    std::vector<std::int32_t> deficitPos;
    std::vector<std::uint32_t> deficient;  // lines with fewer entries than they need, by slot
    SlicedSet deficientSet;
    std::vector<std::int32_t> chosenPos;
    std::vector<std::uint32_t> chosen;  // the list being searched, by slot
    SlicedSet chosenSet;
    std::vector<std::int64_t> loss;  // per chosen line: the weight its removal leaves short
    std::vector<std::int64_t> stamp;
    std::vector<std::uint64_t> bits;
    std::vector<std::uint64_t> hits;
    std::vector<std::uint32_t> near;
    std::vector<std::uint32_t> candidates;
    std::int64_t step = 1;
    std::uint32_t lastAdded = std::numeric_limits<std::uint32_t>::max();

    // How this thread searches, so the two threads look at different neighbourhoods: a line dropped may
    // not come back for about `tenure` steps (0: at once), and one step in `noise` adds a random
    // candidate rather than the one of most weight (0: never).
    std::int64_t tenure = 0;
    std::uint32_t noise = 0;
    std::vector<std::int64_t> tabu;  // per line: the step from which it may be added again
    int kicks = 0;                   // steps still to drop a random line rather than the cheapest
    bool restartable = false;        // starts again from its shortest cover when it stalls
    std::int64_t restarts = 0;

    std::vector<std::uint32_t> best;  // the shortest cover seen

    // Dense full lists (a whole lottery): the lines near a short line are too many to list at every step,
    // so candidates are drawn at random (k of its numbers and random others) and looked up.
    const LineLookup* lookup = nullptr;
    int highest = 0;

    // The lines of the full list sharing at least k numbers with the line, into near.
    [[gnu::always_inline]] inline void Neighbours(std::uint32_t line) {
        index.AtLeastBits(lines[line], k, bits.data());
        near.clear();
        const std::size_t words = index.Words();
        for (std::size_t w = 0; w < words; ++w)
            for (std::uint64_t b = bits[w]; b; b &= b - 1)
                near.push_back(std::uint32_t(w * 64 + std::size_t(std::countr_zero(b))));
    }
    // Adds delta to the loss of every chosen line that shares k numbers with line e.
    [[gnu::always_inline]] inline void ChangeLoss(std::uint32_t e, std::int64_t delta) {
        const std::size_t words = chosenSet.Covering(lines[e], k, hits.data());
        for (std::size_t w = 0; w < words; ++w)
            for (std::uint64_t b = hits[w]; b; b &= b - 1)
                loss[w * 64 + std::size_t(std::countr_zero(b))] += delta;
    }
    // The weight of the short lines that line c would serve.
    [[gnu::always_inline]] inline std::int64_t Gain(std::uint32_t c) {
        std::int64_t gain = 0;
        const std::size_t words = deficientSet.Covering(lines[c], k, hits.data());
        for (std::size_t w = 0; w < words; ++w)
            for (std::uint64_t b = hits[w]; b; b &= b - 1)
                gain += weight[deficient[w * 64 + std::size_t(std::countr_zero(b))]];
        return gain;
    }
    [[gnu::always_inline]] inline void MarkShort(std::uint32_t e) {
        deficitPos[e] = std::int32_t(deficient.size());
        deficient.push_back(e);
        deficientSet.Push(masks[e]);
    }
    [[gnu::always_inline]] inline void MarkServed(std::uint32_t e) {
        const std::int32_t p = deficitPos[e];
        const std::uint32_t last = deficient.back();
        deficient[std::size_t(p)] = last;
        deficitPos[last] = p;
        deficient.pop_back();
        deficientSet.EraseSwap(std::size_t(p));
        deficitPos[e] = NotThere;
    }

    [[gnu::always_inline]] inline void Add(std::uint32_t c) {
        std::int64_t own = 0;
        index.AtLeastBits(lines[c], k, bits.data());
        const std::size_t words = index.Words();
        for (std::size_t w = 0; w < words; ++w) {
            for (std::uint64_t b = bits[w]; b; b &= b - 1) {
                const std::uint32_t e = std::uint32_t(w * 64 + std::size_t(std::countr_zero(b)));
                const std::int32_t before = slack[e]++;
                if (before < 0) {
                    own += weight[e];
                    if (before == -1) MarkServed(e);
                } else if (before == 0) {
                    ChangeLoss(e, -weight[e]);  // e has an entry to spare now
                }
            }
        }
        chosenPos[c] = std::int32_t(chosen.size());
        chosen.push_back(c);
        chosenSet.Push(masks[c]);
        loss.push_back(own);
        stamp[c] = step;
    }

    [[gnu::always_inline]] inline void Remove(std::uint32_t c) {
        const std::size_t p = std::size_t(chosenPos[c]);
        const std::size_t last = chosen.size() - 1;
        chosen[p] = chosen[last];
        loss[p] = loss[last];
        chosenPos[chosen[p]] = std::int32_t(p);
        chosen.pop_back();
        loss.pop_back();
        chosenSet.EraseSwap(p);
        chosenPos[c] = NotThere;
        stamp[c] = step;
        index.AtLeastBits(lines[c], k, bits.data());
        const std::size_t words = index.Words();
        for (std::size_t w = 0; w < words; ++w) {
            for (std::uint64_t b = bits[w]; b; b &= b - 1) {
                const std::uint32_t e = std::uint32_t(w * 64 + std::size_t(std::countr_zero(b)));
                const std::int32_t now = --slack[e];
                if (now == 0)
                    ChangeLoss(e, weight[e]);  // every line that serves e is needed again
                else if (now == -1)
                    MarkShort(e);
            }
        }
    }

    // The chosen line whose removal leaves least weight short; the oldest among equals.
    [[gnu::always_inline]] inline std::uint32_t Cheapest(std::uint32_t spare) const {
        std::size_t best = chosen.size();
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            if (chosen[i] == spare && chosen.size() > 1) continue;
            if (best == chosen.size() || loss[i] < loss[best] ||
                (loss[i] == loss[best] && stamp[chosen[i]] < stamp[chosen[best]]))
                best = i;
        }
        return chosen[best];
    }

    // Starts from a list that holds the guarantee; returns how many lines of the full list a line of it
    // serves on average.
    std::size_t Start(const std::vector<std::uint32_t>& start) {
        for (std::uint32_t e = 0; e < need.size(); ++e)
            if (need[e] > 0) MarkShort(e);
        for (std::uint32_t c : start) Add(c);
        // Nothing is short now (the start holds the guarantee), but Add counted each line's own loss
        // against counts that were still growing, so the losses are worked out again.
        std::size_t served = 0;
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            std::int64_t l = 0;
            Neighbours(chosen[i]);
            for (std::uint32_t e : near)
                if (slack[e] <= 0) l += weight[e];
            loss[i] = l;
            served += near.size();
        }
        return chosen.empty() ? 0 : served / chosen.size();
    }

    // Starts again from a list that holds the guarantee, with every weight back at 1; the next `kicks`
    // steps drop a random line, so the search leaves the neighbourhood it was stuck in.
    void Restart(const std::vector<std::uint32_t>& from, int kickSteps) {
        const std::size_t n = lines.size();
        for (std::size_t e = 0; e < n; ++e) slack[e] = -std::int32_t(need[e]);
        std::fill(weight.begin(), weight.end(), 1);
        std::fill(deficitPos.begin(), deficitPos.end(), NotThere);
        std::fill(chosenPos.begin(), chosenPos.end(), NotThere);
        deficient.clear();
        deficientSet.Clear();
        chosen.clear();
        chosenSet.Clear();
        loss.clear();
        lastAdded = std::numeric_limits<std::uint32_t>::max();
        Start(from);
        kicks = kickSteps;
    }

    // Random lines of the full list sharing at least k numbers with line e, into candidates. Every other
    // one takes its remaining numbers from another short line first, so that it may serve both.
    void Draw(std::uint32_t e, std::uint32_t dropped) {
        std::uint8_t own[6], other[6];
        const int drawn = Numbers(masks[e], own);
        for (std::size_t tries = 0; tries < 2 * MaxCandidates && candidates.size() < MaxCandidates; ++tries) {
            std::uint64_t m = 0;
            for (int i = 0; i < k; ++i) {
                std::swap(own[i], own[i + int(rng() % std::uint64_t(drawn - i))]);
                m |= std::uint64_t{1} << own[i];
            }
            if (tries % 2 == 1 && deficient.size() > 1) {
                const int n = Numbers(masks[deficient[std::size_t(rng() % deficient.size())]], other);
                for (int i = 0; i < n && std::popcount(m) < drawn; ++i) {
                    std::swap(other[i], other[i + int(rng() % std::uint64_t(n - i))]);
                    m |= std::uint64_t{1} << other[i];
                }
            }
            while (std::popcount(m) < drawn) m |= std::uint64_t{1} << (1 + rng() % std::uint64_t(highest));
            const std::int64_t c = lookup->Find(m);
            if (c >= 0 && chosenPos[std::size_t(c)] == NotThere && std::uint32_t(c) != dropped &&
                tabu[std::size_t(c)] <= step)
                candidates.push_back(std::uint32_t(c));
        }
    }
    static int Numbers(std::uint64_t mask, std::uint8_t* out) {
        int n = 0;
        for (std::uint64_t m = mask; m && n < 6; m &= m - 1) out[n++] = std::uint8_t(std::countr_zero(m));
        return n;
    }

    // One step at the size below the best: drop the cheapest line (a random one while kicks last), serve a
    // random short line with the line of most weight among those near it, and weigh the lines still short
    // more.
    [[gnu::always_inline]] inline void Step() {
        std::uint32_t dropped;
        if (kicks > 0 && chosen.size() > 1) {
            --kicks;
            dropped = chosen[std::size_t(rng() % chosen.size())];
        } else {
            dropped = Cheapest(lastAdded);
        }
        Remove(dropped);
        if (tenure > 0) tabu[dropped] = step + tenure + std::int64_t(rng() % std::uint64_t(tenure + 1));
        ++step;
        if (deficient.empty()) return;  // the dropped line was spare: a shorter cover
        const std::uint32_t e = deficient[std::size_t(rng() % deficient.size())];
        candidates.clear();
        if (lookup) Draw(e, dropped);
        if (candidates.empty()) {
            Neighbours(e);
            for (std::uint32_t c : near)
                if (chosenPos[c] == NotThere && c != dropped && tabu[c] <= step) candidates.push_back(c);
        }
        if (candidates.empty()) candidates.push_back(dropped);
        if (candidates.size() > MaxCandidates) {
            for (std::size_t i = 0; i < MaxCandidates; ++i)
                std::swap(candidates[i], candidates[i + std::size_t(rng() % (candidates.size() - i))]);
            candidates.resize(MaxCandidates);
        }
        std::uint32_t pick = candidates[0];
        if (noise > 0 && rng() % noise == 0) {
            pick = candidates[std::size_t(rng() % candidates.size())];
        } else {
            std::int64_t pickGain = -1;
            for (std::uint32_t c : candidates) {
                const std::int64_t gain = Gain(c);
                if (gain > pickGain || (gain == pickGain && stamp[c] < stamp[pick])) {
                    pick = c;
                    pickGain = gain;
                }
            }
        }
        Add(pick);
        lastAdded = pick;
        for (std::uint32_t d : deficient) {
            ++weight[d];
            // Only the chosen lines that serve d lose more by going; with none (always so when one entry
            // is needed) there is nothing to look up.
            if (slack[d] + std::int32_t(need[d]) > 0) ChangeLoss(d, 1);
        }
        ++step;
    }
};

// Simulated annealing at a fixed size for a whole lottery (a full list holding at least half of its
// lines), on both threads: a move swaps a chosen line for one that differs from it in one number and
// serves a random short line, or failing that for one holding k numbers of the short line. The cost is the
// entries still missing; a move that raises it is taken with the Boltzmann chance at the current
// temperature, so the search passes through lists that miss the guarantee on its way out of a stall. The
// temperature falls over a round of moves; a round that finds no shorter cover starts the next from the
// shortest cover less a random line. Counts are kept per full-list line, with two bit maps (the lines at
// or below their need, the lines below it), so a move is weighed a word at a time.
struct Annealing {
    Annealing(const std::vector<Line>& lines, const std::vector<std::uint64_t>& masks,
              const CoverageIndex& index, const std::vector<std::uint8_t>& need, int k, std::uint64_t seed,
              const LineLookup& lookup)
        : lines(lines), masks(masks), index(index), need(need), k(k), rng(seed), lookup(lookup) {
        const std::size_t n = lines.size(), words = index.Words();
        slack.resize(n);
        atMost.assign(words, 0);
        below.assign(words, 0);
        deficitPos.assign(n, NotThere);
        chosenPos.assign(n, NotThere);
        outBits.assign(words, 0);
        inBits.assign(words, 0);
    }

    const std::vector<Line>& lines;
    const std::vector<std::uint64_t>& masks;
    const CoverageIndex& index;
    const std::vector<std::uint8_t>& need;
    const int k;
    std::mt19937_64 rng;
    const LineLookup& lookup;

    std::vector<std::int32_t> slack;                  // per full-list line: entries less the entries needed
    std::vector<std::uint64_t> atMost, below;         // bit maps: slack <= 0, slack < 0
    std::vector<std::int32_t> deficitPos, chosenPos;  // positions in deficient and chosen, or NotThere
    std::vector<std::uint32_t> deficient, chosen;
    std::vector<std::uint64_t> outBits, inBits;
    std::int64_t cost = 0;  // entries missing, summed over the full list
    std::vector<std::uint32_t> best;
    std::int64_t restarts = 0;

    // The schedule and the neighbourhood: the temperature falls from hot to cold over a round of
    // roundMoves moves; one move in `wide` (0: never) fills k numbers of the short line up from c even when
    // a one-number change would do.
    double hot = 1.2, cold = 0.15;
    std::int64_t roundMoves = 40000;
    std::uint32_t wide = 0;

    void SetSlack(std::uint32_t e, std::int32_t value) {
        const std::int32_t old = slack[e];
        slack[e] = value;
        cost += std::int64_t(std::max(0, -value)) - std::max(0, -old);
        const std::uint64_t bit = std::uint64_t{1} << (e % 64);
        std::uint64_t& m0 = atMost[e / 64];
        std::uint64_t& m1 = below[e / 64];
        m0 = value <= 0 ? m0 | bit : m0 & ~bit;
        m1 = value < 0 ? m1 | bit : m1 & ~bit;
        if (value < 0 && deficitPos[e] == NotThere) {
            deficitPos[e] = std::int32_t(deficient.size());
            deficient.push_back(e);
        } else if (value >= 0 && deficitPos[e] != NotThere) {
            const std::uint32_t last = deficient.back();
            deficient[std::size_t(deficitPos[e])] = last;
            deficitPos[last] = deficitPos[e];
            deficient.pop_back();
            deficitPos[e] = NotThere;
        }
    }
    // Every line of the words gets delta more entries.
    void Change(const std::vector<std::uint64_t>& bitsOf, std::int32_t delta) {
        for (std::size_t w = 0; w < bitsOf.size(); ++w)
            for (std::uint64_t b = bitsOf[w]; b; b &= b - 1) {
                const std::uint32_t e = std::uint32_t(w * 64 + std::size_t(std::countr_zero(b)));
                SetSlack(e, slack[e] + delta);
            }
    }
    void Take(std::uint32_t c) {
        chosenPos[c] = std::int32_t(chosen.size());
        chosen.push_back(c);
    }
    void Leave(std::uint32_t c) {
        const std::uint32_t last = chosen.back();
        chosen[std::size_t(chosenPos[c])] = last;
        chosenPos[last] = chosenPos[c];
        chosen.pop_back();
        chosenPos[c] = NotThere;
    }
    void Add(std::uint32_t c) {
        index.AtLeastBits(lines[c], k, inBits.data());
        Change(inBits, 1);
        Take(c);
    }
    void Remove(std::uint32_t c) {
        index.AtLeastBits(lines[c], k, outBits.data());
        Change(outBits, -1);
        Leave(c);
    }

    // From a list (that need not hold the guarantee).
    void Start(const std::vector<std::uint32_t>& from) {
        std::fill(atMost.begin(), atMost.end(), 0);
        std::fill(below.begin(), below.end(), 0);
        for (std::uint32_t c : chosen) chosenPos[c] = NotThere;
        for (std::uint32_t e : deficient) deficitPos[e] = NotThere;
        chosen.clear();
        deficient.clear();
        cost = 0;
        for (std::uint32_t e = 0; e < slack.size(); ++e) {
            slack[e] = 0;
            SetSlack(e, -std::int32_t(need[e]));
        }
        for (std::uint32_t c : from) Add(c);
    }

    // The change of cost if c left the list and d joined it; leaves the lines each serves in outBits and
    // inBits.
    std::int64_t Delta(std::uint32_t c, std::uint32_t d) {
        index.AtLeastBits(lines[c], k, outBits.data());
        index.AtLeastBits(lines[d], k, inBits.data());
        std::int64_t delta = 0;
        for (std::size_t w = 0; w < outBits.size(); ++w) {
            const std::uint64_t out = outBits[w], in = inBits[w];
            delta += std::popcount(out & ~in & atMost[w]) - std::popcount(in & ~out & below[w]);
        }
        return delta;
    }
    // Takes the swap Delta weighed last.
    void Swap(std::uint32_t c, std::uint32_t d) {
        for (std::size_t w = 0; w < outBits.size(); ++w) {
            const std::uint64_t out = outBits[w], in = inBits[w];
            outBits[w] = out & ~in;
            inBits[w] = in & ~out;
        }
        Change(outBits, -1);
        Change(inBits, 1);
        Leave(c);
        Take(d);
    }

    // A line to put in for c that serves the short line e: c with one number changed when c shares all but
    // one of the numbers e needs, else k numbers of e filled up from c. -1 when there is none.
    std::int64_t Replacement(std::uint32_t c, std::uint32_t e) {
        const std::uint64_t mc = masks[c], me = masks[e];
        const int drawn = std::popcount(mc);
        std::uint64_t m;
        if (std::popcount(mc & me) == k - 1 && (wide == 0 || rng() % wide != 0)) {
            m = (mc & ~Pick(mc & ~me)) | Pick(me & ~mc);
        } else {
            m = 0;
            std::uint64_t from = me;
            for (int i = 0; i < k && from; ++i) {
                const std::uint64_t b = Pick(from);
                m |= b;
                from &= ~b;
            }
            from = mc & ~m;
            while (std::popcount(m) < drawn && from) {
                const std::uint64_t b = Pick(from);
                m |= b;
                from &= ~b;
            }
        }
        if (std::popcount(m) != drawn) return -1;
        const std::int64_t d = lookup.Find(m);
        if (d < 0 || chosenPos[std::size_t(d)] != NotThere) return -1;
        return d;
    }
    // One set bit of m, at random.
    std::uint64_t Pick(std::uint64_t m) {
        if (!m) return 0;
        int i = int(rng() % std::uint64_t(std::popcount(m)));
        for (; i > 0; --i) m &= m - 1;
        return m & (~m + 1);
    }

    double Uniform() { return double(rng() >> 11) * (1.0 / 9007199254740992.0); }

    // The chosen line that leaves the fewest entries missing when it goes.
    std::uint32_t Cheapest() {
        std::uint32_t pick = chosen[0];
        std::int64_t least = std::numeric_limits<std::int64_t>::max();
        for (std::uint32_t c : chosen) {
            index.AtLeastBits(lines[c], k, outBits.data());
            std::int64_t l = 0;
            for (std::size_t w = 0; w < outBits.size(); ++w) l += std::popcount(outBits[w] & atMost[w]);
            if (l < least) {
                least = l;
                pick = c;
            }
        }
        return pick;
    }
};

template <class Publish>
[[gnu::always_inline]] inline std::int64_t AnnealLoop(Annealing& s, const std::atomic<bool>& go,
                                                      std::int64_t maxSteps,
                                                      const std::atomic<std::int64_t>& globalBest,
                                                      Publish& publish) {
    std::int64_t steps = 0, roundStart = 0;
    bool better = false;
    const double fall = std::log(s.cold / s.hot) / double(s.roundMoves);
    while (go.load(std::memory_order_relaxed) && (maxSteps == 0 || steps < maxSteps)) {
        if (s.deficient.empty()) {
            if (s.best.empty() || s.chosen.size() < s.best.size()) {
                s.best = s.chosen;
                better = true;
                if (std::int64_t(s.best.size()) < globalBest.load(std::memory_order_relaxed)) publish(s.best);
            }
            if (s.chosen.size() <= 1) break;
            s.Remove(s.Cheapest());
            continue;
        }
        if (steps - roundStart >= s.roundMoves) {
            // A fruitless round starts the next from the shortest cover, one line less and perturbed.
            if (!better && s.best.size() > 2) {
                s.Start(s.best);
                s.Remove(s.chosen[std::size_t(s.rng() % s.chosen.size())]);
                ++s.restarts;
            }
            better = false;
            roundStart = steps;
        }
        ++steps;
        const double temperature = s.hot * std::exp(fall * double(steps - roundStart));
        const std::uint32_t e = s.deficient[std::size_t(s.rng() % s.deficient.size())];
        // A chosen line one number short of serving e, if there is one: one of them at random.
        std::uint32_t c = s.chosen[std::size_t(s.rng() % s.chosen.size())];
        std::size_t seen = 0;
        for (std::uint32_t x : s.chosen) {
            if (std::popcount(s.masks[x] & s.masks[e]) == s.k - 1 && s.rng() % ++seen == 0) c = x;
        }
        const std::int64_t d = s.Replacement(c, e);
        if (d < 0) continue;
        const std::int64_t delta = s.Delta(c, std::uint32_t(d));
        if (delta <= 0 || s.Uniform() < std::exp(-double(delta) / temperature)) s.Swap(c, std::uint32_t(d));
    }
    return steps;
}

template <class Publish>
TESSOR_SEARCH_KERNEL std::int64_t AnnealFast(Annealing& s, const std::atomic<bool>& go, std::int64_t maxSteps,
                                             const std::atomic<std::int64_t>& globalBest, Publish& publish) {
    return AnnealLoop(s, go, maxSteps, globalBest, publish);
}

template <class Publish>
[[gnu::noinline]] std::int64_t AnnealPortable(Annealing& s, const std::atomic<bool>& go,
                                              std::int64_t maxSteps,
                                              const std::atomic<std::int64_t>& globalBest, Publish& publish) {
    return AnnealLoop(s, go, maxSteps, globalBest, publish);
}

template <class Publish>
std::int64_t RunAnnealing(Annealing& s, const std::atomic<bool>& go, std::int64_t maxSteps,
                          const std::atomic<std::int64_t>& globalBest, Publish&& publish) {
    return PopcountInstruction() ? AnnealFast(s, go, maxSteps, globalBest, publish)
                                 : AnnealPortable(s, go, maxSteps, globalBest, publish);
}

// Runs one search until go turns false or after maxSteps steps (0: no limit); its shortest cover is kept
// in s.best, and publish receives every cover shorter than the shortest of all threads.
template <class Publish>
[[gnu::always_inline]] inline std::int64_t SearchLoop(LocalSearch& s, const std::atomic<bool>& go,
                                                      std::int64_t maxSteps,
                                                      const std::atomic<std::int64_t>& globalBest,
                                                      Publish& publish) {
    std::int64_t steps = 0;
    // A search that has found nothing shorter for so many steps starts again from its shortest cover,
    // perturbed; each restart that finds nothing waits twice as long before the next.
    const std::int64_t firstPatience = std::max<std::int64_t>(RestartSteps, 50 * std::int64_t(s.best.size()));
    std::int64_t patience = firstPatience, lastBetter = 0;
    while (go.load(std::memory_order_relaxed) && (maxSteps == 0 || steps < maxSteps)) {
        if (s.deficient.empty()) {
            if (s.chosen.size() < s.best.size()) {
                s.best = s.chosen;
                lastBetter = steps;
                patience = firstPatience;
                if (std::int64_t(s.best.size()) < globalBest.load(std::memory_order_relaxed)) publish(s.best);
            }
            if (s.chosen.size() <= 1) break;
            s.Remove(s.Cheapest(std::numeric_limits<std::uint32_t>::max()));
            continue;
        }
        if (s.restartable && steps - lastBetter > patience && s.best.size() > 2) {
            s.Restart(s.best, 1 + int(s.rng() % std::uint64_t(std::max<std::size_t>(2, s.best.size() / 8))));
            lastBetter = steps;
            patience = std::min(2 * patience, 16 * firstPatience);
            ++s.restarts;
            continue;
        }
        s.Step();
        ++steps;
    }
    return steps;
}

template <class Publish>
TESSOR_SEARCH_KERNEL std::int64_t SearchFast(LocalSearch& s, const std::atomic<bool>& go,
                                             std::int64_t maxSteps,
                                             const std::atomic<std::int64_t>& globalBest, Publish& publish) {
    return SearchLoop(s, go, maxSteps, globalBest, publish);
}

template <class Publish>
[[gnu::noinline]] std::int64_t SearchPortable(LocalSearch& s, const std::atomic<bool>& go,
                                              std::int64_t maxSteps,
                                              const std::atomic<std::int64_t>& globalBest, Publish& publish) {
    return SearchLoop(s, go, maxSteps, globalBest, publish);
}

template <class Publish>
std::int64_t RunSearch(LocalSearch& s, const std::atomic<bool>& go, std::int64_t maxSteps,
                       const std::atomic<std::int64_t>& globalBest, Publish&& publish) {
    return PopcountInstruction() ? SearchFast(s, go, maxSteps, globalBest, publish)
                                 : SearchPortable(s, go, maxSteps, globalBest, publish);
}

}  // namespace

bool IsValidOptimumTarget(const ReductionTarget& target, int numbersDrawn) {
    return IsValidTarget(target, numbersDrawn) && !target.maxReturns;
}

OptimumReductionJob::OptimumReductionJob(const ReductionTarget& target, const LineList& full,
                                         const OptimumEffort& effort, const Clock* clock)
    : m_target(target), m_effort(effort), m_clock(clock) {
    m_target.maxReturns = false;
    const std::size_t n = std::size_t(full.Count());
    m_lines.reserve(n);
    m_masks.reserve(n);
    full.ForEach([&](const Line& line) {
        m_lines.push_back(line);
        m_masks.push_back(NumberMask(line));
    });
    if (!m_fullList.Reserve(full.Count())) throw std::bad_alloc();
    for (const Line& l : m_lines) (void)m_fullList.Append(l);
    m_fullIndex.Assign(m_masks);
    m_need.assign(n, 0);
    m_best.reserve(n);
}

OptimumReductionJob::~OptimumReductionJob() = default;

std::vector<std::uint32_t> OptimumReductionJob::BestPositions() const {
    std::lock_guard lock(m_bestMutex);
    return m_best;
}

std::vector<Line> OptimumReductionJob::BestLines() const {
    std::vector<Line> out;
    std::lock_guard lock(m_bestMutex);
    out.reserve(m_best.size());
    for (std::uint32_t p : m_best) out.push_back(m_lines[p]);
    return out;
}

void OptimumReductionJob::Publish(const std::vector<std::uint32_t>& positions) {
    std::lock_guard lock(m_bestMutex);
    if (!m_best.empty() && positions.size() >= m_best.size()) return;
    m_best = positions;
    m_bestCount.store(std::int64_t(positions.size()));
}

CoverageStats OptimumReductionJob::Measure(const std::vector<std::uint32_t>& positions) const {
    std::vector<std::uint64_t> kept;
    kept.reserve(positions.size());
    for (std::uint32_t p : positions) kept.push_back(m_masks[p]);
    CoverageStats stats;
    MeasureCoverage(stats, m_masks, CoverageIndex(kept));
    return stats;
}

// Checked from the kept lines alone, with none of the search's counts.
bool OptimumReductionJob::HoldsGuarantee(const std::vector<std::uint32_t>& positions) const {
    std::vector<std::uint64_t> kept;
    for (std::uint32_t p : positions) kept.push_back(m_masks[p]);
    const CoverageIndex keptIndex(kept);
    for (std::size_t e = 0; e < m_lines.size(); ++e)
        if (keptIndex.CountAtLeast(m_lines[e], m_target.numbersCorrect) < m_need[e]) return false;
    return true;
}

void OptimumReductionJob::Run(const std::atomic<bool>& running, ReductionListener& listener) {
    const auto start = Steady::now();
    const auto deadline = start + std::chrono::duration_cast<Steady::duration>(
                                      std::chrono::duration<double>(std::max(0.0, m_effort.seconds)));
    std::uint32_t seed;
    if (m_target.seed)
        seed = *m_target.seed;
    else
        seed = m_clock ? std::uint32_t(m_clock->TickMs() % SeedRange) : 1;

    std::atomic<bool> go{true};
    int lastPercent = -1;
    // Watches the stop flag and the time on this thread while helpers work.
    const auto watch = [&](const std::function<bool()>& finished) {
        while (!finished()) {
            if (!running.load(std::memory_order_relaxed) || Steady::now() >= deadline) {
                go.store(false);
                return;
            }
            const double used = std::chrono::duration<double>(Steady::now() - start).count();
            const int percent =
                m_effort.seconds > 0 ? std::min(100, int(used * 100 / m_effort.seconds)) : 100;
            if (percent > lastPercent) {
                lastPercent = percent;
                listener.PassesProgress(percent);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    };

    // 1. The standard reduction, its passes shared by two threads.
    ReductionTarget half = m_target;
    half.passes = std::max(1, (m_target.passes + 1) / 2);
    std::vector<Line> startLines;
    try {
        StdRandom r0, r1;
        ReductionTarget t0 = half, t1 = half;
        t0.seed = seed;
        t1.seed = seed + 7919;
        t1.passes = std::max(1, m_target.passes - half.passes);
        ReductionJob j0(t0, m_fullList, r0, nullptr);
        ReductionJob j1(t1, m_fullList, r1, nullptr);
        ReductionListener quiet0, quiet1;
        std::atomic<int> done{0};
        std::thread helper([&] {
            j1.Run(go, quiet1);
            ++done;
        });
        std::thread first([&] {
            j0.Run(go, quiet0);
            ++done;
        });
        watch([&] { return done.load() == 2; });
        first.join();
        helper.join();
        const ReductionJob* better = &j0;
        if (j1.Best().count > 0 && (j0.Best().count == 0 || j1.Best().count < j0.Best().count)) better = &j1;
        startLines = better->BestLines();
    } catch (const std::bad_alloc&) {
        startLines.clear();  // no memory for the standard start: nothing to offer
    }
    if (startLines.empty()) {
        // Stopped before the standard reduction had a list: nothing to offer, as there.
        m_bestStats.Reset();
        listener.ReductionDone();
        return;
    }
    const std::vector<std::uint32_t> startPos = PositionsOf(startLines, m_lines);
    {
        // What the start gives each line is what the guarantee asks (capped at N): the standard's lists
        // give every line min(N, what the full list can give).
        std::vector<std::uint64_t> kept;
        for (std::uint32_t p : startPos) kept.push_back(m_masks[p]);
        const CoverageIndex startIndex(kept);
        for (std::size_t e = 0; e < m_lines.size(); ++e)
            m_need[e] = std::uint8_t(std::min<std::int64_t>(
                m_target.winningEntries, startIndex.CountAtLeast(m_lines[e], m_target.numbersCorrect)));
    }
    Publish(startPos);
    m_counters.standardCount = std::int64_t(startPos.size());
    listener.BestListChanged(std::int64_t(startPos.size()), Measure(startPos));

    // 2. The local search on both threads, from the standard's list. Each keeps its own shortest cover;
    // the first thread's wins a tie, so a seeded run with a step limit repeats exactly.
    std::vector<std::uint32_t> found[2];
    if (go.load() && startPos.size() > 1) {
        try {
            const LineLookup lookup(m_masks);
            int highest = 0;
            for (std::uint64_t m : m_masks) highest = std::max(highest, 63 - std::countl_zero(m | 1));
            std::atomic<int> done{0};
            std::int64_t stepsOf[2] = {0, 0}, restartsOf[2] = {0, 0};
            // A whole lottery (at least half of all its lines): the lines one number away from a chosen
            // line are nearly all there, so both threads anneal.
            bool whole = false;
            if (!m_masks.empty()) {
                const int drawn = std::popcount(m_masks[0]);
                double all = 1;
                for (int i = 0; i < drawn; ++i) all = all * double(highest - i) / double(i + 1);
                whole = 2 * double(m_masks.size()) >= all;
            }
            const auto search = [&](int t) {
                try {
                    if (whole) {
                        Annealing state(m_lines, m_masks, m_fullIndex, m_need, m_target.numbersCorrect,
                                        std::uint64_t(seed) * 2 + std::uint64_t(t), lookup);
                        if (t == 0) {
                            // The first thread cools more slowly and now and then takes a wider step.
                            state.hot = 0.8;
                            state.cold = 0.1;
                            state.roundMoves = 80000;
                            state.wide = 8;
                        }
                        state.Start(startPos);
                        state.best = startPos;
                        stepsOf[t] =
                            RunAnnealing(state, go, m_effort.maxSteps, m_bestCount,
                                         [&](const std::vector<std::uint32_t>& cover) { Publish(cover); });
                        found[t] = std::move(state.best);
                        restartsOf[t] = state.restarts;
                        ++done;
                        return;
                    }
                    LocalSearch state(m_lines, m_masks, m_fullIndex, m_need, m_target.numbersCorrect,
                                      std::uint64_t(seed) * 2 + std::uint64_t(t));
                    if (state.Start(startPos) > DenseNeighbours) {
                        state.lookup = &lookup;
                        state.highest = highest;
                    }
                    state.best = startPos;
                    if (t == 1) {
                        // The second thread keeps lines it dropped out for a while, now and then takes a
                        // random candidate and starts again from its shortest cover, perturbed, when it
                        // stalls: another neighbourhood than the first thread's steady weighted search.
                        state.tenure = 2 + std::int64_t(startPos.size() / 16);
                        state.noise = 16;
                        state.restartable = true;
                    }
                    stepsOf[t] = RunSearch(state, go, m_effort.maxSteps, m_bestCount,
                                           [&](const std::vector<std::uint32_t>& cover) { Publish(cover); });
                    found[t] = std::move(state.best);
                    restartsOf[t] = state.restarts;
                } catch (const std::bad_alloc&) {
                    // This thread had no memory for its search; the other's result stands.
                }
                ++done;
            };
            std::thread helper(search, 1);
            std::thread first(search, 0);
            std::int64_t shown = std::int64_t(startPos.size());
            watch([&] {
                const std::int64_t now = m_bestCount.load();
                if (now < shown) {
                    shown = now;
                    listener.BestListChanged(now, Measure(BestPositions()));
                }
                return done.load() == 2;
            });
            go.store(false);
            first.join();
            helper.join();
            m_counters.steps = stepsOf[0] + stepsOf[1];
            m_counters.restarts = restartsOf[0] + restartsOf[1];
        } catch (const std::bad_alloc&) {
            // No memory for the lookup: the standard's list stands.
        }
    }
    {
        std::vector<std::uint32_t>* pick = &found[0];
        if (found[0].empty() || (!found[1].empty() && found[1].size() < found[0].size())) pick = &found[1];
        std::lock_guard lock(m_bestMutex);
        if (!pick->empty()) m_best = *pick;
        m_bestCount.store(std::int64_t(m_best.size()));
    }

    // The list is offered only once its lines are seen to hold the guarantee.
    std::vector<std::uint32_t> kept = BestPositions();
    m_counters.verified = HoldsGuarantee(kept);
    if (!m_counters.verified) {
        m_counters.fellBack = true;
        std::lock_guard lock(m_bestMutex);
        m_best = startPos;
        m_bestCount.store(std::int64_t(startPos.size()));
        kept = startPos;
    }
    m_bestStats = Measure(kept);
    if (std::int64_t(kept.size()) < m_counters.standardCount)
        listener.BestListChanged(std::int64_t(kept.size()), m_bestStats);
    listener.PassesProgress(100);
    listener.ReductionDone();
}

// ---- the holder ----

OptimumReducer::OptimumReducer(ReductionListener* listener) {
    SetListener(listener);
}

OptimumReducer::~OptimumReducer() {
    Stop();
    Wait();
}

void OptimumReducer::Wait() {
    if (m_thread.joinable()) m_thread.join();
}

bool OptimumReducer::Start(const ReductionTarget& target, const OptimumEffort& effort,
                           const LineList& current, int numbersDrawn, ReductionState& state,
                           const Clock& clock, Prompt& prompt) {
    if (m_active.load() || m_toFinish) return false;
    Wait();
    if (!IsValidOptimumTarget(target, numbersDrawn) || current.Count() < 2) return false;
    state.reducedBy = target.numbersCorrect;
    state.resultsShown = 0;
    try {
        m_job = std::make_unique<OptimumReductionJob>(target, current, effort, &clock);
    } catch (const std::bad_alloc&) {
        m_job.reset();
        state.reducedBy = 0;
        prompt.Tell(msg::OutOfMemory, Icon::Warning);
        return false;
    }
    m_running = true;
    m_active = true;
    m_toFinish = true;
    m_thread = std::thread([this] {
        m_job->Run(m_running, *m_listener);
        m_active = false;
    });
    return true;
}

ReductionOutcome OptimumReducer::Finish(LineList& current, ReductionState& state, Prompt& prompt) {
    if (!m_toFinish) return ReductionOutcome();
    m_toFinish = false;
    Wait();
    const bool stopped = !m_running.load();
    m_running = false;
    const ReductionOutcome out =
        FinishReduction(current, state, prompt, m_job->BestLines(), m_job->BestStats(), stopped);
    m_job.reset();
    return out;
}

}  // namespace tessor
