// Line texts and line-set files of the wider shapes (up to 7 numbers from up to 90): the extended form has
// a name of its own and a version line, round-trips byte for byte, and a version it does not know is
// refused without being written over. The classic names stay as they are.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/printf.h>

#include "build/line_set_file.h"
#include "build/messages.h"
#include "lottery/file_io.h"
#include "lottery/lottery_def.h"
#include "support/fake_ports.h"

namespace tessor {
namespace {

namespace fs = std::filesystem;
using test::FakePrompt;

Line L(std::initializer_list<int> bytes) {
    Line line;
    int i = 0;
    for (int b : bytes) line[i++] = static_cast<std::uint8_t>(b);
    return line;
}

LotteryDef Def(int highest, int drawn, int bonus, bool separate, int setSize) {
    LotteryDef d;
    d.HighestNumber = highest;
    d.NumbersDrawn = drawn;
    d.BonusBallsDrawn = bonus;
    d.SeparateBonusSet = separate;
    d.BonusSetSize = setSize;
    return d;
}

TEST(ExtendedLineSetName, NamesTheWholeShapeAndLeavesClassicNamesAlone) {
    const struct {
        LotteryDef def;
        const char* name;
    } cases[] = {
        {Def(49, 6, 1, false, 0), "Lotlines.649"},  {Def(49, 6, 1, true, 10), "Lotlines.149"},
        {Def(35, 5, 2, true, 12), "Lotlines.235"},  {Def(50, 7, 1, false, 0), "Lotlines.7-50"},
        {Def(47, 7, 3, false, 0), "Lotlines.7-47"}, {Def(69, 5, 1, true, 26), "Lotlines.5-69+1-26"},
        {Def(90, 6, 0, false, 0), "Lotlines.6-90"}, {Def(49, 6, 3, false, 0), "Lotlines.6-49"},
        {Def(35, 7, 1, true, 20), "Lotlines.7-35+1-20"},
    };
    for (const auto& c : cases) EXPECT_EQ(LineSetFileName(c.def), c.name);
    // A classic 6/49 and a 6/49 with three bonus balls from the main set never share a file.
    EXPECT_NE(LineSetFileName(cases[0].def), LineSetFileName(cases[7].def));
}

TEST(ExtendedLineText, SevenNumbersKeepTheirBonusInTheLastByte) {
    const LineShape s750 = LineShape::Of(Def(50, 7, 1, false, 0));
    const LineShape s735 = LineShape::Of(Def(35, 7, 1, true, 20));
    const LineShape s690 = LineShape::Of(Def(90, 6, 0, false, 0));
    const struct {
        LineShape shape;
        Line line;
        const char* text;
    } cases[] = {
        {s750, L({1, 2, 10, 22, 33, 45, 50, 0}), " 1\t 2\t10\t22\t33\t45\t50"},
        {s750, L({1, 2, 10, 22, 33, 45, 50, 7}), " 1\t 2\t10\t22\t33\t45\t50\t+ 7"},  // a bonus for a built line
        {s735, L({3, 4, 5, 6, 30, 34, 35, 20}), " 3\t 4\t 5\t 6\t30\t34\t35\t+20"},
        {s690, L({5, 17, 44, 61, 88, 90, 0, 0}), " 5\t17\t44\t61\t88\t90"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LineText(c.line, c.shape), c.text);
        EXPECT_TRUE(IsValidLineText(c.text, c.shape)) << c.text;
        EXPECT_EQ(ReadLineText(c.text, c.shape), c.line) << c.text;
    }
    EXPECT_FALSE(IsValidLineText(" 3\t 4\t 5\t 6\t30\t34\t35", s735));         // the "+" is missing
    EXPECT_FALSE(IsValidLineText(" 3\t 4\t 5\t 6\t30\t34\t35\t+21", s735));    // bonus above 20
    EXPECT_FALSE(IsValidLineText(" 1\t 2\t10\t22\t33\t45\t51", s750));        // number above 50
    EXPECT_FALSE(IsValidLineText(" 1\t 2\t10\t22\t33\t45", s750));            // six numbers only
}

class ExtendedLineSetFile : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tessor_xlineset_" + std::to_string(::getpid()) + "_" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Bytes(const fs::path& p) const {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void Write(const fs::path& p, const std::string& bytes) const { std::ofstream(p, std::ios::binary) << bytes; }

