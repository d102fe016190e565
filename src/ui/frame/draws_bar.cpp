/*
 * Builds the draws bar's row of controls and fills them from a DrawsBar snapshot. The constructor
 * creates the "Use:" list, the select-dates button, the from and to date lists and the total
 * label, lays them out left to right, and passes each list's activated signal and the button's
 * click on as the bar's own signals. Show refills every list through Fill, which blocks signals
 * while it rebuilds, so refilling never reaches the bar's signals. SetDatesEnabled turns the date
 * controls on or off together with their labels.
 */
#include "ui/frame/draws_bar.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

#include "ui/common/engine_text.h"
#include "ui/shell/command_ids.h"
#include "ui/common/fonts.h"
#include "ui/common/strings.h"

namespace tessor {

namespace {

// Replaces a list's entries and its selection. A selected index outside 0..count-1, such as -1, or
// 5 with three entries, leaves nothing selected.
void Fill(QComboBox* box, const QStringList& items, int selected) {
    // Holds back the combo box's signals until the function returns, so clear, addItems and
    // setCurrentIndex emit nothing.
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(selected >= 0 && selected < box->count() ? selected : -1);
    // The drop-down list is wide enough for its longest entry beside its scroll bar.
    const int scrollBar = box->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box->view());
    box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0) + scrollBar + 8);
}

// Converts the standard strings with fromStdString, which reads them as UTF-8, then fills as
// above.
void Fill(QComboBox* box, const std::vector<std::string>& texts, int selected) {
    QStringList items;
    items.reserve(static_cast<qsizetype>(texts.size()));
    for (const auto& t : texts) items << QString::fromStdString(t);
    Fill(box, items, selected);
}

// Keeps the entries' order, so a row of the date list has the same index in fromList or toList;
// that index is what FromSelected and ToSelected carry.
std::vector<std::string> Labels(const std::vector<DateListEntry>& list) {
    std::vector<std::string> labels;
    labels.reserve(list.size());
    for (const auto& e : list) labels.push_back(e.label);
    return labels;
}

}  // namespace

CDrawsBar::CDrawsBar(QWidget* parent) : QWidget(parent) {
    auto* useLabel = new QLabel(str::Tr(str::UseLabel), this);
    m_use = new QComboBox(this);
    m_use->setProperty("ctrlId", ctrl::UseList);
    m_use->setFont(BarFont(true));
    // With AdjustToContents and the Fixed size policy set below, the box takes the width of its
    // current entries each time it is refilled.
    m_use->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_use->setMaxVisibleItems(20);
    useLabel->setBuddy(m_use);

    m_selectDates = new QPushButton(str::Tr(str::SelectDates), this);
    m_selectDates->setProperty("ctrlId", ctrl::SelectDates);
    // Keeps the button from becoming the default button that Enter presses.
    m_selectDates->setAutoDefault(false);
    // Down while a range of dates is being chosen.
    m_selectDates->setCheckable(true);

    m_fromLabel = new QLabel(str::Tr(str::DrawsFrom), this);
    m_from = new QComboBox(this);
    m_from->setProperty("ctrlId", ctrl::DrawsFrom);
    m_from->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_from->setMaxVisibleItems(20);
    m_toLabel = new QLabel(str::Tr(str::DrawsTo), this);
    m_to = new QComboBox(this);
    m_to->setProperty("ctrlId", ctrl::DrawsTo);
    m_to->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_to->setMaxVisibleItems(20);
    m_totalLabel = new QLabel(str::Tr(str::TotalDraws), this);
    m_total = new QLabel(this);
    m_total->setProperty("ctrlId", ctrl::TotalDraws);
    m_total->setFrameShape(QFrame::StyledPanel);
    m_total->setFrameShadow(QFrame::Sunken);
    m_total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Reserves room for six digits in the label's font, so totals up to 999999 fit.
    m_total->setMinimumWidth(m_total->fontMetrics().horizontalAdvance(QStringLiteral("000000")));

    // The lists drop down as scrolling lists of a few entries (some styles would cover the screen with
    // every date).
    for (QComboBox* box : {m_use, m_from, m_to}) {
        box->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
        box->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        box->view()->setTextElideMode(Qt::ElideNone);
    }
    // The controls keep the width of their contents; the bar never squeezes them.
    for (QWidget* w :
         {static_cast<QWidget*>(m_use), static_cast<QWidget*>(m_from), static_cast<QWidget*>(m_to),
          static_cast<QWidget*>(m_selectDates), static_cast<QWidget*>(m_total)})
        w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(4);
    layout->addWidget(useLabel);
    layout->addWidget(m_use);
    layout->addSpacing(8);
    layout->addWidget(m_selectDates);
    layout->addSpacing(8);
    layout->addWidget(m_fromLabel);
    layout->addWidget(m_from);
    layout->addWidget(m_toLabel);
    layout->addWidget(m_to);
    layout->addSpacing(8);
    layout->addWidget(m_totalLabel);
    layout->addWidget(m_total);
    // The stretch takes all the spare width, so the controls stay packed at the left.
    layout->addStretch(1);

    // activated comes only from the user's choice and carries the chosen row, which the bar's
    // signal passes on unchanged.
    connect(m_use, &QComboBox::activated, this, &CDrawsBar::UseSelected);
    connect(m_from, &QComboBox::activated, this, &CDrawsBar::FromSelected);
    connect(m_to, &QComboBox::activated, this, &CDrawsBar::ToSelected);
    connect(m_selectDates, &QPushButton::clicked, this, &CDrawsBar::SelectDatesClicked);
}

void CDrawsBar::Show(const DrawsBar& bar) {
    // The "Use:" entries are the engine's texts ("All %d Draws").
    QStringList use;
    for (const auto& t : bar.useEntries) use << str::TrEngineFilled(t);
    Fill(m_use, use, bar.useSelected);
    m_use->setEnabled(bar.useEnabled);
    Fill(m_from, Labels(bar.fromList), bar.fromSelected);
    Fill(m_to, Labels(bar.toList), bar.toSelected);
    m_total->setText(QString::number(bar.totalDraws));
    SetDatesEnabled(bar.datesEnabled);
}

// The labels are switched with their controls so they grey out together; the "Use:" list and the
// select-dates button keep their own state.
void CDrawsBar::SetDatesEnabled(bool enabled) {
    for (QWidget* w :
         {static_cast<QWidget*>(m_fromLabel), static_cast<QWidget*>(m_from), static_cast<QWidget*>(m_toLabel),
          static_cast<QWidget*>(m_to), static_cast<QWidget*>(m_totalLabel), static_cast<QWidget*>(m_total)})
        w->setEnabled(enabled);
}

}  // namespace tessor
