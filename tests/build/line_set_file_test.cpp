/*
 * Tests the written and read text form of lines for several lottery shapes, the file name taken
 * from a lottery definition, and LineSetFile's saving, loading, deleting and listing of titled
 * line sets. Each LineSetFile test works in its own temporary directory, compares whole files byte
 * for byte, and uses a FakePrompt that records every message, beep and dialog and supplies queued
 * answers and choices. Loading is checked against a file written by hand, covering corrupt,
 * repeated and out-of-order lines and a list that runs out of chunks.
 */
#include "build/line_set_file.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "build/messages.h"
#include "lottery/lottery_def.h"
#include "lottery/messages.h"
#include "support/fake_ports.h"

namespace tessor {
namespace {

namespace fs = std::filesystem;
using test::FakePrompt;

// Fields as the cases use them: numbers drawn, highest number, bonus balls drawn, whether they
// come from a separate set, and that set's size.
const LineShape Shape649{6, 49, 1, false, 0};          // bonus ball from the main numbers
const LineShape Shape535Separate{5, 35, 2, true, 12};  // two bonus balls from a set of 12
// One bonus ball from a separate set of 10; a line may hold a value in its second bonus byte that
// is neither written nor read back.
const LineShape Shape659Separate1{6, 59, 1, true, 10};

// Fills bytes from index 0 in order, so a five-number line needs an explicit 0 in byte 5 before
// its bonus bytes 6 and 7; the bytes not given keep Line's default.
Line L(std::initializer_list<int> bytes) {
    Line line;
    int i = 0;
    for (int b : bytes) line[i++] = static_cast<std::uint8_t>(b);
    return line;
}

// Each number is padded to two characters and numbers are separated by tabs; bonus balls follow a
// tab and "+", the first padded and a second joined by a comma, and a zero bonus byte writes
// nothing.
TEST(LineTextTest, WrittenForm) {
    struct Case {
        LineShape shape;
        Line line;
        const char* text;
    };
    const Case cases[] = {
        {Shape649, L({1, 2, 10, 22, 33, 49, 0, 0}), " 1\t 2\t10\t22\t33\t49"},
        {Shape649, L({1, 2, 10, 22, 33, 49, 7, 0}), " 1\t 2\t10\t22\t33\t49\t+ 7"},
        {{6, 49, 0, false, 0}, L({1, 2, 10, 22, 33, 49, 7, 0}), " 1\t 2\t10\t22\t33\t49"},  // no bonus drawn
        {Shape535Separate, L({3, 4, 5, 6, 35, 0, 2, 11}), " 3\t 4\t 5\t 6\t35\t+ 2,11"},
        {Shape535Separate, L({3, 4, 5, 6, 35, 0, 2, 0}), " 3\t 4\t 5\t 6\t35\t+ 2"},
        {Shape535Separate, L({3, 4, 5, 6, 35, 0, 0, 0}), " 3\t 4\t 5\t 6\t35"},
        {Shape659Separate1, L({1, 2, 3, 4, 5, 59, 4, 9}), " 1\t 2\t 3\t 4\t 5\t59\t+ 4"},  // one ball drawn
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LineText(c.line, c.shape), c.text);
        // Reading the written text back gives the line with the bonus bytes beyond bonusBallsDrawn
        // cleared: the 7 drops out for the 6/49 shape with no bonus, and the 9 for the one-ball
        // separate set.
        EXPECT_EQ(ReadLineText(c.text, c.shape), [&] {
            Line want = c.line;
            if (c.shape.bonusBallsDrawn < 2) want[7] = 0;
            if (c.shape.bonusBallsDrawn < 1) want[6] = 0;
            return want;
        }()) << c.text;
    }
}

TEST(LineTextTest, ValidityAndReading) {
    struct Case {
        LineShape shape;
        const char* text;
        bool valid;
        Line read;
    };
    // Leading whitespace and trailing text are accepted, while zero, a number above the highest,
    // too few numbers, descending or repeated numbers, a leading letter or an overflowing number
    // make the text invalid; with a separate set the "+" and every ball are required, each within
    // the set's size.
    const Case cases[] = {
        {Shape649, "1 2 3 4 5 6", true, L({1, 2, 3, 4, 5, 6})},
        {Shape649, "  1\t2 3 4 5 49 junk after", true, L({1, 2, 3, 4, 5, 49})},
        {Shape649, "1 2 3 4 5 50", false, {}},
        {Shape649, "0 2 3 4 5 6", false, {}},
        {Shape649, "1 2 3 4 5", false, L({1, 2, 3, 4, 5})},
        {Shape649, "6 5 4 3 2 1", false, {}},
        {Shape649, "1 2 2 4 5 6", false, {}},
        {Shape649, "1 2 3 4 5 6 +9", true, L({1, 2, 3, 4, 5, 6, 9})},  // bonus not checked, but read
        {Shape649, "x1 2 3 4 5 6", false, {}},
        {Shape649, "1 2 3 4 5 99999999999999999999", false, {}},
        {Shape535Separate, " 3\t 4\t 5\t 6\t35\t+ 2,11", true, L({3, 4, 5, 6, 35, 0, 2, 11})},
        {Shape535Separate, "3 4 5 6 35 + 2 , 11", true, L({3, 4, 5, 6, 35, 0, 2, 11})},
        {Shape535Separate, "3 4 5 6 35", false, L({3, 4, 5, 6, 35})},  // "+" required
        {Shape535Separate, "3 4 5 6 35 +2", false, L({3, 4, 5, 6, 35, 0, 2})},
        {Shape535Separate, "3 4 5 6 35 +2,13", false, {}},
        {Shape659Separate1, "1 2 3 4 5 6 +10", true, L({1, 2, 3, 4, 5, 6, 10})},
        {Shape659Separate1, "1 2 3 4 5 6 10", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsValidLineText(c.text, c.shape), c.valid);
        // The read result is checked only where a case gives an expected line; the cases with an
        // empty line check validity alone.
        if (c.read != Line{}) {
            EXPECT_EQ(ReadLineText(c.text, c.shape), c.read);
        }
    }
}

// The name is "Lotlines." followed by the numbers drawn, or the bonus balls drawn when they come
// from a separate set, and then the highest number: 6/49 gives 649, the separate set 149 and 5/35
// with two balls 235.
TEST(LineSetFileNameTest, ShapeDigits) {
    LotteryDef def{};
    def.NumbersDrawn = 6;
    def.HighestNumber = 49;
    def.BonusBallsDrawn = 1;
    EXPECT_EQ(LineSetFileName(def), "Lotlines.649");
    def.SeparateBonusSet = 1;
    EXPECT_EQ(LineSetFileName(def), "Lotlines.149");
    def.NumbersDrawn = 5;
    def.HighestNumber = 35;
    def.BonusBallsDrawn = 2;
    EXPECT_EQ(LineSetFileName(def), "Lotlines.235");
}

class LineSetFileTest : public testing::Test {
  protected:
    // The process id and test name keep parallel runs and tests apart; removing the directory
    // first clears what an interrupted run left behind.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tessor_lineset_" + std::to_string(::getpid()) + "_" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path PathOf(const char* name) const { return dir / name; }
    // Reads in binary so that the CRLF line ends are compared exactly as written.
    std::string Bytes(const fs::path& p) const {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void Write(const fs::path& p, const std::string& bytes) const {
        std::ofstream out(p, std::ios::binary);
        out << bytes;
    }
    // A failed append is reported through EXPECT_TRUE while the helper continues to build the
    // list.
    static LineList ListOf(std::initializer_list<Line> lines) {
        LineList list;
        for (const Line& l : lines) EXPECT_TRUE(list.Append(l));
        return list;
    }
    static std::vector<Line> Contents(const LineList& list) { return {list.begin(), list.end()}; }

    fs::path dir;
    // Collects shown messages, beeps and prompt texts, and hands out the queued answers and
    // choices to the code under test.
    FakePrompt prompt;
};

TEST_F(LineSetFileTest, SaveIntoNewFileThenLoadGivesTheSameLines) {
    const LineSetFile file(PathOf("Lotlines.649"), Shape649);
    // On a missing file the title list is present but empty, and the file is not created.
    auto titles = file.OpenForSave(prompt);
    ASSERT_TRUE(titles);
    EXPECT_TRUE(titles->empty());
    EXPECT_FALSE(fs::exists(file.Path()));  // made by the save itself, so no empty file is left behind

    const LineList lines =
        ListOf({L({1, 2, 3, 4, 5, 6}), L({1, 2, 3, 4, 5, 7, 12}), L({3, 9, 10, 20, 30, 49})});
    ASSERT_EQ(file.Save("Week 1", lines, false, "", prompt), SaveStatus::Saved);
    // The file layout: a leading empty line, then for each set a bracketed title line, one line of
    // text per line, and an empty line, all ending in CRLF; the bonus ball 12 is written as "+12".
    const std::string first =
        "\r\n[Week 1]\r\n 1\t 2\t 3\t 4\t 5\t 6\r\n 1\t 2\t 3\t 4\t 5\t 7\t+12\r\n 3\t "
        "9\t10\t20\t30\t49\r\n\r\n";
    EXPECT_EQ(Bytes(file.Path()), first);

    // The fourth argument names the current set; with the third argument false, a second set is
    // simply appended after the first.
    ASSERT_EQ(file.Save("Week 2", ListOf({L({7, 8, 9, 10, 11, 12})}), false, "Week 1", prompt),
              SaveStatus::Saved);
    EXPECT_EQ(Bytes(file.Path()), first + "[Week 2]\r\n 7\t 8\t 9\t10\t11\t12\r\n\r\n");
    EXPECT_EQ(file.Titles(prompt), (std::vector<std::string>{"Week 1", "Week 2"}));

    LineList loaded;
    const LoadResult r = file.Load("Week 1", loaded, prompt);
    EXPECT_EQ(r.status, LoadStatus::Loaded);
    EXPECT_EQ(r.linesRead, 3);
    EXPECT_EQ(Contents(loaded), Contents(lines));
    // A clean load shows nothing, so nothing was recorded.
    EXPECT_TRUE(prompt.shown.empty());

    // Saving what was loaded into another file reproduces the bytes.
    const LineSetFile copy(PathOf("copy"), Shape649);
    ASSERT_EQ(copy.Save("Week 1", loaded, false, "", prompt), SaveStatus::Saved);
    EXPECT_EQ(Bytes(copy.Path()), first);
}

TEST_F(LineSetFileTest, ManyLinesRoundTrip) {
    const LineSetFile file(PathOf("Lotlines.235"), Shape535Separate);
    LineList lines;
    // Every 4-of-34 line with 35 as its fifth number, C(34, 4) = 46376 lines across several
    // chunks, with two bonus values each in 1 to 12.
    for (int a = 1; a <= 31; ++a)
        for (int b = a + 1; b <= 32; ++b)
            for (int c = b + 1; c <= 33; ++c)
                for (int d = c + 1; d <= 34; ++d)
                    ASSERT_TRUE(lines.Append(L({a, b, c, d, 35, 0, (a + b) % 12 + 1, d % 12 + 1})));
    ASSERT_GT(lines.Count(), 10000);
    ASSERT_EQ(file.Save("big", lines, false, "", prompt), SaveStatus::Saved);
    LineList loaded;
    EXPECT_EQ(file.Load("big", loaded, prompt).status, LoadStatus::Loaded);
    EXPECT_EQ(Contents(loaded), Contents(lines));
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(LineSetFileTest, TitleRulesAndUpdate) {
    const LineSetFile file(PathOf("Lotlines.649"), Shape649);
    ASSERT_EQ(file.Save("A", ListOf({L({1, 2, 3, 4, 5, 6})}), false, "", prompt), SaveStatus::Saved);
    ASSERT_EQ(file.Save("B", ListOf({L({2, 3, 4, 5, 6, 7})}), false, "A", prompt), SaveStatus::Saved);
    const std::string before = Bytes(file.Path());

    // A used title is refused unless it is the current set being updated.
    EXPECT_EQ(file.Save("A", ListOf({L({9, 10, 11, 12, 13, 14})}), false, "A", prompt),
              SaveStatus::TitleRefused);
    EXPECT_EQ(file.Save("B", ListOf({L({9, 10, 11, 12, 13, 14})}), true, "A", prompt),
              SaveStatus::TitleRefused);
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{msg::TitleAlreadyUsed, msg::TitleAlreadyUsed}));
    // An empty title has its own status; a "]" or a newline is refused, since either would break
    // the bracketed title line.
    EXPECT_EQ(file.Save("", ListOf({}), false, "", prompt), SaveStatus::EmptyTitle);
    EXPECT_EQ(file.Save("x]y", ListOf({}), false, "", prompt), SaveStatus::TitleRefused);
    EXPECT_EQ(file.Save("x\ny", ListOf({}), false, "", prompt), SaveStatus::TitleRefused);
    // Refused saves leave the file byte for byte as it was.
    EXPECT_EQ(Bytes(file.Path()), before);

