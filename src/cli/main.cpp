// tessor-cli: the engine's operations from the command line.

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "cli/cli_support.h"
#include "cli/command.h"
#include "lottery/messages.h"

namespace tessor::cli {
std::vector<CommandInfo>& Commands() {
    static std::vector<CommandInfo> commands;
    return commands;
}
}  // namespace tessor::cli

namespace {
void PrintUsage() {
    std::fputs("usage: tessor-cli [--dir DIR] COMMAND ...\n", stderr);
    auto commands = tessor::cli::Commands();
    std::sort(commands.begin(), commands.end(), [](auto& a, auto& b) { return a.name < b.name; });
    for (const auto& c : commands) std::fprintf(stderr, "  %s\n", c.usage.c_str());
}
}  // namespace

int main(int argc, char** argv) {
    tessor::cli::Context context;
    context.dir = ".";
    int i = 1;
    while (i < argc) {
        std::string a = argv[i];
        if (a == "--dir" && i + 1 < argc) {
            context.dir = argv[i + 1];
            i += 2;
        } else if (a.rfind("--dir=", 0) == 0) {
            context.dir = a.substr(6);
            ++i;
        } else {
            break;
        }
    }
    if (i >= argc) {
        PrintUsage();
        return 2;
    }
    const std::string name = argv[i++];
    context.args.assign(argv + i, argv + argc);
    for (const auto& c : tessor::cli::Commands()) {
        if (c.name != name) continue;
        // The boundary of every job: an allocation failure ends the command with the program's message;
        // saves replace files only once they are complete, so files stay as they were.
        try {
            const int status = c.run(context);
            // Every failure says so, even where the step that failed had nothing to tell.
            if (status != 0 && !tessor::cli::ErrorShown())
                std::fprintf(stderr, "tessor-cli: %s did not complete\n", name.c_str());
            return status;
        } catch (const std::bad_alloc&) {
            std::fprintf(stderr, "%s\n", tessor::msg::OutOfMemory);
            return 1;
        }
    }
    std::fprintf(stderr, "tessor-cli: unknown command \"%s\"\n", name.c_str());
    PrintUsage();
    return 2;
}
