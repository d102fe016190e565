/*
 * Implements the uninstaller's windows and its two ways of talking to the user. CUninstallFrame is
 * a plain window whose only content is its title in large bold type. QtUninstallUi shows warnings,
 * the summary, the confirmation and a please-wait label with the frame as owner.
 * UnattendedUninstallUi prints the summary to standard output and other messages to standard
 * error. Every text is translated under the "Uninstall" context through the local Tr.
 */
#include "uninstall/uninstall_dialogs.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>

#include "uninstall/uninstall_strings.h"

namespace tessor::uninstall {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("Uninstall", text);
}

}  // namespace

CUninstallFrame::CUninstallFrame() {
    setWindowTitle(Tr(str::MainTitle));
    auto* title = new QLabel(Tr(str::MainTitle));
    QFont big = title->font();
    // Doubles the label's point size, for example from 9 to 18.
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    setCentralWidget(title);
    resize(640, 420);
}

CConfirmDlg::CConfirmDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(Tr(str::MainTitle));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    // One label per confirmation line, with spacing 2 so they read as one block.
    for (const char* line : str::ConfirmLines) layout->addWidget(new QLabel(Tr(line)));
    layout->addSpacing(12);
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* ok = new QPushButton(Tr(str::Ok));
    auto* exit = new QPushButton(Tr(str::ExitUninstall));
    exit->setDefault(true);  // the safe answer on Enter
    row->addWidget(ok);
    row->addWidget(exit);
    layout->addLayout(row);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
}

void QtUninstallUi::Tell(const QString& text) {
    QMessageBox::warning(m_owner, Tr(str::MainTitle), text);
}

void QtUninstallUi::Finished(const QString& summary) {
    QMessageBox::information(m_owner, Tr(str::SummaryTitle), summary);
}

bool QtUninstallUi::Confirm() {
    // A temporary dialog: Exit, Escape or the close box give Rejected, and so false.
    return CConfirmDlg(m_owner).exec() == QDialog::Accepted;
}

void QtUninstallUi::ShowPleaseWait(bool shown) {
    // Hiding deletes the label; deleting nullptr does nothing, so hiding twice is harmless.
    if (!shown) {
        delete m_wait;
        m_wait = nullptr;
        return;
    }
    // A frameless dialog-style window owned by the frame. processEvents lets it paint before the
    // caller goes on.
    auto* wait = new QLabel(Tr(str::PleaseWait), m_owner, Qt::Dialog | Qt::FramelessWindowHint);
    wait->setMargin(24);
    wait->show();
    QApplication::processEvents();
    m_wait = wait;
}

void UnattendedUninstallUi::Finished(const QString& summary) {
    // qPrintable converts the text to the local 8-bit encoding for printf.
    std::printf("%s\n", qPrintable(summary));
}

void UnattendedUninstallUi::Tell(const QString& text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

}  // namespace tessor::uninstall
