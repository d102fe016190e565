/*
 * Builds a modal dialog for typing one lottery line: six main-number edits and two bonus edits,
 * filled in from the initial line and enabled according to the LineShape. Typing two characters
 * moves the focus to the next enabled tab stop, so a whole line can be keyed in without Tab. Save
 * checks each enabled edit against the shape's ranges, refuses repeated numbers, sorts the main
 * numbers and accepts the dialog, after which Entry() holds the result. Close rejects the dialog
 * and leaves the initial line in m_entry.
 */
#include "ui/lines/lottery_entry_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "lottery/ports.h"
#include "ui/lines/lines_strings.h"

namespace tessor {

CLotteryEntryDlg::CLotteryEntryDlg(const LineShape& shape, const Line& initial, Prompt& prompt, QWidget* parent)
    : QDialog(parent), m_shape(shape), m_prompt(prompt), m_entry(initial) {
    setWindowTitle(str::Tr(str::LotteryEntryTitle));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // Each edit holds at most two characters, right-aligned, and is sized for three zero widths
    // plus 14 px of frame and margin.
    auto makeEdit = [this](int value) {
        auto* edit = new QLineEdit(QString::number(value), this);
        edit->setMaxLength(2);
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 14);
        return edit;
    };
    auto* entryRow = new QHBoxLayout;
    entryRow->addWidget(new QLabel(str::Tr(str::EntryLabel), this));
    // Slots 0-5 of a Line are the main numbers and slots 6-7 the bonus numbers; disabled edits
    // still show whatever the initial line held there.
    for (std::size_t i = 0; i < m_numbers.size(); ++i) {
        m_numbers[i] = makeEdit(initial[int(i)]);
        entryRow->addWidget(m_numbers[i]);
    }
    // The first five edits are always enabled; only the sixth depends on numbersDrawn, and Save
    // reads just the first numbersDrawn edits.
    m_numbers[5]->setEnabled(shape.numbersDrawn == 6);
    auto* bonusRow = new QHBoxLayout;
    m_bonusLabel = new QLabel(str::Tr(str::BonusLabel), this);
    bonusRow->addWidget(m_bonusLabel);
    for (std::size_t i = 0; i < m_bonus.size(); ++i) {
        m_bonus[i] = makeEdit(initial[6 + int(i)]);
        bonusRow->addWidget(m_bonus[i]);
    }
    bonusRow->addStretch(1);
    m_bonusLabel->setEnabled(shape.separateBonusSet);
    m_bonus[0]->setEnabled(shape.separateBonusSet);
    // The second bonus edit needs both a separate bonus set and two bonus balls, the same
    // condition under which Save reads it.
    m_bonus[1]->setEnabled(shape.separateBonusSet && shape.bonusBallsDrawn == 2);

    // Two characters typed: on to the next control of the tab order, its text selected.
    for (QLineEdit* edit : {m_numbers[0], m_numbers[1], m_numbers[2], m_numbers[3], m_numbers[4], m_numbers[5],
                            m_bonus[0], m_bonus[1]}) {
        connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString& text) {
            // A single character, or an emptied edit, keeps the focus; textEdited fires only on
            // user edits, so filled-in values never move it.
            if (text.size() < 2) return;
            QWidget* next = edit->nextInFocusChain();
            // Walks the focus chain past disabled widgets and widgets that take no tab focus;
            // arriving back at edit ends the loop when no other widget qualifies.
            while (next && next != edit && (!next->isEnabled() || !(next->focusPolicy() & Qt::TabFocus)))
                next = next->nextInFocusChain();
            if (!next) return;
            next->setFocus(Qt::TabFocusReason);
            // Selecting the next edit's text lets the next two keystrokes replace it.
            if (auto* line = qobject_cast<QLineEdit*>(next)) line->selectAll();
        });
    }

    m_save = new QPushButton(str::Tr(str::SaveButton), this);
    m_save->setDefault(true);
    auto* close = new QPushButton(str::Tr(str::CloseButton), this);
    connect(m_save, &QPushButton::clicked, this, &CLotteryEntryDlg::Save);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_save);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entryRow);
    layout->addLayout(bonusRow);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_numbers[0]->setFocus();
    m_numbers[0]->selectAll();
}

// Shows the warning, then gives the focus back to the offending edit with its text selected;
// always returns false.
bool CLotteryEntryDlg::Reject(QLineEdit* edit, const char* text) {
    m_prompt.Tell(str::Tr(text).toStdString(), Icon::Warning);
    edit->setFocus();
    edit->selectAll();
    return false;
}

void CLotteryEntryDlg::Save() {
    // The line is built in a fresh Line, so m_entry changes only when every check passes.
    Line line;
    auto read = [](QLineEdit* edit, int* value) {
        bool ok = false;
        *value = edit->text().trimmed().toInt(&ok);
        return ok;
    };
    for (int i = 0; i < m_shape.numbersDrawn; ++i) {
        int value = 0;
        QLineEdit* edit = m_numbers[std::size_t(i)];
        // Blank or non-numeric text fails toInt; e.g. with highestNumber 49, both "50" and "0" are
        // refused.
        if (!read(edit, &value) || value < 1 || value > m_shape.highestNumber) {
            Reject(edit, str::InvalidEntryValue);
            return;
        }
        line[i] = std::uint8_t(value);
    }
    const int bonusCount = m_shape.separateBonusSet ? m_shape.bonusBallsDrawn : 0;
    for (int b = 0; b < bonusCount; ++b) {
        int value = 0;
        QLineEdit* edit = m_bonus[std::size_t(b)];
        if (!read(edit, &value) || value < 1 || value > m_shape.bonusSetSize) {
            Reject(edit, str::InvalidEntryValue);
            return;
        }
        line[6 + b] = std::uint8_t(value);
    }
    // Pairwise duplicate check over the main numbers only; of two equal edits, the later one gets
    // the focus.
    for (int i = 1; i < m_shape.numbersDrawn; ++i)
        for (int j = 0; j < i; ++j)
            if (line[i] == line[j]) {
                Reject(m_numbers[std::size_t(i)], str::SameNumberTwice);
                return;
            }
    if (bonusCount == 2 && line[6] == line[7]) {
        Reject(m_bonus[0], str::SameNumberTwice);
        return;
    }
    // E.g. 12 3 45 7 9 1 is stored as 1 3 7 9 12 45; the bonus slots stay out of the sort because
    // they come from a separate set.
    std::sort(line.bytes.begin(), line.bytes.begin() + m_shape.numbersDrawn);
    // Two bonus numbers are kept smaller first, e.g. 9,2 becomes 2,9.
    if (bonusCount == 2 && line[7] < line[6]) std::swap(line.bytes[6], line.bytes[7]);
    m_entry = line;
    accept();
}

}  // namespace tessor
