/*
 * Builds the installer's Qt dialogs and the two SetupUi implementations that drive them. QtSetupUi
 * opens each dialog modally over its owner window. It turns the way that dialog closed into the
 * bool or answer the Installer expects. UnattendedSetupUi answers the same calls with fixed
 * values, standard error and standard output. The copy dialog does no copying of its own: it calls
 * CopyJob::Step once per zero-delay timer pass, so the event loop runs between buffers and lets
 * the Cancel button, Escape and repaints through. Every visible text goes through str::Text, so it
 * follows the installed translation.
 */
#include "setup/setup_dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "setup/setup_strings.h"

namespace tessor::setup {

namespace {

// Looks the label up through str::Text; the button is given its parent when the row's layout is
// installed on a widget.
QPushButton* AddButton(QHBoxLayout* row, const char* text) {
    auto* button = new QPushButton(str::Text(text));
    row->addWidget(button);
    return button;
}

// The stretch goes in first, so every button added later sits at the right-hand end of the row, in
// the order it was added.
QHBoxLayout* ButtonRow(QVBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    layout->addLayout(row);
    return row;
}

}  // namespace

CLicenceDlg::CLicenceDlg(const QString& text, QWidget* parent) : QDialog(parent) {
    setWindowTitle(str::Text(str::LicenceTitle));
    auto* layout = new QVBoxLayout(this);
    auto* view = new QPlainTextEdit(text);
    view->setReadOnly(true);
    // The text keeps its own line breaks; the view is as wide as its longest line.
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Each line is measured in the view's own font, so the width matches what is actually drawn.
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, view->fontMetrics().horizontalAdvance(line));
    // The extra 40 pixels leave room for margins and frame. For example, a longest line of 560
    // pixels asks for 600, while any line over 860 pixels is capped at 900 and the view scrolls
    // sideways.
    view->setMinimumSize(std::min(widest + 40, 900), 320);
    layout->addWidget(view);
    auto* row = ButtonRow(layout);
    auto* accept = AddButton(row, str::Accept);
    auto* quit = AddButton(row, str::Quit);
    // Enter accepts the licence; Quit and closing the window both reject, which ShowLicence
    // reports as false.
    accept->setDefault(true);
    connect(accept, &QPushButton::clicked, this, &QDialog::accept);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
}

CDirectoryDlg::CDirectoryDlg(const QString& proposed, SetupUi::DirectoryCheck check, QWidget* parent)
    : QDialog(parent), m_check(std::move(check)) {
    setWindowTitle(str::Text(str::DirectoryTitle));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(str::Text(str::DirectoryPrompt)));
    m_edit = new QLineEdit(proposed);
    m_edit->setMinimumWidth(380);
    layout->addWidget(m_edit);
    auto* row = ButtonRow(layout);
    auto* ok = AddButton(row, str::Ok);
    auto* exit = AddButton(row, str::ExitInstall);
    ok->setDefault(true);
    // OK doesn't close the dialog itself: OnOk asks the check first.
    connect(ok, &QPushButton::clicked, this, &CDirectoryDlg::OnOk);
    // Exit Install sets m_exit, so a caller can tell it apart from Escape or the title bar, which
    // reject without setting it.
    connect(exit, &QPushButton::clicked, this, [this] {
        m_exit = true;
        reject();
    });
}

// Runs the Installer's check on the typed text. Retry leaves the dialog open with the cursor back
// in the field, so the user can correct the folder.
void CDirectoryDlg::OnOk() {
    switch (m_check(m_edit->text())) {
        case SetupUi::Verdict::Accept:
            accept();
            break;
        case SetupUi::Verdict::Exit:
            m_exit = true;
            reject();
            break;
        case SetupUi::Verdict::Retry:
            m_edit->setFocus();
            break;
    }
}

