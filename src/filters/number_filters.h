#pragma once
// The filters that name numbers directly: number sets, pair and triad filters, and the figures derived from
// them. They live in a FilterConfig (filter_config.h), which also holds bankers, the History Filter flags
// and the bonus choice.

#include <array>
#include <cstdint>

namespace tessor {

// One number set (category 23).
struct NumberSet {
    std::array<std::int32_t, 101> members{};  // 1 for each number of the set
    std::int32_t locked = 0;                  // must pass even when set failures are allowed
    std::int32_t maxCount = 0;                // "Include no more than"
    std::int32_t minCount = 0;                // "and at least"
    std::int32_t ballPosition = 0;            // 0: count rule; p = 1..k: the p-th smallest number is a member
    std::int64_t passCount = 0;               // lines passing this set alone; 0 = not yet computed

    // Members among 1..highest.
    int MemberCount(int highest) const;
    // Any change of members, bounds or ball position calls for a new pass count.
    void Changed() { passCount = 0; }
};

// The number of lines of k from 1..N that pass the set alone.
std::int64_t SetPassCount(const NumberSet& set, int highest, int drawn);

inline constexpr int MaxCombos = 28;       // pairs or triads per filter
inline constexpr int MaxComboFilters = 3;  // filters of each kind per filter set

// A Number Pairs filter (category 24): the pairs (first[i], second[i]) end at the first 0 in `first`.
struct PairFilter {
    static constexpr int Size = 2;
    std::int32_t active = 0;
    std::array<std::int32_t, MaxCombos> first{}, second{};
    std::int32_t maxCount = 0;  // most listed pairs a line may hold
    std::int32_t minCount = 0;  // fewest listed pairs a line must hold

    int Count() const;
    std::array<std::int32_t, 2> At(int i) const { return {first[i], second[i]}; }
};

// A Number Triads filter (category 25), the same with a third number.
struct TriadFilter {
    static constexpr int Size = 3;
    std::int32_t active = 0;
    std::array<std::int32_t, MaxCombos> first{}, second{}, third{};
    std::int32_t maxCount = 0;
    std::int32_t minCount = 0;

    int Count() const;
    std::array<std::int32_t, 3> At(int i) const { return {first[i], second[i], third[i]}; }
};

// C(N - b, k - b): the lines that hold all b bankers.
std::int64_t LinesWithBankers(int highest, int drawn, int bankerCount);

}  // namespace tessor
