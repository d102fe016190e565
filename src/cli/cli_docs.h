#pragma once
// The manual page and the bash completion of tessor-cli, made at build time from the commands' own
// descriptions (command.h), so they say what --help says.

#include <string>

#include "cli/cli_app.h"

namespace tessor::cli {

// tessor-cli(1) in roff.
std::string ManualPage(const std::string& version, const std::string& description, const std::string& exitStatus);
// A bash completion script: commands, subcommands, options, and the lottery and filter files of the working
// folder (--dir when given).
std::string BashCompletion();

bool WriteText(const std::string& path, const std::string& text);

}  // namespace tessor::cli
