#include "ui/print/print_preview_dlg.h"

#include <QDialogButtonBox>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/strings.h"
#include "ui/print/print_strings.h"

namespace tessor {

CPrintPreviewDlg::CPrintPreviewDlg(QPrinter* printer, const QString& documentName,
                                   std::function<void(QPrinter*)> paint, bool offerPrint, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(str::Format(str::PreviewTitle, documentName.toStdString()));
    auto* layout = new QVBoxLayout(this);
    m_preview = new QPrintPreviewWidget(printer, this);
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this,
            [paint = std::move(paint)](QPrinter* p) { paint(p); });
    m_preview->fitInView();
    layout->addWidget(m_preview, 1);
    auto* buttons = new QDialogButtonBox(this);
    if (offerPrint) {
        auto* print = buttons->addButton(str::Tr(str::PrintButtonText), QDialogButtonBox::AcceptRole);
        print->setDefault(true);
    }
    buttons->addButton(str::Tr(str::CloseButton), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(700, 800);
}

}  // namespace tessor
