/*
 * Searches the last n draws for number sets that cover many of them, where a draw is covered when
 * it holds between minCount and maxCount of the set's numbers. The constructor turns each draw
 * into a 64-bit mask, and Step then handles one first draw per call so the caller can run the
 * search in slices. Each candidate starts as the union of two draws and grows by absorbing draws
 * that share enough numbers with it. Consider scores each candidate, drops duplicates and
 * over-full levels, and inserts survivors into the ordered results. Memory failures set a flag
 * instead of escaping.
 */
#include "stats/winning_sets.h"

#include <algorithm>
#include <bit>
#include <new>

#include <fmt/printf.h>

#include "lottery/popcount.h"
#include "stats/draw_signature.h"
#include "stats/messages.h"

namespace tessor {

std::vector<int> WinningSet::Numbers() const {
    std::vector<int> numbers;
    for (int n = 1; n < 64; ++n)
        if (members >> n & 1) numbers.push_back(n);
    return numbers;
}

WinningSetSearch::WinningSetSearch(const LotteryDef& def, const DrawHistory& history, int n, int minCount,
                                   int maxCount)
    : m_n(std::clamp(n, 0, static_cast<int>(history.Count()))),
      m_drawn(std::clamp(def.NumbersDrawn, 0, 6)),
      m_minCount(minCount),
      m_maxCount(maxCount),
      m_maxSize(std::clamp(def.HighestNumber - 1, 0, MaxWinningSetSize)) {
    try {
        m_draws.reserve(static_cast<std::size_t>(m_n));
        for (int p = 1; p <= m_n; ++p)
            m_draws.push_back(NumberMask(history.At(static_cast<std::size_t>(p)), m_drawn));
    } catch (const std::bad_alloc&) {
        m_outOfMemory = true;
    }
}

bool WinningSetSearch::Step() {
    if (Done()) return false;
    const int a = m_next++;
    try {
        // Both popcounts below (and those of Consider) run a few billion times over a long history.
        WithPopcount([&] {
            for (int b = a + 1; b < m_n; ++b) {
                std::uint64_t set = m_draws[a] | m_draws[b];
                // The overlap needed for absorption starts at every number drawn and relaxes to 1.
                // Each level starts from the set the previous level left. Because the set grows
                // during the pass, later draws are compared against the enlarged set.
                for (int e = m_drawn; e >= 1; --e) {
                    const std::uint64_t before = set;
                    bool tooLarge = false;
                    for (std::uint64_t draw : m_draws) {
                        if (std::popcount(draw & set) < e) continue;
                        set |= draw;
                        if (std::popcount(set) > m_maxSize) {
                            tooLarge = true;
                            break;
                        }
                    }
                    if (tooLarge) {
                        // A level that makes the set exceed m_maxSize is undone, and the next,
                        // looser level is tried from the earlier set.
                        set = before;
                        continue;
                    }
                    // Only levels that actually enlarged the set produce a candidate, so the plain
                    // union of two draws is never scored by itself.
                    if (set != before) Consider(set);
                }
            }
        });
    } catch (const std::bad_alloc&) {
        m_outOfMemory = true;
        return false;
    }
    return !Done();
}

void WinningSetSearch::Consider(std::uint64_t set) {
    WinningSet result;
    result.members = set;
    result.size = std::popcount(set);
    for (int p = 0; p < m_n; ++p) {
        const int held = std::popcount(m_draws[p] & set);
        if (held < m_minCount || held > m_maxCount) continue;
        if (result.coverage < 5) result.positions[result.coverage] = p + 1;
        ++result.coverage;
    }
    // The required coverage grows with history length and set size. For n = 250 and a 12-number
    // set it is max(3, 2 + 4) = 6.
    const int required = std::max(3, m_n / 100 + result.size / 3);
    if (result.coverage < required) return;
    // Margins of 100 or more all share level 100.
    const int level = std::min(result.coverage - required, 100);
    int& held = m_held[result.size][level];
    // The duplicate check comes before the count, so a set found again does not use up a slot at
    // its level.
    if (held >= WinningSetsPerLevel || m_sets.count(set)) return;
    m_sets.insert(set);
    ++held;
    // Smaller sets come first, then greater coverage, then earlier covered draws, compared
    // position by position.
    const auto before = [](const WinningSet& x, const WinningSet& y) {
        if (x.size != y.size) return x.size < y.size;
        if (x.coverage != y.coverage) return x.coverage > y.coverage;
        return x.positions < y.positions;
    };
    // upper_bound places a new result after any equal ones, so ties keep the order in which they
    // were found.
    m_results.insert(std::upper_bound(m_results.begin(), m_results.end(), result, before), result);
}

std::string WinningSetsTitle(int n) {
    return fmt::sprintf(msg::WinningSetsTitle, n);
}

std::string WinningSetRow(const WinningSet& set) {
    std::string row = fmt::sprintf(msg::WinningSetRowStart, set.size, set.coverage);
    for (int p : set.positions)
        row += p ? fmt::sprintf(msg::WinningSetPosition, p) : msg::WinningSetNoPosition;
    return row;
}

std::string WinningSetsSummary(std::size_t results, int minCount, int maxCount) {
    return fmt::format("{} {} {} {} {} {}", results, msg::WinningSetsSummary, minCount,
                       msg::WinningSetsSummaryAnd, maxCount, msg::WinningSetsSummaryEnd);
}

bool SetHasNumbers(const NumberSet& set, int highestNumber) {
    return set.MemberCount(highestNumber) > 0;
}

std::string LoadWinningSet(NumberSet& set, const WinningSet& result, LoadSetMode mode, int highestNumber) {
    const int top = std::clamp(highestNumber, 0, 100);
    if (mode == LoadSetMode::Add) {
        int total = 0;
        for (int n = 1; n <= top; ++n) total += set.members[n] != 0 || (n < 64 && (result.members >> n & 1));
        // Adding is refused when the union would contain every number up to highestNumber. In that
        // case the set is left untouched and the message is returned.
        if (total >= top) return fmt::sprintf(msg::TooManyNumbers, highestNumber);
    } else {
        // Every mode other than Add replaces the current members.
        set.members.fill(0);
    }
    // Only numbers 1..63 can come from the mask, and none above highestNumber, capped at 100, are
    // set.
    for (int n = 1; n <= top && n < 64; ++n)
        if (result.members >> n & 1) set.members[n] = 1;
    set.Changed();
    return {};
}

}  // namespace tessor
