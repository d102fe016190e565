// The state file that carries filters, the current list and a reduction from one run to the next.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "reduce/reduce_test_support.h"
#include "reduce/session_file.h"

namespace tessor {
namespace {

namespace fs = std::filesystem;
using testing::MakeLine;

// Each test gets its own empty directory holding one state file. The lottery shape used for
// writing is also the default shape for reading.
class SessionFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep concurrent runs and separate tests from sharing a
        // directory.
        dir = fs::temp_directory_path() / ("tessor_session_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Anything left by an earlier run that stopped early is removed, so each test starts with
        // no state file.
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = dir / "demo550.state";
        // 5 from 50 with 2 bonus balls from 12.
        shape.numbersDrawn = 5;
        shape.highestNumber = 50;
        shape.bonusBallsDrawn = 2;
        shape.separateBonusSet = true;
        shape.bonusSetSize = 12;
    }
    void TearDown() override { fs::remove_all(dir); }

    // A state with something in every part: unsaved filters of each kind, a reduced list and its full list.
    SessionState Sample() {
        SessionState s;
        s.filters.SetTitle("Weekend picks");
        s.filters.SetModified(true);
        FilterConfig& c = s.filters.Config();
        // selected is indexed by category and then group; a 1 marks a chosen group.
        c.selected[0][2] = 1;
        c.selected[7][4] = 1;
        c.mustPass[7] = 1;
        c.allowFailCategories = 2;
        c.minFailCategories = 1;
        const int bankers[] = {7, 21};
        AddBankers(c, bankers);
        NumberSet set;
        // members is indexed by the number itself, so 50 is the top slot for a 50-number lottery.
        set.members[3] = set.members[9] = set.members[50] = 1;
        set.maxCount = 2;
        set.minCount = 1;
        set.ballPosition = 1;
        set.locked = 1;
        AddNumberSet(c, set);
        PairFilter pair;
        pair.first[0] = 4;
        pair.second[0] = 40;
        pair.maxCount = 1;
        AddPairFilter(c, pair);
        const int counts[] = {3, 4};
        SetHistoryFilter(c, true, counts);
        const int bonus[] = {2, 5, 11};
        AddBonusBalls(c, bonus, 2);
        s.filtersDetached = true;
        s.linesTitle = "Untitled (reduced)";
        s.linesModified = true;
        // Two lines, each with two bonus values, so the bonus part of a stored line is exercised
        // too.
        for (const Line& line : {MakeLine({1, 2, 3, 4, 5}, 2, 5), MakeLine({6, 17, 28, 39, 50}, 2, 11)})
            EXPECT_TRUE(s.lines.Append(line));
        // All C(9, 5) = 126 lines of a 9-number game serve as the kept full list behind the
        // reduction.
        for (const Line& line : testing::AllLines(9, 5)) EXPECT_TRUE(s.reduction.keptFullList.Append(line));
        s.reduction.reducedBy = 3;
        s.reduction.resultsShown = 1;
        s.reduction.bestStats.bestMatchCount = {0, 5, 80, 40, 1};
        s.reduction.bestStats.worstEntries = {3, 1, 0, 0, 0};
        s.reduction.bestStats.bestMatch = 3;
        s.keptTitle = "Untitled";
        s.keptModified = true;
        return s;
    }

