/*
 * Builds a dialog with one short number edit per number (two for a pair, three for a triad) and
 * checks them on OK. Confirm walks the edits in order and stops at the first that is out of range
 * or repeats an earlier one. It then warns through the prompt and puts the cursor in that edit.
 * Only when every edit passes are the numbers handed to the owner's accept callback, whose false
 * answer keeps the dialog open.
 */
#include "ui/charts/add_combo_dlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/charts/charts_strings.h"
#include "ui/charts/title_room.h"

namespace tessor {

CAddComboDlg::CAddComboDlg(int size, int highestNumber, Prompt& prompt, QWidget* parent)
    : QDialog(parent), m_highest(highestNumber), m_prompt(prompt) {
    // A size of 3 gives the triad title; any other size gives the pair title.
    setWindowTitle(str::Tr(size == 3 ? str::AddTriadTitle : str::AddPairTitle));
    MakeRoomForTitle(this);
    auto* main = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    // Wide enough for four digits plus a margin, which leaves room for the three digits the edit
    // accepts.
    const int width = fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12;
    for (int i = 0; i < size; ++i) {
        auto* edit = new QLineEdit(this);
        edit->setMaxLength(3);
        // While typing, the validator allows 0..999; the lottery's own range is checked only in
        // Confirm.
        edit->setValidator(new QIntValidator(0, 999, edit));
        edit->setFixedWidth(width);
        m_edits.push_back(edit);
        row->addWidget(edit);
    }
    row->addStretch();
    main->addLayout(row);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(str::Tr(str::ChartOk), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(str::Tr(str::ChartCancel), QDialogButtonBox::RejectRole);
    // OK goes through Confirm rather than straight to accept, so bad input leaves the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &CAddComboDlg::Confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    main->addWidget(buttons);
}

void CAddComboDlg::Confirm() {
    std::vector<int> numbers;
    for (QLineEdit* edit : m_edits) {
        bool ok = false;
        // Empty or non-numeric text makes ok false; with a highest number of 49, "50" and "0" are
        // refused as well.
        const int v = edit->text().trimmed().toInt(&ok);
        if (!ok || v < 1 || v > m_highest) {
            m_prompt.Tell(str::Tr(str::InvalidNumber).toStdString(), Icon::Warning);
            edit->setFocus();
            edit->selectAll();
            return;
        }
        // Compared only with the numbers already accepted; for 7, 12, 7 the third edit is the one
        // flagged.
        if (std::find(numbers.begin(), numbers.end(), v) != numbers.end()) {
            m_prompt.Tell(str::Tr(str::SameNumberTwice).toStdString(), Icon::Warning);
            edit->setFocus();
            edit->selectAll();
            return;
        }
        numbers.push_back(v);
    }
    // With no callback set, valid and distinct numbers alone are enough to accept.
    if (m_accept && !m_accept(numbers)) return;
    accept();
}

}  // namespace tessor
