/*
 * Holds the update windows' texts as untranslated source strings, marked with QT_TRANSLATE_NOOP so
 * the translation tools collect them. Callers translate them when used, through str::Tr.
 */
#pragma once
// Texts of the update windows that the update engine does not carry itself.

#include <QtGlobal>

namespace tessor::str {

// %d is filled in by the caller with the count.
inline constexpr const char* DrawsRead = QT_TRANSLATE_NOOP("Tessor", "Draws read: %d");
inline constexpr const char* UpdateSourceTitle = QT_TRANSLATE_NOOP("Tessor", "Update Source");
inline constexpr const char* UpdateSourceText = QT_TRANSLATE_NOOP(
    "Tessor",
    "Lottery data are downloaded from this location. It is the address of a web server (http:// or "
    "https://) or of a folder (file://) that holds the index file updates/updates.txt.");
// The & marks the mnemonic letter of the button.
inline constexpr const char* UpdateSourceBundled = QT_TRANSLATE_NOOP("Tessor", "&Bundled Source");
inline constexpr const char* UpdateSourceDeadline = QT_TRANSLATE_NOOP("Tessor", "&Time allowed for each file:");
inline constexpr const char* UpdateSourceSeconds = QT_TRANSLATE_NOOP("Tessor", "seconds");

}  // namespace tessor::str
