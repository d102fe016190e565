#pragma once
// The user-visible texts of the lottery data layer, exactly as the program shows them.
// printf-style formats are filled with fmt::sprintf.

namespace tessor::msg {

inline constexpr const char* LotteryFileCorrupt =
    "The data held in the lottery file %s is corrupt.\nThe file will be deleted and a fresh copy can\n"
    "be obtained by selecting\n'Update Results', 'All Lotteries'\nin the File menu.";
inline constexpr const char* CannotSaveLottery = "Could not open file %s to save lottery data.";
inline constexpr const char* HistoryCorrupt = "The history file is corrupt.";
inline constexpr const char* OutOfMemory = "Out of memory.";
inline constexpr const char* FileErrorWithName = "%s: File error: %s";
inline constexpr const char* FileErrorNoName = "File error: %s";
inline constexpr const char* UnknownFileErrorWithName =
    "An unknown error has prevented the successful\ncompletion of an operation on file %s.";
inline constexpr const char* UnknownFileError =
    "An unknown error has prevented the successful\ncompletion of an operation on a file.";

inline constexpr const char* Jackpot = "Jackpot";
inline constexpr const char* Rollover = "Rollover";

}  // namespace tessor::msg
