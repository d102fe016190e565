#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "reduce/coverage.h"
#include "reduce/line_set_statistics.h"

namespace tessor {
namespace {

struct Measured {
    MatchHistogram hist{};
    int best = 0;
};

// Small counts, so that equal best matches and equal entries (where the order of the lines matters) are
// the rule rather than the exception.
std::vector<Measured> RandomLines(std::mt19937& rng, int count, int lowestBest) {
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
        const auto lines = RandomLines(rng, std::uniform_int_distribution<int>(0, 60)(rng), lowestBest);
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

}  // namespace
}  // namespace tessor
