/*
 * Builds the bar and statistics fonts, both derived from the application font so they follow the
 * platform's text settings.
 */
#include "ui/common/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

namespace tessor {

QFont BarFont(bool bold) {
    QFont font = QApplication::font();
    font.setFamilies(
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), font.family()});
    font.setPixelSize(13);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

QFont StatisticsFont(bool bold) {
    const QFont base = QApplication::font();
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamilies({QStringLiteral("Courier New"), font.family()});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    const int basePixels = QFontInfo(base).pixelSize();
    // Example: a 16-pixel base gives 16*7/8 = 14, and a 15-pixel base truncates to 13. The floor
    // of 8 holds for very small bases.
    font.setPixelSize(std::max(8, basePixels * 7 / 8));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

}  // namespace tessor
