#pragma once
// The texts of the result-file import and its report, exactly as the program shows them.
// printf-style formats are filled with fmt::sprintf.

namespace tessor::msg {

inline constexpr const char* ReportAdded = "Draws added: %d";
inline constexpr const char* ReportAlreadyHeld = "Already held (left as they are): %d";
inline constexpr const char* ReportSkipped = "Rows skipped: %d";
inline constexpr const char* ReportKind = "  %s: %d";
inline constexpr const char* ReportRow = "    row %d: %s";
inline constexpr const char* ReportMore = "    [%d more]";
inline constexpr const char* ReportNothingWritten = "Nothing was imported; the history is unchanged.";
inline constexpr const char* ReportSaveFailed = "The history could not be saved; it is unchanged.";

// The reasons a row is skipped, in the order of SkipReason.
inline constexpr const char* SkipBadDate = "bad date";
inline constexpr const char* SkipOutOfRange = "number out of range";
inline constexpr const char* SkipRepeated = "repeated number";
inline constexpr const char* SkipTooFew = "too few numbers";
inline constexpr const char* SkipDuplicateDate = "duplicate date";
inline constexpr const char* SkipBadAmount = "bad prize amount";

// Why a file cannot be read at all.
inline constexpr const char* UnreadableEmpty = "The file holds no rows to read.";
inline constexpr const char* UnreadableNoDate = "No column of the file holds draw dates.";
inline constexpr const char* UnreadableDateForm =
    "The dates can be read as DD/MM/YYYY or as MM/DD/YYYY: choose the date form.";
inline constexpr const char* UnreadableColumns =
    "The file has too few columns of numbers: this lottery draws %d numbers and %d bonus numbers.";
inline constexpr const char* UnreadableNoDraw = "No row of the file could be read as a draw.";

}  // namespace tessor::msg
