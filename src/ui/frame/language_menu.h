#pragma once
// The language the windows speak: the "Language" choice of the View menu (read at the next start) and the
// note that the help pages are English.

class QMenu;
class QWidget;

namespace tessor {

class SettingsStore;

// Adds the "Language" sub-menu: "System" and each language by its own name, the setting's choice ticked.
// A new choice is saved and takes effect the next time the program starts.
void AddLanguageMenu(QMenu* parent, SettingsStore& store);

// The first time help opens in a language other than English, says once that the pages are English.
void NoteHelpLanguageOnce(QWidget* parent, SettingsStore& store);

}  // namespace tessor
