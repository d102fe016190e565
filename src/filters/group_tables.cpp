/*
 * Builds a lottery's GroupTables from its definition and the user's ranges. These hold per-number
 * flags for the counting categories, and lookup tables from width, sum, spacing and class pattern
 * to a group. They also hold each layout's class counters and the expected number of lines in
 * every group of every category. The expected counts come from closed formulas and small dynamic
 * programs, without walking every line. BuildGroupTables fills the fixed tables first, then the
 * user range tables and their counts, which read only highest, drawn and the ranges.
 */
#include "filters/group_tables.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

#include "filters/shape_record.h"

namespace tessor {
namespace {

// Groups of the "Consecutive" category by the adjacency bits b1..b5 (16 b1 + 8 b2 + 4 b3 + 2 b4 + b5).
constexpr std::array<std::uint8_t, 32> kConsecutive = {0, 1, 1, 4, 1, 2, 4, 7, 1, 2, 2, 5, 4, 5, 7, 9,
                                                       1, 2, 2, 5, 2, 3, 5, 8, 4, 5, 5, 6, 7, 8, 9, 10};

constexpr int kDiag5[2][25] = {
    {0, 1, 2, 2, 1, 3, 0, 1, 2, 2, 4, 3, 0, 1, 2, 4, 4, 3, 0, 1, 3, 4, 4, 3, 0},
    {1, 2, 2, 1, 0, 2, 2, 1, 0, 3, 2, 1, 0, 3, 4, 1, 0, 3, 4, 4, 0, 3, 4, 4, 3},
};
constexpr int kDiag7[2][49] = {
    {0, 1, 2, 3, 3, 2, 1, 4, 0, 1, 2, 3, 3, 2, 5, 4, 0, 1, 2, 3, 3, 6, 5, 4, 0,
     1, 2, 3, 6, 6, 5, 4, 0, 1, 2, 5, 6, 6, 5, 4, 0, 1, 4, 5, 6, 6, 5, 4, 0},
    {4, 5, 6, 6, 5, 4, 0, 5, 6, 6, 5, 4, 0, 1, 6, 6, 5, 4, 0, 1, 2, 6, 5, 4, 0,
     1, 2, 3, 5, 4, 0, 1, 2, 3, 3, 4, 0, 1, 2, 3, 3, 2, 0, 1, 2, 3, 3, 2, 1},
};

// Divides with halves rounded up for nonnegative values: RoundDiv(49, 12) = 110 / 24 = 4.
int RoundDiv(int a, int b) {
    return (2 * a + b) / (2 * b);
}

// Sum group before the shape's number of groups is applied.
int FixedSumGroup(int s) {
    // Sums 81..220 fall in bands of 20 (81..100 gives 1, up to 201..220 giving 7). Sums 221..300
    // give 8 and higher sums give 9.
    if (s <= 80) return 0;
    if (s <= 220) return (s - 81) / 20 + 1;
    return s <= 300 ? 8 : 9;
}

// Encodes a pattern by how many classes hold at least one, two and three numbers, so the order of
// parts does not matter. Example: parts {2,1,1,1,1} give p1 5, p2 1, p3 0, which encode as 80 | 4
// = 84.
int PatternIndexOfParts(const std::vector<int>& parts) {
    int p1 = 0, p2 = 0, p3 = 0;
    for (int p : parts) {
        p1 += p >= 1;
        p2 += p >= 2;
        p3 += p >= 3;
    }
    return (p1 << 4) | (p2 << 2) | p3;
}

// A 37-number lottery counts 19 low numbers (1..18 and 20); any other counts numbers up to highest
// / 2.
int LowCount(int n) {
    return n == 37 ? 19 : n / 2;
}
bool IsLow(int highest, int n) {
    if (highest == 37) return n <= 18 || n == 20;
    return n <= highest / 2;
}

// Writes j + 1 for each value in from..to that lies in non-empty range j, and 0 elsewhere. The
// walk over ranges only moves forward. Example: ranges 10..20, an empty one, then 25..30 give 1
// for 10..20, 3 for 25..30 and 0 for 21..24.
void FillRangeTable(std::int32_t* table, int size, const std::array<UserGroupRanges::Range, 11>& ranges,
                    int from, int to) {
    std::fill(table, table + size, 0);
    const auto nextUsed = [&](int j) {
        while (j < 11 && ranges[j].IsEmpty()) ++j;
        return j;
    };
    int j = nextUsed(0);
    for (int v = std::max(from, 0); v <= to && v < size; ++v) {
        // Passing a range's high end makes the next range current.
        while (j < 11 && v > ranges[j].highest) j = nextUsed(j + 1);
        if (j < 11 && v >= ranges[j].lowest) table[v] = j + 1;
    }
}

// Adds, for every way of placing k numbers into classes of the given sizes, its number of lines to the
// group of its pattern.
void CountPatterns(const std::vector<int>& sizes, int drawn,
                   const std::array<std::uint8_t, 128>& patternGroup, std::array<std::int64_t, 11>& out) {
    std::vector<int> counts(sizes.size(), 0);
    // Chooses how many of the drawn numbers each class holds and multiplies the ways to pick them.
    // Example: sizes {3,3} with 2 drawn give 3 + 9 + 3 = 15 lines, all pairs of 6.
    const auto recurse = [&](auto&& self, std::size_t cls, int left, std::int64_t ways) -> void {
        if (cls == sizes.size()) {
            if (left != 0) return;
            std::vector<int> parts(counts);
            if (drawn == 5) parts.push_back(1);  // the pad's own class
            out[patternGroup[PatternIndexOfParts(parts)]] += ways;
            return;
        }
        for (int c = 0; c <= std::min(left, sizes[cls]); ++c) {
            counts[cls] = c;
            self(self, cls + 1, left - c, ways * Combinations(c, sizes[cls]));
        }
        counts[cls] = 0;
    };
    recurse(recurse, 0, drawn, 1);
}

}  // namespace

int ClassOfNumber(const char* layoutName, int highest, int n) {
    const std::string_view name(layoutName);
    if (name == "Last Digit") return n % 10;
    if (name == "Sum of Digits") return n % 9;
    if (name == "Decades") return n / 10;
    // The last class absorbs the numbers past it: with highest 49 the cap is RoundDiv(49, 12) - 1
    // = 3, so 49 lands in class 3.
    if (name == "Dozens") return std::min((n - 1) / 12, RoundDiv(highest, 12) - 1);
    int r = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), r);
    if (ec != std::errc() || r <= 0) return -1;
    const std::string_view kind(end, name.data() + name.size() - end);
    // A name such as "7 Horizontal" lays out r numbers per row in RoundDiv(highest, r) rows. The
    // diagonal kinds read fixed tables for 5 or 7 per row only, and any unknown kind or number
    // gives -1.
    const int rows = RoundDiv(highest, r);
    if (kind == " Horizontal") return std::min((n - 1) / r, rows - 1);
    if (kind == " Vertical") return (n - 1) % rows;
    const int b = kind == " Diagonal B" ? 1 : 0;
    if (kind == " Diagonal A" || kind == " Diagonal B") {
        if (r == 5 && n <= 25) return kDiag5[b][n - 1];
        if (r == 7 && n <= 49) return kDiag7[b][n - 1];
    }
    return -1;
}

