#pragma once
// A dialog's "Help" button asks for help the way F1 does: the main frame answers every F1 outside its own
// window with the page of the window that holds the focus, so the button needs no link to the frame.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>

namespace tessor {

inline void ConnectHelpButton(QAbstractButton* button) {
    QObject::connect(button, &QAbstractButton::clicked, button, [button] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QCoreApplication::sendEvent(button, &press);
    });
}

}  // namespace tessor
