/*
 * Holds every text the installer shows as a plain char array, marked with QT_TRANSLATE_NOOP so
 * translation tools collect it under the "Setup" context without translating it at compile time.
 * Callers pass these arrays to Text at run time for the translated QString, or to Format, which
 * also fills the %s places in order. Because the arrays stay untranslated, one constant serves
 * both as lookup key and as English fallback when no translation is loaded. Usage alone is not
 * marked, so it is printed exactly as written.
 */
#pragma once
// The installer's texts, exactly as the user sees them. printf-style formats are filled by Format().

#include <QString>
#include <QtGlobal>

namespace tessor::setup::str {

// Serves as the frame's window title, its large heading and the title of the message boxes.
inline constexpr char MainTitle[] = QT_TRANSLATE_NOOP("Setup", "Install Tessor");
inline constexpr char LicenceTitle[] = QT_TRANSLATE_NOOP("Setup", "Licence Agreement");
inline constexpr char Accept[] = QT_TRANSLATE_NOOP("Setup", "Accept");
inline constexpr char Quit[] = QT_TRANSLATE_NOOP("Setup", "Quit");
inline constexpr char DirectoryTitle[] = QT_TRANSLATE_NOOP("Setup", "Installation Directory");
inline constexpr char DirectoryPrompt[] = QT_TRANSLATE_NOOP("Setup", "Directory to install Tessor :");
inline constexpr char Ok[] = QT_TRANSLATE_NOOP("Setup", "OK");
inline constexpr char Cancel[] = QT_TRANSLATE_NOOP("Setup", "Cancel");
inline constexpr char ExitInstall[] = QT_TRANSLATE_NOOP("Setup", "Exit Install");
inline constexpr char SpaceTitle[] = QT_TRANSLATE_NOOP("Setup", "Disk Space Required");
inline constexpr char SpaceRequires[] = QT_TRANSLATE_NOOP("Setup", "This Tessor installation requires");
// Used twice, after each figure, in the space dialog's two sentences, which are built from
// separate labels.
inline constexpr char SpaceMbytes[] = QT_TRANSLATE_NOOP("Setup", "Mbytes");
inline constexpr char SpaceOfDiskSpace[] = QT_TRANSLATE_NOOP("Setup", "of disk space.");
inline constexpr char SpaceAvailableOnDrive[] = QT_TRANSLATE_NOOP("Setup", "The available space on drive");
inline constexpr char SpaceIs[] = QT_TRANSLATE_NOOP("Setup", "is");
inline constexpr char CopyTitle[] = QT_TRANSLATE_NOOP("Setup", "Installing Files");
inline constexpr char CopyWriting[] = QT_TRANSLATE_NOOP("Setup", "Writing:");
// Format does not fill this text: the copy dialog turns %d into the progress bar's %p and %% into
// a single percent sign, so a translation must keep both.
inline constexpr char CopyPercent[] = QT_TRANSLATE_NOOP("Setup", "%d%%");
inline constexpr char FileExistsTitle[] = QT_TRANSLATE_NOOP("Setup", "File exists");
inline constexpr char FileExistsText[] =
    QT_TRANSLATE_NOOP("Setup", "This file already exists. Do you want to replace it?");
// An ampersand marks the next letter as the button's Alt shortcut; No and Yes take o and e so that
// all four letters differ.
inline constexpr char YesToAll[] = QT_TRANSLATE_NOOP("Setup", "&Yes to All");
inline constexpr char NoToAll[] = QT_TRANSLATE_NOOP("Setup", "&No to All");
inline constexpr char No[] = QT_TRANSLATE_NOOP("Setup", "N&o");
inline constexpr char Yes[] = QT_TRANSLATE_NOOP("Setup", "Y&es");
// The \n breaks are kept as written when the message box shows the text.
inline constexpr char UpdateText[] = QT_TRANSLATE_NOOP(
    "Setup", "An existing copy of Tessor has been detected.\nIt will be updated to the latest version.");
inline constexpr char PleaseWait[] = QT_TRANSLATE_NOOP("Setup", "Please wait...");

// Each %s below is filled by Format, in order, with the strings given.
inline constexpr char MissingFile[] = QT_TRANSLATE_NOOP("Setup", "Missing installation file: %s");
inline constexpr char NeedDrive[] = QT_TRANSLATE_NOOP("Setup", "A drive must be specified.");
inline constexpr char CreateDirFailed[] = QT_TRANSLATE_NOOP("Setup", "Failed to create directory %s.");
inline constexpr char InvalidDrive[] = QT_TRANSLATE_NOOP("Setup", "Invalid drive: %s.");
// Filled with the needed figure and then the free figure; a yes answer means leaving Setup.
inline constexpr char NotEnoughSpace[] = QT_TRANSLATE_NOOP(
    "Setup",
    "Tessor requires %s Mb free disk space.\nThe space available on this drive is only %s Mb.\nDo you want "
    "to "
    "exit Setup?");
// The copy dialog's reject shows this with OK and Cancel, and OK stops the copy.
inline constexpr char CancelCopy[] = QT_TRANSLATE_NOOP(
    "Setup", "The files installed so far will be deleted if\nyou exit before the installation is complete.");
// Takes two fills: the path first, then the error text.
inline constexpr char FileErrorWithPath[] = QT_TRANSLATE_NOOP("Setup", "%s: File error: %s");
inline constexpr char FileError[] = QT_TRANSLATE_NOOP("Setup", "File error: %s");
inline constexpr char FileErrorUnknown[] = QT_TRANSLATE_NOOP(
    "Setup", "An unknown error has prevented the successful\ncompletion of an operation on file %s.");

// Launchers and the filter type.
inline constexpr char ShortcutComment[] = QT_TRANSLATE_NOOP("Setup", "Shortcut to %s");
// Launcher names; their %s is filled through Format.
inline constexpr char UninstallLauncher[] = QT_TRANSLATE_NOOP("Setup", "Uninstall %s");
inline constexpr char HelpLauncher[] = QT_TRANSLATE_NOOP("Setup", "%s Help");
inline constexpr char FilterTypeName[] = QT_TRANSLATE_NOOP("Setup", "Tessor Filter File");

// The closing summary.
inline constexpr char SummaryTitle[] = QT_TRANSLATE_NOOP("Setup", "Installation Complete");
inline constexpr char SummaryInstalled[] = QT_TRANSLATE_NOOP("Setup", "Tessor has been installed in %s.");
inline constexpr char SummaryUpdated[] =
    QT_TRANSLATE_NOOP("Setup", "Tessor in %s has been updated to this version.");
inline constexpr char SummaryStartMenu[] =
    QT_TRANSLATE_NOOP("Setup", "the applications menu (folder \"%s\")");
// Starts with its own comma, so it can follow the applications-menu fragment directly.
inline constexpr char SummaryStartDesktop[] =
    QT_TRANSLATE_NOOP("Setup", ", the Tessor launcher on the desktop");
inline constexpr char SummaryStart[] =
    QT_TRANSLATE_NOOP("Setup", "Start it from %s, or with the command %s.");
// $TESSOR_HOME is literal text shown to the user, not a placeholder.
inline constexpr char SummaryWorkFolder[] = QT_TRANSLATE_NOOP(
    "Setup",
    "Your lotteries, histories, filters and line sets are kept in %s (in $TESSOR_HOME when that is set).");
inline constexpr char SummaryEachUser[] = QT_TRANSLATE_NOOP("Setup", "each user's ~/.local/share/Tessor");
inline constexpr char SummaryRemove[] = QT_TRANSLATE_NOOP(
    "Setup", "To remove Tessor, choose \"%s\" in the applications menu or run %s. Your data files are kept.");
// Button texts of the closing box, where Start is the default.
inline constexpr char StartNow[] = QT_TRANSLATE_NOOP("Setup", "&Start Tessor");
inline constexpr char Close[] = QT_TRANSLATE_NOOP("Setup", "&Close");

// Command line.
inline constexpr char Usage[] =
    "Usage: setup [--prefix DIR] [--unattended] [--user]\n"
    "  --prefix DIR   install into DIR (proposed in the directory dialog)\n"
    "  --unattended   accept the licence, ask nothing, keep existing data files\n"
    "  --user         install for this user even when run as root\n";

// tr() of a table text, with %s filled in order.
QString Text(const char* text);
// The text is translated before filling, so the %s places of the translation are the ones that get
// filled.
QString Format(const char* text, const QString& a);
QString Format(const char* text, const QString& a, const QString& b);

}  // namespace tessor::setup::str
