/*
 * Builds the group tables and exact expected line counts of each category for any playable lottery
 * shape, seven numbers drawn included, and classifies a line against them. The grouping rules come
 * from the shape records when asked for and available (a listed N with 5 or 6 drawn), and are
 * otherwise derived from N and k. BuildWideCatalogue must run first, since WideGroupOf rejects a
 * catalogue whose highest is 0. Both the expected pattern counts and the classification of a line
 * go through PatternGroupOf, so the two share one grouping.
 */
#include "filters/wide_catalogue.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "filters/group_tables.h"
#include "filters/messages.h"
#include "filters/shape_record.h"

namespace tessor {
namespace {

// The eleven groups of seven-number patterns: the fifteen ways of splitting seven, the rarest together.
struct SevenPattern {
    std::array<int, 7> parts;
    int group;
};
// Patterns of seven, with parts in descending order, matched whole against the sorted class sizes;
// 4-2-1 and 4-3 share group 9, and every pattern with a part of five or more shares group 10.
constexpr SevenPattern kSevenPatterns[] = {
    {{1, 1, 1, 1, 1, 1, 1}, 0}, {{2, 1, 1, 1, 1, 1, 0}, 1}, {{2, 2, 1, 1, 1, 0, 0}, 2}, {{2, 2, 2, 1, 0, 0, 0}, 3},
    {{3, 1, 1, 1, 1, 0, 0}, 4}, {{3, 2, 1, 1, 0, 0, 0}, 5}, {{3, 2, 2, 0, 0, 0, 0}, 6}, {{3, 3, 1, 0, 0, 0, 0}, 7},
    {{4, 1, 1, 1, 0, 0, 0}, 8}, {{4, 2, 1, 0, 0, 0, 0}, 9}, {{4, 3, 0, 0, 0, 0, 0}, 9}, {{5, 1, 1, 0, 0, 0, 0}, 10},
    {{5, 2, 0, 0, 0, 0, 0}, 10}, {{6, 1, 0, 0, 0, 0, 0}, 10}, {{7, 0, 0, 0, 0, 0, 0}, 10},
};

// Sums up to 80 are group 0, 81..220 fall into 20-wide groups 1..7, 221..300 is group 8 and
// anything above is 9. For 150, (150 - 81) / 20 + 1 = 4.
int FixedSumGroup(int s) {
    if (s <= 80) return 0;
    if (s <= 220) return (s - 81) / 20 + 1;
    return s <= 300 ? 8 : 9;
}
// The inverse of FixedSumGroup, with group 0 starting at the smallest possible sum: group 4 starts
// at 81 + 60 = 141, so 150 lies in 141..160.
int FixedSumLow(int g, int minSum) {
    if (g == 0) return minSum;
    if (g <= 7) return 81 + 20 * (g - 1);
    return g == 8 ? 221 : 301;
}

// For 37, the numbers 1..18 and 20 are low, nineteen in all; otherwise the lower half, 1..24 for
// 49.
bool IsLow(int highest, int n) {
    if (highest == 37) return n <= 18 || n == 20;
    return n <= highest / 2;
}

// Groups a neighbour difference d by the numbers lying between: d = 1, 2, 3 give 0, 1, 2; then
// 4-5, 6-7 and 8-9 give 3, 4, 5, and 10 or more gives 6.
int SpacingGroup(int d) {
    if (d <= 3) return std::max(d - 1, 0);
    return d <= 9 ? (d - 4) / 2 + 3 : 6;
}

// Joins the parts with dashes and pads with zeros to the given places: {3, 2, 1} in five places
// reads "3-2-1-0-0".
std::string PatternLabel(const std::vector<int>& parts, int places) {
    std::string text;
    for (int i = 0; i < places; ++i) {
        if (i) text += '-';
        text += std::to_string(i < int(parts.size()) ? parts[i] : 0);
    }
    return text;
}

// The real numbers' pattern of a group; empty for a group of several patterns (seven numbers) or none.
std::vector<int> GroupPattern(int group, int drawn) {
    std::vector<int> parts;
    if (drawn == 7) {
        if (group >= 9) return {};
        for (const auto& p : kSevenPatterns)
            if (p.group == group)
                for (int x : p.parts)
                    if (x > 0) parts.push_back(x);
        return parts;
    }
    for (int p : MasterPatterns[std::size_t(group)])
        if (p > 0) parts.push_back(p);
    // For five numbers, the master pattern counts the pad as a class of its own, so its last 1 is
    // removed: group 5, 3-2-1, becomes 3-2. A pattern without a 1 cannot come from a five-number
    // line and gives an empty list.
    if (drawn == 5) {
        const auto one = std::find(parts.rbegin(), parts.rend(), 1);
        if (one == parts.rend()) return {};
        parts.erase(std::next(one).base());
    }
    return parts;
}

std::string GroupLabel(int group, int drawn, int places) {
    if (drawn == 7 && group >= 9) return msg::SevenPatternMerged[group - 9];
    return PatternLabel(GroupPattern(group, drawn), places);
}

// Every split of k into parts (largest first), for the runs of "Consecutive".
void Partitions(int left, int largest, std::vector<int>& parts, std::vector<std::vector<int>>& out) {
    // Each part is bounded by the one before, so every split comes once with its largest part
    // first; 3 gives 3, 2-1 and 1-1-1.
    if (left == 0) {
        out.push_back(parts);
        return;
    }
    for (int p = std::min(left, largest); p >= 1; --p) {
        parts.push_back(p);
        Partitions(left - p, p, parts, out);
        parts.pop_back();
    }
}

}  // namespace

bool HasTabledRules(int highest, int drawn) {
    return (drawn == 5 || drawn == 6) && FindShapeRecord(highest) != nullptr;
}

CatalogueRules TabledRules(int highest, int drawn) {
    CatalogueRules r;
    const ShapeRecord* s = FindShapeRecord(highest);
    if (!s) return r;
    for (const char* name : s->layoutNames)
        if (name) r.layoutNames.emplace_back(name);
    for (const char* label : s->widthLabels) {
        if (!label) break;
        r.widthLabels.emplace_back(label);
        // atoi skips the leading space and stops at the first non-digit, so " 5 - 10" gives the
        // lower bound 5.
        r.widthLows.push_back(std::atoi(label));
    }
    r.sumGroups = drawn == 5 ? s->sumGroups5 : s->sumGroups6;
    r.sumLastLabel = drawn == 5 ? s->sumLastLabel5 : s->sumLastLabel6;
    return r;
}

CatalogueRules ShapeRules(int highest, int drawn) {
    CatalogueRules r;
    // Layouts: the coupon grids of the two widest rows from 5 to 10 that divide N (rows of ten when none
    // does), then "Decades" and "Dozens".
    std::vector<int> rows;
    // At most two rows, taken from 10 down to 5, that divide N: 49 gives 7 alone, and 60 gives 10
    // and 6.
    for (int w = 10; w >= 5 && rows.size() < 2; --w)
        if (highest % w == 0) rows.push_back(w);
    // 47 has no divisor from 5 to 10, so it gets rows of ten.
    if (rows.empty()) rows.push_back(10);
    for (int w : rows) {
        r.layoutNames.push_back(fmt::format("{} Horizontal", w));
        r.layoutNames.push_back(fmt::format("{} Vertical", w));
    }
    r.layoutNames.push_back("Decades");
    if (r.layoutNames.size() < 6) r.layoutNames.push_back("Dozens");

    // Width: a first group from 5, then groups of 5 (of 10 above 60); a short remainder joins the group
    // before it.
    const int first = highest <= 45 ? 10 : highest <= 60 ? 15 : 20;
    const int step = highest <= 60 ? 5 : 10;
    const int maxWidth = highest - 1;
    r.widthLows.push_back(5);
    for (int top = first; top < maxWidth; top += step) r.widthLows.push_back(top + 1);
    // A last group narrower than half a step joins the one before. For 47, the widths run to 46,
    // and the last low, 46, covers a single width, fewer than 3, so it is dropped and the last
    // group becomes 41 - 46.
    if (r.widthLows.size() > 1 && maxWidth - r.widthLows.back() + 1 < (step + 1) / 2) r.widthLows.pop_back();
    for (std::size_t g = 0; g < r.widthLows.size(); ++g) {
        const int top = g + 1 < r.widthLows.size() ? r.widthLows[g + 1] - 1 : maxWidth;
        r.widthLabels.push_back(fmt::sprintf("%2d - %2d", r.widthLows[g], top));
    }

    // Sum: the fixed ranges up to the one that holds the largest sum, which ends the last label.
    const int minSum = drawn * (drawn + 1) / 2, maxSum = drawn * highest - drawn * (drawn - 1) / 2;
    // For 49 numbers with 6 drawn, the sums run from 21 to 279; 279 falls in group 8, giving nine
    // groups and the last label "221 - 279".
    r.sumGroups = FixedSumGroup(maxSum) + 1;
    const int low = FixedSumLow(r.sumGroups - 1, minSum);
    // When the largest sum is the first of its range, the label is one number: 141 for 26 numbers
    // with 6 drawn.
    r.sumLastLabel = low == maxSum ? fmt::sprintf("%3d", low) : fmt::sprintf("%3d - %d", low, maxSum);
    return r;
}

namespace {

// PatternGroup over the class sizes held in sizes[0..count), without allocating: the classification of
// every line of a test enumeration runs through it.
int PatternGroupOf(const int* sizes, int count, int drawn, int classes) {
    std::array<int, 8> parts{};
    int p = 0;
    for (int i = 0; i < count; ++i) {
        if (sizes[i] <= 0) continue;
        if (p == 7) return -1;  // more than seven numbers
        parts[std::size_t(p++)] = sizes[i];
    }
    if (drawn == 5) {
        if (p == 7) return -1;
        parts[std::size_t(p++)] = 1;  // the pad's class of its own
    }
    // Largest first; at most eight parts, so a plain insertion.
    for (int i = 1; i < p; ++i)
        for (int j = i; j > 0 && parts[std::size_t(j - 1)] < parts[std::size_t(j)]; --j)
            std::swap(parts[std::size_t(j - 1)], parts[std::size_t(j)]);
    if (drawn == 7) {
        for (const auto& pattern : kSevenPatterns)
            if (std::equal(pattern.parts.begin(), pattern.parts.end(), parts.begin())) return pattern.group;
        return -1;
    }
    if (parts[6] != 0) return -1;
    // With fewer than five classes, the patterns that need more classes cannot occur, so the index
    // shifts down by 5 - classes: with 4 classes, master 3 (2-2-2) becomes group 2. A classes
    // value of 0 keeps the master index.
    for (int m = 0; m < 11; ++m) {
        if (std::equal(MasterPatterns[std::size_t(m)].begin(), MasterPatterns[std::size_t(m)].end(), parts.begin()))
            return classes > 0 ? m - std::max(0, 5 - classes) : m;
    }
    return -1;
}

}  // namespace

int PatternGroup(std::vector<int> parts, int drawn, int classes) {
    return PatternGroupOf(parts.data(), int(parts.size()), drawn, classes);
}

std::vector<std::int64_t> WideWidthDistribution(int highest, int drawn) {
    std::vector<std::int64_t> d(std::size_t(std::max(highest, 1)), 0);
    // A line of width w starts at one of N - w numbers and takes its k - 2 inner numbers from the
    // w - 1 lying between its ends: N = 10, k = 3, w = 2 gives 8 x 1 = 8. Widths below k - 1 stay
    // 0.
    for (int w = drawn - 1; w < highest; ++w) d[std::size_t(w)] = (highest - w) * Combinations(drawn - 2, w - 1);
    return d;
}

std::vector<std::int64_t> WideSumDistribution(int highest, int drawn) {
    std::vector<std::vector<std::int64_t>> ways(std::size_t(drawn + 1), std::vector<std::int64_t>(WideMaxSum + 1, 0));
    ways[0][0] = 1;
    // ways[j][s] counts the sets of j numbers seen so far whose sum is s. j runs downward so that
    // ways[j - 1] does not yet include n when it is read, which uses each number at most once; for
    // N = 3, k = 2, the sums 3, 4 and 5 get one line each.
    for (int n = 1; n <= highest; ++n)
        for (int j = drawn; j >= 1; --j)
            for (int s = WideMaxSum; s >= n; --s) ways[std::size_t(j)][std::size_t(s)] += ways[std::size_t(j - 1)][std::size_t(s - n)];
    return ways[std::size_t(drawn)];
}

WideCatalogue BuildWideCatalogue(const LotteryDef& def, bool tabled) {
    WideCatalogue t;
    LotteryDef shape = def;
    // The check runs on a copy; an unplayable shape returns a catalogue whose highest is 0.
    shape.Extension.formVersion = 1;  // the wider limits, whatever the form
    if (!shape.IsPlayableShape()) return t;
    const int n = def.HighestNumber, k = def.NumbersDrawn;
    const CatalogueRules rules = tabled && HasTabledRules(n, k) ? TabledRules(n, k) : ShapeRules(n, k);
    t.highest = n;
    t.drawn = k;
    t.total = Combinations(k, n);
    for (int c = 0; c < 28; ++c) t.names[std::size_t(c)] = msg::CategoryNames[c];
    for (std::size_t i = 0; i < rules.layoutNames.size() && i < 6; ++i) t.names[9 + i] = rules.layoutNames[i];

    // Outer - Inner exists only when some outer group size for 1..k is non-zero and none is
    // negative.
    bool outer = false, negative = false;
    for (int i = 1; i <= k; ++i) {
        outer = outer || def.OuterGroupSize(i) != 0;
        negative = negative || def.OuterGroupSize(i) < 0;
    }
    for (int c : {0, 1, 3, 4, 5, 6, 7, 8, 20, 21}) t.exists[std::size_t(c)] = true;
    t.exists[2] = outer && !negative;
    for (std::size_t i = 0; i < rules.layoutNames.size() && i < 6; ++i) t.exists[9 + i] = true;
    // One spacing category per gap between neighbours, k - 1 of them, capped at 19: 15..18 for
    // five numbers, and 15..19 for six or seven.
    for (int c = 15; c <= std::min(19, 15 + k - 2); ++c) t.exists[std::size_t(c)] = true;

    for (int x = 1; x <= n; ++x) {
        if (x % 2) t.odd.Set(x);
        if (IsLow(n, x)) t.low.Set(x);
        if (def.Coupon.outerFlags[std::size_t(x)] != 0) t.outer.Set(x);
    }
    t.widthGroup.assign(std::size_t(n), 0);
    // Each width takes the last group whose lower bound it reaches, and widths below the first
    // bound stay in group 0: with lows 5, 16, 21, a width of 17 gets group 1.
    for (int w = 0; w < n; ++w)
        for (std::size_t g = 0; g < rules.widthLows.size(); ++g)
            if (rules.widthLows[g] <= w) t.widthGroup[std::size_t(w)] = std::uint8_t(g);
    t.sumGroup.assign(WideMaxSum + 1, 0);
    for (int s = 0; s <= WideMaxSum; ++s) t.sumGroup[std::size_t(s)] = std::uint8_t(std::min(FixedSumGroup(s), rules.sumGroups - 1));

    // Counting categories.
    const int odd = (n + 1) / 2, low = n == 37 ? 19 : n / 2;
    for (int i = 0; i <= k; ++i) {
        // Lines holding i flagged numbers: i chosen from the flagged numbers and k - i from the
        // rest.
        t.expected[0][std::size_t(i)] = Combinations(i, odd) * Combinations(k - i, n - odd);
        t.expected[1][std::size_t(i)] = Combinations(i, low) * Combinations(k - i, n - low);
        if (t.exists[2]) t.expected[2][std::size_t(i)] = def.OuterGroupSize(i);
        t.expected[8][std::size_t(i)] = Combinations(i, k) * Combinations(k - i, n - k);
        const std::string text = fmt::format("{} - {}", i, k - i);
        t.label[0][std::size_t(i)] = t.label[1][std::size_t(i)] = text;
        if (t.exists[2]) t.label[2][std::size_t(i)] = text;
        // Index 6 exists only for seven drawn, and reads Six.
        if (i < k) t.label[8][std::size_t(i)] = i < 6 ? msg::LastDrawLabels[i] : msg::LastDrawSix;
    }

    // Consecutive: r runs of given lengths go into the n - k + 1 gaps the unchosen numbers leave, in every
    // distinct order of the lengths.
    std::vector<std::vector<int>> splits;
    std::vector<int> parts;
    Partitions(k, k, parts, splits);
    for (const auto& runs : splits) {
        std::int64_t orders = 1;
        // r runs can be ordered in r! ways, divided by the factorial of each repeated length:
        // 2-2-1-1 gives 4! / (2! 2!) = 6.
        for (int i = 2; i <= int(runs.size()); ++i) orders *= i;
        for (int len = 1; len <= k; ++len)
            for (int i = 2; i <= int(std::count(runs.begin(), runs.end(), len)); ++i) orders /= i;
        // Runs must be kept apart by unchosen numbers, so each takes its own one of the N - k + 1
        // gaps around the N - k unchosen numbers.
        t.expected[3][std::size_t(PatternGroup(runs, k, 0))] += orders * Combinations(int(runs.size()), n - k + 1);
    }
    for (int g = 0; g < 11; ++g)
        if (t.expected[3][std::size_t(g)] > 0) t.label[3][std::size_t(g)] = GroupLabel(g, k, k);

    const auto widths = WideWidthDistribution(n, k);
    for (int w = 0; w < n; ++w) t.expected[4][t.widthGroup[std::size_t(w)]] += widths[std::size_t(w)];
    for (std::size_t g = 0; g < rules.widthLabels.size(); ++g) t.label[4][g] = rules.widthLabels[g];
    const auto sums = WideSumDistribution(n, k);
    for (int s = 0; s <= WideMaxSum; ++s) t.expected[5][t.sumGroup[std::size_t(s)]] += sums[std::size_t(s)];
    for (int g = 0; g < rules.sumGroups; ++g) {
        std::string& text = t.label[5][std::size_t(g)];
        if (g == rules.sumGroups - 1 && g > 0)
            text = rules.sumLastLabel;
        else if (g == 0)
            text = fmt::sprintf("%3d - 80", k * (k + 1) / 2);
        else
            text = fmt::sprintf("%3d - %d", FixedSumLow(g, 0), g == 8 ? 300 : FixedSumLow(g, 0) + 19);
    }

    // Class patterns: every way of placing k numbers into the classes, counted with its lines.
    for (int slot = 0; slot < PatternSlots; ++slot) {
        const int c = slot == 0 ? 6 : slot == 1 ? 7 : slot + 7;
        if (!t.exists[std::size_t(c)]) continue;
        const std::string name = c == 6 ? "Last Digit" : c == 7 ? "Sum of Digits" : t.names[std::size_t(c)];
        auto& classOf = t.classOf[std::size_t(slot)];
        classOf.assign(std::size_t(n + 1), -1);
        std::vector<int> sizes;
        for (int x = 1; x <= n; ++x) {
            const int cls = ClassOfNumber(name.c_str(), n, x);
            classOf[std::size_t(x)] = cls;
            if (cls >= int(sizes.size())) sizes.resize(std::size_t(cls + 1), 0);
            ++sizes[std::size_t(cls)];
        }
        std::erase(sizes, 0);
        const int classes = int(sizes.size());
        t.classCount[std::size_t(slot)] = classes;
        std::vector<int> counts(sizes.size(), 0);
        auto& out = t.expected[std::size_t(c)];
        // Takes m numbers from each class in turn, multiplying the ways by C(size, m), and once
        // all k are placed adds the product to the group of that pattern.
        const auto place = [&](auto&& self, std::size_t cls, int left, std::int64_t ways) -> void {
            if (cls == sizes.size()) {
                if (left == 0) out[std::size_t(PatternGroup(counts, k, classes))] += ways;
                return;
            }
            for (int m = 0; m <= std::min(left, sizes[cls]); ++m) {
                counts[cls] = m;
                self(self, cls + 1, left - m, ways * Combinations(m, sizes[cls]));
            }
            counts[cls] = 0;
        };
        place(place, 0, k, 1);
        for (int g = 0; g < 11; ++g)
            if (out[std::size_t(g)] > 0) {
                // Undoes the index shift of PatternGroupOf to find the master pattern for the
                // label; seven numbers use no shift.
                const int master = k == 7 ? g : g + std::max(0, 5 - classes);
                t.label[std::size_t(c)][std::size_t(g)] = GroupLabel(master, k, std::min(k, classes));
            }
    }

    // Spacing: a gap of d between two given neighbours leaves k - 1 numbers from 1..n - d once closed.
    for (int c = 15; c <= 19; ++c) {
        if (!t.exists[std::size_t(c)]) continue;
        // Closing a gap of d merges the two neighbours into one number, leaving k - 1 numbers from
        // 1..N - d, so the count is the same at every gap position; N = 49, k = 6, d = 1 gives
        // C(48, 5).
        for (int d = 1; d < n; ++d) t.expected[std::size_t(c)][std::size_t(SpacingGroup(d))] += Combinations(k - 1, n - d);
        for (int g = 0; g < 7; ++g) t.label[std::size_t(c)][std::size_t(g)] = msg::SpacingLabels[g];
    }
    return t;
}

int WideGroupOf(const WideCatalogue& t, int c, std::span<const int> numbers, std::span<const int> lastDraw) {
    const int k = int(numbers.size());
    // Lines are taken as ascending. A missing catalogue, a wrong count of numbers, or a category
    // outside 0..19 or absent from this lottery gives -1.
    if (t.highest == 0 || k != t.drawn || c < 0 || c >= 20 || !t.exists[std::size_t(c)]) return -1;
    const NumberBits line = NumberBits::Of(numbers);
    switch (c) {
        case 0:
            return line.CommonCount(t.odd);
        case 1:
            return line.CommonCount(t.low);
        case 2:
            return line.CommonCount(t.outer);
        case 3: {
            // runs[0] starts at 1, and each break begins a new run: 3 4 5 10 11 20 gives runs 3,
            // 2, 1, which is master group 5.
            std::array<int, 8> runs{1};
            int r = 0;
            for (int i = 1; i < k; ++i) {
                if (numbers[std::size_t(i)] == numbers[std::size_t(i - 1)] + 1)
                    ++runs[std::size_t(r)];
                else
                    runs[std::size_t(++r)] = 1;
            }
            return PatternGroupOf(runs.data(), r + 1, k, 0);
        }
        case 4:
            return t.widthGroup[std::size_t(numbers.back() - numbers.front())];
        case 5: {
            int s = 0;
            for (int x : numbers) s += x;
            return t.sumGroup[std::size_t(s)];
        }
        case 8:
            return line.CommonCount(NumberBits::Of(lastDraw));
        case 15:
        case 16:
        case 17:
        case 18:
        case 19: {
            const std::size_t i = std::size_t(c - 15);
            return SpacingGroup(numbers[i + 1] - numbers[i]);
        }
        default: {
            const int slot = PatternSlotOf(c);
            const auto& classOf = t.classOf[std::size_t(slot)];
            std::array<int, 100> sizes{};
            int used = 0;
            for (int x : numbers) {
                const int cls = classOf[std::size_t(x)];
                ++sizes[std::size_t(cls)];
                used = std::max(used, cls + 1);
            }
            // Sizes are kept by raw class index up to the highest class used; PatternGroupOf skips
            // the empty ones.
            return PatternGroupOf(sizes.data(), used, k, t.classCount[std::size_t(slot)]);
        }
    }
}

}  // namespace tessor
