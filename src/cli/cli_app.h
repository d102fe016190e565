#pragma once
// The command line of tessor-cli, parsed with CLI11 from the commands' own descriptions (command.h).

#include <string>

#include "cli/command.h"

namespace tessor::cli {

// Parses argv, runs the command and returns the exit status (0 done, 1 failed, 2 wrong usage).
int RunCommandLine(int argc, char** argv);

// "count LOTFILE FILTERFILE TITLE [--json]": the command's arguments and options in one line.
std::string UsageLine(const CommandInfo& info);

// Ends a command with a usage error: the message names what is wrong, then the command's usage; returns 2.
int UsageFail(const std::string& text);

}  // namespace tessor::cli