CDiskSpaceDlg::CDiskSpaceDlg(const QString& neededMb, const QString& freeMb, const QString& drive,
                             QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(str::Text(str::SpaceTitle));
    auto* layout = new QVBoxLayout(this);
    // Two sentences, each a row of texts and figures.
    auto sentence = [layout](std::initializer_list<QString> parts) {
        auto* row = new QHBoxLayout;
        for (const QString& part : parts) row->addWidget(new QLabel(part));
        row->addStretch();
        layout->addLayout(row);
    };
    // Each part is its own label, so the figures sit between translated fragments instead of
    // inside one format string.
    sentence({str::Text(str::SpaceRequires), neededMb, str::Text(str::SpaceMbytes),
              str::Text(str::SpaceOfDiskSpace)});
    sentence({str::Text(str::SpaceAvailableOnDrive), drive, str::Text(str::SpaceIs), freeMb,
              str::Text(str::SpaceMbytes)});
    auto* row = ButtonRow(layout);
    auto* ok = AddButton(row, str::Ok);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

CInstallingDlg::CInstallingDlg(CopyJob& job, SetupUi& ui, QWidget* parent)
    : QDialog(parent), m_job(job), m_ui(ui) {
    setWindowTitle(str::Text(str::CopyTitle));
    auto* layout = new QVBoxLayout(this);
    auto* writing = new QHBoxLayout;
    writing->addWidget(new QLabel(str::Text(str::CopyWriting)));
    m_file = new QLabel;
    m_file->setMinimumWidth(300);
    writing->addWidget(m_file, 1);
    layout->addLayout(writing);
    m_bar = new QProgressBar;
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    // The bar's own text follows the "%d%%" form: the figure and a percent sign.
    m_bar->setFormat(QString(str::CopyPercent)
                         .replace(QStringLiteral("%d"), QStringLiteral("%p"))
                         .replace(QStringLiteral("%%"), QStringLiteral("%")));
    layout->addWidget(m_bar);
    auto* row = ButtonRow(layout);
    auto* cancel = AddButton(row, str::Cancel);
    connect(cancel, &QPushButton::clicked, this, &CInstallingDlg::reject);
}

// The first show queues the first step with a zero timer, so exec() has entered its loop and the
// dialog is drawn before any copying starts; m_started keeps a later re-show from starting a
// second chain of steps.
void CInstallingDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_started) {
        m_started = true;
        QTimer::singleShot(0, this, &CInstallingDlg::RunStep);
    }
}

void CInstallingDlg::RunStep() {
    // result() is nonzero only after accept, since Rejected is 0; a rejected dialog is caught by
    // the visibility test instead, because rejecting hides it.
    if (m_asking || result() != 0 || !isVisible()) return;
    m_asking = true;  // a "File exists" question inside the step runs its own loop
    const CopyJob::Status status = m_job.Step();
    m_asking = false;
    m_file->setText(m_job.CurrentName());
    m_bar->setValue(m_job.Progress());
    // Each pass queues the next one instead of looping, which is what lets clicks and paints
    // through between buffers.
    if (status == CopyJob::Status::Running) {
        QTimer::singleShot(0, this, &CInstallingDlg::RunStep);
        return;
    }
    // A failure closes through QDialog::reject directly, so the override's cancel question isn't
    // asked for it, and Succeeded then reports false.
    m_succeeded = status == CopyJob::Status::Done;
    if (m_succeeded)
        accept();
    else
        QDialog::reject();
}

void CInstallingDlg::reject() {
    // Cancel and the Escape key ask first; stopping removes what was written.
    m_asking = true;
    const bool stop = m_ui.AskOkCancel(str::Text(str::CancelCopy));
    m_asking = false;
    // On stop the base reject hides the dialog, so any step still queued returns at its visibility
    // test.
    if (stop) {
        QDialog::reject();
        return;
    }
    // A pass that fired while the box was open returned without queuing another, so one is queued
    // here to keep the copy going.
    QTimer::singleShot(0, this, &CInstallingDlg::RunStep);
}

CFileExistsDlg::CFileExistsDlg(const QString& name, QWidget* parent) : QDialog(parent) {
    setWindowTitle(str::Text(str::FileExistsTitle));
    auto* layout = new QVBoxLayout(this);
    auto* file = new QLabel(name);
    QFont bold = file->font();
    bold.setBold(true);
    file->setFont(bold);
    layout->addWidget(file);
    layout->addWidget(new QLabel(str::Text(str::FileExistsText)));
    auto* row = ButtonRow(layout);
    // The buttons appear in this order at the right of the row; Yes is the default, so Enter
    // replaces the file.
    const std::pair<const char*, FileExistsAnswer> answers[] = {{str::YesToAll, FileExistsAnswer::YesToAll},
                                                                {str::NoToAll, FileExistsAnswer::NoToAll},
                                                                {str::No, FileExistsAnswer::No},
                                                                {str::Yes, FileExistsAnswer::Yes}};
    for (const auto& [text, answer] : answers) {
        auto* button = AddButton(row, text);
        if (answer == FileExistsAnswer::Yes) button->setDefault(true);
        // Each button stores its own answer and accepts; closing by Escape or the title bar leaves
        // the initial No.
        connect(button, &QPushButton::clicked, this, [this, value = answer] {
            m_answer = value;
            accept();
        });
    }
}

