/*
 * Shows a modal list of lottery names with OK and Cancel. Run returns the current row when the
 * dialog is accepted and -1 otherwise. OK is enabled only while a row is current, and a
 * double-click accepts directly.
 */
#include "ui/updates/lottery_chooser_dlg.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/strings.h"

namespace tessor {

CLotteryChooserDlg::CLotteryChooserDlg(const QStringList& names, int preselected, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(str::Tr(str::OpenLotteryTitle));
    m_list = new QListWidget(this);
    m_list->addItems(names);
    // An out-of-range preselection leaves no row current, so OK starts disabled until the user
    // picks one.
    if (preselected >= 0 && preselected < names.size()) m_list->setCurrentRow(preselected);
    m_list->setMinimumWidth(m_list->fontMetrics().averageCharWidth() * 36);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* ok = box->button(QDialogButtonBox::Ok);
    ok->setEnabled(m_list->currentRow() >= 0);
    connect(m_list, &QListWidget::currentRowChanged, ok, [ok](int row) { ok->setEnabled(row >= 0); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(box);
}

int CLotteryChooserDlg::Run() {
    if (exec() != QDialog::Accepted) return -1;
    // The row is an index into the names in the order they were passed, so it matches the caller's
    // list.
    return m_list->currentRow();
}

}  // namespace tessor
