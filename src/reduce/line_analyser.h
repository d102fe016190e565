#pragma once
// The line analyser: a line the user enters (or a random one) is read, and the group of every category it
// falls into is loaded as a filter, so that the filters window shows the line's properties.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "build/line.h"
#include "filters/filter_catalogue.h"
#include "filters/filter_set.h"
#include "lottery/draw_history.h"
#include "lottery/lottery_def.h"
#include "lottery/ports.h"
#include "reduce/reducer.h"

namespace tessor {

struct EnteredLine {
    bool valid = false;
    Line line;           // the numbers ascending, bonus bytes 0
    int focusEdit = -1;  // on failure: the edit (0-based) that takes the focus
    std::string message;
};
// "&Load Filters": the numbers of the edits in order (six; the sixth counts only in a 6-number lottery).
// The first number outside 1..HighestNumber gives "Please enter a value which is valid for this
// lottery.", a number entered twice "The same number cannot be entered twice." with the focus on the
// later edit; the message is shown through the prompt.
EnteredLine ReadEnteredLine(std::span<const int> values, const LotteryDef& def, Prompt& prompt);

// "&Random Line": the generator is seeded with the tick count (mod 0x7FFF); numbers are drawn as
// rand() mod (HighestNumber + 1), skipping 0 and numbers held, until NumbersDrawn are held; ascending,
// the sixth 0 in a 5-number lottery.
std::array<int, 6> RandomLine(const LotteryDef& def, Random& random, const Clock& clock);

// The group of the line in each of the 22 categories (-1 where it has none or the category does not exist
// for the lottery); With Last Draw counts against the most recent draw.
std::array<int, 22> LineGroups(const FilterCatalogue& catalogue, const Line& line,
                               const DrawHistory& history);

struct AnalyserLoad {
    bool cancelled = false;  // "Cancel" in "Loaded Filters": nothing changed
    bool replaced = false;   // "&Replace": the filters were cleared first
    int loaded = 0;          // groups selected
};
// Loads every group of the line as a selected filter. When the set already lists filters, "Loaded Filters"
// asks "&Replace", "&Add" or "Cancel". When anything was loaded the set counts as changed and the
// remembered reduction result and kept full list are forgotten; the caller then activates and repaints
// the filters window and restarts the count.
AnalyserLoad LoadLineAsFilters(const std::array<int, 22>& groups, FilterSet& set, ReductionState& reduction,
                               Prompt& prompt);

}  // namespace tessor
