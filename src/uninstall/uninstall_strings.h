#pragma once
// The uninstaller's texts, exactly as the user sees them.

namespace tessor::uninstall::str {

inline constexpr char MainTitle[] = "Uninstall Tessor";
inline constexpr char ConfirmLines[][48] = {
    "Choose OK to remove Tessor from Windows", "or choose exit to cancel Uninstall.",
    "Once OK is selected there will be no",    "further opportunity to stop the process",
    "of uninstalling Tessor files. ",
};
inline constexpr char Ok[] = "OK";
inline constexpr char ExitUninstall[] = "Exit Uninstall";
inline constexpr char PleaseWait[] = "Please wait...";
inline constexpr char NotFromHere[] = "Uninstall cannot be run from this directory.";
inline constexpr char ProgramRunning[] = "The uninstall program cannot be run while\nTessor is running.";
// The name the uninstaller's own file name must begin.
inline constexpr char OwnName[] = "Untessor.exe";

inline constexpr char Usage[] =
    "Usage: Untessor [--unattended]\n"
    "  --unattended   remove without asking (scripted removal)\n";

}  // namespace tessor::uninstall::str
