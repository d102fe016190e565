/*
 * Shows a result file as it will be read and lets the user correct the engine's guess before
 * importing it. The constructor splits the lines into a table by separator, takes either a fresh
 * guess or the remembered layout, builds the controls from that layout, and then fills and
 * refreshes them. Each later edit updates m_layout and then rebuilds whatever depends on it: a new
 * separator re-splits and guesses again, a new skip count guesses again, and a column or date-form
 * choice only re-renders. m_filling keeps programmatic combo changes from feeding back into
 * m_layout. RunResultFileImport drives the whole flow: read the file, preview, import, remember
 * the layout, report.
 */
#include "ui/history/result_import_dlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

#include "lottery/file_io.h"
#include "lottery/workspace.h"
#include "ui/common/wait_cursor.h"
#include "ui/history/result_import_strings.h"

namespace tessor {

namespace {

// Group in the settings where layouts are stored; each lottery's file name is the key inside it,
// so every lottery remembers its own layout.
constexpr const char* SettingsSection = "ResultImport";
// At most this many table rows, counting the skipped ones, are read into the preview.
constexpr int PreviewRows = 100;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Same order as the separator combo's items (comma, semicolon, tab, spaces), so an index into this
// array is also the combo index.
constexpr char Separators[] = {',', ';', '\t', ' '};
// The date-form combo lists these in this order, one place lower when a leading "Choose..." item
// is present.
constexpr DateOrder Orders[] = {DateOrder::DayMonthYear, DateOrder::MonthDayYear, DateOrder::YearMonthDay};

}  // namespace

CResultImportDlg::CResultImportDlg(const Workspace& ws, const QString& fileName, std::vector<std::string> lines,
                                   const std::string& remembered, QWidget* parent)
    : QDialog(parent), m_ws(ws), m_lines(std::move(lines)) {
    setWindowTitle(str::Tr(str::ResultImportTitle).arg(fileName));
    setProperty("helpPage", QStringLiteral("resultimport.html"));
    const LotteryDef& def = ws.Def();

    // The guess, or the layout used before for this lottery when it fits this file.
    const LayoutGuess guess = DetectResultLayout(m_lines, def);
    m_layout = guess.layout;
    m_ambiguous = guess.dateAmbiguous;
    std::size_t rememberedCount = 0;
    // The remembered layout wins only when splitting with its separator gives exactly the column
    // count stored with it and LayoutProblem finds nothing. Its date order then counts as decided.
    // For example, a layout remembered with 8 columns is ignored for a file that splits into 9.
    if (const auto before = LayoutFromSettingsText(remembered, &rememberedCount)) {
        const ResultTable table = SplitResultFile(m_lines, before->separator);
        if (table.ColumnCount() == rememberedCount && LayoutProblem(*before, def).empty()) {
            m_layout = *before;
            m_ambiguous = false;
        }
    }

    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(str::Tr(str::ResultImportIntro), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* options = new QHBoxLayout;
    options->addWidget(new QLabel(str::Tr(str::ResultSeparator), this));
    m_separator = new QComboBox(this);
    for (const char* name : {str::ResultSeparatorComma, str::ResultSeparatorSemicolon, str::ResultSeparatorTab,
                             str::ResultSeparatorBlanks})
        m_separator->addItem(str::Tr(name));
    m_separator->setCurrentIndex(
        static_cast<int>(std::find(std::begin(Separators), std::end(Separators), m_layout.separator) -
                         std::begin(Separators)));
    options->addWidget(m_separator);
    options->addSpacing(16);
    options->addWidget(new QLabel(str::Tr(str::ResultSkipRows), this));
    m_skip = new QSpinBox(this);
    m_skip->setRange(0, 50);
    m_skip->setValue(m_layout.skipRows);
    options->addWidget(m_skip);
    options->addSpacing(16);
    options->addWidget(new QLabel(str::Tr(str::ResultDateForm), this));
    m_dateForm = new QComboBox(this);
    options->addWidget(m_dateForm);
    options->addStretch(1);
    layout->addLayout(options);

    auto* group = new QGroupBox(str::Tr(str::ResultColumnsGroup), this);
    auto* grid = new QGridLayout(group);
    std::vector<QString> fields{str::Tr(str::ResultDateField)};
    if (def.MultipleDailyDraws) fields.push_back(str::Tr(str::ResultDrawField));
    // At most six main and two bonus columns are offered. TargetField and Refresh use the same
    // clamps, so combo i always maps to the same field.
    for (int i = 1; i <= std::clamp(def.NumbersDrawn, 0, 6); ++i) fields.push_back(str::Tr(str::ResultNumberField).arg(i));
    for (int i = 1; i <= std::clamp(def.BonusBallsDrawn, 0, 2); ++i) fields.push_back(str::Tr(str::ResultBonusField).arg(i));
    constexpr int PerRow = 3;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        auto* combo = new QComboBox(group);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        auto* label = new QLabel(fields[i], group);
        label->setBuddy(combo);
        // Three label/combo pairs per grid row: field i goes to row i/3, grid columns 2*(i%3) and
        // the one after it. For example, i=4 lands in row 1, columns 2 and 3. The stretch on
        // column 6 keeps the pairs packed to the left.
        const int row = static_cast<int>(i) / PerRow, col = 2 * (static_cast<int>(i) % PerRow);
        grid->addWidget(label, row, col);
        grid->addWidget(combo, row, col + 1);
        m_targets.push_back(combo);
    }
    grid->setColumnStretch(2 * PerRow, 1);
    layout->addWidget(group);

    m_problem = new QLabel(this);
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    layout->addWidget(m_problem);
    m_count = new QLabel(this);
    layout->addWidget(m_count);

    m_model = new QStandardItemModel(this);
    m_view = new QTableView(this);
    m_view->setModel(m_model);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->verticalHeader()->hide();
    m_view->setWordWrap(false);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height of the font height plus 8 px; the minimum height below allows for
    // seven such rows.
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 8);
    m_view->horizontalHeader()->setStretchLastSection(true);
    // A few rows stay in sight however small the window is made.
    m_view->setMinimumHeight(7 * (m_view->fontMetrics().height() + 8));
    layout->addWidget(m_view, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_ok = buttons->addButton(str::Tr(str::ResultImportButton), QDialogButtonBox::AcceptRole);
    m_ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Split must come first, because FillTargets builds its choices from m_table and
    // m_columnCount; Refresh then reads the date form that FillTargets has just filled.
    Split();
    FillTargets();
    Refresh();

    // Connected only after the first fill, so building the window runs none of these handlers.
    connect(m_separator, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_filling || index < 0) return;
        m_layout.separator = Separators[index];
        Split();
        Redetect();
    });
    connect(m_skip, &QSpinBox::valueChanged, this, [this](int value) {
        if (m_filling) return;
        m_layout.skipRows = value;
        Redetect();
    });
    // Refresh reads the date form from the combo itself, so nothing else needs updating here.
    connect(m_dateForm, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling) Refresh();
    });
    for (QComboBox* combo : m_targets)
        connect(combo, &QComboBox::currentIndexChanged, this, [this] {
            if (m_filling) return;
            ReadTargets();
            Refresh();
        });
    resize(900, 600);
}

