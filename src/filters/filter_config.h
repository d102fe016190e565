#pragma once
// What the user has chosen: the selected groups of every category, the number filters and the failure
// options of a build. A filter set holds one; every engine (build, count) runs on its own copy.
//
// The rows 22..26 of `selected` are the number filters' activity marks: [22][0] the banker count,
// [23][0] 1 while there are number sets, [24][f] and [25][f] the `active` flag of pair or triad filter f,
// [26][0] 1 while the History Filter is part of the set. The Add/Remove operations below keep them right.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "filters/filter_category.h"
#include "filters/number_filters.h"

namespace tessor {

struct FilterConfig {
    // 1 for each selected group; user groups j = 1..11 at index j - 1.
    std::array<std::array<std::int32_t, MaxGroups>, CategoryCount> selected{};
    std::array<std::int32_t, GroupCategoryCount>
        mustPass{};                        // a miss rejects at once, failures allowed or not
    std::int32_t allowFailCategories = 0;  // "&Accept entries which fail up to"
    std::int32_t minFailCategories = 0;    // "and at least"
    std::int32_t allowFailSets = 0;        // number sets a line may fail
    std::int32_t minFailSets = 0;          // number sets a line must fail at least

    std::array<std::int32_t, 101> bankerFlags{};  // bankerCount is selected[22][0]
    std::vector<NumberSet> numberSets;            // in list order
    std::array<PairFilter, MaxComboFilters> pairFilters{};
    std::array<TriadFilter, MaxComboFilters> triadFilters{};
    std::array<std::int32_t, 7>
        historyFlags{};                     // [1] 1 "only accept", 0 "Reject"; [2..6] ticked match counts
    std::vector<std::int32_t> bonusChoice;  // chosen bonus values, ascending (zero terminator implied)

    int BankerCount() const { return selected[category::Bankers][0]; }
    // A category is in use when an entry of its row is nonzero.
    bool InUse(int c) const;
    // Any group or number filter of categories 0..26 chosen.
    bool AnySelected() const;
};

// The outcome of adding a filter: refused ones carry the message to show (empty when refused silently).
struct AddResult {
    bool added = false;
    std::string message;
};

// Up to five numbers (1..100) become the bankers; refused when the set already has bankers.
AddResult AddBankers(FilterConfig& config, std::span<const int> numbers);
void RemoveBankers(FilterConfig& config);

// The bonus choice; refused when one exists or, with two bonus balls, fewer than two values are given.
AddResult AddBonusBalls(FilterConfig& config, std::span<const int> values, int bonusBallsDrawn);
void RemoveBonusBalls(FilterConfig& config);

// A pair or triad filter goes into a free place of the three; refused when all are taken.
AddResult AddPairFilter(FilterConfig& config, const PairFilter& filter);
AddResult AddTriadFilter(FilterConfig& config, const TriadFilter& filter);
// Adds filters while places are free; the refusal message counts those that did not fit.
AddResult AddPairFilters(FilterConfig& config, std::span<const PairFilter> filters);
AddResult AddTriadFilters(FilterConfig& config, std::span<const TriadFilter> filters);
void RemovePairFilter(FilterConfig& config, int index);
void RemoveTriadFilter(FilterConfig& config, int index);

// One more pair or triad in a filter's list; refused when already listed (in any order) or when full.
AddResult AddPair(PairFilter& filter, int a, int b);
AddResult AddTriad(TriadFilter& filter, int a, int b, int c);

void AddNumberSet(FilterConfig& config, const NumberSet& set);
void RemoveNumberSet(FilterConfig& config, std::size_t index);

// "Reject" (onlyAccept false) or "only accept" lines that match the ticked counts (2..6).
void SetHistoryFilter(FilterConfig& config, bool onlyAccept, std::span<const int> tickedCounts);
void RemoveHistoryFilter(FilterConfig& config);

}  // namespace tessor
