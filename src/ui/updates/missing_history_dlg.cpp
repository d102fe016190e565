/*
 * Asks what to do about a lottery without history, with an information icon, the wrapped message
 * and two buttons, the first being the default. Run returns 0 for the first button, 1 for the
 * second and -1 when the dialog is closed otherwise. AddMissingHistoryDialog registers a factory
 * on the prompt that builds and runs this dialog for the MissingHistory message.
 */
#include "ui/updates/missing_history_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "lottery/messages.h"
#include "ui/common/engine_text.h"
#include "ui/common/qt_prompt.h"

namespace tessor {

CMissingHistoryDlg::CMissingHistoryDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(str::TrEngine(msg::MissingHistoryTitle));
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    auto* text = new QLabel(str::TrEngine(msg::MissingHistory), this);
    text->setWordWrap(true);
    text->setMinimumWidth(300);

    m_now = new QPushButton(str::TrEngine(msg::DownloadHistoryNow), this);
    m_later = new QPushButton(str::TrEngine(msg::DownloadHistoryLater), this);
    m_now->setDefault(true);
    connect(m_now, &QPushButton::clicked, this, [this] {
        m_choice = 0;
        accept();
    });
    connect(m_later, &QPushButton::clicked, this, [this] {
        m_choice = 1;
        accept();
    });

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_now);
    buttons->addWidget(m_later);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setLayout(layout);
}

int CMissingHistoryDlg::Run() {
    // The choice is reset on each run, so closing by Escape or the close box gives -1.
    m_choice = -1;
    exec();
    return m_choice;
}

void AddMissingHistoryDialog(CQtPrompt& prompt) {
    // Each time the prompt asks, a new dialog is built on the stack under the given parent and
    // destroyed once it has answered.
    prompt.SetChoiceDialog(msg::MissingHistory, [](QWidget* parent) {
        CMissingHistoryDlg dlg(parent);
        return dlg.Run();
    });
}

}  // namespace tessor
