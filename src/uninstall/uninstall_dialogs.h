#pragma once
// The uninstaller's frame, its confirmation and the UninstallUi that shows them.

#include <QDialog>
#include <QMainWindow>

#include "uninstall/uninstaller.h"

namespace tessor::uninstall {

class CUninstallFrame : public QMainWindow {
    Q_OBJECT
  public:
    CUninstallFrame();
};

class CConfirmDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CConfirmDlg(QWidget* parent);
};

class QtUninstallUi final : public UninstallUi {
  public:
    explicit QtUninstallUi(QWidget* owner) : m_owner(owner) {}
    void Tell(const QString& text) override;
    bool Confirm() override;
    void ShowPleaseWait(bool shown) override;
    void Finished(const QString& summary) override;

  private:
    QWidget* m_owner;
    QWidget* m_wait = nullptr;
};

// --unattended: OK without asking, messages on standard error.
class UnattendedUninstallUi final : public UninstallUi {
  public:
    void Tell(const QString& text) override;
    bool Confirm() override { return true; }
    void ShowPleaseWait(bool) override {}
    void Finished(const QString& summary) override;
};

}  // namespace tessor::uninstall
