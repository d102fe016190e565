// tessor-cli reduce LOTFILE LINESET_TITLE --correct K --entries N --passes P [--max-returns] [--seed S]
// [--save TITLE]: reduces the line set TITLE of the lottery's line-set file, prints the results texts (one
// per line, as the results dialog shows them) and, with --save, saves the reduced list as a line set.
// With --seed the run repeats; without it the generator is seeded from the clock, as in the program.
// --optimum runs the optimum reduction ("Minimum entries" only): the standard reduction's passes give the
// start list, which a local search on both cores then shortens for --seconds S (default 60) or, with
// --steps N, at most N steps per core; with --seed and --steps the run repeats exactly.

#include <chrono>
#include <cstdio>
#include <thread>
#include <string>
#include <vector>

#include "build/line_set_file.h"
#include "cli/cli_app.h"
#include "cli/command.h"
#include "cli/json_writer.h"
#include "cli/progress.h"
#include "cli/line_set_loader.h"
#include "reduce/optimum_reducer.h"
#include "reduce/reducer.h"
#include "reduce/reduction_results.h"

namespace tessor::cli {
namespace {

class BarListener final : public ReductionListener {
  public:
    explicit BarListener(TerminalProgress& bar) : m_bar(bar) {}
    void PassesProgress(int percent) override { m_bar.Update(percent); }

