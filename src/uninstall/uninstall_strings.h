/*
 * Holds every text the uninstaller shows, each as a raw constant marked for translation under the
 * context "Uninstall". The uninstaller turns each one into its shown text at run time with
 * QCoreApplication::translate in that same context. Placeholders are filled by substitution after
 * translation, so a translation must keep every %s and %d.
 */
#pragma once
// The uninstaller's texts, exactly as the user sees them.

#include <QtGlobal>

namespace tessor::uninstall::str {

inline constexpr char MainTitle[] = QT_TRANSLATE_NOOP("Uninstall", "Uninstall Tessor");
// Each line is a fixed 48-byte row, so any line, translations included, must stay at 47 characters
// or fewer; the first, at 45, is the longest.
inline constexpr char ConfirmLines[][48] = {
    QT_TRANSLATE_NOOP("Uninstall", "Choose OK to remove Tessor from this computer"),
    QT_TRANSLATE_NOOP("Uninstall", "or choose exit to cancel Uninstall."),
    QT_TRANSLATE_NOOP("Uninstall", "Once OK is selected there will be no"),
    QT_TRANSLATE_NOOP("Uninstall", "further opportunity to stop the process"),
    QT_TRANSLATE_NOOP("Uninstall", "of uninstalling Tessor files. "),
};
inline constexpr char Ok[] = QT_TRANSLATE_NOOP("Uninstall", "OK");
inline constexpr char ExitUninstall[] = QT_TRANSLATE_NOOP("Uninstall", "Exit Uninstall");
inline constexpr char PleaseWait[] = QT_TRANSLATE_NOOP("Uninstall", "Please wait...");
inline constexpr char NotFromHere[] =
    QT_TRANSLATE_NOOP("Uninstall", "Uninstall cannot be run from this directory.");
inline constexpr char ProgramRunning[] =
    QT_TRANSLATE_NOOP("Uninstall", "The uninstall program cannot be run while\nTessor is running.");
// The closing summary.
inline constexpr char SummaryTitle[] = QT_TRANSLATE_NOOP("Uninstall", "Tessor Removed");
inline constexpr char SummaryRemoved[] = QT_TRANSLATE_NOOP(
    "Uninstall",
    "Tessor has been removed from this computer: the program, its help and its demo lotteries in %s, "
    "the menu entries and desktop launcher, and the filter file type.");
// The three %s are given the failed path, the reason and the installation folder, in that order.
inline constexpr char SummaryStopped[] = QT_TRANSLATE_NOOP(
    "Uninstall",
    "The removal stopped at %s, which could not be deleted (%s). The files after it are still in %s; "
    "run Untessor again once the file can be deleted.");
inline constexpr char SummaryKept[] = QT_TRANSLATE_NOOP("Uninstall", "Your data files were kept:");
// Given as the reason when a folder's files were all removed but the folder itself would not go.
inline constexpr char FolderNotEmpty[] = QT_TRANSLATE_NOOP("Uninstall", "the folder is not empty");
inline constexpr char SummaryKeptNone[] =
    QT_TRANSLATE_NOOP("Uninstall", "No data files of yours were found in %s.");
// The count replaces %d by plain text substitution, and a kind is listed only when its count is
// above zero.
inline constexpr char KeptLottery[] = QT_TRANSLATE_NOOP("Uninstall", "%d lottery file(s)");
inline constexpr char KeptHistory[] = QT_TRANSLATE_NOOP("Uninstall", "%d history file(s)");
inline constexpr char KeptFilter[] = QT_TRANSLATE_NOOP("Uninstall", "%d filter file(s)");
inline constexpr char KeptLineSet[] = QT_TRANSLATE_NOOP("Uninstall", "%d line-set file(s)");
inline constexpr char KeptOther[] = QT_TRANSLATE_NOOP("Uninstall", "%d other file(s)");

// The name the uninstaller's own file name must begin.
inline constexpr char OwnName[] = "Untessor.exe";

// Not marked for translation, unlike the texts above.
inline constexpr char Usage[] =
    "Usage: Untessor [--unattended]\n"
    "  --unattended   remove without asking (scripted removal)\n";

}  // namespace tessor::uninstall::str
