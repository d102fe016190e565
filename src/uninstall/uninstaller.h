#pragma once
// The removal done by Untessor: the start checks, then the launchers, the install record, the filter type
// and the program and help files. The user's working files and the uninstaller itself stay.

#include <QString>

#include "setup/install_layout.h"

namespace tessor::uninstall {

class UninstallUi {
  public:
    virtual ~UninstallUi() = default;
    virtual void Tell(const QString& text) = 0;
    virtual bool Confirm() = 0;
    virtual void ShowPleaseWait(bool shown) = 0;
    // What was removed and what was kept.
    virtual void Finished(const QString& summary) { Tell(summary); }
};

class Uninstaller {
  public:
    enum class Start { Silent, NotHere, Running, Ready };

    explicit Uninstaller(UninstallUi& ui);

    // The whole run for the uninstaller file ownFile; 0 when the program was removed.
    int Run(const QString& ownFile);
    // The start checks; on Ready the working folder is the installation folder.
    Start Check(const QString& ownFile);
    // The removal proper, in the installation folder found by Check; returns the summary.
    QString Remove();

    QString InstallDir() const { return m_installDir; }

  private:
    bool SweepLaunchers(const QString& folder) const;
    bool IsOurLauncher(const QString& file) const;
    // The program's own files; false at the first that will not go (*failed names it).
    bool RemoveFiles(QString* failed, QString* reason) const;
    QString Summary(bool complete, const QString& failed, const QString& reason) const;

    UninstallUi& m_ui;
    install::Folders m_folders;
    QString m_installDir;
    QStringList m_madeFolders;
};

}  // namespace tessor::uninstall