// The table and column count depend only on the separator; the rows to skip are applied later,
// when rows are read.
void CResultImportDlg::Split() {
    m_table = SplitResultFile(m_lines, m_layout.separator);
    m_columnCount = m_table.ColumnCount();
}

// A new separator or number of rows to skip: the columns are guessed again for them.
void CResultImportDlg::Redetect() {
    // DetectResultColumns works on the table that is already split, so the separator is put back
    // after the guess replaces the rest of the layout, including the skip count and date order.
    const char separator = m_layout.separator;
    const LayoutGuess guess = DetectResultColumns(m_table, m_layout.skipRows, m_ws.Def());
    m_layout = guess.layout;
    m_layout.separator = separator;
    m_ambiguous = guess.dateAmbiguous;
    FillTargets();
    Refresh();
}

// Maps combo index to a field of m_layout.columns in combo order: date, then the draw number only
// for multiple daily draws, then mains, then bonus. With multiple draws and 6 drawn, index 8 is
// decremented to 7 and then to 6; since 6 is not below 6, it becomes bonus[0].
int* CResultImportDlg::TargetField(int index) {
    ResultColumns& c = m_layout.columns;
    if (index == 0) return &c.date;
    --index;
    if (m_ws.Def().MultipleDailyDraws) {
        if (index == 0) return &c.drawNumber;
        --index;
    }
    const int drawn = std::clamp(m_ws.Def().NumbersDrawn, 0, 6);
    if (index < drawn) return &c.mains[static_cast<std::size_t>(index)];
    return &c.bonus[static_cast<std::size_t>(index - drawn)];
}

