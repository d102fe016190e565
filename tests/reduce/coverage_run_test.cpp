#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "../filters/filter_test_support.h"
#include "build/build_engine.h"
#include "build/line_counter.h"
#include "filters/filter_catalogue.h"
#include "reduce/coverage.h"
#include "reduce/line_set_statistics.h"
#include "reduce_test_support.h"
#include "support/fake_ports.h"

namespace tessor {
namespace {

struct Measured {
    MatchHistogram hist{};
    int best = 0;
};

// Small counts, so that equal best matches and equal entries (where the order of the lines matters) are
// the rule rather than the exception.
std::vector<Measured> RandomMeasured(std::mt19937& rng, int count, int lowestBest) {
    std::vector<Measured> lines(static_cast<std::size_t>(count));
    for (Measured& m : lines) {
        m.best = std::uniform_int_distribution<int>(lowestBest, 6)(rng);
        for (int j = 2; j <= m.best; ++j)
            m.hist[std::size_t(j)] = std::uniform_int_distribution<int>(0, 3)(rng);
        if (m.best >= 2) m.hist[std::size_t(m.best)] += 1;
    }
    return lines;
}

// Lines cut into consecutive runs at random places (empty runs included) and joined in order give the
// counters of one pass over all of them, worst-covered line included.
TEST(CoverageRun, JoinedRunsEqualOnePass) {
    std::mt19937 rng(19);
    for (int trial = 0; trial < 3000; ++trial) {
        const int lowestBest = trial % 3 == 0 ? 0 : 2 + trial % 4;
        const auto lines = RandomMeasured(rng, std::uniform_int_distribution<int>(0, 60)(rng), lowestBest);
        CoverageStats expected;
        expected.Reset();
        for (const Measured& m : lines) AccumulateCoverage(expected, m.hist, m.best);

        std::vector<std::size_t> cuts = {0, lines.size()};
        for (int c = std::uniform_int_distribution<int>(0, 4)(rng); c > 0; --c)
            cuts.push_back(std::uniform_int_distribution<std::size_t>(0, lines.size())(rng));
        std::sort(cuts.begin(), cuts.end());
        CoverageRun joined;
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
            CoverageRun run;
            for (std::size_t i = cuts[k]; i < cuts[k + 1]; ++i) run.Add(lines[i].hist, lines[i].best);
            joined.Join(run);
        }
        ASSERT_EQ(joined.Stats(), expected) << "trial " << trial;
    }
}

// Stops the run once it reports stopAt percent.
class StoppingListener final : public BuildListener {
  public:
    BuildEngine* engine = nullptr;
    int stopAt = 3;
    std::vector<int> percents;
    std::vector<std::int64_t> found;
    void BuildProgress(int percent, std::int64_t lines) override {
        percents.push_back(percent);
        found.push_back(lines);
        if (percent == stopAt) engine->StopBuild();
    }
};

// Every line (or every line the filters accept) measured on several threads still reports its progress in
// order and stops when asked: the counters then hold the lines measured so far.
TEST(LineSetStatistics, ProgressAndStopOnSeveralThreads) {
    const LotteryDef def = testing::MakeDef(30, 6);
    FilterCatalogue catalogue;
    ASSERT_TRUE(catalogue.SetUpCatalogue(def, {}));
    for (bool filtered : {false, true}) {
        SCOPED_TRACE(filtered ? "filtered" : "all lines");
        StoppingListener listener;
        BuildEngine engine(&listener);
        listener.engine = &engine;
        engine.SetLottery(def, catalogue);
        if (filtered) engine.Config().selected[0][3] = 1;  // Odd/Even: one group
        LineList current = testing::ToList(testing::RandomLines(30, 6, 50, 3));
        engine.Lines().TakeOver(current);
        test::FakePrompt prompt;
        LineSetAssessment assessment;
        ASSERT_TRUE(StartLineSetStatistics(engine, assessment, filtered, prompt));
        engine.WaitForBuild();
        const BuildOutcome outcome = engine.FinishBuild(prompt);
        EXPECT_TRUE(outcome.stopped);
        EXPECT_EQ(listener.percents, (std::vector<int>{1, 2, 3}));
        EXPECT_TRUE(std::is_sorted(listener.found.begin(), listener.found.end()));
        EXPECT_GT(engine.Found(), 0);
        EXPECT_LT(engine.Found(), 593775 / 2);
        std::int64_t measured = 0;
        for (std::int32_t n : assessment.Stats().bestMatchCount) measured += n;
        EXPECT_EQ(measured, engine.Found());  // 50 lines leave no line of 6/30 below 2 correct
    }
}

// Line Stats over the lines random filters accept, measured in shares on several threads (the fast walk),
// equal one pass over those lines on one thread (the plain enumeration), worst-covered line included.
TEST(LineSetStatistics, FilteredSharesEqualOnePass) {
    std::mt19937 rng(23);
    for (int drawn : {5, 6}) {
        const int highest = drawn == 6 ? 26 : 30;
        const LotteryDef def = testing::MakeDef(highest, drawn);
        FilterCatalogue catalogue;
        ASSERT_TRUE(catalogue.SetUpCatalogue(def, {}));
        const auto list = testing::RandomLines(highest, drawn, 30, 5);
        for (int trial = 0; trial < 8; ++trial) {
            FilterConfig config;
            config.selected[0][std::size_t(1 + trial % 4)] = 1;  // something is always selected
            for (int c = 1; c < GroupCategoryCount; ++c) {
                if (!catalogue.CategoryExists(c) || std::uniform_int_distribution<int>(0, 3)(rng) != 0)
                    continue;
                for (int g = 0; g < MaxGroups; ++g)
                    config.selected[std::size_t(c)][std::size_t(g)] =
                        std::uniform_int_distribution<int>(0, 2)(rng) != 0;
            }
            if (trial % 3 == 2) config.allowFailCategories = 1;
            CoverageStats stats[2];
            std::int64_t found[2] = {-1, -1};
            for (EnumerationPath path : {EnumerationPath::Fast, EnumerationPath::Plain}) {
                BuildEngine engine;
                engine.SetLottery(def, catalogue);
                engine.SetPath(path);
                engine.Config() = config;
                LineList current = testing::ToList(list);
                engine.Lines().TakeOver(current);
                test::FakePrompt prompt;
                LineSetAssessment assessment;
                ASSERT_TRUE(StartLineSetStatistics(engine, assessment, true, prompt));
                engine.WaitForBuild();
                engine.FinishBuild(prompt);
                const int i = path == EnumerationPath::Fast ? 0 : 1;
                stats[i] = assessment.Stats();
                found[i] = engine.Found();
            }
            EXPECT_EQ(found[0], found[1]) << drawn << ", trial " << trial;
            EXPECT_EQ(stats[0], stats[1]) << drawn << ", trial " << trial;
        }
    }
}

}  // namespace
}  // namespace tessor
