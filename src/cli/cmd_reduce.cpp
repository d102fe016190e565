// tessor-cli reduce LOTFILE LINESET_TITLE --correct K --entries N --passes P [--max-returns] [--seed S]
// [--save TITLE]: reduces the line set TITLE of the lottery's line-set file, prints the results texts (one
// per line, as the results dialog shows them) and, with --save, saves the reduced list as a line set.
// With --seed the run repeats; without it the generator is seeded from the clock, as in the program.
// --optimum runs the optimum reduction ("Minimum entries" only): the standard reduction's passes give the
// start list, which a local search on both cores then shortens for --seconds S (default 60) or, with
// --steps N, at most N steps per core; with --seed and --steps the run repeats exactly.

#include <cstdio>
#include <string>
#include <vector>

#include "build/line_set_file.h"
#include "cli/command.h"
#include "cli/line_set_loader.h"
#include "reduce/optimum_reducer.h"
#include "reduce/reducer.h"
#include "reduce/reduction_results.h"

namespace tessor::cli {
namespace {

constexpr const char* Usage =
    "reduce LOTFILE LINESET_TITLE --correct K --entries N --passes P [--max-returns] [--seed S] [--save "
    "TITLE] [--optimum [--seconds S] [--steps N]]";

int Reduce(Context& context) {
    std::vector<std::string> positional;
    ReductionTarget target;
    bool save = false;
    bool optimum = false;
    bool effortGiven = false;
    OptimumEffort effort;
    std::string saveTitle;
    const auto& args = context.args;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        std::optional<long long> v;
        if (a == "--max-returns") {
            target.maxReturns = true;
        } else if (a == "--optimum") {
            optimum = true;
        } else if (a == "--seconds" && hasValue) {
            if (!(v = ReadNumber(args[++i], 1, 86400))) return Fail("--seconds takes 1 to 86400");
            effort.seconds = double(*v);
            effortGiven = true;
        } else if (a == "--steps" && hasValue) {
            if (!(v = ReadNumber(args[++i], 1, 1000000000ll))) return Fail("--steps takes 1 to 1000000000");
            effort.maxSteps = *v;
            effortGiven = true;
        } else if (a == "--correct" && hasValue) {
            if (!(v = ReadNumber(args[++i], 2, 5))) return Fail("--correct takes 2 to 5");
            target.numbersCorrect = std::int32_t(*v);
        } else if (a == "--entries" && hasValue) {
            v = ReadNumber(args[++i], 1, 10);
            if (!v || (*v != 1 && *v != 2 && *v != 3 && *v != 5 && *v != 10))
                return Fail("--entries takes 1, 2, 3, 5 or 10");
            target.winningEntries = std::int32_t(*v);
        } else if (a == "--passes" && hasValue) {
            if (!(v = ReadNumber(args[++i], 1, 100000))) return Fail("--passes takes 1 to 100000");
            target.passes = std::int32_t(*v);
        } else if (a == "--seed" && hasValue) {
            if (!(v = ReadNumber(args[++i], 0, 0xFFFFFFFFll))) return Fail("--seed takes 0 to 4294967295");
            target.seed = std::uint32_t(*v);
        } else if (a == "--save" && hasValue) {
            save = true;
            saveTitle = args[++i];
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != 2) return Fail(std::string("usage: ") + Usage) + 1;
    if (effortGiven && !optimum) return Fail("--seconds and --steps go with --optimum");
    if (optimum && target.maxReturns) return Fail("--optimum reduces for minimum entries only");

    Session session;
    if (!OpenLottery(session, context.dir, positional[0])) return 1;
    const Workspace& ws = *session.ws;
    const int drawn = ws.Def().NumbersDrawn;
    if (!IsValidTarget(target, drawn)) return Fail("--correct must be below the numbers drawn");
    LineList lines;
    if (!LoadLineSet(session, positional[1], lines)) return 1;
    if (lines.Count() < 2) return Fail("a list of fewer than 2 lines cannot be reduced");

    ReductionState state;
    ReductionOutcome out;
    if (optimum) {
        OptimumReducer reducer;
        if (!reducer.Start(target, effort, lines, drawn, state, session.clock, session.prompt)) return 1;
        reducer.Wait();
        out = reducer.Finish(lines, state, session.prompt);
    } else {
        StdRandom random;
        Reducer reducer;
        if (!reducer.Start(target, lines, drawn, state, random, session.clock, session.prompt)) return 1;
        reducer.Wait();
        out = reducer.Finish(lines, state, session.prompt);
    }
    if (out.outOfMemory) return 1;
    if (out.showResults) {
        for (const std::string& line :
             ReductionResults(out.stats, out.full, out.reduced, drawn, ResultsForm::Reduction).Lines())
            std::printf("%s\n", line.c_str());
    }

    if (save) {
        return SaveAsNewLineSet(session, saveTitle, lines);
    }
    return 0;
}

const CommandRegistration reg{"reduce", Usage, Reduce};

}  // namespace
}  // namespace tessor::cli
