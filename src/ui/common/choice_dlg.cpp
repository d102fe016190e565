/*
 * Asks for one of several options, shown as radio buttons under a wrapped text with only an OK
 * button. Run returns the index of the checked option.
 */
#include "ui/common/choice_dlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tessor {

CChoiceDlg::CChoiceDlg(const QString& title, const QString& text, const QStringList& options, int preselected,
                       QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(text, this);
    label->setWordWrap(true);
    label->setMinimumWidth(label->fontMetrics().averageCharWidth() * 40);
    layout->addWidget(label);
    layout->addSpacing(4);
    for (int i = 0; i < options.size(); ++i) {
        auto* radio = new QRadioButton(options[i], this);
        // Sibling radio buttons exclude each other. A preselected value outside 0..size-1 leaves
        // none checked, and Run then returns -1 even after OK unless one is clicked.
        radio->setChecked(i == preselected);
        m_options.push_back(radio);
        layout->addWidget(radio);
    }
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addSpacing(4);
    layout->addWidget(box);
}

int CChoiceDlg::Run() {
    // Escape or closing the window rejects, which gives -1.
    if (exec() != QDialog::Accepted) return -1;
    for (int i = 0; i < m_options.size(); ++i)
        if (m_options[i]->isChecked()) return i;
    return -1;
}

}  // namespace tessor
