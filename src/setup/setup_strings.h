#pragma once
// The installer's texts, exactly as the user sees them. printf-style formats are filled by Format().

#include <QString>

namespace tessor::setup::str {

inline constexpr char MainTitle[] = "Install Tessor";
inline constexpr char LicenceTitle[] = "Licence Agreement";
inline constexpr char Accept[] = "Accept";
inline constexpr char Quit[] = "Quit";
inline constexpr char DirectoryTitle[] = "Installation Directory";
inline constexpr char DirectoryPrompt[] = "Directory to install Tessor :";
inline constexpr char Ok[] = "OK";
inline constexpr char Cancel[] = "Cancel";
inline constexpr char ExitInstall[] = "Exit Install";
inline constexpr char SpaceTitle[] = "Disk Space Required";
inline constexpr char SpaceRequires[] = "This Tessor installation requires";
inline constexpr char SpaceMbytes[] = "Mbytes";
inline constexpr char SpaceOfDiskSpace[] = "of disk space.";
inline constexpr char SpaceAvailableOnDrive[] = "The available space on drive";
inline constexpr char SpaceIs[] = "is";
inline constexpr char CopyTitle[] = "Installing Files";
inline constexpr char CopyWriting[] = "Writing:";
inline constexpr char CopyPercent[] = "%d%%";
inline constexpr char FileExistsTitle[] = "File exists";
inline constexpr char FileExistsText[] = "This file already exists. Do you want to replace it?";
inline constexpr char YesToAll[] = "&Yes to All";
inline constexpr char NoToAll[] = "&No to All";
inline constexpr char No[] = "N&o";
inline constexpr char Yes[] = "Y&es";
inline constexpr char UpdateText[] =
    "An existing copy of Tessor has been detected.\nIt will be updated to the latest version.";
inline constexpr char PleaseWait[] = "Please wait...";

inline constexpr char MissingFile[] = "Missing installation file: %s";
inline constexpr char NeedDrive[] = "A drive must be specified.";
inline constexpr char CreateDirFailed[] = "Failed to create directory %s.";
inline constexpr char InvalidDrive[] = "Invalid drive: %s.";
inline constexpr char NotEnoughSpace[] =
    "Tessor requires %s Mb free disk space.\nThe space available on this drive is only %s Mb.\nDo you want "
    "to "
    "exit Setup?";
inline constexpr char CancelCopy[] =
    "The files installed so far will be deleted if\nyou exit before the installation is complete.";
inline constexpr char FileErrorWithPath[] = "%s: File error: %s";
inline constexpr char FileError[] = "File error: %s";
inline constexpr char FileErrorUnknown[] =
    "An unknown error has prevented the successful\ncompletion of an operation on file %s.";

// Launchers and the filter type.
inline constexpr char ShortcutComment[] = "Shortcut to %s";
inline constexpr char UninstallLauncher[] = "Uninstall %s";
inline constexpr char HelpLauncher[] = "%s Help";
inline constexpr char FilterTypeName[] = "Tessor Filter File";

// The closing summary.
inline constexpr char SummaryTitle[] = "Installation Complete";
inline constexpr char SummaryInstalled[] = "Tessor has been installed in %s.";
inline constexpr char SummaryUpdated[] = "Tessor in %s has been updated to this version.";
inline constexpr char SummaryStartMenu[] = "the applications menu (folder \"%s\")";
inline constexpr char SummaryStartDesktop[] = ", the Tessor launcher on the desktop";
inline constexpr char SummaryStart[] = "Start it from %s, or with the command %s.";
inline constexpr char SummaryWorkFolder[] =
    "Your lotteries, histories, filters and line sets are kept in %s (in $TESSOR_HOME when that is set).";
inline constexpr char SummaryEachUser[] = "each user's ~/.local/share/Tessor";
inline constexpr char SummaryRemove[] =
    "To remove Tessor, choose \"%s\" in the applications menu or run %s. Your data files are kept.";
inline constexpr char StartNow[] = "&Start Tessor";
inline constexpr char Close[] = "&Close";

// Command line.
inline constexpr char Usage[] =
    "Usage: setup [--prefix DIR] [--unattended] [--user]\n"
    "  --prefix DIR   install into DIR (proposed in the directory dialog)\n"
    "  --unattended   accept the licence, ask nothing, keep existing data files\n"
    "  --user         install for this user even when run as root\n";

// tr() of a table text, with %s filled in order.
QString Text(const char* text);
QString Format(const char* text, const QString& a);
QString Format(const char* text, const QString& a, const QString& b);

}  // namespace tessor::setup::str
