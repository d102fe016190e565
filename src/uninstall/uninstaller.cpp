#include "uninstall/uninstaller.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "platform/running_lock.h"
#include "uninstall/uninstall_strings.h"

namespace tessor::uninstall {

namespace {

QString Text(const char* text) {
    return QCoreApplication::translate("Uninstall", text);
}

// The removal stops at the first file that will not go, leaving the rest in place.
bool RemoveFile(const QString& path, QString* failed, QString* reason) {
    QFile file(path);
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) return true;
    if (file.remove()) return true;
    *failed = path;
    *reason = file.errorString();
    return false;
}

bool RemoveFolderFiles(const QString& folder, QString* failed, QString* reason) {
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!RemoveFile(folder + u'/' + name, failed, reason)) return false;
    }
    if (QFileInfo(folder).isDir() && !QDir().rmdir(folder)) {
        *failed = folder;
        *reason = Text(str::FolderNotEmpty);
        return false;
    }
    return true;
}

// The user's data files of a folder, counted by kind; empty when there are none.
QString DataFilesOf(const QString& folder) {
    int lottery = 0, history = 0, filter = 0, lineSet = 0, other = 0;
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files)) {
        const QString name = f.fileName().toLower();
        const QString suffix = f.suffix().toLower();
        if (suffix == QLatin1String("lot"))
            ++lottery;
        else if (suffix == QLatin1String("hst"))
            ++history;
        else if (name.startsWith(QLatin1String("lotlines.")))
            ++lineSet;
        else if (suffix.size() == 3 && suffix[0] == u'f' && suffix[1].isDigit() && suffix[2].isDigit())
            ++filter;
        else
            ++other;
    }
    QStringList kinds;
    const std::pair<int, const char*> counts[] = {{lottery, str::KeptLottery},
                                                  {history, str::KeptHistory},
                                                  {filter, str::KeptFilter},
                                                  {lineSet, str::KeptLineSet},
                                                  {other, str::KeptOther}};
    for (const auto& [count, text] : counts)
        if (count > 0) kinds << Text(text).replace(QLatin1String("%d"), QString::number(count));
    return kinds.join(QStringLiteral(", "));
}

}  // namespace

Uninstaller::Uninstaller(UninstallUi& ui) : m_ui(ui) {}

Uninstaller::Start Uninstaller::Check(const QString& ownFile) {
    const QString base = QFileInfo(ownFile).completeBaseName();
    if (!QLatin1String(str::OwnName).startsWith(base, Qt::CaseInsensitive)) return Start::Silent;

    // The record names the installation: the user's own first, then the system's.
    install::InstallRecord record;
    m_folders = install::FoldersFor(install::Scope::User);
    if (!install::ReadRecord(m_folders, record)) {
        const install::Folders system = install::FoldersFor(install::Scope::System);
        if (install::ReadRecord(system, record) || install::DefaultScope() == install::Scope::System)
            m_folders = system;
    }
    if (!record.path.isEmpty()) QDir::setCurrent(record.path);
    m_installDir = QDir::currentPath();
    m_madeFolders = record.madeFolders;

    const QString program = m_installDir + u'/' + QLatin1String(install::ProgramFile);
    if (!QFileInfo(program).isFile()) {
        m_ui.Tell(Text(str::NotFromHere));
        return Start::NotHere;
    }
    if (RunningLock::IsHeld(program)) {
        m_ui.Tell(Text(str::ProgramRunning));
        return Start::Running;
    }
    return Start::Ready;
}

bool Uninstaller::SweepLaunchers(const QString& folder) const {
    bool allGone = true;
    const QDir dir(folder);
    const auto entries =
        dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir() && !entry.isSymLink()) {
            if (SweepLaunchers(entry.filePath()) && dir.rmdir(entry.fileName())) continue;
            allGone = false;
            continue;
        }
        const QString lower = entry.absoluteFilePath().toLower();
        if (lower.contains(QStringLiteral(".desktop")) && lower.contains(QStringLiteral("tessor")) &&
            IsOurLauncher(entry.filePath()) && QFile::remove(entry.filePath()))
            continue;
        allGone = false;
    }
    return allGone;
}

bool Uninstaller::IsOurLauncher(const QString& file) const {
    // Only this installation's launchers: another copy's, or one that cannot be read, stays. Launchers
    // start a program of the installation folder (older ones also worked in it).
    bool found = false;
    const QString workDir = install::ReadDesktopKey(file, QStringLiteral("Path"), &found);
    if (found && QDir::cleanPath(workDir) == QDir::cleanPath(m_installDir)) return true;
    QString inFolder = install::DesktopUnescape(install::DesktopExecArg(m_installDir + u'/'));
    inFolder.chop(1);  // the closing quote: a program inside the folder follows
    return install::ReadDesktopKey(file, QStringLiteral("Exec")).contains(inFolder);
}

