// tessor-cli build LOTFILE FILTERFILE TITLE [--failing] [--save LINESET_TITLE] [--print]: a normal build
// with the filter set TITLE of FILTERFILE (or, with --failing, the listing of the lines which fail it);
// prints each stored line as its line text. With --save it saves them as a line set in the lottery's
// line-set file and prints only how many there are (writing millions of lines as text would take most of
// the time), unless --print asks for the lines too.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <string>
#include <vector>

#include "build/line_set_file.h"
#include "cli/cli_app.h"
#include "cli/command.h"
#include "cli/progress.h"
#include "cli/filter_set_loader.h"
#include "cli/line_set_loader.h"

namespace tessor::cli {
namespace {

class BarListener final : public BuildListener {
  public:
    explicit BarListener(TerminalProgress& bar) : m_bar(bar) {}
    void BuildProgress(int percent, std::int64_t) override { m_bar.Update(percent); }
    void BuildDone() override { done.store(true); }
    std::atomic<bool> done{false};

  private:
    TerminalProgress& m_bar;
};

int Build(Context& context) {
    const auto& positional = context.args;
    const bool failing = context.Has("--failing"), print = context.Has("--print"), save = context.Has("--save");
    const std::string saveTitle = context.Value("--save").value_or("");

    LoadedFilters loaded;
    if (!LoadFilterSet(loaded, context.dir, positional[0], positional[1], positional[2])) return 1;
    const Workspace& ws = *loaded.session.ws;
    // The build's progress as a bar on a terminal; Ctrl-C is the Stop button.
    TerminalProgress progress;
    BarListener listener(progress);
    BuildEngine engine(&listener);
    SetUpEngine(engine, loaded);
    CatchInterrupt();
    BuildOutcome outcome;
    if (engine.StartBuild(failing ? BuildMode::ListFailingLines : BuildMode::Normal, 0)) {
        while (!listener.done.load()) {
            if (Interrupted()) engine.StopBuild();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        engine.WaitForBuild();
        progress.Clear();
        outcome = engine.FinishBuild(loaded.session.prompt);
    }
    // Stopped: the lines stored so far are kept, as after Stop in the windowed program, and the status is 130.
    const int done = Interrupted() ? InterruptedStatus : 0;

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
        const int status = SaveAsNewLineSet(loaded.session, saveTitle, engine.Lines());
        return status != 0 ? status : done;
    }
    return done;
}

const CommandRegistration reg{{
    "build",
    "builds the lines that pass a filter set",
    "A normal build with the filter set TITLE of FILTERFILE (or, with --failing, the listing of the lines "
    "which fail it); prints each stored line as its line text. With --save the lines are saved as a line "
    "set in the lottery's line-set file and only their number is printed, unless --print asks for the lines "
    "too.",
    {LotFileArgument(), FilterFileArgument(), {"TITLE", "the title of the filter set in FILTERFILE"}},
    {{"--failing", "", "list the lines which fail the filter set instead"},
     {"--save", "LINESET_TITLE", "save the lines as a new line set of this title"},
     {"--print", "", "with --save, print the lines as well"}},
    "build demo649.lot tessor.f49 \"My filters\" --save \"My lines\"",
    Build,
}};

}  // namespace
}  // namespace tessor::cli
