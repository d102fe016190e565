#pragma once
// Where the explaining dialogs (guided tour, quick start wizard) sit: in the lower right corner of the
// window they talk about, so the title, the bars and the top of the filters window stay in view.

#include <QRect>
#include <QWidget>

#include <algorithm>

namespace tessor {

inline void PlaceInLowerRightCorner(QWidget* dialog) {
    QWidget* frame = dialog ? dialog->parentWidget() : nullptr;
    if (!frame) return;
    const QRect area = frame->window()->geometry();
    const QSize size = dialog->frameGeometry().size();
    dialog->move(std::max(area.left(), area.right() - size.width() - 16),
                 std::max(area.top(), area.bottom() - size.height() - 40));
}

}  // namespace tessor
