#pragma once
// The texts of printing and of the lines text file.

namespace tessor::msg {

// The heading of a lines listing, with the current list's name.
inline constexpr const char* LinesTitle = "Tessor : %s";
// The file name "Send to File" proposes.
inline constexpr const char* LinesFileName = "lines.txt";

}  // namespace tessor::msg
