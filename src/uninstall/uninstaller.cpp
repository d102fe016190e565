#include "uninstall/uninstaller.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/running_lock.h"
#include "uninstall/uninstall_strings.h"

namespace tessor::uninstall {

namespace {

QString Text(const char* text) {
    return QCoreApplication::translate("Uninstall", text);
}

// The removal stops at the first file that will not go, leaving the rest in place.
bool RemoveFile(const QString& path) {
    return !QFileInfo::exists(path) || QFile::remove(path);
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
        if (lower.contains(QStringLiteral(".desktop")) && lower.contains(QStringLiteral("tessor"))) {
            bool found = false;
            const QString workDir = install::ReadDesktopKey(entry.filePath(), QStringLiteral("Path"), &found);
            // Only this installation's launchers: another copy's, or one that cannot be read, stays.
            if (found && QDir::cleanPath(workDir) == QDir::cleanPath(m_installDir) &&
                QFile::remove(entry.filePath()))
                continue;
        }
        allGone = false;
    }
    return allGone;
}

void Uninstaller::RemoveFiles() const {
    const QDir dir(m_installDir);
    // Emptied first, so that a copy held open elsewhere does not keep its space.
    QFile program(dir.filePath(QLatin1String(install::ProgramFile)));
    if (!program.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    program.close();
    if (!program.remove()) return;

    const QString help = dir.filePath(QLatin1String(install::HelpFolder));
    for (const QString& name : QDir(help).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!RemoveFile(help + u'/' + name)) return;
    }
    if (QFileInfo(help).isDir() && !dir.rmdir(QLatin1String(install::HelpFolder))) return;
    for (const char* icon : {install::ProgramIcon, install::FilterIcon}) {
        if (!RemoveFile(dir.filePath(QLatin1String(icon)))) return;
    }
}

void Uninstaller::Remove() {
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

    RemoveFiles();
    m_ui.ShowPleaseWait(false);
}

int Uninstaller::Run(const QString& ownFile) {
    if (Check(ownFile) != Start::Ready) return 1;
    if (!m_ui.Confirm()) return 1;
    Remove();
    return 0;
}

}  // namespace tessor::uninstall
