// The catalogue of the wider shapes. Its generic counting and classification are first held against the
// tabled shapes' own tables (the same figures and labels wherever the tables make no exception); then, for
// a sample of new shapes of every k, every expected count is held against an enumeration of every line.

#include <gtest/gtest.h>

#include <numeric>

#include "filter_test_support.h"
#include "filters/filter_catalogue.h"
#include "filters/group_tables.h"
#include "filters/wide_catalogue.h"
#include "lottery/draw_record.h"

namespace tessor {
namespace {

using testing::MakeDef;

TEST(WideCatalogue, CountsAndLabelsOfTheTabledShapesAgreeWithTheirTables) {
    for (int n : SupportedHighestNumbers) {
        for (int k : {5, 6}) {
            SCOPED_TRACE(::testing::Message() << k << " from " << n);
            const LotteryDef def = MakeDef(n, k, true);
            FilterCatalogue tables;
            ASSERT_TRUE(tables.SetUpCatalogue(def, {}));
            const WideCatalogue wide = BuildWideCatalogue(def);
            ASSERT_EQ(wide.total, tables.Total());
            for (int c = 0; c < 20; ++c) {
                ASSERT_EQ(wide.exists[std::size_t(c)], tables.CategoryExists(c)) << "category " << c;
                if (!tables.CategoryExists(c)) continue;
                EXPECT_EQ(wide.names[std::size_t(c)], tables.CategoryName(c));
                for (int g = 0; g < 11; ++g) {
                    EXPECT_EQ(wide.expected[std::size_t(c)][std::size_t(g)], tables.ExpectedCount(c, g))
                        << "category " << c << " group " << g;
                    // The tables leave a few patterns without a label, and write "Dozens" of 6 from 60 with six
                    // places; every other label they give is the rule's.
                    const bool dozens60 = n == 60 && k == 6 && tables.CategoryName(c) == "Dozens";
                    if (!dozens60 && (tables.HasLabel(c, g) || c < 6 || c == 8 || c >= 15)) {
                        EXPECT_EQ(wide.label[std::size_t(c)][std::size_t(g)], tables.Label(c, g))
                            << "category " << c << " group " << g;
                    }
                }
            }
        }
    }
}

TEST(WideCatalogue, RulesForShapesWithoutTables) {
    struct Case {
        int n, k;
        std::vector<std::string> layouts, widths;
        int sumGroups;
        std::string sumLast;
    } cases[] = {
        {27, 5, {"9 Horizontal", "9 Vertical", "Decades", "Dozens"}, {" 5 - 10", "11 - 15", "16 - 20", "21 - 26"}, 4,
         "121 - 125"},
        {29, 7, {"10 Horizontal", "10 Vertical", "Decades", "Dozens"}, {" 5 - 10", "11 - 15", "16 - 20", "21 - 25", "26 - 28"},
         7, "181 - 182"},
        {50, 7, {"10 Horizontal", "10 Vertical", "5 Horizontal", "5 Vertical", "Decades", "Dozens"},
         {" 5 - 15", "16 - 20", "21 - 25", "26 - 30", "31 - 35", "36 - 40", "41 - 45", "46 - 49"}, 10, "301 - 329"},
        {69, 5, {"10 Horizontal", "10 Vertical", "Decades", "Dozens"},
         {" 5 - 20", "21 - 30", "31 - 40", "41 - 50", "51 - 60", "61 - 68"}, 10, "301 - 335"},
        {90, 6, {"10 Horizontal", "10 Vertical", "9 Horizontal", "9 Vertical", "Decades", "Dozens"},
         {" 5 - 20", "21 - 30", "31 - 40", "41 - 50", "51 - 60", "61 - 70", "71 - 80", "81 - 89"}, 10, "301 - 525"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.k << " from " << c.n);
        EXPECT_FALSE(HasTabledRules(c.n, c.k));
        const CatalogueRules r = ShapeRules(c.n, c.k);
        EXPECT_EQ(r.layoutNames, c.layouts);
        EXPECT_EQ(r.widthLabels, c.widths);
        EXPECT_EQ(r.sumGroups, c.sumGroups);
        EXPECT_EQ(r.sumLastLabel, c.sumLast);
    }
}

// Every line of k from 1..n, classified one by one, against the expected counts.
void CheckAgainstEnumeration(int n, int k) {
    SCOPED_TRACE(::testing::Message() << k << " from " << n);
    LotteryDef def = MakeDef(n, k);
    def.Extension.formVersion = 1;
    // Outer numbers: the first and the last five; their group sizes by the formula of the lottery file.
    int outer = 0;
    for (int x = 1; x <= n; ++x) outer += def.Coupon.outerFlags[std::size_t(x)] = x <= 5 || x > n - 5;
    for (int i = 0; i <= 6; ++i)
        def.Coupon.OuterGroupSizes[std::size_t(i)] =
            std::int32_t(Combinations(i, outer) * Combinations(k - i, n - outer));
    def.Extension.outerGroupSize7 = std::int32_t(Combinations(7, outer) * Combinations(k - 7, n - outer));
    const WideCatalogue wide = BuildWideCatalogue(def);
    ASSERT_EQ(wide.highest, n);
    const std::vector<int> lastDraw = {2, 3, 11, 17, 20, 23, 24};
    const std::span<const int> last(lastDraw.data(), std::size_t(k));

    std::array<std::array<std::int64_t, 11>, 20> counted{};
    std::int64_t lines = 0;
    std::vector<int> line(static_cast<std::size_t>(k), 0);
    std::iota(line.begin(), line.end(), 1);
    for (;;) {
        ++lines;
        for (int c = 0; c < 20; ++c) {
            if (!wide.exists[std::size_t(c)]) continue;
            const int g = WideGroupOf(wide, c, line, last);
            ASSERT_GE(g, 0) << "category " << c;
            ASSERT_LT(g, 11) << "category " << c;
            ++counted[std::size_t(c)][std::size_t(g)];
        }
        int i = k - 1;
        while (i >= 0 && line[std::size_t(i)] == n - (k - 1 - i)) --i;
        if (i < 0) break;
        ++line[std::size_t(i)];
        for (int j = i + 1; j < k; ++j) line[std::size_t(j)] = line[std::size_t(j - 1)] + 1;
    }
    ASSERT_EQ(lines, wide.total);
    for (int c = 0; c < 20; ++c) {
        if (!wide.exists[std::size_t(c)]) continue;
        for (int g = 0; g < 11; ++g) {
            EXPECT_EQ(wide.expected[std::size_t(c)][std::size_t(g)], counted[std::size_t(c)][std::size_t(g)])
                << wide.names[std::size_t(c)] << " group " << g;
            // A group is offered exactly when some line falls in it (widths and sums have their labels).
            if (c != 4 && c != 5 && c != 8) {
                EXPECT_EQ(!wide.label[std::size_t(c)][std::size_t(g)].empty(), counted[std::size_t(c)][std::size_t(g)] > 0)
                    << wide.names[std::size_t(c)] << " group " << g;
            }
        }
    }
}

// Small highest numbers keep the enumerations short; the rules for the larger ones are the same code.
TEST(WideCatalogue, ExpectedCountsOfFiveNumberShapesEqualAnEnumeration) {
    CheckAgainstEnumeration(27, 5);
    CheckAgainstEnumeration(29, 5);
}
TEST(WideCatalogue, ExpectedCountsOfSixNumberShapesEqualAnEnumeration) {
    CheckAgainstEnumeration(27, 6);
    CheckAgainstEnumeration(28, 6);
}
TEST(WideCatalogue, ExpectedCountsOfSevenNumberShapesEqualAnEnumeration) {
    CheckAgainstEnumeration(25, 7);
    CheckAgainstEnumeration(26, 7);
}

TEST(WideCatalogue, LargeShapesAccountForEveryLine) {
    // Too many lines to enumerate here: every category's groups still add up to all lines, and the sums
    // above 300 that only these shapes reach have a group.
    for (const auto& [n, k] : {std::pair{90, 5}, {90, 6}, {90, 7}, {69, 5}, {70, 5}, {47, 7}, {64, 6}}) {
        SCOPED_TRACE(::testing::Message() << k << " from " << n);
        LotteryDef def = MakeDef(n, k);
        def.Extension.formVersion = 1;
        const WideCatalogue wide = BuildWideCatalogue(def);
        ASSERT_EQ(wide.total, Combinations(k, n));
        for (int c = 0; c < 20; ++c) {
            if (c == 2 || !wide.exists[std::size_t(c)]) continue;
            const auto& e = wide.expected[std::size_t(c)];
            EXPECT_EQ(std::accumulate(e.begin(), e.end(), std::int64_t{0}), wide.total) << wide.names[std::size_t(c)];
        }
        EXPECT_EQ(wide.exists[19], k >= 6);
        const std::vector<int> top = [&] {
            std::vector<int> v;
            for (int x = n - k + 1; x <= n; ++x) v.push_back(x);
            return v;
        }();
        const int g = WideGroupOf(wide, 5, top, {});
        EXPECT_FALSE(wide.label[5][std::size_t(g)].empty());
        EXPECT_GT(wide.expected[5][std::size_t(g)], 0);
    }
}

}  // namespace
}  // namespace tessor
