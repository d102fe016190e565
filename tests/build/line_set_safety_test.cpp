// What the program saves as a line set loads back whole, however the list was formed; "&Add" merges
// without duplicates; a save that cannot succeed leaves the file as it was.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "build/line_merge.h"
#include "build/line_set_file.h"
#include "build/messages.h"
#include "lottery/file_io.h"
#include "lottery/messages.h"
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

LineList ListOf(const std::vector<Line>& lines) {
    LineList list;
    for (const Line& l : lines) EXPECT_TRUE(list.Append(l));
    return list;
}

std::vector<Line> Contents(const LineList& list) {
    return {list.begin(), list.end()};
}

class LineSetSafetyTest : public testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tessor_lsafety_" + std::to_string(::getpid()) + "_" +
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
    fs::path dir;
    FakePrompt prompt;
};

// Every way a list can be formed, in every shape: what is saved loads back in full, sorted, each line
// once, with no message.
TEST_F(LineSetSafetyTest, EveryListSavesAndLoadsBackWhole) {
    const LineShape six{6, 49, 1, false, 0}, five{5, 35, 0, false, 0}, fiveTwo{5, 50, 2, true, 12},
        fiveTwoMain{5, 50, 2, false, 0};
    const struct {
        const char* how;
        LineShape shape;
        std::vector<Line> list;
        std::vector<Line> loaded;
    } cases[] = {
        {"built: ascending",
         six,
         {L({1, 2, 3, 4, 5, 6}), L({1, 2, 3, 4, 5, 7})},
         {L({1, 2, 3, 4, 5, 6}), L({1, 2, 3, 4, 5, 7})}},
        {"added twice: a repeated line",
         six,
         {L({1, 2, 3, 4, 5, 6}), L({1, 2, 3, 4, 5, 6}), L({2, 3, 4, 5, 6, 7})},
         {L({1, 2, 3, 4, 5, 6}), L({2, 3, 4, 5, 6, 7})}},
        {"edited: out of order",
         five,
         {L({3, 4, 5, 6, 7}), L({1, 2, 3, 4, 5}), L({2, 3, 4, 5, 6})},
         {L({1, 2, 3, 4, 5}), L({2, 3, 4, 5, 6}), L({3, 4, 5, 6, 7})}},
        {"bonus bytes the text does not show",
         five,
         {L({1, 2, 3, 4, 5, 0, 3}), L({1, 2, 3, 4, 5, 0, 4}), L({1, 2, 3, 4, 6})},
         {L({1, 2, 3, 4, 5}), L({1, 2, 3, 4, 6})}},
        {"5/50+2: one main line with several bonus pairs and a repeat",
         fiveTwo,
         {L({1, 2, 3, 4, 5, 0, 1, 2}), L({1, 2, 3, 4, 5, 0, 1, 3}), L({1, 2, 3, 4, 5, 0, 1, 2})},
         {L({1, 2, 3, 4, 5, 0, 1, 2}), L({1, 2, 3, 4, 5, 0, 1, 3})}},
        {"5/50+2 from the main set: a second bonus without the first",
         fiveTwoMain,
         {L({1, 2, 3, 4, 5, 0, 0, 9}), L({1, 2, 3, 4, 5, 0, 0, 0})},
         {L({1, 2, 3, 4, 5}), L({1, 2, 3, 4, 5, 0, 0, 9})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        const LineSetFile file(dir / "Lotlines", c.shape);
        fs::remove(file.Path());
        const LineList list = ListOf(c.list);
        ASSERT_EQ(file.Save("set", list, false, "", prompt), SaveStatus::Saved);
        LineList back;
        const LoadResult r = file.Load("set", back, prompt);
        EXPECT_EQ(r.status, LoadStatus::Loaded);
        EXPECT_EQ(Contents(back), c.loaded);
        EXPECT_TRUE(prompt.shown.empty()) << prompt.shown.front().text;
        prompt.Clear();
    }
}

// "&Add" of two sets that share lines holds each line once, and saving the result loads back whole.
TEST_F(LineSetSafetyTest, AddMergesWithoutDuplicates) {
    const LineShape shape{6, 49, 1, false, 0};
    const LineSetFile file(dir / "Lotlines.649", shape);
    ASSERT_EQ(file.Save("A", ListOf({L({1, 2, 3, 4, 5, 6}), L({1, 2, 3, 4, 5, 8})}), false, "", prompt),
              SaveStatus::Saved);
    ASSERT_EQ(file.Save("B", ListOf({L({1, 2, 3, 4, 5, 7}), L({1, 2, 3, 4, 5, 8})}), false, "", prompt),
              SaveStatus::Saved);
    LineList lines;
    ASSERT_EQ(file.Load("A", lines, prompt).status, LoadStatus::Loaded);
    prompt.choices = {1};  // "&Add"
    const LoadResult r = file.Load("B", lines, prompt);
    EXPECT_EQ(r.status, LoadStatus::Loaded);
    EXPECT_EQ(r.linesRead, 1);
    EXPECT_EQ(Contents(lines),
              (std::vector<Line>{L({1, 2, 3, 4, 5, 6}), L({1, 2, 3, 4, 5, 7}), L({1, 2, 3, 4, 5, 8})}));

    ASSERT_EQ(file.Save("A+B", lines, false, "", prompt), SaveStatus::Saved);
    LineList back;
    EXPECT_EQ(file.Load("A+B", back, prompt).linesRead, 3);
}

TEST(MergeLines, SortsBothAndKeepsEachLineOnceOrChangesNothingWithoutMemory) {
    LineList into = ListOf({L({5, 6, 7, 8, 9, 10}), L({1, 2, 3, 4, 5, 6})});
    LineList added = ListOf({L({1, 2, 3, 4, 5, 6}), L({3, 4, 5, 6, 7, 8}), L({3, 4, 5, 6, 7, 8})});
    std::int64_t gained = -1;
    ASSERT_TRUE(MergeLines(into, added, &gained));
    EXPECT_EQ(gained, 1);
    EXPECT_EQ(Contents(into),
              (std::vector<Line>{L({1, 2, 3, 4, 5, 6}), L({3, 4, 5, 6, 7, 8}), L({5, 6, 7, 8, 9, 10})}));

    // Two full chunks cannot become one list of more than one chunk.
    LineList big, more;
    for (int i = 0; i < LineChunk::Capacity; ++i) {
        ASSERT_TRUE(big.Append(Line::FromKey(std::uint64_t(2 * i + 2) << 8)));
        ASSERT_TRUE(more.Append(Line::FromKey(std::uint64_t(2 * i + 1) << 8)));
    }
    big.SetChunkLimit(1);
    const std::vector<Line> before = Contents(big);
    EXPECT_FALSE(MergeLines(big, more));
    EXPECT_EQ(Contents(big), before);
}

// Lines of a lottery with a separate bonus set that carry no bonus numbers would be read back as
// corrupt: the save is refused with a message and the file stays as it was (or is not made).
TEST_F(LineSetSafetyTest, LinesThatWouldNotReadBackAreRefused) {
    const LineShape shape{5, 50, 2, true, 12};
    const LineSetFile file(dir / "Lotlines.250", shape);
    const LineList noBonus = ListOf({L({1, 2, 3, 4, 5}), L({1, 2, 3, 4, 6})});
    EXPECT_EQ(file.Save("built", noBonus, false, "", prompt), SaveStatus::Failed);
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{msg::LinesWithoutBonus});
    EXPECT_FALSE(fs::exists(file.Path()));
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().front(), '.') << "only the lock file may be there";

    EXPECT_EQ(file.Save("built", ListOf({L({1, 2, 3, 4, 5, 0, 1, 2})}), false, "", prompt),
              SaveStatus::Saved);
}

