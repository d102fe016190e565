/*
 * Edits a copy of BuildOptions through two mutually exclusive check boxes and two identical
 * groups, one for group categories and one for number sets. MakeGroup builds each group and fills
 * a Group struct, whose widget pointers the constructor copies into members. Signal handlers keep
 * each group consistent: choosing "pass all" zeroes and disables the spin boxes, and "and at
 * least" never exceeds "fail up to". Edited reads the widgets back over the stored copy, so any
 * fields the dialog does not show keep their original values. OK and Cancel end the dialog through
 * accept and reject.
 */
#include "ui/filters/build_options_dlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/filters/filters_strings.h"

namespace tessor {

CBuildOptionsDlg::CBuildOptionsDlg(const BuildOptions& options, int categoriesSelected, int numberSets,
                                   int maxCategories, QWidget* parent)
    : QDialog(parent), m_options(options) {
    setWindowTitle(str::Tr(str::BuildOptionsTitle));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_advanced = new QCheckBox(str::Tr(str::EnableAdvanced), this);
    m_reduced = new QCheckBox(str::Tr(str::BuildReducedList), this);
    // The initial enabled states match the toggled handlers; if both flags come in set, both boxes
    // start checked and disabled.
    m_advanced->setChecked(options.advancedOptions != 0);
    m_reduced->setChecked(options.buildReduced != 0);
    m_advanced->setEnabled(options.buildReduced == 0);
    m_reduced->setEnabled(options.advancedOptions == 0);
    // The two exclude each other.
    connect(m_reduced, &QCheckBox::toggled, m_advanced, [this](bool on) { m_advanced->setEnabled(!on); });
    connect(m_advanced, &QCheckBox::toggled, m_reduced, [this](bool on) { m_reduced->setEnabled(!on); });

    // Filled in by MakeGroup and only needed until their pointers are copied into members below.
    Group categories, sets;
    // A negative category limit is clamped to 0, leaving a spin range of 0..0 unless the saved
    // value is larger.
    QWidget* categoryBox =
        MakeGroup(str::GroupFiltersBox, str::PassAllCategories, str::FailCategoriesUpTo, str::CategoriesFrom,
                  options.allowFailCategories, options.minFailCategories, std::max(maxCategories, 0),
                  categoriesSelected, categories, &m_categoryCount);
    QWidget* setBox = MakeGroup(str::NumberSetsBox, str::PassAllSets, str::FailSetsUpTo, str::NumberSetsFrom,
                                options.allowFailSets, options.minFailSets, MaxAllowFailSets, numberSets,
                                sets, &m_setCount);
    // The group structs are locals, so their widget pointers are kept in members for Edited and
    // the accessors.
    m_passAllCategories = categories.passAll;
    m_failCategories = categories.failUpTo;
    m_allowCategories = categories.allow;
    m_minCategories = categories.min;
    m_passAllSets = sets.passAll;
    m_failSets = sets.failUpTo;
    m_allowSets = sets.allow;
    m_minSets = sets.min;

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The button box's default labels are replaced with the program's own strings.
    buttons->button(QDialogButtonBox::Ok)->setText(str::Tr(str::OK));
    buttons->button(QDialogButtonBox::Cancel)->setText(str::Tr(str::Cancel));
    QPushButton* help = buttons->addButton(str::Tr(str::HelpButton), QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_help) m_help();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_advanced);
    layout->addWidget(m_reduced);
    layout->addSpacing(6);
    layout->addWidget(categoryBox);
    layout->addWidget(setBox);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* CBuildOptionsDlg::MakeGroup(const char* title, const char* passAll, const char* failUpTo,
                                     const char* from, int allow, int min, int maxAllow, int count,
                                     Group& group, QLabel** countLabel) {
    auto* box = new QGroupBox(str::Tr(title), this);
    group.passAll = new QRadioButton(str::Tr(passAll), box);
    group.failUpTo = new QRadioButton(str::Tr(failUpTo), box);
    group.allow = new QSpinBox(box);
    group.min = new QSpinBox(box);
    // The spin box's minimum is 0 and its maximum is maxAllow.
    group.allow->setRange(0, maxAllow);
    // Values the spin range does not hold (a filter set saved for a larger lottery) show as they are.
    if (allow > maxAllow) group.allow->setMaximum(allow);
    group.allow->setValue(allow);
    // "At least" is bounded by "fail up to" from the start. For example, a saved allow of 3 with
    // min 5 shows min as 3.
    group.min->setRange(0, allow);
    group.min->setValue(std::min(min, allow));
    // Any allowance above zero selects "fail up to"; zero selects "pass all" and disables both
    // spin boxes.
    const bool failing = allow > 0;
    group.failUpTo->setChecked(failing);
    group.passAll->setChecked(!failing);
    group.allow->setEnabled(failing);
    group.min->setEnabled(failing);
    *countLabel = new QLabel(QString::number(count), box);
    (*countLabel)->setFrameShape(QFrame::StyledPanel);
    (*countLabel)->setFrameShadow(QFrame::Sunken);
    (*countLabel)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    (*countLabel)->setMinimumWidth(group.allow->sizeHint().width());

    // Plain pointers are captured because `group` refers to the caller's local, which is gone
    // before these handlers run.
    QSpinBox* allowBox = group.allow;
    QSpinBox* minBox = group.min;
    connect(group.passAll, &QRadioButton::toggled, box, [allowBox, minBox](bool on) {
        if (!on) return;
        // Zeroing allow first also sets min's maximum to 0 through the valueChanged handler below.
        allowBox->setValue(0);
        minBox->setValue(0);
        allowBox->setEnabled(false);
        minBox->setEnabled(false);
    });
    connect(group.failUpTo, &QRadioButton::toggled, box, [allowBox, minBox](bool on) {
        // The values are left as they are (0 after "pass all"); the user raises them.
        if (!on) return;
        allowBox->setEnabled(true);
        minBox->setEnabled(true);
    });
    // "and at least" never exceeds "fail up to".
    connect(group.allow, &QSpinBox::valueChanged, box, [minBox](int n) {
        // Lowering "fail up to" pulls "at least" down with it. For example, allow 4 to 2 with min
        // 3 leaves min at 2 with a maximum of 2, while raising allow lifts min's maximum.
        if (minBox->value() > n) minBox->setValue(n);
        minBox->setMaximum(n);
    });

    auto* row = new QHBoxLayout;
    row->addWidget(group.failUpTo);
    row->addWidget(group.allow);
    row->addWidget(new QLabel(str::Tr(str::AndAtLeast), box));
    row->addWidget(group.min);
    row->addWidget(new QLabel(str::Tr(from), box));
    row->addWidget(*countLabel);
    row->addStretch(1);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(group.passAll);
    layout->addLayout(row);
    return box;
}

// The radio buttons are not read: "pass all" is already reflected as allow 0 by its handler.
BuildOptions CBuildOptionsDlg::Edited() const {
    BuildOptions o = m_options;
    o.advancedOptions = m_advanced->isChecked() ? 1 : 0;
    o.buildReduced = m_reduced->isChecked() ? 1 : 0;
    o.allowFailCategories = m_allowCategories->value();
    // Clamped again so the result keeps min ≤ allow. For example, min 3 with allow 2 gives 2.
    o.minFailCategories = std::min(m_minCategories->value(), o.allowFailCategories);
    o.allowFailSets = m_allowSets->value();
    o.minFailSets = std::min(m_minSets->value(), o.allowFailSets);
    return o;
}

}  // namespace tessor
