/*
 * Shows a modeless window with three centred lines (sending, the document name, the device and
 * port) above a label for the page being sent. It also serves as the job's observer: PageStarting
 * shows the page label and KeepGoing reports whether Cancel was pressed. Both pump pending events,
 * so the window repaints and a Cancel click is seen while the job runs.
 */
#include "ui/print/print_progress_dlg.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/strings.h"
#include "ui/print/print_strings.h"

namespace tessor {

CPrintProgressDlg::CPrintProgressDlg(const QString& documentName, const QString& device, const QString& port,
                                     QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(str::Tr(str::AppTitle));
    // Modeless, so the job keeps running its pages while the window stays up.
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    for (const QString& text : {str::Tr(str::Sending), documentName,
                                str::Format(str::SendingTo, device.toStdString(), port.toStdString())}) {
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignHCenter);
        layout->addWidget(label);
    }
    m_page = new QLabel(this);
    m_page->setAlignment(Qt::AlignHCenter);
    layout->addWidget(m_page);
    m_cancel = new QPushButton(str::Tr(str::CancelButtonText), this);
    // Cancel only sets the flag; the job stops when it next asks KeepGoing.
    connect(m_cancel, &QPushButton::clicked, this, [this] { Cancel(); });
    layout->addWidget(m_cancel, 0, Qt::AlignHCenter);
    setMinimumWidth(fontMetrics().averageCharWidth() * 40);
}

void CPrintProgressDlg::PageStarting(const std::string& label) {
    m_page->setText(QString::fromStdString(label));
    // Events are processed here so the new label is painted before the page's work begins.
    QCoreApplication::processEvents();
}

bool CPrintProgressDlg::KeepGoing() {
    QCoreApplication::processEvents();
    return !m_cancelled;
}

}  // namespace tessor