TEST_F(LineSetSafetyTest, ALineOutsideTheLotteryIsRefusedByName) {
    const LineShape shape{6, 49, 0, false, 0};
    const LineSetFile file(dir / "Lotlines.649", shape);
    ASSERT_EQ(file.Save("first", ListOf({L({1, 2, 3, 4, 5, 6})}), false, "", prompt), SaveStatus::Saved);
    const std::string before = Bytes(file.Path());
    EXPECT_EQ(file.Save("bad", ListOf({L({1, 2, 3, 4, 5, 50})}), false, "", prompt), SaveStatus::Failed);
    EXPECT_EQ(prompt.Texts(),
              std::vector<std::string>{
                  "The line  1\t 2\t 3\t 4\t 5\t50 is not a line of this lottery and cannot be "
                  "saved.\nNothing was saved."});
    EXPECT_EQ(Bytes(file.Path()), before);
}

// Saves and deletes read the file under its lock: a set another program saved after this one listed
// the titles stays.
TEST_F(LineSetSafetyTest, ChangesOfAnotherProgramMadeMeanwhileStay) {
    const LineShape shape{6, 49, 0, false, 0};
    const LineSetFile mine(dir / "Lotlines.649", shape), theirs(dir / "Lotlines.649", shape);
    ASSERT_TRUE(mine.OpenForSave(prompt));
    ASSERT_EQ(theirs.Save("theirs", ListOf({L({1, 2, 3, 4, 5, 6})}), false, "", prompt), SaveStatus::Saved);
    ASSERT_EQ(mine.Save("mine", ListOf({L({2, 3, 4, 5, 6, 7})}), false, "", prompt), SaveStatus::Saved);
    EXPECT_EQ(mine.Titles(prompt), (std::vector<std::string>{"theirs", "mine"}));

    FileLock held;
    FileError error;
    ASSERT_EQ(FileLock::Acquire(mine.Path(), 0, &held, &error), FileLock::Status::Locked);
    prompt.answers = {Answer::Ok, Answer::Cancel};  // delete? OK; then the file stays taken: Cancel
    EXPECT_EQ(mine.Delete("mine", prompt), DeleteStatus::Failed);
    EXPECT_EQ(prompt.shown.back().buttons, Buttons::RetryCancel);
    held.Release();
    EXPECT_EQ(mine.Titles(prompt), (std::vector<std::string>{"theirs", "mine"}));
}

}  // namespace
}  // namespace tessor
