/*
 * Declares the installer's modal dialogs and two SetupUi implementations. QtSetupUi opens the
 * dialogs over an owner window; UnattendedSetupUi answers every question itself. CInstallingDlg
 * borrows the CopyJob and SetupUi it is given for its whole life. CDirectoryDlg keeps its own copy
 * of the check it calls on each OK.
 */
#pragma once
// The installer's dialogs and the SetupUi that shows them.

#include <QDialog>
#include <QMainWindow>

#include "setup/installer.h"

// Forward declarations are enough, since these are held only as pointers.
class QLabel;
class QLineEdit;
class QProgressBar;

namespace tessor::setup {

class CLicenceDlg : public QDialog {
    Q_OBJECT
  public:
    CLicenceDlg(const QString& text, QWidget* parent);
};

class CDirectoryDlg : public QDialog {
    Q_OBJECT
  public:
    CDirectoryDlg(const QString& proposed, SetupUi::DirectoryCheck check, QWidget* parent);
    // True when the dialog closed through Exit Install or an Exit verdict, not through Escape.
    bool ExitChosen() const { return m_exit; }

  private:
    void OnOk();
    QLineEdit* m_edit;
    SetupUi::DirectoryCheck m_check;
    bool m_exit = false;
};

class CDiskSpaceDlg : public QDialog {
    Q_OBJECT
  public:
    CDiskSpaceDlg(const QString& neededMb, const QString& freeMb, const QString& drive, QWidget* parent);
};

// "Installing Files": runs the copy one step per pass of the event loop.
class CInstallingDlg : public QDialog {
    Q_OBJECT
  public:
    CInstallingDlg(CopyJob& job, SetupUi& ui, QWidget* parent);
    bool Succeeded() const { return m_succeeded; }

  protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

  private:
    void RunStep();
    // Borrowed references: the job and the UI must outlive the dialog.
    CopyJob& m_job;
    SetupUi& m_ui;
    QLabel* m_file;
    QProgressBar* m_bar;
    bool m_succeeded = false;
    // Set while Step or the cancel question runs, so a step fired from their nested event loops
    // does nothing.
    bool m_asking = false;
    // Guards against a second chain of steps when the dialog is shown again.
    bool m_started = false;
};

class CFileExistsDlg : public QDialog {
    Q_OBJECT
  public:
    CFileExistsDlg(const QString& name, QWidget* parent);
    FileExistsAnswer Answer() const { return m_answer; }

  private:
    // No is what a dialog closed without a button click reports.
    FileExistsAnswer m_answer = FileExistsAnswer::No;
};

// The plain frame that owns the dialogs.
class CSetupFrame : public QMainWindow {
    Q_OBJECT
  public:
    CSetupFrame();
};

class QtSetupUi final : public SetupUi {
  public:
    explicit QtSetupUi(QWidget* owner) : m_owner(owner) {}
    void Tell(const QString& text) override;
    bool AskYesNo(const QString& text) override;
    bool AskOkCancel(const QString& text) override;
    bool ShowLicence(const QString& text) override;
    bool ChooseDirectory(const QString& proposed, const DirectoryCheck& check) override;
    void ShowSpace(const QString& neededMb, const QString& freeMb, const QString& drive) override;
    bool ConfirmUpdate() override;
    FileExistsAnswer AskFileExists(const QString& name) override;
    bool RunCopy(CopyJob& job) override;
    void ShowPleaseWait(bool shown) override;
    bool Finished(const QString& summary) override;

  private:
    // The parent of every dialog and message box this UI opens.
    QWidget* m_owner;
    // The please-wait label while it is shown, otherwise null.
    QWidget* m_wait = nullptr;
};

// --unattended: the licence accepted, the proposed folder taken, existing data files kept, messages on
// standard error.
class UnattendedSetupUi final : public SetupUi {
  public:
    void Tell(const QString& text) override;
    bool AskYesNo(const QString& text) override;
    // Every OK/Cancel question gets Cancel, so a copy is never stopped this way.
    bool AskOkCancel(const QString&) override { return false; }
    bool ShowLicence(const QString&) override { return true; }
    bool ChooseDirectory(const QString& proposed, const DirectoryCheck& check) override;
    void ShowSpace(const QString&, const QString&, const QString&) override {}
    bool ConfirmUpdate() override { return true; }
    // NoToAll keeps every existing data file without asking again.
    FileExistsAnswer AskFileExists(const QString&) override { return FileExistsAnswer::NoToAll; }
    bool RunCopy(CopyJob& job) override;
    void ShowPleaseWait(bool) override {}
    bool Finished(const QString& summary) override;
};

}  // namespace tessor::setup
