// tessor-cli check LOTFILE LINESET_TITLE [--draws N] [--all]: checks the line set against the N most recent
// draws (by default the draws in use, as every other command and window counts them) and prints what the
// results dialog lists under "Show all" (at 5,001 entries or more its single "too many" line; --all lists
// every result), then the totals, then the Expected/Actual table rows (label, expected, actual, winning
// draws, tab separated).

#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "cli/command.h"
#include "cli/json_writer.h"
#include "cli/line_set_loader.h"
#include "reduce/messages.h"
#include "reduce/text_format.h"
#include "reduce/winning_check.h"

namespace tessor::cli {
namespace {

// Check treats argument 0 as the lot file and argument 1 as the line set title. A bad --draws
// value is a usage error before any file is opened, and a failed open or load returns 1. After
// that, one CheckWinningLines call feeds both the JSON and the text output.
int Check(Context& context) {
    const auto& positional = context.args;
    // Stays empty unless --draws is given, so the workspace's own draws-in-use count applies by
    // default.
    std::optional<long long> draws;
    const bool all = context.Has("--all");
    // The assignment inside the test stores ReadNumber's result; an unreadable value or one
    // outside 0..1,000,000,000 leaves it empty and fails.
    if (const auto v = context.Value("--draws"))
        if (!(draws = ReadNumber(*v, 0, 1000000000))) return UsageFail("--draws takes a number of draws");

    Session session;
    if (!OpenLottery(session, context.dir, positional[0])) return 1;
    const Workspace& ws = *session.ws;
    LineList lines;
    if (!LoadLineSet(session, positional[1], lines)) return 1;

    // The cast to int is exact, because ReadNumber caps the value at 1,000,000,000.
    const int inUse = draws ? int(*draws) : ws.DrawsInUse();
    const bool json = context.Has("--json");
    std::vector<std::string> told;
    // In JSON mode, information messages are gathered into told instead of being shown, and are
    // then written out as the "messages" array.
    if (json) session.prompt.information = &told;
    const CheckOutcome out = CheckWinningLines(ws.Def(), ws.History(), inUse, lines, nullptr, session.prompt);
    // Only text mode stops here; JSON mode goes on, so it always prints an object, with
    // any_results false when nothing won.
    if (!out.anyResults && !json) return 0;  // "Sorry, no winning lines found!" is on stdout
    // Built from the first display item, this view supplies the list, its tooMany flag, the entry
    // count and the value in both output modes.
    const DisplayView shown = ShowDisplayItem(DisplayItems(ws.Def()).front(), out.totals, ws.Def());
    if (json) {
        JsonWriter j;
        j.BeginObject().Field("draws", inUse).Field("any_results", out.anyResults).Strings("messages", told);
        if (out.anyResults) {
            std::vector<std::string> results;
            // With --all every result text is taken; otherwise shown.list is used unless tooMany
            // is set, in which case results stays empty and too_many is reported instead.
            if (all)
                for (const CheckResult& r : out.totals.results) results.push_back(r.text);
            else if (!shown.tooMany)
                results = shown.list;
            // too_many is always false under --all, because then every result has been listed.
            j.Field("too_many", !all && shown.tooMany)
                .Rows("results", results)
                .Field("winning_entries", std::int64_t{shown.entries})
                .Field("winning_entries_text", WinningEntriesText(shown.entries))
                .Field("value", shown.value)
                .Field("entries_checked", static_cast<std::int64_t>(out.linesChecked))
                .Field("draws_checked", DrawsCheckedText(out.totals))
                .Key("expected")
                .BeginArray();
            // ExpectedTable is evaluated again in each output branch, with the same inputs.
            for (const ExpectedRow& row : ExpectedTable(ws.Def(), out.totals, out.linesChecked))
                j.BeginObject()
                    .Field("label", row.label)
                    .Field("expected", row.expectedText)
                    .Field("actual", static_cast<std::int64_t>(row.actual))
                    .Field("winning_draws", row.winningDraws)
                    .EndObject();
            j.EndArray();
        }
        j.EndObject().Print();
        return 0;
    }
    // The same three-way choice as the JSON branch, except that too many results become the single
    // TooManyWinningLines line.
    if (all) {
        for (const CheckResult& r : out.totals.results) std::printf("%s\n", r.text.c_str());
    } else if (shown.tooMany) {
        std::printf("%s\n", msg::TooManyWinningLines);
    } else {
        for (const std::string& row : shown.list) std::printf("%s\n", row.c_str());
    }
    // Totals are printed as label TAB value pairs, in a fixed order.
    std::printf("%s\t%s\n", msg::WinningEntriesLabel, WinningEntriesText(shown.entries).c_str());
    std::printf("%s\t%s\n", msg::ValueLabel, shown.value.c_str());
    std::printf("%s\t%s\n", msg::EntriesCheckedLabel, EntriesCheckedText(out.linesChecked).c_str());
    std::printf("%s\t%s\n", msg::DrawsCheckedLabel, DrawsCheckedText(out.totals).c_str());
    // Each row is label, expected text, actual (widened to long long for %lld) and winning draws.
    for (const ExpectedRow& row : ExpectedTable(ws.Def(), out.totals, out.linesChecked)) {
        std::printf("%s\t%s\t%lld\t%d\n", row.label.c_str(), row.expectedText.c_str(),
                    static_cast<long long>(row.actual), row.winningDraws);
    }
    return 0;
}

const CommandRegistration reg{{
    "check",
    "checks a line set against past draws",
    "Checks the line set against the N most recent draws (by default the draws in use) and prints what the "
    "results dialog lists under \"Show all\" (at 5,001 entries or more its single \"too many\" line), then "
    "the totals, then the Expected/Actual table rows (label, expected, actual, winning draws, tab separated).",
    {LotFileArgument(), LineSetArgument()},
    {{"--draws", "N", "check against the N most recent draws"}, {"--all", "", "list every result, however many"}, JsonOption()},
    "check demo649.lot \"My lines\" --draws 100",
    Check,
}};

}  // namespace
}  // namespace tessor::cli
