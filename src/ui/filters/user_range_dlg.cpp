/*
 * Edits a copy of the caller's eleven user ranges in m_ranges, which EditedRanges returns
 * unchanged if the dialog is cancelled. SortRanges keeps used ranges first by low end, and Fill
 * lists only that leading run, so a list row equals an array index. m_target records which slot
 * the Set button writes. New points it at the first free slot, Edit points it at the selected row,
 * and Set writes the spin box values there, re-sorts, refills and keeps targeting the stored
 * range. Delete asks through the Prompt before clearing a slot.
 */
#include "ui/filters/user_range_dlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include <fmt/printf.h>

#include "filters/messages.h"
#include "lottery/ports.h"
#include "ui/filters/filters_strings.h"

namespace tessor {

namespace {

// Used ranges first, by low end; free ones (low 0) after them.
void SortRanges(CUserRangeDlg::Ranges& ranges) {
    // Used ranges sort before empty ones and among themselves by lowest, and stable_sort keeps
    // equal low ends in their prior order. For example, {12-20, empty, 3-9} becomes {3-9, 12-20,
    // empty}. Every empty range then has highest reset to 0.
    std::stable_sort(ranges.begin(), ranges.end(), [](const auto& a, const auto& b) {
        if (a.IsEmpty() != b.IsEmpty()) return !a.IsEmpty();
        return !a.IsEmpty() && a.lowest < b.lowest;
    });
    for (auto& r : ranges)
        if (r.IsEmpty()) r.highest = 0;
}

}  // namespace

CUserRangeDlg::CUserRangeDlg(const QString& kindName, const Ranges& ranges, int lowest, int highest,
                             Prompt& prompt, QWidget* parent)
    : QDialog(parent), m_ranges(ranges), m_prompt(prompt) {
    setWindowTitle(str::Format(str::UserDefinedTitle, kindName.toStdString()));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Sorting first makes list rows, Edit indexes and m_target all refer to the same array slots.
    SortRanges(m_ranges);

    m_list = new QListWidget(this);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    const QFontMetrics fm(m_list->font());
    m_list->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("000 - 000")) * 2);

    auto* value = new QGroupBox(str::Tr(str::FilterValue), this);
    m_low = new QSpinBox(value);
    m_high = new QSpinBox(value);
    for (QSpinBox* box : {m_low, m_high}) {
        // Both boxes span the category's values with each bound raised to at least 1. Low starts
        // at the minimum and high at the maximum. For example, lowest 0 and highest 40 give 1..40,
        // showing 1 - 40.
        box->setRange(std::max(lowest, 1), std::max(highest, 1));
        box->setValue(box == m_low ? box->minimum() : box->maximum());
    }
    auto* valueRow = new QHBoxLayout(value);
    valueRow->addWidget(m_low);
    valueRow->addWidget(new QLabel(QString::fromLatin1(str::RangeDash), value));
    valueRow->addWidget(m_high);

    m_set = new QPushButton(str::Tr(str::SetButton), this);
    m_edit = new QPushButton(str::Tr(str::EditButton), this);
    m_new = new QPushButton(str::Tr(str::NewButton), this);
    m_delete = new QPushButton(str::Tr(str::DeleteButton), this);
    connect(m_set, &QPushButton::clicked, this, &CUserRangeDlg::OnSet);
    connect(m_edit, &QPushButton::clicked, this, &CUserRangeDlg::OnEdit);
    connect(m_new, &QPushButton::clicked, this, &CUserRangeDlg::OnNew);
    connect(m_delete, &QPushButton::clicked, this, &CUserRangeDlg::OnDelete);
    // A selection change re-evaluates Edit and Delete, and a double click acts as Edit.
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { OnEdit(); });

    auto* side = new QVBoxLayout;
    side->addWidget(value);
    auto* editRow = new QGridLayout;
    editRow->addWidget(m_set, 0, 0);
    editRow->addWidget(m_edit, 0, 1);
    editRow->addWidget(m_new, 1, 0);
    editRow->addWidget(m_delete, 1, 1);
    side->addLayout(editRow);
    side->addStretch(1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(str::Tr(str::OK));
    buttons->button(QDialogButtonBox::Cancel)->setText(str::Tr(str::Cancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Auto-default is turned off on OK and Set, so neither becomes the default button just by
    // taking focus.
    buttons->button(QDialogButtonBox::Ok)->setAutoDefault(false);
    m_set->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->addWidget(m_list, 1);
    top->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);

    // Lists the ranges with no row current, so Edit and Delete start disabled.
    Fill(-1);
    // With room left the first "&Set" adds a range.
    m_target = UsedCount() < int(m_ranges.size()) ? UsedCount() : -1;
    UpdateButtons();
}

// Counts used ranges in the whole array. Because SortRanges puts them first, this count is also
// the index of the first free slot.
int CUserRangeDlg::UsedCount() const {
    return int(std::count_if(m_ranges.begin(), m_ranges.end(), [](const auto& r) { return !r.IsEmpty(); }));
}

void CUserRangeDlg::Fill(int select) {
    m_list->clear();
    for (const auto& r : m_ranges) {
        // Stops at the first empty slot and relies on the sorted order to have listed every used
        // range before it.
        if (r.IsEmpty()) break;
        m_list->addItem(QString::fromStdString(fmt::sprintf(msg::UserRangeListItem, r.lowest, r.highest)));
    }
    // A select outside the list, such as -1, leaves no row current.
    if (select >= 0 && select < m_list->count()) m_list->setCurrentRow(select);
}

void CUserRangeDlg::UpdateButtons() {
    const bool selected = m_list->currentRow() >= 0;
    m_edit->setEnabled(selected);
    m_delete->setEnabled(selected);
    m_new->setEnabled(UsedCount() < int(m_ranges.size()));
    // Set stays disabled while m_target is -1. That happens when all eleven slots are used and
    // Edit has not chosen one.
    m_set->setEnabled(m_target >= 0);
}

// Does nothing when all eleven slots are used. Otherwise it targets the first free slot and clears
// the selection, which disables Edit and Delete.
void CUserRangeDlg::OnNew() {
    if (UsedCount() >= int(m_ranges.size())) return;
    m_target = UsedCount();
    m_list->setCurrentRow(-1);
    m_low->setFocus();
    UpdateButtons();
}

// Rows match array indexes after Fill, so the selected row reads m_ranges directly and becomes the
// target.
void CUserRangeDlg::OnEdit() {
    const int row = m_list->currentRow();
    if (row < 0) return;
    m_target = row;
    m_low->setValue(m_ranges[std::size_t(row)].lowest);
    m_high->setValue(m_ranges[std::size_t(row)].highest);
    m_low->setFocus();
    UpdateButtons();
}

// Ignores the click if m_target is -1 or past the array.
void CUserRangeDlg::OnSet() {
    if (m_target < 0 || m_target >= int(m_ranges.size())) return;
    // Values entered in reverse order are swapped. For example, low 30 and high 12 store 12-30.
    const int low = std::min(m_low->value(), m_high->value());
    const int high = std::max(m_low->value(), m_high->value());
    auto& range = m_ranges[std::size_t(m_target)];
    range.lowest = low;
    range.highest = high;
    SortRanges(m_ranges);
    // Locates the stored range after sorting by matching its values, and an equal range earlier in
    // the order is found first. For example, with {5-9, 20-25} and a new slot set to 10-15, the
    // order becomes {5-9, 10-15, 20-25} and row is 1.
    int row = 0;
    while (row < UsedCount() &&
           !(m_ranges[std::size_t(row)].lowest == low && m_ranges[std::size_t(row)].highest == high))
        ++row;
    Fill(row);
    // The range set stays the one "&Set" changes until "&New" or "&Edit" chooses another.
    m_target = row;
    UpdateButtons();
}

// Nothing changes unless a row is selected and the prompt answers Yes.
void CUserRangeDlg::OnDelete() {
    const int row = m_list->currentRow();
    if (row < 0) return;
    if (m_prompt.Ask(msg::ConfirmDeleteRange, Buttons::YesNo) != Answer::Yes) return;
    m_ranges[std::size_t(row)] = {};
    SortRanges(m_ranges);
    // Keeps the selection on the same row, or on the last used one if the deleted range was last.
    // With no ranges left, the row is -1 and nothing is selected.
    Fill(std::min(row, UsedCount() - 1));
    // As in the constructor, Set then targets the first free slot, or nothing if every slot is
    // still used.
    m_target = UsedCount() < int(m_ranges.size()) ? UsedCount() : -1;
    UpdateButtons();
}

}  // namespace tessor
