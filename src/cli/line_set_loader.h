#pragma once
// What the build, reduce, check and assess commands share: line sets of the lottery's line-set file
// loaded into a list or saved from one, and whole numbers read from the command line.

#include <optional>
#include <string>

#include "build/line_list.h"
#include "cli/cli_support.h"

namespace tessor::cli {

// Loads the set `title` of the open lottery's line-set file into lines. Problems are printed on stderr in
// the program's words; false then.
bool LoadLineSet(Session& session, const std::string& title, LineList& lines);

// Saves lines as a new set `title` of the open lottery's line-set file; returns the exit status
// (problems are printed on stderr).
int SaveAsNewLineSet(Session& session, const std::string& title, const LineList& lines);

// A whole number in [lo, hi], or none.
std::optional<long long> ReadNumber(const std::string& text, long long lo, long long hi);

}  // namespace tessor::cli
