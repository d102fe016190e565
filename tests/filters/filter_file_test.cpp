// Filter sets in the filter file: the exact text written, round trips, loading with replace or add, the
// checks that refuse a bad section before anything changes, the limits, delete and new filter files.

#include "filters/filter_file.h"

#include <fmt/format.h>
#include <fmt/printf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "filter_test_support.h"
#include "filters/filter_catalogue.h"
#include "filters/messages.h"
#include "support/fake_ports.h"

namespace tessor {
namespace {

namespace fs = std::filesystem;
using test::FakePrompt;
using testing::MakeDef;

// ",f" for each of the 22 must-pass flags, the listed categories set.
std::string Flags(std::initializer_list<int> set, int count = GroupCategoryCount) {
    // Builds the options-line tail of comma-prefixed must-pass flags, one per category index below
    // count. For example, Flags({0, 19, 21}) gives ",1" at indexes 0, 19 and 21 and ",0" at the
    // other 19 of the 22. A smaller count lets a case write the shorter flag lists of older
    // sections, or too few flags.
    std::string text;
    // Membership is a linear search of the initializer list, so order and duplicates in set make
    // no difference.
    for (int c = 0; c < count; ++c) text += std::find(set.begin(), set.end(), c) != set.end() ? ",1" : ",0";
    return text;
}

// Argument order follows the saved line "Category 18, group n,max,min,members...": maximum before
// minimum. A nonzero ballPosition is written as "B<position>" and locked as a trailing "L", as
// FullSection shows.
NumberSet Set(std::vector<int> members, int maxCount, int minCount, int ballPosition = 0,
              bool locked = false) {
    NumberSet s;
    // Members are flagged by indexing with the number itself, so the caller keeps each number
    // within the lottery's range.
    for (int n : members) s.members[n] = 1;
    s.maxCount = maxCount;
    s.minCount = minCount;
    s.ballPosition = ballPosition;
    s.locked = locked ? 1 : 0;
    return s;
}

// Fills a pair or triad filter from a list of combinations; Filter::Size picks two or three
// columns, and if constexpr keeps the third column out of the pair instantiation.
template <class Filter>
Filter Combos(int maxCount, int minCount, std::vector<std::array<std::int32_t, Filter::Size>> combos) {
    Filter f;
    f.maxCount = maxCount;
    f.minCount = minCount;
    // Combination i goes into slot i of the parallel first/second (and third) arrays, the order in
    // which the saved line lists them.
    for (std::size_t i = 0; i < combos.size(); ++i) {
        f.first[i] = combos[i][0];
        f.second[i] = combos[i][1];
        if constexpr (Filter::Size == 3) f.third[i] = combos[i][2];
    }
    return f;
}

// Every kind of item, each the way the window's editors leave it.
FilterConfig FullConfig() {
    // Each assignment here matches one line of FullSection, so a change on either side must be
    // made on both.
    FilterConfig c;
    c.selected[category::OddEven][3] = 1;
    c.selected[category::LowHigh][2] = 1;
    c.selected[15][1] = 1;  // "1st to 2nd", file number 23
    c.selected[19][6] = 1;  // "5th to 6th", file number 27
    c.selected[category::UserWidth][0] = 1;
    c.selected[category::UserWidth][1] = 1;
    // Set failures 2 and 1 become "N,2,1", and category failures 2 and 1 become "F,2,1", written
    // together on one options line.
    c.allowFailSets = 2;
    c.minFailSets = 1;
    c.allowFailCategories = 2;
    c.minFailCategories = 1;
    // These three flags give the Flags({0, 19, 21}) tail of the options line.
    c.mustPass[0] = c.mustPass[19] = c.mustPass[21] = 1;
    // Given as 13, 7, they are written sorted as "Category 17, group 7,13".
    const int bankers[] = {13, 7};
    AddBankers(c, bankers);
    // The first pair filter is written as "group 1,2,0,1,2,3,4": filter number, maximum 2, minimum
    // 0, then the pairs 1-2 and 3-4.
    AddPairFilter(c, Combos<PairFilter>(2, 0, {{1, 2}, {3, 4}}));
    AddPairFilter(c, Combos<PairFilter>(1, 1, {{5, 6}}));
    AddTriadFilter(c, Combos<TriadFilter>(1, 0, {{1, 2, 3}}));
    const int ticked[] = {3, 4};
    // True is written as mode 1 before the ticked counts: "Category 21, group 1,3,4".
    SetHistoryFilter(c, true, ticked);
    // The bonus line has no ", group" part: "Category 22 3,8".
    c.bonusChoice = {3, 8};
    // Number sets come last in the section and are numbered 1, 2 and 3 in the order they were
    // added.
    AddNumberSet(c, Set({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2, 1, 0, true));
    AddNumberSet(c, Set({20, 21, 22}, 0, 0, 2));
    AddNumberSet(c, Set({5}, 1, 0));
    return c;
}

// The header holds title, k = 6 and format 2; then the options line and selections in internal
// category order, each under its file number. After them come bankers, pairs, triads, History
// Filter, bonus and number sets, ended by a blank line.
const std::string FullSection =
    "[All]6.2.0\r\n"
    "N,2,1,F,2,1" +
    Flags({0, 19, 21}) +
    "\r\n"
    "Category 0, group 3\r\n"
    "Category 1, group 2\r\n"
    "Category 23, group 1\r\n"
    "Category 27, group 6\r\n"
    "Category 15, group 0\r\n"
    "Category 15, group 1\r\n"
    "Category 17, group 7,13\r\n"
    "Category 19, group 1,2,0,1,2,3,4\r\n"
    "Category 19, group 2,1,1,5,6\r\n"
    "Category 20, group 1,1,0,1,2,3\r\n"
    "Category 21, group 1,3,4\r\n"
    "Category 22 3,8\r\n"
    "Category 18, group 1,2,1,1,2,3,4,5,6,7,8,9,10,L\r\n"
    "Category 18, group 2,0,0,20,21,22,B2\r\n"
    "Category 18, group 3,1,0,5\r\n"
    "\r\n";

// Each case starts from a default FilterConfig, changes only what it names, and compares the exact
// bytes with CR LF line ends.
TEST(FilterFileText, SectionsAsWritten) {
    struct Case {
        const char* what;
        std::function<void(FilterConfig&)> make;
        int k;
        std::string text;
    };
    const Case cases[] = {
        {"empty set", [](FilterConfig&) {}, 6, "[T]6.2.0\r\n\r\n"},
        {"5-number lottery", [](FilterConfig& c) { c.selected[0][2] = 1; }, 5,
         "[T]5.2.0\r\nCategory 0, group 2\r\n\r\n"},
        {"set failures only",
         [](FilterConfig& c) {
             // With no category failures the F part is left out entirely and the line stops after
             // "N,2,1".
             c.allowFailSets = 2;
             c.minFailSets = 1;
         },
         6, "[T]6.2.0\r\nN,2,1\r\n\r\n"},
        {"category failures only, flags of categories 0..21",
         [](FilterConfig& c) {
             // The unset minimum is written as 0, and all 22 flags follow the count even though
             // only two are set.
             c.allowFailCategories = 3;
             c.mustPass[2] = c.mustPass[20] = 1;
         },
         6, "[T]6.2.0\r\nF,3,0" + Flags({2, 20}) + "\r\n\r\n"},
        {"both on one line",
         [](FilterConfig& c) {
             // Both parts share one line, N first; F,1,0 still carries the full flag list.
             c.allowFailSets = 2;
             c.minFailSets = 1;
             c.allowFailCategories = 1;
         },
         6, "[T]6.2.0\r\nN,2,1,F,1,0" + Flags({}) + "\r\n\r\n"},
        {"file numbers of spacing and user categories",
         [](FilterConfig& c) {
             // Internal categories 14..21 come out as file numbers 14, 23, 24, 25, 26, 27, 15, 16,
             // still in internal order.
             for (int cat = 14; cat <= 21; ++cat) c.selected[cat][0] = 1;
         },
         6,
         "[T]6.2.0\r\nCategory 14, group 0\r\nCategory 23, group 0\r\nCategory 24, group 0\r\n"
         "Category 25, group 0\r\nCategory 26, group 0\r\nCategory 27, group 0\r\nCategory 15, group 0\r\n"
         "Category 16, group 0\r\n\r\n"},
        {"a pair filter keeps its number",
         [](FilterConfig& c) {
             // Slot 2 is written as filter number 3 (slot + 1); the filter needs both its active
             // flag and its NumberPairs selection to be written.
             c.pairFilters[2] = Combos<PairFilter>(1, 0, {{9, 10}});
             c.pairFilters[2].active = 1;
             c.selected[category::NumberPairs][2] = 1;
         },
         6, "[T]6.2.0\r\nCategory 19, group 3,1,0,9,10\r\n\r\n"},
        {"History Filter rejecting with no count ticked",
         [](FilterConfig& c) { SetHistoryFilter(c, false, {}); }, 6,
         "[T]6.2.0\r\nCategory 21, group 0,\r\n\r\n"},
        {"one bonus value", [](FilterConfig& c) { c.bonusChoice = {12}; }, 6,
         "[T]6.2.0\r\nCategory 22 12\r\n\r\n"},
    };
    // The title passed here goes inside the brackets, and c.k supplies the first header figure.
    for (const auto& c : cases) {
        FilterConfig config;
        c.make(config);
        EXPECT_EQ(FilterSetSectionText("T", config, c.k), c.text) << c.what;
    }
    // FullConfig must give FullSection byte for byte; the round-trip and save tests build on this.
    EXPECT_EQ(FilterSetSectionText("All", FullConfig(), 6), FullSection);
}

// The title ends at the last ']' ("[a[b]6.1.0" gives "a[b"), and a missing k or format reads as 0.
// A line must start with '[' and hold a ']' to be a header.
TEST(FilterFileText, Headers) {
    struct Case {
        const char* line;
        bool header;
        const char* title;
        int k, v;
    };
    // "[Old]6" has k but no ".v" part, so v is 0; the loader reads such a section with the oldest
    // file numbering.
    const Case cases[] = {
        {"[Weekend picks]6.2.0", true, "Weekend picks", 6, 2},
        {"[Five]5.2.0", true, "Five", 5, 2},
        {"[Old]", true, "Old", 0, 0},
        {"[Old]6", true, "Old", 6, 0},
        {"[NoK].2.0", true, "NoK", 0, 2},
        {"[a[b]6.1.0", true, "a[b", 6, 1},
        {"[]6.2.0", true, "", 6, 2},
        {"[Open", false, "", 0, 0},
        {"Category 0, group 1", false, "", 0, 0},
        {" [T]6.2.0", false, "", 0, 0},
    };
    // For a line that is not a header nothing else is checked, since there is no title, k or v to
    // compare.
    for (const auto& c : cases) {
        const auto h = ParseFilterSetHeader(c.line);
        ASSERT_EQ(h.has_value(), c.header) << c.line;
        if (!h) continue;
        EXPECT_EQ(h->title, c.title) << c.line;
        EXPECT_EQ(h->k, c.k) << c.line;
        EXPECT_EQ(h->v, c.v) << c.line;
    }
}

// Under format 2, file numbers 15..22 stand for internal 20..27 and 23..27 for 15..19; with v
// below 2 the mapping moves. For example file 15 is 21 at v = 1 and 22 at v = 0.
TEST(FilterFileText, CategoryNumbersOnReading) {
    struct Case {
        int file, v;
        int category;  // -1: none
    };
    const Case cases[] = {
        {0, 2, 0},   {14, 2, 14}, {15, 2, 20}, {16, 2, 21}, {17, 2, 22},
        {18, 2, 23}, {19, 2, 24}, {20, 2, 25}, {21, 2, 26}, {22, 2, 27},
        {23, 2, 15}, {27, 2, 19}, {28, 2, -1}, {14, 0, 14},  // below 15 the number is never shifted
        {15, 1, 21}, {19, 1, 25}, {20, 1, 27},               // 26 becomes 27 when v < 2
        {21, 1, 27}, {22, 1, -1}, {23, 1, 16},               // beyond 27: none
        {15, 0, 22}, {19, 0, 27}, {20, 0, 27}, {23, 0, 17}, {27, 0, 21},
    };
    // Only v = 2 pairs are checked in reverse, because FileCategoryNumber gives the numbering that
    // is written, and sections are written with format 2.
    for (const auto& c : cases) {
        const auto got = CategoryFromFileNumber(c.file, c.v);
        EXPECT_EQ(got.value_or(-1), c.category) << "file " << c.file << " v " << c.v;
        if (c.v == 2 && got) {
            EXPECT_EQ(FileCategoryNumber(*got), c.file);
        }
    }
}

// Each test gets its own temporary directory and a 49-number, 6-drawn lottery with inner/outer
// data, one bonus ball and two user Width ranges. There are no user Sum of Line ranges.
class FilterFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name in the directory name keep concurrent runs and separate
        // tests from sharing files.
        dir = fs::temp_directory_path() /
              fmt::format("tessor_ffile_{}_{}", ::getpid(),
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers from an earlier run that stopped before TearDown are cleared first, so Read
        // sees only what this test wrote.
        fs::remove_all(dir);
        fs::create_directories(dir);
        def = MakeDef(49, 6, true);
        // One bonus ball is drawn, so the fixture's lottery has bonus numbers for bonus items to
        // refer to.
        def.BonusBallsDrawn = 1;
        // Only Width user ranges exist, so a user Sum of Line item in a loaded section is skipped
        // with a message.
        ranges.width[0] = {5, 10};
        ranges.width[1] = {20, 30};
        ASSERT_TRUE(catalogue.SetUpCatalogue(def, ranges));
    }
    void TearDown() override { fs::remove_all(dir); }

    FilterFile File(const std::string& name = "tessor.f49") const { return FilterFile(dir / name); }
    // Binary mode writes CR and LF exactly as given, so tests control the line ends the reader
    // sees.
    void Write(const std::string& text, const std::string& name = "tessor.f49") const {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    // Binary read returns the file's raw bytes, so CR LF pairs can be compared exactly.
    std::string Read(const std::string& name = "tessor.f49") const {
        std::ifstream in(dir / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Every load is checked against the fixture's lottery definition and catalogue, and all
    // questions and messages go to the fake prompt.
    FilterLoadResult Load(const std::string& title, FilterSet& set, FilterLoadMode mode = FilterLoadMode::Ask,
                          const std::string& name = "tessor.f49") {
        return File(name).Load(title, mode, set, FilterFileLottery{def, catalogue}, prompt);
    }
    // The section text with an empty title and k = 6 serves as a comparable picture of a set's
    // filters and options; it starts "[]6.2.0".
    static std::string TextOf(const FilterSet& set) { return FilterSetSectionText("", set.Config(), 6); }

    fs::path dir;
    LotteryDef def;
    UserGroupRanges ranges;
    FilterCatalogue catalogue;
    FakePrompt prompt;
};

// A file that is missing or empty gets an empty first line before its first section; later saves
// append after the last section.
TEST_F(FilterFileTest, SaveIntoEmptyAndMissingFilesWritesAnEmptyFirstLine) {
    FilterSet set;
    set.Config() = FullConfig();
    // Setting the modified flag first shows that a successful save clears it and takes the saved
    // title.
    set.SetModified(true);
    ASSERT_EQ(File().Save(set, "All", false, 6, prompt), FilterSaveStatus::Saved);  // no file yet
    EXPECT_EQ(Read(), "\r\n" + FullSection);
    EXPECT_EQ(set.Title(), "All");
    EXPECT_FALSE(set.Modified());

    Write("", "empty.f49");
    ASSERT_EQ(File("empty.f49").Save(set, "All", false, 6, prompt), FilterSaveStatus::Saved);
    EXPECT_EQ(Read("empty.f49"), "\r\n" + FullSection);

    FilterSet second;
    second.Config().selected[0][1] = 1;
    ASSERT_EQ(File().Save(second, "Second", false, 6, prompt), FilterSaveStatus::Saved);
    EXPECT_EQ(Read(), "\r\n" + FullSection + "[Second]6.2.0\r\nCategory 0, group 1\r\n\r\n");
    // None of these saves asks or warns anything.
    EXPECT_TRUE(prompt.shown.empty());
}

// Saving, loading and saving again must give identical bytes, so no item may be lost, reordered or
// renumbered along the way.
TEST_F(FilterFileTest, RoundTripGivesIdenticalBytes) {
    FilterSet set;
    set.Config() = FullConfig();
    ASSERT_EQ(File().Save(set, "All", false, 6, prompt), FilterSaveStatus::Saved);

    FilterSet loaded;
    ASSERT_EQ(Load("All", loaded).status, FilterLoadStatus::Loaded);
    // The streamed text is the first prompt message and is only evaluated when the check fails.
    EXPECT_TRUE(prompt.shown.empty()) << prompt.Texts()[0];
    EXPECT_EQ(loaded.Title(), "All");
    EXPECT_EQ(loaded.Config().mustPass, set.Config().mustPass);  // all 22 flags come back
    EXPECT_EQ(loaded.Config().selected, set.Config().selected);
    EXPECT_EQ(loaded.Config().bankerFlags, set.Config().bankerFlags);
    EXPECT_EQ(loaded.Config().historyFlags, set.Config().historyFlags);
    EXPECT_EQ(loaded.Config().numberSets.size(), 3u);

    // The loaded set is written to a second file under the same title, and the two files are
    // compared byte for byte.
    ASSERT_EQ(File("copy.f49").Save(loaded, "All", false, 6, prompt), FilterSaveStatus::Saved);
    EXPECT_EQ(Read("copy.f49"), Read());
}

// Sections with LF-only line ends load, and any save rewrites the whole file with CR LF, sections
// it did not touch included.
TEST_F(FilterFileTest, ReadsLfOnlyFilesAndWritesCrLf) {
    Write("\n[A]6.2.0\nCategory 0, group 3\n\n[B]6.2.0\nCategory 1, group 2\n\n");
    FilterSet set;
    ASSERT_EQ(Load("B", set).status, FilterLoadStatus::Loaded);
    EXPECT_EQ(set.Config().selected[1][2], 1);
    ASSERT_EQ(File().Save(set, "B", true, 6, prompt), FilterSaveStatus::Saved);
    EXPECT_EQ(Read(), "\r\n[A]6.2.0\r\nCategory 0, group 3\r\n\r\n[B]6.2.0\r\nCategory 1, group 2\r\n\r\n");
}

// The third Save argument selects updating the loaded set (true) rather than saving a new one
// (false).
TEST_F(FilterFileTest, SaveTitleRules) {
    Write("\r\n[A]6.2.0\r\nCategory 0, group 3\r\n\r\n[B]6.2.0\r\nCategory 1, group 2\r\n\r\n");
    const std::string before = Read();
    FilterSet set;
    ASSERT_EQ(Load("A", set).status, FilterLoadStatus::Loaded);
    set.Config().selected[4][1] = 1;

    // New set under a used title, update under another set's title: refused, file untouched.
    EXPECT_EQ(File().Save(set, "A", false, 6, prompt), FilterSaveStatus::TitleRefused);
    EXPECT_EQ(File().Save(set, "B", true, 6, prompt), FilterSaveStatus::TitleRefused);
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>(2, "This title has already been used."));
    EXPECT_EQ(File().Save(set, "", false, 6, prompt), FilterSaveStatus::EmptyTitle);
    // A title holding ']' is refused as well.
    EXPECT_EQ(File().Save(set, "x]y", false, 6, prompt), FilterSaveStatus::TitleRefused);
    EXPECT_EQ(Read(), before);
    EXPECT_EQ(set.Title(), "A");

    // Update under the same title moves the section to the end.
    prompt.Clear();
    // Updating rewrites the set's own section at the end of the file, so sections keep the order
    // in which they were last saved.
    ASSERT_EQ(File().Save(set, "A", true, 6, prompt), FilterSaveStatus::Saved);
    EXPECT_EQ(Read(),
              "\r\n[B]6.2.0\r\nCategory 1, group 2\r\n\r\n"
              "[A]6.2.0\r\nCategory 0, group 3\r\nCategory 4, group 1\r\n\r\n");
    // Update under a new title removes the old section and appends the new one.
    ASSERT_EQ(File().Save(set, "C", true, 6, prompt), FilterSaveStatus::Saved);
    EXPECT_EQ(Read(),
              "\r\n[B]6.2.0\r\nCategory 1, group 2\r\n\r\n"
              "[C]6.2.0\r\nCategory 0, group 3\r\nCategory 4, group 1\r\n\r\n");
    EXPECT_EQ(set.Title(), "C");

    // Titles longer than the edit box takes are cut to 50 characters.
    ASSERT_EQ(File().Save(set, std::string(60, 'x'), false, 6, prompt), FilterSaveStatus::Saved);
    EXPECT_EQ(set.Title(), std::string(50, 'x'));
    EXPECT_TRUE(prompt.shown.empty());
}

// A set left "Untitled" by a delete has no section of its own. An update must not treat another
// set's "Untitled" section as its own to replace.
TEST_F(FilterFileTest, UpdateOfAnUntitledSetRemovesNoSection) {
    // After its section was deleted the set is "Untitled"; a section of that title belongs to another set.
    Write("\r\n[Untitled]6.2.0\r\nCategory 1, group 2\r\n\r\n");
    FilterSet set;
    set.SetTitle("Untitled");
    set.Config().selected[0][3] = 1;
    EXPECT_EQ(File().Save(set, "Untitled", true, 6, prompt), FilterSaveStatus::TitleRefused);
    ASSERT_EQ(File().Save(set, "Mine", true, 6, prompt), FilterSaveStatus::Saved);
    EXPECT_EQ(Read(),
              "\r\n[Untitled]6.2.0\r\nCategory 1, group 2\r\n\r\n[Mine]6.2.0\r\nCategory 0, group 3\r\n\r\n");
}

// The file's section carries set failures 3, an Odd - Even selection and one number set; the
// current set carries its own selection, category failure options, a flag and a number set.
TEST_F(FilterFileTest, ReplaceOrAdd) {
    Write("\r\n[S]6.2.0\r\nN,3,0\r\nCategory 0, group 3\r\nCategory 18, group 1,2,1,4,5,6\r\n\r\n");
    // A lambda gives a fresh, identical starting set for each step, and TextOf(current()) serves
    // as the reference text.
    auto current = [] {
        FilterSet set;
        set.SetTitle("Mine");
        set.SetModified(true);
        set.Config().selected[4][1] = 1;
        set.Config().allowFailCategories = 2;
        set.Config().mustPass[4] = 1;
        AddNumberSet(set.Config(), Set({30, 31}, 1, 0));
        return set;
    };

    // The question comes only when filters are listed; Cancel changes nothing.
    FilterSet set = current();
    // Choice -1 is the dialog closed without a button, and the load reports Cancelled.
    prompt.choices = {-1};
    EXPECT_EQ(Load("S", set).status, FilterLoadStatus::Cancelled);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].kind, FakePrompt::Kind::Choose);
    EXPECT_EQ(prompt.shown[0].text,
              "You already have some filters loaded. Do you want\nto replace these filters or add to them?");
    EXPECT_EQ(prompt.shown[0].options, (std::vector<std::string>{"&Replace", "&Add", "Cancel"}));
    // Index 2 is "Cancel", so pressing Enter in the dialog keeps the current filters.
    EXPECT_EQ(prompt.shown[0].preselected, 2);  // Enter replaces nothing
    EXPECT_EQ(TextOf(set), TextOf(current()));
    EXPECT_EQ(set.Title(), "Mine");

    // "&Replace": only the section's filters and options remain.
    prompt.Clear();
    prompt.choices = {0};
    const auto replaced = Load("S", set);
    EXPECT_EQ(replaced.status, FilterLoadStatus::Loaded);
    EXPECT_TRUE(replaced.replaced);
    // After Replace, the current set's F options and flag are gone, and the set takes the
    // section's title and is unmodified.
    EXPECT_EQ(TextOf(set),
              "[]6.2.0\r\nN,3,0\r\nCategory 0, group 3\r\nCategory 18, group 1,2,1,4,5,6\r\n\r\n");
    EXPECT_EQ(set.Title(), "S");
    EXPECT_FALSE(set.Modified());

    // "&Add": the section's items join the current ones; its options line replaces only what it holds.
    set = current();
    prompt.choices = {1};
    EXPECT_FALSE(Load("S", set).replaced);
    // After Add, the section's N options take over and the set's F options and flag stay.
    // Selections merge in category order, and the loaded number set follows the current one as set
    // 2.
    EXPECT_EQ(TextOf(set), "[]6.2.0\r\nN,3,0,F,2,0" + Flags({4}) +
                               "\r\nCategory 0, group 3\r\nCategory 4, group 1\r\n"
                               "Category 18, group 1,1,0,30,31\r\nCategory 18, group 2,2,1,4,5,6\r\n\r\n");
    EXPECT_EQ(set.Title(), "S");

    // With nothing listed there is no question.
    FilterSet empty;
    prompt.Clear();
    EXPECT_EQ(Load("S", empty).status, FilterLoadStatus::Loaded);
    EXPECT_TRUE(prompt.shown.empty());

    EXPECT_EQ(Load("Missing", empty).status, FilterLoadStatus::NotFound);
}

// Each case writes one section with a different options line, loads it, and compares the options
// line written back.
TEST_F(FilterFileTest, OptionsLines) {
    struct Case {
        const char* header;
        std::string options;
        std::string written;  // the options line saved again after loading
    };
    const Case cases[] = {
        {"[S]6.2.0", "N,2", "N,2,0"},
        {"[S]6.2.0", "N,999,999", "N,999,999"},
        {"[S]6.2.0", "N,2,F,1,0" + Flags({}), "N,2,0,F,1,0" + Flags({})},
        // Exactly 22 commas after the count: no minimum, 22 flags.
        {"[S]6.2.0", "F,2" + Flags({0, 21}), "F,2,0" + Flags({0, 21})},
        // A section of an older writer holds v + 15 flags; the others are cleared.
        {"[S]6.2.0", "F,2,1" + Flags({16}, 17), "F,2,1" + Flags({16})},
        {"[S]6", "F,2,1" + Flags({3}, 15), "F,2,1" + Flags({3})},
        // Text after the 22nd flag is ignored.
        {"[S]6.2.0", "F,2,1" + Flags({1}) + ",9", "F,2,1" + Flags({1})},
    };
    for (const auto& c : cases) {
        // The file is rewritten for each case, and the load starts from an empty set, so no
        // question is asked.
        Write(std::string("\r\n") + c.header + "\r\n" + c.options + "\r\nCategory 0, group 3\r\n\r\n");
        FilterSet set;
        prompt.Clear();
        ASSERT_EQ(Load("S", set).status, FilterLoadStatus::Loaded) << c.options;
        EXPECT_EQ(TextOf(set), "[]6.2.0\r\n" + c.written + "\r\nCategory 0, group 3\r\n\r\n") << c.options;
    }
}

// Each bad item follows three valid ones, and the load runs in Add mode. Any partial merge would
// show in the set, so the whole section must be refused before anything is applied.
TEST_F(FilterFileTest, BadSectionChangesNothing) {
    // 29 pairs, 1-2 up to 29-30, are more pairs than one pair filter accepts.
    std::string manyPairs = "Category 19, group 1,29,0";
    for (int i = 1; i <= 29; ++i) manyPairs += fmt::format(",{},{}", i, i + 1);
    struct Case {
        const char* what;
        std::string header, options, item;
    };
    // The shared valid header is used wherever a case tests an options line or item rather than
    // the header.
    const std::string ok = "[Bad]6.2.0";
    const Case cases[] = {
        {"not a category line", ok, "", "Categry 0, group 1"},
        {"no group", ok, "", "Category 0,group 1"},
        {"no such file number", ok, "", "Category 28, group 0"},
        {"group without a label", ok, "", "Category 0, group 7"},
        {"layout group out of range", ok, "", "Category 9, group 11"},
        {"numbers after a group", ok, "", "Category 0, group 3,5"},
        {"text after blanks", ok, "", "Category 0, group 3 x"},
        {"a number too long", ok, "", "Category 0, group 1234567890"},
        {"bankers beginning with 0", ok, "", "Category 17, group 0,7"},
        {"more than k - 1 bankers", ok, "", "Category 17, group 1,2,3,4,5,6"},
        {"banker above N", ok, "", "Category 17, group 1,50"},
        {"set numbered 0", ok, "", "Category 18, group 0,2,1,5"},
        {"set maximum above k", ok, "", "Category 18, group 1,7,0,1,2"},
        {"set without minimum", ok, "", "Category 18, group 1,2"},
        {"set member above N", ok, "", "Category 18, group 1,2,1,5,50"},
        {"ball position above k", ok, "", "Category 18, group 1,2,1,5,B7"},
        {"unknown letter", ok, "", "Category 18, group 1,2,1,5,X"},
        {"number after the letters", ok, "", "Category 18, group 1,2,1,5,L,7"},
        {"half a pair", ok, "", "Category 19, group 1,2,1,3"},
        {"trailing comma", ok, "", "Category 19, group 1,2,1,"},
        {"29 pairs", ok, "", manyPairs},
        {"triads not in threes", ok, "", "Category 20, group 1,2,1,3,4"},
        {"History Filter mode", ok, "", "Category 21, group 2,3"},
        {"History Filter count", ok, "", "Category 21, group 1,7"},
        {"bonus above the highest bonus", ok, "", "Category 22 50"},
        {"bonus with trailing comma", ok, "", "Category 22 3,"},
        {"no set failures", ok, "N,0,0", ""},
        {"set failures above 999", ok, "N,1000,0", ""},
        {"set minimum above maximum", ok, "N,2,3", ""},
        {"text after set options", ok, "N,2,1,X", ""},
        {"category failures above the categories", ok, "F,23,0" + Flags({}), ""},
        {"category minimum above maximum", ok, "F,2,3" + Flags({}), ""},
        {"too few flags", ok, "F,2,1" + Flags({}, 16), ""},
        {"flag not 0 or 1", ok, "F,2,1,2" + Flags({}, 21), ""},
        {"flag 10", ok, "F,2,1,10" + Flags({}, 21), ""},
        {"options word", ok, "Nothing", ""},
        {"set for 5 numbers", "[Bad]5.2.0", "", ""},
        {"k too large", "[Bad]7.2.0", "", ""},
        {"old group numbering", "[Bad]", "", "Category 1, group 2"},
    };
    // An empty options or item field leaves that line out, so header-only cases test just the
    // header.
    for (const auto& c : cases) {
        std::string text = "\r\n" + c.header + "\r\n";
        if (!c.options.empty()) text += c.options + "\r\n";
        text += "Category 0, group 3\r\nCategory 17, group 7\r\nCategory 18, group 1,1,0,9\r\n";
        if (!c.item.empty()) text += c.item + "\r\n";
        text += "\r\n";
        Write(text);

        FilterSet set;
        set.SetTitle("Mine");
        set.SetModified(true);
        set.Config().selected[4][1] = 1;
        const std::string before = TextOf(set);
        prompt.Clear();
        // The only message is that the section is not valid for the current lottery, whatever the
        // fault.
        EXPECT_EQ(Load("Bad", set, FilterLoadMode::Add).status, FilterLoadStatus::NotValid) << c.what;
        EXPECT_EQ(prompt.Texts(),
                  std::vector<std::string>{
                      "Filter set \"Bad\" in file \"tessor.f49\"\nis not valid for the current "
                      "lottery."})
            << c.what;
        // Set content, title and modified flag stay as before, and the file's bytes are not
        // rewritten.
        EXPECT_EQ(TextOf(set), before) << c.what;
        EXPECT_EQ(set.Title(), "Mine") << c.what;
        EXPECT_TRUE(set.Modified()) << c.what;
        EXPECT_EQ(Read(), text) << c.what;
    }
}

// The seeded engine makes the 400 damaged files the same on every run, so a failure can be
// repeated.
TEST_F(FilterFileTest, DamagedSectionsLoadWholeOrNotAtAll) {
    // Sections damaged byte by byte: each either loads (and then saves and loads back to the same
    // filters) or is refused without touching the set.
    std::mt19937 random(4049);
    const std::string good = "\r\n" + FullSection;
    // Building the string with an explicit length keeps the embedded \x00 byte, which a
    // null-terminated constructor would stop at; only the literal's closing terminator is dropped.
    static const char bytes[] = "0123456789,;. -LBNFCategory[]\r\n\x00\xff";
    const std::string alphabet(bytes, sizeof bytes - 1);
    int loaded = 0, refused = 0;
    for (int round = 0; round < 400; ++round) {
        std::string text = good;
        const int edits = 1 + int(random() % 3);
        for (int e = 0; e < edits && text.size() > 2; ++e) {
            // Edits start at index 1 or later, so the file's first byte is never changed.
            const std::size_t at = 1 + random() % (text.size() - 1);
            // Each of one to three edits replaces a byte, deletes 1 to 4 bytes, inserts a byte, or
            // cuts the file short.
            switch (random() % 4) {
                case 0:
                    text[at] = alphabet[random() % alphabet.size()];
                    break;
                case 1:
                    text.erase(at, 1 + random() % 4);
                    break;
                case 2:
                    text.insert(at, 1, alphabet[random() % alphabet.size()]);
                    break;
                default:
                    text.resize(at);
                    break;
            }
        }
        Write(text);
        FilterSet set;
        set.SetTitle("Mine");
        set.Config().selected[4][1] = 1;
        const std::string before = TextOf(set);
        prompt.Clear();
        // Add mode merges into a set that already has an item, so any partial load would show in
        // its text.
        const auto status = Load("All", set, FilterLoadMode::Add).status;
        if (status == FilterLoadStatus::Loaded) {
            ++loaded;
            const std::string once = TextOf(set);
            // A damaged text that loads must reach a fixed point: written out and read back with
            // Replace, it gives the same filters.
            Write("\r\n" + FilterSetSectionText("All", set.Config(), 6), "again.f49");
            FilterSet again;
            ASSERT_EQ(Load("All", again, FilterLoadMode::Replace, "again.f49").status,
                      FilterLoadStatus::Loaded)
                << text;
            EXPECT_EQ(TextOf(again), once) << text;
        } else {
            ++refused;
            EXPECT_EQ(TextOf(set), before) << text;
            EXPECT_EQ(set.Title(), "Mine") << text;
        }
    }
    // Both counts must pass a floor, so the random edits exercise both loading and refusal.
    EXPECT_GT(loaded, 10) << refused;
    EXPECT_GT(refused, 30) << loaded;
}

TEST_F(FilterFileTest, SectionsWithoutKOrFormat) {
    // No k: only number filters can be read; no ".": file numbers of an older writer (v = 0).
    Write("\r\n[NoK].2.0\r\nCategory 17, group 7,12\r\n\r\n[Old]6\r\nCategory 15, group 7,12\r\n\r\n");
    // The NoK section's format-2 file number 17 is read as Bankers even though k is missing.
    FilterSet set;
    ASSERT_EQ(Load("NoK", set).status, FilterLoadStatus::Loaded);
    EXPECT_EQ(TextOf(set), "[]6.2.0\r\nCategory 17, group 7,12\r\n\r\n");
    set = FilterSet();
    ASSERT_EQ(Load("Old", set).status, FilterLoadStatus::Loaded);  // 15 + 5 + 2 = 22: Bankers
    EXPECT_EQ(TextOf(set), "[]6.2.0\r\nCategory 17, group 7,12\r\n\r\n");
    EXPECT_TRUE(prompt.shown.empty());
}

// The section carries four pairs and five triads, a Sum of Line user item with no range defined,
// bankers and a bonus, while the set already holds one pair filter, bankers and a bonus choice.
TEST_F(FilterFileTest, LimitsAndSkippedItems) {
    Write(
        "\r\n[S]6.2.0\r\n"
        "Category 0, group 3\r\n"
        "Category 16, group 0\r\n"  // user Sum of Line: no range defined
        "Category 17, group 7,12\r\n"
        "Category 19, group 1,1,0,1,2\r\nCategory 19, group 2,1,0,3,4\r\n"
        "Category 19, group 3,1,0,5,6\r\nCategory 19, group 4,1,0,7,8\r\n"
        "Category 20, group 1,1,0,1,2,3\r\nCategory 20, group 2,1,0,1,2,4\r\nCategory 20, group "
        "3,1,0,1,2,5\r\n"
        "Category 20, group 4,1,0,1,2,6\r\nCategory 20, group 5,1,0,1,2,7\r\n"
        "Category 22 3,8\r\n\r\n");
    FilterSet set;
    // Slot 1 is taken and slot 0 is free, so the loaded pairs fill slots 0 and 2, and two of the
    // four do not fit.
    set.Config().pairFilters[1] = Combos<PairFilter>(1, 0, {{40, 41}});
    set.Config().pairFilters[1].active = 1;
    set.Config().selected[category::NumberPairs][1] = 1;
    const int bankers[] = {1, 2};
    AddBankers(set.Config(), bankers);
    set.Config().bonusChoice = {5};
    ASSERT_EQ(Load("S", set, FilterLoadMode::Add).status, FilterLoadStatus::Loaded);
    // Messages come in a fixed order: skipped user items, then pair and triad overflow counts,
    // then the refused bankers and bonus items.
    EXPECT_EQ(
        prompt.Texts(),
        (std::vector<std::string>{
            "A \"Sum of Line\" user filter cannot be loaded\nbecause no filter of this type is currently "
            "defined.",
            "Number Pair filters are limited to a maximum of 3. In consequence,\n2 Number Pair filters(s) "
            "could not be added.",
            "Number Triad filters are limited to a maximum of 3. In consequence,\n2 Number Triad filter(s) "
            "could not be added.",
            "A Bankers filter could not be added\nas a Bankers filter already exists.",
            "A Bonus Balls filter could not be added\nas a Bonus Balls filter already exists.",
        }));
    // What fitted was added; the earlier bankers, bonus choice and pair filter stay.
    EXPECT_EQ(
        TextOf(set),
        "[]6.2.0\r\nCategory 0, group 3\r\nCategory 17, group 1,2\r\n"
        "Category 19, group 1,1,0,1,2\r\nCategory 19, group 2,1,0,40,41\r\nCategory 19, group 3,1,0,3,4\r\n"
        "Category 20, group 1,1,0,1,2,3\r\nCategory 20, group 2,1,0,1,2,4\r\n"
        "Category 20, group 3,1,0,1,2,5\r\nCategory 22 5\r\n\r\n");
}

// The lottery is set up again without inner/outer data, so the two Inner/Outer items (category 2)
// are dropped with one message giving their count.
TEST_F(FilterFileTest, InnerOuterItemsWithoutCouponData) {
    def = MakeDef(49, 6, false);
    ASSERT_TRUE(catalogue.SetUpCatalogue(def, ranges));
    Write("\r\n[S]6.2.0\r\nCategory 2, group 1\r\nCategory 2, group 2\r\nCategory 0, group 3\r\n\r\n");
    FilterSet set;
    ASSERT_EQ(Load("S", set).status, FilterLoadStatus::Loaded);
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{
                                  "This filter set contains 2 Inner/Outer filter(s) which cannot\nbe loaded "
                                  "because Inner/Outer data is not available for\nthis lottery.."});
    EXPECT_EQ(TextOf(set), "[]6.2.0\r\nCategory 0, group 3\r\n\r\n");
}

// Sections drawn for 6 are offered to a 6-number lottery along with the section that has no k; the
// 5-number section is offered only for 5, and AllTitles ignores k.
TEST_F(FilterFileTest, ChoosingSetsByNumbersDrawn) {
    Write("\r\n[Five]5.2.0\r\n\r\n[Six]6.2.0\r\n\r\n[NoK]\r\n\r\n[Odd]7.2.0\r\n\r\n");
    EXPECT_EQ(File().LoadableTitles(6, prompt), (std::vector<std::string>{"Six", "NoK"}));
    EXPECT_EQ(File().LoadableTitles(5, prompt), (std::vector<std::string>{"Five"}));
    EXPECT_EQ(File().AllTitles(prompt), (std::vector<std::string>{"Five", "Six", "NoK", "Odd"}));
    EXPECT_TRUE(prompt.shown.empty());

    Write("\r\n[Five]5.2.0\r\n\r\n");
    // When no section suits, the list is empty and a single message explains why.
    EXPECT_EQ(File().LoadableTitles(6, prompt), std::vector<std::string>{});
    EXPECT_EQ(
        prompt.Texts(),
        std::vector<std::string>{
            "This filter file contains no usable filter sets. This may\nbe because it contains filter sets "
            "designed for use by\nlotteries in which the number of balls drawn is different\nfrom the "
            "current lottery."});

    prompt.Clear();
    // A missing file gives no title list and one beep, and counts as holding no text.
    EXPECT_FALSE(File("missing.f49").LoadableTitles(6, prompt));
    EXPECT_EQ(prompt.beeps, 1);
    EXPECT_FALSE(File("missing.f49").HoldsText());
    EXPECT_TRUE(File().HoldsText());
}

// Delete asks with OK/Cancel first, and Cancel leaves the file as it was.
TEST_F(FilterFileTest, Delete) {
    const std::string a = "[A]6.2.0\r\nCategory 0, group 3\r\n\r\n",
                      b = "[B]6.2.0\r\nCategory 1, group 2\r\n\r\n";
    Write("\r\n" + a + b);
    FilterSet current;
    current.SetTitle("A");

    prompt.answers = {Answer::Cancel};
    EXPECT_EQ(File().Delete("A", current, prompt), FilterDeleteStatus::Cancelled);
    EXPECT_EQ(prompt.shown.at(0).text, "Delete filter set:  \"A\"?");
    EXPECT_EQ(prompt.shown.at(0).buttons, Buttons::OkCancel);
    EXPECT_EQ(Read(), "\r\n" + a + b);

    prompt.answers = {Answer::Ok};
    EXPECT_EQ(File().Delete("B", current, prompt), FilterDeleteStatus::Deleted);
    EXPECT_EQ(Read(), "\r\n" + a);
    // Deleting a section other than the current set's keeps the current title.
    EXPECT_EQ(current.Title(), "A");  // not the current set

    prompt.answers = {Answer::Ok};
    EXPECT_EQ(File().Delete("A", current, prompt), FilterDeleteStatus::Deleted);
    // Deleting the current set's section leaves only the empty first line and makes the set
    // "Untitled". A second delete of the same title finds nothing.
    EXPECT_EQ(Read(), "\r\n");
    EXPECT_EQ(current.Title(), "Untitled");
    EXPECT_EQ(File().Delete("A", current, prompt), FilterDeleteStatus::NotFound);
}

// A new file is created empty, named "<name>.f49", and recorded in the lottery definition as its
// filter file.
TEST_F(FilterFileTest, NewFilterFile) {
    auto result = NewFilterFile(dir, "mine", def, prompt);
    EXPECT_EQ(result.status, NewFilterFileStatus::Created);
    EXPECT_EQ(result.fileName, "mine.f49");
    EXPECT_EQ(def.FilterFileName.Text(), "mine.f49");
    EXPECT_EQ(Read("mine.f49"), "");
    EXPECT_TRUE(prompt.shown.empty());

    Write("keep", "kept.f49");
    // An existing name is refused with a message, and the file keeps its contents.
    EXPECT_EQ(NewFilterFile(dir, "kept", def, prompt).status, NewFilterFileStatus::NameInUse);
    EXPECT_EQ(prompt.Texts(),
              std::vector<std::string>{"This file name is already in use.\nPlease choose a new name."});
    EXPECT_EQ(Read("kept.f49"), "keep");

    // A typed name is a bare name that fits the lottery file's field with ".f49" appended: never a path.
    for (const char* bad : {"", "../x", "a/b", "/tmp/x", "a\\b", "12345678x"}) {
        prompt.Clear();
        EXPECT_EQ(NewFilterFile(dir, bad, def, prompt).status, NewFilterFileStatus::InvalidName) << bad;
        EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Invalid file name.\nPlease enter a new name."})
            << bad;
    }
    EXPECT_FALSE(fs::exists(dir.parent_path() / "x.f49"));
    EXPECT_EQ(def.FilterFileName.Text(), "mine.f49");
    // Eight characters fit and nine do not; every refused name leaves the recorded file name
    // unchanged.
    EXPECT_EQ(NewFilterFile(dir, "12345678", def, prompt).status, NewFilterFileStatus::Created);
}

TEST_F(FilterFileTest, OpenFilterFile) {
    Write("", "tessor.f49");
    Write("", "b.f49");
    Write("", "other.f59");
    Write("", "toolongname.f49");
    fs::create_directory(dir / "dir.f49");
    // Only regular files with this lottery's ".f49" ending and a short enough name are listed,
    // sorted. Other endings, long names and a directory are left out.
    EXPECT_EQ(ListFilterFiles(dir, 49), (std::vector<std::string>{"b.f49", "tessor.f49"}));

    EXPECT_TRUE(OpenFilterFile(dir, "b.f49", def, prompt));
    EXPECT_EQ(def.FilterFileName.Text(), "b.f49");
    // A file of another lottery's ending and a name with a path part are both refused with the
    // invalid-name message, and the chosen file stays "b.f49".
    EXPECT_FALSE(OpenFilterFile(dir, "other.f59", def, prompt));
    EXPECT_FALSE(OpenFilterFile(dir, "../b.f49", def, prompt));
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>(2, "Invalid file name.\nPlease enter a new name."));
    EXPECT_EQ(def.FilterFileName.Text(), "b.f49");
}

