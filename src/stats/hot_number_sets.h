#pragma once
// Hot number sets as clipboard text: "HotNumSets", a blank and the base name of the lottery's history
// file, then up to five sets, each written as one separator character, the maximum, ",", the minimum
// and its members, each after a ",".

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "filters/number_filters.h"
#include "lottery/lottery_def.h"

namespace tessor {

inline constexpr int MaxHotNumberSets = 5;

// The history file name without its ".hst".
std::string HistoryBaseName(const LotteryDef& def);

struct HotNumberSetsText {
    bool tagged = false;          // the text begins with "HotNumSets" and a blank
    bool forThisLottery = false;  // the text names this lottery's history file
    std::vector<NumberSet> sets;  // the sets read before the first malformed one
};

// Reads the text for the lottery whose history base name and highest number are given. Reading stops at
// the first malformed set (a member outside 1..highest counts as malformed) or at a set whose maximum is
// below its minimum.
HotNumberSetsText ReadHotNumberSets(std::string_view text, std::string_view baseName, int highestNumber);

// The text form of the sets (at most five; ";" separates them).
std::string WriteHotNumberSets(std::string_view baseName, std::span<const NumberSet> sets, int highestNumber);

// Why nothing can be loaded: the text holds no hot number sets, or was made for another lottery; ""
// when sets may be loaded.
std::string HotNumberSetsRefusal(const HotNumberSetsText& read);

}  // namespace tessor
