/*
 * Each text is a constexpr C string in tessor::msg, grouped by where it appears: file errors and
 * prompts, the draws tool bar and title, opening a lottery, and history import. A text with %
 * fields takes its arguments in the order the fields appear, and each embedded \n is a line break
 * of the shown message.
 */
#pragma once
// The user-visible texts of the lottery data layer, exactly as the program shows them.
// printf-style formats are filled with fmt::sprintf.

namespace tessor::msg {

// Takes one %s, the lottery file name.
inline constexpr const char* LotteryFileCorrupt =
    "The data held in the lottery file %s is corrupt.\nThe file will be deleted and a fresh copy can\n"
    "be obtained by selecting\n'Update Results', 'All Lotteries'\nin the File menu.";
inline constexpr const char* CannotSaveLottery = "Could not open file %s to save lottery data.";
inline constexpr const char* HistoryCorrupt = "The history file is corrupt.";
// Files in a later version of the extended form than this program reads.
inline constexpr const char* LotteryFileNewer =
    "The lottery file %s was written by a newer version of this program and cannot be read by this one.\n"
    "The file has been left as it is.";
// After the file name come three %d, in the order the words read: numbers drawn, highest number,
// bonus balls.
inline constexpr const char* LotteryNotPlayableYet =
    "The lottery file %s describes a lottery of %d numbers from %d with %d bonus balls,\n"
    "which this version of the program cannot play yet.\nThe file has been left as it is.";
// The %s here and in the next text is the history file name.
inline constexpr const char* HistoryFileNewer =
    "The history file %s was written by a newer version of this program and cannot be read by this one.\n"
    "The file has been left as it is.";
inline constexpr const char* HistoryFileForeign =
    "The history file %s is not in the form this lottery's history is kept in.\n"
    "The file has been left as it is.";
inline constexpr const char* OutOfMemory = "Out of memory.";
// The file name comes first, then the error text; the next text is the same without a name.
inline constexpr const char* FileErrorWithName = "%s: File error: %s";
inline constexpr const char* FileErrorNoName = "File error: %s";
// This pair of unknown-error texts, with and without a file name, mirrors the two above.
inline constexpr const char* UnknownFileErrorWithName =
    "An unknown error has prevented the successful\ncompletion of an operation on file %s.";
inline constexpr const char* UnknownFileError =
    "An unknown error has prevented the successful\ncompletion of an operation on a file.";

// Another program (the windowed program or tessor-cli on the same folder) is changing the file.
inline constexpr const char* FileInUse =
    "The file %s is being changed by another program.\n"
    "Select Retry to try again or Cancel to leave it as it is.";

inline constexpr const char* Jackpot = "Jackpot";
inline constexpr const char* Rollover = "Rollover";

// Draws tool bar, status bar and title.
inline constexpr const char* UseLastDraw = "Last Draw";
// %3d pads to three places, so 50 gives "Last  50 Draws".
inline constexpr const char* UseLastDraws = "Last %3d Draws";
inline constexpr const char* UseAllDraws = "All %d Draws";
// One text each for 0, 1 or 2 bonus balls; each takes two %d, the balls and then the numbers, as
// the words read.
inline constexpr const char* ShapeNoBonus = "%d balls, %d numbers";
inline constexpr const char* ShapeOneBonus = "%d balls + 1 bonus ball, %d numbers";
inline constexpr const char* ShapeTwoBonus = "%d balls + 2 bonus balls, %d numbers";
inline constexpr const char* AppTitle = "Tessor";
// Both begin with " - ", so placed after AppTitle they read, for example, "Tessor - Lotto";
// TitleLotteryDays adds a second %s inside angle brackets.
inline constexpr const char* TitleLottery = " - %s";
inline constexpr const char* TitleLotteryDays = " - %s <%s>";
inline constexpr const char* TitleDaysOnly = "only";

// Opening a lottery.
inline constexpr const char* DefaultFilterFile = "tessor.f%02d";
// The two %d are written back to back with no separator, so 6 and 1 give "Lotlines.61".
inline constexpr const char* LineSetFile = "Lotlines.%d%d";
// %d is the current number of draws; the 50 offered as the new basis is fixed in the text.
inline constexpr const char* WinningFilterBasis =
    "Winning filters for this lottery will be calculated using\n"
    "the last %d draws. This calculation could take a\n"
    "long time to perform.\n\n"
    "Do you want to reset the basis for this calculation\n"
    "to the last 50 draws?";
inline constexpr const char* MissingHistoryTitle = "Missing Lottery History";
inline constexpr const char* MissingHistory =
    "The history data for this lottery is missing. It can be downloaded";
// The "&" marks the letter that acts as the keyboard accelerator of a button, here and in the
// duplicate-date buttons below.
inline constexpr const char* DownloadHistoryNow = "&Download History Data Now";
inline constexpr const char* DownloadHistoryLater = "Download &Later";
// A name read from a lottery file or the settings that is not a plain file name in the working folder.
inline constexpr const char* NotAFileName = "\"%s\" is not the name of a file in the working folder.";
// %s is the lottery file name.
inline constexpr const char* HistoryNameIsLotteryName =
    "The lottery file %s names itself as its history file.";

// History text import and export.
inline constexpr const char* DateFormDayFirst = "DD/MM/YYYY";
// One of the two date patterns shown in the import help.
inline constexpr const char* DateFormMonthFirst = "MM/DD/YYYY";
inline constexpr const char* ImportDrawSuffix = "-d";
// The note ends in ",\n", so "%sand n1" in a format becomes "d is the daily draw number," and then
// "and n1" on the next line; an empty string leaves just "and n1".
inline constexpr const char* ImportDrawNote = "d is the daily draw number,\n";
// The import help texts are named bonus-balls x numbers-drawn: 0x6 lists n1..n6, 1x5 adds Bn after
// five numbers, and the 2x texts add two bonus numbers. Each takes four %s in order.
inline constexpr const char* ImportFormat0x6 =
    "Lottery data can be imported from a text file using the following format:\n\n%s%s n1 n2 n3 n4 n5 n6\n\n"
    "where %s is the date of the draw,\n%sand n1, n2... are the numbers drawn.";
inline constexpr const char* ImportFormat0x5 =
    "Lottery data can be imported from a text file using the following format:\n\n%s%s n1 n2 n3 n4 n5\n\n"
    "where %s is the date of the draw,\n%sand n1, n2... are the numbers drawn.";
inline constexpr const char* ImportFormat1x6 =
    "Lottery data can be imported from a text file using the following format:\n\n"
    "%s%s n1 n2 n3 n4 n5 n6 Bn\n\n"
    "where %s is the date of the draw,\n%sn1, n2... are the numbers drawn,\nand Bn is the bonus number.";
inline constexpr const char* ImportFormat1x5 =
    "Lottery data can be imported from a text file using the following format:\n\n%s%s n1 n2 n3 n4 n5 Bn\n\n"
    "where %s is the date of the draw,\n%sn1, n2... are the numbers drawn\nand Bn is the bonus number.";
inline constexpr const char* ImportFormat2x6 =
    "Lottery data can be imported from a text file using the following format:\n\n"
    "%s%s n1 n2 n3 n4 n5 n6 Bn1 Bn2\n\n"
    "where %s is the date of the draw,\n%sn1, n2... are the numbers drawn\n"
    "and Bn1 and Bn2 are the bonus numbers.";
inline constexpr const char* ImportFormat2x5 =
    "Lottery data can be imported from a text file using the following format:\n\n"
    "%s%s n1 n2 n3 n4 n5 B1 B2\n\n"
    "where %s is the date of the draw,\n%sn1, n2... are the numbers drawn\n"
    "and B1 and B2 are the bonus numbers.";
inline constexpr const char* ImportDialogTitle = "Import From Text File";
// Description and pattern are separated by "|" and the list ends with "||", the filter-string form
// of the file dialog.
inline constexpr const char* ImportFileFilter = "Text files (*.txt) |*.txt||";
inline constexpr const char* FutureDate = "You cannot enter a result for a future date.";
// Each of these three texts takes the rejected line as its one %s; OK skips the line and Cancel
// stops the whole import.
inline constexpr const char* ImportInvalidDate =
    "The line:\n\n%s\nhas an invalid date and will be ignored.\n"
    "Select OK to continue or Cancel to abort data import.";
inline constexpr const char* ImportInvalidNumbers =
    "The line:\n\n%s\ncontains invalid numbers and will be ignored.\n"
    "Select OK to continue or Cancel to abort data import.";
inline constexpr const char* ImportInvalidPayout =
    "The line:\n\n%s\ncontains invalid payout values and will be ignored.\n"
    "Select OK to continue or Cancel to abort data import.";
// The file name comes first, then the date that appears twice.
inline constexpr const char* ImportTwoEntries =
    "File %s contains two entries for\n\n%s\n\nPlease correct this error and then try again.";
inline constexpr const char* DuplicateDateTitle = "Duplicate Date";
// %s is the date that already has an entry; the four button texts below go with it.
inline constexpr const char* DuplicateDate = "An entry for %s already exists.";
inline constexpr const char* DuplicateAccept = "&Accept the new entry";
inline constexpr const char* DuplicateAcceptAll = "Accept all &duplicate entries";
inline constexpr const char* DuplicateRejectAll = "&Reject all duplicate entrties";
inline constexpr const char* DuplicateCancel = "&Cancel history import";
// %d is the number of draws imported.
inline constexpr const char* Imported = "Imported data  for %d lottery draws.";

}  // namespace tessor::msg
