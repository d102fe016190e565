/*
 * Builds a modal single-choice list. The entries fill a list widget, OK is enabled only while a
 * row is current, and Run turns acceptance into the current row index.
 */
#include "ui/common/list_choice_dlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/strings.h"

namespace tessor {

CListChoiceDlg::CListChoiceDlg(const QString& title, const QString& label, const QStringList& entries,
                               const QString& okText, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(title);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_list = new QListWidget(this);
    m_list->addItems(entries);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // With no entries no row is current, so OK starts disabled and only Cancel can close the
    // dialog.
    if (!entries.isEmpty()) m_list->setCurrentRow(0);
    const QFontMetrics fm(m_list->font());
    // The list is at least about forty average characters wide, whatever the entries' lengths.
    m_list->setMinimumWidth(fm.averageCharWidth() * 40);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setText(okText.isEmpty() ? str::Tr(str::OK) : okText);
    m_ok->setEnabled(!entries.isEmpty());
    buttons->button(QDialogButtonBox::Cancel)->setText(str::Tr(str::Cancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double click on an item accepts at once, just as OK does.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    // Row -1 means no current item, and OK is disabled for it.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) { m_ok->setEnabled(row >= 0); });

    auto* layout = new QVBoxLayout(this);
    if (!label.isEmpty()) layout->addWidget(new QLabel(label, this));
    layout->addWidget(m_list);
    layout->addWidget(buttons);
}

int CListChoiceDlg::Run() {
    // Cancel, Escape and closing the window all reject, giving -1.
    if (exec() != QDialog::Accepted) return -1;
    return m_list->currentRow();
}

}  // namespace tessor
