#pragma once
// Past draws as the statistics see them: the main numbers as a line and as a bit mask, and the group of
// each group category (the draw's signature).

#include <array>
#include <cstdint>
#include <vector>

#include "filters/filter_catalogue.h"
#include "lottery/draw_history.h"

namespace tessor {

// Bit n for each main number n (1..63) of the draw.
std::uint64_t NumberMask(const DrawRecord& draw, int numbersDrawn);

// The main numbers as a line (ascending, byte 5 = 0 in a 5-number lottery). The numbers are sorted here,
// so a draw typed in another order is still classified.
std::array<std::uint8_t, 6> DrawLine(const DrawRecord& draw, int numbersDrawn);

// The group of each category 0..21 of the draw at `position` (1 = most recent), -1 where the category
// does not exist for the lottery or the draw falls in none of its groups. Groups are numbered as GroupOf
// numbers them (user groups from 1). Category 8 counts the draw's numbers that are among those of the
// next older draw, 0 for the oldest draw held.
using DrawSignature = std::array<std::int32_t, 22>;
DrawSignature SignatureOf(const FilterCatalogue& catalogue, const DrawHistory& history, std::size_t position);

// The signatures of the `count` most recent draws, most recent first.
std::vector<DrawSignature> Signatures(const FilterCatalogue& catalogue, const DrawHistory& history,
                                      std::size_t count);

// The statistics keep the groups of a category in slots 0..10: user group j of categories 20 and 21 in
// slot j - 1, every other group in the slot of its number.
inline int GroupSlot(int c, int group) {
    return IsUserCategory(c) ? group - 1 : group;
}
inline int GroupOfSlot(int c, int slot) {
    return IsUserCategory(c) ? slot + 1 : slot;
}

}  // namespace tessor
