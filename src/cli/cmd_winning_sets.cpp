// tessor-cli winning-sets LOTFILE [--draws N] [--min A --max B]: the winning-set search over the last N
// draws (the lottery's draws in use by default), a draw being covered when it holds between A and B numbers
// of a set (both the number of balls drawn by default, that is jackpots). Prints the title, the result rows
// as the "Winning Number Sets" list shows them and the line under the list, or "Sorry, no winning sets
// found.".

#include <cstdio>
#include <string>

#include <fmt/format.h>

#include "cli/cli_support.h"
#include "cli/cli_app.h"
#include "cli/command.h"
#include "cli/json_writer.h"
#include "lottery/messages.h"
#include "stats/messages.h"
#include "stats/winning_sets.h"

namespace tessor::cli {
namespace {

int WinningSets(Context& context) {
    const auto& args = context.args;
    int draws = -1, low = -1, high = -1;
    for (const auto& [name, target] : {std::pair{"--draws", &draws}, {"--min", &low}, {"--max", &high}}) {
        const auto v = context.Value(name);
        if (v && (!ReadInt(*v, target) || *target < 0))
            return UsageFail(std::string(name) + " takes a number from 0, not \"" + *v + "\"");
    }
    if ((low == -1) != (high == -1)) return Fail("--min and --max go together");

    Session session;
    if (!OpenLottery(session, context.dir, args[0])) return 1;
    const Workspace& ws = *session.ws;
    const int held = static_cast<int>(ws.History().Count());
    const int drawn = ws.Def().NumbersDrawn;
    if (draws == -1)
        draws = ws.DrawsInUse();
    else if (draws < 1 || draws > held)
        return Fail(fmt::format("--draws must be from 1 to {}, the draws held", held));
    if (low == -1) low = high = drawn;
    if (low > high || high > drawn)
        return Fail(fmt::format("--min and --max must be from 0 to {}, --min not above --max", drawn));

    WinningSetSearch search(ws.Def(), ws.History(), draws, low, high);
    search.Run();
    if (search.OutOfMemory()) session.prompt.Tell(msg::OutOfMemory, Icon::Warning);
    const auto& results = search.Results();
    if (context.Has("--json")) {
        std::vector<std::string> rows;
        for (const WinningSet& set : results) rows.push_back(WinningSetRow(set));
        JsonWriter json;
        json.BeginObject().Field("draws", draws).Field("min", low).Field("max", high);
        if (results.empty())
            json.Key("title").Null().Rows("rows", rows).Field("summary", msg::NoWinningSets);
        else
            json.Field("title", WinningSetsTitle(draws)).Rows("rows", rows)
                .Field("summary", WinningSetsSummary(results.size(), low, high));
        json.EndObject().Print();
        return 0;
    }
    if (results.empty()) {
        std::printf("%s\n", msg::NoWinningSets);
        return 0;
    }
    std::printf("%s\n", WinningSetsTitle(draws).c_str());
    for (const WinningSet& set : results) std::printf("%s\n", WinningSetRow(set).c_str());
    std::printf("%s\n", WinningSetsSummary(results.size(), low, high).c_str());
    return 0;
}

const CommandRegistration reg{{
    "winning-sets",
    "the winning-set search over the last draws",
    "Searches the last N draws (the lottery's draws in use by default) for winning number sets, a draw "
    "being covered when it holds between A and B numbers of a set (both the number of balls drawn by "
    "default, that is jackpots). Prints the title, the result rows as the \"Winning Number Sets\" list "
    "shows them and the line under the list, or \"Sorry, no winning sets found.\".",
    {LotFileArgument()},
    {{"--draws", "N", "search the N most recent draws"},
     {"--min", "A", "the fewest numbers of a set a covered draw holds (with --max)"},
     {"--max", "B", "the most numbers of a set a covered draw holds (with --min)"}, JsonOption()},
    "winning-sets demo649.lot --draws 300 --min 3 --max 6",
    WinningSets,
}};

}  // namespace
}  // namespace tessor::cli
