#pragma once
// Where the explaining dialogs (guided tour, quick start wizard) sit: low in the window they talk about,
// clear of the category list on the left and the button column on the right, so the title, the bars, the
// filter figures and the buttons stay in view.

#include <QRect>
#include <QWidget>

#include <algorithm>

namespace tessor {

inline void PlaceLowInFrame(QWidget* dialog) {
    QWidget* frame = dialog ? dialog->parentWidget() : nullptr;
    if (!frame) return;
    const QRect area = frame->window()->geometry();
    const QSize size = dialog->frameGeometry().size();
    constexpr int buttonColumn = 150;
    const int x = std::min(area.center().x() - size.width() / 2 + area.width() / 10,
                           area.right() - size.width() - buttonColumn);
    dialog->move(std::max(area.left(), x), std::max(area.top(), area.bottom() - size.height() - 40));
}

}  // namespace tessor