    fs::path dir;
    FakePrompt prompt;
};

TEST_F(ExtendedLineSetFile, BeginsWithItsVersionLineAndRoundTrips) {
    const LotteryDef def = Def(35, 7, 1, true, 20);
    const LineSetFile file(dir / LineSetFileName(def), LineShape::Of(def));
    LineList lines;
    ASSERT_TRUE(lines.Append(L({1, 2, 3, 4, 5, 6, 7, 1})));
    ASSERT_TRUE(lines.Append(L({1, 2, 3, 4, 5, 6, 7, 20})));
    ASSERT_TRUE(lines.Append(L({9, 12, 15, 20, 28, 33, 35, 4})));
    ASSERT_EQ(file.Save("Week 1", lines, false, "", prompt), SaveStatus::Saved);
    const std::string expected =
        "Tessor line sets, extended form 1\r\n[Week 1]\r\n"
        " 1\t 2\t 3\t 4\t 5\t 6\t 7\t+ 1\r\n 1\t 2\t 3\t 4\t 5\t 6\t 7\t+20\r\n"
        " 9\t12\t15\t20\t28\t33\t35\t+ 4\r\n\r\n";
    EXPECT_EQ(Bytes(file.Path()), expected);

    LineList loaded;
    const LoadResult r = file.Load("Week 1", loaded, prompt);
    ASSERT_EQ(r.status, LoadStatus::Loaded);
    EXPECT_EQ(r.linesRead, 3);
    EXPECT_EQ(std::vector<Line>(loaded.begin(), loaded.end()), std::vector<Line>(lines.begin(), lines.end()));

    // Saved again under the same title as an update, the file is the same bytes.
    ASSERT_EQ(file.Save("Week 1", loaded, true, "Week 1", prompt), SaveStatus::Saved);
    EXPECT_EQ(Bytes(file.Path()), expected);
    // Deleting the only set leaves an empty file, which is a valid file of either form.
    prompt.answers.push_back(Answer::Ok);
    ASSERT_EQ(file.Delete("Week 1", prompt), DeleteStatus::Deleted);
    EXPECT_EQ(Bytes(file.Path()), "");
    EXPECT_TRUE(prompt.shown.size() == 1u);  // only the question
}

TEST_F(ExtendedLineSetFile, AVersionItDoesNotKnowIsRefusedAndLeftAsItIs) {
    const LotteryDef def = Def(50, 7, 1, false, 0);
    const LineSetFile file(dir / LineSetFileName(def), LineShape::Of(def));
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"Tessor line sets, extended form 2\r\n[Later]\r\n 1\t 2\t 3\t 4\t 5\t 6\t 7\t 8\r\n\r\n",
         msg::LineSetFileNewer},
        {"\r\n[Classic]\r\n 1\t 2\t 3\t 4\t 5\t 6\t 7\r\n\r\n", msg::LineSetFileForeign},
    };
    for (const auto& c : cases) {
        Write(file.Path(), c.text);
        prompt.shown.clear();
        EXPECT_FALSE(file.Titles(prompt));
        LineList loaded;
        EXPECT_EQ(file.Load("Later", loaded, prompt).status, LoadStatus::Failed);
        EXPECT_TRUE(loaded.Empty());
        LineList one;
        ASSERT_TRUE(one.Append(L({1, 2, 3, 4, 5, 6, 7, 0})));
        EXPECT_EQ(file.Save("Mine", one, false, "", prompt), SaveStatus::Failed);
        EXPECT_EQ(Bytes(file.Path()), c.text);
        ASSERT_FALSE(prompt.shown.empty());
        EXPECT_EQ(prompt.shown[0].text,
                  FileErrorText({c.reason, file.Path().filename().string()}));
    }
}

}  // namespace
}  // namespace tessor