int ClassCount(const char* layoutName, int highest) {
    std::vector<int> seen;
    // Counts distinct class values, -1 included if any number gets it.
    for (int n = 1; n <= highest; ++n) {
        const int cls = ClassOfNumber(layoutName, highest, n);
        if (std::find(seen.begin(), seen.end(), cls) == seen.end()) seen.push_back(cls);
    }
    return int(seen.size());
}

std::array<std::int64_t, 64> WidthDistribution(int highest, int drawn) {
    std::array<std::int64_t, 64> d{};
    // For width w = highest - lowest, the lowest number has highest - w places, and the other
    // drawn - 2 numbers come from the w - 1 between. Example: highest 10, 3 drawn, w 2 gives 8 * 1
    // = 8.
    for (int w = drawn - 1; w < highest && w < 64; ++w) d[w] = (highest - w) * Combinations(drawn - 2, w - 1);
    return d;
}

std::array<std::int64_t, 346> SumDistribution(int highest, int drawn) {
    // ways[j][s]: sets of j numbers from those seen so far with sum s.
    std::vector<std::array<std::int64_t, 346>> ways(drawn + 1);
    for (auto& row : ways) row.fill(0);
    ways[0][0] = 1;
    for (int n = 1; n <= highest; ++n) {
        // j and s run downward so each number is used at most once in a set.
        for (int j = drawn; j >= 1; --j) {
            for (int s = 345; s >= n; --s) ways[j][s] += ways[j - 1][s - n];
        }
    }
    return ways[drawn];
}

