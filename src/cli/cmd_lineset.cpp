// tessor-cli lineset list LOTFILE: the titles of the lottery's line-set file, one per line.
// tessor-cli lineset show LOTFILE TITLE: the lines of that set as line texts, as a load gives them.

#include <cstdio>
#include <string>

#include "build/line.h"
#include "build/line_list.h"
#include "build/line_set_file.h"
#include "cli/cli_support.h"
#include "cli/command.h"
#include "cli/lineset_transfer.h"

namespace tessor::cli {
namespace {

constexpr const char* Usage =
    "lineset list LOTFILE | lineset show LOTFILE TITLE | lineset export LOTFILE TITLE FILE [--format comma|dash|space] | lineset import LOTFILE TITLE FILE";

int LineSet(Context& context) {
    const auto& args = context.args;
    if (!args.empty() && (args[0] == "export" || args[0] == "import")) return LineSetTransfer(context);
    const bool list = args.size() == 2 && args[0] == "list";
    const bool show = args.size() == 3 && args[0] == "show";
    if (!list && !show) return Fail(std::string("usage: ") + Usage) + 1;

    Session session;
    if (!OpenLottery(session, context.dir, args[1])) return 1;
    const Workspace& ws = *session.ws;
    const LineShape shape = LineShape::Of(ws.Def());
    const LineSetFile file(ws.PathOf(ws.LineSetFileName()), shape);

    if (list) {
        const auto titles = file.Titles(session.prompt);
        if (!titles) return 1;
        for (const auto& title : *titles) std::printf("%s\n", title.c_str());
        return 0;
    }

    LineList lines;
    const LoadResult result = file.Load(args[2], lines, session.prompt);
    switch (result.status) {
        case LoadStatus::Loaded:
            break;
        case LoadStatus::NotFound:
            return Fail("no line set \"" + args[2] + "\" in " + ws.LineSetFileName());
        default:
            return 1;  // the message is already on stderr
    }
    std::string text;
    lines.ForEach([&](const Line& line) {
        text.clear();
        AppendLineText(text, line, shape);
        text += '\n';
        std::fputs(text.c_str(), stdout);
    });
    return 0;
}

const CommandRegistration reg{"lineset", Usage, LineSet};

}  // namespace
}  // namespace tessor::cli
