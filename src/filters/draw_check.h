#pragma once
// Past draws held against the filters: how many of the draws in use the current filters would have let
// through (the red figure of the filters window's heading), and for each kind of number filter the draws
// it would have passed (the positions listed beside its item).

#include <cstdint>
#include <span>
#include <vector>

#include "filters/filter_catalogue.h"
#include "filters/filter_config.h"
#include "lottery/draw_history.h"

namespace tessor {

// How many positions a list of recent draws keeps.
inline constexpr int RecentDrawDepth = 5;

struct DrawCheckResult {
    int passing = 0;             // passing draws among the draws in use
    std::vector<int> positions;  // the first five of them, 1 = the most recent draw
};

// Each draw's main numbers are tested as a line against the filters, with the failure options and the
// most recent draw as the last draw; a draw passes when the tests pass and it missed at least
// minFailCategories categories. Only the drawsInUse most recent draws are counted.
DrawCheckResult CheckDraws(const FilterConfig& config, const FilterCatalogue& catalogue,
                           const DrawHistory& history, int drawsInUse);

// A draw's main numbers in ascending order (numbersDrawn of them).
std::vector<int> DrawNumbers(const DrawRecord& draw, int numbersDrawn);

// What one number filter alone says of a line (its numbers ascending).
bool HoldsBankers(const FilterConfig& config, std::span<const int> numbers);
bool PassesSet(const NumberSet& set, std::span<const int> numbers);
bool PassesPairs(const PairFilter& filter, std::span<const int> numbers);
bool PassesTriads(const TriadFilter& filter, std::span<const int> numbers);

// The positions (1 = the most recent draw, over all draws held) of the first five draws that pass one
// filter.
std::vector<int> DrawsHoldingBankers(const FilterConfig& config, const DrawHistory& history,
                                     int numbersDrawn);
std::vector<int> DrawsPassingSet(const NumberSet& set, const DrawHistory& history, int numbersDrawn);
std::vector<int> DrawsPassingPairs(const PairFilter& filter, const DrawHistory& history, int numbersDrawn);
std::vector<int> DrawsPassingTriads(const TriadFilter& filter, const DrawHistory& history, int numbersDrawn);
// Draws whose bonus number (either of two) is one of the chosen values.
std::vector<int> DrawsWithBonus(std::span<const std::int32_t> bonusChoice, const DrawHistory& history,
                                int bonusBallsDrawn);

}  // namespace tessor
