// The texts of the reduction's dialogs, and the line set statistics through the build engine with their
// relabelled results.

#include "reduce/reduction_results.h"

#include <gtest/gtest.h>

#include "../filters/filter_test_support.h"
#include "build/build_engine.h"
#include "reduce/line_set_statistics.h"
#include "reduce_test_support.h"
#include "support/fake_ports.h"

namespace tessor {
namespace {

using testing::AllLines;
using testing::MakeDef;
using testing::RandomLines;
using testing::SlowCoverage;
using testing::ToList;

// Hand-set counters in which index i stands for i + 2 correct. Against 1,000 full lines,
// bestMatchCount gives 60%, 30% and 10%. worstEntries and maxEntries give each row's low and high
// entry counts. bestMatch 3 picks fewestAtLeast[1] = 2 for the guarantee.
CoverageStats HandMade() {
    CoverageStats s;
    s.Reset();
    s.maxEntries = {40, 9, 1, 3, 0};
    s.bestMatchCount = {0, 600, 300, 100, 0};
    s.worstEntries = {12, 2, 0, 3, 0};
    s.bestMatch = 3;
    s.fewestAtLeast = {14, 2, 0, 0, 0};
    return s;
}

TEST(ReductionResults, Texts) {
    // 1,000 full lines reduced to 250 gives a ratio of (1000 - 250) / 1000 = 75.00%.
    const ReductionResultsTexts t = ReductionResults(HandMade(), 1000, 250, 6, ResultsForm::Reduction);
    EXPECT_EQ(t.title, "List Reduction Results");
    EXPECT_EQ(t.Lines(), (std::vector<std::string>{
                             "Lines in full list:\t1,000",
                             "Lines in reduced list:\t250",
                             "Reduction ratio:\t75.00%",
                             "and also 12 - 40 entries having 2 correct.",
                             "60.00% of lines give 2 - 9 entries having 3 correct.",
                             "30.00% of lines give 1 entry having 4 correct.",  // 0 raised to 1
                             "10.00% of lines give 3 entries having 5 correct.",
                             "No entries found with 6 correct.",
                             "Guaranteed minimum win: 2 entries with 3 correct",
                         }));
    // Row 0 is the "and also" row for 2 correct, which carries no percentage column.
    EXPECT_EQ(t.rows[0].percent, "");
    // Each row splits into a percent, a text and a level column, and Lines() joins them back with
    // spaces.
    EXPECT_EQ(t.rows[1].percent, "60.00%");
    EXPECT_EQ(t.rows[1].text, "of lines give 2 - 9 entries having");
    EXPECT_EQ(t.rows[1].level, "3 correct.");

    CoverageStats one = HandMade();
    // A single entry takes the singular word "entry".
    one.fewestAtLeast[1] = 1;
    EXPECT_EQ(GuaranteeText(one), "Guaranteed minimum win: 1 entry with 3 correct");
    // With bestMatch at 1 there is no guarantee line at all, only an empty string.
    one.bestMatch = 1;
    EXPECT_EQ(GuaranteeText(one), "");

    // A 5-number lottery has no "6 correct." row.
    EXPECT_EQ(CoverageRows(HandMade(), 1000, 5).size(), 4u);

    // In the statistics form, the filter set's count stands where the full list was, so
    // percentages are taken of 13,983,816. For example, 600 / 13,983,816 prints as 0.00%.
    const ReductionResultsTexts stats =
        ReductionResults(HandMade(), 13983816, 100, 6, ResultsForm::LineStatistics);
    EXPECT_EQ(stats.title, "Line Statistics Results");
    const auto lines = stats.Lines();
    EXPECT_EQ(lines[0], "Lines in filter set:\t13,983,816");
    EXPECT_EQ(lines[1], "Test lines:\t100");
    EXPECT_EQ(lines[2], "Test lines/filter lines:\t0.00%");
    EXPECT_EQ(lines[4], "0.00% of lines give 2 - 9 entries having 3 correct.");
    // Filters that accept no line: no ratio (it read 10000.00% of nothing).
    EXPECT_EQ(ReductionResults(CoverageStats{}, 0, 100, 6, ResultsForm::LineStatistics).Lines()[2],
              "Test lines/filter lines:\t");
}

TEST(ReductionResults, ProgressTexts) {
    // The first field is the correct count and the second the line count; one line takes the
    // singular "line".
    EXPECT_EQ(TargetText({3, 1, false, 100, {}}), "Target: at least 1 line having 3 numbers correct.");
    EXPECT_EQ(TargetText({4, 5, true, 100, {}}), "Target: at least 5 lines having 4 numbers correct.");
    // The third field picks the aim: true is maximum return, false is minimum entries.
    EXPECT_EQ(OptimisingText({4, 5, true, 100, {}}), "Optimising for : Maximum return");
    EXPECT_EQ(OptimisingText({4, 5, false, 100, {}}), "Optimising for: minimum entries");
}

TEST(LineSetStatistics, Question) {
    // Without filters the lines are weighed against every lottery entry, so the text warns of the
    // time and asks. With filters it only explains.
    EXPECT_EQ(LineStatisticsQuestion(false),
              "The current set of lines is not a reduced list, so there is\n"
              "no full list against which to check its performance.\n"
              "Instead, the lines will be assessed as if they were a\n"
              "reduced list of the full 14 million possible lottery entries.\n"
              "Carrying out this check may take a long time. Are you\n"
              "sure that you want to continue?");
    EXPECT_EQ(LineStatisticsQuestion(true),
              "The current set of lines is not a reduced list, so there is\n"
              "no full list against which to check its performance.\n"
              "Instead, the lines will be assessed as if they were a\n"
              "reduced list based on the currently loaded filters.");
}

// Every line of the lottery, or every line the filters accept, measured against the current list in the
// enumeration's order: the counters equal those worked out from the bytes, worst-covered line included.
TEST(LineSetStatistics, ThroughTheBuildEngine) {
    // The lotteries are kept small so every line can be enumerated: C(25, 6) = 177,100 and C(30,
    // 5) = 142,506, the full values checked below.
    for (int drawn : {5, 6}) {
        const int highest = drawn == 6 ? 25 : 30;
        const LotteryDef def = MakeDef(highest, drawn);
        FilterCatalogue catalogue;
        ASSERT_TRUE(catalogue.SetUpCatalogue(def, {}));
        const auto all = AllLines(highest, drawn);
        const auto list = RandomLines(highest, drawn, 40, 17);

        for (bool filtered : {false, true}) {
            BuildEngine engine;
            engine.SetLottery(def, catalogue);
            LineList current = ToList(list);
            // The engine takes over the 40-line list that is to be measured.
            engine.Lines().TakeOver(current);
            std::vector<Line> measured = all;
            if (filtered) {
                engine.Config().selected[0][3] = 1;  // Odd/Even: one group
                // The expected set keeps only lines that fall in group 3 of category 0, the same
                // group the configuration has selected.
                std::erase_if(measured, [&](const Line& l) {
                    return catalogue.GroupOf(0, std::span(l.bytes.data(), 6), nullptr) != 3;
                });
            }
            test::FakePrompt prompt;
            LineSetAssessment assessment;
            // The statistics run on the engine's build thread. WaitForBuild must return before
            // FinishBuild collects the outcome.
            ASSERT_TRUE(StartLineSetStatistics(engine, assessment, filtered, prompt));
            engine.WaitForBuild();
            const BuildOutcome outcome = engine.FinishBuild(prompt);
            EXPECT_TRUE(outcome.showAssessment);
            EXPECT_EQ(engine.Mode(), filtered ? BuildMode::AssessFilteredLines : BuildMode::AssessAllLines);
            // The engine reports one found line for each line measured: all of them, or only those
            // the filter accepts.
            EXPECT_EQ(engine.Found(), std::int64_t(measured.size()));
            EXPECT_EQ(engine.Lines().Count(), 40);  // the list measured stays as it was
            // The assessment's counters must equal the brute-force coverage of the same lines
            // against the same list. The stream output names the failing case.
            EXPECT_EQ(assessment.Stats(), SlowCoverage(measured, list))
                << drawn << (filtered ? " filtered" : "");

            const auto texts = LineSetStatisticsResults(engine, assessment, drawn);
            EXPECT_EQ(texts.title, "Line Statistics Results");
            if (!filtered) {
                // The full value is only fixed when every line is measured; filtered, it depends
                // on the group's size.
                EXPECT_EQ(texts.fullValue, drawn == 6 ? "177,100" : "142,506");
            }
            EXPECT_EQ(texts.reducedValue, "40");
        }
    }
}

}  // namespace
}  // namespace tessor