void CResultImportDlg::FillTargets() {
    // While this is set, the signals fired by clear, addItems, setCurrentIndex and setValue below
    // neither read back half-filled combos nor start another guess.
    m_filling = true;
    // Each column by its header name, or by its first value when the file has no header.
    const std::size_t skip = static_cast<std::size_t>(std::max(m_layout.skipRows, 0));
    // The header is the last skipped row and the sample values come from the first unskipped row.
    // With skip 2 that is row 1 and row 2; with skip 0 there is no header.
    const std::vector<std::string>* header = skip > 0 && skip <= m_table.rows.size() ? &m_table.rows[skip - 1] : nullptr;
    const std::vector<std::string>* first = skip < m_table.rows.size() ? &m_table.rows[skip] : nullptr;
    QStringList choices{str::Tr(str::ResultNoColumn)};
    for (std::size_t c = 0; c < m_columnCount; ++c) {
        QString name;
        if (header && c < header->size()) name = Q((*header)[c]);
        if (name.isEmpty() && first && c < first->size()) name = Q((*first)[c]);
        // Names longer than 24 characters are cut to 22 characters followed by "...".
        if (name.size() > 24) name = name.left(22) + QStringLiteral("...");
        choices << str::Tr(str::ResultColumnChoice).arg(c + 1).arg(name);
    }
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        QComboBox* combo = m_targets[i];
        combo->clear();
        combo->addItems(choices);
        const int column = *TargetField(static_cast<int>(i));
        // Item 0 is "(none)", so column c is shown as item c+1; a column missing or beyond this
        // split's count shows as "(none)".
        combo->setCurrentIndex(column >= 0 && static_cast<std::size_t>(column) < m_columnCount ? column + 1 : 0);
    }
    m_dateForm->clear();
    // With an ambiguous date, "Choose..." leads the list and pushes each order down one place. An
    // order not in Orders selects item 0, which is "Choose..." when ambiguous and otherwise the
    // first order.
    if (m_ambiguous) m_dateForm->addItem(str::Tr(str::ResultChooseDateForm));
    for (DateOrder order : Orders) m_dateForm->addItem(QString::fromLatin1(DateOrderName(order)));
    const auto known = std::find(std::begin(Orders), std::end(Orders), m_layout.dateOrder);
    m_dateForm->setCurrentIndex(known == std::end(Orders) ? 0
                                                          : static_cast<int>(known - std::begin(Orders)) + (m_ambiguous ? 1 : 0));
    m_skip->setValue(m_layout.skipRows);
    m_filling = false;
}

void CResultImportDlg::ReadTargets() {
    // Inverse of FillTargets: "(none)" at item 0 becomes -1, and item k becomes column k-1.
    for (std::size_t i = 0; i < m_targets.size(); ++i) *TargetField(static_cast<int>(i)) = m_targets[i]->currentIndex() - 1;
}

