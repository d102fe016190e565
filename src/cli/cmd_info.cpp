// tessor-cli info LOTFILE: the lottery's name, shape, number of lines, draws held and latest draw.

#include <cstdio>

#include "cli/cli_support.h"
#include "cli/command.h"
#include "cli/json_writer.h"
#include "lottery/lottery_def.h"

namespace tessor::cli {
namespace {

// Opens the lottery and prints its name, shape, line count, number of draws and latest draw date,
// as text lines or as one JSON object.
int Info(Context& context) {
    Session session;
    if (!OpenLottery(session, context.dir, context.args[0])) return 1;
    const Workspace& ws = *session.ws;
    // The line count is narrowed to 32 bits; JSON gets it as a plain integer, while the text form
    // passes it through FormatMoney with the lottery's definition.
    const auto lines = static_cast<std::int32_t>(ws.Derived().LineCount);
    if (context.Has("--json")) {
        JsonWriter json;
        json.BeginObject()
            .Field("name", ws.Def().Name.Text())
            .Field("shape", ws.StatusShapeText())
            .Field("lines", std::int64_t{lines})
            .Field("draws", static_cast<std::int64_t>(ws.History().Count()))
            .Key("latest");
        // With no draws held there is no entry to read, so JSON gets null and the text form a
        // dash; otherwise At(1) is what both forms report as the latest draw.
        if (ws.History().Empty())
            json.Null();
        else
            json.String(ws.History().At(1).DateText());
        json.EndObject().Print();
        return 0;
    }
    std::printf("Name: %s\n", ws.Def().Name.Text().c_str());
    std::printf("Shape: %s\n", ws.StatusShapeText().c_str());
    std::printf("Lines: %s\n", FormatMoney(ws.Def(), lines, false).c_str());
    std::printf("Draws: %zu\n", ws.History().Count());
    // The session holds dates in the DD/MM/YYYY form.
    std::printf("Latest: %s\n", ws.History().Empty() ? "-" : ws.History().At(1).DateText().c_str());
    return 0;
}

const CommandRegistration reg{{
    "info",
    "the lottery's name, shape, number of lines, draws held and latest draw",
    "Opens the lottery as the windowed program opens it (its history file is read whole) and prints one "
    "\"Name:\", \"Shape:\", \"Lines:\", \"Draws:\" and \"Latest:\" line each.",
    {LotFileArgument()},
    {JsonOption()},
    "info demo649.lot --json",
    Info,
}};

}  // namespace
}  // namespace tessor::cli