bool Uninstaller::RemoveFiles(QString* failed, QString* reason) const {
    const QDir dir(m_installDir);
    // Emptied first, so that a copy held open elsewhere does not keep its space.
    QFile program(dir.filePath(QLatin1String(install::ProgramFile)));
    if (!program.open(QIODevice::WriteOnly | QIODevice::Truncate) || (program.close(), !program.remove())) {
        *failed = program.fileName();
        *reason = program.errorString();
        return false;
    }
    for (const char* folder : {install::HelpFolder, install::UpdatesFolder, install::TranslationsFolder}) {
        if (!RemoveFolderFiles(dir.filePath(QLatin1String(folder)), failed, reason)) return false;
    }
    for (const char* name : {install::ProgramIcon, install::FilterIcon, install::LicenceFile,
                             install::WorkFolderSettings}) {
        if (!RemoveFile(dir.filePath(QLatin1String(name)), failed, reason)) return false;
    }
    // The program's lock marks beside data files it kept here; the data files themselves stay. Those in
    // the user's working folder stay too: another copy of the program may be working there.
    for (const QString& name : dir.entryList({QStringLiteral(".*.lock")}, QDir::Files | QDir::Hidden)) {
        if (!RemoveFile(dir.filePath(name), failed, reason)) return false;
    }
    // Last, the uninstaller itself (a running program's file can go on this system), then the folder when
    // nothing of the user's is left in it.
    if (!RemoveFile(dir.filePath(QLatin1String(install::UninstallerFile)), failed, reason)) return false;
    QDir().rmdir(m_installDir);
    return true;
}

QString Uninstaller::Summary(bool complete, const QString& failed, const QString& reason) const {
    QString text = install::FillFormat(Text(str::SummaryRemoved), {m_installDir});
    if (!complete) text = install::FillFormat(Text(str::SummaryStopped), {failed, reason, m_installDir});
    QStringList kept;
    QStringList folders{m_installDir, install::UserWorkFolder()};
    folders.removeDuplicates();
    for (const QString& folder : folders) {
        const QString files = DataFilesOf(folder);
        if (!files.isEmpty()) kept << QStringLiteral("  ") + folder + QStringLiteral(": ") + files;
    }
    text += QStringLiteral("\n\n");
    if (kept.isEmpty())
        text += install::FillFormat(Text(str::SummaryKeptNone), {folders.join(QStringLiteral(", "))});
    else
        text += Text(str::SummaryKept) + u'\n' + kept.join(u'\n');
    return text;
}

QString Uninstaller::Remove() {
    m_ui.ShowPleaseWait(true);
    // Launchers: the top folders themselves stay.
    SweepLaunchers(m_folders.ApplicationsFolder());
    if (!m_folders.desktop.isEmpty()) SweepLaunchers(m_folders.desktop);
    if (!QFileInfo::exists(m_folders.LauncherFolder())) {
        QFile::remove(m_folders.MenuFile());
        QFile::remove(m_folders.DirectoryFile());
    }

    // The install record and the filter type; what is already gone is no matter.
    install::RemoveRecord(m_folders);
    if (QFileInfo::exists(m_folders.MimePackageFile())) {
        QFile::remove(m_folders.MimePackageFile());
        QFile::remove(m_folders.MimeIconFile());
        install::UpdateMimeDatabase(m_folders.MimeFolder());
    }
    QString failed, reason;
    const bool complete = RemoveFiles(&failed, &reason);

    // The folders setup made, where nothing else has come in since, deepest first. A MIME folder that
    // setup made holds only the cache built from its packages: with none left, the cache goes too.
    QStringList made = m_madeFolders;
    std::sort(made.begin(), made.end(),
              [](const QString& a, const QString& b) { return a.count(u'/') > b.count(u'/'); });
    const QString mime = QDir::cleanPath(m_folders.MimeFolder());
    for (const QString& folder : made) {
        const QString clean = QDir::cleanPath(folder);
        if (clean == mime &&
            QDir(mime + QStringLiteral("/packages")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot))
            QDir(mime).removeRecursively();
        else
            QDir().rmdir(clean);
    }
    m_ui.ShowPleaseWait(false);
    return Summary(complete, failed, reason);
}

int Uninstaller::Run(const QString& ownFile) {
    if (Check(ownFile) != Start::Ready) return 1;
    if (!m_ui.Confirm()) return 1;
    m_ui.Finished(Remove());
    return 0;
}

}  // namespace tessor::uninstall
