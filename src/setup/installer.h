#pragma once
// The installation sequence of `setup`: the checks on the installation files, the directory and its space,
// the copy (one buffer per step, so a dialog stays live and Cancel acts between steps), the rollback, and
// the registration of a fresh installation. The user side goes through SetupUi.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "setup/install_layout.h"

namespace tessor::setup {

enum class FileExistsAnswer { YesToAll, NoToAll, No, Yes };

// One file of the copy order.
struct CopyItem {
    QString source;
    QString target;
    QString name;    // as shown under "Writing:" and in "File exists"
    bool dataGroup;  // existing targets are replaced only when the user says so
};

class CopyJob {
  public:
    enum class Status { Running, Done, Failed };
    using AskExists = std::function<FileExistsAnswer(const QString& name)>;

    // installDir is removed on rollback when that leaves it empty.
    CopyJob(std::vector<CopyItem> items, qint64 bufferSize, QString installDir, AskExists askExists);
    ~CopyJob();

    // Copies one buffer, or opens the next file; Done when every file is written.
    Status Step();
    int Progress() const { return m_progress; }
    QString CurrentName() const { return m_current; }
    QString Error() const { return m_error; }
    qint64 BufferSize() const { return m_buffer.size(); }

    // Failure or cancel: deletes every file written so far, puts back the files it replaced, and removes
    // the folders it made (and the installation folder) when that leaves them empty.
    void Rollback();
    // Success: drops the copies kept of replaced files.
    void Commit();

  private:
    bool OpenNext(const CopyItem& item);
    Status Fail(const QFile& file);
    void CloseFiles();

    std::vector<CopyItem> m_items;
    size_t m_next = 0;
    QByteArray m_buffer;
    QString m_installDir;
    AskExists m_askExists;
    FileExistsAnswer m_all = FileExistsAnswer::No;  // Yes/No: ask for each file
    QFile m_source;
    QFile m_target;
    QString m_current;
    QString m_error;
    int m_progress = 0;
    std::vector<QString> m_written;
    std::vector<std::pair<QString, QString>> m_replaced;  // target, kept copy
    std::vector<QString> m_madeDirs;
};

// The user side: dialogs in the program, fixed answers for --unattended, scripts in tests.
class SetupUi {
  public:
    enum class Verdict { Accept, Retry, Exit };
    using DirectoryCheck = std::function<Verdict(const QString& typed)>;

    virtual ~SetupUi() = default;
    virtual void Tell(const QString& text) = 0;
    virtual bool AskYesNo(const QString& text) = 0;
    virtual bool AskOkCancel(const QString& text) = 0;
    virtual bool ShowLicence(const QString& text) = 0;
    // Shows the directory dialog until check accepts (true) or ends the installer (false).
    virtual bool ChooseDirectory(const QString& proposed, const DirectoryCheck& check) = 0;
    virtual void ShowSpace(const QString& neededMb, const QString& freeMb, const QString& drive) = 0;
    virtual bool ConfirmUpdate() = 0;
    virtual FileExistsAnswer AskFileExists(const QString& name) = 0;
    // Runs the job to its end; false when it failed or the user cancelled.
    virtual bool RunCopy(CopyJob& job) = 0;
    virtual void ShowPleaseWait(bool shown) = 0;
    // The closing summary; true when the user chose to start Tessor now.
    virtual bool Finished(const QString& summary) {
        Tell(summary);
        return false;
    }
};

struct SetupOptions {
    QString sourceDir;  // the folder with the installation files
    QString prefix;     // proposed (or, unattended, chosen) installation folder
    install::Scope scope = install::Scope::User;
    bool startProgram = true;
};

class Installer {
  public:
    Installer(SetupOptions options, SetupUi& ui);

    // The whole sequence; 0 when the program was installed.
    int Run();

    // The first mandatory file missing from the sources, or empty.
    QString MissingMandatory() const;
    // The bytes the checked files take on a file system of the given block size.
    qint64 SpaceNeeded(qint64 clusterSize) const;
    // Every file to copy, in the copy order.
    std::vector<CopyItem> CopyList(const QString& installDir) const;
    // The directory dialog's OK: checks and creates the folder, then checks its space.
    SetupUi::Verdict CheckDirectory(const QString& typed);
    // The record, launchers and filter type of a fresh installation; failures are skipped.
    void Register(const QString& installDir) const;
    // What was installed where, how to start it and how to remove it.
    QString Summary(bool update) const;

    QString InstallDir() const { return m_installDir; }
    QString LicenceText() const;

  private:
    SetupOptions m_options;
    SetupUi& m_ui;
    install::Folders m_folders;
    qint64 m_spaceNeeded = 0;
    QString m_installDir;
    QStringList m_madeInstallFolders;  // the installation folder and the parents made for it
};

}  // namespace tessor::setup
