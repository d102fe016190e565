#pragma once
// What the command line finds beside itself at run time, so that a copy works wherever it is installed or
// moved: the bundled update source (the demo lotteries) and its modules.

#include <filesystem>
#include <string>
#include <vector>

namespace tessor {

// The folder of the running program.
std::filesystem::path ProgramDir();

// The "updates" folders looked at, in order, for a program in programDir, as the windowed program looks:
//  1. programDir/updates                          (the installation folder, a copy installed by setup)
//  2. share/tessor/updates in programDir's parent, grandparent and great-grandparent
//                                                 (an install prefix such as /usr, or the build tree)
//  3. /usr/share/tessor/updates                   (the Debian package)
std::vector<std::filesystem::path> BundledSourceFolders(const std::filesystem::path& programDir);

// The first folder holding an index (updates.txt), as a file:// URL of the folder above it (the source's
// root); empty when there is none.
std::string BundledSourceUrl(const std::filesystem::path& programDir);

// A local path as a file:// URL.
std::string FileUrl(const std::filesystem::path& path);

// Where a module of the program is looked for: beside the program (the build tree), then in ../lib/tessor
// (an installation).
std::vector<std::filesystem::path> ModuleCandidates(const std::filesystem::path& programDir, const char* file);

}  // namespace tessor