    // Updating with the same title moves the set to the end with its new lines.
    ASSERT_EQ(file.Save("A", ListOf({L({9, 10, 11, 12, 13, 14})}), true, "A", prompt), SaveStatus::Saved);
    EXPECT_EQ(Bytes(file.Path()),
              "\r\n[B]\r\n 2\t 3\t 4\t 5\t 6\t 7\r\n\r\n[A]\r\n 9\t10\t11\t12\t13\t14\r\n\r\n");
    // Updating under a new title replaces the current set.
    ASSERT_EQ(file.Save("C", ListOf({L({1, 2, 3, 4, 5, 9})}), true, "B", prompt), SaveStatus::Saved);
    EXPECT_EQ(Bytes(file.Path()),
              "\r\n[A]\r\n 9\t10\t11\t12\t13\t14\r\n\r\n[C]\r\n 1\t 2\t 3\t 4\t 5\t 9\r\n\r\n");

    // "UNTITLED" gives no default title and no update; any other name becomes the title, with
    // update enabled and selected.
    const SaveLineSetDefaults untitled = SaveDefaults("UNTITLED");
    EXPECT_EQ(untitled.title, "");
    EXPECT_FALSE(untitled.updateEnabled);
    EXPECT_FALSE(untitled.updateSelected);
    const SaveLineSetDefaults named = SaveDefaults("Mine");
    EXPECT_EQ(named.title, "Mine");
    EXPECT_TRUE(named.updateEnabled && named.updateSelected);
}

TEST_F(LineSetFileTest, BadAndOutOfSequenceLines) {
    const fs::path path = PathOf("Lotlines.649");
    // Three sets, two with LF line ends and one with CRLF: "bad" holds 77, above 49, "repeat"
    // repeats a line, and "quirk" lists 1 2 3 4 6 7 before 1 2 3 4 5 9.
    const std::string text =
        "\n[bad]\n1 2 3 4 5 6\n1 2 3 4 5 77\n\n"
        "[repeat]\r\n1 2 3 4 5 6\r\n2 3 4 5 6 7\r\n2 3 4 5 6 7\r\n9 10 11 12 13 14\r\n\r\n"
        "[quirk]\n1 2 3 4 6 7\n1 2 3 4 5 9\n\n";
    Write(path, text);
    const LineSetFile file(path, Shape649);
    const Line kept = L({40, 41, 42, 43, 44, 45});

    for (int choice : {0, 1}) {  // "&Replace" and "&Add" alike leave the list alone
        LineList lines = ListOf({kept});
        prompt.Clear();
        prompt.choices = {choice};
        const LoadResult r = file.Load("bad", lines, prompt);
        // A corrupt set loads nothing whichever button was chosen, and the list keeps its one
        // line.
        EXPECT_EQ(r.status, LoadStatus::Corrupt);
        EXPECT_FALSE(r.replaced);
        EXPECT_EQ(Contents(lines), std::vector<Line>{kept});
        ASSERT_EQ(prompt.shown.size(), 2u);
        EXPECT_EQ(prompt.shown[0].text, msg::LoadLinesQuestion);
        EXPECT_EQ(prompt.shown[0].options, (std::vector<std::string>{"&Replace", "&Add", "Cancel"}));
        EXPECT_EQ(prompt.shown[0].preselected, 2);  // Enter replaces nothing
        EXPECT_EQ(prompt.shown[1].text, "Line set \"bad\" is corrupt (line 2).");
    }

    // A repeated line ends the set; what came before it is loaded, added and sorted.
    LineList lines = ListOf({kept});
    prompt.Clear();
    prompt.choices = {1};
    // Choice 1 adds: reading stops at the second 2 3 4 5 6 7, so two lines are read and merged in
    // order before the kept line.
    LoadResult r = file.Load("repeat", lines, prompt);
    EXPECT_EQ(r.status, LoadStatus::Loaded);
    EXPECT_EQ(r.linesRead, 2);
    EXPECT_EQ(Contents(lines), (std::vector<Line>{L({1, 2, 3, 4, 5, 6}), L({2, 3, 4, 5, 6, 7}), kept}));
    EXPECT_EQ(prompt.Texts().back(), "An out of sequence line has been detected: 2 3 4 5 6 7");

    // A line is in sequence when any of its fields is above the previous one; the sort mends the order.
    prompt.Clear();
    prompt.choices = {0};
    // Choice 0 replaces the three lines already in the list; 1 2 3 4 5 9 counts as in sequence
    // because 9 is above 7 in the sixth field even though 5 is below 6, and the sort then puts it
    // first.
    r = file.Load("quirk", lines, prompt);
    EXPECT_TRUE(r.replaced);
    EXPECT_EQ(Contents(lines), (std::vector<Line>{L({1, 2, 3, 4, 5, 9}), L({1, 2, 3, 4, 6, 7})}));

    prompt.Clear();
    prompt.choices = {2};
    // Cancel and a title not in the file both leave the list with its two lines.
    EXPECT_EQ(file.Load("bad", lines, prompt).status, LoadStatus::Cancelled);
    EXPECT_EQ(lines.Count(), 2);
    EXPECT_EQ(file.Load("missing", lines, prompt).status, LoadStatus::NotFound);
    EXPECT_EQ(lines.Count(), 2);

    EXPECT_EQ(Bytes(path), text);  // loading never writes
}

TEST_F(LineSetFileTest, SeparateBonusSetNeedsThePlus) {
    const fs::path path = PathOf("Lotlines.235");
    // The set's second line has no "+" before the bonus balls, so the load stops as corrupt there
    // and adds nothing.
    Write(path, "\r\n[s]\r\n 1\t 2\t 3\t 4\t 5\t+ 1, 2\r\n 1\t 2\t 3\t 4\t 6\r\n\r\n");
    const LineSetFile file(path, Shape535Separate);
    LineList lines;
    EXPECT_EQ(file.Load("s", lines, prompt).status, LoadStatus::Corrupt);
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Line set \"s\" is corrupt (line 2)."});
    EXPECT_TRUE(lines.Empty());
}

