// tessor-cli count LOTFILE FILTERFILE TITLE: the number of lines a normal build with the filter set TITLE
// of FILTERFILE would store.

#include <cstdio>

#include "cli/command.h"
#include "cli/filter_set_loader.h"

namespace tessor::cli {
namespace {

constexpr const char* Usage = "count LOTFILE FILTERFILE TITLE";

int Count(Context& context) {
    const auto& args = context.args;
    if (args.size() != 3) return Fail(std::string("usage: ") + Usage) + 1;
    LoadedFilters loaded;
    if (!LoadFilterSet(loaded, context.dir, args[0], args[1], args[2])) return 1;
    BuildEngine engine;
    SetUpEngine(engine, loaded);
    std::printf("%lld\n", static_cast<long long>(engine.CountNow()));
    return 0;
}

const CommandRegistration reg{"count", Usage, Count};

}  // namespace
}  // namespace tessor::cli
