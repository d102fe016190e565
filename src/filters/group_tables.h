#pragma once
// Look-up tables that sort a line into the groups of categories 0..21, prepared once per lottery, and the
// branch-free classification over them. The catalogue (GroupOf), the per-line filter tests and the
// statistics all classify through these functions, so they cannot disagree.
//
// A line is six bytes in ascending order; a 5-number line has 0 in byte 5 (the pad). Every table indexed by
// a number has entry 0 for the pad, so the pad never counts as odd, low, outer, and forms a class of its own
// in the pattern categories.

#include <array>
#include <bit>
#include <cstdint>

#include "lottery/lottery_def.h"

namespace tessor {

// The pattern categories 6, 7 and 9..14 use slots 0..7 of the pattern tables.
inline constexpr int PatternSlots = 8;
inline constexpr int PatternSlotOf(int c) {
    return c == 6 ? 0 : c == 7 ? 1 : c - 7;
}

// The master list of six-number patterns (class sizes in descending order), by master index.
inline constexpr std::array<std::array<int, 6>, 11> MasterPatterns = {{{1, 1, 1, 1, 1, 1},
                                                                       {2, 1, 1, 1, 1, 0},
                                                                       {2, 2, 1, 1, 0, 0},
                                                                       {2, 2, 2, 0, 0, 0},
                                                                       {3, 1, 1, 1, 0, 0},
                                                                       {3, 2, 1, 0, 0, 0},
                                                                       {3, 3, 0, 0, 0, 0},
                                                                       {4, 1, 1, 0, 0, 0},
                                                                       {4, 2, 0, 0, 0, 0},
                                                                       {5, 1, 0, 0, 0, 0},
                                                                       {6, 0, 0, 0, 0, 0}}};

struct GroupTables {
    int highest = 0;                // N; 0 while no lottery of a supported shape is set up
    int drawn = 0;                  // k
    int lastIndex = 0;              // k - 1: the byte of the last real number
    std::array<bool, 22> exists{};  // the category exists for this lottery

    std::array<std::uint8_t, 64> odd{}, low{}, outer{};  // by number: 1 when it counts
    std::array<std::uint8_t, 32> consecutive{};          // adjacency bits b1..b5 -> group
    std::array<std::uint8_t, 64> widthGroup{};           // by width
    std::array<std::uint8_t, 346> sumGroup{};            // by sum
    // Pattern categories: each number adds 1 to the 4-bit counter of its class (the pad uses counter 15);
    // the counters' shape is turned into a small index (PatternIndex) and looked up.
    std::array<std::array<std::uint64_t, 64>, PatternSlots> classCounter{};
    std::array<std::array<std::uint8_t, 128>, PatternSlots> patternGroup{};
    std::array<std::uint8_t, 256> spacingGroup{};  // by difference of two neighbouring numbers

    // User-defined ranges: range number 1..11, 0 = in no range.
    std::array<std::int32_t, 100> userWidthGroup{};
    std::array<std::int32_t, 346> userSumGroup{};

    // ExpectedCount per category 0..21 and group slot (user group j in slot j - 1).
    std::array<std::array<std::int64_t, 11>, 22> expected{};
};

// Classification of valid lines; no checks, no branches on the shape.
namespace classify {

using Bytes = const std::uint8_t*;

template <class Flags>
inline int Count(const Flags& f, Bytes n) {
    return f[n[0]] + f[n[1]] + f[n[2]] + f[n[3]] + f[n[4]] + f[n[5]];
}

inline int Consecutive(const GroupTables& t, Bytes n) {
    const unsigned bits = (unsigned(n[1] == n[0] + 1) << 4) | (unsigned(n[2] == n[1] + 1) << 3) |
                          (unsigned(n[3] == n[2] + 1) << 2) | (unsigned(n[4] == n[3] + 1) << 1) |
                          unsigned(n[5] == n[4] + 1);
    return t.consecutive[bits];
}

inline int Width(Bytes n, int lastIndex) {
    return n[lastIndex] - n[0];
}
inline int Sum(Bytes n) {
    return n[0] + n[1] + n[2] + n[3] + n[4] + n[5];
}

// From the class counters to an index of the pattern: the number of classes holding at least one, at least
// two and at least three numbers identify every partition of six.
inline int PatternIndex(std::uint64_t counters) {
    constexpr std::uint64_t high = 0x8888888888888888ull, ones = 0x1111111111111111ull;
    // Adding 8 - j to each counter (at most 6) sets its top bit exactly when it holds at least j; the
    // multiplication sums the top bits into the highest nibble (at most 6, so no carry is lost).
    const auto atLeast = [&](std::uint64_t add) {
        return int(((((counters + add) & high) >> 3) * ones) >> 60);
    };
    return (atLeast(0x7777777777777777ull) << 4) | (atLeast(0x6666666666666666ull) << 2) |
           atLeast(0x5555555555555555ull);
}

inline int Pattern(const GroupTables& t, int slot, Bytes n) {
    const auto& c = t.classCounter[slot];
    return t.patternGroup[slot][PatternIndex(c[n[0]] + c[n[1]] + c[n[2]] + c[n[3]] + c[n[4]] + c[n[5]])];
}

inline int Spacing(const GroupTables& t, int i, Bytes n) {
    return t.spacingGroup[std::uint8_t(n[i + 1] - n[i])];
}

// The group of category c (0..21, not 8) for the group tables; user categories give 1..11 or 0.
// lastDraw: flags by number of the draw category 8 counts against.
template <class Flags>
inline int Group(const GroupTables& t, int c, Bytes n, const Flags& lastDraw) {
    switch (c) {
        case 0:
            return Count(t.odd, n);
        case 1:
            return Count(t.low, n);
        case 2:
            return Count(t.outer, n);
        case 3:
            return Consecutive(t, n);
        case 4:
            return t.widthGroup[Width(n, t.lastIndex)];
        case 5:
            return t.sumGroup[Sum(n)];
        case 8:
            return Count(lastDraw, n);
        case 15:
        case 16:
        case 17:
        case 18:
        case 19:
            return Spacing(t, c - 15, n);
        case 20:
            return t.userWidthGroup[Width(n, t.lastIndex)];
        case 21:
            return t.userSumGroup[Sum(n)];
        default:
            return Pattern(t, PatternSlotOf(c), n);
    }
}

}  // namespace classify

// Builds the tables of highest number N and k numbers drawn (N supported, k 5 or 6), with the outer flags
// and Outer - Inner counts of def and the user ranges. The expected counts are exact.
GroupTables BuildGroupTables(const LotteryDef& def, const UserGroupRanges& ranges);

// The user range tables of N, k (rebuilt after the ranges are edited) and their expected counts.
void BuildUserTables(GroupTables& t, const UserGroupRanges& ranges);
void CountUserGroups(GroupTables& t);

// Class of number n (1..N) in a layout category named name, or in "Last Digit" / "Sum of Digits";
// -1 for an unknown name.
int ClassOfNumber(const char* layoutName, int highest, int n);
// How many classes the numbers 1..N fall into.
int ClassCount(const char* layoutName, int highest);

// How many lines of k from 1..N have each width (index = width) and each sum (index = sum).
std::array<std::int64_t, 64> WidthDistribution(int highest, int drawn);
std::array<std::int64_t, 346> SumDistribution(int highest, int drawn);

}  // namespace tessor
