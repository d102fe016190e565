#pragma once
// tessor-cli commands. Each command file registers itself with a static CommandRegistration.

#include <functional>
#include <string>
#include <vector>

namespace tessor::cli {

struct Context {
    std::string dir;                 // working directory (--dir), default "."
    std::vector<std::string> args;   // the arguments after the command name
};

// Returns the exit status. Output to stdout; errors to stderr in the program's own words.
using CommandFn = std::function<int(Context&)>;

struct CommandInfo {
    std::string name;   // "info", "history", "catalogue", ...
    std::string usage;  // one line for the help text
    CommandFn run;
};

std::vector<CommandInfo>& Commands();

struct CommandRegistration {
    CommandRegistration(std::string name, std::string usage, CommandFn run) {
        Commands().push_back({std::move(name), std::move(usage), std::move(run)});
    }
};

}  // namespace tessor::cli
