#include "ui/filters/save_filter_set_dlg.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "filters/filter_set.h"
#include "ui/filters/filters_strings.h"

namespace tessor {

// Shows the filter set title in an editable line, plus two radio buttons that choose between
// saving a new set and updating the current one. Title and Update read the result once the dialog
// is accepted. The caller's title is preselected, so typing replaces it, and the update flag picks
// which button starts checked. Both buttons have the group box as parent and are auto-exclusive,
// so exactly one stays checked.
CSaveFilterSetDlg::CSaveFilterSetDlg(const QString& title, bool update, QWidget* parent) : QDialog(parent) {
    setWindowTitle(str::Tr(str::SaveFilterSetTitle));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_title = new QLineEdit(title, this);
    // QLineEdit truncates a passed-in title longer than MaxFilterSetTitleLength to that length and
    // stops the user typing past it.
    m_title->setMaxLength(int(MaxFilterSetTitleLength));
    m_title->setMinimumWidth(QFontMetrics(m_title->font()).averageCharWidth() * 40);
    m_title->selectAll();

    auto* saveAs = new QGroupBox(str::Tr(str::SaveAs), this);
    m_new = new QRadioButton(str::Tr(str::NewFilterSet), saveAs);
    m_update = new QRadioButton(str::Tr(str::UpdateCurrentSet), saveAs);
    (update ? m_update : m_new)->setChecked(true);
    auto* saveAsLayout = new QHBoxLayout(saveAs);
    saveAsLayout->addWidget(m_new);
    saveAsLayout->addWidget(m_update);
    saveAsLayout->addStretch(1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(str::Tr(str::OK));
    buttons->button(QDialogButtonBox::Cancel)->setText(str::Tr(str::Cancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(str::Tr(str::FilterSetTitleLabel), this));
    layout->addWidget(m_title);
    layout->addWidget(saveAs);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString CSaveFilterSetDlg::Title() const {
    return m_title->text();
}

// One of the two buttons is always checked, so false means the user chose a new set.
bool CSaveFilterSetDlg::Update() const {
    return m_update->isChecked();
}

}  // namespace tessor
