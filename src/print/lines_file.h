#pragma once
// The lines text file ("Send to File"): an empty line, "Tessor : " and the list's name, the rule line, an
// empty line, one delimited row per line, an empty line and the banner without a line end; CR LF ends.

#include <filesystem>
#include <string>

#include "build/delimited_lines.h"
#include "build/line_list.h"
#include "lottery/file_io.h"

namespace tessor {

// A 6-number lottery writes its six numbers; a 5-number lottery with a separate bonus set its five numbers
// and its first bonus number; any other 5-number lottery its five numbers.
std::string LinesFileText(const LineList& lines, const LineShape& shape, char sep,
                          const std::string& listName);

// Writes the file (replacing it atomically); false with the error filled in when it could not be written.
bool WriteLinesFile(const std::filesystem::path& path, const LineList& lines, const LineShape& shape,
                    char sep, const std::string& listName, FileError* error);

}  // namespace tessor
