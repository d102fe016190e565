/*
 * Declares the texts of the layout helper as constants that Qt's translation tools can find.
 * QT_TRANSLATE_NOOP only marks each source text for translation, so every pointer holds the
 * untranslated English text, and the translation is looked up wherever the text is shown.
 */
#pragma once
// The texts of the layout helper in "Coupon Layout" (context "Tessor", see ui/common/strings.h).

#include "ui/common/strings.h"

namespace tessor::str {

inline constexpr const char* LayoutHelper = QT_TRANSLATE_NOOP("Tessor", "Layout helper");
inline constexpr const char* HelperBoards = QT_TRANSLATE_NOOP("Tessor", "Boards:");
inline constexpr const char* HelperBoardsAcross = QT_TRANSLATE_NOOP("Tessor", "Boards across:");
inline constexpr const char* HelperBoardOffset = QT_TRANSLATE_NOOP("Tessor", "Board offset:");
// The tip gives the meaning of the two offset values, one for moving across and one for moving
// down, so it should stay next to the offset fields it describes.
inline constexpr const char* HelperBoardOffsetTip = QT_TRANSLATE_NOOP(
    "Tessor", "x: from one board to the next one across; y: from one row of boards to the next one down.");
inline constexpr const char* HelperColumns = QT_TRANSLATE_NOOP("Tessor", "Columns:");
inline constexpr const char* HelperRows = QT_TRANSLATE_NOOP("Tessor", "Rows:");
inline constexpr const char* HelperPitch = QT_TRANSLATE_NOOP("Tessor", "Number pitch:");
// The pitch tip uses the same x/y convention as the board offset tip above, but it measures the
// step between single numbers rather than between boards.
inline constexpr const char* HelperPitchTip =
    QT_TRANSLATE_NOOP("Tessor", "x: from one number to the next across; y: from one number to the next down.");
inline constexpr const char* HelperOrder = QT_TRANSLATE_NOOP("Tessor", "Numbers run:");
inline constexpr const char* HelperAcross = QT_TRANSLATE_NOOP("Tessor", "Across");
inline constexpr const char* HelperDown = QT_TRANSLATE_NOOP("Tessor", "Down");
// The "&" makes the next letter the button's keyboard mnemonic in Qt and is not displayed, so a
// translation should keep one "&" in it.
inline constexpr const char* HelperGenerate = QT_TRANSLATE_NOOP("Tessor", "&Generate");
inline constexpr const char* HelperGenerateTip = QT_TRANSLATE_NOOP(
    "Tessor", "Fills in every number and board position of the board shown; each stays editable.");
// This is a tip text like the others, but it is declared without the Helper prefix.
inline constexpr const char* SolidBlockTip =
    QT_TRANSLATE_NOOP("Tessor", "Width, height of the printed mark.");

}  // namespace tessor::str
