#pragma once
// Texts of the language choice and of the note on the help pages' language.

#include "ui/common/strings.h"

namespace tessor::str {

inline constexpr const char* MenuLanguage = QT_TRANSLATE_NOOP("Tessor", "&Language");
inline constexpr const char* LanguageSystem = QT_TRANSLATE_NOOP("Tessor", "&System");
inline constexpr const char* PromptLanguage =
    QT_TRANSLATE_NOOP("Tessor", "Choose the language of the menus and dialogs (from the next start)");
inline constexpr const char* LanguageNextStart =
    QT_TRANSLATE_NOOP("Tessor", "The language changes the next time Tessor starts.");
// Shown once per language, the first time help opens in a language the help pages are not written in.
inline constexpr const char* HelpInEnglish = QT_TRANSLATE_NOOP(
    "Tessor",
    "The help pages are written in English only. The names of menus and buttons they mention are\n"
    "the English ones; the program shows them in your language.");

}  // namespace tessor::str
