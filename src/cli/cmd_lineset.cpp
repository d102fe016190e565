// tessor-cli lineset list LOTFILE: the titles of the lottery's line-set file, one per line.
// tessor-cli lineset show LOTFILE TITLE: the lines of that set as line texts, as a load gives them.

#include <cstdio>
#include <string>

#include "build/line.h"
#include "build/line_list.h"
#include "build/line_set_file.h"
#include "cli/cli_support.h"
#include "cli/command.h"
#include "cli/json_writer.h"
#include "cli/lineset_transfer.h"

namespace tessor::cli {
namespace {

// Serves both the list and show subcommands, chosen by the first argument word, so the lottery
// file is args[1] and a set title is args[2]. Both open the lottery and build a LineSetFile on its
// line-set file name with the lottery's line shape. list prints the titles the file holds. show
// loads one set into a LineList and writes each line's numbers as line text or JSON. The export
// and import registrations at the end hand off to LineSetTransfer instead.
int LineSet(Context& context) {
    const auto& args = context.args;
    // Any word other than list takes the show path, which reads args[2] as the title.
    const bool list = args[0] == "list";

    Session session;
    if (!OpenLottery(session, context.dir, args[1])) return 1;
    const Workspace& ws = *session.ws;
    const LineShape shape = LineShape::Of(ws.Def());
    const LineSetFile file(ws.PathOf(ws.LineSetFileName()), shape);

    if (list) {
        const auto titles = file.Titles(session.prompt);
        // An empty optional means the titles could not be read; the command then exits with 1 and
        // prints nothing.
        if (!titles) return 1;
        if (context.Has("--json")) {
            JsonWriter().BeginObject().Field("file", ws.LineSetFileName()).Strings("titles", *titles).EndObject().Print();
            return 0;
        }
        for (const auto& title : *titles) std::printf("%s\n", title.c_str());
        return 0;
    }

    LineList lines;
    const LoadResult result = file.Load(args[2], lines, session.prompt);
    switch (result.status) {
        case LoadStatus::Loaded:
            break;
        // Only a missing title gets a message of its own here, naming the title and the file.
        case LoadStatus::NotFound:
            return Fail("no line set \"" + args[2] + "\" in " + ws.LineSetFileName());
        default:
            return 1;  // the message is already on stderr
    }
    if (context.Has("--json")) {
        // Each line as its numbers, and the bonus numbers it carries.
        JsonWriter json;
        json.BeginObject().Field("title", args[2]).Field("count", static_cast<std::int64_t>(lines.Count()));
        json.Key("lines").BeginArray();
        lines.ForEach([&](const Line& line) {
            json.BeginObject().Key("numbers").BeginArray();
            for (int i = 0; i < shape.numbersDrawn; ++i) json.Int(line[i]);
            json.EndArray().Key("bonus").BeginArray();
            // Slots 6 and 7 are read as the bonus slots and a zero there is skipped, so the bonus
            // array holds 0, 1 or 2 numbers.
            for (int i = 6; i < 8; ++i)
                if (line[i] != 0) json.Int(line[i]);
            json.EndArray().EndObject();
        });
        json.EndArray().EndObject().Print();
        return 0;
    }
    std::string text;
    lines.ForEach([&](const Line& line) {
        // One buffer is reused for every line; clearing it first keeps the previous line's text
        // out.
        text.clear();
        AppendLineText(text, line, shape);
        text += '\n';
        std::fputs(text.c_str(), stdout);
    });
    return 0;
}

const CommandRegistration listReg{{
    "lineset list",
    "the titles of the lottery's line sets",
    "Prints the titles of the line sets in the lottery's line-set file, one per line.",
    {LotFileArgument()},
    {JsonOption()},
    "lineset list demo649.lot",
    LineSet,
}};

const CommandRegistration showReg{{
    "lineset show",
    "the lines of a line set",
    "Prints the lines of the line set as line texts (the numbers separated by tabs), as a load gives them.",
    {LotFileArgument(), LineSetArgument()},
    {JsonOption()},
    "lineset show demo649.lot \"My lines\"",
    LineSet,
}};

// export and import take the arguments of show plus FILE, but run LineSetTransfer, not LineSet;
// import takes no options.
const CommandRegistration exportReg{{
    "lineset export",
    "writes a line set to a text file",
    "Writes the lines of the line set to FILE, one line each, its numbers separated as --format says.",
    {LotFileArgument(), LineSetArgument(), {"FILE", "the text file to write"}},
    {{"--format", "FORM", "how the numbers are separated (comma by default)", {"comma", "dash", "space"}}},
    "lineset export demo649.lot \"My lines\" lines.txt --format space",
    LineSetTransfer,
}};

const CommandRegistration importReg{{
    "lineset import",
    "saves the lines of a text file as a new line set",
    "Reads one line per row of FILE (numbers separated by commas, dashes, spaces or tabs) and saves them as "
    "the new line set LINESET_TITLE; nothing is saved when a row is not a line of the lottery.",
    {LotFileArgument(), LineSetArgument(), {"FILE", "the text file to read"}},
    {},
    "lineset import demo649.lot \"Picked\" picks.txt",
    LineSetTransfer,
}};

}  // namespace
}  // namespace tessor::cli
