// tessor-cli count LOTFILE FILTERFILE TITLE: the number of lines a normal build with the filter set TITLE
// of FILTERFILE would store.

#include <cstdio>

#include "cli/command.h"
#include "cli/json_writer.h"
#include "cli/filter_set_loader.h"

namespace tessor::cli {
namespace {

int Count(Context& context) {
    const auto& args = context.args;
    LoadedFilters loaded;
    if (!LoadFilterSet(loaded, context.dir, args[0], args[1], args[2])) return 1;
    BuildEngine engine;
    SetUpEngine(engine, loaded);
    const auto count = static_cast<long long>(engine.CountNow());
    if (context.Has("--json"))
        JsonWriter().BeginObject().Field("lines", std::int64_t{count}).EndObject().Print();
    else
        std::printf("%lld\n", count);
    return 0;
}

const CommandRegistration reg{{
    "count",
    "the number of lines a build with a filter set would store",
    "Counts every line of the lottery that passes the filter set TITLE of FILTERFILE, as the filters "
    "window's count does, and prints the number.",
    {LotFileArgument(), FilterFileArgument(), {"TITLE", "the title of the filter set in FILTERFILE"}},
    {JsonOption()},
    "count demo649.lot tessor.f49 \"My filters\"",
    Count,
}};

}  // namespace
}  // namespace tessor::cli
