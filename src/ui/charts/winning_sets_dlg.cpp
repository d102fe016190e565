/*
 * Shows the winning-set search results as a list with one row per result: the first two figures of
 * the search's own row, its draw positions padded into one column, and the set's numbers. "&Load
 * Set" or a double-click records the current row's index, which Run returns.
 */
#include "ui/charts/winning_sets_dlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "stats/messages.h"
#include "ui/charts/charts_strings.h"
#include "ui/charts/rows_view.h"

namespace tessor {

CWinningSetsDlg::CWinningSetsDlg(const std::vector<WinningSet>& results, int n, int minCount, int maxCount,
                                 QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QString::fromStdString(WinningSetsTitle(n)));
    auto* main = new QVBoxLayout(this);
    m_list = MakeRowsView({str::Tr(str::WinningSetsSizeHead), str::Tr(str::WinningSetsCoverageHead),
                           str::Tr(str::WinningSetsHistoryHead), str::Tr(str::WinningSetsNumbersHead)},
                          this);
    // The row's figures as the search writes them, its five draw positions under one head, then the numbers
    // of the set.
    std::vector<std::string> rows;
    rows.reserve(results.size());
    // Each search row is split on tabs and its first field dropped. Fields 0 and 1 are kept as
    // they are, and every later field is a draw position, trimmed and right-justified to three
    // places (" 7" becomes "  7") so the joined positions line up.
    for (const WinningSet& s : results) {
        QStringList fields = QString::fromStdString(WinningSetRow(s)).split(QLatin1Char('\t'));
        fields.removeFirst();
        QStringList history;
        for (const QString& position : fields.mid(2)) history << position.trimmed().rightJustified(3);
        QStringList numbers;
        for (int v : s.Numbers()) numbers << QString::number(v);
        rows.push_back(QStringLiteral("\t%1\t%2\t%3\t%4")
                           .arg(fields.value(0), fields.value(1), history.join(QLatin1Char(' ')),
                                numbers.join(QLatin1Char(' ')))
                           .toStdString());
    }
    FillRows(m_list, rows);
    // The alignments are set after FillRows has made the items: the numbers column (3) is
    // left-aligned and the joined positions column (2) is centred.
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        m_list->topLevelItem(i)->setTextAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        m_list->topLevelItem(i)->setTextAlignment(2, Qt::AlignHCenter | Qt::AlignVCenter);
    m_list->setMinimumHeight(fontMetrics().lineSpacing() * 14);
    main->addWidget(m_list, 1);
    m_summary =
        new QLabel(QString::fromStdString(WinningSetsSummary(results.size(), minCount, maxCount)), this);
    m_summary->setWordWrap(true);
    main->addWidget(m_summary);
    auto* buttons = new QDialogButtonBox(this);
    m_load = buttons->addButton(str::Tr(str::WinningSetsLoadSet), QDialogButtonBox::AcceptRole);
    m_load->setDefault(true);
    // With no results the button stays disabled, so the load path below cannot run on an empty
    // list.
    m_load->setEnabled(!results.empty());
    buttons->addButton(str::Tr(str::ChartClose), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // Without a current row the dialog stays open and m_chosen keeps -1.
        auto* item = m_list->currentItem();
        if (!item) return;
        m_chosen = m_list->indexOfTopLevelItem(item);
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double-click goes through the same button, so it takes the current row the same way and
    // does nothing while the button is disabled.
    connect(m_list, &QTreeWidget::itemDoubleClicked, m_load, &QPushButton::click);
    main->addWidget(buttons);
}

int CWinningSetsDlg::Run() {
    // The reset keeps a second Run from returning an index left by an earlier load. Any close
    // other than the load path yields -1.
    m_chosen = -1;
    return exec() == QDialog::Accepted ? m_chosen : -1;
}

}  // namespace tessor
