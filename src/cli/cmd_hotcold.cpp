// tessor-cli hotcold LOTFILE hot|cold|neutral [--margin M]: the groups of categories 0..21 that the rating
// selects, one "<category><TAB><group>" line each (user groups numbered from 1), then the heading of
// "Allow Some Filters to Fail" and its back-test rows, "<f><TAB><share>", for f = 0 .. m - 1 where m is the
// number of categories with a selected group. The margin is the lottery's HotColdMargin by default.

#include <cstdio>
#include <string>

#include <fmt/format.h>

#include "cli/cli_support.h"
#include "cli/cli_app.h"
#include "cli/command.h"
#include "cli/json_writer.h"
#include "filters/filter_catalogue.h"
#include "filters/filter_config.h"
#include "stats/hot_cold.h"
#include "stats/statistics.h"

namespace tessor::cli {
namespace {

// Turns a hot, cold or neutral rating into the groups it selects and a back-test of them, printed
// as text or, with --json, as one object. The rating and any --margin value are checked before the
// lottery is opened, so a usage error never opens the lottery's files. After opening, a filter
// catalogue is set up from the lottery's definition and ranges, and statistics tables are
// recomputed through it over the draws in use. RateGroups then picks groups from those tables. The
// groups go into a FilterConfig only so that CategoriesWithSelection can count the categories
// holding a selection, which sets how many back-test rows are shown.
int HotCold(Context& context) {
    const auto& args = context.args;
    HotColdRating rating{};
    const bool known = args[1] == "hot" || args[1] == "cold" || args[1] == "neutral";
    if (!known) return UsageFail("RATING must be hot, cold or neutral, not \"" + args[1] + "\"");
    rating = args[1] == "hot"    ? HotColdRating::Hot
             : args[1] == "cold" ? HotColdRating::Cold
                                 : HotColdRating::Neutral;
    int margin = 0;
    const bool plain = !context.Has("--margin");
    const bool withMargin = !plain;
    // A value given to --margin must read as a whole number and lie in
    // MinHotColdMargin..MaxHotColdMargin; when the option is absent, neither check runs.
    if (withMargin && !ReadInt(*context.Value("--margin"), &margin))
        return UsageFail("--margin takes a whole number");
    if (withMargin && (margin < MinHotColdMargin || margin > MaxHotColdMargin))
        return Fail(fmt::format("--margin must be from {} to {}", MinHotColdMargin, MaxHotColdMargin));

    Session session;
    if (!OpenLottery(session, context.dir, args[0])) return 1;
    const Workspace& ws = *session.ws;
    // The lottery's own HotColdMargin is only known once the workspace is open, so the default is
    // filled in here, after both checks.
    if (plain) margin = ws.Def().HotColdMargin;

    FilterCatalogue catalogue;
    catalogue.SetUpCatalogue(ws.Def(), ws.Ranges());
    Statistics statistics;
    statistics.RecomputeTables(ws.Def(), catalogue, ws.History(), ws.DrawsInUse(), session.prompt);
    const auto groups = RateGroups(statistics.Tables(), catalogue, margin, rating);
    FilterConfig config;
    SelectGroups(config, groups);
    // The back-test is given the whole history object with the chosen margin and rating, not the
    // draws-in-use count the tables were computed over.
    const BackTest test = RunBackTest(catalogue, ws.History(), margin, rating);
    if (context.Has("--json")) {
        JsonWriter json;
        json.BeginObject().Field("rating", args[1]).Field("margin", margin).Key("groups").BeginArray();
        for (const RatedGroup& g : groups)
            json.BeginObject().Field("category", g.category).Field("group", g.group).EndObject();
        json.EndArray().Field("back_test_heading", BackTestHeading(rating)).Key("back_test").BeginArray();
        for (const BackTestRow& row : BackTestRows(test, CategoriesWithSelection(config)))
            json.BeginObject().Field("fail", row.label).Field("share", row.share).EndObject();
        json.EndArray().EndObject().Print();
        return 0;
    }
    for (const RatedGroup& g : groups) std::printf("%d\t%d\n", g.category, g.group);

    std::printf("%s\n", BackTestHeading(rating).c_str());
    for (const BackTestRow& row : BackTestRows(test, CategoriesWithSelection(config)))
        std::printf("%s\t%s\n", row.label.c_str(), row.share.c_str());
    return 0;
}

const CommandRegistration reg{{
    "hotcold",
    "the hot, cold or neutral groups and their back-test",
    "Prints the groups of categories 0..21 that the rating selects, one \"<category><TAB><group>\" line "
    "each (user groups numbered from 1), then the heading of \"Allow Some Filters to Fail\" and its "
    "back-test rows, \"<f><TAB><share>\".",
    {LotFileArgument(), {"RATING", "hot, cold or neutral"}},
    {{"--margin", "M", "the hot/cold margin (the lottery's own by default)"}, JsonOption()},
    "hotcold demo649.lot hot --margin 2",
    HotCold,
}};

}  // namespace
}  // namespace tessor::cli
