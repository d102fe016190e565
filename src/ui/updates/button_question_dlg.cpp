/*
 * Builds a modal question with a warning icon, a selectable text label and a right-aligned row of
 * push buttons, one for each caption given. Clicking a button records its index and accepts the
 * dialog, so Run returns that index. Any other way of ending the dialog, such as Escape or the
 * close box, returns -1.
 */
#include "ui/updates/button_question_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tessor {

CButtonQuestionDlg::CButtonQuestionDlg(const QString& title, const QString& text, const QStringList& buttons,
                                       QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(title);
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    auto* label = new QLabel(text, this);
    // A reason added below the fixed lines (an address, a network error) may be long: it wraps.
    for (const QString& line : text.split(u'\n')) {
        // One line longer than 64 characters is enough to turn on wrapping. The minimum width of
        // 64 average characters keeps the wrapped label from shrinking to a narrow column.
        if (line.size() <= 64) continue;
        label->setWordWrap(true);
        label->setMinimumWidth(label->fontMetrics().averageCharWidth() * 64);
        break;
    }
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(label, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (int i = 0; i < buttons.size(); ++i) {
        auto* button = new QPushButton(buttons[i], this);
        // The first caption is the default button, so Enter answers with index 0.
        button->setDefault(i == 0);
        connect(button, &QPushButton::clicked, this, [this, i] {
            m_choice = i;
            accept();
        });
        row->addWidget(button);
        m_buttons << button;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(row);
}

int CButtonQuestionDlg::Run() {
    // The choice is reset on each run, so a dialog shown again after a click still returns -1 when
    // it is closed.
    m_choice = -1;
    exec();
    return m_choice;
}

}  // namespace tessor
