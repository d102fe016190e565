/*
 * Provides three widgets for list reduction. CCoverageRows is a grid with one row for each
 * correct-count level, from 6 down to 2 and only up to numbersDrawn. CReducingDlg is the modeless
 * window of a running reduction: it shows scan and pass progress and the best list so far, and
 * turns Stop, Escape and the close box into a single StopRequested signal. CReductionResultsDlg
 * shows the final figures and coverage and can return them as plain text lines. Both dialogs fill
 * CCoverageRows from CoverageRow values, and each value's correct field picks its row.
 */
#include "ui/reduce/reduction_dialogs.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <fmt/printf.h>

#include "reduce/messages.h"
#include "ui/common/progress_bar_area.h"
#include "ui/reduce/reduce_strings.h"

namespace tessor {
namespace {

// QString::fromStdString reads the std::string as UTF-8.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

// ---- coverage rows ----

CCoverageRows::CCoverageRows(int numbersDrawn, QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    // The "6 correct." row exists only where six numbers are drawn.
    for (int c = 6; c >= 2; --c) {
        if (c > numbersDrawn) continue;
        // The percent and text labels start empty; the level label starts with the formatted level
        // text, which SetRows may replace.
        Row row{c, new QLabel(this), new QLabel(this), new QLabel(str::Format(msg::CorrectLevel, c), this)};
        row.percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The minimum width fits "100.00%", so the column does not shift as the values change.
        row.percent->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("100.00%")));
        const int r = int(m_rows.size());
        grid->addWidget(row.percent, r, 0);
        grid->addWidget(row.text, r, 1);
        grid->addWidget(row.level, r, 2);
        m_rows.push_back(row);
    }
    grid->setColumnStretch(1, 1);
}

void CCoverageRows::SetRows(const std::vector<CoverageRow>& rows) {
    for (Row& row : m_rows) {
        // Each row is cleared first, so a level missing from rows shows blank percent and text but
        // keeps its last level text. When rows holds two entries for one level, the later one
        // wins.
        row.percent->clear();
        row.text->clear();
        for (const CoverageRow& r : rows) {
            if (r.correct != row.correct) continue;
            row.percent->setText(Q(r.percent));
            row.text->setText(Q(r.text));
            row.level->setText(Q(r.level));
        }
    }
}

QString CCoverageRows::RowText(int correct) const {
    for (const Row& row : m_rows) {
        if (row.correct != correct) continue;
        QStringList cells;
        // Empty cells are skipped. A level with no row, or a row whose cells are all empty, gives
        // an empty string, which Lines() then leaves out.
        for (QLabel* l : {row.percent, row.text, row.level})
            if (!l->text().isEmpty()) cells << l->text();
        return cells.join(QLatin1Char(' '));
    }
    return {};
}

// ---- "Building Reduced List" ----

CReducingDlg::CReducingDlg(const ReductionTarget& target, int numbersDrawn, std::int64_t fullCount,
                           QWidget* parent)
    : QDialog(parent), m_numbersDrawn(numbersDrawn), m_fullCount(fullCount) {
    setWindowTitle(str::Tr(msg::ReducingTitle));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(false);

    m_target = new QLabel(Q(TargetText(target)), this);
    m_optimising = new QLabel(Q(OptimisingText(target)), this);
    m_scan = new QProgressBar(this);
    m_scan->setRange(0, 100);
    m_scan->setValue(0);
    // The scan bar runs from 0 to 100 with no text, and is kept thin by the height limit set
    // below.
    m_scan->setTextVisible(false);
    m_scan->setMaximumHeight(fontMetrics().height() / 2 + 4);
    m_passes = new CProgressBarArea(this);
    m_stop = new QPushButton(str::Tr(str::StopButtonText), this);
    // Stop is the default button, so Enter asks the run to stop.
    m_stop->setDefault(true);
    connect(m_stop, &QPushButton::clicked, this, [this] { AskStop(); });

    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(new QLabel(str::Tr(msg::ReducedListSize), this));
    m_size = new QLabel(this);
    sizeRow->addWidget(m_size);
    sizeRow->addStretch(1);
    m_rows = new CCoverageRows(numbersDrawn, this);

    auto* stopRow = new QHBoxLayout;
    stopRow->addStretch(1);
    stopRow->addWidget(m_stop);
    stopRow->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_target);
    layout->addWidget(m_optimising);
    layout->addSpacing(4);
    layout->addWidget(m_scan);
    layout->addWidget(m_passes);
    layout->addLayout(stopRow);
    layout->addSpacing(4);
    layout->addLayout(sizeRow);
    layout->addWidget(m_rows);
    // The minimum width is 60 widths of the letter 'x' in the dialog's font.
    setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 60);
}