// The title is drawn centred at twice the default point size, as the backdrop the modal dialogs
// open over.
CSetupFrame::CSetupFrame() {
    setWindowTitle(str::Text(str::MainTitle));
    auto* title = new QLabel(str::Text(str::MainTitle));
    QFont big = title->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    setCentralWidget(title);
    resize(640, 420);
}

// ---- QtSetupUi ----

void QtSetupUi::Tell(const QString& text) {
    // Every message goes out as a warning with a beep, whatever its content.
    QApplication::beep();
    QMessageBox::warning(m_owner, str::Text(str::MainTitle), text);
}

bool QtSetupUi::Finished(const QString& summary) {
    QMessageBox box(QMessageBox::Information, str::Text(str::SummaryTitle), summary, QMessageBox::NoButton,
                    m_owner);
    // Custom buttons are used here: only a click on Start reports true, while Close, Escape or
    // closing the box give false.
    QPushButton* start = box.addButton(str::Text(str::StartNow), QMessageBox::AcceptRole);
    box.addButton(str::Text(str::Close), QMessageBox::RejectRole);
    box.setDefaultButton(start);
    box.exec();
    return box.clickedButton() == start;
}

bool QtSetupUi::AskYesNo(const QString& text) {
    return QMessageBox::question(m_owner, str::Text(str::MainTitle), text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool QtSetupUi::AskOkCancel(const QString& text) {
    return QMessageBox::warning(m_owner, str::Text(str::MainTitle), text,
                                QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

bool QtSetupUi::ShowLicence(const QString& text) {
    return CLicenceDlg(text, m_owner).exec() == QDialog::Accepted;
}

// The check runs inside the dialog on each OK, so Retry loops without returning here; Exit Install
// and closing both give false.
bool QtSetupUi::ChooseDirectory(const QString& proposed, const DirectoryCheck& check) {
    CDirectoryDlg dlg(proposed, check, m_owner);
    return dlg.exec() == QDialog::Accepted;
}

void QtSetupUi::ShowSpace(const QString& neededMb, const QString& freeMb, const QString& drive) {
    // This dialog only informs, so its result is ignored.
    CDiskSpaceDlg(neededMb, freeMb, drive, m_owner).exec();
}

bool QtSetupUi::ConfirmUpdate() {
    return QMessageBox::information(m_owner, str::Text(str::MainTitle), str::Text(str::UpdateText),
                                    QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

// A dialog closed without a button click returns No, the answer's initial value.
FileExistsAnswer QtSetupUi::AskFileExists(const QString& name) {
    CFileExistsDlg dlg(name, m_owner);
    dlg.exec();
    return dlg.Answer();
}

// Cancel inside the dialog ends it too; Succeeded is true only when Step reported Done.
bool QtSetupUi::RunCopy(CopyJob& job) {
    CInstallingDlg dlg(job, *this, m_owner);
    dlg.exec();
    return dlg.Succeeded();
}

void QtSetupUi::ShowPleaseWait(bool shown) {
    // Hiding deletes the label; when none is shown, m_wait is null and the delete does nothing.
    if (!shown) {
        delete m_wait;
        m_wait = nullptr;
        return;
    }
    // The label has the owner as parent but the dialog and frameless flags, so it shows as a
    // separate borderless window over the frame instead of inside it.
    auto* wait = new QLabel(str::Text(str::PleaseWait), m_owner, Qt::Dialog | Qt::FramelessWindowHint);
    wait->setMargin(24);
    wait->show();
    // One pass of the event loop paints the label before the caller's long work keeps the loop
    // from running.
    QApplication::processEvents();
    m_wait = wait;
}

// ---- UnattendedSetupUi ----

void UnattendedSetupUi::Tell(const QString& text) {
    // Messages go to standard error; only the summary, in Finished, goes to standard output.
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

bool UnattendedSetupUi::Finished(const QString& summary) {
    std::printf("%s\n", qPrintable(summary));
    // The program is never started, matching startProgram being off for scripted installs.
    return false;
}

bool UnattendedSetupUi::AskYesNo(const QString& text) {
    // Only the shortage of space is asked this way: there is nobody to say go on.
    Tell(text);
    return true;
}

bool UnattendedSetupUi::ChooseDirectory(const QString& proposed, const DirectoryCheck& check) {
    // The proposed folder gets one check; Retry counts as failure, since nobody is there to type
    // another.
    return check(proposed) == Verdict::Accept;
}

bool UnattendedSetupUi::RunCopy(CopyJob& job) {
    CopyJob::Status status = CopyJob::Status::Running;
    while (status == CopyJob::Status::Running) status = job.Step();
    return status == CopyJob::Status::Done;
}

}  // namespace tessor::setup
