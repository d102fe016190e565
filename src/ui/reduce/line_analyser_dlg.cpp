/*
 * Builds the modeless Line Analyser: six two-digit number edits, of which only the first
 * numbersDrawn are visible, and three buttons. The buttons act only by emitting signals for the
 * owner to handle. Typing two digits or pressing Enter moves the focus on, so a line can be keyed
 * without Tab. No button is a default, and Escape emits CloseRequested instead of closing.
 * ReadValues and SetValues convert between the edits and a six-element array.
 */
#include "ui/reduce/line_analyser_dlg.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/reduce/reduce_strings.h"

namespace tessor {

CLineAnalyserDlg::CLineAnalyserDlg(int numbersDrawn, const std::array<int, 6>* numbers, QWidget* parent)
    : QDialog(parent), m_numbersDrawn(numbersDrawn) {
    setWindowTitle(str::Tr(str::LineAnalyserTitle));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(false);

    auto* editsRow = new QHBoxLayout;
    // The width fits three zeros plus 12 pixels of padding, a little more than two digits need.
    const int width = fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12;
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        auto* e = new QLineEdit(this);
        // The validator is parented to its edit, so it is deleted with the edit.
        e->setValidator(new QIntValidator(0, 99, e));
        e->setMaxLength(2);
        e->setFixedWidth(width);
        e->setAlignment(Qt::AlignCenter);
        // A hidden edit still exists: SetValues writes to it, while ReadValues stops before it.
        e->setVisible(int(i) < numbersDrawn);
        // Two digits move on to the next control, its text selected.
        connect(e, &QLineEdit::textEdited, this, [this, e](const QString& text) {
            // textEdited fires only for user typing and not for setText, so SetValues never moves
            // the focus.
            if (text.size() < 2) return;
            // Focus follows the tab order. After the last visible edit it reaches a button, the
            // cast gives null and nothing is selected.
            focusNextChild();
            if (auto* next = qobject_cast<QLineEdit*>(focusWidget())) next->selectAll();
        });
        // Enter moves on as Tab does; it never presses a button that changes the filters.
        connect(e, &QLineEdit::returnPressed, this, [this] {
            focusNextChild();
            if (auto* next = qobject_cast<QLineEdit*>(focusWidget())) next->selectAll();
        });
        editsRow->addWidget(e);
        m_edits[i] = e;
    }
    editsRow->addStretch(1);
    std::array<int, 6> start{};
    // Without given numbers, every edit shows "0".
    SetValues(numbers ? *numbers : start);

    m_load = new QPushButton(str::Tr(str::LoadFiltersButton), this);
    m_random = new QPushButton(str::Tr(str::RandomLineButton), this);
    m_close = new QPushButton(str::Tr(str::CloseButtonText), this);
    // No default button: Enter in a number box must not load filters (or replace those loaded).
    for (QPushButton* b : {m_load, m_random, m_close}) b->setAutoDefault(false);
    connect(m_load, &QPushButton::clicked, this, &CLineAnalyserDlg::LoadRequested);
    connect(m_random, &QPushButton::clicked, this, &CLineAnalyserDlg::RandomRequested);
    connect(m_close, &QPushButton::clicked, this, &CLineAnalyserDlg::CloseRequested);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_load);
    buttons->addWidget(m_random);
    buttons->addWidget(m_close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(str::Tr(str::AnalyserPrompt), this));
    layout->addLayout(editsRow);
    layout->addLayout(buttons);
    // The size is fixed from the hint computed after layout, so with five numbers drawn the window
    // is narrower.
    setFixedSize(sizeHint());
}

bool CLineAnalyserDlg::ReadValues(std::array<int, 6>& values) const {
    // Entries past numbersDrawn stay 0. When an edit fails, the function returns false with the
    // earlier entries already written.
    values.fill(0);
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        if (int(i) >= m_numbersDrawn) break;
        bool ok = false;
        // Empty or blank text fails toInt, so an empty edit makes the whole read false.
        const int v = m_edits[i]->text().trimmed().toInt(&ok);
        if (!ok) return false;
        values[i] = v;
    }
    return true;
}

void CLineAnalyserDlg::SetValues(const std::array<int, 6>& values) {
    for (std::size_t i = 0; i < m_edits.size(); ++i) m_edits[i]->setText(QString::number(values[i]));
}

void CLineAnalyserDlg::FocusEdit(int index) {
    // An out-of-range index is ignored; an index of a hidden edit is accepted and gives focus to
    // an invisible widget.
    if (index < 0 || index >= int(m_edits.size())) return;
    m_edits[std::size_t(index)]->setFocus();
    m_edits[std::size_t(index)]->selectAll();
}

// The base reject is not called, so the window stays open until whoever handles CloseRequested
// acts.
void CLineAnalyserDlg::reject() {
    // Escape and the close box do what "&Close" does.
    emit CloseRequested();
}

}  // namespace tessor