// The second argument says whether Cancel is offered. The result is false only when Cancel is
// picked where it was offered, and save runs only on "Yes".
TEST(FilterSetTest, AskSaveChanges) {
    FakePrompt prompt;
    int saves = 0;
    auto save = [&] { ++saves; };
    FilterSet set;
    set.Config().selected[0][3] = 1;
    // Without changes, or with nothing listed, there is no question and the caller may go on.
    EXPECT_TRUE(AskSaveChanges(set, true, prompt, save));  // not modified
    set.SetModified(true);
    set.Config().selected[0][3] = 0;
    EXPECT_TRUE(AskSaveChanges(set, true, prompt, save));  // nothing listed
    EXPECT_TRUE(prompt.shown.empty());

    set.Config().bonusChoice = {4};
    // The four answers are used in turn by the next four calls: Yes saves, No skips saving, Cancel
    // stops, and Cancel where none is offered still goes on.
    prompt.answers = {Answer::Yes, Answer::No, Answer::Cancel, Answer::Cancel};
    EXPECT_TRUE(AskSaveChanges(set, false, prompt, save));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(prompt.shown.at(0).text, "Save changes to filter set\n'Untitled' ?");
    EXPECT_EQ(prompt.shown.at(0).buttons, Buttons::YesNo);
    EXPECT_TRUE(AskSaveChanges(set, true, prompt, save));
    set.SetTitle("Weekend");
    EXPECT_FALSE(AskSaveChanges(set, true, prompt, save));
    EXPECT_EQ(prompt.shown.at(2).text, "Save changes to filter set\n'Weekend' ?");
    EXPECT_EQ(prompt.shown.at(2).buttons, Buttons::YesNoCancel);
    // Enter gives "Cancel" where it is offered, else "Yes" (which only opens the save dialog).
    EXPECT_EQ(prompt.shown.at(2).safe, Answer::Cancel);
    EXPECT_EQ(prompt.shown.at(0).safe, Answer::Yes);
    EXPECT_TRUE(AskSaveChanges(set, false, prompt, save));  // no Cancel offered: the caller goes on
    EXPECT_EQ(saves, 1);
}

