#pragma once
// The list of chosen filters as the filters window shows it and as its printed listing carries it: one
// text per filter, with its description, how often it is expected and its recent draws, in ascending order
// of item data (category * 65536 + group, set or filter number).

#include <string>
#include <vector>

#include "filters/filter_catalogue.h"
#include "filters/filter_config.h"
#include "lottery/draw_history.h"
#include "lottery/lottery_def.h"
#include "stats/statistics_tables.h"

namespace tessor {

struct FilterListItem {
    int data = 0;
    std::string text;
};

constexpr int FilterItemData(int c, int g) {
    return c * 65536 + g;
}

// The line of group g of category c (0..21).
std::string FilterGroupItemText(const FilterCatalogue& catalogue, const FilterConfig& config,
                                const StatisticsTables& tables, int c, int g);

// Every chosen filter of `config`; nothing before the catalogue is prepared.
std::vector<FilterListItem> FilterListItems(const FilterCatalogue& catalogue, const FilterConfig& config,
                                            const StatisticsTables& tables, const DrawHistory& history,
                                            const LotteryDef& def);

}  // namespace tessor
