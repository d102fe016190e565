/*
 * Runs the Line Editor dialog over m_rows, a working copy of lines that a CLineRowsModel shows in
 * place. Every change to m_rows therefore sits between the model's Begin and End calls, made in
 * SetRows, InsertRowAt and RemoveRow. Added, edited and history lines go through InsertLineRow,
 * which keeps the copy sorted and refuses duplicates. UpdateButtons runs after each change,
 * because most buttons depend on the row count and the selection. The caller runs Fill before exec
 * and reads Rows, Modified and TitleCleared after Done.
 */
#include "ui/lines/line_editor_dlg.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <new>

#include "build/delimited_lines.h"
#include "lottery/lottery_def.h"
#include "lottery/messages.h"
#include "lottery/ports.h"
#include "ui/common/button_column.h"
#include "ui/common/fonts.h"
#include "ui/shell/line_actions.h"
#include "ui/common/long_list_view.h"
#include "ui/common/tab_stop_delegate.h"
#include "ui/common/wait_cursor.h"
#include "ui/lines/line_format_dlg.h"
#include "ui/lines/line_rows_model.h"
#include "ui/lines/lines_strings.h"
#include "ui/lines/lottery_entry_dlg.h"

namespace tessor {

void SetUpLineListBox(QAbstractItemView* list) {
    list->setFont(StatisticsFont(false));
    // One tab stop every 16 dialog units: a quarter of the average character width each unit.
    const QFontMetrics dialogFont(QApplication::font());
    // The width of the 52 letters divided by 26 is two average characters, and the +1 and /2 round
    // that to one average character.
    const int baseUnit = std::max(1, (dialogFont.horizontalAdvance(QStringLiteral(
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2);
    // Example: letters 364 px wide give a base unit of 7 and a tab of 16*7/4 = 28 px, unless "000"
    // is wider in the list's font.
    const int columns = std::max(16 * baseUnit / 4, list->fontMetrics().horizontalAdvance(QStringLiteral("000")));
    list->setItemDelegate(new CTabStopDelegate(columns, list));
}

CLineEditorDlg::CLineEditorDlg(const LotteryDef& def, Prompt& prompt, const LineActions& actions,
                               std::function<std::vector<Line>()> historyLines, QWidget* parent)
    : QDialog(parent),
      m_def(def),
      m_shape(LineShape::Of(def)),
      m_prompt(prompt),
      m_actions(actions),
      m_historyLines(std::move(historyLines)) {
    setWindowTitle(str::Tr(str::LineEditorTitle));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_model = new CLineRowsModel(m_shape, this);
    // The model keeps a pointer to m_rows. SetRows moves new contents into that same vector, so
    // the pointer stays valid for the dialog's life.
    m_model->Show(m_rows);
    m_list = new CLongListView(this);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    SetUpLineListBox(m_list);
    m_list->setModel(m_model);
    // The width fits a full line with two bonus numbers, plus 40 px for margins and the scroll
    // bar.
    m_list->setMinimumWidth(m_list->fontMetrics().horizontalAdvance(QStringLiteral("00  00  00  00  00  00  + 00, 00")) +
                            40);
    m_list->setMinimumHeight(m_list->fontMetrics().height() * 12);
    // A new current row changes whether Delete Line is enabled.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateButtons(); });
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this] { EditLine(); });

    m_count = new QLabel(this);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(str::Tr(str::NumberOfLines), this));
    countRow->addWidget(m_count);
    countRow->addStretch(1);

    QVBoxLayout* column = MakeButtonColumn<Control>(
        this,
        {{DoneId, str::DoneButton},
         {CancelId, str::Cancel},
         {AddLineId, str::AddLineButton},
         {EditLineId, str::EditLineButton},
         {DeleteLineId, str::DeleteLineButton},
         {DeleteAllId, str::DeleteAllButton},
         {CopyId, str::CopyButton},
         {PasteId, str::PasteButton},
         {CheckLinesId, str::EditorCheckLinesButton},
         {LoadHistoryId, str::LoadHistoryButton}},
        m_buttons, {CancelId, DeleteAllId, PasteId});
    // As the default button, Done takes Enter.
    m_buttons[DoneId]->setDefault(true);
    connect(m_buttons[DoneId], &QPushButton::clicked, this, &QDialog::accept);
    connect(m_buttons[CancelId], &QPushButton::clicked, this, &QDialog::reject);
    connect(m_buttons[AddLineId], &QPushButton::clicked, this, &CLineEditorDlg::AddLine);
    connect(m_buttons[EditLineId], &QPushButton::clicked, this, &CLineEditorDlg::EditLine);
    connect(m_buttons[DeleteLineId], &QPushButton::clicked, this, &CLineEditorDlg::DeleteLine);
    connect(m_buttons[DeleteAllId], &QPushButton::clicked, this, &CLineEditorDlg::DeleteAll);
    connect(m_buttons[CopyId], &QPushButton::clicked, this, &CLineEditorDlg::Copy);
    connect(m_buttons[PasteId], &QPushButton::clicked, this, &CLineEditorDlg::Paste);
    connect(m_buttons[CheckLinesId], &QPushButton::clicked, this, &CLineEditorDlg::CheckLines);
    connect(m_buttons[LoadHistoryId], &QPushButton::clicked, this, &CLineEditorDlg::LoadHistory);

    auto* left = new QVBoxLayout;
    left->addWidget(m_list, 1);
    left->addLayout(countRow);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(column);
    UpdateButtons();
}

bool CLineEditorDlg::Fill(const LineList& current) {
    // The working copy is the only limit: a list whose copy does not fit in memory opens an empty editor.
    std::vector<Line> rows;
    // Both the reserve and the copy can throw bad_alloc. The catch then drops what was copied and
    // asks the user whether to open an empty editor; No returns false.
    try {
        rows.reserve(static_cast<std::size_t>(current.Count()));
        current.ForEach([&rows](const Line& line) { rows.push_back(line); });
    } catch (const std::bad_alloc&) {
        rows = {};
        if (m_prompt.Ask(str::Tr(str::TooManyForEditor).toStdString(), Buttons::YesNo) != Answer::Yes)
            return false;
    }
    SetRows(std::move(rows));
    return true;
}

// The reset brackets the move, so the view never reads a half-replaced vector. The first row is
// selected only when nothing is current.
void CLineEditorDlg::SetRows(std::vector<Line> rows) {
    m_model->BeginReset();
    m_rows = std::move(rows);
    m_model->EndReset();
    if (!m_rows.empty() && m_list->currentRow() < 0) SelectRow(0);
    UpdateButtons();
}

void CLineEditorDlg::InsertRowAt(std::size_t at, const Line& line) {
    // The vector insert can throw after BeginInsert. InsertLineRow catches that and resets the
    // model to close the open insert.
    m_model->BeginInsert(int(at));
    m_rows.insert(m_rows.begin() + std::ptrdiff_t(at), line);
    m_model->EndInsert();
}

void CLineEditorDlg::RemoveRow(int row) {
    m_model->BeginRemove(row);
    m_rows.erase(m_rows.begin() + row);
    m_model->EndRemove();
}

// Out-of-range rows, including the -1 from a refused insert, are ignored.
void CLineEditorDlg::SelectRow(int row) {
    if (row < 0 || row >= m_list->count()) return;
    m_list->setCurrentRow(row);
}

int CLineEditorDlg::InsertLineRow(const Line& line) {
    // The rows are in line order: main numbers, then bonus numbers, compared as numbers.
    const auto at = std::lower_bound(m_rows.begin(), m_rows.end(), line);
    if (at != m_rows.end() && *at == line) {
        m_prompt.Tell(str::Format(str::EntryAlreadyIncluded, LineText(line, m_shape)).toStdString(), Icon::Warning);
        return -1;
    }
    const std::size_t row = std::size_t(at - m_rows.begin());
    try {
        InsertRowAt(row, line);
    } catch (const std::bad_alloc&) {
        m_model->BeginReset();  // the vector is as it was; the view learns it afresh
        m_model->EndReset();
        m_prompt.Tell(msg::OutOfMemory, Icon::Warning);
        return -1;
    }
    return int(row);
}

// Load History is offered only for an empty copy, and Check Lines only when a check action exists.
void CLineEditorDlg::UpdateButtons() {
    const std::int64_t rows = std::int64_t(m_rows.size());
    const bool any = rows > 0;
    m_buttons[EditLineId]->setEnabled(any);
    m_buttons[CheckLinesId]->setEnabled(any && bool(m_actions.check));
    m_buttons[CopyId]->setEnabled(any);
    m_buttons[DeleteAllId]->setEnabled(any);
    m_buttons[DeleteLineId]->setEnabled(any && m_list->currentRow() >= 0);
    m_buttons[LoadHistoryId]->setEnabled(!any);
    m_count->setText(QString::fromStdString(FormatMoney(m_def, std::int32_t(rows), false)));
}

void CLineEditorDlg::AddLine() {
    // A new entry starts from an empty line. A duplicate leaves the rows and the modified flag
    // unchanged.
    CLotteryEntryDlg dlg(m_shape, Line{}, m_prompt, this);
    if (dlg.exec() == QDialog::Accepted) {
        const int row = InsertLineRow(dlg.Entry());
        if (row >= 0) {
            SelectRow(row);
            m_modified = true;
        }
    }
    UpdateButtons();
    m_list->setFocus();
}

void CLineEditorDlg::EditLine() {
    const int row = m_list->currentRow();
    if (row < 0 || row >= int(m_rows.size())) return;
    CLotteryEntryDlg dlg(m_shape, m_rows[std::size_t(row)], m_prompt, this);
    if (dlg.exec() == QDialog::Accepted) {
        const Line old = m_rows[std::size_t(row)];
        // The row is removed first so the edited line is not compared with its own old value.
        // m_modified is set even when the old line is put back.
        RemoveRow(row);
        int at = InsertLineRow(dlg.Entry());
        // An edit that would duplicate another row keeps the row as it was.
        if (at < 0) at = InsertLineRow(old);
        SelectRow(at);
        m_modified = true;
    }
    UpdateButtons();
    m_list->setFocus();
}

void CLineEditorDlg::DeleteLine() {
    const int row = m_list->currentRow();
    if (row < 0 || row >= int(m_rows.size())) return;
    RemoveRow(row);
    // Selection moves to the row that took the deleted row's place, or to the new last row.
    // Example: deleting index 4 of 5 rows selects index 3.
    SelectRow(std::min(row, m_list->count() - 1));
    m_modified = true;
    UpdateButtons();
}

void CLineEditorDlg::DeleteAll() {
    if (m_prompt.Ask(str::Tr(str::RemoveAllLines).toStdString(), Buttons::YesNo) != Answer::Yes) return;
    // m_modified is not set here; the caller sees the change through the row count.
    SetRows({});
}

void CLineEditorDlg::Copy() {
    CLineFormatDlg format(this);
    const auto chosen = format.Run();
    if (!chosen) return;
    // The format is chosen before anything is built, so cancelling leaves the clipboard untouched.
    const WaitCursor wait;
    const char sep = SeparatorOf(*chosen);
    try {
        std::string text;
        // 26 bytes per line is only a reserve estimate; the lines end with CRLF and include as
        // many bonus numbers as the shape draws.
        text.reserve(m_rows.size() * 26);
        for (const Line& line : m_rows) {
            AppendDelimitedLine(text, line, m_shape, sep, m_shape.bonusBallsDrawn);
            text += "\r\n";
        }
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    } catch (const std::bad_alloc&) {
        m_prompt.Tell(msg::OutOfMemory, Icon::Warning);
    }
}

void CLineEditorDlg::Paste() {
    const QString clip = QGuiApplication::clipboard()->text();
    // The rows are copied into a LineList so that PasteLines can add to them with no count limit.
    LineList scratch;
    for (const Line& line : m_rows)
        if (!scratch.Append(line)) {
            m_prompt.Tell(msg::OutOfMemory, Icon::Warning);
            return;
        }
    if (!clip.isEmpty()) {
        const PasteResult result =
            PasteLines(clip.toStdString(), m_shape, scratch, std::numeric_limits<std::int64_t>::max());
        if (result.outOfMemory) m_prompt.Tell(msg::OutOfMemory, Icon::Warning);
    }
    // The row index is restored after the reset when it is still in range. m_modified is not set
    // by a paste.
    const int selected = m_list->currentRow();
    std::vector<Line> rows;
    try {
        rows.reserve(std::size_t(scratch.Count()));
        scratch.ForEach([&rows](const Line& line) { rows.push_back(line); });
    } catch (const std::bad_alloc&) {
        m_prompt.Tell(msg::OutOfMemory, Icon::Warning);
        return;
    }
    SetRows(std::move(rows));
    if (selected >= 0 && selected < m_list->count()) SelectRow(selected);
}

void CLineEditorDlg::CheckLines() {
    if (!m_actions.check || m_rows.empty()) return;
    m_actions.check(this, m_rows, false);
    m_list->setFocus();
}

void CLineEditorDlg::LoadHistory() {
    if (!m_rows.empty() || !m_historyLines) return;
    // Each draw goes through InsertLineRow, so a repeated draw is warned about and skipped.
    for (const Line& line : m_historyLines()) InsertLineRow(line);
    m_modified = true;
    m_titleCleared = true;
    SelectRow(0);
    UpdateButtons();
}

}  // namespace tessor
