/*
 * Builds a modal dialog that asks for a line-set title and whether to save as a new set or update
 * the current one. When updateEnabled is false the update option is disabled and New is checked,
 * whatever updateSelected says. The overridden accept refuses an empty title, so once exec()
 * returns Accepted, Title() is non-empty and Update() tells which option was chosen.
 */
#include "ui/lines/save_line_set_dlg.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/lines/lines_strings.h"

namespace tessor {

CSaveLineSetDlg::CSaveLineSetDlg(const QString& title, bool updateEnabled, bool updateSelected, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(str::Tr(str::SaveLineSetTitle));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_title = new QLineEdit(title, this);
    // Wide enough for about 40 average characters.
    m_title->setMinimumWidth(m_title->fontMetrics().averageCharWidth() * 40);
    m_title->selectAll();

    auto* saveAs = new QGroupBox(str::Tr(str::SaveAsGroup), this);
    m_new = new QRadioButton(str::Tr(str::NewLineSet), saveAs);
    m_update = new QRadioButton(str::Tr(str::UpdateCurrentLineSet), saveAs);
    m_update->setEnabled(updateEnabled);
    (updateEnabled && updateSelected ? m_update : m_new)->setChecked(true);
    auto* saveAsLayout = new QHBoxLayout(saveAs);
    saveAsLayout->addWidget(m_new);
    saveAsLayout->addWidget(m_update);
    saveAsLayout->addStretch(1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setText(str::Tr(str::OK));
    buttons->button(QDialogButtonBox::Cancel)->setText(str::Tr(str::Cancel));
    // Routed to the override rather than to QDialog::accept, so the empty-title check also applies
    // to OK.
    connect(buttons, &QDialogButtonBox::accepted, this, &CSaveLineSetDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(str::Tr(str::LineSetTitleLabel), this));
    layout->addWidget(m_title);
    layout->addWidget(saveAs);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString CSaveLineSetDlg::Title() const {
    return m_title->text();
}

bool CSaveLineSetDlg::Update() const {
    return m_update->isChecked();
}

void CSaveLineSetDlg::accept() {
    // A set needs a title: OK with an empty edit does nothing.
    if (m_title->text().isEmpty()) {
        m_title->setFocus();
        return;
    }
    QDialog::accept();
}

}  // namespace tessor