void BuildUserTables(GroupTables& t, const UserGroupRanges& ranges) {
    const int k = t.drawn, n = t.highest;
    // Widths cover drawn - 1 upward, and sums run from the smallest to the largest line sum, e.g.
    // 21..279 for 6 of 49.
    FillRangeTable(t.userWidthGroup.data(), int(t.userWidthGroup.size()), ranges.width, k - 1, n);
    FillRangeTable(t.userSumGroup.data(), int(t.userSumGroup.size()), ranges.sum, k * (k + 1) / 2,
                   k * n - k * (k - 1) / 2);
}

void CountUserGroups(GroupTables& t) {
    // The same figures an enumeration of every line gives, from the width and sum distributions.
    t.expected[20].fill(0);
    t.expected[21].fill(0);
    const auto widths = WidthDistribution(t.highest, t.drawn);
    for (std::size_t w = 0; w < widths.size(); ++w) {
        // Expected counts of user categories are indexed by range number, one below the table
        // value.
        if (const int g = t.userWidthGroup[w]) t.expected[20][g - 1] += widths[w];
    }
    const auto sums = SumDistribution(t.highest, t.drawn);
    for (std::size_t s = 0; s < sums.size(); ++s) {
        if (const int g = t.userSumGroup[s]) t.expected[21][g - 1] += sums[s];
    }
}