TEST_F(LineSetFileTest, OutOfMemoryKeepsTheLinesReadSoFar) {
    const LineSetFile file(PathOf("Lotlines.649"), Shape649);
    LineList many;
    // C(46, 3) = 15180 lines ending in 47 48 49, more than one chunk holds.
    for (int a = 1; a <= 44; ++a)
        for (int b = a + 1; b <= 45; ++b)
            for (int c = b + 1; c <= 46; ++c) ASSERT_TRUE(many.Append(L({a, b, c, 47, 48, 49})));
    ASSERT_GT(many.Count(), 10000);
    ASSERT_EQ(file.Save("many", many, false, "", prompt), SaveStatus::Saved);

    LineList lines;
    // With one chunk allowed, the load keeps the 10000 lines that fit, reports Loaded, and shows a
    // single out-of-memory message.
    lines.SetChunkLimit(1);
    const LoadResult r = file.Load("many", lines, prompt);
    EXPECT_EQ(r.status, LoadStatus::Loaded);
    EXPECT_EQ(r.linesRead, 10000);
    EXPECT_EQ(lines.Count(), 10000);
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{msg::OutOfMemory});
}

TEST_F(LineSetFileTest, DeleteAndTitles) {
    const LineSetFile file(PathOf("Lotlines.649"), Shape649);
    const std::string longTitle(58, 'x');
    const std::string limitTitle(57, 'y');
    for (const std::string& t : {std::string("one"), longTitle, limitTitle})
        ASSERT_EQ(file.Save(t, ListOf({L({1, 2, 3, 4, 5, 6})}), false, "", prompt), SaveStatus::Saved);
    auto titles = file.Titles(prompt);
    ASSERT_TRUE(titles);
    EXPECT_EQ(*titles, (std::vector<std::string>{"one", longTitle, limitTitle}));
    // The 58-character title is listed by Titles but not offered; 57 characters still are.
    EXPECT_EQ(OfferedTitles(*titles), (std::vector<std::string>{"one", limitTitle}));

    const std::string before = Bytes(file.Path());
    // Cancelling the confirmation leaves the file untouched; the confirmation has OK and Cancel
    // buttons and two spaces after the colon.
    prompt.answers = {Answer::Cancel};
    EXPECT_EQ(file.Delete("one", prompt), DeleteStatus::Cancelled);
    EXPECT_EQ(prompt.shown.back().text, "Delete line set:  \"one\"?");
    EXPECT_EQ(prompt.shown.back().buttons, Buttons::OkCancel);
    EXPECT_EQ(Bytes(file.Path()), before);

    // Ok answers are queued for the two deletions that follow; the third deletion gets its own
    // answer below.
    prompt.answers = {Answer::Ok, Answer::Ok};
    EXPECT_EQ(file.Delete("one", prompt), DeleteStatus::Deleted);
    EXPECT_EQ(file.Titles(prompt), (std::vector<std::string>{longTitle, limitTitle}));
    EXPECT_EQ(Bytes(file.Path()).substr(0, 2), "\r\n");  // the leading empty line stays
    EXPECT_EQ(file.Delete(longTitle, prompt), DeleteStatus::Deleted);
    prompt.answers = {Answer::Ok};
    EXPECT_EQ(file.Delete(limitTitle, prompt), DeleteStatus::Deleted);
    // Deleting the last set leaves an empty file, without even the leading empty line.
    EXPECT_EQ(Bytes(file.Path()), "");  // the only set gone: an empty file stays

    // The next save starts the file again with an empty line.
    ASSERT_EQ(file.Save("again", ListOf({L({1, 2, 3, 4, 5, 6})}), false, "", prompt), SaveStatus::Saved);
    EXPECT_EQ(Bytes(file.Path()), "\r\n[again]\r\n 1\t 2\t 3\t 4\t 5\t 6\r\n\r\n");
}

TEST_F(LineSetFileTest, MissingFileIsReported) {
    const LineSetFile file(PathOf("Lotlines.649"), Shape649);
    LineList lines;
    // Without the file, Load and Delete fail and Titles returns no list; each of the three beeps
    // and shows the file name with the system's error text, and no file is created.
    EXPECT_EQ(file.Load("x", lines, prompt).status, LoadStatus::Failed);
    EXPECT_EQ(file.Delete("x", prompt), DeleteStatus::Failed);
    EXPECT_FALSE(file.Titles(prompt));
    EXPECT_EQ(prompt.beeps, 3);
    ASSERT_EQ(prompt.shown.size(), 3u);
    EXPECT_EQ(prompt.shown[0].text, "Lotlines.649: File error: No such file or directory");
    EXPECT_FALSE(fs::exists(file.Path()));
}

}  // namespace
}  // namespace tessor
