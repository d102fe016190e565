// The line analyser: reading the entered numbers, the random line, and loading a line's groups as filters
// (replace, add or cancel when filters are listed).

#include "reduce/line_analyser.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "../filters/filter_test_support.h"
#include "filters/messages.h"
#include "lottery/std_ports.h"
#include "reduce_test_support.h"
#include "support/fake_ports.h"

namespace tessor {
namespace {

using testing::MakeDef;
using testing::MakeLine;

// The cases show that the focus goes to the first offending edit in entry order. In
// {7,3,12,45,3,20} it is edit 4, the second 3, not edit 1. A valid line reports focus -1.
TEST(LineAnalyser, ReadsTheEnteredLine) {
    struct Case {
        int drawn;
        std::array<int, 6> values;
        bool valid;
        int focus;
        const char* message;
        Line line;
    };
    // The prompt text is compared with these strings exactly.
    const char* invalid = "Please enter a value which is valid for this lottery.";
    const char* twice = "The same number cannot be entered twice.";
    const Case cases[] = {
        {6, {7, 3, 12, 45, 3, 20}, false, 4, twice, {}},
        {6, {7, 7, 12, 45, 3, 20}, false, 1, twice, {}},
        {6, {7, 3, 12, 45, 50, 3}, false, 4, invalid, {}},  // out of range before the repeat
        {6, {0, 3, 12, 45, 9, 20}, false, 0, invalid, {}},
        {6, {7, 3, 12, 45, 9, 0}, false, 5, invalid, {}},
        {6, {7, 3, 12, 45, 9, 49}, true, -1, "", MakeLine({3, 7, 9, 12, 45, 49})},
        {5, {7, 3, 12, 45, 9, 99}, true, -1, "", MakeLine({3, 7, 9, 12, 45})},  // the sixth edit is hidden
        {5, {7, 3, 12, 45, 7, 0}, false, 4, twice, {}},
    };
    // Each case gets a fresh prompt, so shown holds only that case's message.
    for (const Case& c : cases) {
        const LotteryDef def = MakeDef(49, c.drawn);
        test::FakePrompt prompt;
        const EnteredLine e = ReadEnteredLine(c.values, def, prompt);
        const std::string what = fmt::format("{}", fmt::join(c.values, ","));
        EXPECT_EQ(e.valid, c.valid) << what;
        EXPECT_EQ(e.focusEdit, c.focus) << what;
        if (c.valid) {
            EXPECT_EQ(e.line, c.line) << what;
            EXPECT_TRUE(prompt.shown.empty()) << what;
        } else {
            // An invalid entry shows exactly one message.
            ASSERT_EQ(prompt.shown.size(), 1u) << what;
            EXPECT_EQ(prompt.shown[0].text, c.message) << what;
        }
    }
}

TEST(LineAnalyser, RandomLine) {
    test::FixedClock clock;
    // The two tick values used here differ by five times 0x7FFF, and the test expects the same
    // line from both.
    clock.ticks = 0x7FFF * 5 + 1234;
    for (int drawn : {5, 6}) {
        const LotteryDef def = MakeDef(drawn == 5 ? 25 : 49, drawn);
        StdRandom random;
        const auto line = RandomLine(def, random, clock);
        for (int i = 0; i < drawn; ++i) {
            EXPECT_GE(line[std::size_t(i)], 1);
            EXPECT_LE(line[std::size_t(i)], def.HighestNumber);
            if (i > 0) {
                EXPECT_LT(line[std::size_t(i - 1)], line[std::size_t(i)]);
            }
        }
        if (drawn == 5) {
            // A 5-number line leaves its sixth byte zero.
            EXPECT_EQ(line[5], 0);
        }
        // Seeded with the tick count: the same tick, the same line.
        StdRandom other(999);
        // A generator seeded differently is still expected to give the same line, so the result
        // follows the clock and not the generator's prior state.
        EXPECT_EQ(RandomLine(def, other, clock), line);
        StdRandom again;
        clock.ticks = 1234;
        EXPECT_EQ(RandomLine(def, again, clock), line);
        // Restored so the next lottery shape starts from the same tick.
        clock.ticks = 0x7FFF * 5 + 1234;
    }
}

TEST(LineAnalyser, LoadsTheGroupsOfTheLine) {
    const LotteryDef def = MakeDef(49, 6, true);
    FilterCatalogue catalogue;
    UserGroupRanges ranges{};
    ranges.width[0] = {10, 30};
    ranges.sum[0] = {100, 200};
    ASSERT_TRUE(catalogue.SetUpCatalogue(def, ranges));
    DrawHistory history;
    DrawRecord last;
    last.SetDate("01/02/2005");
    last.numbers = {3, 9, 17, 25, 33, 41};
    // The last draw shares 3, 9 and 25 with the analysed line, which is what groups[8] checks
    // below.
    history.InsertDraw(last, DateForm::DayFirst);

    const Line line = MakeLine({3, 9, 12, 25, 40, 44});
    const auto groups = LineGroups(catalogue, line, history);
    // A category the catalogue lacks must come back as -1.
    for (int c = 0; c < 22; ++c) {
        const int expect =
            catalogue.CategoryExists(c) ? catalogue.GroupOf(c, std::span(line.bytes.data(), 6), history) : -1;
        EXPECT_EQ(groups[std::size_t(c)], expect) << c;
    }
    EXPECT_EQ(groups[8], 3);  // three numbers of the last draw
    const int expectLoaded = int(std::count_if(groups.begin(), groups.end(), [](int g) { return g >= 0; }));
    // More than ten loaded categories, so the selection check below covers a real spread.
    ASSERT_GT(expectLoaded, 10);

    // Nothing listed yet: loaded without a question; the reduction result is forgotten.
    {
        FilterSet set;
        ReductionState reduction;
        // Nonzero results, so the test can see the load clear them.
        reduction.reducedBy = 3;
        reduction.resultsShown = 1;
        ASSERT_TRUE(reduction.keptFullList.Append(line));
        test::FakePrompt prompt;
        const AnalyserLoad load = LoadLineAsFilters(groups, set, reduction, prompt);
        EXPECT_TRUE(prompt.shown.empty());
        EXPECT_EQ(load.loaded, expectLoaded);
        EXPECT_TRUE(set.Modified());
        for (int c = 0; c < 22; ++c) {
            for (int slot = 0; slot < MaxGroups; ++slot) {
                // User categories number their groups from 1, so slot s holds group s + 1.
                // Elsewhere the slot is the group.
                const int group = IsUserCategory(c) ? slot + 1 : slot;
                EXPECT_EQ(set.Config().selected[std::size_t(c)][std::size_t(slot)],
                          groups[std::size_t(c)] == group ? 1 : 0)
                    << c << "/" << slot;
            }
        }
        EXPECT_EQ(reduction.reducedBy, 0);
        EXPECT_EQ(reduction.resultsShown, 0);
        EXPECT_TRUE(reduction.keptFullList.Empty());
    }

    // Filters listed: "Loaded Filters" asks, Enter giving "Cancel"; Cancel changes nothing, Replace clears
    // first and leaves the set untitled (so saving cannot overwrite the set the filters came from), Add
    // keeps them under their title.
    const int otherGroup = groups[0] == 0 ? 1 : 0;
    // Choice -1 is Enter, 2 is Cancel, 0 is Replace and 1 is Add. Both -1 and 2 must leave
    // everything as it was.
    for (int choice : {-1, 2, 0, 1}) {
        FilterSet set;
        set.SetTitle("Weekend picks");
        set.Config().selected[0][std::size_t(otherGroup)] = 1;
        set.Config().selected[26][0] = 1;  // the History Filter
        ReductionState reduction;
        reduction.reducedBy = 2;
        test::FakePrompt prompt;
        prompt.choices = {choice};
        const AnalyserLoad load = LoadLineAsFilters(groups, set, reduction, prompt);
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].text, msg::LoadedFiltersQuestion);
        EXPECT_EQ(prompt.shown[0].options, (std::vector<std::string>{"&Replace", "&Add", "Cancel"}));
        EXPECT_EQ(prompt.shown[0].preselected, 2);
        EXPECT_EQ(set.Title(), choice == 0 ? "" : "Weekend picks") << choice;
        const bool cancelled = choice != 0 && choice != 1;
        EXPECT_EQ(load.cancelled, cancelled) << choice;
        // Any load that is not cancelled forgets the reduction, as in the unlisted case.
        EXPECT_EQ(reduction.reducedBy, cancelled ? 2 : 0) << choice;
        EXPECT_EQ(set.Config().selected[0][std::size_t(otherGroup)], choice == 0 ? 0 : 1) << choice;
        EXPECT_EQ(set.Config().selected[26][0], choice == 0 ? 0 : 1) << choice;
        // The line's own group in category 0 is selected after Replace or Add, and left unselected
        // when cancelled.
        EXPECT_EQ(set.Config().selected[0][std::size_t(groups[0])], cancelled ? 0 : 1) << choice;
    }
}

}  // namespace
}  // namespace tessor
