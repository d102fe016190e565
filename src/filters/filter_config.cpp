/*
 * Holds the edit operations on a FilterConfig. Every Add and Remove for a number filter updates
 * both the filter data and its activity row in `selected`, so InUse and AnySelected can judge a
 * category by its row alone. Pair and triad filters share template helpers for placing whole
 * filters into one of the fixed places and for adding single combos to a filter. Refusals come
 * back as an AddResult; an empty message means the refusal is silent.
 */
#include "filters/filter_config.h"

#include <fmt/printf.h>

#include <algorithm>

#include "filters/messages.h"

namespace tessor {

bool FilterConfig::InUse(int c) const {
    // A category number outside 0..27 is never in use.
    if (c < 0 || c >= CategoryCount) return false;
    return std::any_of(selected[c].begin(), selected[c].end(), [](std::int32_t v) { return v != 0; });
}

bool FilterConfig::AnySelected() const {
    for (int c = 0; c < CategoryCount; ++c) {
        // Bonus Balls does not count toward "any selected".
        if (c != category::BonusBalls && InUse(c)) return true;
    }
    return false;
}

// Refused when bankers already exist. Otherwise up to five distinct numbers in 1..100 are taken in
// the given order, skipping zero, out-of-range values and repeats: {4,4,0,9} gives bankers 4 and 9
// with a count of 2.
AddResult AddBankers(FilterConfig& config, std::span<const int> numbers) {
    if (config.BankerCount() > 0) return {false, msg::BankersExist};
    config.bankerFlags.fill(0);
    int count = 0;
    for (int n : numbers) {
        if (count == 5) break;
        if (n < 1 || n > 100 || config.bankerFlags[n]) continue;
        config.bankerFlags[n] = 1;
        ++count;
    }
    // The banker count lives in the activity row; no valid number gives count 0 and a silent
    // refusal.
    config.selected[category::Bankers][0] = count;
    return {count > 0, {}};
}

void RemoveBankers(FilterConfig& config) {
    config.bankerFlags.fill(0);
    config.selected[category::Bankers].fill(0);
}

AddResult AddBonusBalls(FilterConfig& config, std::span<const int> values, int bonusBallsDrawn) {
    // Refused while a choice exists; values of 0 or below are dropped, then sorted and
    // deduplicated: {5,0,5,2} becomes {2,5}.
    if (!config.bonusChoice.empty()) return {false, msg::BonusBallsExist};
    std::vector<std::int32_t> chosen;
    for (int v : values) {
        if (v > 0) chosen.push_back(v);
    }
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    // With two bonus balls, one distinct value is refused with a message; an empty choice is
    // refused silently.
    if (bonusBallsDrawn == 2 && chosen.size() < 2) return {false, msg::AtLeastTwoBonusBalls};
    if (chosen.empty()) return {};
    config.bonusChoice = std::move(chosen);
    return {true, {}};
}

void RemoveBonusBalls(FilterConfig& config) {
    config.bonusChoice.clear();
}

namespace {

// Takes the first inactive place and sets its mark, so row f mirrors the filter's active flag;
// when all places are full it gives a silent refusal.
template <class Filter>
AddResult AddComboFilter(std::array<Filter, MaxComboFilters>& filters,
                         std::array<std::int32_t, MaxGroups>& marks, const Filter& filter) {
    for (int f = 0; f < MaxComboFilters; ++f) {
        if (filters[f].active) continue;
        filters[f] = filter;
        filters[f].active = 1;
        marks[f] = 1;
        return {true, {}};
    }
    return {};
}

template <class Filter>
AddResult AddComboFilters(std::array<Filter, MaxComboFilters>& filters,
                          std::array<std::int32_t, MaxGroups>& marks, std::span<const Filter> more,
                          const char* droppedMessage) {
    // Counts the filters that found no place. With four filters and two free places, two are added
    // and two dropped, and the result reads added true with a message counting 2.
    int dropped = 0;
    for (const Filter& f : more) {
        if (!AddComboFilter(filters, marks, f).added) ++dropped;
    }
    if (dropped > 0) return {dropped < int(more.size()), fmt::sprintf(droppedMessage, dropped)};
    return {!more.empty(), {}};
}

// Sorted copies are compared, so {7,3} repeats a listed {3,7}. The combo is stored in its given
// order at index Count(), the next free entry.
template <class Filter>
AddResult AddCombo(Filter& filter, const std::array<std::int32_t, Filter::Size>& combo,
                   const char* repeated) {
    auto sorted = combo;
    std::sort(sorted.begin(), sorted.end());
    const int count = filter.Count();
    for (int i = 0; i < count; ++i) {
        auto listed = filter.At(i);
        std::sort(listed.begin(), listed.end());
        if (listed == sorted) return {false, repeated};
    }
    // Refused silently when the list is full or when the smallest number is 0 or below.
    if (count == MaxCombos || sorted[0] <= 0) return {};
    filter.first[count] = combo[0];
    filter.second[count] = combo[1];
    if constexpr (Filter::Size == 3) filter.third[count] = combo[2];
    return {true, {}};
}

}  // namespace

AddResult AddPairFilter(FilterConfig& config, const PairFilter& filter) {
    return AddComboFilter(config.pairFilters, config.selected[category::NumberPairs], filter);
}
AddResult AddTriadFilter(FilterConfig& config, const TriadFilter& filter) {
    return AddComboFilter(config.triadFilters, config.selected[category::NumberTriads], filter);
}
AddResult AddPairFilters(FilterConfig& config, std::span<const PairFilter> filters) {
    return AddComboFilters(config.pairFilters, config.selected[category::NumberPairs], filters,
                           msg::PairFiltersDropped);
}
AddResult AddTriadFilters(FilterConfig& config, std::span<const TriadFilter> filters) {
    return AddComboFilters(config.triadFilters, config.selected[category::NumberTriads], filters,
                           msg::TriadFiltersDropped);
}
void RemovePairFilter(FilterConfig& config, int index) {
    // An index outside the places is ignored; otherwise the place resets to a default filter and
    // its mark clears.
    if (index < 0 || index >= MaxComboFilters) return;
    config.pairFilters[index] = PairFilter();
    config.selected[category::NumberPairs][index] = 0;
}
void RemoveTriadFilter(FilterConfig& config, int index) {
    if (index < 0 || index >= MaxComboFilters) return;
    config.triadFilters[index] = TriadFilter();
    config.selected[category::NumberTriads][index] = 0;
}

AddResult AddPair(PairFilter& filter, int a, int b) {
    return AddCombo(filter, {a, b}, msg::PairRepeated);
}
AddResult AddTriad(TriadFilter& filter, int a, int b, int c) {
    return AddCombo(filter, {a, b, c}, msg::TriadRepeated);
}

void AddNumberSet(FilterConfig& config, const NumberSet& set) {
    config.numberSets.push_back(set);
    // The mark is 1 whenever at least one set exists, whatever the count.
    config.selected[category::NumberSets][0] = 1;
}

void RemoveNumberSet(FilterConfig& config, std::size_t index) {
    if (index >= config.numberSets.size()) return;
    config.numberSets.erase(config.numberSets.begin() + std::ptrdiff_t(index));
    // The mark follows whether any set remains.
    config.selected[category::NumberSets][0] = config.numberSets.empty() ? 0 : 1;
}

void SetHistoryFilter(FilterConfig& config, bool onlyAccept, std::span<const int> tickedCounts) {
    // Earlier ticks are cleared first, so only this call's counts stay; [1] holds the mode.
    config.historyFlags.fill(0);
    config.historyFlags[1] = onlyAccept ? 1 : 0;
    for (int m : tickedCounts) {
        // Only counts 2..6 are kept; others are ignored.
        if (m >= 2 && m <= 6) config.historyFlags[m] = 1;
    }
    // The filter is marked in use even when no count is ticked.
    config.selected[category::HistoryFilter][0] = 1;
}

void RemoveHistoryFilter(FilterConfig& config) {
    config.historyFlags.fill(0);
    config.selected[category::HistoryFilter].fill(0);
}

}  // namespace tessor