void CResultImportDlg::Refresh() {
    // Undoes the "Choose..." shift; picking "Choose..." gives -1 and thus DateOrder::Unknown.
    const int formIndex = m_dateForm->currentIndex() - (m_ambiguous ? 1 : 0);
    m_layout.dateOrder = formIndex >= 0 && formIndex < 3 ? Orders[formIndex] : DateOrder::Unknown;

    const LotteryDef& def = m_ws.Def();
    const std::string problem = LayoutProblem(m_layout, def);
    m_problem->setText(Q(problem));
    m_problem->setVisible(!problem.empty());
    // Import is possible only while LayoutProblem reports nothing.
    m_ok->setEnabled(problem.empty());

    m_model->clear();
    m_model->setHorizontalHeaderLabels({str::Tr(str::ResultPreviewRow), str::Tr(str::ResultPreviewFile),
                                        str::Tr(str::ResultPreviewDate), str::Tr(str::ResultPreviewNumbers),
                                        str::Tr(str::ResultPreviewBonus), str::Tr(str::ResultPreviewResult)});
    const LocalDateTime now = m_ws.GetClock().Now();
    const int shown = std::min<int>(PreviewRows, static_cast<int>(m_table.rows.size()));
    // Keys of the new draws seen so far in the preview. A second row with the same key is marked
    // DuplicateDate, while rows whose key the history already holds are never inserted here and so
    // never count as duplicates.
    std::set<int> keys;
    for (int r = 0; r < shown; ++r) {
        QList<QStandardItem*> items;
        auto add = [&items](const QString& text) {
            auto* item = new QStandardItem(text);
            items << item;
            return item;
        };
        add(QString::number(m_table.lineNumbers[static_cast<std::size_t>(r)]));
        add(Q(m_table.lines[static_cast<std::size_t>(r)]).trimmed());
        QString result;
        bool bad = false;
        // Skipped rows keep their line number and text, are greyed and marked as skipped. While
        // the layout has a problem, the other rows show no reading and an empty verdict.
        if (r < m_layout.skipRows) {
            add({});
            add({});
            add({});
            result = str::Tr(str::ResultRowSkipped);
        } else if (!problem.empty()) {
            add({});
            add({});
            add({});
        } else {
            ResultRow row = ReadResultRow(m_table.rows[static_cast<std::size_t>(r)], m_layout, def, m_ws.Form(), now);
            if (!row.skipped && !m_ws.History().Find(row.key) && !keys.insert(row.key).second)
                row.skipped = SkipReason::DuplicateDate;
            if (row.skipped) {
                add({});
                add({});
                add({});
                // A row the engine rejects shows only its reason, in red.
                result = QString::fromUtf8(SkipReasonText(*row.skipped));
                bad = true;
            } else {
                add(Q(DrawDateLabel(row.record, def)));
                QStringList numbers, bonus;
                for (int i = 0; i < std::clamp(def.NumbersDrawn, 0, 6); ++i)
                    numbers << QString::number(row.record.numbers[static_cast<std::size_t>(i)]);
                for (int i = 0; i < std::clamp(def.BonusBallsDrawn, 0, 2); ++i)
                    bonus << QString::number(row.record.bonus[static_cast<std::size_t>(i)]);
                add(numbers.join(QLatin1Char(' ')));
                add(bonus.join(QLatin1Char(' ')));
                // Readable rows are labelled "already held" when the history has their key,
                // otherwise "new draw".
                result = str::Tr(m_ws.History().Find(row.key) ? str::ResultRowHeld : str::ResultRowDraw);
            }
        }
        QStandardItem* last = add(result);
        if (bad) last->setForeground(QColor(0xb0, 0, 0));
        if (r < m_layout.skipRows)
            for (QStandardItem* item : items) item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
        m_model->appendRow(items);
    }
    // For example, "The first 100 of 250 rows" for a 250-row table.
    m_count->setText(str::Tr(str::ResultPreviewCount).arg(shown).arg(m_table.rows.size()));
    m_view->resizeColumnsToContents();
    // The file's own text may be long: it gets what is left, not more.
    m_view->setColumnWidth(1, std::min(m_view->columnWidth(1), 320));
}

// A read-only, unwrapped report in the fixed system font. Its minimum size is 44 digit widths by 8
// lines, and it opens at 84 digit widths plus 40 by 26 lines plus 60, capped at 1000 by 640.
CImportReportDlg::CImportReportDlg(const QString& report, QWidget* parent) : QDialog(parent) {
    setWindowTitle(str::Tr(str::ImportReportTitle));
    setProperty("helpPage", QStringLiteral("resultimport.html#report"));
    auto* layout = new QVBoxLayout(this);
    m_text = new QPlainTextEdit(report, this);
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(m_text, 1);
    {
        const QFontMetrics fm(m_text->font());
        m_text->setMinimumSize(fm.horizontalAdvance(QString(44, QLatin1Char('0'))), fm.lineSpacing() * 8);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    const QFontMetrics fm(m_text->font());
    resize(std::min(fm.horizontalAdvance(QString(84, QLatin1Char('0'))) + 40, 1000),
           std::min(fm.lineSpacing() * 26 + 60, 640));
}

bool RunResultFileImport(Workspace& ws, const std::filesystem::path& file, QWidget* parent) {
    // Unreadable files and files in the program's own text form return false, so the caller's text
    // import handles them instead.
    const auto bytes = ReadWholeFile(file, nullptr);
    if (!bytes) return false;
    const std::string text(bytes->begin(), bytes->end());
    if (IsOwnHistoryTextForm(text, ws.Def(), ws.Form(), ws.GetClock().Now())) return false;

    const std::string key = ws.Def().LotteryFileName();
    CResultImportDlg preview(ws, Q(file.filename().string()), ResultFileLines(text),
                             ws.Settings().GetString(SettingsSection, key, {}), parent);
    // Cancel still returns true: the file was this command's, so the text import must not take it.
    if (preview.exec() != QDialog::Accepted) return true;
    ResultImportReport report;
    {
        WaitCursor wait;
        // The wait cursor is shown only while the engine imports with the layout accepted in the
        // preview.
        report = ImportResultFile(ws, ResultFileLines(text), preview.Layout());
    }
    // The layout is stored, together with its column count for the constructor's fit check, only
    // when no row was unreadable.
    if (report.unreadable.empty())
        ws.Settings().SetString(SettingsSection, key, LayoutSettingsText(preview.Layout(), preview.ColumnCount()));
    CImportReportDlg(Q(ImportReportText(report)), parent).exec();
    return true;
}

}  // namespace tessor
