#pragma once
// The fonts of the frame's bars and of the statistics views.

#include <QFont>

namespace tessor {

// "MS Sans Serif" of height 13 pixels (or the nearest sans-serif face), normal or bold.
QFont BarFont(bool bold);
// Courier New (or the nearest fixed-pitch face) at 7/8 of the application's base text height.
QFont StatisticsFont(bool bold);

}  // namespace tessor
