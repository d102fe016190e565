/*
 * Builds the reduction setup dialog and hands back the guarantee, the optimisation and the passes
 * chosen. The passes pointer chooses the form: when it is non-null, the optimum mode and the
 * passes list are enabled and OK writes the passes to it; when it is null, the list ends with a
 * single-pass item and stays disabled. accept copies Setup() into m_setup before closing, so Run
 * can return its numbers correct after exec. memoryOk is decided once, in the constructor, by
 * trying an allocation.
 */
#include "ui/reduce/reduction_setup_dlg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <new>
#include <vector>

#include "lottery/lottery_def.h"
#include "ui/reduce/reduce_strings.h"

namespace tessor {

CReductionSetupDlg::CReductionSetupDlg(int numbersDrawn, int highestNumber, int* passes, QWidget* parent)
    : QDialog(parent), m_numbersDrawn(numbersDrawn), m_passes(passes) {
    setWindowTitle(str::Tr(str::ReductionTitle));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // A reduction keeps a table of this size; a lottery for which it cannot be had is told so here.
    try {
        // Asks for Combinations(5, highestNumber) + 1 ints and frees them at once; only whether
        // the allocation succeeds is kept.
        std::vector<int> probe(std::size_t(Combinations(5, highestNumber) + 1));
        m_setup.memoryOk = 1;
    } catch (const std::bad_alloc&) {
        m_setup.memoryOk = 0;
    }

    auto* mode = new QGroupBox(str::Tr(str::Mode), this);
    m_standard = new QRadioButton(str::Tr(str::StandardReduction), mode);
    m_optimum = new QRadioButton(str::Tr(str::OptimumReduction), mode);
    m_standard->setChecked(true);
    // The optimum reduction shortens a list with "Minimum entries" only, and only from the Reduce command.
    m_optimum->setEnabled(m_passes != nullptr);
    auto* modeLayout = new QHBoxLayout(mode);
    modeLayout->addWidget(m_standard);
    modeLayout->addWidget(m_optimum);
    modeLayout->addStretch(1);
    // Turning the standard mode back on enables the entry buttons again and, in the reduce form,
    // the passes list.
    connect(m_standard, &QRadioButton::toggled, this, [this](bool on) {
        if (on) StandardChosen();
    });

    auto* guarantee = new QGroupBox(str::Tr(str::IfJackpot), this);
    auto* grid = new QGridLayout(guarantee);
    grid->addWidget(new QLabel(str::Tr(str::Guaranteed), guarantee), 0, 0, 1, 3);
    auto* entriesGroup = new QButtonGroup(this);
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        m_entries[i] = new QRadioButton(str::Tr(str::WinningEntryTexts[i]), guarantee);
        entriesGroup->addButton(m_entries[i]);
        grid->addWidget(m_entries[i], int(i) + 1, 0);
    }
    // The "Having" label sits in the narrow middle column, between the entries column and the
    // correct column.
    grid->addWidget(new QLabel(str::Tr(str::Having), guarantee), 1, 1, Qt::AlignTop);
    auto* correctGroup = new QButtonGroup(this);
    for (std::size_t i = 0; i < m_correct.size(); ++i) {
        m_correct[i] = new QRadioButton(str::Tr(str::NumbersCorrectTexts[i]), guarantee);
        correctGroup->addButton(m_correct[i]);
        grid->addWidget(m_correct[i], int(i) + 1, 2);
        // Each choice is enabled only when NumbersCorrectOffered allows it for this lottery's
        // numbers drawn.
        m_correct[i]->setEnabled(NumbersCorrectOffered(NumbersCorrectChoices[i], numbersDrawn));
    }
    // The tails go in row 6, below rows 1 to 5, which hold the five entry buttons.
    grid->addWidget(new QLabel(str::Tr(str::WinningEntriesTail), guarantee), 6, 0);
    grid->addWidget(new QLabel(str::Tr(str::NumbersCorrectTail), guarantee), 6, 2);
    grid->setColumnMinimumWidth(1, 40);
    // The first entry choice and the second numbers-correct choice start checked.
    m_entries[0]->setChecked(true);
    m_correct[1]->setChecked(true);

