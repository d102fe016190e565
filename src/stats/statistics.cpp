/*
 * Holds the tables and the five lists built from them, and turns one list into a report file.
 * RefreshStatistics runs RecomputeTables before RebuildLists, because every list is formatted from
 * m_tables and the bonus flag is set while the lists are rebuilt. WriteStatisticsReport reads the
 * list of the chosen kind together with the draw counts kept in the tables. StatisticsReportText
 * assembles the text, and the file is then written in one step.
 */
#include "stats/statistics.h"

#include "lottery/file_io.h"
#include "lottery/messages.h"
#include "stats/messages.h"

namespace tessor {

void Statistics::RefreshStatistics(const LotteryDef& def, const FilterCatalogue& catalogue,
                                   const DrawHistory& history, int drawsInUse, Prompt& prompt) {
    // The lists read m_tables, so the tables must be recomputed first or the lists would show the
    // previous counts.
    RecomputeTables(def, catalogue, history, drawsInUse, prompt);
    RebuildLists(def, catalogue, history);
}

void Statistics::RecomputeTables(const LotteryDef& def, const FilterCatalogue& catalogue,
                                 const DrawHistory& history, int drawsInUse, Prompt& prompt) {
    const TablesOutcome outcome =
        ComputeStatisticsTables(m_tables, def, catalogue, history, drawsInUse, m_memory);
    // Each flag raises its own warning, so the message appears twice when both the pair and the
    // triad tables run short.
    if (outcome.pairsOutOfMemory) prompt.Tell(msg::OutOfMemory, Icon::Warning);
    if (outcome.triadsOutOfMemory) prompt.Tell(msg::OutOfMemory, Icon::Warning);
}

void Statistics::RebuildLists(const LotteryDef& def, const FilterCatalogue& catalogue,
                              const DrawHistory& history) {
    // Taken from the lottery definition, not from the tables; the report chooses its number
    // headings by it.
    m_hasBonus = def.BonusBallsDrawn > 0;
    // The slot is the kind's value minus one, as List() reads it: Group (1) goes to slot 0 and
    // Triads (5) to slot 4.
    m_lists[0] = GroupStatisticsList(m_tables, def, catalogue);
    m_lists[1] = NumberStatisticsList(m_tables, def);
    m_lists[2] = DrawsStatisticsList(m_tables, def, catalogue, history);
    m_lists[3] = PairStatisticsList(m_tables);
    m_lists[4] = TriadStatisticsList(m_tables);
}

std::string StatisticsReportText(StatisticsKind kind, const StatisticsList& list, bool hasBonus,
                                 int drawsInUse, int drawsHeld) {
    constexpr const char* end = "\r\n";
    // The text opens with a bare CR LF, which gives the empty first line.
    std::string text = end;
    text += StatisticsReportTitle(kind, drawsInUse, drawsHeld);
    text += end;
    text += end;
    text += msg::ReportRule;
    text += end;
    // forReport is true here, so the pair and triad reports get the report version of their first
    // heading.
    for (const std::string& heading : StatisticsHeadings(kind, hasBonus, true)) text += heading + end;
    text += msg::ReportRule;
    text += end;
    text += end;
    for (const std::string& line : list) text += line + end;
    text += end;
    text += msg::ReportBanner;
    return text;
}

bool WriteStatisticsReport(const Statistics& statistics, StatisticsKind kind,
                           const std::filesystem::path& path, Prompt& prompt) {
    const StatisticsTables& t = statistics.Tables();
    const std::string text =
        StatisticsReportText(kind, statistics.List(kind), statistics.HasBonus(), t.drawsInUse, t.drawsHeld);
    FileError error;
    if (WriteFileAtomically(path, text, &error)) return true;
    // Fills in the target path when the error carries no file name, so the message shown still
    // names the file.
    if (error.fileName.empty()) error.fileName = path.string();
    ReportFileError(prompt, error);
    return false;
}

}  // namespace tessor
