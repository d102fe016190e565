/*
 * Exact pass counts for number sets and bankers, and the entry counts of pair and triad filters;
 * Combinations(r, n) is the number of ways to choose r of n.
 */
#include "filters/number_filters.h"

#include "lottery/lottery_def.h"

namespace tessor {

int NumberSet::MemberCount(int highest) const {
    int count = 0;
    for (int n = 1; n <= highest && n <= 100; ++n) count += members[n] != 0;
    return count;
}

std::int64_t SetPassCount(const NumberSet& set, int highest, int drawn) {
    std::int64_t count = 0;
    if (set.ballPosition >= 1) {
        const int p = set.ballPosition;
        for (int i = 1; i <= highest && i <= 100; ++i) {
            // The p-th smallest number is i when p - 1 numbers come from below i and k - p from
            // above it.
            if (set.members[i]) count += Combinations(p - 1, i - 1) * Combinations(drawn - p, highest - i);
        }
        return count;
    }
    const int s = set.MemberCount(highest);
    for (int j = set.minCount; j <= set.maxCount; ++j)
        count += Combinations(j, s) * Combinations(drawn - j, highest - s);
    return count;
}

namespace {
// The scan stops at MaxCombos when no 0 ends the list.
int CountUpToZero(const std::array<std::int32_t, MaxCombos>& first) {
    int i = 0;
    while (i < MaxCombos && first[i] != 0) ++i;
    return i;
}
}  // namespace

int PairFilter::Count() const {
    return CountUpToZero(first);
}
int TriadFilter::Count() const {
    return CountUpToZero(first);
}

std::int64_t LinesWithBankers(int highest, int drawn, int bankerCount) {
    return Combinations(drawn - bankerCount, highest - bankerCount);
}

}  // namespace tessor
