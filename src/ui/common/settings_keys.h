#pragma once
// The per-user settings of the windowed program: sections, keys and the value each key has until it is
// first written.

#include <QDir>
#include <string>

#include "lottery/ports.h"

namespace tessor::settings {

inline constexpr const char* Settings = "Settings";
inline constexpr const char* Display = "Display";

// "Settings"
inline constexpr const char* CurrentLottery = "CurrentLottery";  // string, empty: the lottery file in use
inline constexpr const char* DateFormat = "DateFormat";          // int 1 DD/MM/YYYY, 2 MM/DD/YYYY
inline constexpr int DateFormatDefault = 1;
inline constexpr const char* Tour = "Tour";  // int, non-zero: the guided tour starts after start-up
inline constexpr int TourDefault = 1;
inline constexpr const char* SearchDir = "SearchDir";  // string: last folder a working file was copied to
inline constexpr const char* Orient = "Orient";        // printing options
inline constexpr int OrientDefault = 1;
inline constexpr const char* InvertPrint = "InvertPrint";
inline constexpr int InvertPrintDefault = 0;
inline constexpr const char* SideMargin = "SideMargin";
inline constexpr int SideMarginDefault = 30;
inline constexpr const char* TopMargin = "TopMargin";
inline constexpr int TopMarginDefault = 30;
// string: "System" (or empty) follows the system's language, "en" keeps English, else a language code
inline constexpr const char* Language = "Language";
// string: the language the note "the help pages are in English" was last shown in
inline constexpr const char* HelpLanguageNote = "HelpLanguageNote";

// The folder working files are copied to until the user picks one: the home folder (a drive root means
// nothing here).
inline std::string SearchDirDefault() {
    return QDir::homePath().toStdString();
}

// "Display": window placements, by child window index after "Main", and the child window order.
inline constexpr const char* MainPlacement = "Main";
inline constexpr const char* ChildPlacement[6] = {"Filters",     "GroupStats", "DrawsStats",
                                                  "NumberStats", "PairsStats", "TriadsStats"};
inline constexpr const char* WindowOrder = "WindowOrder";

}  // namespace tessor::settings
