/*
 * Builds lottery definitions and works out, straight from the rules, which group a ticket line
 * falls in for each filter category, so tests can check the catalogue's look-up tables against an
 * independent answer. MakeDef fills a LotteryDef, optionally with outer-number data.
 * ReferenceGroup takes a ReferenceLottery, whose catalogue must be set because categories 4, 5 and
 * the named ones read labels and names from it, and switches on the category number. Categories
 * that split the numbers into classes go through ReferenceClass, which gives each number a class.
 * The class counts then become a partition string through Joined, and MasterIndex finds that
 * string's place in MasterList.
 */
#pragma once
// Helpers of the filters tests: lottery definitions of any shape and a slow reference classification
// written straight from the rules, independent of the look-up tables it checks.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "filters/filter_catalogue.h"
#include "lottery/lottery_def.h"

namespace tessor::testing {

// A lottery of N numbers, k drawn. With coupon data the numbers on the edge of a 7-wide grid are outer,
// and OuterGroupSizes is filled the way a layout editor would.
inline LotteryDef MakeDef(int highest, int drawn, bool outerData = false) {
    LotteryDef def{};
    def.HistoryFileName.Set("test.hst");
    def.Name.Set("Test");
    def.HighestNumber = highest;
    def.NumbersDrawn = drawn;
    if (outerData) {
        // Rows of the 7-wide grid, rounded up: 49 gives 7 rows, 50 gives 8.
        const int rows = (highest + 6) / 7;
        int outer = 0;
        for (int n = 1; n <= highest; ++n) {
            const int row = (n - 1) / 7, col = (n - 1) % 7;
            // A number is outer if it sits in the first or last row or column, or has no number
            // below it. That last test also catches a short final row and the row above it. With
            // 49 numbers this gives 24 outer numbers.
            const bool edge = row == 0 || row == rows - 1 || col == 0 || col == 6 || n + 7 > highest;
            def.Coupon.outerFlags[n] = edge ? 1 : 0;
            outer += edge;
        }
        // Entry i counts the lines with exactly i outer numbers: i chosen from the outer numbers
        // and the rest from the inner ones. With 49/6 and 24 outer numbers, entry 0 is C(25,6) =
        // 177100.
        for (int i = 0; i <= drawn; ++i)
            def.Coupon.OuterGroupSizes[i] =
                std::int32_t(Combinations(i, outer) * Combinations(drawn - i, highest - outer));
    }
    return def;
}

// Sorts, then keeps at most the first six numbers; a shorter list leaves trailing zeros.
inline std::array<std::uint8_t, 6> Bytes(std::vector<int> numbers) {
    std::sort(numbers.begin(), numbers.end());
    std::array<std::uint8_t, 6> b{};
    for (std::size_t i = 0; i < numbers.size() && i < 6; ++i) b[i] = std::uint8_t(numbers[i]);
    return b;
}

// ---- the reference classification ----

inline const std::vector<std::string>& MasterList() {
    // The partitions of six in a fixed order; a partition's index is its group number.
    static const std::vector<std::string> list = {"1-1-1-1-1-1", "2-1-1-1-1", "2-2-1-1", "2-2-2",
                                                  "3-1-1-1",     "3-2-1",     "3-3",     "4-1-1",
                                                  "4-2",         "5-1",       "6"};
    return list;
}

// Sorts descending and skips zeros, so {1,3,0,2} becomes "3-2-1".
inline std::string Joined(std::vector<int> sizes) {
    std::sort(sizes.rbegin(), sizes.rend());
    std::string s;
    for (int v : sizes) {
        if (v == 0) continue;
        if (!s.empty()) s += '-';
        s += std::to_string(v);
    }
    return s;
}

// Returns 11, the list size, when the partition is not in the list.
inline int MasterIndex(const std::vector<int>& sizes) {
    const auto& list = MasterList();
    return int(std::find(list.begin(), list.end(), Joined(sizes)) - list.begin());
}

// The diagonal grids, row by row as the layouts show them.
inline int DiagonalClass(const std::string& name, int n) {
    static const char* a5 =
        "01221"
        "30122"
        "43012"
        "44301"
        "34430";
    static const char* b5 =
        "12210"
        "22103"
        "21034"
        "10344"
        "03443";
    static const char* a7 =
        "0123321"
        "4012332"
        "5401233"
        "6540123"
        "6654012"
        "5665401"
        "4566540";
    static const char* b7 =
        "4566540"
        "5665401"
        "6654012"
        "6540123"
        "5401233"
        "4012332"
        "0123321";
    // The grids are read row by row, so number n's class is character n-1. Any name other than the
    // first three falls to the 7 Diagonal B grid.
    const char* grid = name == "5 Diagonal A"   ? a5
                       : name == "5 Diagonal B" ? b5
                       : name == "7 Diagonal A" ? a7
                                                : b7;
    return grid[n - 1] - '0';
}

inline int ReferenceClass(const std::string& name, int highest, int n) {
    if (name == "Last Digit") return n % 10;
    if (name == "Sum of Digits") {  // the repeated digit sum
        int v = n;
        while (v >= 10) v = v / 10 + v % 10;
        return v;
    }
    if (name == "Decades") return n / 10;
    // The last dozen absorbs the remainder: with 49 numbers the cap is round(49/12)-1 = 3, so 49
    // joins 37..48.
    if (name == "Dozens") return std::min((n - 1) / 12, int(std::lround(highest / 12.0)) - 1);
    if (name.find("Diagonal") != std::string::npos) return DiagonalClass(name, n);
    // The leading number of the name gives the width, as in "7 Horizontal"; rows is the rounded
    // count of numbers divided by it.
    const int r = std::atoi(name.c_str());
    const int rows = int(std::lround(double(highest) / r));
    if (name.find("Horizontal") != std::string::npos) return std::min((n - 1) / r, rows - 1);
    // Every name without "Horizontal" groups numbers by (n-1) modulo rows.
    return (n - 1) % rows;
}

struct ReferenceLottery {
    int highest = 0, drawn = 0;
    // Indexed by number, so it needs at least highest+1 entries.
    std::vector<int> outer;  // by number
    std::set<int> lastDraw;  // main numbers of the most recent draw
    UserGroupRanges ranges{};
    const FilterCatalogue* catalogue = nullptr;  // for the shape's names and label texts
};

// Group of a line (k numbers ascending) in category c, -1 where it has none.
inline int ReferenceGroup(const ReferenceLottery& L, int c, const std::vector<int>& line) {
    const int N = L.highest, k = L.drawn;
    const auto count = [&](auto pred) { return int(std::count_if(line.begin(), line.end(), pred)); };
    // The line must be non-empty and ascending for width to be last minus first.
    const int width = line.back() - line.front();
    int sum = 0;
    for (int n : line) sum += n;
    switch (c) {
        case 0:
            return count([](int n) { return n % 2 == 1; });
        case 1:
            // In a 37-number lottery the low half is 1..18 plus 20.
            return count([&](int n) { return N == 37 ? (n <= 18 || n == 20) : n <= N / 2; });
        case 2:
            return count([&](int n) { return L.outer[n] == 1; });
        case 3: {
            // Counts runs of consecutive numbers: 3,4,5,9,20,21 gives runs {3,1,2}, so "3-2-1" and
            // group 5.
            std::vector<int> runs{1};
            for (std::size_t i = 1; i < line.size(); ++i) {
                if (line[i] == line[i - 1] + 1)
                    ++runs.back();
                else
                    runs.push_back(1);
            }
            // A five-number line gets an extra run of one, so the parts add up to six as
            // MasterList needs.
            if (k == 5) runs.push_back(1);
            return MasterIndex(runs);
        }
        case 4: {
            int g = 0;
            // Takes the highest index whose non-empty label starts with a number no greater than
            // the width.
            for (int i = 0; i < 11; ++i) {
                const std::string& label = L.catalogue->Label(4, i);
                if (!label.empty() && std::atoi(label.c_str()) <= width) g = i;
            }
            return g;
        }
        case 5: {
            int groups = 0;
            while (groups < 11 && !L.catalogue->Label(5, groups).empty()) ++groups;
            // Sums up to 80 give 0, sums of 81..220 go in steps of 20 to 1..7, sums up to 300 give
            // 8 and higher sums 9. Sum 150 gives (150-81)/20+1 = 4. The result is capped at the
            // last labelled group.
            const int fixed = sum <= 80 ? 0 : sum <= 220 ? (sum - 81) / 20 + 1 : sum <= 300 ? 8 : 9;
            return std::min(fixed, groups - 1);
        }
        case 8:
            return count([&](int n) { return L.lastDraw.count(n) > 0; });
        case 15:
        case 16:
        case 17:
        case 18:
        case 19: {
            const int i = c - 15;
            // A gap needs a number at i+1, so lines too short for it get -1. Gaps of 1..3 give
            // 0..2, 4-5 give 3, 6-7 give 4, 8-9 give 5 and 10 or more give 6.
            if (i + 1 >= k) return -1;
            const int d = line[i + 1] - line[i];
            return d <= 3 ? d - 1 : d <= 5 ? 3 : d <= 7 ? 4 : d <= 9 ? 5 : 6;
        }
        case 20:
        case 21: {
            // The first non-empty user range holding the value wins; groups are 1-based and -1
            // means no range matched.
            const auto& rs = c == 20 ? L.ranges.width : L.ranges.sum;
            const int v = c == 20 ? width : sum;
            for (int j = 0; j < 11; ++j) {
                if (!rs[j].IsEmpty() && v >= rs[j].lowest && v <= rs[j].highest) return j + 1;
            }
            return -1;
        }
        default: {
            const std::string name = c == 6   ? "Last Digit"
                                     : c == 7 ? "Sum of Digits"
                                              : L.catalogue->CategoryName(c);
            // Categories from 9 up may be absent from the lottery's shape.
            if (c >= 9 && !L.catalogue->CategoryExists(c)) return -1;
            std::map<int, int> sizes;
            std::set<int> classes;
            // Classes are counted over all numbers 1..N, not just the line, to size the shift
            // below.
            for (int n = 1; n <= N; ++n) classes.insert(ReferenceClass(name, N, n));
            for (int n : line) ++sizes[ReferenceClass(name, N, n)];
            std::vector<int> parts;
            for (auto& [cls, size] : sizes) parts.push_back(size);
            if (k == 5) parts.push_back(1);
            const int C = int(classes.size());
            // With fewer than five classes the index drops by 5-C, so three classes subtract 2.
            return MasterIndex(parts) - (C < 5 ? 5 - C : 0);
        }
    }
}

}  // namespace tessor::testing
