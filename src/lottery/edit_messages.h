#pragma once
// The texts of the history editor, the lottery settings and the working-file copy, exactly as the program
// shows them. printf-style formats are filled with fmt::sprintf.

namespace tessor::msg {

// History editor.
inline constexpr const char* DeleteEntry = "Delete the entry for %s ?";
inline constexpr const char* YearFourDigits = "The year must be entered in 4 digit format.";
inline constexpr const char* DateBefore1960 = "Cannot save results for dates earlier than 1st January 1960.";
inline constexpr const char* InvalidDate = "Please enter a valid date in the selected format.";
inline constexpr const char* EntryExists = "An entry for %s already exists.";
inline constexpr const char* InvalidValue = "Please enter a value which is valid for this lottery.";
inline constexpr const char* SameNumberTwice = "The same number cannot be entered twice.";
inline constexpr const char* AmountTooLarge = "Please enter values below 100,000,000.";
// tessor-cli history delete: no draw held for the date given.
inline constexpr const char* NoEntry = "There is no entry for %s.";

// Lottery settings and coupon layout.
inline constexpr const char* EnterLotteryName = "Please enter the lottery name.";
inline constexpr const char* LotteryNameInUse = "This lottery name is already in use.";
inline constexpr const char* EnterLotteryFileName = "Please enter the name of the lottery file.";
inline constexpr const char* NoBonusPrizes =
    "You have specified that the lottery uses bonus balls,\nbut you have not selected any of the bonus ball\n"
    "winning combinations.\n";
inline constexpr const char* CoordinateMissing = "A coordinate is missing for number %d.";
inline constexpr const char* InvalidBoardsPerCoupon = "Invalid value for boards per coupon (%d).";
inline constexpr const char* BlockYMissing = "Data for Block y is missing.";
inline constexpr const char* MarginsYMissing = "Data for TopLeftMargins.y is missing.";
inline constexpr const char* DimensionsYMissing = "Data for CouponDimensions.y is missing.";
inline constexpr const char* CouponNumberYMissing = "Data for CouponNumber.y is missing.";
// A new lottery never replaces the file of another one.
inline constexpr const char* LotteryFileExists = "A lottery file %s already exists.";
// The file name must make an 8.3 history file name.
inline constexpr const char* LotteryFileNameTooLong =
    "The name of the lottery file can have at most 8 characters.";
// An edit of the current lottery that the draws it holds would no longer pass.
inline constexpr const char* DrawsDoNotFit =
    "%d of the draws held for this lottery do not fit these settings.\nThe settings have not been changed.";

// Working file transfer.
inline constexpr const char* CopyToItself = "You cannot copy a file to itself.";
inline constexpr const char* ConfirmReplaceTitle = "Confirm Replace File";
inline constexpr const char* ConfirmReplace = "%s\t%s\n\t\t%s\n\n%s\t\t%s?\n\t\t%s";
inline constexpr const char* ReplaceFile = "Replace file:";
inline constexpr const char* WithFile = "With file:";
inline constexpr const char* FileDescription = "%ld bytes  %02d/%02d/%04d  %02d:%02d:%02d";
inline constexpr const char* FileCopied = "File %s has been copied to %s.";
inline constexpr const char* FileImported = "File %s has been copied to the Tessor working directory.";
// The open lottery's own files are held by the program: a copy over them would be undone or lost.
inline constexpr const char* WorkingFileInUse =
    "File %s belongs to the lottery in use and cannot be replaced now.\nOpen another lottery first.";

}  // namespace tessor::msg

namespace tessor::msg {

// A lottery file that fails its check is set aside, never deleted.
inline constexpr const char* LotteryFileSetAside =
    "The data held in the lottery file %s is corrupt.\nThe file has been renamed %s and a fresh copy can\n"
    "be obtained by selecting\n'Update Results', 'All Lotteries'\nin the File menu.";
inline constexpr const char* LotteryFileUnusable =
    "The lottery file %s describes a lottery that this program cannot use.\nThe file has been left as it is.";

}  // namespace tessor::msg
