/*
 * Shows the winning filter sets from a Source of callbacks (sets, draws, drawsHeld, setDraws,
 * failBounds, load) as a list, with a summary line and buttons to load a set, set up the draw
 * count, or close. Refresh rebuilds the caption, rows, summary and Load state from the source. It
 * runs on construction and after every set-up. CWinningFiltersSetUpDlg offers the draw counts as a
 * combo box whose index i stands for i + 2 draws.
 */
#include "ui/charts/winning_filters_dlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "stats/messages.h"
#include "ui/charts/charts_strings.h"
#include "ui/charts/title_room.h"
#include "ui/charts/rows_view.h"
#include "ui/common/hint_band.h"

namespace tessor {

CWinningFiltersDlg::CWinningFiltersDlg(Source source, QWidget* parent, const WizardHints* hints)
    : QDialog(parent), m_source(std::move(source)) {
    auto* main = new QVBoxLayout(this);
    main->addWidget(new CHintBand(hints, this));
    // Seven columns: the three named heads and four blank ones for the further tab fields of each
    // row.
    m_list = MakeRowsView({str::Tr(str::FilterSetsHead1), str::Tr(str::FilterSetsHead2),
                           str::Tr(str::FilterSetsHead3), QString(), QString(), QString(), QString()},
                          this);
    m_list->setMinimumHeight(fontMetrics().lineSpacing() * 14);
    main->addWidget(m_list, 1);
    m_summary = new QLabel(this);
    m_summary->setWordWrap(true);
    main->addWidget(m_summary);
    auto* buttons = new QDialogButtonBox(this);
    m_load = buttons->addButton(str::Tr(str::LoadFilters), QDialogButtonBox::AcceptRole);
    m_load->setDefault(true);
    m_setUp = buttons->addButton(str::Tr(str::SetUpFilters), QDialogButtonBox::ActionRole);
    buttons->addButton(str::Tr(str::ChartClose), QDialogButtonBox::RejectRole);
    // Loads the current row's set; a missing or out-of-range selection does nothing.
    connect(m_load, &QPushButton::clicked, this, [this] {
        auto* item = m_list->currentItem();
        const auto& sets = m_source.sets();
        const int row = item ? m_list->indexOfTopLevelItem(item) : -1;
        if (row < 0 || row >= static_cast<int>(sets.size())) return;
        // The set is copied before the dialog closes, so load receives a value of its own rather
        // than a reference into the source's list.
        const WinningFilterSet chosen = sets[std::size_t(row)];
        accept();
        m_source.load(chosen);
    });
    connect(m_setUp, &QPushButton::clicked, this, &CWinningFiltersDlg::SetUp);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double-click acts like the Load button, including its guard against having no row.
    connect(m_list, &QTreeWidget::itemDoubleClicked, m_load, &QPushButton::click);
    main->addWidget(buttons);
    Refresh();
}

void CWinningFiltersDlg::Refresh() {
    const auto& sets = m_source.sets();
    setWindowTitle(QString::fromStdString(WinningFilterSetsTitle(m_source.draws())));
    std::vector<std::string> rows;
    rows.reserve(sets.size());
    for (const WinningFilterSet& s : sets) rows.push_back(WinningFilterRow(s));
    FillRows(m_list, rows);
    // The pair from failBounds feeds the summary as its lower and upper fail counts.
    const auto [minFail, allowFail] = m_source.failBounds();
    m_summary->setText(QString::fromStdString(WinningFilterSummary(sets.size(), minFail, allowFail)));
    // With no sets there is nothing to load, so Load is disabled.
    m_load->setEnabled(!sets.empty());
}

void CWinningFiltersDlg::SetUp() {
    CWinningFiltersSetUpDlg dlg(m_source.draws(), m_source.drawsHeld(), this);
    const int w = dlg.Run();
    // Run returns 0 for Cancel, so the w >= 2 test skips a cancelled set-up as well as an
    // unchanged count.
    if (w >= 2 && w != m_source.draws()) m_source.setDraws(w);
    // Refresh runs even when nothing changed, which keeps the caption and rows in step with the
    // source.
    Refresh();
}

CWinningFiltersSetUpDlg::CWinningFiltersSetUpDlg(int draws, int drawsHeld, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(str::Tr(str::WinningFiltersSetUpTitle));
    MakeRoomForTitle(this);
    auto* main = new QVBoxLayout(this);
    main->addWidget(new QLabel(str::Tr(str::BaseWinningFiltersOn), this));
    m_draws = new QComboBox(this);
    for (const std::string& e : WinningFilterSetUpEntries(drawsHeld))
        m_draws->addItem(QString::fromStdString(e));
    // The entries run from 2 draws on.
    m_draws->setCurrentIndex(std::clamp(draws - 2, 0, std::max(0, m_draws->count() - 1)));
    main->addWidget(m_draws);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(str::Tr(str::ApplySetUp), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(str::Tr(str::ChartCancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    main->addWidget(buttons);
}

int CWinningFiltersSetUpDlg::Run() {
    // Returns 0 for Cancel or an empty list; otherwise index i stands for i + 2 draws.
    if (exec() != QDialog::Accepted || m_draws->count() == 0) return 0;
    return m_draws->currentIndex() + 2;
}

}  // namespace tessor
