#pragma once
// Filter categories: the numbers used everywhere in the program and the second numbering of the filter file.

#include <array>

namespace tessor {

namespace category {
inline constexpr int OddEven = 0, LowHigh = 1, OuterInner = 2, Consecutive = 3, Width = 4, Sum = 5,
                     LastDigit = 6, SumOfDigits = 7, WithLastDraw = 8, FirstLayout = 9, LastLayout = 14,
                     FirstSpacing = 15, LastSpacing = 19, UserWidth = 20, UserSum = 21, Bankers = 22,
                     NumberSets = 23, NumberPairs = 24, NumberTriads = 25, HistoryFilter = 26,
                     BonusBalls = 27;
}  // namespace category

inline constexpr int CategoryCount = 28;       // FilterCategory numbers 0..27
inline constexpr int GroupCategoryCount = 22;  // categories 0..21 sort a line into groups
inline constexpr int MaxGroups = 11;           // FilterGroup numbers 0..10 (user groups 1..11)

inline constexpr bool IsUserCategory(int c) {
    return c == category::UserWidth || c == category::UserSum;
}
inline constexpr bool IsNumberFilter(int c) {
    return c >= category::Bankers && c <= category::BonusBalls;
}

// The filter file's number of category c.
inline constexpr int FileCategoryNumber(int c) {
    if (c >= 15 && c <= 19) return c + 8;
    if (c >= 20 && c <= 27) return c - 5;
    return c;
}

}  // namespace tessor
