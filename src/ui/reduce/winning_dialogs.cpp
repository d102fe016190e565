/*
 * Shows two dialogs for checking lines against past draws. The progress dialog runs the check one
 * step at a time. Each step comes from a single-shot, zero-interval timer inside the dialog's own
 * modal exec, so the event loop can handle the Stop button between steps, and reject sets a flag
 * that Run reports. The entries dialog builds headings, a list, totals, an expected/actual table
 * and buttons; choosing a "Display:" item refills the list model and updates the totals and button
 * states. The list model stores only positions into the check's results and reads texts when
 * asked, so the totals must outlive the dialog.
 */
#include "ui/reduce/winning_dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QAbstractListModel>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include "reduce/messages.h"
#include "reduce/text_format.h"
#include "ui/common/engine_text.h"
#include "ui/common/long_list_view.h"
#include "ui/reduce/reduce_strings.h"

namespace tessor {
namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// A table row's label: its level and, on a bonus level, the engine's " with bonus".
QString RowLabel(const std::string& label) {
    // If the label is longer than the untranslated suffix and ends with it, the suffix is swapped
    // for its translation; a label that is only the suffix is kept as it is.
    const std::string_view bonus = msg::RowWithBonus;
    if (label.size() > bonus.size() && label.compare(label.size() - bonus.size(), bonus.size(), bonus) == 0)
        return Q(label.substr(0, label.size() - bonus.size())) + str::TrEngine(msg::RowWithBonus);
    return Q(label);
}

// A quarter of the average letter width: the horizontal dialog unit the tab stops are given in.
double DialogUnit(const QFontMetrics& fm) {
    const int width =
        fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The 52 letters give an average letter width, and a quarter of that is one unit; e.g. letters
    // measuring 364 pixels give 7 per letter and a unit of 1.75, so a stop at 100 falls at 175
    // pixels.
    return width / 52.0 / 4.0;
}

// Rows whose cells are separated by tabs, drawn at fixed tab stops.
class CTabbedDelegate final : public QStyledItemDelegate {
  public:
    CTabbedDelegate(std::vector<int> stops, QObject* parent)
        : QStyledItemDelegate(parent), m_stops(std::move(stops)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The text is taken out before the item is drawn, so the style paints background,
        // selection and focus only; the text is then drawn by hand so tabs expand at the stops.
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        QTextOption to;
        QList<qreal> tabs;
        // Stops are converted on each paint from the current font, so they follow a font change.
        const double unit = DialogUnit(opt.fontMetrics);
        for (int s : m_stops) tabs << s * unit;
        to.setTabArray(tabs);
        to.setWrapMode(QTextOption::NoWrap);
        painter->save();
        // The pen follows the selection state so the hand-drawn text stays readable on the
        // highlight.
        painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                             : QPalette::Text));
        painter->drawText(QRectF(opt.rect.adjusted(2, 0, 0, 0)), text, to);
        painter->restore();
    }

  private:
    std::vector<int> m_stops;
};

}  // namespace

// The entries of one "Display:" item, read from the check's results by their positions.
class CResultRowsModel final : public QAbstractListModel {
  public:
    // Holds a reference to the totals, which must outlive the model.
    CResultRowsModel(const CheckTotals& totals, QObject* parent) : QAbstractListModel(parent), m_totals(totals) {}

    // A reset, not an insert: views drop their rows and selection; each entry is a position in the
    // totals' results.
    void Show(std::vector<std::uint32_t> rows) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    // No bounds check here; callers pass rows below rowCount, which data checks first.
    const std::string& TextAt(int row) const { return m_totals.results[m_rows[std::size_t(row)]].text; }

    // A flat list: a valid parent has no children.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
        return Q(TextAt(index.row()));
    }

  private:
    const CheckTotals& m_totals;
    std::vector<std::uint32_t> m_rows;
};

// ---- "Winning Lines" ----

CWinningLinesDlg::CWinningLinesDlg(WinningCheck& check, QWidget* parent) : QDialog(parent), m_check(check) {
    setWindowTitle(str::Tr(str::WinningLinesTitle));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_text = new QLabel(this);
    // Sized for the progress text with a five-digit draw number, so the label does not grow as the
    // count rises.
    m_text->setMinimumWidth(m_text->fontMetrics().horizontalAdvance(str::Format(msg::CheckingDraw, 99999)));
    m_stop = new QPushButton(str::Tr(str::StopButtonText), this);
    connect(m_stop, &QPushButton::clicked, this, &CWinningLinesDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(m_stop);
    row->addStretch(1);
    layout->addLayout(row);
    // With interval 0 the timeout fires once control is back in the event loop, i.e. inside exec;
    // each step re-arms it.
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, &CWinningLinesDlg::StepOnce);
}

