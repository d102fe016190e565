#pragma once
// The uninstaller's texts, exactly as the user sees them.

namespace tessor::uninstall::str {

inline constexpr char MainTitle[] = "Uninstall Tessor";
inline constexpr char ConfirmLines[][48] = {
    "Choose OK to remove Tessor from this computer", "or choose exit to cancel Uninstall.",
    "Once OK is selected there will be no",    "further opportunity to stop the process",
    "of uninstalling Tessor files. ",
};
inline constexpr char Ok[] = "OK";
inline constexpr char ExitUninstall[] = "Exit Uninstall";
inline constexpr char PleaseWait[] = "Please wait...";
inline constexpr char NotFromHere[] = "Uninstall cannot be run from this directory.";
inline constexpr char ProgramRunning[] = "The uninstall program cannot be run while\nTessor is running.";
// The closing summary.
inline constexpr char SummaryTitle[] = "Tessor Removed";
inline constexpr char SummaryRemoved[] =
    "Tessor has been removed from this computer: the program, its help and its demo lotteries in %s, "
    "the menu entries and desktop launcher, and the filter file type.";
inline constexpr char SummaryStopped[] =
    "The removal stopped at %s, which could not be deleted (%s). The files after it are still in %s; "
    "run Untessor again once the file can be deleted.";
inline constexpr char SummaryKept[] = "Your data files were kept:";
inline constexpr char FolderNotEmpty[] = "the folder is not empty";
inline constexpr char SummaryKeptNone[] = "No data files of yours were found in %s.";
inline constexpr char KeptLottery[] = "%d lottery file(s)";
inline constexpr char KeptHistory[] = "%d history file(s)";
inline constexpr char KeptFilter[] = "%d filter file(s)";
inline constexpr char KeptLineSet[] = "%d line-set file(s)";
inline constexpr char KeptOther[] = "%d other file(s)";

// The name the uninstaller's own file name must begin.
inline constexpr char OwnName[] = "Untessor.exe";

inline constexpr char Usage[] =
    "Usage: Untessor [--unattended]\n"
    "  --unattended   remove without asking (scripted removal)\n";

}  // namespace tessor::uninstall::str
