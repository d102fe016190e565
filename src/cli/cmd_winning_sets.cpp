// tessor-cli winning-sets LOTFILE [--draws N] [--min A --max B]: the winning-set search over the last N
// draws (the lottery's draws in use by default), a draw being covered when it holds between A and B numbers
// of a set (both the number of balls drawn by default, that is jackpots). Prints the title, the result rows
// as the "Winning Number Sets" list shows them and the line under the list, or "Sorry, no winning sets
// found.".

#include <cstdio>
#include <string>

#include <fmt/format.h>

#include "cli/cli_support.h"
#include "cli/command.h"
#include "lottery/messages.h"
#include "stats/messages.h"
#include "stats/winning_sets.h"

namespace tessor::cli {
namespace {

constexpr const char* Usage = "winning-sets LOTFILE [--draws N] [--min A --max B]";

int WinningSets(Context& context) {
    const auto& args = context.args;
    if (args.empty()) return Fail(std::string("usage: ") + Usage) + 1;
    int draws = -1, low = -1, high = -1;
    for (std::size_t i = 1; i < args.size(); i += 2) {
        int* target = args[i] == "--draws" ? &draws
                      : args[i] == "--min" ? &low
                      : args[i] == "--max" ? &high
                                           : nullptr;
        if (!target || i + 1 >= args.size() || !ReadInt(args[i + 1], target) || *target < 0)
            return Fail(std::string("usage: ") + Usage) + 1;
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
    if (results.empty()) {
        std::printf("%s\n", msg::NoWinningSets);
        return 0;
    }
    std::printf("%s\n", WinningSetsTitle(draws).c_str());
    for (const WinningSet& set : results) std::printf("%s\n", WinningSetRow(set).c_str());
    std::printf("%s\n", WinningSetsSummary(results.size(), low, high).c_str());
    return 0;
}

const CommandRegistration reg{"winning-sets", Usage, WinningSets};

}  // namespace
}  // namespace tessor::cli
