#pragma once
// The update source that comes with the program (the demo lotteries), found at run time relative to the
// program, so that a copy works wherever it is installed or moved.

#include <QString>
#include <QStringList>

#include <string>

namespace tessor {

// The "updates" folders looked at, in order, for a program in programDir:
//  1. programDir/updates                          (the installation folder, a copy installed by setup)
//  2. share/tessor/updates in programDir's parent, grandparent and great-grandparent
//                                                 (an install prefix such as /usr, or the build tree)
//  3. /usr/share/tessor/updates                   (the Debian package)
QStringList BundledSourceCandidates(const QString& programDir);

// The first candidate holding an index (updates.txt), as a file:// URL of the folder above it (the
// source's root); empty when there is none.
std::string FindBundledSource(const QString& programDir);

// FindBundledSource for the running program.
std::string BundledUpdateSourceUrl();

}  // namespace tessor