    auto* optimise = new QGroupBox(str::Tr(str::OptimiseFor), this);
    m_minimum = new QRadioButton(str::Tr(str::MinimumEntries), optimise);
    m_maximum = new QRadioButton(str::Tr(str::MaximumReturns), optimise);
    m_minimum->setChecked(true);
    connect(m_optimum, &QRadioButton::toggled, this, [this](bool on) {
        // While the optimum mode is on, Maximum returns cannot be picked and Minimum entries is
        // forced; turning it off enables Maximum again.
        m_maximum->setEnabled(!on);
        if (on) m_minimum->setChecked(true);
    });
    auto* optimiseLayout = new QVBoxLayout(optimise);
    optimiseLayout->addWidget(m_minimum);
    optimiseLayout->addWidget(m_maximum);

    auto* passesBox = new QGroupBox(str::Tr(str::PassesLabel), this);
    m_passesList = new QComboBox(passesBox);
    // Each item carries its pass count as data, which Setup reads back.
    for (int p : PassesChoices) m_passesList->addItem(QString::number(p), p);
    if (!m_passes) {
        // A build makes one pass per winning entry; the list has nothing to offer.
        m_passesList->addItem(str::Tr(str::SinglePass), 0);
        m_passesList->setCurrentIndex(m_passesList->count() - 1);
    } else {
        m_passesList->setCurrentIndex(m_passesList->findData(DefaultPasses));
    }
    auto* passesLayout = new QVBoxLayout(passesBox);
    passesLayout->addWidget(m_passesList);
    passesLayout->addStretch(1);

    auto* lower = new QHBoxLayout;
    lower->addWidget(optimise, 1);
    lower->addWidget(passesBox, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(str::Tr(str::OK));
    buttons->button(QDialogButtonBox::Cancel)->setText(str::Tr(str::Cancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mode);
    layout->addWidget(guarantee);
    layout->addLayout(lower);
    layout->addWidget(buttons);
    // A fixed size keeps the dialog at the size of its layout.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Sets the starting enabled states as if the standard mode had just been chosen.
    StandardChosen();
}

void CReductionSetupDlg::StandardChosen() {
    for (QRadioButton* b : m_entries) b->setEnabled(true);
    m_passesList->setEnabled(m_passes != nullptr);
}

ReductionSetup CReductionSetupDlg::Setup() const {
    // Starts from m_setup, so memoryOk is kept and any field whose buttons are all unchecked keeps
    // its earlier value.
    ReductionSetup s = m_setup;
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i]->isChecked()) s.winningEntries = WinningEntriesChoices[i];
    for (std::size_t i = 0; i < m_correct.size(); ++i)
        if (m_correct[i]->isChecked()) s.numbersCorrect = NumbersCorrectChoices[i];
    s.maxReturns = m_maximum->isChecked() ? 1 : 0;
    s.optimum = m_optimum->isChecked() ? 1 : 0;
    const int passes = m_passesList->currentData().toInt();
    // For example, the single-pass item has data 0, so the passes become DefaultPasses.
    s.passes = passes > 0 ? passes : DefaultPasses;
    return s;
}

void CReductionSetupDlg::accept() {
    // m_setup is taken before the dialog closes, because Run reads it after exec returns.
    m_setup = Setup();
    if (m_passes) *m_passes = m_setup.passes;
    QDialog::accept();
}

int CReductionSetupDlg::Run() {
    // Cancel or closing the dialog gives 0; OK gives the numbers correct saved by accept.
    if (exec() != QDialog::Accepted) return 0;
    return m_setup.numbersCorrect;
}

}  // namespace tessor
