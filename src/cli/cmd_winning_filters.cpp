// tessor-cli winning-filters LOTFILE [--draws W]: the winning filter sets of the last W draws (the
// lottery's WinningFilterDraws by default) as the "Winning Filter Sets" dialog shows them: the caption,
// one row per set and the line under the list. No categories may fail (an empty filter set).

#include <cstdio>
#include <string>

#include <fmt/format.h>

#include "cli/cli_support.h"
#include "cli/cli_app.h"
#include "cli/command.h"
#include "cli/json_writer.h"
#include "filters/filter_catalogue.h"
#include "stats/winning_filters.h"

namespace tessor::cli {
namespace {

int WinningFilters(Context& context) {
    const auto& args = context.args;
    int draws = -1;
    const bool plain = !context.Has("--draws");
    if (!plain && !ReadInt(*context.Value("--draws"), &draws))
        return UsageFail("--draws takes a number of draws, not \"" + *context.Value("--draws") + "\"");

    Session session;
    if (!OpenLottery(session, context.dir, args[0])) return 1;
    const Workspace& ws = *session.ws;
    const int held = static_cast<int>(ws.History().Count());
    if (plain) {
        draws = ws.WinningFilterDraws();
    } else if (draws < 2 || draws > held) {
        return Fail(held < 2 ? std::string("winning filters need at least 2 draws")
                             : fmt::format("--draws must be from 2 to {}, the draws held", held));
    }

    FilterCatalogue catalogue;
    catalogue.SetUpCatalogue(ws.Def(), ws.Ranges());
    const FilterConfig config;  // the filter set of a fresh start: no categories may fail
    const auto sets = ComputeWinningFilterSets(catalogue, ws.History(), draws, config.allowFailCategories,
                                               config.minFailCategories, session.prompt);
    if (context.Has("--json")) {
        std::vector<std::string> rows;
        for (const WinningFilterSet& set : sets) rows.push_back(WinningFilterRow(set));
        JsonWriter()
            .BeginObject()
            .Field("draws", draws)
            .Field("title", WinningFilterSetsTitle(draws))
            .Rows("rows", rows)
            .Field("summary", WinningFilterSummary(sets.size(), config.minFailCategories, config.allowFailCategories))
            .EndObject()
            .Print();
        return 0;
    }
    std::printf("%s\n", WinningFilterSetsTitle(draws).c_str());
    for (const WinningFilterSet& set : sets) std::printf("%s\n", WinningFilterRow(set).c_str());
    std::printf(
        "%s\n",
        WinningFilterSummary(sets.size(), config.minFailCategories, config.allowFailCategories).c_str());
    return 0;
}

const CommandRegistration reg{{
    "winning-filters",
    "the winning filter sets of the last draws",
    "Prints the winning filter sets of the last W draws (the lottery's WinningFilterDraws by default) as "
    "the \"Winning Filter Sets\" dialog shows them: the caption, one row per set and the line under the "
    "list.",
    {LotFileArgument()},
    {{"--draws", "W", "over the W most recent draws (2 or more)"}, JsonOption()},
    "winning-filters demo649.lot --draws 10",
    WinningFilters,
}};

}  // namespace
}  // namespace tessor::cli