bool CWinningLinesDlg::Run() {
    m_stopped = false;
    // A finished check returns true without showing the dialog.
    if (m_check.Done()) return true;
    m_text->setText(Q(m_check.ProgressText()));
    m_timer->start();
    // Blocks until StepOnce accepts or reject runs.
    exec();
    return !m_stopped;
}

void CWinningLinesDlg::StepOnce() {
    // Guards against a timeout already queued when reject ran.
    if (m_stopped) return;
    if (m_check.Done()) {
        accept();
        return;
    }
    m_text->setText(Q(m_check.ProgressText()));
    // Done is tested again after the step so the dialog closes straight after the last draw
    // instead of one more tick later.
    m_check.Step();
    if (m_check.Done())
        accept();
    else
        m_timer->start();
}

// Also reached by Escape and by closing the window, so those count as stopping too.
void CWinningLinesDlg::reject() {
    // The draws checked so far count.
    m_stopped = true;
    // Stopping the timer ends the steps; the flag alone would only make later ticks do nothing.
    m_timer->stop();
    QDialog::reject();
}

// ---- "Winning Entries" ----

CWinningEntriesDlg::CWinningEntriesDlg(const LotteryDef& def, const DrawHistory& history,
                                       const CheckTotals& totals, std::int64_t linesChecked,
                                       std::function<void(std::size_t)> showDraw, QWidget* parent)
    : QDialog(parent), m_def(def), m_history(history), m_totals(totals), m_showDraw(std::move(showDraw)) {
    setWindowTitle(str::Tr(str::WinningEntriesTitle));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // The first stop places "Line", the second last "Correct" and the last "Value", so at least
    // two stops are needed.
    const std::vector<int> stops = WinningEntriesTabStops(def);
    const double unit = DialogUnit(fontMetrics());
    auto* heads = new QWidget(this);
    const std::pair<const char*, int> headTexts[] = {{str::HeadDate, 0},
                                                     {str::HeadLine, stops.front()},
                                                     {str::HeadCorrect, stops[stops.size() - 2]},
                                                     {str::HeadValue, stops.back()}};
    for (const auto& [text, at] : headTexts) {
        auto* l = new QLabel(str::Tr(text), heads);
        // Headings are placed by hand at the same stops the delegate uses, 4 pixels in.
        l->move(int(at * unit) + 4, 0);
    }
    // No layout sizes this widget, since its labels are moved by hand, so its height is fixed.
    heads->setFixedHeight(fontMetrics().height() + 2);

    m_model = new CResultRowsModel(totals, this);
    m_list = new CLongListView(this);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setItemDelegate(new CTabbedDelegate(stops, m_list));
    m_list->setModel(m_model);
    // Leaves 64 units beyond the last stop for the value column.
    m_list->setMinimumWidth(int((stops.back() + 64) * unit));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this] { ViewDraw(); });

    m_entries = new QLabel(this);
    m_value = new QLabel(this);
    m_checked = new QLabel(Q(EntriesCheckedText(linesChecked)), this);
    m_draws = new QLabel(Q(DrawsCheckedText(totals)), this);
    m_display = new QComboBox(this);
    // Kept so the combo box's index is also the index into the items.
    m_items = DisplayItems(def);
    for (const DisplayItem& item : m_items) m_display->addItem(str::TrEngineFilled(item.text));

    auto* totalsGrid = new QGridLayout;
    totalsGrid->addWidget(new QLabel(str::Tr(msg::WinningEntriesLabel), this), 0, 0);
    totalsGrid->addWidget(m_entries, 0, 1);
    totalsGrid->addWidget(new QLabel(str::Tr(msg::ValueLabel), this), 1, 0);
    totalsGrid->addWidget(m_value, 1, 1);
    totalsGrid->addWidget(new QLabel(str::Tr(msg::DisplayLabel), this), 2, 0);
    totalsGrid->addWidget(m_display, 2, 1);
    totalsGrid->addWidget(new QLabel(str::Tr(msg::EntriesCheckedLabel), this), 3, 0);
    totalsGrid->addWidget(m_checked, 3, 1);
    totalsGrid->addWidget(new QLabel(str::Tr(msg::DrawsCheckedLabel), this), 4, 0);
    totalsGrid->addWidget(m_draws, 4, 1);
    totalsGrid->setRowStretch(5, 1);

    auto* table = new QGridLayout;
    table->setHorizontalSpacing(10);
    table->addWidget(new QLabel(str::Tr(msg::TableCorrect), this), 1, 0);
    table->addWidget(new QLabel(str::Tr(msg::TableExpected), this), 1, 1, Qt::AlignRight);
    table->addWidget(new QLabel(str::Tr(msg::TableActual), this), 1, 2, Qt::AlignRight);
    // "Winning" sits a row above "Draws" to form a two-line heading; data rows start at row 2.
    table->addWidget(new QLabel(str::Tr(msg::TableWinning), this), 0, 3, Qt::AlignRight);
    table->addWidget(new QLabel(str::Tr(msg::TableDraws), this), 1, 3, Qt::AlignRight);
    int r = 2;
    // Each row's labels are kept in m_table so TableRows can read them back as shown.
    for (const ExpectedRow& row : ExpectedTable(def, totals, linesChecked)) {
        std::array<QLabel*, 4> cells{new QLabel(RowLabel(row.label), this),
                                     new QLabel(Q(row.expectedText), this),
                                     new QLabel(Q(GroupDigits(row.actual)), this),
                                     new QLabel(Q(GroupDigits(row.winningDraws)), this)};
        for (int c = 0; c < 4; ++c)
            table->addWidget(cells[std::size_t(c)], r, c, c == 0 ? Qt::AlignLeft : Qt::AlignRight);
        m_table.push_back(cells);
        ++r;
    }
    // A stretch row below the last one keeps the rows at the top.
    table->setRowStretch(r, 1);

    auto* close = new QPushButton(str::Tr(str::Close), this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    m_print = new QPushButton(str::Tr(str::PrintText), this);
    // Collects every row of the model, not only those in sight; without a handler it does nothing.
    connect(m_print, &QPushButton::clicked, this, [this] {
        if (!m_printRows) return;
        std::vector<std::string> rows;
        for (int i = 0; i < m_model->rowCount(); ++i) rows.push_back(m_model->TextAt(i));
        m_printRows(this, rows);
    });
    m_viewDraw = new QPushButton(str::Tr(str::ViewDrawText), this);
    connect(m_viewDraw, &QPushButton::clicked, this, [this] { ViewDraw(); });
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(close);
    buttons->addWidget(m_print);
    buttons->addWidget(m_viewDraw);
    buttons->addStretch(1);

    auto* lower = new QHBoxLayout;
    lower->addLayout(totalsGrid);
    lower->addSpacing(12);
    lower->addLayout(table);
    lower->addSpacing(12);
    lower->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heads);
    layout->addWidget(m_list, 1);
    layout->addLayout(lower);

    // Connected before the first fill so every later change of the combo box goes through
    // ChooseItem.
    connect(m_display, &QComboBox::currentIndexChanged, this, [this](int i) { ChooseItem(i); });
    // The combo box already shows item 0 after its items are added, so this call fills the list
    // directly.
    ChooseItem(0);
}