    bool Write(const SessionState& s) {
        FileError error;
        // The writer takes a view over the parts of a state, in this order, rather than the state
        // itself.
        const SessionView view{s.filters, s.filtersDetached, s.linesTitle, s.linesModified,
                               s.lines,   s.reduction,       s.keptTitle,  s.keptModified};
        // Any error detail is dropped; only success or failure reaches the tests.
        return WriteSessionFile(path, shape, view, &error);
    }
    SessionReadStatus Read(SessionState& out, const LineShape& as) {
        FileError error;
        // Reading is checked against the shape passed in, which may differ from the one used to
        // write.
        return ReadSessionFile(path, as, out, &error);
    }
    std::string Bytes() {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The file is truncated and rewritten byte for byte, so tests can plant damaged or foreign
    // content.
    void SetBytes(const std::string& bytes) { std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes; }

    fs::path dir, path;
    LineShape shape;
};

TEST_F(SessionFileTest, EveryPartComesBackAsWritten) {
    const SessionState written = Sample();
    ASSERT_TRUE(Write(written));
    SessionState read;
    // Reading with the same shape must report Loaded before any part is compared.
    ASSERT_EQ(Read(read, shape), SessionReadStatus::Loaded);

    EXPECT_EQ(read.filters.Title(), "Weekend picks");
    EXPECT_TRUE(read.filters.Modified());
    EXPECT_TRUE(read.filtersDetached);
    const FilterConfig& a = written.filters.Config();
    const FilterConfig& b = read.filters.Config();
    EXPECT_EQ(b.selected, a.selected);
    EXPECT_EQ(b.mustPass, a.mustPass);
    EXPECT_EQ(b.allowFailCategories, 2);
    EXPECT_EQ(b.minFailCategories, 1);
    EXPECT_EQ(b.bankerFlags, a.bankerFlags);
    ASSERT_EQ(b.numberSets.size(), 1u);
    EXPECT_EQ(b.numberSets[0].members, a.numberSets[0].members);
    EXPECT_EQ(b.numberSets[0].locked, 1);
    EXPECT_EQ(b.numberSets[0].ballPosition, 1);
    EXPECT_EQ(b.pairFilters[0].first, a.pairFilters[0].first);
    EXPECT_EQ(b.pairFilters[0].active, a.pairFilters[0].active);
    EXPECT_EQ(b.historyFlags, a.historyFlags);
    EXPECT_EQ(b.bonusChoice, (std::vector<std::int32_t>{2, 5, 11}));

    EXPECT_EQ(read.linesTitle, "Untitled (reduced)");
    EXPECT_TRUE(read.linesModified);
    EXPECT_EQ(testing::ToVector(read.lines), testing::ToVector(written.lines));
    EXPECT_EQ(read.reduction.reducedBy, 3);
    EXPECT_EQ(read.reduction.resultsShown, 1);
    EXPECT_EQ(read.reduction.bestStats.bestMatchCount, written.reduction.bestStats.bestMatchCount);
    EXPECT_EQ(read.reduction.bestStats.worstEntries, written.reduction.bestStats.worstEntries);
    EXPECT_EQ(read.reduction.bestStats.bestMatch, 3);
    // A reduction can only be restored if its kept full list and its results came back with it.
    EXPECT_TRUE(read.reduction.CanRestore());
    EXPECT_EQ(testing::ToVector(read.reduction.keptFullList), testing::ToVector(written.reduction.keptFullList));
    EXPECT_EQ(read.keptTitle, "Untitled");
    EXPECT_TRUE(read.keptModified);
}

TEST_F(SessionFileTest, EmptyStateIsSmallAndComesBackEmpty) {
    SessionState empty;
    ASSERT_TRUE(Write(empty));
    // An empty state must still write a valid file, and that file stays under 8 KiB.
    EXPECT_LT(fs::file_size(path), 8192u);
    // Reading into a fully populated state proves that every part is replaced, not merged.
    SessionState read = Sample();
    ASSERT_EQ(Read(read, shape), SessionReadStatus::Loaded);
    EXPECT_TRUE(read.lines.Empty());
    EXPECT_TRUE(read.reduction.keptFullList.Empty());
    EXPECT_FALSE(read.filters.HasItems());
    EXPECT_TRUE(read.filters.Title().empty());
}

TEST_F(SessionFileTest, DamageOfAnyKindIsFoundAndChangesNothing) {
    ASSERT_TRUE(Write(Sample()));
    const std::string good = Bytes();
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string flipped = good;
    // A single bit flipped in the middle byte must be detected.
    flipped[flipped.size() / 2] ^= 0x10;
    std::string badLine = good;
    // The first line of the current list: after the head, the shape and the filter section. Found by
    // its bytes rather than by an offset.
    const std::string firstLine = {1, 2, 3, 4, 5, 0, 2, 5};
    const auto at = badLine.find(firstLine);
    ASSERT_NE(at, std::string::npos);
    badLine[at] = 60;  // above the highest number
    // The cases cover no bytes, foreign text, truncation anywhere, a flipped bit, a value out of
    // range and trailing bytes.
    const Case cases[] = {
        {"empty", ""},
        {"not a state file", "[Weekend picks]6.2.0\r\nCategory 0, group 2\r\n"},
        {"cut short", good.substr(0, good.size() - 20)},
        {"cut in the head", good.substr(0, 10)},
        {"one bit changed", flipped},
        {"a line out of range", badLine},
        {"bytes after the end", good + "x"},
    };
    // Every damaged case must leave the target state exactly as it was; the marker title shows
    // that nothing was partly loaded.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetBytes(c.bytes);
        SessionState out;
        out.linesTitle = "as it was";
        EXPECT_EQ(Read(out, shape), SessionReadStatus::Damaged);
        EXPECT_EQ(out.linesTitle, "as it was");
    }
}

TEST_F(SessionFileTest, FileOfAnotherShapeIsNotUsedAndMissingFileIsNoError) {
    SessionState out;
    // With no file written yet, the read reports Missing, which is not a damage status.
    EXPECT_EQ(Read(out, shape), SessionReadStatus::Missing);
    ASSERT_TRUE(Write(Sample()));
    LineShape other = shape;
    // A bonus set of 11 instead of 12 is a different shape, so the file is refused and nothing is
    // loaded.
    other.bonusSetSize = 11;
    EXPECT_EQ(Read(out, other), SessionReadStatus::OtherShape);
    EXPECT_TRUE(out.lines.Empty());
}

TEST_F(SessionFileTest, DamagedFileIsSetAsideUnderAFreeName) {
    SetBytes("garbage");
    // The damaged file is renamed beside itself with a ".damaged" suffix, and the returned name is
    // the new file name.
    const auto first = SetSessionFileAside(path);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, "demo550.state.damaged");
    EXPECT_FALSE(fs::exists(path));
    SetBytes("more garbage");
    // When the first suffix is already taken, a digit is appended to find a free name.
    const auto second = SetSessionFileAside(path);
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, "demo550.state.damaged1");
    EXPECT_TRUE(fs::exists(dir / "demo550.state.damaged"));
}

TEST_F(SessionFileTest, SavingOverAnOldFileReplacesItWhole) {
    ASSERT_TRUE(Write(Sample()));
    SessionState small;
    small.linesTitle = "Saturday";
    // A smaller state written over a larger one must not keep any of the larger one's parts.
    ASSERT_TRUE(Write(small));
    SessionState read;
    ASSERT_EQ(Read(read, shape), SessionReadStatus::Loaded);
    EXPECT_EQ(read.linesTitle, "Saturday");
    EXPECT_TRUE(read.lines.Empty());
    // No temporary file is left beside it.
    int files = 0;
    // Only the state file itself may remain in the directory after saving.
    for ([[maybe_unused]] const auto& item : fs::directory_iterator(dir)) ++files;
    EXPECT_EQ(files, 1);
}

}  // namespace
}  // namespace tessor
