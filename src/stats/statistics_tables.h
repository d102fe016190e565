#pragma once
// The counts behind the statistics lists and charts: how often each number, group, pair and triad came up
// in the draws in use, and where it last came up in the whole history.

#include <array>
#include <cstdint>
#include <memory_resource>
#include <string>
#include <vector>

#include "filters/filter_catalogue.h"
#include "lottery/draw_history.h"
#include "lottery/lottery_def.h"

namespace tessor {

// The positions (1 = most recent draw) of the five most recent draws in which a thing occurred, most
// recent first; empty places hold 0. Always over all draws held.
struct DrawHistoryPositions {
    static constexpr int Depth = 5;
    std::array<std::int32_t, Depth> positions{};
    std::int32_t fill = 0;

    void Append(int position) {
        if (fill < Depth) positions[fill++] = position;
    }
    bool Full() const { return fill >= Depth; }
    // The most recent position, 0 when it never occurred.
    int First() const { return positions[0]; }
    friend bool operator==(const DrawHistoryPositions&, const DrawHistoryPositions&) = default;
};

// The positions, each right-aligned in four characters, one blank between two; stops at the first 0.
std::string HistoryString(const DrawHistoryPositions& history);

struct NumberStat {
    std::int32_t count = 0;
    DrawHistoryPositions history;
};

struct GroupStat {
    std::int32_t count = 0;
    DrawHistoryPositions history;
    float percent = 0;  // count * 100 / draws in use
};

// A pair (third number 0) or a triad, its count in the draws in use and its history.
struct TupleStat {
    std::array<std::int32_t, 3> numbers{};
    DrawHistoryPositions history;
    std::int32_t count = 0;
};

inline constexpr int TupleTableLimit = 1000;

struct StatisticsTables {
    int drawsInUse = 0;  // N
    int drawsHeld = 0;
    std::array<NumberStat, 101> numbers{};  // by number 1..100
    std::array<NumberStat, 101> bonus{};    // by bonus number 1..100
    // By category 0..27 and group slot (GroupSlot); only categories 0..21 are filled.
    std::array<std::array<GroupStat, 11>, 28> groups{};
    std::vector<TupleStat> pairs;   // at most TupleTableLimit, in list order
    std::vector<TupleStat> triads;  // the same

    const GroupStat& Group(int c, int group) const;  // group as GroupOf numbers it
};

// Builds the pair (size 2) or triad (size 3) table over the `drawsInUse` most recent draws: every tuple
// drawn at least twice, by count (highest first), then by the first four history positions (a missing one
// last), then in ascending order of the largest number, the next largest, the smallest; at most `limit`
// entries, a count level that does not fit being cut in that order.
// Returns false when memory runs out: when the counters cannot be had the table is left as it was,
// otherwise it ends with the entries already placed.
bool BuildTupleTable(std::vector<TupleStat>& table, int size, const DrawHistory& history, int drawsInUse,
                     int highestNumber, int numbersDrawn, int limit,
                     std::pmr::memory_resource* memory = std::pmr::get_default_resource());

struct TablesOutcome {
    bool pairsOutOfMemory = false;
    bool triadsOutOfMemory = false;
};

// Recomputes every table from the history, with `drawsInUse` (N) most recent draws counted. N is kept
// within 0..the draws held.
TablesOutcome ComputeStatisticsTables(StatisticsTables& tables, const LotteryDef& def,
                                      const FilterCatalogue& catalogue, const DrawHistory& history,
                                      int drawsInUse,
                                      std::pmr::memory_resource* memory = std::pmr::get_default_resource());

}  // namespace tessor