// ClearFilters(false) removes every item and the must-pass flags but keeps the category failure
// options. ClearFilters(true) clears those options as well, though not the set failure options.
TEST(FilterSetTest, ClearFiltersAndTitles) {
    FilterSet set;
    set.Config() = FullConfig();
    set.SetModified(true);
    set.ClearFilters(false);
    EXPECT_FALSE(set.HasItems());
    EXPECT_FALSE(set.Modified());
    EXPECT_EQ(set.Config().allowFailCategories, 2);
    EXPECT_EQ(set.Config().mustPass, (std::array<std::int32_t, GroupCategoryCount>{}));
    set.ClearFilters(true);
    EXPECT_EQ(set.Config().allowFailCategories, 0);
    EXPECT_EQ(set.Config().minFailCategories, 0);
    EXPECT_EQ(set.Config().allowFailSets, 2);

    EXPECT_EQ(set.DisplayTitle(), "Untitled");
    EXPECT_FALSE(set.HasTitle());
    // The limit counts characters rather than bytes: 49 ASCII characters and two 2-byte UTF-8
    // sequences keep the first sequence whole, making 50 characters in 51 bytes.
    EXPECT_EQ(LimitFilterSetTitle(std::string(49, 'a') + "\xc3\xa9\xc3\xa9"),
              std::string(49, 'a') + "\xc3\xa9");
}

}  // namespace
}  // namespace tessor
