#pragma once
// What becomes of a lottery file whose definition fails its check: a user's hand-made or edited definition
// is never lost. A file that fails the name, length or highest-number check is renamed NAME.lot.bad; one
// whose shape alone is outside what the program can use (numbers drawn, bonus balls, bonus set) stays.

#include <string>

#include "lottery/lottery_def.h"
#include "lottery/ports.h"

namespace tessor {

// Shows the message for a definition that failed CheckLotteryDefinition, or for a file too short to hold
// a definition (truncated), and sets the file aside where that is called for. The name set aside is
// never one that is taken. Returns the name the file now has.
std::string SetAsideBadLotteryFile(const LotteryDef& def, const std::string& fileName, const std::string& dir,
                                   Prompt& prompt, bool truncated = false);

}  // namespace tessor
