/*
 * Every user-visible text of the data updates, as constant C strings. The printf-style ones are
 * filled with fmt::sprintf by the code that shows them, so each placeholder has to match the
 * argument passed in type and order. For example, CouldNotOpenOnServer takes the location and then
 * a long, which is why RemoteFiles::Open casts the HTTP status to long. Texts without placeholders
 * are shown as they stand.
 */
#pragma once
// The user-visible texts of the data updates, exactly as the program shows them.
// printf-style formats are filled with fmt::sprintf.

namespace tessor::msg {

// Fetching one file.
inline constexpr const char* FileNotOnServer = "File \"%s\" not found on the server.";
// "%s" is the location and "%ld" the status, so status 503 ends the first line with "<503>". This
// is a Yes/No question, and in RemoteFiles::Open a Yes sends a fresh GET of the same location.
inline constexpr const char* CouldNotOpenOnServer =
    "Could not open file \"%s\" on the server.<%ld>\n\nTry again?";
// RemoteFiles::KeepWaiting asks this while a status or a body is awaited. Yes sets the exit
// request and cancels the request, so "Select Yes to exit now" has to keep matching that mapping
// of the answers.
inline constexpr const char* NoServerResponse =
    "There has been no response from the server for 30 seconds.\n"
    "This may be because the server is busy. You can wait for\n"
    "a response, or exit the program now and try again later.\n\n"
    "Select Yes to exit now.";

// Connecting.
inline constexpr const char* InternetConnectionTitle = "Internet Connection";
// Has no placeholders; it is shown exactly as written.
inline constexpr const char* InternetConnectionFailed =
    "An attempt by Tessor to connect to the Internet has failed.\n"
    "The connection is needed to update operating files.";
inline constexpr const char* RetryButton = "Retry";
inline constexpr const char* CancelButton = "Cancel";

// The update commands.
inline constexpr const char* LotteryNotSupported = "Lottery \"%s\" is not supported.";
inline constexpr const char* UpdatingHistoryTitle = "Updating History Data";
inline constexpr const char* ReadingHistoryFor = "Reading history data for lottery:";
inline constexpr const char* NoLotteryYet = "-";
inline constexpr const char* UpdatingLotteryTitle = "Updating Lottery Data";
inline constexpr const char* ReadingLotteryFor = "Reading data for lottery:";
// The "&" marks the access key, as in the menu texts "&All Lotteries" and "&New Lotteries".
inline constexpr const char* StopButton = "&Stop";
inline constexpr const char* MissingLotteryDataTitle = "Missing Lottery Data";
inline constexpr const char* MissingLotteryData =
    "The program has been unable to update results for your\n"
    "current lottery. You can either continue to use existing\n"
    "data, try later, or open another lottery.";
inline constexpr const char* OpenAnotherLottery = "Open Another Lottery";
inline constexpr const char* ContinueButton = "Continue";
inline constexpr const char* NoNewLotteries = "Sorry, no new lotteries available.";
inline constexpr const char* OpenLotteryTitle = "Open Lottery";
// A lottery name and a draw count split by a tab, e.g. "abc.lot\t3".
inline constexpr const char* UpdateResultEntry = "%s\t%d";

// "Download Complete".
inline constexpr const char* DownloadCompleteTitle = "Download Complete";
inline constexpr const char* ResultsLotteryColumn = "Lottery";
inline constexpr const char* ResultsDrawsColumn = "Draws added";
// Only the total number; DrawsAddedText holds the sentence that goes with it.
inline constexpr const char* DrawsAddedTotal = "%d";
inline constexpr const char* DrawsAddedText = "new draws have been added to your history files.";
inline constexpr const char* CompareWithOfficial =
    "Please compare these results with the official results of the lottery\n"
    "before you throw away any coupons.";
inline constexpr const char* CloseButton = "Close";

// What a download or an open did when it could not do all it was asked, and what the user can do.
inline constexpr const char* NoSourceSet =
    "No update source is set, so there is nothing to download from.\n\n"
    "Choose one with File > Download Lottery Data > Update Source...: the bundled demo source, or the "
    "address of a web server that holds updates/updates.txt.";
// The first "%s" is the source location and the second the reason, which starts on a new line.
inline constexpr const char* CouldNotReach = "Could not reach the update source at \"%s\":\n%s";
inline constexpr const char* CheckTheSource =
    "Check the address (File > Download Lottery Data > Update Source...) and that its server is running, "
    "then try again.";
// Takes the count first and the name second, the reverse of the other two-argument texts.
inline constexpr const char* KeptLocalDraws = "The %d draws held for \"%s\" are kept; none were added.";
inline constexpr const char* NotOnSource = "The update source does not offer \"%s\".";
inline constexpr const char* KeptByHand =
    "\"%s\" is not offered by the update source, so its results are kept by hand.\n\n"
    "Add new draws with View > History, or read a results file with "
    "File > File Transfers > Import History Data.";
inline constexpr const char* NoneHeldOnSource =
    "None of the lotteries held here is offered by the update source, so there is nothing to update.\n\n"
    "Lotteries you keep by hand get their results from View > History or File > File Transfers > Import "
    "History Data; File > Download Lottery Data > New Lotteries fetches those the source offers.";
inline constexpr const char* HistoriesNotFetched = "These histories could not be fetched:";
// A lottery and its reason, one entry for each history listed under HistoriesNotFetched.
inline constexpr const char* HistoryNotFetched = "%s: %s";

// Names and locations that come from the server are data: anything that is not a plain name is refused.
inline constexpr const char* UnsafeLotteryName =
    "The update index offers \"%s\", which is not a plain lottery file name. It has been skipped.";
// Unlike UnsafeLotteryName, which skips one entry, this wording says the whole update has stopped.
inline constexpr const char* UnsafeLocation =
    "The update index gives \"%s\" as a location of lottery data, which is not allowed. "
    "The update has been stopped.";
// "%s" is the file name as the server offered it.
inline constexpr const char* BadRemoteLottery =
    "The lottery file \"%s\" on the server is not a valid lottery file. It has not been saved.";

// How a download ended, in the words of the network layer of the command line (the windowed program's own
// network layer says the same through its translations).
inline constexpr const char* DownloadDeadlinePassed =
    "The server did not send \"%s\" within %d seconds. Try again later.";
// Takes two "%s": first the requested file, then the other server's location.
inline constexpr const char* RedirectNotFollowed =
    "The server sent the request for \"%s\" on to \"%s\", another server. It was not followed.";
// "%s" is the location that was asked for.
inline constexpr const char* NotADownloadLocation = "\"%s\" is not an http, https or file location.";

}  // namespace tessor::msg
