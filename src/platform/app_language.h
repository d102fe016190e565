#pragma once
// The language of the windows: the program's own translations (tessor_xx.qm) and Qt's (qtbase_xx.qm),
// chosen by the "Language" setting or, by default, the system's languages. Texts only: dates, numbers and
// money keep the program's own forms in every language.

#include <QString>
#include <QStringList>

#include <vector>

class QCoreApplication;

namespace tessor::language {

struct Language {
    const char* code;        // "de"; the translation files are named after it
    const char* nativeName;  // shown as is in every language: "Deutsch"
};

// The languages the program is translated into, English (the texts in the code) not counted.
const std::vector<Language>& Translated();

// The setting's values besides a language code: follow the system, or the texts as written.
inline constexpr char SystemSetting[] = "System";
inline constexpr char EnglishCode[] = "en";

// The language to use: the one the setting names, else the first of the system's languages the program
// has (English when English comes first or none matches). Returns a code of Translated() or "en".
QString Resolve(const QString& setting, const QStringList& systemLanguages);

// Where the program's .qm files are looked for: beside the program (installation folder), then
// share/tessor/translations above it (package and build tree).
QStringList Folders(const QString& programDir);

// Loads and installs the translations of the resolved language into the application; returns the code in
// use ("en" when nothing was loaded). Safe to call once, after the application object exists.
QString Install(QCoreApplication& app, const QString& setting);

// The code Install() put in use ("en" before it ran).
QString Current();

// The "Language" value in the user's own settings (the companion programs have no store of their own).
QString UserSetting();

}  // namespace tessor::language
