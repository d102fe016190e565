// tessor-cli assess LOTFILE LINESET_TITLE [FILTERFILE SET_TITLE]: the line set statistics of the line set
// against every line of the lottery, or against the lines the filter set accepts; prints the results
// texts (one per line).

#include <cstdio>
#include <string>

#include "cli/cli_app.h"
#include "cli/command.h"
#include "cli/json_writer.h"
#include "cli/filter_set_loader.h"
#include "cli/line_set_loader.h"
#include "reduce/line_set_statistics.h"

namespace tessor::cli {
namespace {

// The positional arguments are LOTFILE and LINESET_TITLE, and FILTERFILE with SET_TITLE only as a
// pair.
int Assess(Context& context) {
    const auto& args = context.args;
    // Three arguments means FILTERFILE was given without its SET_TITLE.
    if (args.size() == 3) return UsageFail("SET_TITLE is required with FILTERFILE");
    const bool filtered = args.size() == 4;

    LoadedFilters loaded;
    if (filtered) {
        if (!LoadFilterSet(loaded, context.dir, args[0], args[2], args[3])) return 1;
    } else {
        // Without filters, the lottery and catalogue are set up here, so SetUpEngine gets the same
        // LoadedFilters as in the filtered case.
        if (!OpenLottery(loaded.session, context.dir, args[0])) return 1;
        if (!loaded.catalogue.SetUpCatalogue(loaded.session.ws->Def(), loaded.session.ws->Ranges()))
            return Fail("there are no filters for a lottery of this shape");
    }
    BuildEngine engine;
    SetUpEngine(engine, loaded);
    if (!LoadLineSet(loaded.session, args[1], engine.Lines())) return 1;
    // An empty line set is refused before the statistics are started.
    if (engine.Lines().Empty()) return Fail("the line set holds no lines");

    LineSetAssessment assessment;
    // After a start, WaitForBuild must come before FinishBuild, which reports through the prompt
    // whether the assessment is to be shown.
    if (!StartLineSetStatistics(engine, assessment, filtered, loaded.session.prompt))
        return Fail(filtered ? "the filter set selects no filter" : "nothing to assess");
    engine.WaitForBuild();
    const BuildOutcome outcome = engine.FinishBuild(loaded.session.prompt);
    if (!outcome.showAssessment) return 1;
    const int drawn = loaded.session.ws->Def().NumbersDrawn;
    // The number of drawn numbers of the lottery is passed to turn the results into texts.
    const auto lines = LineSetStatisticsResults(engine, assessment, drawn).Lines();
    if (context.Has("--json")) {
        // With --json, stdout holds one object: the filtered flag and the results texts.
        JsonWriter().BeginObject().Field("filtered", filtered).Rows("results", lines).EndObject().Print();
        return 0;
    }
    for (const std::string& line : lines) std::printf("%s\n", line.c_str());
    return 0;
}

const CommandRegistration reg{{
    "assess",
    "the line set statistics of a line set",
    "Assesses the line set against every line of the lottery or, with FILTERFILE and SET_TITLE, against "
    "the lines the filter set accepts, and prints the results texts, one per line.",
    {LotFileArgument(), LineSetArgument(),
     {"FILTERFILE", "a filter file in the working folder", true},
     {"SET_TITLE", "the title of the filter set in FILTERFILE", true}},
    {JsonOption()},
    "assess demo649.lot \"My lines\" tessor.f49 \"My filters\"",
    Assess,
}};

}  // namespace
}  // namespace tessor::cli