void CReducingDlg::SetScanPercent(int percent) {
    m_scan->setValue(std::clamp(percent, 0, 100));
}

void CReducingDlg::SetPassesPercent(int percent) {
    m_passes->SetPercent(std::clamp(percent, 0, 100));
}

void CReducingDlg::SetBest(std::int64_t count, const CoverageStats& stats) {
    // The count is cast to long to fit the printf-style format used by str::Format.
    m_size->setText(str::Format(msg::ReducedListSizeValue, static_cast<long>(count)));
    // The full list count goes to CoverageRows with the stats to build the row texts.
    m_rows->SetRows(CoverageRows(stats, m_fullCount, m_numbersDrawn));
}

void CReducingDlg::AskStop() {
    // Only the first request emits the signal; later clicks, Escape or close attempts do nothing.
    if (m_stopAsked) return;
    m_stopAsked = true;
    m_stop->setEnabled(false);
    emit StopRequested();
}

void CReducingDlg::reject() {
    // Escape asks the worker to stop; the dialog goes when the run has ended.
    AskStop();
}

void CReducingDlg::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open, so the close must come from the owner once the run
    // has ended.
    event->ignore();
    AskStop();
}

// ---- "List Reduction Results" ----

CReductionResultsDlg::CReductionResultsDlg(const ReductionResultsTexts& texts, int numbersDrawn,
                                           QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(Q(texts.title));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(false);
    // The dialog deletes itself on close, so a pointer held to it is not valid after that.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* figures = new QGridLayout;
    figures->setHorizontalSpacing(12);
    // The three label and value pairs are, in order: full, reduced and ratio. Each becomes one
    // grid row and one entry of m_figures.
    const std::pair<std::string, std::string> rows[] = {{texts.fullLabel, texts.fullValue},
                                                        {texts.reducedLabel, texts.reducedValue},
                                                        {texts.ratioLabel, texts.ratioValue}};
    for (const auto& [label, value] : rows) {
        auto* l = new QLabel(Q(label), this);
        auto* v = new QLabel(Q(value), this);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const int r = int(m_figures.size());
        figures->addWidget(l, r, 0);
        figures->addWidget(v, r, 1);
        m_figures.emplace_back(l, v);
    }
    // The empty third column takes the extra width, so the label and value columns stay at their
    // natural width on the left.
    figures->setColumnStretch(2, 1);

    m_rows = new CCoverageRows(numbersDrawn, this);
    m_rows->SetRows(texts.rows);
    m_summary = new QLabel(Q(texts.summary), this);
    QFont bold = m_summary->font();
    bold.setBold(true);
    m_summary->setFont(bold);

    m_ok = new QPushButton(str::Tr(str::OK), this);
    m_ok->setDefault(true);
    m_guarantee = new QPushButton(str::Tr(str::ReducedGuarantee), this);
    m_guarantee->setEnabled(false);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_guarantee);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(figures);
    layout->addSpacing(6);
    layout->addWidget(m_rows);
    layout->addSpacing(6);
    layout->addWidget(m_summary);
    layout->addLayout(buttons);
}

QStringList CReductionResultsDlg::Lines() const {
    QStringList out;
    // A tab separates each label from its value in the returned lines.
    for (const auto& [l, v] : m_figures) out << l->text() + QLatin1Char('\t') + v->text();
    // The rows are listed from 2 up to 6, the reverse of the on-screen order. Levels that give an
    // empty string, such as 6 when five numbers are drawn, are left out.
    for (int c = 2; c <= 6; ++c) {
        const QString row = m_rows->RowText(c);
        if (!row.isEmpty()) out << row;
    }
    // The summary is added last, and only if it has text.
    if (!m_summary->text().isEmpty()) out << m_summary->text();
    return out;
}

}  // namespace tessor
