#pragma once
// Hot, cold and neutral groups: each group of the group categories rated by how long ago it last occurred
// against how often it is expected, and the back-test shown by "Allow Some Filters to Fail".

#include <array>
#include <string>
#include <vector>

#include "filters/filter_catalogue.h"
#include "filters/filter_config.h"
#include "lottery/draw_history.h"
#include "stats/statistics_tables.h"

namespace tessor {

enum class HotColdRating { Hot, Cold, Neutral };

// HotColdMargin runs from -30 to 100 percent.
inline constexpr int MinHotColdMargin = -30;
inline constexpr int MaxHotColdMargin = 100;

// A group of categories 0..21, numbered as GroupOf numbers it (user groups from 1).
struct RatedGroup {
    int category = 0;
    int group = 0;
    friend bool operator==(const RatedGroup&, const RatedGroup&) = default;
};

// The group's expected interval in draws: the value of its "every" text (0 for "     -" and for a group
// no line falls in).
double ExpectedInterval(const FilterCatalogue& catalogue, int c, int group);

// lastPosition: the position of the most recent draw in which the group occurred (1 = the last draw),
// 0 when it never occurred (counted as longer ago than any draw). interval: the expected interval.
bool HasRating(HotColdRating rating, int lastPosition, double interval, int margin);

// Every offered group of categories 0..21 with the rating, by category and then group, from the group
// statistics (whose histories look back over all draws).
std::vector<RatedGroup> RateGroups(const StatisticsTables& tables, const FilterCatalogue& catalogue,
                                   int margin, HotColdRating rating);

// Selects the groups in the configuration as a click in their group dialogs would.
void SelectGroups(FilterConfig& config, const std::vector<RatedGroup>& groups);
// The number of categories 0..21 that have a selected group (m).
int CategoriesWithSelection(const FilterConfig& config);

// The back-test: starting 100 draws back (at the oldest draw when fewer are held) and moving towards the
// most recent, each draw is held against the groups the rule would have chosen from the draws before it,
// and its misses are counted (categories with a chosen group whose group for the draw is not chosen).
struct BackTest {
    int testedDraws = 0;
    std::array<int, 23> draws{};  // tested draws by number of misses (0..22)

    // The share of the tested draws with exactly f misses, in whole percent (rounded down).
    int Percent(int f) const;
};
inline constexpr int BackTestDepth = 100;
BackTest RunBackTest(const FilterCatalogue& catalogue, const DrawHistory& history, int margin,
                     HotColdRating rating);

// The dialog's heading line for the rating.
std::string BackTestHeading(HotColdRating rating);
// The rows F0.. and J0.. for f = 0 .. m - 1: the "%2d" label and the "%2d%%" share.
struct BackTestRow {
    std::string label;
    std::string share;
};
std::vector<BackTestRow> BackTestRows(const BackTest& test, int categoriesWithSelection);

// "Accept entries which fail up to" (0..m) and "and at least" (0..the first), preset from the filter set.
struct FailChoice {
    int allowFail = 0;
    int minFail = 0;
};
FailChoice InitialFailChoice(const FilterConfig& config, int categoriesWithSelection);

}  // namespace tessor
