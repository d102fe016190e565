/*
 * Checks the picks of the winning-numbers editors. It turns a bonus-value selection into the
 * values to store or a refusal message, and it finds the first number, pair or triad set whose
 * selection count falls short of its minimum, with the message that names it.
 */
#include "stats/chart_edits.h"

#include <algorithm>

#include <fmt/printf.h>

#include "filters/messages.h"
#include "stats/messages.h"

namespace tessor {

BonusChoice BonusChoiceFromSelection(std::span<const std::uint8_t> selected, int maxBonusNumber,
                                     int bonusBallsDrawn) {
    BonusChoice choice;
    // The loop stops at whichever bound comes first, maxBonusNumber or the end of the flag span,
    // so a short span yields fewer candidates.
    for (int v = 1; v <= maxBonusNumber && v < static_cast<int>(selected.size()); ++v)
        if (selected[v]) choice.values.push_back(v);
    if (choice.values.empty()) {
        for (int v = 1; v <= maxBonusNumber; ++v) choice.values.push_back(v);
        return choice;
    }
    // Example: two bonus balls with only value 3 flagged give an empty list and the message.
    if (bonusBallsDrawn == 2 && choice.values.size() < 2) {
        choice.values.clear();
        choice.message = msg::AtLeastTwoBonusBalls;
    }
    return choice;
}

int SetBelowMinimum(std::span<const NumberSet> sets, int highestNumber) {
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const int members = sets[i].MemberCount(highestNumber);
        // A set with no members is skipped; an empty set does not count as below its minimum.
        if (members > 0 && members < sets[i].minCount) return static_cast<int>(i);
    }
    return -1;
}

namespace {
template <class Filter>
int ComboSetBelowMinimum(std::span<const Filter> sets) {
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const int count = sets[i].Count();
        if (count > 0 && count < sets[i].minCount) return static_cast<int>(i);
    }
    return -1;
}
}  // namespace

int SetBelowMinimum(std::span<const PairFilter> sets) {
    return ComboSetBelowMinimum(sets);
}
int SetBelowMinimum(std::span<const TriadFilter> sets) {
    return ComboSetBelowMinimum(sets);
}

std::string SetBelowMinimumMessage(int setNumber) {
    return fmt::sprintf(msg::SetBelowMinimum, setNumber);
}

}  // namespace tessor
