// tessor-cli build LOTFILE FILTERFILE TITLE [--failing] [--save LINESET_TITLE] [--print]: a normal build
// with the filter set TITLE of FILTERFILE (or, with --failing, the listing of the lines which fail it);
// prints each stored line as its line text. With --save it saves them as a line set in the lottery's
// line-set file and prints only how many there are (writing millions of lines as text would take most of
// the time), unless --print asks for the lines too.

#include <cstdio>
#include <string>
#include <vector>

#include "build/line_set_file.h"
#include "cli/command.h"
#include "cli/filter_set_loader.h"
#include "cli/line_set_loader.h"

namespace tessor::cli {
namespace {

constexpr const char* Usage = "build LOTFILE FILTERFILE TITLE [--failing] [--save LINESET_TITLE] [--print]";

int Build(Context& context) {
    std::vector<std::string> positional;
    bool failing = false, save = false, print = false;
    std::string saveTitle;
    for (std::size_t i = 0; i < context.args.size(); ++i) {
        const std::string& a = context.args[i];
        if (a == "--failing") {
            failing = true;
        } else if (a == "--print") {
            print = true;
        } else if (a == "--save" && i + 1 < context.args.size()) {
            save = true;
            saveTitle = context.args[++i];
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != 3) return Fail(std::string("usage: ") + Usage) + 1;

    LoadedFilters loaded;
    if (!LoadFilterSet(loaded, context.dir, positional[0], positional[1], positional[2])) return 1;
    const Workspace& ws = *loaded.session.ws;
    BuildEngine engine;
    SetUpEngine(engine, loaded);
    BuildOutcome outcome;
    if (engine.StartBuild(failing ? BuildMode::ListFailingLines : BuildMode::Normal, 0)) {
        engine.WaitForBuild();
        outcome = engine.FinishBuild(loaded.session.prompt);
    }

    const LineShape shape = LineShape::Of(ws.Def());
    std::string text;
    if (save && !print) {
        std::printf("%lld\n", static_cast<long long>(engine.Lines().Count()));
    } else {
        for (const Line& line : engine.Lines()) {
            text.clear();
            AppendLineText(text, line, shape);
            text += '\n';
            std::fputs(text.c_str(), stdout);
        }
    }
    if (outcome.outOfMemory) return 1;  // "Out of memory." is on stderr; the lines stored so far were printed

    if (save) {
        if (engine.Lines().Empty()) return Fail("there are no lines to save");
        return SaveAsNewLineSet(loaded.session, saveTitle, engine.Lines());
    }
    return 0;
}

const CommandRegistration reg{"build", Usage, Build};

}  // namespace
}  // namespace tessor::cli
