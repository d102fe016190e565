#pragma once
// Copying one of the working files (filter, history, lottery or line-set file) to a place of the user's
// choice: the kinds and their name patterns, the files found for a kind, and the copy itself.

#include <filesystem>
#include <string>
#include <vector>

#include "lottery/lottery_def.h"
#include "lottery/ports.h"

namespace tessor {

enum class WorkingFileKind { Filter, History, Lottery, Line };

// The extension searched for a kind, with its dot: ".f49", ".hst", ".lot", ".649".
std::string WorkingFileExtension(WorkingFileKind kind, const LotteryDef& def);
// The names of the files in `dir` with that extension, sorted.
std::vector<std::string> FindWorkingFiles(const std::filesystem::path& dir, const std::string& extension);
// The names offered in "Select File": without their extension, only those of at most 8 characters.
std::vector<std::string> SelectableWorkingFiles(const std::vector<std::string>& files);

// "%ld bytes  DD/MM/YYYY  hh:mm:ss" of a file's size and last change (local time).
std::string WorkingFileDescription(const std::filesystem::path& file);

// Copies source to destination: refuses a copy onto itself, asks before replacing an existing file, writes
// the copy under a temporary name beside the destination and renames it, so the destination is never left
// half written; the source is only read. The copy gets the source's change time. False when refused,
// declined or failed (every failure is reported).
bool CopyWorkingFile(const std::filesystem::path& source, const std::filesystem::path& destination,
                     Prompt& prompt);

}  // namespace tessor
