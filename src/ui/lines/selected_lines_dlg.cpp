#include "ui/lines/selected_lines_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include <fmt/printf.h>

#include "lottery/ports.h"
#include "reduce/winning_check.h"
#include "ui/common/button_column.h"
#include "ui/common/line_actions.h"
#include "ui/common/tab_stop_delegate.h"
#include "ui/lines/line_editor_dlg.h"
#include "ui/lines/lines_strings.h"

namespace tessor {

CSelectedLinesDlg::CSelectedLinesDlg(const LineList& current, const LineShape& shape, bool historyHeld,
                                     const LineActions& actions,
                                     std::function<void(const std::vector<Line>&)> saveLines, QWidget* parent)
    : QDialog(parent), m_shape(shape), m_actions(actions), m_saveLines(std::move(saveLines)) {
    setWindowTitle(str::Tr(str::SelectedLinesTitle));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_records.reserve(std::size_t(current.Count()));
    for (const Line& line : current) m_records.push_back({line, 0});

    m_list = new QListWidget(this);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SetUpLineListBox(m_list);
    m_list->setMinimumWidth(m_list->fontMetrics().horizontalAdvance(
                                QStringLiteral("00  00  00  00  00  00  + 00, 00        000")) +
                            40);
    m_list->setMinimumHeight(m_list->fontMetrics().height() * 12);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &CSelectedLinesDlg::OnSelectionChanged);

    m_winsLabel = new QLabel(this);
    m_winsLabel->setVisible(false);
    m_actualLabel = new QLabel(str::Tr(str::ActualLabel), this);
    m_actualLabel->setVisible(false);
    m_selection = new QLabel(this);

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

    m_buttons[SaveId]->setEnabled(false);
    m_buttons[SortListId]->setEnabled(false);
    // An empty list leaves nothing to check, print, analyse or select.
    const bool any = !m_records.empty();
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
    FillRows();
}

void CSelectedLinesDlg::Open(const LineList& current, const LineShape& shape, bool historyHeld, Prompt& prompt,
                             const LineActions& actions, std::function<void(const std::vector<Line>&)> saveLines,
                             QWidget* parent) {
    if (current.Count() >= DisplayLimit) {
        if (prompt.Ask(str::Tr(str::TooManyToDisplay).toStdString(), Buttons::YesNo, Icon::Information) ==
                Answer::Yes &&
            actions.check) {
            const std::vector<Line> lines(current.begin(), current.end());
            actions.check(parent, lines, false);
        }
        return;
    }
    CSelectedLinesDlg dlg(current, shape, historyHeld, actions, std::move(saveLines), parent);
    dlg.exec();
}

void CSelectedLinesDlg::FillRows() {
    m_list->setUpdatesEnabled(false);
    m_list->clear();
    QStringList texts;
    texts.reserve(int(m_records.size()));
    for (const Record& r : m_records) {
        std::string text = LineText(r.line, m_shape);
        if (m_winsShown) text += fmt::sprintf("\t\t%3d", r.wins);
        texts << QString::fromStdString(text);
    }
    m_list->addItems(texts);
    m_list->setUpdatesEnabled(true);
    OnSelectionChanged();
}

void CSelectedLinesDlg::OnSelectionChanged() {
    const int selected = int(m_list->selectedItems().size());
    m_selection->setText(selected > 0 ? str::Format(str::EntriesSelected, selected) : QString());
    m_buttons[SaveId]->setEnabled(selected > 0 && bool(m_saveLines));
}

std::vector<Line> CSelectedLinesDlg::SelectedLines() const {
    std::vector<Line> lines;
    for (int row = 0; row < m_list->count(); ++row)
        if (m_list->item(row)->isSelected()) lines.push_back(m_records[std::size_t(row)].line);
    return lines;
}

std::vector<Line> CSelectedLinesDlg::ChosenLines() const {
    std::vector<Line> lines = SelectedLines();
    if (lines.empty())
        for (const Record& r : m_records) lines.push_back(r.line);
    return lines;
}

void CSelectedLinesDlg::CheckLines() {
    if (!m_actions.check) return;
    const int selected = int(m_list->selectedItems().size());
    if (selected > 0 && selected < m_list->count()) {
        // Some of the lines: checked without counts per line.
        m_actions.check(this, SelectedLines(), false);
        return;
    }
    std::vector<Line> lines;
    lines.reserve(m_records.size());
    for (const Record& r : m_records) lines.push_back(r.line);
    const auto outcome = m_actions.check(this, lines, true);
    if (!outcome || outcome->wins.size() != m_records.size()) return;
    for (std::size_t i = 0; i < m_records.size(); ++i) m_records[i].wins = outcome->wins[i];
    m_winsShown = true;
    m_winsLabel->setText(QStringLiteral("%1 %2 %3    %4 %5")
                             .arg(str::Tr(str::WinnersPerLine))
                             .arg(outcome->draws)
                             .arg(str::Tr(str::WinnersDraws), str::Tr(str::ExpectedLabel),
                                  QString::fromStdString(FormatExpected(outcome->expectedWins))));
    m_winsLabel->setVisible(true);
    m_buttons[SortListId]->setEnabled(true);
    FillRows();
    // "Actual" stands over the counts: as far in as the text before a row's count reaches.
    if (auto* rows = dynamic_cast<CTabStopDelegate*>(m_list->itemDelegate()); rows && m_list->count() > 0) {
        const QString first = m_list->item(0)->text();
        const QString before = first.left(int(first.lastIndexOf(QLatin1Char('\t'))) + 1);
        const int count = m_list->fontMetrics().horizontalAdvance(QStringLiteral("000"));
        const int countRight = m_list->frameWidth() + int(rows->OffsetAfter(m_list->font(), before)) + count;
        m_actualLabel->setIndent(std::max(0, countRight - m_actualLabel->fontMetrics().horizontalAdvance(
                                                              m_actualLabel->text())));
    }
    m_actualLabel->setVisible(true);
}

void CSelectedLinesDlg::SortList() {
    if (!m_winsShown) return;
    const bool descending = m_sortDescending;
    // Equal counts keep the main numbers ascending.
    std::stable_sort(m_records.begin(), m_records.end(), [descending](const Record& a, const Record& b) {
        if (a.wins != b.wins) return descending ? a.wins > b.wins : a.wins < b.wins;
        return a.line < b.line;
    });
    m_sortDescending = !descending;
    m_buttons[SortListId]->setText(str::Tr(descending ? str::SortAscending : str::SortDescending));
    FillRows();
}

void CSelectedLinesDlg::SelectAll() {
    if (m_list->count() == 0) return;
    if (int(m_list->selectedItems().size()) == m_list->count())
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
    if (m_actions.print) m_actions.print(this, ChosenLines());
}

void CSelectedLinesDlg::Analyse() {
    if (m_actions.analyse) m_actions.analyse(this, ChosenLines());
}

}  // namespace tessor
