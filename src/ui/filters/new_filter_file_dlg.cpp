/*
 * Asks for a new filter file's name in a single line edit with OK and Cancel, and callers read it
 * with Name once the dialog is accepted. The edit is capped four characters below
 * MaxFilterFileNameLength.
 */
#include "ui/filters/new_filter_file_dlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "filters/filter_file.h"
#include "ui/filters/filters_strings.h"

namespace tessor {

CNewFilterFileDlg::CNewFilterFileDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(str::Tr(str::NewFilterFileTitle));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_name = new QLineEdit(this);
    // The lottery file keeps the name with its ".fNN" in a short field.
    m_name->setMaxLength(int(MaxFilterFileNameLength) - 4);
    // The width is set for about 24 average characters of the current font, independent of the
    // length cap.
    m_name->setMinimumWidth(QFontMetrics(m_name->font()).averageCharWidth() * 24);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(str::Tr(str::OK));
    buttons->button(QDialogButtonBox::Cancel)->setText(str::Tr(str::Cancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(str::Tr(str::EnterNewFileName), this));
    layout->addWidget(m_name);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Returns the text exactly as typed, with no extension added and no trimming. It is empty if the
// user typed nothing.
QString CNewFilterFileDlg::Name() const {
    return m_name->text();
}

}  // namespace tessor