GroupTables BuildGroupTables(const LotteryDef& def, const UserGroupRanges& ranges) {
    GroupTables t;
    const ShapeRecord* shape = FindShapeRecord(def.HighestNumber);
    // A lottery without a shape record, or not drawing 5 or 6 numbers, gets the table as
    // default-constructed.
    if (!shape || (def.NumbersDrawn != 5 && def.NumbersDrawn != 6)) return t;
    const int n = def.HighestNumber, k = def.NumbersDrawn;
    t.highest = n;
    t.drawn = k;
    t.lastIndex = k - 1;

    for (int c : {0, 1, 3, 4, 5, 6, 7, 8, 20, 21}) t.exists[c] = true;
    t.exists[2] = def.Coupon.HasOuterInnerData();
    for (int i = 0; i < 6; ++i) t.exists[9 + i] = shape->layoutNames[i] != nullptr;
    // There are drawn - 1 gaps between neighbours, so 5 spacing categories with six numbers and 4
    // with five.
    for (int c = 15; c <= 15 + k - 2; ++c) t.exists[c] = true;

    for (int x = 1; x <= n; ++x) {
        t.odd[x] = x % 2;
        t.low[x] = IsLow(n, x);
        t.outer[x] = def.Coupon.outerFlags[x] != 0;
    }
    t.consecutive = kConsecutive;

    std::vector<int> widthLows;
    for (const char* label : shape->widthLabels) {
        if (label) widthLows.push_back(std::atoi(label));
    }
    // A width takes the last label whose parsed lower bound is at most it. Example: bounds 0, 10,
    // 20 put width 15 in group 1.
    for (int w = 0; w < int(t.widthGroup.size()); ++w) {
        int g = 0;
        for (int i = 0; i < int(widthLows.size()); ++i) {
            if (widthLows[i] <= w) g = i;
        }
        t.widthGroup[w] = std::uint8_t(g);
    }
    const int sumGroups = k == 5 ? shape->sumGroups5 : shape->sumGroups6;
    for (int s = 0; s < int(t.sumGroup.size()); ++s)
        t.sumGroup[s] = std::uint8_t(std::min(FixedSumGroup(s), sumGroups - 1));

    for (int slot = 0; slot < PatternSlots; ++slot) {
        // Slot 0 is Last Digit (category 6), slot 1 is Sum of Digits (7), and slots 2 onward are
        // the layouts (9..14).
        const int c = slot == 0 ? 6 : slot == 1 ? 7 : slot + 7;
        if (!t.exists[c]) continue;
        const char* name = c == 6 ? "Last Digit" : c == 7 ? "Sum of Digits" : shape->layoutNames[c - 9];
        auto& counter = t.classCounter[slot];
        counter[0] = 1ull << 60;
        std::vector<int> sizes;
        for (int x = 1; x <= n; ++x) {
            const int cls = ClassOfNumber(name, n, x);
            // Each number gets the bit at 4 * its class, one 4-bit field per class.
            counter[x] = 1ull << (4 * cls);
            if (cls >= int(sizes.size())) sizes.resize(cls + 1, 0);
            ++sizes[cls];
        }
        std::erase(sizes, 0);
        // With fewer than 5 classes, the first 5 - classes master patterns get no group and the
        // rest are numbered from 0.
        const int offset = std::max(0, 5 - int(sizes.size()));
        for (int m = 0; m < 11; ++m) {
            std::vector<int> parts(MasterPatterns[m].begin(), MasterPatterns[m].end());
            if (m >= offset) t.patternGroup[slot][PatternIndexOfParts(parts)] = std::uint8_t(m - offset);
        }
        CountPatterns(sizes, k, t.patternGroup[slot], t.expected[c]);
    }

    for (int d = 0; d < 256; ++d) {
        // Spacings 0..3 map to 0, 0, 1, 2; spacings 4..9 go two per group into 3..5; spacings of
        // 10 and over map to 6.
        t.spacingGroup[d] = d <= 3   ? std::uint8_t(std::max(d - 1, 0))
                            : d <= 9 ? std::uint8_t((d - 4) / 2 + 3)
                                     : 6;
    }

    // Expected counts of the counting categories.
    const int odd = (n + 1) / 2, low = LowCount(n);
    for (int i = 0; i <= k; ++i) {
        // Picks i numbers from the flagged class and the rest from the others. Category 8 uses the
        // k numbers of the last draw as that class.
        t.expected[0][i] = Combinations(i, odd) * Combinations(k - i, n - odd);
        t.expected[1][i] = Combinations(i, low) * Combinations(k - i, n - low);
        t.expected[2][i] = def.Coupon.OuterGroupSizes[i];
        t.expected[8][i] = Combinations(i, k) * Combinations(k - i, n - k);
    }
    // Consecutive: m runs of the given lengths go into the n - k + 1 gaps left by the unchosen numbers, in
    // every distinct order of the lengths.
    for (int m = 0; m < 11; ++m) {
        std::vector<int> runs;
        for (int p : MasterPatterns[m]) {
            if (p > 0) runs.push_back(p);
        }
        // A 5-number line counts as a pattern with one extra run of length 1, as the pad is in
        // CountPatterns, so patterns without such a run are skipped.
        if (k == 5) {
            const auto one = std::find(runs.begin(), runs.end(), 1);
            if (one == runs.end()) continue;
            runs.erase(one);
        }
        // Distinct orders are runs! divided by the factorial of each repeated length's count.
        // Example: runs {2,1,1} give 3! / 2! = 3.
        std::int64_t orders = 1;
        for (int i = 2; i <= int(runs.size()); ++i) orders *= i;
        for (int len = 1; len <= 6; ++len) {
            const int same = int(std::count(runs.begin(), runs.end(), len));
            for (int i = 2; i <= same; ++i) orders /= i;
        }
        t.expected[3][m] = orders * Combinations(int(runs.size()), n - k + 1);
    }
    const auto widths = WidthDistribution(n, k);
    for (int w = 0; w < int(widths.size()); ++w) t.expected[4][t.widthGroup[w]] += widths[w];
    const auto sums = SumDistribution(n, k);
    for (int s = 0; s < int(sums.size()); ++s) t.expected[5][t.sumGroup[s]] += sums[s];
    // Lines with a gap of d between two given neighbours: contracting the gap leaves k - 1 numbers from
    // 1..n - d, whatever the place of the gap.
    for (int c = 15; c <= 15 + k - 2; ++c) {
        for (int d = 1; d < n; ++d) t.expected[c][t.spacingGroup[d]] += Combinations(k - 1, n - d);
    }

    // Comes last because the user tables need highest and drawn, set above.
    BuildUserTables(t, ranges);
    CountUserGroups(t);
    return t;
}

}  // namespace tessor
