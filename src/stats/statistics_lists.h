#pragma once
// The five statistics lists as ready-formatted text lines, their headings and titles. A line that begins
// with "*" is a category header (shown without the "*", in bold).

#include <string>
#include <vector>

#include "filters/filter_catalogue.h"
#include "lottery/draw_history.h"
#include "lottery/lottery_def.h"
#include "stats/statistics_tables.h"

namespace tessor {

enum class StatisticsKind { Group = 1, Number = 2, Draws = 3, Pairs = 4, Triads = 5 };
inline constexpr StatisticsKind AllStatisticsKinds[] = {StatisticsKind::Group, StatisticsKind::Number,
                                                        StatisticsKind::Draws, StatisticsKind::Pairs,
                                                        StatisticsKind::Triads};

using StatisticsList = std::vector<std::string>;

StatisticsList GroupStatisticsList(const StatisticsTables& tables, const LotteryDef& def,
                                   const FilterCatalogue& catalogue);
StatisticsList NumberStatisticsList(const StatisticsTables& tables, const LotteryDef& def);
StatisticsList DrawsStatisticsList(const StatisticsTables& tables, const LotteryDef& def,
                                   const FilterCatalogue& catalogue, const DrawHistory& history);
StatisticsList PairStatisticsList(const StatisticsTables& tables);
StatisticsList TriadStatisticsList(const StatisticsTables& tables);

// The numbers 1..highest in the order of the number statistics.
std::vector<int> NumberStatisticsOrder(const StatisticsTables& tables, int highestNumber);

// The window title of the kind's view.
std::string StatisticsWindowTitle(StatisticsKind kind);
// The heading lines of the kind; the pair and triad lists have a different first line in the view than
// in the report and print-out.
std::vector<std::string> StatisticsHeadings(StatisticsKind kind, bool hasBonus, bool forReport);
// "Tessor - ... [Last N from M draws]"
std::string StatisticsReportTitle(StatisticsKind kind, int drawsInUse, int drawsHeld);
// "grpstats.txt" and the others.
const char* StatisticsReportFileName(StatisticsKind kind);

}  // namespace tessor
