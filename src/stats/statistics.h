#pragma once
// The statistics of the current lottery: the tables and the five lists, rebuilt as a whole whenever the
// lottery is opened, the history changes or the draws in use change. One instance, owned by the main
// frame; the views, the report files and printing read its lists.

#include <array>
#include <filesystem>
#include <memory_resource>
#include <string>

#include "filters/filter_catalogue.h"
#include "lottery/draw_history.h"
#include "lottery/lottery_def.h"
#include "lottery/ports.h"
#include "stats/statistics_lists.h"
#include "stats/statistics_tables.h"

namespace tessor {

class Statistics {
  public:
    // Every allocation of the pair and triad tables comes from `memory`.
    explicit Statistics(std::pmr::memory_resource* memory = std::pmr::get_default_resource())
        : m_memory(memory) {}

    // Recomputes the tables, then rebuilds the five lists. A pair or triad table that runs out of memory
    // shows "Out of memory." and the refresh goes on with what it has.
    void RefreshStatistics(const LotteryDef& def, const FilterCatalogue& catalogue,
                           const DrawHistory& history, int drawsInUse, Prompt& prompt);
    // The two halves, for a front end that updates other figures in between.
    void RecomputeTables(const LotteryDef& def, const FilterCatalogue& catalogue, const DrawHistory& history,
                         int drawsInUse, Prompt& prompt);
    void RebuildLists(const LotteryDef& def, const FilterCatalogue& catalogue, const DrawHistory& history);

    const StatisticsTables& Tables() const { return m_tables; }
    const StatisticsList& List(StatisticsKind kind) const { return m_lists[static_cast<int>(kind) - 1]; }
    bool HasBonus() const { return m_hasBonus; }

  private:
    std::pmr::memory_resource* m_memory;
    StatisticsTables m_tables;
    std::array<StatisticsList, 5> m_lists;
    bool m_hasBonus = false;
};

// The text of a report file: an empty line, the title, the rule, the headings, the rule, the list, an
// empty line and the banner (without a line end). Every line ends with CR LF.
std::string StatisticsReportText(StatisticsKind kind, const StatisticsList& list, bool hasBonus,
                                 int drawsInUse, int drawsHeld);

// Writes the kind's report to `path` (replacing the file as a whole; a read-only file is made writable).
// A failure beeps and shows the file error; false then, and the file is left as it was.
bool WriteStatisticsReport(const Statistics& statistics, StatisticsKind kind,
                           const std::filesystem::path& path, Prompt& prompt);

}  // namespace tessor