  private:
    TerminalProgress& m_bar;
};

int Reduce(Context& context) {
    const auto& positional = context.args;
    ReductionTarget target;
    target.maxReturns = context.Has("--max-returns");
    const bool optimum = context.Has("--optimum");
    const bool save = context.Has("--save");
    const std::string saveTitle = context.Value("--save").value_or("");
    OptimumEffort effort;
    const bool effortGiven = context.Has("--seconds") || context.Has("--steps");
    // Each number option with its bounds; a value out of them is a usage error naming the option.
    std::optional<long long> v;
    const auto number = [&](const char* name, long long lo, long long hi) {
        v = std::nullopt;
        const auto text = context.Value(name);
        if (!text) return true;
        v = ReadNumber(*text, lo, hi);
        return v.has_value();
    };
    if (!number("--seconds", 1, 86400)) return UsageFail("--seconds takes 1 to 86400");
    if (v) effort.seconds = double(*v);
    if (!number("--steps", 1, 1000000000ll)) return UsageFail("--steps takes 1 to 1000000000");
    if (v) effort.maxSteps = *v;
    if (!number("--correct", 2, 5)) return UsageFail("--correct takes 2 to 5");
    if (v) target.numbersCorrect = std::int32_t(*v);
    if (!number("--entries", 1, 10) || (v && *v != 1 && *v != 2 && *v != 3 && *v != 5 && *v != 10))
        return UsageFail("--entries takes 1, 2, 3, 5 or 10");
    if (v) target.winningEntries = std::int32_t(*v);
    if (!number("--passes", 1, 100000)) return UsageFail("--passes takes 1 to 100000");
    if (v) target.passes = std::int32_t(*v);
    if (!number("--seed", 0, 0xFFFFFFFFll)) return UsageFail("--seed takes 0 to 4294967295");
    if (v) target.seed = std::uint32_t(*v);
    if (effortGiven && !optimum) return UsageFail("--seconds and --steps go with --optimum");
    if (optimum && target.maxReturns) return UsageFail("--optimum reduces for minimum entries only");

    Session session;
    if (!OpenLottery(session, context.dir, positional[0])) return 1;
    const Workspace& ws = *session.ws;
    const int drawn = ws.Def().NumbersDrawn;
    if (!IsValidTarget(target, drawn)) return Fail("--correct must be below the numbers drawn");
    LineList lines;
    if (!LoadLineSet(session, positional[1], lines)) return 1;
    if (lines.Count() < 2) return Fail("a list of fewer than 2 lines cannot be reduced");

    const bool json = context.Has("--json");
    std::vector<std::string> told;
    if (json) session.prompt.information = &told;
    ReductionState state;
    ReductionOutcome out;
    // The passes (or, for the optimum, the time) as a bar on a terminal; Ctrl-C is the Stop button.
    TerminalProgress progress;
    BarListener listener(progress);
    CatchInterrupt();
    const auto waitStoppable = [](auto& reducer) {
        while (reducer.Running()) {
            if (Interrupted()) reducer.Stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        reducer.Wait();
    };
    if (optimum) {
        OptimumReducer reducer(&listener);
        if (!reducer.Start(target, effort, lines, drawn, state, session.clock, session.prompt)) return 1;
        waitStoppable(reducer);
        progress.Clear();
        out = reducer.Finish(lines, state, session.prompt);
    } else {
        StdRandom random;
        Reducer reducer(&listener);
        if (!reducer.Start(target, lines, drawn, state, random, session.clock, session.prompt)) return 1;
        waitStoppable(reducer);
        progress.Clear();
        out = reducer.Finish(lines, state, session.prompt);
    }
    // Stopped: what Stop keeps (the best list so far, its results, and its save when asked), then 130.
    const int done = Interrupted() ? InterruptedStatus : 0;
    if (out.outOfMemory) return 1;
    if (json) {
        const int status = save ? SaveAsNewLineSet(session, saveTitle, lines) : 0;
        if (status != 0) return status;
        JsonWriter j;
        j.BeginObject()
            .Field("correct", target.numbersCorrect)
            .Field("entries", target.winningEntries)
            .Field("optimum", optimum)
            .Field("reduced_list", out.showResults)
            .Strings("messages", told);
        if (out.showResults) {
            j.Field("full", out.full).Field("reduced", out.reduced).Key("guarantee");
            if (const auto g = out.stats.Guaranteed())
                j.BeginObject().Field("correct", g->correct).Field("entries", std::int64_t{g->entries}).EndObject();
            else
                j.Null();
            j.Rows("results", ReductionResults(out.stats, out.full, out.reduced, drawn, ResultsForm::Reduction).Lines());
        }
        j.Key("saved");
        if (save)
            j.String(saveTitle);
        else
            j.Null();
        j.Field("stopped", done != 0).EndObject().Print();
        return done;
    }
    if (out.showResults) {
        for (const std::string& line :
             ReductionResults(out.stats, out.full, out.reduced, drawn, ResultsForm::Reduction).Lines())
            std::printf("%s\n", line.c_str());
    }

    if (save) {
        const int status = SaveAsNewLineSet(session, saveTitle, lines);
        return status != 0 ? status : done;
    }
    return done;
}

const CommandRegistration reg{{
    "reduce",
    "reduces a line set with a guarantee",
    "Reduces the line set and prints the results texts, one per line, as the results dialog shows them. "
    "With --seed the run repeats; without it the generator is seeded from the clock. --optimum runs the "
    "optimum reduction (minimum entries only): the standard reduction's passes give the start list, which "
    "a search on both cores then shortens for --seconds S (default 60) or at most --steps N steps per core.",
    {LotFileArgument(), LineSetArgument()},
    {{"--correct", "K", "the numbers correct the guarantee is for (2 to 5)"},
     {"--entries", "N", "the winning entries guaranteed: 1, 2, 3, 5 or 10"},
     {"--passes", "P", "the passes of the standard reduction"},
     {"--max-returns", "", "reduce for maximum returns instead of minimum entries"},
     {"--seed", "S", "seed of the random order, so that the run repeats"},
     {"--save", "TITLE", "save the reduced list as a new line set of this title"},
     {"--optimum", "", "run the optimum reduction after the standard one"},
     {"--seconds", "S", "with --optimum: how long the search runs"},
     {"--steps", "N", "with --optimum: at most N steps per core"},
     JsonOption()},
    "reduce demo649.lot \"My lines\" --correct 3 --entries 1 --passes 10 --save \"Reduced\"",
    Reduce,
}};

}  // namespace
}  // namespace tessor::cli
