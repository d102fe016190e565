#pragma once
// The user-visible texts of the line-building layer, exactly as the program shows them.
// printf-style formats are filled with fmt::sprintf. "Out of memory." is msg::OutOfMemory of the lottery
// layer.

namespace tessor::msg {

inline constexpr const char* TitleAlreadyUsed = "This title has already been used.";
// Reasons shown as the file error of a line-set file of the extended form that cannot be read.
inline constexpr const char* LineSetFileNewer =
    "it was written by a newer version of this program and is left as it is";
inline constexpr const char* LineSetFileForeign = "it does not begin with the version line of its form and is left as it is";
inline constexpr const char* LineSetCorrupt = "Line set \"%s\" is corrupt (line %d).";
inline constexpr const char* LineOutOfSequence = "An out of sequence line has been detected: %s";
inline constexpr const char* DeleteLineSetQuestion = "Delete line set:  \"%s\"?";
inline constexpr const char* LoadLinesQuestion =
    "You already have some lines loaded. Do you want\nto replace these lines or add to them?";
inline constexpr const char* LoadLinesReplace = "&Replace";
inline constexpr const char* LoadLinesAdd = "&Add";
inline constexpr const char* LoadLinesCancel = "Cancel";
// A title is written between "[" and "]" on a line of its own, so it cannot hold either of these.
inline constexpr const char* BadLineSetTitle = "A line set title cannot contain \"]\" or control characters.";

// Saving lines whose text would not read back.
inline constexpr const char* LinesWithoutBonus =
    "These lines carry no bonus numbers, which every line of this lottery needs.\n"
    "Choose the bonus balls with the Bonus Balls filter and build the lines again.\nNothing was saved.";
inline constexpr const char* LineCannotBeSaved =
    "The line %s is not a line of this lottery and cannot be saved.\nNothing was saved.";

inline constexpr const char* UntitledLines = "Untitled";

}  // namespace tessor::msg
