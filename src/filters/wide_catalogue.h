#pragma once
// The filter catalogue of the wider shapes: every highest number from 25 to 90 with 5, 6 or 7 numbers
// drawn. The thirty tabled highest numbers keep their tables (shape_record.h) for 5 and 6 numbers; every
// other shape gets its layouts, width groups and sum groups from rules that extend the tables' own
// construction (docs/wide-catalogue.md), and its expected counts from exact counting. Seven-number lines
// are described by an eleven-group list of patterns of seven.
//
// This is the generic path: lines are given as their k numbers in ascending order, any N up to 90. The
// 64-number tables of group_tables.h stay the fast path of the tabled shapes.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "lottery/lottery_def.h"
#include "lottery/number_bits.h"

namespace tessor {

inline constexpr int WideMaxSum = 609;  // 90 + 89 + ... + 84

// What a shape's categories 4, 5 and 9..14 are built from: the tables for a tabled shape, the rules for
// any other.
struct CatalogueRules {
    std::vector<std::string> layoutNames;  // categories 9.. in order (at most 6)
    std::vector<int> widthLows;            // lower bound of each "Width of Line" group
    std::vector<std::string> widthLabels;
    int sumGroups = 0;                     // "Sum of Line" groups over the fixed ranges
    std::string sumLastLabel;
};

// True for the shapes the tables describe (tabled N, 5 or 6 drawn).
bool HasTabledRules(int highest, int drawn);
CatalogueRules TabledRules(int highest, int drawn);
// The rules for any shape: layouts from the exact divisors of N, width groups of 5 (10 above 60), and the
// fixed sum ranges up to the one holding the largest sum.
CatalogueRules ShapeRules(int highest, int drawn);

struct WideCatalogue {
    int highest = 0;  // 0: not built
    int drawn = 0;
    std::array<std::string, 28> names;
    std::array<bool, 22> exists{};
    std::array<std::array<std::string, 11>, 20> label;  // categories 0..19; empty = not offered
    std::array<std::array<std::int64_t, 11>, 20> expected{};
    std::int64_t total = 0;

    // Classification tables: the numbers of the counting categories, and by number (0..N), by width and by
    // sum.
    NumberBits odd, low, outer;
    std::array<std::vector<int>, 8> classOf;  // the pattern categories 6, 7, 9..14 by PatternSlotOf
    std::array<int, 8> classCount{};
    std::vector<std::uint8_t> widthGroup, sumGroup;
};

// The catalogue of any playable shape (the rules of CatalogueRules decide; with tabled = true a tabled
// shape uses its tables). Empty (highest 0) when the shape is not playable.
WideCatalogue BuildWideCatalogue(const LotteryDef& def, bool tabled = true);

// The group of a line given as its k numbers, ascending, in category c (0..19); -1 when the category does
// not exist. lastDraw: the main numbers category 8 counts against.
int WideGroupOf(const WideCatalogue& catalogue, int c, std::span<const int> numbers, std::span<const int> lastDraw);

// The group of a pattern (class sizes of the k real numbers, any order) among the groups of a pattern
// category: classes = the number of classes of 1..N, or 0 for "Consecutive" (runs).
int PatternGroup(std::vector<int> parts, int drawn, int classes);

// The lines of k from 1..N by width (index = width) and by sum (index = sum, up to WideMaxSum).
std::vector<std::int64_t> WideWidthDistribution(int highest, int drawn);
std::vector<std::int64_t> WideSumDistribution(int highest, int drawn);

}  // namespace tessor
