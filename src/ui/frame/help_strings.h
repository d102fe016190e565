/*
 * Translatable texts of the help search; QT_TRANSLATE_NOOP marks each for translation in the
 * "Tessor" context and leaves the text itself as it is.
 */
#pragma once
// Texts of the help viewer's search.

#include "ui/common/strings.h"

namespace tessor::str {

inline constexpr const char* HelpSearchLabel = QT_TRANSLATE_NOOP("Tessor", "&Search:");
inline constexpr const char* HelpSearchButton = QT_TRANSLATE_NOOP("Tessor", "&Find");
inline constexpr const char* HelpSearchResults = QT_TRANSLATE_NOOP("Tessor", "Pages that mention \"%1\"");
inline constexpr const char* HelpSearchNothing = QT_TRANSLATE_NOOP("Tessor", "No page mentions \"%1\".");

}  // namespace tessor::str
