// tessor-cli stats LOTFILE group|number|draws|pairs|triads [--draws N] [--report FILE]: the statistics list
// of the kind over the last N draws (the lottery's draws in use by default), one line per list line;
// with --report the report file FILE is written in the working folder instead, exactly as "Send to &File"
// writes it.

#include <cstdio>
#include <string>

#include <fmt/format.h>

#include "cli/cli_support.h"
#include "cli/cli_app.h"
#include "cli/command.h"
#include "cli/json_writer.h"
#include "filters/filter_catalogue.h"
#include "lottery/file_io.h"
#include "stats/statistics.h"

namespace tessor::cli {
namespace {

// Prints a statistics list of one kind over the last N draws, or writes it as a report file in the
// working folder. Stats checks the kind, --draws and --report before opening the lottery. It then
// bounds N by the draws held, sets up the filter catalogue and refreshes the statistics through
// it. KindOf maps the five kind words to their StatisticsKind values. With --report the list
// itself is not printed, and --json then gives only a summary of what was written.
bool KindOf(const std::string& name, StatisticsKind* kind) {
    const struct {
        const char* name;
        StatisticsKind kind;
    } kinds[] = {{"group", StatisticsKind::Group},
                 {"number", StatisticsKind::Number},
                 {"draws", StatisticsKind::Draws},
                 {"pairs", StatisticsKind::Pairs},
                 {"triads", StatisticsKind::Triads}};
    // No match leaves *kind untouched and returns false, which Stats turns into a usage error
    // naming the bad word.
    for (const auto& k : kinds) {
        if (name == k.name) {
            *kind = k.kind;
            return true;
        }
    }
    return false;
}

int Stats(Context& context) {
    const auto& args = context.args;
    StatisticsKind kind{};
    if (!KindOf(args[1], &kind)) return UsageFail("KIND must be group, number, draws, pairs or triads, not \"" + args[1] + "\"");
    int draws = -1;
    if (const auto v = context.Value("--draws"); v && !ReadInt(*v, &draws))
        return UsageFail("--draws takes a number of draws, not \"" + *v + "\"");
    const std::string report = context.Value("--report").value_or("");
    // Has catches --report given with an empty value, which Value alone would not tell apart from
    // the option being absent.
    if (context.Has("--report") && report.empty()) return UsageFail("--report takes a file name");
    // Only a bare file name is taken, and PathOf later places it in the working folder.
    if (!report.empty() && !IsBareFileName(report))
        return Fail("\"" + report + "\" is not the name of a file in the working folder");

    Session session;
    if (!OpenLottery(session, context.dir, args[0])) return 1;
    const Workspace& ws = *session.ws;
    const int held = static_cast<int>(ws.History().Count());
    // -1 still means --draws was absent; with 50 draws held, --draws 50 passes and 51 fails, and
    // with none held every explicit value fails.
    if (draws == -1)
        draws = ws.DrawsInUse();
    else if (draws < 1 || draws > held)
        return Fail(fmt::format("--draws must be from 1 to {}, the draws held", held));

    FilterCatalogue catalogue;
    // The catalogue is set up before RefreshStatistics, which is handed it.
    catalogue.SetUpCatalogue(ws.Def(), ws.Ranges());
    Statistics statistics;
    statistics.RefreshStatistics(ws.Def(), catalogue, ws.History(), draws, session.prompt);

    if (!report.empty()) {
        if (!WriteStatisticsReport(statistics, kind, ws.PathOf(report), session.prompt)) return 1;
        if (context.Has("--json"))
            JsonWriter().BeginObject().Field("kind", args[1]).Field("draws", draws).Field("report", report)
                .EndObject().Print();
        return 0;
    }
    if (context.Has("--json")) {
        JsonWriter().BeginObject().Field("kind", args[1]).Field("draws", draws).Rows("rows", statistics.List(kind))
            .EndObject().Print();
        return 0;
    }
    for (const std::string& line : statistics.List(kind)) std::printf("%s\n", line.c_str());
    return 0;
}

const CommandRegistration reg{{
    "stats",
    "a statistics list over the last draws, or its report file",
    "Prints the statistics list of the kind over the last N draws (the lottery's draws in use by default), "
    "one line per list line; with --report the report file is written in the working folder instead, "
    "exactly as \"Send to File\" writes it.",
    {LotFileArgument(), {"KIND", "group, number, draws, pairs or triads"}},
    {{"--draws", "N", "count over the N most recent draws"},
     {"--report", "FILE", "write the report file FILE in the working folder"}, JsonOption()},
    "stats demo649.lot number --draws 50",
    Stats,
}};

}  // namespace
}  // namespace tessor::cli
