// The five statistics lists, their headings and the report files, on the hand-made history.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory_resource>
#include <new>

#include "lottery/messages.h"
#include "stats/messages.h"
#include "stats/statistics.h"
#include "stats_fixture.h"
#include "support/fake_ports.h"

namespace tessor {
namespace {

using test::FixtureHistory;
using test::StatsDef;

// Spaces used to build the fixed-width expected lines.
std::string Pad(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// One Statistics object refreshed from the fixture history; the fake prompt records messages and
// beeps instead of showing them.
struct Lists : ::testing::Test {
    LotteryDef def = StatsDef();
    FilterCatalogue catalogue = test::CatalogueFor(def);
    DrawHistory history = FixtureHistory();
    test::FakePrompt prompt;
    Statistics stats;

    // n is the number of newest draws in use; histories in the lists still span every held draw.
    void Refresh(int n) { stats.RefreshStatistics(def, catalogue, history, n, prompt); }
};

// Each line shows the number in three places, its count in the draws in use, five history fields
// padded with blanks, then two bonus columns.
TEST_F(Lists, NumbersByCountThenHistoryWithBonusColumns) {
    Refresh(4);
    const auto& list = stats.List(StatisticsKind::Number);
    ASSERT_EQ(list.size(), 49u);
    // 1 and 2 were both drawn at 1, 2, 3; 1 also at 5, and a missing position goes first.
    EXPECT_EQ(list[0], "  2       3      1    2    3" + Pad(10) + "       0      5");
    EXPECT_EQ(list[1], "  1       3      1    2    3    5" + Pad(5) + "       0      6");
    EXPECT_EQ(list[2], "  3       2      1    3" + Pad(15) + "       0   ");

    // Reads the number back from the first three characters of each line to check the whole order.
    std::vector<int> order;
    for (const auto& line : list) order.push_back(std::stoi(line.substr(0, 3)));
    // Sorted by count, then by history: the absent fourth position of 2 puts it before 1, and
    // among count 0 the empty history of 9 goes before the {5} of 8.
    const std::vector<int> expected = {2,  1,  3,  10, 20, 30, 4,  11, 21, 31, 12, 22, 32, 6,  7,  13, 23,
                                       33, 5,  9,  15, 16, 17, 18, 19, 25, 26, 27, 28, 29, 35, 36, 37, 38,
                                       39, 46, 47, 48, 49, 8,  14, 24, 34, 40, 41, 42, 43, 44, 45};
    EXPECT_EQ(order, expected);
}

TEST_F(Lists, NumbersWithoutBonusBallsKeepTheirPadding) {
    // Without bonus balls the bonus columns go, but the padding of the unused history fields
    // stays.
    def.BonusBallsDrawn = 0;
    Refresh(4);
    EXPECT_EQ(stats.List(StatisticsKind::Number)[0], "  2       3      1    2    3" + Pad(10));
    EXPECT_EQ(StatisticsHeadings(StatisticsKind::Number, false, true),
              (std::vector<std::string>{"        Times", " Number Drawn   Draw History (all draws)"}));
    // With the first flag set the heading has a third line.
    EXPECT_EQ(StatisticsHeadings(StatisticsKind::Number, true, true).size(), 3u);
}

TEST_F(Lists, GroupsByCategoryWithHeadersAndExpectations) {
    Refresh(4);
    // Each category opens with an empty line, a header marked with "*", and another empty line, so
    // the first group of Odd - Even is at index 3.
    const auto& list = stats.List(StatisticsKind::Group);
    ASSERT_GE(list.size(), 11u);
    EXPECT_EQ(list[0], "");
    EXPECT_EQ(list[1], "*Odd - Even");
    EXPECT_EQ(list[2], "");
    // 2 odd and 4 even: C(25,2) * C(24,4) = 3,187,800 of 13,983,816 lines; drawn at 1, 3 and 5.
    EXPECT_EQ(list[5], " 2 - 4      " + Pad(2) + "3,187,800" + "  22.8%" + Pad(5) + "4.4" + Pad(3) + "2" +
                           Pad(2) + "50.0%" + "    1    3    5");
    EXPECT_EQ(list[3].substr(0, 13), " 0 - 6       ");
    EXPECT_EQ(list[3].substr(list[3].size() - 12), "   0   0.0% ");  // never drawn: no history

    // Index of an exact line, or list.size() when it is absent.
    const auto at = [&](const std::string& line) {
        return std::find(list.begin(), list.end(), line) - list.begin();
    };
    EXPECT_EQ(at("*Outer - Inner"), static_cast<long>(list.size()));  // no coupon data
    const long spacing = at("*                          Spacing filters");
    ASSERT_LT(spacing, static_cast<long>(list.size()));
    // The spacing section has its own header with an empty line before it, and the first spacing
    // category header two lines after.
    EXPECT_EQ(list[spacing - 1], "");
    EXPECT_EQ(list[spacing + 2], "*1st to 2nd");
    EXPECT_LT(spacing, at("*                          User defined filters"));
    // The "None" group sits two lines below its category header: 6,096,454 lines, 43.6%, expected
    // every 2.3 draws, drawn once in the 4 draws in use (25.0%), history 3, 5 and 6.
    EXPECT_EQ(at("*With Last Draw") + 2, at(" None       " + Pad(2) + "6,096,454  43.6%" + Pad(5) +
                                            "2.3   1" + Pad(2) + "25.0%" + "    3    5    6"));
}

TEST_F(Lists, OuterInnerOnlyWithCouponData) {
    // Numbers 1 to 7 are outer.
    for (int n = 1; n <= 49; ++n) def.Coupon.outerFlags[n] = n <= 7 ? 1 : 0;
    // Outer group i holds C(7,i) × C(42,6−i) lines; for i = 3 that is 35 × 11,480 = 401,800.
    for (int i = 0; i <= 6; ++i)
        def.Coupon.OuterGroupSizes[i] =
            static_cast<std::int32_t>(Combinations(i, 7) * Combinations(6 - i, 42));
    // The catalogue is rebuilt from the changed definition so the Outer - Inner category is
    // offered.
    catalogue = test::CatalogueFor(def);
    Refresh(4);
    const auto& list = stats.List(StatisticsKind::Group);
    const auto it = std::find(list.begin(), list.end(), "*Outer - Inner");
    ASSERT_NE(it, list.end());
    // Outer numbers (1..7) per draw: 3, 3, 3, 3, 2, 0.
    EXPECT_EQ(it[5], " 3 - 3      " + Pad(4) + "401,800" + "   2.9%" + Pad(4) + "34.8" + Pad(3) + "4" +
                         Pad(1) + "100.0%" + "    1    2    3    4");
}

TEST_F(Lists, DrawsOneLinePerDrawInUse) {
    // Two draws in use give two lines, newest first.
    Refresh(2);
    EXPECT_EQ(stats.List(StatisticsKind::Draws),
              (StatisticsList{" 19/03/2005    01 02 03 10 20 30  3-1-1-1-0-0  2 - 4  3-1-1-1-0-0  66   29",
                              " 12/03/2005    01 02 04 11 21 31  2-1-1-1-1-0  4 - 2  4-1-1-0-0-0  70   30"}));

    def.MultipleDailyDraws = 1;
    // Position 1 is the newest draw; with several draws a day its draw number follows the date
    // after a dash.
    history.At(1).drawNumber = 2;
    Refresh(1);
    EXPECT_EQ(stats.List(StatisticsKind::Draws)[0].substr(0, 17), " 19/03/2005-2  01");
}

TEST(DrawsList, FiveNumbersWithASeparateBonusSetShowTheFirstBonus) {
    // A five-number lottery with two bonus numbers.
    LotteryDef def = StatsDef(50, 5, 2);
    def.SeparateBonusSet = 1;
    def.BonusSetSize = 12;
    const FilterCatalogue catalogue = test::CatalogueFor(def);
    DrawHistory history;
    history.InsertDraw(test::Draw("01/01/2000", {3, 14, 25, 36, 47}, {5, 9}), DateForm::DayFirst);
    test::FakePrompt prompt;
    Statistics stats;
    stats.RefreshStatistics(def, catalogue, history, 1, prompt);
    // With a separate bonus set only the first bonus is shown, in parentheses; without one the
    // bonus numbers are left out.
    EXPECT_EQ(stats.List(StatisticsKind::Draws)[0],
              " 01/01/2000    03 14 25 36 47(05) 1-1-1-1-1    3 - 2  1-1-1-1-1    125  44");

    def.SeparateBonusSet = 0;
    stats.RefreshStatistics(def, catalogue, history, 1, prompt);
    EXPECT_EQ(stats.List(StatisticsKind::Draws)[0],
              " 01/01/2000    03 14 25 36 47  1-1-1-1-1    3 - 2  1-1-1-1-1    125  44");
}

// Only pairs and triads drawn at least twice in the draws in use are listed; each line gives the
// numbers, the count and the history.
TEST_F(Lists, PairsAndTriads) {
    Refresh(4);
    EXPECT_EQ(stats.List(StatisticsKind::Pairs),
              (StatisticsList{"  1, 2" + Pad(11) + "   3" + Pad(9) + "   1    2    3",
                              "  1, 3" + Pad(11) + "   2" + Pad(9) + "   1    3",
                              "  2, 3" + Pad(11) + "   2" + Pad(9) + "   1    3"}));
    EXPECT_EQ(stats.List(StatisticsKind::Triads),
              (StatisticsList{"  1, 2, 3" + Pad(8) + "   2" + Pad(9) + "   1    3"}));
}

TEST_F(Lists, NoDrawsInUse) {
    // An empty history leaves the number, draw, pair and triad lists empty.
    history = DrawHistory();
    Refresh(4);
    for (StatisticsKind kind :
         {StatisticsKind::Number, StatisticsKind::Draws, StatisticsKind::Pairs, StatisticsKind::Triads})
        EXPECT_TRUE(stats.List(kind).empty());
    // The group list still shows every labelled group, with zero counts and no history.
    const auto& groups = stats.List(StatisticsKind::Group);
    ASSERT_GT(groups.size(), 100u);
    EXPECT_EQ(groups[3].substr(groups[3].size() - 12), "   0   0.0% ");
}

TEST(Headings, TitlesAndHeadingsOfEachKind) {
    EXPECT_EQ(StatisticsWindowTitle(StatisticsKind::Group), "Group Statistics");
    EXPECT_EQ(StatisticsWindowTitle(StatisticsKind::Pairs), "Winning Pairs");
    EXPECT_EQ(StatisticsHeadings(StatisticsKind::Pairs, false, false)[0], "                  Times");
    EXPECT_EQ(StatisticsHeadings(StatisticsKind::Pairs, false, true)[0], "        Times");
    EXPECT_EQ(StatisticsHeadings(StatisticsKind::Triads, true, true)[1],
              " Number Triads    Drawn         Draw History (all draws)");
    // The report title carries the draws in use and the draws held.
    EXPECT_EQ(StatisticsReportTitle(StatisticsKind::Group, 4, 6),
              "Tessor  -  Group Statistics [Last 4 from 6 draws]");
    EXPECT_EQ(StatisticsReportTitle(StatisticsKind::Triads, 10, 12),
              "Tessor - Winning Number Triads Statistics [Last 10 from 12 draws]");
    EXPECT_STREQ(StatisticsReportFileName(StatisticsKind::Draws), "drwstats.txt");
    EXPECT_STREQ(StatisticsReportFileName(StatisticsKind::Triads), "trdstats.txt");
}

// Each test writes into its own temporary directory, made by mkdtemp from the XXXXXX template.
struct Report : Lists {
    std::filesystem::path dir;
    Report() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tessor-stats-XXXXXX").string();
        dir = ::mkdtemp(tmpl.data());
    }
    // Removal uses an error code, so a failed cleanup does not throw from the destructor.
    ~Report() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Binary mode keeps the "\r\n" line ends as written, byte for byte.
    std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(Report, FileLayoutByteForByte) {
    Refresh(4);
    const std::string rule(78, '_');
    // A leading empty line, the title, a rule of 78 underscores, the two heading lines, the rule,
    // an empty line, the list, an empty line and the banner, every line ended by "\r\n".
    const std::string expected =
        "\r\n"
        "Tessor - Winning Number Pairs Statistics [Last 4 from 6 draws]\r\n"
        "\r\n" +
        rule + "\r\n" +
        "        Times\r\n"
        " Number Pairs     Drawn         Draw History (all draws)\r\n" +
        rule + "\r\n" + "\r\n" + "  1, 2" + Pad(11) + "   3" + Pad(9) + "   1    2    3\r\n" + "  1, 3" +
        Pad(11) + "   2" + Pad(9) + "   1    3\r\n" + "  2, 3" + Pad(11) + "   2" + Pad(9) + "   1    3\r\n" +
        "\r\n" + msg::ReportBanner;
    const auto path = dir / "prstats.txt";
    {
        // A longer old file that is read-only for its owner: the write must still succeed and
        // leave none of the old bytes behind.
        std::ofstream old(path);
        old << "an older report that is longer than the new one, to show that it is replaced as a whole "
            << std::string(2000, 'x');
    }
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    ASSERT_TRUE(WriteStatisticsReport(stats, StatisticsKind::Pairs, path, prompt));
    EXPECT_EQ(Read(path), expected);
    EXPECT_TRUE(prompt.shown.empty());
    // The file ends with the banner's last character, nothing after it.
    EXPECT_EQ(expected.back(), msg::ReportBanner[std::strlen(msg::ReportBanner) - 1]);
}

TEST_F(Report, EveryKindEndsWithTheBannerAndHoldsItsList) {
    Refresh(4);
    for (StatisticsKind kind : AllStatisticsKinds) {
        const auto path = dir / StatisticsReportFileName(kind);
        ASSERT_TRUE(WriteStatisticsReport(stats, kind, path, prompt));
        const std::string text = Read(path);
        std::string lines;
        for (const auto& l : stats.List(kind)) lines += l + "\r\n";
        // Each report holds its list unchanged between the closing rule and the banner.
        EXPECT_NE(text.find(std::string(78, '_') + "\r\n\r\n" + lines + "\r\n" + msg::ReportBanner),
                  std::string::npos)
            << StatisticsReportFileName(kind);
        EXPECT_EQ(text.find('\n'), 1u);  // the first line is empty
        // Checking text[i - 1] is in range because the first '\n' was just found at index 1.
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n') {
                ASSERT_EQ(text[i - 1], '\r');
            }
    }
}

TEST_F(Report, AFileThatCannotBeWrittenIsReportedAndLeftAlone) {
    Refresh(4);
    // The directory does not exist, so the report cannot be opened.
    const auto path = dir / "missing" / "grpstats.txt";
    EXPECT_FALSE(WriteStatisticsReport(stats, StatisticsKind::Group, path, prompt));
    ASSERT_EQ(prompt.shown.size(), 1u);
    // The message gives the file name and the system's error text.
    EXPECT_EQ(prompt.shown[0].text, "grpstats.txt: File error: No such file or directory");
    EXPECT_EQ(prompt.beeps, 1);
    // A failed write does not create the missing directory.
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

// Allocations above a size fail: the triad counters of a 6/49 lottery, not the pair counters.
class NoLargeBlocks : public std::pmr::memory_resource {
    void* do_allocate(std::size_t bytes, std::size_t align) override {
        // 20000 bytes is the cut-off between the pair and the triad counters.
        if (bytes > 20000) throw std::bad_alloc();
        return std::pmr::new_delete_resource()->allocate(bytes, align);
    }
    void do_deallocate(void* p, std::size_t bytes, std::size_t align) override {
        std::pmr::new_delete_resource()->deallocate(p, bytes, align);
    }
    // Two resources are equal only when they are the same object.
    bool do_is_equal(const memory_resource& other) const noexcept override { return this == &other; }
};

TEST_F(Lists, OutOfMemoryForOneTableLetsTheRefreshGoOn) {
    NoLargeBlocks memory;
    // Every table of this Statistics object allocates from the limited resource.
    Statistics limited(&memory);
    limited.RefreshStatistics(def, catalogue, history, 4, prompt);
    // Only one out-of-memory message is shown, and the other lists are still built.
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{msg::OutOfMemory});
    EXPECT_EQ(limited.List(StatisticsKind::Pairs).size(), 3u);
    EXPECT_TRUE(limited.List(StatisticsKind::Triads).empty());
    EXPECT_EQ(limited.List(StatisticsKind::Number).size(), 49u);
}

}  // namespace
}  // namespace tessor
