#pragma once
// The rules the winning-numbers editors apply on OK before their picks are written back into the number
// filters of the filter set.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "filters/number_filters.h"

namespace tessor {

// Bonus mode: the selected bonus values in ascending order, or every value 1..maxBonus when none is
// selected. With two bonus balls fewer than two selected values are refused (`message` is then set and
// the dialog stays open).
struct BonusChoice {
    std::vector<std::int32_t> values;
    std::string message;
};
// selected: one flag per bonus value, index 1..maxBonus (index 0 unused).
BonusChoice BonusChoiceFromSelection(std::span<const std::uint8_t> selected, int maxBonusNumber,
                                     int bonusBallsDrawn);

// The first set (0-based) that has some selections but fewer than its "and at least" bound, -1 when none.
int SetBelowMinimum(std::span<const NumberSet> sets, int highestNumber);
int SetBelowMinimum(std::span<const PairFilter> sets);
int SetBelowMinimum(std::span<const TriadFilter> sets);
// The message for that set, numbered from 1.
std::string SetBelowMinimumMessage(int setNumber);

}  // namespace tessor
