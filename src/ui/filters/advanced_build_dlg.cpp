/*
 * Builds a dialog of choice rows, each a button, a description and an optional label with its
 * logical equivalent. Normal and List Failing close the dialog with their Choice codes, and Cancel
 * closes it with Cancelled. The three combine buttons are created disabled and have no handlers.
 * Help runs whatever callback SetHelp stored. Run shows the dialog modally and folds every other
 * result into Cancelled.
 */
#include "ui/filters/advanced_build_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/filters/filters_strings.h"

namespace tessor {

namespace {

// One choice: its button, what it does and its logical equivalent.
QPushButton* AddRow(QGridLayout* grid, QWidget* parent, const char* button, const char* text,
                    const char* logic) {
    // Each call appends its widgets on the row after those already in the grid, so rows appear in
    // call order.
    const int row = grid->rowCount();
    auto* b = new QPushButton(str::Tr(button), parent);
    auto* description = new QLabel(str::Tr(text), parent);
    // With no logic text an empty label is still placed, so every row fills all three columns.
    auto* equivalent = new QLabel(logic ? str::Format(str::LogicalEquivalent, logic) : QString(), parent);
    equivalent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(b, row, 0);
    grid->addWidget(description, row, 1);
    grid->addWidget(equivalent, row, 2);
    return b;
}

}  // namespace

CAdvancedBuildDlg::CAdvancedBuildDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(str::Tr(str::AdvancedTitle));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* base = new QGroupBox(str::Tr(str::BaseListBox), this);
    auto* baseGrid = new QGridLayout(base);
    m_normal = AddRow(baseGrid, base, str::NormalBuild, str::NormalBuildText, nullptr);
    m_failing = AddRow(baseGrid, base, str::ListFailing, str::ListFailingText, "NOT");
    // Column 1 takes the extra width, keeping buttons at the left and equivalents at the right.
    baseGrid->setColumnStretch(1, 1);

    auto* combine = new QGroupBox(str::Tr(str::CombineBox), this);
    auto* combineGrid = new QGridLayout(combine);
    m_combine[0] = AddRow(combineGrid, combine, str::ApplyToCurrent, str::ApplyToCurrentText, "AND");
    m_combine[1] = AddRow(combineGrid, combine, str::AddPrevious, str::AddPreviousText, "OR");
    m_combine[2] = AddRow(combineGrid, combine, str::ExcludeCommon, str::ExcludeCommonText, "XOR");
    combineGrid->setColumnStretch(1, 1);
    // The combine choices are shown but disabled, and their clicks are never connected to an
    // outcome.
    for (QPushButton* b : m_combine) b->setEnabled(false);

    m_cancel = new QPushButton(str::Tr(str::CancelAmp), this);
    auto* help = new QPushButton(str::Tr(str::HelpButton), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(base);
    layout->addWidget(combine);
    layout->addLayout(buttons);
    // The dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Every button is as wide as the widest, so the descriptions line up.
    int width = 0;
    for (QPushButton* b : {m_normal, m_failing, m_combine[0], m_combine[1], m_combine[2]})
        width = std::max(width, b->sizeHint().width());
    for (QPushButton* b : {m_normal, m_failing, m_combine[0], m_combine[1], m_combine[2]})
        b->setMinimumWidth(width);

    // Enter picks Normal Build.
    m_normal->setDefault(true);
    connect(m_normal, &QPushButton::clicked, this, [this] { done(Normal); });
    connect(m_failing, &QPushButton::clicked, this, [this] { done(ListFailing); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { done(Cancelled); });
    connect(help, &QPushButton::clicked, this, [this] {
        // Does nothing until SetHelp has supplied a callback.
        if (m_help) m_help();
    });
}

int CAdvancedBuildDlg::Run() {
    const int result = exec();
    // Closing the window or pressing Escape ends exec through reject, which returns 0; that and
    // any other unknown code become Cancelled (2).
    return result == Normal || result == ListFailing ? result : Cancelled;
}

}  // namespace tessor
