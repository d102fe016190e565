/*
 * Implements the modal view of the current lines. A CLineRowsModel shows the LineList, a
 * CLongListView handles extended selection, and a column of buttons runs the actions. Check, print
 * and analyse go through the LineActions callbacks and save through the saveLines callback, and
 * each of those buttons is disabled when its callback is empty. A check of every line switches the
 * model to LineWins pairs, shows the wins labels and enables sorting by count; a check of part of
 * the list only reports. OnSelectionChanged keeps the count label and the Save button in step with
 * the selection.
 */
#include "ui/lines/selected_lines_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <new>

#include "lottery/messages.h"
#include "lottery/ports.h"
#include "ui/common/button_column.h"
#include "ui/shell/line_actions.h"
#include "ui/common/long_list_view.h"
#include "ui/common/tab_stop_delegate.h"
#include "ui/lines/line_editor_dlg.h"
#include "ui/lines/line_rows_model.h"
#include "ui/lines/lines_strings.h"

namespace tessor {

CSelectedLinesDlg::CSelectedLinesDlg(const LineList& current, const LineShape& shape, bool historyHeld,
                                     Prompt& prompt, const LineActions& actions,
                                     std::function<void(const std::vector<Line>&)> saveLines, QWidget* parent)
    : QDialog(parent),
      m_shape(shape),
      m_prompt(prompt),
      m_actions(actions),
      m_saveLines(std::move(saveLines)) {
    setWindowTitle(str::Tr(str::SelectedLinesTitle));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // The model first shows the LineList directly; after a full check it is switched to m_wins,
    // which the model then reads in place.
    m_model = new CLineRowsModel(shape, this);
    m_model->Show(current);
    m_list = new CLongListView(this);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SetUpLineListBox(m_list);
    m_list->setModel(m_model);
    // The minimum width fits one full row (six numbers, two bonus numbers and a count) plus 40 px
    // for the frame and scrollbar.
    m_list->setMinimumWidth(m_list->fontMetrics().horizontalAdvance(
                                QStringLiteral("00  00  00  00  00  00  + 00, 00        000")) +
                            40);
    m_list->setMinimumHeight(m_list->fontMetrics().height() * 12);
    connect(m_list, &CLongListView::SelectionChanged, this, &CSelectedLinesDlg::OnSelectionChanged);

    m_winsLabel = new QLabel(this);
    m_winsLabel->setVisible(false);
    m_actualLabel = new QLabel(str::Tr(str::ActualLabel), this);
    m_actualLabel->setVisible(false);
    m_selection = new QLabel(this);

    // m_buttons is filled by Control id here, so every Button(id) lookup after construction finds
    // an entry.
    QVBoxLayout* column = MakeButtonColumn<Control>(this,
                                                    {{CloseId, str::CloseButton},
                                                     {CheckLinesId, str::CheckLinesButton},
                                                     {AnalyseId, str::AnalyseButton},
                                                     {SelectAllId, str::SelectAllButton},
                                                     {SaveId, str::SaveButton},
                                                     {PrintId, str::PrintButton},
                                                     {SortListId, str::SortListButton}},
                                                    m_buttons, {CloseId});
    m_buttons[CloseId]->setDefault(true);
    connect(m_buttons[CloseId], &QPushButton::clicked, this, &QDialog::accept);
    connect(m_buttons[CheckLinesId], &QPushButton::clicked, this, &CSelectedLinesDlg::CheckLines);
    connect(m_buttons[AnalyseId], &QPushButton::clicked, this, &CSelectedLinesDlg::Analyse);
    connect(m_buttons[SelectAllId], &QPushButton::clicked, this, &CSelectedLinesDlg::SelectAll);
    connect(m_buttons[SaveId], &QPushButton::clicked, this, &CSelectedLinesDlg::Save);
    connect(m_buttons[PrintId], &QPushButton::clicked, this, &CSelectedLinesDlg::Print);
    connect(m_buttons[SortListId], &QPushButton::clicked, this, &CSelectedLinesDlg::SortList);

    // Save waits for a selection and Sort for a full check; both are enabled later.
    m_buttons[SaveId]->setEnabled(false);
    m_buttons[SortListId]->setEnabled(false);
    // An empty list leaves nothing to check, print, analyse or select.
    const bool any = m_model->Rows() > 0;
    // Checking also needs draw history to be held.
    m_buttons[CheckLinesId]->setEnabled(any && historyHeld && bool(m_actions.check));
    m_buttons[PrintId]->setEnabled(any && bool(m_actions.print));
    m_buttons[AnalyseId]->setEnabled(any && bool(m_actions.analyse));
    m_buttons[SelectAllId]->setEnabled(any);

    auto* left = new QVBoxLayout;
    left->addWidget(m_winsLabel);
    left->addWidget(m_actualLabel);
    left->addWidget(m_list, 1);
    left->addWidget(m_selection);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(column);
    // Called once so the count label and the Save button start in the right state.
    OnSelectionChanged();
}

void CSelectedLinesDlg::Open(const LineList& current, const LineShape& shape, bool historyHeld,
                             Prompt& prompt, const LineActions& actions,
                             std::function<void(const std::vector<Line>&)> saveLines, QWidget* parent) {
    // The dialog lives on the stack for the length of exec(), so everything it borrows by
    // reference needs to last only that long.
    CSelectedLinesDlg dlg(current, shape, historyHeld, prompt, actions, std::move(saveLines), parent);
    dlg.exec();
}

void CSelectedLinesDlg::OnSelectionChanged() {
    const std::int64_t selected = m_list->SelectedCount();
    // E.g. 3 selected rows show "3 entries selected."; no selection clears the label.
    m_selection->setText(selected > 0 ? str::Format(str::EntriesSelected, int(selected)) : QString());
    m_buttons[SaveId]->setEnabled(selected > 0 && bool(m_saveLines));
}

std::vector<Line> CSelectedLinesDlg::SelectedLines() const {
    std::vector<Line> lines;
    try {
        lines.reserve(std::size_t(m_list->SelectedCount()));
        // SelectedRuns gives inclusive row ranges in box order, so the runs 2-4 and 7-7 give the
        // rows 2, 3, 4 and 7.
        for (const auto& [first, last] : m_list->SelectedRuns())
            for (int row = first; row <= last; ++row) lines.push_back(m_model->LineAt(row));
    } catch (const std::bad_alloc&) {
        m_prompt.Tell(msg::OutOfMemory, Icon::Warning);
        lines = {};
    }
    return lines;
}

std::vector<Line> CSelectedLinesDlg::AllLines() const {
    std::vector<Line> lines;
    try {
        lines.reserve(std::size_t(m_model->Rows()));
        for (int row = 0; row < m_model->Rows(); ++row) lines.push_back(m_model->LineAt(row));
    } catch (const std::bad_alloc&) {
        m_prompt.Tell(msg::OutOfMemory, Icon::Warning);
        lines = {};
    }
    return lines;
}

std::vector<Line> CSelectedLinesDlg::ChosenLines() const {
    return m_list->SelectedCount() > 0 ? SelectedLines() : AllLines();
}

void CSelectedLinesDlg::CheckLines() {
    if (!m_actions.check) return;
    const std::int64_t selected = m_list->SelectedCount();
    // A selection that covers every row counts as the whole list, so the full check with per-line
    // counts runs.
    if (selected > 0 && selected < m_model->Rows()) {
        // Some of the lines: checked without counts per line.
        const std::vector<Line> lines = SelectedLines();
        if (!lines.empty()) m_actions.check(this, lines, false);
        return;
    }
    std::optional<LineCheckOutcome> outcome;
    {
        const std::vector<Line> lines = AllLines();
        if (lines.empty()) return;
        outcome = m_actions.check(this, lines, true);
    }
    // No outcome, or a count list whose length differs from the row count, leaves the view
    // unchanged.
    if (!outcome || std::int64_t(outcome->wins.size()) != m_model->Rows()) return;
    std::vector<LineWins> wins;
    try {
        wins.reserve(outcome->wins.size());
        // The counts come in the order of the lines given: the order shown.
        for (int row = 0; row < m_model->Rows(); ++row)
            wins.push_back({m_model->LineAt(row), outcome->wins[std::size_t(row)]});
    } catch (const std::bad_alloc&) {
        m_prompt.Tell(msg::OutOfMemory, Icon::Warning);
        return;
    }
    m_wins = std::move(wins);
    // The model is pointed at the member m_wins, so its rows stay valid for the life of the
    // dialog.
    m_model->Show(m_wins);
    m_winsShown = true;
    // Reads e.g. "Winners per line for the last 52 draws", then after a gap "Expected:" and the
    // text from FormatExpected.
    m_winsLabel->setText(QStringLiteral("%1 %2 %3    %4 %5")
                             .arg(str::Tr(str::WinnersPerLine))
                             .arg(outcome->draws)
                             .arg(str::Tr(str::WinnersDraws), str::Tr(str::ExpectedLabel),
                                  QString::fromStdString(FormatExpected(outcome->expectedWins))));
    m_winsLabel->setVisible(true);
    m_buttons[SortListId]->setEnabled(true);
    // Placed after the model shows the wins, because it measures the first row's text.
    PlaceActualLabel();
    m_actualLabel->setVisible(true);
    OnSelectionChanged();
}

void CSelectedLinesDlg::PlaceActualLabel() {
    // "Actual" stands over the counts: as far in as the text before a row's count reaches.
    auto* rows = dynamic_cast<CTabStopDelegate*>(m_list->itemDelegate());
    if (!rows || m_list->count() == 0) return;
    const QString first = m_list->RowText(0);
    // Keeps everything up to and including the last tab, i.e. the text before a row's count; a row
    // with no tab gives an empty prefix.
    const QString before = first.left(int(first.lastIndexOf(QLatin1Char('\t'))) + 1);
    const int count = m_list->fontMetrics().horizontalAdvance(QStringLiteral("000"));
    // The right edge of a three-digit count in list coordinates; the label's indent is set so that
    // its text ends there, and is never below zero.
    const int countRight = m_list->frameWidth() + int(rows->OffsetAfter(m_list->font(), before)) + count;
    m_actualLabel->setIndent(
        std::max(0, countRight - m_actualLabel->fontMetrics().horizontalAdvance(m_actualLabel->text())));
}

void CSelectedLinesDlg::SortList() {
    // Only the rows with win counts can be sorted.
    if (!m_winsShown) return;
    const bool descending = m_sortDescending;
    // The reset brackets the in-place sort, because the model reads m_wins directly.
    m_model->BeginReset();
    // Equal counts keep the main numbers ascending.
    SortLineWins(m_wins, descending);
    m_model->EndReset();
    m_sortDescending = !descending;
    // The first press sorts descending and relabels the button "Sort Asc." for the next press;
    // later presses alternate.
    m_buttons[SortListId]->setText(str::Tr(descending ? str::SortAscending : str::SortDescending));
    OnSelectionChanged();
}

void CSelectedLinesDlg::SelectAll() {
    if (m_list->count() == 0) return;
    // With every row selected, the button clears the selection instead.
    if (m_list->SelectedCount() == m_list->count())
        m_list->clearSelection();
    else
        m_list->selectAll();
}

void CSelectedLinesDlg::Save() {
    std::vector<Line> lines = SelectedLines();
    if (lines.empty() || !m_saveLines) return;
    // A set is kept in line order: rows sorted by wins would not load back past the first line out of order.
    std::sort(lines.begin(), lines.end());
    m_saveLines(lines);
}

void CSelectedLinesDlg::Print() {
    if (!m_actions.print) return;
    // Acts on the selection or, when nothing is selected, on every row.
    const std::vector<Line> lines = ChosenLines();
    if (!lines.empty()) m_actions.print(this, lines);
}

void CSelectedLinesDlg::Analyse() {
    if (!m_actions.analyse) return;
    const std::vector<Line> lines = ChosenLines();
    if (!lines.empty()) m_actions.analyse(this, lines);
}

}  // namespace tessor
