/*
 * Builds and runs the per-line filter tests of a FilterRecord. The setup functions turn the
 * record's configuration and lottery tables into flat prepared data: accept rows per group
 * category, banker flags, bit masks for pairs and triads, sorted number sets and history draw
 * masks. OrderTests ranks the categories by the expected number of lines their selected groups
 * admit. FillTestTable then writes one function pointer per slot in that order, choosing strict or
 * tolerant group tests and the all-sets or tolerant sets test. Each test reads `current` and this
 * prepared data, and only the tolerant group tests write failCount.
 */
#include "filters/filter_record.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "lottery/popcount.h"

namespace tessor {
namespace {

using Bytes = const std::uint8_t*;

std::uint64_t LineMask(Bytes n) {
    // Bit 0 stands for the pad of a 5-number line and is never part of a filter's numbers.
    return ((1ull << n[0]) | (1ull << n[1]) | (1ull << n[2]) | (1ull << n[3]) | (1ull << n[4]) |
            (1ull << n[5])) &
           ~1ull;
}

// Chosen at compile time, so each instantiated test holds only its own classification. Counting
// categories count flagged numbers in the line (odd, low, outer, last draw). Width and sum map a
// raw value to a group through tables. 15..19 are spacing categories with index C - 15. Every C
// not listed is a pattern category, reached through PatternSlotOf.
template <int C>
inline int GroupIndex(const FilterRecord& e) {
    const Bytes n = e.current.data();
    const GroupTables& t = e.tables;
    if constexpr (C == 0)
        return classify::Count(t.odd, n);
    else if constexpr (C == 1)
        return classify::Count(t.low, n);
    else if constexpr (C == 2)
        return classify::Count(t.outer, n);
    else if constexpr (C == 3)
        return classify::Consecutive(t, n);
    else if constexpr (C == 4)
        return t.widthGroup[classify::Width(n, t.lastIndex)];
    else if constexpr (C == 5)
        return t.sumGroup[classify::Sum(n)];
    else if constexpr (C == 8)
        return classify::Count(e.lastDrawFlags, n);
    else if constexpr (C >= 15 && C <= 19)
        return classify::Spacing(t, C - 15, n);
    else if constexpr (C == 20)
        return t.userWidthGroup[classify::Width(n, t.lastIndex)];
    else if constexpr (C == 21)
        return t.userSumGroup[classify::Sum(n)];
    else
        return classify::Pattern(t, PatternSlotOf(C), n);
}

// Returns the accept byte of the line's group, and AcceptsCurrent stops at a 0.
template <int C>
int Strict(FilterRecord& e) {
    return e.accept[C][GroupIndex<C>(e)];
}

// A miss in a must-pass category rejects at once. Any other miss is counted, and the line goes on
// while the running count stays within allowFailNow. Example with allowFailNow 2: the first two
// misses give failCount 1 and 2 and pass, and a third gives 3 > 2 and rejects.
template <int C>
int Tolerant(FilterRecord& e) {
    if (e.accept[C][GroupIndex<C>(e)]) return 1;
    if (e.config.mustPass[C]) return 0;
    // The increment comes before the comparison, so the miss being judged is already counted.
    // AcceptsCurrent later checks the final failCount against minFailCategories.
    return ++e.failCount <= e.allowFailNow;
}

// Expands at compile time to pointers to Strict<0>..Strict<N-1>, so a category number indexes its
// test directly.
template <std::size_t... C>
constexpr std::array<FilterTest, sizeof...(C)> StrictTable(std::index_sequence<C...>) {
    return {&Strict<int(C)>...};
}
template <std::size_t... C>
constexpr std::array<FilterTest, sizeof...(C)> TolerantTable(std::index_sequence<C...>) {
    return {&Tolerant<int(C)>...};
}
constexpr auto kStrict = StrictTable(std::make_index_sequence<GroupCategoryCount>());
constexpr auto kTolerant = TolerantTable(std::make_index_sequence<GroupCategoryCount>());

// With ballPosition p in 1..6, only byte p - 1 is checked for membership. Otherwise the member
// count in the line must lie in minCount..maxCount, so a prepared set with range 1..0 never
// passes.
bool SetPasses(const FilterRecord::PreparedSet& s, Bytes n) {
    if (s.ballPosition > 0) return s.member[n[s.ballPosition - 1]] != 0;
    const int count = classify::Count(s.member, n);
    return count >= s.minCount && count <= s.maxCount;
}

int CombosPass(const std::array<FilterRecord::PreparedCombos, MaxComboFilters>& filters, int active,
               Bytes n) {
    const std::uint64_t line = LineMask(n);
    for (int f = 0; f < active; ++f) {
        const auto& filter = filters[f];
        int count = 0;
        for (int i = 0; i < filter.count; ++i) count += (line & filter.masks[i]) == filter.masks[i];
        if (count < filter.minCount || count > filter.maxCount) return 0;
    }
    return 1;
}

// Numbers outside 1..63 get no bit, so they add nothing to a mask.
std::uint64_t NumberBit(int n) {
    return n >= 1 && n <= 63 ? 1ull << n : 0;
}

// Packs the active filters to the front of `out` in their order and returns how many there are;
// CombosPass reads only that many. Each combination becomes one mask of its numbers' bits.
template <class Filter>
int PrepareCombos(const std::array<Filter, MaxComboFilters>& filters,
                  std::array<FilterRecord::PreparedCombos, MaxComboFilters>& out) {
    int active = 0;
    for (const Filter& f : filters) {
        if (!f.active) continue;
        auto& p = out[active++];
        p = {};
        p.minCount = f.minCount;
        p.maxCount = f.maxCount;
        p.count = f.Count();
        for (int i = 0; i < p.count; ++i) {
            std::uint64_t mask = 0;
            bool valid = true;
            for (int number : f.At(i)) {
                valid = valid && NumberBit(number) != 0;
                mask |= NumberBit(number);
            }
            // A combination naming no valid number can never be in a line; no line mask holds bit 0.
            p.masks[i] = valid ? mask : ~0ull;
        }
    }
    return active;
}

}  // namespace

// An out-of-range category gives nullptr, which AcceptsCurrent treats as the end of the table.
FilterTest StrictTest(int c) {
    return c >= 0 && c < GroupCategoryCount ? kStrict[c] : nullptr;
}
FilterTest TolerantTest(int c) {
    return c >= 0 && c < GroupCategoryCount ? kTolerant[c] : nullptr;
}

// Passes only when the count of banker numbers in the line equals the value held in the Bankers
// category's first slot. This test counts no failures.
int BankersTest(FilterRecord& e) {
    return classify::Count(e.bankers, e.current.data()) == e.config.selected[category::Bankers][0];
}

int PairsTest(FilterRecord& e) {
    return CombosPass(e.pairs, e.pairCount, e.current.data());
}
int TriadsTest(FilterRecord& e) {
    return CombosPass(e.triads, e.triadCount, e.current.data());
}

int AllSetsTest(FilterRecord& e) {
    const Bytes n = e.current.data();
    for (const auto& s : e.sets) {
        if (!SetPasses(s, n)) return 0;
    }
    return 1;
}

// Walks the sets in prepared order with two budgets: passes use up setsMayPass, and misses use up
// allowFailSets, except that a locked set may never miss. Example with 4 sets, minFailSets 1 and
// allowFailSets 2: a line passing all 4 is rejected at the fourth, and a line missing 3 is
// rejected at its third miss.
int TolerantSetsTest(FilterRecord& e) {
    const Bytes n = e.current.data();
    int passesLeft = e.setsMayPass;
    int failsLeft = e.config.allowFailSets;
    for (const auto& s : e.sets) {
        if (SetPasses(s, n)) {
            if (passesLeft-- <= 0) return 0;  // at least minFailSets sets must fail
        } else {
            if (s.locked) return 0;
            if (failsLeft-- <= 0) return 0;
        }
    }
    return 1;
}

// The first draw that shares m >= 2 numbers with the line, where flags[m] is set, decides the
// result as flags[1] != 0. With no such draw the result is flags[1] == 0, so flags[1] flips the
// outcome. Example: with flags[3] set and flags[1] 0, a line sharing three numbers with a draw in
// use is rejected.
int HistoryTest(FilterRecord& e) {
    const std::uint64_t line = LineMask(e.current.data());
    const auto& flags = e.config.historyFlags;
    return WithPopcount([&] {
        for (std::uint64_t draw : e.historyDraws) {
            const int m = std::popcount(line & draw);
            if (m >= 2 && flags[m]) return int(flags[1] != 0);
        }
        return int(flags[1] == 0);
    });
}

void LoadLotteryData(FilterRecord& record, const FilterCatalogue& catalogue) {
    record.tables = catalogue.Tables();
}

void LoadDraws(FilterRecord& record, const DrawHistory& history, int drawsInUse) {
    const int k = record.tables.drawn;
    record.lastDrawFlags.fill(0);
    if (!history.Empty()) record.lastDrawFlags = DrawFlags(history.At(1), k);
    // Cleared after the copy, so the pad byte of a 5-number line never counts as a last-draw
    // number.
    record.lastDrawFlags[0] = 0;
    record.historyDraws.clear();
    // A negative drawsInUse loads no draws, and a count above the history's size loads all of it.
    const std::size_t d = std::min<std::size_t>(std::max(drawsInUse, 0), history.Count());
    for (std::size_t p = 1; p <= d; ++p) {
        const DrawRecord& draw = history.At(p);
        std::uint64_t mask = 0;
        // Only the k main numbers go into the mask; bonus numbers do not.
        for (int i = 0; i < k; ++i) mask |= NumberBit(draw.numbers[i]);
        record.historyDraws.push_back(mask);
    }
}

void OrderTests(const FilterRecord& record, std::array<int, CategoryCount>& position) {
    const FilterConfig& config = record.config;
    position.fill(-1);
    std::array<std::int64_t, GroupCategoryCount> cost{};
    std::array<bool, GroupCategoryCount> inUse{};
    for (int c = 0; c < GroupCategoryCount; ++c) {
        // A category the lottery does not have (a layout of another shape, Outer - Inner without coupon
        // data, the sixth spacing of a 5-number lottery) cannot be tested and is left out.
        inUse[c] = config.InUse(c) && record.tables.exists[c];
        if (!inUse[c]) continue;
        for (int slot = 0; slot < MaxGroups; ++slot) {
            if (config.selected[c][slot]) cost[c] += record.tables.expected[c][slot];
        }
    }
    // A must-pass miss ends the line, while other misses only count. Adding the largest must-pass
    // cost to every other costed category puts all must-pass categories first. Example: must-pass
    // costs 50 and 900 with an optional cost of 10 turns the optional cost into 910.
    if (record.allowFailNow > 0) {
        std::int64_t most = 0;
        for (int c = 0; c < GroupCategoryCount; ++c) {
            if (inUse[c] && config.mustPass[c] == 1) most = std::max(most, cost[c]);
        }
        for (int c = 0; c < GroupCategoryCount; ++c) {
            if (cost[c] > 0 && config.mustPass[c] != 1) cost[c] += most;
        }
    }
    int next = 0;
    // A category whose selected groups no line reaches rejects (or misses) every line: test it first.
    for (int c = 0; c < GroupCategoryCount; ++c) {
        // Only categories in use are placed here, since cost also stays 0 for categories left out.
        if (inUse[c] && cost[c] == 0) position[c] = next++;
    }
    // Repeated minimum selection places cheaper categories first, so the tests most likely to
    // reject run early. The strict < keeps the lower number on equal costs, and zeroing a cost
    // removes that category from the search.
    for (;;) {
        int best = -1;
        for (int c = 0; c < GroupCategoryCount; ++c) {
            if (cost[c] > 0 && (best < 0 || cost[c] < cost[best])) best = c;
        }
        if (best < 0) break;
        position[best] = next++;
        cost[best] = 0;
    }
    // These follow in a fixed order after all group categories and have no exists check.
    for (int c : {category::Bankers, category::NumberPairs, category::NumberTriads, category::NumberSets,
                  category::HistoryFilter}) {
        if (config.InUse(c)) position[c] = next++;
    }
}

int FillTestTable(FilterRecord& record) {
    FilterConfig& config = record.config;
    record.tests.fill(nullptr);
    std::array<int, CategoryCount> position{};
    OrderTests(record, position);

    record.lastDrawFlags[0] = 0;  // the pad of a 5-number line is no number of the draw
    const bool tolerant = record.allowFailNow >= 1;
    for (int c = 0; c < GroupCategoryCount; ++c) {
        auto& row = record.accept[c];
        row.fill(0);
        for (int slot = 0; slot < MaxGroups; ++slot) {
            // User category tables give group j + 1 for range j and 0 for a value in no range.
            // Shifting by one keeps group 0 rejected.
            row[IsUserCategory(c) ? slot + 1 : slot] = config.selected[c][slot] != 0;
        }
        // One strict or tolerant choice covers the whole table.
        if (position[c] >= 0) record.tests[position[c]] = tolerant ? kTolerant[c] : kStrict[c];
    }

    record.bankers.fill(0);
    // Only numbers 1..63 are copied, the range the 64-entry table holds.
    for (int n = 1; n < 64 && n <= 100; ++n) record.bankers[n] = config.bankerFlags[n] != 0;
    record.pairCount = PrepareCombos(config.pairFilters, record.pairs);
    record.triadCount = PrepareCombos(config.triadFilters, record.triads);

    if (position[category::Bankers] >= 0) record.tests[position[category::Bankers]] = &BankersTest;
    if (position[category::NumberPairs] >= 0) record.tests[position[category::NumberPairs]] = &PairsTest;
    if (position[category::NumberTriads] >= 0) record.tests[position[category::NumberTriads]] = &TriadsTest;
    // With no set failures allowed, the simpler all-sets test is used.
    if (position[category::NumberSets] >= 0)
        record.tests[position[category::NumberSets]] =
            config.allowFailSets < 1 ? &AllSetsTest : &TolerantSetsTest;
    if (position[category::HistoryFilter] >= 0)
        record.tests[position[category::HistoryFilter]] = &HistoryTest;
    return position[category::HistoryFilter] >= 0 ? 1 : 0;
}

void PrepareNumberSets(FilterRecord& record) {
    FilterConfig& config = record.config;
    const int n = record.tables.highest, k = record.tables.drawn;
    auto& sets = config.numberSets;
    // Sets without members among 1..highest are dropped before counting and sorting.
    std::erase_if(sets, [&](const NumberSet& s) { return s.MemberCount(n) == 0; });
    for (NumberSet& s : sets) {
        // A pass count of 0 means not yet computed, so it is computed from highest and drawn.
        if (s.passCount == 0) s.passCount = SetPassCount(s, n, k);
    }
    // Re-inserted one by one in their old order: before the first placed set with a larger pass count;
    // with set failures allowed, locked sets before every unlocked one.
    const bool locksFirst = config.allowFailSets > 0;
    std::vector<NumberSet> placed;
    placed.reserve(sets.size());
    // Insertion breaks only before a strictly larger pass count, so equal counts keep their old
    // order. Example: counts 30, 10, 30, 5 are placed as 5, 10, 30, 30, with the two 30s in their
    // former order.
    for (NumberSet& s : sets) {
        auto at = placed.begin();
        for (; at != placed.end(); ++at) {
            if (locksFirst && s.locked && !at->locked) break;
            if (locksFirst && !s.locked && at->locked) continue;
            if (at->passCount > s.passCount) break;
        }
        placed.insert(at, std::move(s));
    }
    sets = std::move(placed);

    record.sets.clear();
    for (const NumberSet& s : sets) {
        FilterRecord::PreparedSet p;
        // Only members 1..63 that are also at most highest are copied into the 64-entry table.
        for (int x = 1; x < 64 && x <= n; ++x) p.member[x] = s.members[x] != 0;
        p.minCount = s.minCount;
        p.maxCount = s.maxCount;
        p.ballPosition = s.ballPosition;
        if (s.ballPosition < 0 || s.ballPosition > 6) {  // no such ball: the set cannot pass
            p.ballPosition = 0;
            p.minCount = 1;
            p.maxCount = 0;
        }
        p.locked = s.locked;
        record.sets.push_back(p);
    }
    // If minFailSets exceeds the set count this is negative, and TolerantSetsTest then rejects at
    // the first set a line passes.
    record.setsMayPass = int(sets.size()) - config.minFailSets;
}

}  // namespace tessor