void CWinningEntriesDlg::ChooseItem(int index) {
    // Out-of-range indices, such as -1 from an empty combo box, are ignored.
    if (index < 0 || index >= int(m_items.size())) return;
    // A call from code with a new index only moves the combo box; its signal calls back with the
    // same index, so the work is done once.
    if (m_display->currentIndex() != index) {
        m_display->setCurrentIndex(index);  // comes back here through the signal
        return;
    }
    const DisplayView view = ShowDisplayItem(m_items[std::size_t(index)], m_totals, m_def);
    m_entries->setText(Q(WinningEntriesText(view.entries)));
    m_value->setText(Q(view.value));
    // Every entry is listed, however many: the rows are read from the results as they come into sight.
    m_model->Show(ListedResults(m_items[std::size_t(index)], m_totals));
    // Selecting the first row gives View Draw a current row straight away.
    if (m_list->count() > 0) m_list->setCurrentRow(0);
    const bool any = m_list->count() > 0;
    // Each button needs both rows and its handler.
    m_print->setEnabled(any && bool(m_printRows));
    m_viewDraw->setEnabled(any && bool(m_showDraw));
}

// May come after construction; ChooseItem has already run without a handler, so the button state
// is worked out again here.
void CWinningEntriesDlg::SetPrint(std::function<void(QWidget*, const std::vector<std::string>&)> print) {
    m_printRows = std::move(print);
    m_print->setEnabled(m_list->count() > 0 && bool(m_printRows));
}

void CWinningEntriesDlg::ViewDraw() {
    const int row = m_list->currentRow();
    if (!m_showDraw || row < 0) return;
    // The draw is found from the row's text with the history and lottery; when none matches,
    // nothing opens.
    const std::optional<std::size_t> draw = DrawOfResult(m_model->TextAt(row), m_history, m_def);
    if (draw) m_showDraw(*draw);
}

QStringList CWinningEntriesDlg::TableRows() const {
    QStringList out;
    for (const auto& cells : m_table) {
        QStringList parts;
        // Reads the labels' current texts, so rows carry the translated bonus suffix.
        for (QLabel* l : cells) parts << l->text();
        out << parts.join(QLatin1Char('\t'));
    }
    return out;
}

}  // namespace tessor
