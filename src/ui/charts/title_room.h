#pragma once
// Small dialogs whose content is narrower than their caption: a window manager cuts a caption that does
// not fit, so such a dialog is made at least as wide as its caption in the title bar's font, with room for
// the icon and the title bar's buttons.

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

namespace tessor {

inline void MakeRoomForTitle(QWidget* dialog) {
    constexpr int TitleBarButtons = 140;
    const QFontMetrics fm(QApplication::font("QMdiSubWindowTitleBar"));
    dialog->setMinimumWidth(fm.horizontalAdvance(dialog->windowTitle()) + TitleBarButtons);
}

}  // namespace tessor
