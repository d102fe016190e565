#pragma once
// Winning filter sets: combinations of groups that pairs of recent draws had in common, ranked by how many
// of the last W draws they would have let through.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "filters/filter_catalogue.h"
#include "filters/filter_config.h"
#include "lottery/draw_history.h"
#include "lottery/ports.h"
#include "stats/draw_signature.h"

namespace tessor {

struct WinningFilterSet {
    std::array<std::int32_t, 22> groups{};    // by category; -1 = not part of the set (GroupOf numbering)
    std::int32_t filterCount = 0;             // categories in the set
    std::int32_t covered = 0;                 // of the W draws, how many the set lets through
    std::array<std::int32_t, 5> positions{};  // the first five draws let through, 0 = none
    friend bool operator==(const WinningFilterSet&, const WinningFilterSet&) = default;
};

struct WinningFilterResult {
    std::vector<WinningFilterSet> sets;
    bool outOfMemory = false;
};

// The coverage a set of `filterCount` categories needs among W draws.
int WinningFilterThreshold(int filterCount, int draws);

// Over the signatures of the W most recent draws (most recent first): every candidate made of two draws,
// sized from allowFail + 3 to 21, kept when it covers enough draws and at most ten sets share a size and
// a margin over the threshold (margins of 100 and more are not limited); larger sets first, then larger
// coverage, then earlier covered draws. A draw is let through when it misses between minFail and
// allowFail of the set's categories.
WinningFilterResult ComputeWinningFilterSets(std::span<const DrawSignature> signatures, int allowFail,
                                             int minFail);

// ComputeWinningFilterSets for the current lottery: the W most recent draws, W below 2 giving no sets;
// "Out of memory." is shown when the list could not be completed.
std::vector<WinningFilterSet> ComputeWinningFilterSets(const FilterCatalogue& catalogue,
                                                       const DrawHistory& history, int winningFilterDraws,
                                                       int allowFail, int minFail, Prompt& prompt);

// The dialog's texts.
std::string WinningFilterSetsTitle(int winningFilterDraws);
std::string WinningFilterRow(const WinningFilterSet& set);
std::string WinningFilterSummary(std::size_t sets, int minFail, int allowFail);
// "Winning Filters - Set Up": "Last %3d Draws" for 2 up to the draws held, at most 300.
inline constexpr int MaxWinningFilterDraws = 300;
std::vector<std::string> WinningFilterSetUpEntries(int drawsHeld);

// "&Load Filters": selects the set's group in each of its categories.
void SelectWinningFilterSet(FilterConfig& config, const WinningFilterSet& set);

}  // namespace tessor
