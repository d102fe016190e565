/*
 * Lists every draw of the workspace history as one row per draw, split into date, number, bonus
 * and jackpot columns, with buttons to add, change, delete and analyse a draw. History positions
 * are 1-based while list rows are 0-based, so each call into the history adds one to the row. Add
 * and Edit hand the draw editor two callbacks: BeforeChange runs before the history is touched and
 * Fill after it. The first change pauses the workspace's background count, and Run drops that
 * pause once the dialog has closed, so counting stays stopped for the whole session. Run reports
 * whether anything changed.
 */
#include "ui/history/history_dlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include <fmt/printf.h>

#include "lottery/draw_entry.h"
#include "lottery/edit_messages.h"
#include "ui/shell/line_actions.h"
#include "ui/history/draw_editor_dlg.h"
#include "ui/history/history_strings.h"

namespace tessor {

CHistoryDlg::CHistoryDlg(Workspace& ws, const LineActions* actions, QWidget* parent)
    : QDialog(parent), m_ws(ws), m_actions(actions) {
    setWindowTitle(str::Tr(str::HistoryTitle));
    const LotteryDef& def = ws.Def();
    auto* layout = new QHBoxLayout(this);

    m_list = new QTreeWidget(this);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    // Columns in place of the list's tab stops: date, the numbers, the bonus column when the lottery has
    // bonus balls, the jackpot. Like the tab-stopped list it has no heading.
    const int drawn = def.NumbersDrawn == 5 ? 5 : 6;
    // Date, one column per number, an optional bonus column, then the jackpot: six numbers with
    // bonus balls give 1+6+1+1 = 9 columns, and five without give 7.
    m_list->setColumnCount(1 + drawn + (def.BonusBallsDrawn > 0 ? 1 : 0) + 1);
    m_list->setHeaderHidden(true);
    m_list->header()->setStretchLastSection(true);
    layout->addWidget(m_list, 1);

    auto* buttons = new QVBoxLayout;
    m_add = new QPushButton(str::Tr(str::AddLine), this);
    m_edit = new QPushButton(str::Tr(str::EditLine), this);
    m_delete = new QPushButton(str::Tr(str::DeleteLine), this);
    m_analyse = new QPushButton(str::Tr(str::AnalyseDraw), this);
    auto* close = new QPushButton(str::Tr(str::CloseButton), this);
    for (auto* b : {m_add, m_edit, m_delete, m_analyse}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(m_add, &QPushButton::clicked, this, &CHistoryDlg::AddDraw);
    connect(m_edit, &QPushButton::clicked, this, &CHistoryDlg::EditSelected);
    connect(m_delete, &QPushButton::clicked, this, &CHistoryDlg::DeleteSelected);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { EditSelected(); });
    connect(m_analyse, &QPushButton::clicked, this, [this] {
        QTreeWidgetItem* item = m_list->currentItem();
        if (!item || !m_actions || !m_actions->analyseDraw) return;
        const DrawRecord& draw =
            m_ws.History().At(static_cast<std::size_t>(m_list->indexOfTopLevelItem(item)) + 1);
        std::array<int, 6> numbers{};
        // Only the first six numbers of the draw are passed on.
        for (int i = 0; i < 6; ++i) numbers[std::size_t(i)] = draw.numbers[i];
        m_actions->analyseDraw(numbers);
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // Position 1 selects the first row.
    Fill(std::size_t{1});
    resize(sizeHint().width() + 40, 420);
}

CHistoryDlg::~CHistoryDlg() = default;

bool CHistoryDlg::Run() {
    exec();
    // The pause is dropped only after exec returns, so the count stays stopped across every change
    // made while the dialog was open.
    m_pause.reset();
    return m_changed;
}

QString CHistoryDlg::EntryText(int row) const {
    QTreeWidgetItem* item = m_list->topLevelItem(row);
    // Column 0 carries the unsplit tab-separated line under Qt::UserRole; an out-of-range row
    // gives an empty string.
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

// Rebuilds every row from the history, sizes the list to fit, then selects the 1-based position
// `select`, moved into range. With no position, or with an empty history, nothing is selected.
void CHistoryDlg::Fill(std::optional<std::size_t> select) {
    m_list->clear();
    const LotteryDef& def = m_ws.Def();
    const int columns = m_list->columnCount();
    QList<QTreeWidgetItem*> items;
    for (const auto& e : m_ws.History().Entries()) {
        const QString text = QString::fromStdString(HistoryListLine(e.record, def));
        // Each field is trimmed of the padding the list line carries.
        QStringList fields = text.split(QLatin1Char('\t'));
        for (auto& f : fields) f = f.trimmed();
        // The bonus column stays empty when a draw shows no bonus; the jackpot text is always last.
        if (fields.size() < columns) {
            // With nine columns and an eight-field line, the jackpot is taken off, seven fields
            // are padded to eight, and the jackpot becomes the ninth.
            const QString jackpot = fields.takeLast();
            while (fields.size() < columns - 1) fields << QString();
            fields << jackpot;
        }
        auto* item = new QTreeWidgetItem(fields);
        // Kept whole for EntryText and for the date DeleteSelected shows.
        item->setData(0, Qt::UserRole, text);
        items << item;
    }
    m_list->addTopLevelItems(items);
    // Wide enough for every column, the jackpot amounts included, without scrolling sideways.
    int width = 0;
    for (int c = 0; c < columns; ++c) {
        m_list->resizeColumnToContents(c);
        width += m_list->columnWidth(c);
    }
    // A sample wide enough for a large amount gives the jackpot column its floor, even when every
    // amount shown is short.
    const int jackpotWidth = m_list->fontMetrics().horizontalAdvance(QStringLiteral("$00,000,000,000  "));
    if (m_list->columnWidth(columns - 1) < jackpotWidth)
        width += jackpotWidth - m_list->columnWidth(columns - 1);
    // The width is kept as the larger of the old and new minimums, so refilling never makes the
    // list narrower.
    m_list->setMinimumWidth(
        std::max(m_list->minimumWidth(),
                 width + m_list->verticalScrollBar()->sizeHint().width() + 2 * m_list->frameWidth()));
    const int count = m_list->topLevelItemCount();
    if (count > 0 && select) {
        // Deleting the last of five rows (row 4) calls Fill(5); four rows remain, so clamp(4, 0,
        // 3) selects the new last row, 3.
        const int row = std::clamp(static_cast<int>(*select) - 1, 0, count - 1);
        m_list->setCurrentItem(m_list->topLevelItem(row));
    }
    UpdateButtons();
}

// Only Analyse depends on state: it needs at least one row and an analyse action. Add, Edit and
// Delete stay enabled.
void CHistoryDlg::UpdateButtons() {
    m_analyse->setEnabled(m_list->topLevelItemCount() > 0 && m_actions && m_actions->analyseDraw);
}

void CHistoryDlg::BeforeChange() {
    // emplace runs only on the first change, so one pause covers every change until Run resets it.
    if (!m_pause) m_pause.emplace(m_ws);
    m_changed = true;
}

void CHistoryDlg::AddDraw() {
    // No position tells the editor the draw is new; Fill receives the position the editor reports
    // and selects that row.
    CDrawEditorDlg editor(
        m_ws, std::nullopt, [this] { BeforeChange(); }, [this](std::size_t position) { Fill(position); },
        this);
    editor.exec();
}

void CHistoryDlg::EditSelected() {
    QTreeWidgetItem* item = m_list->currentItem();
    if (!item) return;
    const std::size_t position = static_cast<std::size_t>(m_list->indexOfTopLevelItem(item)) + 1;
    CDrawEditorDlg editor(
        m_ws, position, [this] { BeforeChange(); }, [this](std::size_t p) { Fill(p); }, this);
    editor.exec();
}

void CHistoryDlg::DeleteSelected() {
    QTreeWidgetItem* item = m_list->currentItem();
    if (!item) return;
    const int row = m_list->indexOfTopLevelItem(item);
    const std::string text = item->data(0, Qt::UserRole).toString().toStdString();
    // The date is the text up to the first space or tab, and it is shown in the confirmation.
    const std::string date = text.substr(0, text.find_first_of(" \t"));
    // Anything but OK leaves the history as it was and does not count as a change.
    if (m_ws.GetPrompt().Ask(fmt::sprintf(msg::DeleteEntry, date), Buttons::OkCancel) != Answer::Ok) return;
    // Called before RemoveAt, so the count is paused before the history changes.
    BeforeChange();
    m_ws.MutableHistory().RemoveAt(static_cast<std::size_t>(row) + 1);
    // The entry now at the same place, or the one before when the last went.
    Fill(static_cast<std::size_t>(row) + 1);
}

}  // namespace tessor
