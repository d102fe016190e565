#pragma once
// The one way a history file is written, whoever writes it (the history editor, an import, a download of
// the open lottery or of any other): under the file's lock the file is read again, the change is laid over
// it as it is now, and the result replaces it atomically. Records the change does not know of (draws
// another program added, records a load does not take) stay as they are.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "lottery/history_file.h"
#include "lottery/lottery_def.h"
#include "lottery/ports.h"

namespace tessor {

// Given the file as it is under the lock, the bytes it is to hold.
using HistoryChange = std::function<std::vector<std::uint8_t>(const HistoryFileContents&)>;

// False when nothing was written: the lock could not be taken (the user cancelled, or the lock file
// cannot be made), the file cannot be read (a missing file reads as empty), memory ran out, or the write
// failed. Each of these has been reported through the prompt.
bool WriteHistoryChange(const std::filesystem::path& path, const LotteryDef& def, Prompt& prompt,
                        const HistoryChange& change);

}  // namespace tessor
