#pragma once
// tessor-cli lineset export / import: a line set to and from a lines text file.

#include "cli/command.h"

namespace tessor::cli {

// args: export LOTFILE TITLE FILE [--format comma|dash|space] | import LOTFILE TITLE FILE
int LineSetTransfer(Context& context);

}  // namespace tessor::cli
