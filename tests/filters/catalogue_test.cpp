// The catalogue's labels, texts and classification on the examples and exceptions of the rules.

#include <gtest/gtest.h>

#include "filter_test_support.h"
#include "filters/filter_catalogue.h"
#include "filters/messages.h"
#include "filters/number_filters.h"

namespace tessor {
namespace {

using testing::Bytes;
using testing::MakeDef;

// Builds a catalogue for an N/k lottery from MakeDef, with optional outer/inner coupon data and
// user ranges. The setup result is checked with EXPECT_TRUE rather than ASSERT, so a failed setup
// is reported but the possibly empty catalogue is still returned and the calling test runs on.
FilterCatalogue Catalogue(int n, int k, bool outer = false, const UserGroupRanges& ranges = {}) {
    FilterCatalogue cat;
    EXPECT_TRUE(cat.SetUpCatalogue(MakeDef(n, k, outer), ranges));
    return cat;
}

// One row of the classification table: the lottery's N and k, an ascending line, a category index,
// and the group and label text that line must get.
struct Example {
    int n, k;
    std::vector<int> line;
    int category;
    int group;
    const char* label;
};

TEST(Catalogue, ClassifiesTheExamples) {
    const Example examples[] = {
        {49, 6, {1, 2, 3, 4, 5, 6}, 3, 10, "6-0-0-0-0-0"},
        {49, 6, {1, 2, 3, 4, 5, 6}, 4, 0, " 5 - 15"},
        {49, 6, {1, 2, 3, 4, 5, 6}, 5, 0, " 21 - 80"},
        {49, 6, {1, 2, 3, 4, 5, 6}, 0, 3, "3 - 3"},
        {49, 6, {1, 2, 3, 4, 5, 6}, 1, 6, "6 - 0"},
        {49, 6, {1, 2, 3, 4, 5, 6}, 9, 10, "6-0-0-0-0-0"},  // 7 Horizontal: all in the first row
        {49, 6, {1, 2, 3, 4, 5, 6}, 15, 0, "0"},
        {49, 6, {1, 2, 3, 4, 5, 6}, 19, 0, "0"},
        {49, 6, {1, 9, 17, 25, 33, 41}, 11, 10, "6-0-0-0-0-0"},   // 7 Diagonal A: the main diagonal
        {49, 6, {7, 13, 19, 25, 31, 37}, 12, 10, "6-0-0-0-0-0"},  // 7 Diagonal B: the other one
        {49, 6, {10, 11, 12, 20, 30, 40}, 13, 4, "3-1-1-1-0"},    // Decades
        {49, 6, {1, 12, 13, 24, 37, 49}, 14, 2, "2-2-2-0"},       // Dozens: 37..49 is the last of four
        {49, 6, {5, 14, 23, 32, 41, 49}, 7, 9, "5-1-0-0-0-0"},    // Sum of Digits: 5, 14, 23, 32, 41
        {49, 6, {3, 13, 23, 33, 43, 44}, 6, 9, "5-1-0-0-0-0"},    // Last Digit
        {49, 6, {1, 3, 6, 10, 15, 25}, 16, 2, "2"},               // 2nd to 3rd: 3 apart, 2 skipped
        {49, 6, {1, 3, 6, 10, 15, 25}, 17, 3, "3 - 4"},           // 4 apart
        {49, 6, {1, 3, 6, 10, 15, 25}, 19, 6, "9+"},              // 10 apart
        {49, 5, {1, 2, 3, 4, 5}, 3, 9, "5-0-0-0-0"},
        {49, 5, {1, 2, 3, 4, 5}, 4, 0, " 5 - 15"},  // width 4
        {49, 5, {1, 2, 3, 4, 5}, 5, 0, " 15 - 80"},
        {49, 5, {1, 3, 5, 7, 9}, 3, 0, "1-1-1-1-1"},
        {33, 6, {28, 29, 30, 31, 32, 33}, 5, 5, "161 - 183"},
        {33, 6, {28, 29, 30, 31, 32, 33}, 4, 0, " 5 - 10"},
        {30, 6, {1, 2, 11, 12, 21, 22}, 13, 1, "2-2-2"},  // 10 Horizontal: rows 1-10, 11-20, 21-30
        {30, 6, {1, 2, 11, 12, 21, 22}, 14, 1, "2-2-2"},  // 10 Vertical: (n - 1) mod 3
        {30, 6, {1, 4, 7, 10, 13, 16}, 14, 8, "6-0-0"},
        {30, 6, {1, 4, 7, 10, 13, 16}, 13, 6, "4-2-0"},
        {37, 6, {19, 20, 21, 22, 23, 24}, 1, 1, "1 - 5"},  // 20 is low, 19 is not
        {50, 5, {1, 2, 3, 11, 12}, 10, 5, "3-2-0-0-0"},    // 10 Horizontal
        {51, 6, {1, 2, 18, 19, 35, 36}, 9, 1, "2-2-2"},    // 17 Horizontal, three classes
        {51, 6, {1, 2, 3, 18, 19, 35}, 9, 3, "3-2-1"},
        {39, 6, {1, 2, 10, 11, 20, 30}, 9, 1, "2-2-1-1"},  // Decades, four classes
        {39, 5, {1, 2, 10, 20, 30}, 9, 0, "2-1-1-1"},
        {26, 6, {21, 22, 23, 24, 25, 26}, 5, 4, "141"},
        {60, 6, {55, 56, 57, 58, 59, 60}, 5, 9, "301 - 346"},
        {60, 6, {40, 50, 51, 52, 53, 54}, 5, 8, "221 - 300"},  // sum 300
    };
    // Each row gets a fresh catalogue because N and k change from row to row. The group found is
    // checked first and then fed to Label, so a wrong group fails once and does not hide behind a
    // matching label. No row uses category 8, so no draw is passed.
    for (const auto& e : examples) {
        const FilterCatalogue cat = Catalogue(e.n, e.k);
        const int g = cat.GroupOf(e.category, Bytes(e.line), nullptr);
        EXPECT_EQ(e.group, g) << "N " << e.n << " k " << e.k << " category " << e.category;
        EXPECT_EQ(e.label, cat.Label(e.category, g)) << "N " << e.n << " category " << e.category;
    }
}

// Categories 9..14 take their names from the shape: for 49 they are rows, columns and diagonals of
// 7, while 50 puts "10 Vertical" at 11.
TEST(Catalogue, NamesCategoriesForTheShape) {
    const FilterCatalogue c49 = Catalogue(49, 6);
    const char* names49[] = {"7 Horizontal", "7 Vertical", "7 Diagonal A",
                             "7 Diagonal B", "Decades",    "Dozens"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(names49[i], c49.CategoryName(9 + i));
    EXPECT_EQ("Odd - Even", c49.CategoryName(0));
    EXPECT_EQ("5th to 6th", c49.CategoryName(19));
    EXPECT_EQ("Width of Line", c49.CategoryName(20));
    EXPECT_EQ("Bonus Balls", c49.CategoryName(27));

    const FilterCatalogue c50 = Catalogue(50, 5);
    EXPECT_EQ("10 Vertical", c50.CategoryName(11));
    EXPECT_FALSE(c50.CategoryExists(12));
    // The spacing categories start at 15 and there are k - 1 of them: 15..18 for k = 5, and 15..19
    // for k = 6, where 19 is "5th to 6th".
    EXPECT_FALSE(c50.CategoryExists(19));  // only k - 1 spacing categories
    EXPECT_TRUE(c50.CategoryExists(18));
    EXPECT_FALSE(c50.CategoryExists(27));  // no bonus balls
    // GroupOf answers -1 for a category the shape does not have, rather than a group.
    EXPECT_EQ(-1, c50.GroupOf(12, Bytes({1, 2, 3, 4, 5}), nullptr));
    EXPECT_EQ(-1, c50.GroupOf(19, Bytes({1, 2, 3, 4, 5}), nullptr));

    // Rows and columns are rounded from N / r; no shape sits halfway.
    for (int n : SupportedHighestNumbers) {
        const FilterCatalogue cat = Catalogue(n, 6);
        for (int c = 9; c <= 14; ++c) {
            if (!cat.CategoryExists(c)) continue;
            const std::string& name = cat.CategoryName(c);
            // The class count is taken from the name's leading number ("7 Horizontal" gives 7),
            // and Dozens counts as 12. Names with no leading digit parse to 0 and are skipped by r
            // > 0.
            const int r = name == "Dozens" ? 12 : std::atoi(name.c_str());
            if (r > 0 && name.find("Diagonal") == std::string::npos) {
                // N / r lies halfway when 2N / r is an odd whole number. For example, N = 35 and r
                // = 10 give 7, so 3.5 per class, which would round either way.
                EXPECT_FALSE(2 * n % r == 0 && (2 * n / r) % 2 == 1) << name << " " << n;
            }
        }
    }
}

TEST(Catalogue, LabelsFollowTheExceptions) {
    // For these N, six in one row or column has a nonzero expected count but no label. With k = 5,
    // group 9 is labelled.
    for (int n : {26, 31, 41, 46}) {
        const FilterCatalogue cat = Catalogue(n, 6);
        for (int c : {9, 10}) {
            EXPECT_GT(cat.ExpectedCount(c, 10), 0) << n;  // six in one row or column can occur...
            EXPECT_FALSE(cat.HasLabel(c, 10)) << n;       // ...but is not offered
        }
        EXPECT_TRUE(Catalogue(n, 5).HasLabel(9, 9)) << n;
    }
    // With 37 the last row runs from 31 to 37 and holds seven numbers, so all six in one row is
    // offered here.
    EXPECT_EQ("6-0-0-0-0-0", Catalogue(37, 6).Label(9, 10));  // "6 Horizontal" of 37: row 31..37

    // With 33, group 9 of categories 9 and 10 has a nonzero count yet no label. The 4-in-one-class
    // patterns are groups 7 (k = 5) and 8 (k = 6).
    for (int k : {5, 6}) {
        const FilterCatalogue cat = Catalogue(33, k);
        for (int c : {9, 10}) {
            EXPECT_GT(cat.ExpectedCount(c, 9), 0);
            EXPECT_FALSE(cat.HasLabel(c, 9)) << "4 Horizontal/Vertical of 33, k " << k;
            EXPECT_EQ(k == 5 ? "4-1-0-0-0" : "4-2-0-0-0-0", cat.Label(c, k == 5 ? 7 : 8));
        }
    }

    // For the Dozens of 60, labels and counts are independent. Group 0 is labelled with a count of
    // 0, while group 10 has lines but no label.
    const FilterCatalogue dozens = Catalogue(60, 6);
    ASSERT_EQ("Dozens", dozens.CategoryName(12));
    EXPECT_EQ("1-1-1-1-1-1", dozens.Label(12, 0));
    EXPECT_EQ(0, dozens.ExpectedCount(12, 0));
    EXPECT_EQ("2-1-1-1-1-0", dozens.Label(12, 1));
    EXPECT_EQ("5-1-0-0-0-0", dozens.Label(12, 9));
    EXPECT_GT(dozens.ExpectedCount(12, 10), 0);
    EXPECT_FALSE(dozens.HasLabel(12, 10));
    EXPECT_EQ("2-1-1-1-1", Catalogue(59, 6).Label(10, 1));  // Dozens of 59: five places

    // A pattern that cannot occur is not offered: six in one class of at most five numbers.
    EXPECT_FALSE(Catalogue(33, 6).HasLabel(9, 10));
    // k = 5 has no pattern without a class of one (the pad's).
    const FilterCatalogue five = Catalogue(49, 5);
    // With k = 5, category 3 leaves groups 3, 6, 8 and 10 without a label.
    for (int g : {3, 6, 8, 10}) EXPECT_FALSE(five.HasLabel(3, g));
    EXPECT_EQ("2-1-1-1-0", five.Label(3, 1));
}

// The sum and width ranges end at the largest possible value. For 49/6 that is 44 + 45 + ... + 49
// = 279 and 49 - 1 = 48, and for 25/5 it is 21 + ... + 25 = 115. Category 8 has no label for all
// six matching.
TEST(Catalogue, LabelsCountsAndSums) {
    const FilterCatalogue c6 = Catalogue(49, 6);
    const char* last6[] = {"None", "One", "Two", "Three", "Four", "Five"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(last6[i], c6.Label(8, i));
    EXPECT_FALSE(c6.HasLabel(8, 6));
    EXPECT_EQ("0 - 6", c6.Label(0, 0));
    EXPECT_EQ("6 - 0", c6.Label(1, 6));
    EXPECT_FALSE(c6.HasLabel(0, 7));
    const char* sums[] = {" 21 - 80",  " 81 - 100", "101 - 120", "121 - 140", "141 - 160",
                          "161 - 180", "181 - 200", "201 - 220", "221 - 279"};
    for (int g = 0; g < 9; ++g) EXPECT_EQ(sums[g], c6.Label(5, g));
    EXPECT_FALSE(c6.HasLabel(5, 9));
    const char* widths[] = {" 5 - 15", "16 - 20", "21 - 25", "26 - 30", "31 - 35", "36 - 40", "41 - 48"};
    for (int g = 0; g < 7; ++g) EXPECT_EQ(widths[g], c6.Label(4, g));
    EXPECT_FALSE(c6.HasLabel(4, 7));

    // For k = 5 there is no category 19, since only 15..18 exist.
    const FilterCatalogue c5 = Catalogue(25, 5);
    EXPECT_EQ("0 - 5", c5.Label(0, 0));
    EXPECT_EQ("Four", c5.Label(8, 4));
    EXPECT_FALSE(c5.HasLabel(8, 5));
    EXPECT_EQ("101 - 115", c5.Label(5, 2));
    EXPECT_EQ("3 - 4", c5.Label(15, 3));
    EXPECT_FALSE(c5.HasLabel(19, 0));
}

// EveryText shows "-" once total / count reaches 100000: 10000000 / 100 is exactly that, and
// 13983816 / 1 is beyond it. A zero count prints 0.0, and a zero total prints 0.0%. Worked:
// 4655200 / 13983816 gives 33.3% and once every 3.0 lines.
TEST(Catalogue, FormatsExpectedFigures) {
    EXPECT_EQ("  0.0%", PercentText(0, 13983816));
    EXPECT_EQ("    0.0", EveryText(0, 13983816));
    EXPECT_EQ("  0.0%", PercentText(5, 0));
    EXPECT_EQ("     -", EveryText(1, 13983816));
    EXPECT_EQ("     -", EveryText(100, 10000000));  // exactly 100000
    EXPECT_EQ("99999.0", EveryText(100, 9999900));
    EXPECT_EQ("100.0%", PercentText(7, 7));

    const FilterCatalogue cat = Catalogue(49, 6);
    EXPECT_EQ(13983816, cat.Total());
    EXPECT_EQ(4655200, cat.ExpectedCount(0, 3));  // C(25,3) C(24,3)
    EXPECT_EQ(" 33.3%", cat.PercentText(0, 3));
    EXPECT_EQ("    3.0", cat.EveryText(0, 3));
    EXPECT_EQ(1, cat.ExpectedCount(8, 6));
    EXPECT_EQ("     -", cat.EveryText(8, 6));
}

// Outer/inner is category 2. CategoryRefusal returns its message while the data is absent and an
// empty optional once it is present.
TEST(Catalogue, OuterInnerOnlyWithCouponData) {
    const FilterCatalogue without = Catalogue(49, 6, false);
    DrawHistory history;
    EXPECT_FALSE(without.IsOuterInnerAvailable());
    EXPECT_FALSE(without.CategoryExists(2));
    EXPECT_FALSE(without.HasLabel(2, 0));
    EXPECT_EQ(-1, without.GroupOf(2, Bytes({1, 2, 3, 4, 5, 6}), nullptr));
    EXPECT_EQ(msg::OuterInnerUnavailable, CategoryRefusal(2, without, history).value_or(""));

    const FilterCatalogue with = Catalogue(49, 6, true);
    EXPECT_TRUE(with.IsOuterInnerAvailable());
    EXPECT_FALSE(CategoryRefusal(2, with, history));
    EXPECT_EQ("2 - 4", with.Label(2, 2));
    // 1..7 is the top row; 9 and 10 are inside.
    EXPECT_EQ(4, with.GroupOf(2, Bytes({1, 2, 3, 4, 9, 10}), nullptr));
    // Flags without group sizes are no outer/inner data.
    LotteryDef flagsOnly = MakeDef(49, 6, true);
    // With the coupon flag set but every group size zero, the catalogue still treats outer/inner
    // as unavailable.
    flagsOnly.Coupon.OuterGroupSizes.fill(0);
    FilterCatalogue noSizes;
    noSizes.SetUpCatalogue(flagsOnly, {});
    EXPECT_FALSE(noSizes.IsOuterInnerAvailable());
    EXPECT_EQ(-1, noSizes.GroupOf(2, Bytes({1, 2, 3, 4, 9, 10}), nullptr));
    // The counts are the stored ones, whatever the flags say.
    LotteryDef def = MakeDef(49, 6, true);
    // ExpectedCount returns the stored size as given, not a computed count.
    def.Coupon.OuterGroupSizes[3] = 12345;
    FilterCatalogue stored;
    stored.SetUpCatalogue(def, {});
    EXPECT_EQ(12345, stored.ExpectedCount(2, 3));
}

// Category 8 counts the line's numbers that appear in the draw's main numbers. Before any draw it
// is refused and GroupOf gives -1.
TEST(Catalogue, WithLastDrawCountsAgainstTheDrawGiven) {
    const FilterCatalogue cat = Catalogue(49, 6);
    DrawHistory history;
    EXPECT_EQ(msg::NoPreviousDraws, CategoryRefusal(8, cat, history).value_or(""));
    EXPECT_EQ(-1, cat.GroupOf(8, Bytes({1, 2, 3, 4, 5, 6}), history));
    DrawRecord draw;
    draw.SetDate("01/02/2003");
    const int numbers[6] = {1, 2, 3, 40, 41, 42};
    for (int i = 0; i < 6; ++i) draw.numbers[i] = std::int16_t(numbers[i]);
    draw.bonus[0] = 4;  // bonus numbers do not count
    ASSERT_TRUE(history.InsertDraw(draw, DateForm::DayFirst));
    EXPECT_FALSE(CategoryRefusal(8, cat, history));
    // The line shares 1, 2 and 3 with the draw, so it lands in group 3. The bonus 4 is not
    // counted, otherwise the group would be 4.
    EXPECT_EQ(3, cat.GroupOf(8, Bytes({1, 2, 3, 4, 5, 6}), history));
    DrawRecord other;
    other.numbers = {5, 6, 7, 8, 9, 10};
    // A draw passed directly is used instead of the history: 5 and 6 are shared, giving group 2.
    EXPECT_EQ(2, cat.GroupOf(8, Bytes({1, 2, 3, 4, 5, 6}), &other));
}

// User ranges become groups numbered from 1, and group 0 gets no label. Widths here: 11 - 1 = 10
// gives group 1, 15 gives none, 30 gives group 2 and 31 gives none.
TEST(Catalogue, UserRangesMakeGroupsFromOne) {
    UserGroupRanges ranges{};
    ranges.width[0] = {5, 10};
    ranges.width[1] = {20, 30};
    ranges.sum[0] = {100, 150};
    FilterCatalogue cat = Catalogue(49, 6, false, ranges);
    EXPECT_EQ(" 5 - 10", cat.Label(20, 1));
    EXPECT_EQ("20 - 30", cat.Label(20, 2));
    EXPECT_FALSE(cat.HasLabel(20, 3));
    EXPECT_FALSE(cat.HasLabel(20, 0));
    EXPECT_EQ("100 - 150", cat.Label(21, 1));
    // Widths 11..19 and above 30 fall in no group.
    EXPECT_EQ(1, cat.GroupOf(20, Bytes({1, 2, 3, 4, 5, 11}), nullptr));
    EXPECT_EQ(-1, cat.GroupOf(20, Bytes({1, 2, 3, 4, 5, 16}), nullptr));
    EXPECT_EQ(2, cat.GroupOf(20, Bytes({1, 2, 3, 4, 5, 31}), nullptr));
    EXPECT_EQ(-1, cat.GroupOf(20, Bytes({1, 2, 3, 4, 5, 32}), nullptr));
    std::int64_t lines = 0;
    // Lines of width w: 49 - w choices for the lowest number, times the ways to pick the four
    // inner numbers from the w - 1 between the lowest and highest.
    for (int w = 5; w <= 10; ++w) lines += (49 - w) * Combinations(4, w - 1);
    EXPECT_EQ(lines, cat.ExpectedCount(20, 1));
    EXPECT_EQ(0, cat.ExpectedCount(20, 3));

    // Once 11..48 fills the gap, every width from 5 to 48 falls in a group, so the two counts add
    // up to Total.
    ranges.width[1] = {11, 48};
    cat.SetUserRanges(ranges);
    EXPECT_EQ("11 - 48", cat.Label(20, 2));
    EXPECT_EQ(2, cat.GroupOf(20, Bytes({1, 2, 3, 4, 5, 16}), nullptr));
    EXPECT_EQ(cat.Total(), cat.ExpectedCount(20, 1) + cat.ExpectedCount(20, 2));
}

// N of 55 or 57 cannot be set up, and a failed setup empties a catalogue that had been set up
// before.
TEST(Catalogue, RejectsWhatItCannotClassify) {
    FilterCatalogue cat;
    EXPECT_FALSE(cat.SetUpCatalogue(MakeDef(55, 6), {}));
    EXPECT_TRUE(cat.Empty());
    EXPECT_FALSE(cat.CategoryExists(0));
    EXPECT_EQ(-1, cat.GroupOf(0, Bytes({1, 2, 3, 4, 5, 6}), nullptr));
    // A catalogue set up before is not kept for an unsupported lottery.
    ASSERT_TRUE(cat.SetUpCatalogue(MakeDef(49, 6), {}));
    EXPECT_FALSE(cat.SetUpCatalogue(MakeDef(57, 6), {}));
    EXPECT_TRUE(cat.Empty());

    const FilterCatalogue c49 = Catalogue(49, 5);
    // Each bad line breaks one rule: a number above 49, a repeated number, a zero, a sixth number
    // in a k = 5 line, or descending order.
    const std::array<std::uint8_t, 6> bad[] = {
        {1, 2, 3, 4, 50, 0}, {1, 2, 2, 4, 5, 0}, {0, 2, 3, 4, 5, 0}, {1, 2, 3, 4, 5, 6}, {5, 4, 3, 2, 1, 0}};
    for (const auto& line : bad) EXPECT_EQ(-1, c49.GroupOf(0, line, nullptr));
    // Category 22 does not exist, and a line of three bytes is too short; both give -1.
    EXPECT_EQ(-1, c49.GroupOf(22, Bytes({1, 2, 3, 4, 5}), nullptr));
    const std::uint8_t shortLine[3] = {1, 2, 3};
    EXPECT_EQ(-1, c49.GroupOf(0, shortLine, nullptr));
}

}  // namespace
}  // namespace tessor
