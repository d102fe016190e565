// tessor-cli: the engine's operations from the command line.

#include <vector>

#include "cli/cli_app.h"
#include "cli/command.h"

namespace tessor::cli {
std::vector<CommandInfo>& Commands() {
    static std::vector<CommandInfo> commands;
    return commands;
}
}  // namespace tessor::cli

int main(int argc, char** argv) {
    return tessor::cli::RunCommandLine(argc, argv);
}
