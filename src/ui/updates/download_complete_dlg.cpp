/*
 * Shows the results of an update: a two-column list of lottery names and draw counts, a line with
 * the total added, a note, and one Close button that accepts. The rows come from results.Rows() in
 * the order given. Selection is turned off, so the list is for reading only.
 */
#include "ui/updates/download_complete_dlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <fmt/printf.h>

#include "net/messages.h"
#include "net/update_view.h"
#include "ui/common/engine_text.h"

namespace tessor {

CDownloadCompleteDlg::CDownloadCompleteDlg(const UpdateResults& results, QWidget* parent) : QDialog(parent) {
    setWindowTitle(str::TrEngine(msg::DownloadCompleteTitle));
    m_list = new QTreeWidget(this);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setHeaderLabels(
        {str::TrEngine(msg::ResultsLotteryColumn), str::TrEngine(msg::ResultsDrawsColumn)});
    // The rows are the "%s\t%d" entries of the results, split at the tab into the two columns.
    for (const std::string& row : results.Rows()) {
        // A row without a tab gives a single part, which fills only the lottery column.
        const QStringList parts = QString::fromStdString(row).split(QLatin1Char('\t'));
        auto* item = new QTreeWidgetItem(m_list, parts);
        // Only the draws column is right-aligned, so its counts line up by their last digit.
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    const int charWidth = m_list->fontMetrics().averageCharWidth();
    // The name column gets about 32 average characters, and the draws column takes the rest
    // because the last section stretches. The minimum size of 48 characters by 8 text lines keeps
    // both columns readable.
    m_list->setColumnWidth(0, charWidth * 32);
    m_list->header()->setStretchLastSection(true);
    m_list->setMinimumSize(charWidth * 48, m_list->fontMetrics().height() * 8);

    // The total is formatted printf-style into the engine's message and followed by the translated
    // text, with one space between them.
    auto* total = new QLabel(QString::fromStdString(fmt::sprintf(msg::DrawsAddedTotal, results.total)) +
                                 QLatin1Char(' ') + str::TrEngine(msg::DrawsAddedText),
                             this);
    auto* note = new QLabel(str::TrEngine(msg::CompareWithOfficial), this);
    auto* box = new QDialogButtonBox(this);
    QPushButton* close = box->addButton(str::TrEngine(msg::CloseButton), QDialogButtonBox::AcceptRole);
    close->setDefault(true);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(total);
    layout->addWidget(note);
    layout->addWidget(box);
}

}  // namespace tessor
