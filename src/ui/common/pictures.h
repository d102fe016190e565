#pragma once
// The program's pictures, drawn in code: the tool bar images, the splash picture and the program's icon.

#include <QIcon>
#include <QPixmap>

namespace tessor {

// The 24 x 24 image of a standard tool bar button, by command number.
QIcon ToolIcon(int commandId);
// The 350 x 250 start-up picture with the program's name.
QPixmap SplashPicture();
// The program's icon (a few lottery balls).
QIcon ProgramIcon();

}  // namespace tessor
