/*
 * Installs the program from a source folder. It checks the mandatory files, estimates the space
 * needed, and asks for a folder, or reuses the recorded one for an update. It then copies the
 * files through a stepwise CopyJob and, on a fresh install, writes the record, launchers, menu and
 * filter MIME type. The UI's RunCopy drives CopyJob through repeated Step calls. The job lists
 * every file it writes, every file it replaces and every folder it makes, so Rollback can undo a
 * failed or cancelled copy while Commit drops the old copies it kept. Run fixes the order:
 * MissingMandatory, SpaceNeeded, the folder choice through CheckDirectory, the copy, then Register
 * and Summary.
 */
#include "setup/installer.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStorageInfo>
#include <QTextStream>
#include <algorithm>
#include <climits>

#include "setup/setup_strings.h"

namespace tessor::setup {

namespace {

using install::Folders;

// Suffix of a replaced file set aside during the copy; Commit deletes these files and Rollback
// renames them back.
const QString KeptSuffix = QStringLiteral(".tessor-old");

// The groups of the copy order. The icons stand in for the resources a program file would carry.
struct Group {
    // A QDir wildcard matched against file names in the source folder, or in its subFolder when
    // that is set.
    const char* pattern;
    const char* subFolder;  // copied into the same sub-folder of the installation
    // Marks data files: an existing target of these is replaced only when the user agrees.
    bool dataGroup;
};
constexpr Group CopyOrder[] = {
    {"*~", nullptr, false},        {"*.svg", nullptr, false}, {"*", "help", false},
    {"*", "updates", false},       {"*.qm", "translations", false},
    {"Tessor.qm", nullptr, false}, {"*.dat", nullptr, false},
    {"*.lot", nullptr, true},      {"*.hst", nullptr, true},  {"*.f??", nullptr, true},
    {"*.txt", nullptr, true},      {"lotlines.*", nullptr, true},
};

QStringList FilesIn(const QString& dir, const QString& pattern) {
    // Hidden files are included and names come sorted, so within one group files are copied in
    // name order.
    return QDir(dir).entryList({pattern}, QDir::Files | QDir::Hidden, QDir::Name);
}

// The nearest folder of path that exists, to ask about the file system it will be on.
QString ExistingAncestor(QString path) {
    while (!path.isEmpty() && !QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).path();
        if (parent == path) break;
        path = parent;
    }
    return path.isEmpty() ? QDir::rootPath() : path;
}

// Rounds a size up to whole clusters: 5000 bytes with 4096-byte blocks counts as 8192. A zero or
// negative cluster, as from an unknown block size, leaves the size as it is.
qint64 RoundUp(qint64 size, qint64 cluster) {
    if (cluster <= 0) return size;
    return (size + cluster - 1) / cluster * cluster;
}

QString FileErrorText(const QString& path, const QString& reason) {
    // An empty reason picks the message without one; Fail passes an empty reason when the file
    // reports no error.
    if (!reason.isEmpty()) return str::Format(str::FileErrorWithPath, path, reason);
    return str::Format(str::FileErrorUnknown, path);
}

// Makes the parent folders, then truncates and writes UTF-8. Success needs the whole byte count
// written and no error after closing. The executable bits are added after closing, and their
// outcome is not part of the result.
bool WriteTextFile(const QString& path, const QString& text, bool executable = false) {
    if (!QDir().mkpath(QFileInfo(path).path())) return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    const QByteArray bytes = text.toUtf8();
    const bool ok = file.write(bytes) == bytes.size();
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    return ok && file.error() == QFile::NoError;
}

// No working folder: the program finds the user's own (--home), never the installation folder.
QString Launcher(const QString& name, const QString& comment, const QString& exec, const QString& icon) {
    QString text;
    QTextStream out(&text);
    out << "[Desktop Entry]\n"
        << "Type=Application\n"
        << "Name=" << install::DesktopEscape(name) << "\n";
    if (!comment.isEmpty()) out << "Comment=" << install::DesktopEscape(comment) << "\n";
    // exec goes in as given because callers pass a value already built with DesktopExecArg; only
    // the name, comment and icon are escaped here as plain strings.
    out << "Exec=" << exec << "\n"
        << "Icon=" << install::DesktopEscape(icon) << "\n"
        << "Terminal=false\n"
        << "Categories=Game;\n";
    return text;
}

QString XmlEscape(const QString& text) {
    return text.toHtmlEscaped();
}

QString ProgramExec(const QString& program) {
    // The program path becomes one quoted Exec argument, followed by --home, so the launcher
    // starts the program on the user's own work folder.
    return install::DesktopExecArg(program) + QStringLiteral(" --home");
}

}  // namespace

// ---- CopyJob ----

CopyJob::CopyJob(std::vector<CopyItem> items, qint64 bufferSize, QString installDir, AskExists askExists)
    : m_items(std::move(items)), m_installDir(std::move(installDir)), m_askExists(std::move(askExists)) {
    // The requested size is clamped to 1..INT_MAX, so a zero, negative or oversized request still
    // gives a usable buffer.
    m_buffer.resize(static_cast<qsizetype>(std::clamp<qint64>(bufferSize, 1, INT_MAX)));
}

CopyJob::~CopyJob() {
    CloseFiles();
}

// Closes whichever file is open. It is called from Fail, the destructor, Step and Rollback, and
// does nothing to files already closed.
void CopyJob::CloseFiles() {
    if (m_source.isOpen()) m_source.close();
    if (m_target.isOpen()) m_target.close();
}

CopyJob::Status CopyJob::Fail(const QFile& file) {
    // Once m_error is set, every later Step returns Failed at once.
    m_error = FileErrorText(file.fileName(), file.error() == QFile::NoError ? QString() : file.errorString());
    CloseFiles();
    return Status::Failed;
}

// Opens the source, makes the target's folder when it is missing (recording that folder for
// Rollback), moves an existing target aside and opens the target. On a failure the file whose
// error Step reports is left named: m_source when it did not open, otherwise m_target.
bool CopyJob::OpenNext(const CopyItem& item) {
    m_current = item.name;
    m_source.setFileName(item.source);
    if (!m_source.open(QIODevice::ReadOnly)) return false;
    const QString folder = QFileInfo(item.target).path();
    if (!QFileInfo(folder).isDir()) {
        if (!QDir().mkpath(folder)) {
            m_target.setFileName(item.target);
            return false;
        }
        m_madeDirs.push_back(folder);
    }
    if (QFileInfo::exists(item.target)) {
        // Kept aside until the end, so that a failed or cancelled update leaves the previous copy whole.
        const QString kept = item.target + KeptSuffix;
        // A kept copy left from an earlier run is removed first so that the rename is not blocked
        // by it.
        QFile::remove(kept);
        if (!QFile::rename(item.target, kept)) {
            m_target.setFileName(item.target);
            return false;
        }
        m_replaced.emplace_back(item.target, kept);
    }
    m_target.setFileName(item.target);
    // The target is listed before it is opened, so Rollback also removes a file that was created
    // and then failed part-way.
    m_written.push_back(item.target);
    return m_target.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

// Each call does one unit of work: it opens the next item and copies one buffer-full, or it
// continues the open file. Both files are closed when a file ends. A data item whose target exists
// is put to askExists unless a YesToAll or NoToAll answer is remembered; with no callback the
// answer is No and the item is skipped. Done comes once every item is handled.
CopyJob::Status CopyJob::Step() {
    if (!m_error.isEmpty()) return Status::Failed;
    while (!m_source.isOpen()) {
        if (m_next == m_items.size()) return Status::Done;
        const CopyItem& item = m_items[m_next++];
        if (item.dataGroup && QFileInfo::exists(item.target)) {
            bool replace = m_all == FileExistsAnswer::YesToAll;
            if (m_all != FileExistsAnswer::YesToAll && m_all != FileExistsAnswer::NoToAll) {
                m_current = item.name;
                const FileExistsAnswer answer = m_askExists ? m_askExists(item.name) : FileExistsAnswer::No;
                replace = answer == FileExistsAnswer::Yes || answer == FileExistsAnswer::YesToAll;
                if (answer == FileExistsAnswer::YesToAll || answer == FileExistsAnswer::NoToAll)
                    m_all = answer;
            }
            if (!replace) continue;
        }
        if (!OpenNext(item)) return Fail(m_source.isOpen() ? m_target : m_source);
    }
    const qint64 read = m_source.read(m_buffer.data(), m_buffer.size());
    if (read < 0) return Fail(m_source);
    if (read > 0 && m_target.write(m_buffer.constData(), read) != read) return Fail(m_target);
    // A read of 0 or reaching atEnd ends the file, so an empty source still produces an empty
    // target.
    if (read == 0 || m_source.atEnd()) {
        if (!m_target.flush()) return Fail(m_target);
        // The target gets the source's permissions plus owner write, so a read-only source can
        // still be replaced by a later update or removed by Rollback.
        m_target.setPermissions(m_source.permissions() | QFile::WriteOwner);
        CloseFiles();
    }
    // Progress rises by one per call and stops at 100; it counts steps, not bytes.
    m_progress = std::min(100, m_progress + 1);
    return Status::Running;
}

// Undoes in reverse order. Written files are made writable and removed, newest first. Then the
// kept originals are renamed back; this must come after the removals because QFile::rename does
// not overwrite an existing file. The made folders and then the install folder are removed with
// rmdir, which leaves any folder that still holds other files. The lists are cleared, so a second
// call removes no files.
void CopyJob::Rollback() {
    CloseFiles();
    for (auto it = m_written.rbegin(); it != m_written.rend(); ++it) {
        QFile file(*it);
        file.setPermissions(file.permissions() | QFile::WriteOwner);
        file.remove();
    }
    for (const auto& [target, kept] : m_replaced) QFile::rename(kept, target);
    for (auto it = m_madeDirs.rbegin(); it != m_madeDirs.rend(); ++it) QDir().rmdir(*it);
    if (!m_installDir.isEmpty()) QDir().rmdir(m_installDir);
    m_written.clear();
    m_replaced.clear();
    m_madeDirs.clear();
}

// Deletes the kept old copies and forgets every list, so a later Rollback no longer removes the
// new files.
void CopyJob::Commit() {
    for (const auto& replaced : m_replaced) QFile::remove(replaced.second);
    m_replaced.clear();
    m_written.clear();
    m_madeDirs.clear();
}

// ---- Installer ----

Installer::Installer(SetupOptions options, SetupUi& ui)
    : m_options(std::move(options)), m_ui(ui), m_folders(install::FoldersFor(m_options.scope)) {}

// Looks in the source folder for the two pending programs and the help contents, and returns the
// first name that is not a regular file, or empty when all three are there.
QString Installer::MissingMandatory() const {
    const QDir source(m_options.sourceDir);
    const QString mandatory[] = {
        QLatin1String(install::ProgramFile) + QLatin1String(install::PendingMark),
        QLatin1String(install::UninstallerFile) + QLatin1String(install::PendingMark),
        QLatin1String(install::HelpFile)};
    for (const QString& name : mandatory) {
        if (!QFileInfo(source.filePath(name)).isFile()) return name;
    }
    return {};
}

qint64 Installer::SpaceNeeded(qint64 clusterSize) const {
    const QDir source(m_options.sourceDir);
    qint64 total = 0;
    auto add = [&](const QString& path) { total += RoundUp(QFileInfo(path).size(), clusterSize); };
    add(source.filePath(QLatin1String(install::ProgramFile) + QLatin1String(install::PendingMark)));
    add(source.filePath(QLatin1String(install::UninstallerFile) + QLatin1String(install::PendingMark)));
    for (const char* sub : {install::HelpFolder, install::UpdatesFolder, install::TranslationsFolder}) {
        const QString folder = source.filePath(QLatin1String(sub));
        for (const QString& name : FilesIn(folder, QStringLiteral("*"))) add(folder + u'/' + name);
    }
    for (const char* pattern : {"*.f??", "*.txt"}) {
        for (const QString& name : FilesIn(source.path(), QLatin1String(pattern))) add(source.filePath(name));
    }
    return total;
}

// Walks the groups in order and lists each source file once. The target keeps the sub-folder, e.g.
// help/contents.html, and drops a trailing PendingMark, so "X~" is installed as "X"; the relative
// target is also the name shown to the user.
std::vector<CopyItem> Installer::CopyList(const QString& installDir) const {
    std::vector<CopyItem> items;
    QStringList seen;
    for (const Group& group : CopyOrder) {
        const QString sub = group.subFolder ? QLatin1String(group.subFolder) + u'/' : QString();
        const QString folder = QDir(m_options.sourceDir).filePath(sub);
        for (const QString& name : FilesIn(folder, QLatin1String(group.pattern))) {
            const QString source = QDir(folder).filePath(name);
            if (seen.contains(source)) continue;
            seen.append(source);
            QString target = sub + name;
            if (target.endsWith(QLatin1String(install::PendingMark))) target.chop(1);
            items.push_back({source, installDir + u'/' + target, target, group.dataGroup});
        }
    }
    return items;
}

// Strips one trailing slash and insists on an absolute path. It notes which folders mkpath is
// about to make before making them, then checks the file system. A lack of space only warns: a yes
// answer exits, a no accepts the folder anyway. Each Retry leaves m_installDir as it was, while
// m_madeInstallFolders is reset on every call that gets this far.
SetupUi::Verdict Installer::CheckDirectory(const QString& typed) {
    QString dir = typed;
    if (dir.size() > 1 && dir.endsWith(u'/')) dir.chop(1);
    if (!QDir::isAbsolutePath(dir)) {
        m_ui.Tell(str::Text(str::NeedDrive));
        return SetupUi::Verdict::Retry;
    }
    dir = QDir::cleanPath(dir);
    m_madeInstallFolders = install::MissingFolders({dir}, {});
    if (!QDir().mkpath(dir) || !QFileInfo(dir).isDir()) {
        m_ui.Tell(str::Format(str::CreateDirFailed, dir));
        return SetupUi::Verdict::Retry;
    }
    const QStorageInfo storage(dir);
    if (!storage.isValid() || !storage.isReady()) {
        m_ui.Tell(str::Format(str::InvalidDrive, dir));
        return SetupUi::Verdict::Retry;
    }
    const qint64 free = storage.bytesAvailable();
    // The needed space is shown in millions of bytes with one decimal, e.g. 12345678 bytes gives
    // "12.3"; the free space is divided by the constant below and truncated.
    const QString neededMb = QString::asprintf("%.1f", static_cast<double>(m_spaceNeeded) * 1e-6);
    const QString freeMb = QString::number(free / 1050000);
    if (m_spaceNeeded > free) {
        if (m_ui.AskYesNo(str::Format(str::NotEnoughSpace, neededMb, freeMb))) return SetupUi::Verdict::Exit;
    } else {
        m_ui.ShowSpace(neededMb, freeMb, storage.rootPath());
    }
    m_installDir = dir;
    return SetupUi::Verdict::Accept;
}

QString Installer::LicenceText() const {
    // Reads the licence from the Qt resource built into the setup; when it cannot be opened,
    // ShowLicence receives empty text.
    QFile file(QStringLiteral(":/setup/LICENSE"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

// Builds the closing message in four paragraphs: the folder installed or updated, how to start the
// program (menu, desktop when one was found, or the full command), the work folder (a per-user
// note for the system scope), and how to uninstall.
QString Installer::Summary(bool update) const {
    const QString dir = m_installDir;
    QString text = str::Format(update ? str::SummaryUpdated : str::SummaryInstalled, dir);
    QString start = str::Format(str::SummaryStartMenu, QLatin1String(install::DisplayName));
    if (!m_folders.desktop.isEmpty()) start += str::Text(str::SummaryStartDesktop);
    text += QStringLiteral("\n\n") + str::Format(str::SummaryStart, start,
                                dir + u'/' + QLatin1String(install::ProgramFile) + QStringLiteral(" --home"));
    text += QStringLiteral("\n\n") + str::Format(str::SummaryWorkFolder, m_options.scope == install::Scope::System
                                                            ? str::Text(str::SummaryEachUser)
                                                            : install::UserWorkFolder());
    text += QStringLiteral("\n\n") + str::Format(str::SummaryRemove, str::Format(str::UninstallLauncher, QLatin1String(install::ShortName)),
                                dir + u'/' + QLatin1String(install::UninstallerFile));
    return text;
}

// Writes the record first, then the three launchers, the directory entry, the menu, the desktop
// launcher and the MIME type. The results of these writes are not returned; only the MIME package
// write decides whether the icon and cache steps run.
void Installer::Register(const QString& dir) const {
    const QString program = dir + u'/' + QLatin1String(install::ProgramFile);
    const QString uninstaller = dir + u'/' + QLatin1String(install::UninstallerFile);
    const QString name = QLatin1String(install::DisplayName);
    const QString shortName = QLatin1String(install::ShortName);
    const QString icon = dir + u'/' + QLatin1String(install::ProgramIcon);
    // The folders this installation makes, so that the uninstaller takes away those left empty.
    const QStringList made = install::MissingFolders(
        {m_folders.LauncherFolder(), QFileInfo(m_folders.MenuFile()).path(),
         QFileInfo(m_folders.DirectoryFile()).path(), QFileInfo(m_folders.MimePackageFile()).path(),
         QFileInfo(m_folders.MimeIconFile()).path()},
        {m_folders.config, m_folders.data});
    // madeFolders holds the registration folders followed by the installation folders
    // CheckDirectory found missing.
    install::WriteRecord(m_folders, {program, dir, name, uninstaller, made + m_madeInstallFolders});

    // The menu folder: the launchers, the folder's own entry and the menu that gathers them.
    const QString launchers = m_folders.LauncherFolder();
    const QString comment = str::Format(str::ShortcutComment, name);
    WriteTextFile(launchers + QStringLiteral("/tessor2005.desktop"),
                  Launcher(name, comment, ProgramExec(program), icon));
    WriteTextFile(launchers + QStringLiteral("/untessor.desktop"),
                  Launcher(str::Format(str::UninstallLauncher, shortName), {},
                           install::DesktopExecArg(uninstaller), icon));
    WriteTextFile(launchers + QStringLiteral("/tessor-help.desktop"),
                  Launcher(str::Format(str::HelpLauncher, shortName), {},
                           QStringLiteral("xdg-open ") +
                               install::DesktopExecArg(dir + u'/' + QLatin1String(install::HelpFile)),
                           icon));
    WriteTextFile(m_folders.DirectoryFile(), QStringLiteral("[Desktop Entry]\nType=Directory\nName=") +
                                                 install::DesktopEscape(name) + QStringLiteral("\nIcon=") +
                                                 install::DesktopEscape(icon) + u'\n');
    // The Filename entries are desktop-file IDs, where applications/tessor/x.desktop is known as
    // tessor-x.desktop, so they must follow the three file names written above.
    WriteTextFile(m_folders.MenuFile(),
                  QStringLiteral("<Menu>\n  <Name>Applications</Name>\n  <Menu>\n    <Name>") +
                      XmlEscape(name) +
                      QStringLiteral("</Name>\n    <Directory>tessor.directory</Directory>\n    <Include>\n"
                                     "      <Filename>tessor-tessor2005.desktop</Filename>\n"
                                     "      <Filename>tessor-untessor.desktop</Filename>\n"
                                     "      <Filename>tessor-tessor-help.desktop</Filename>\n"
                                     "    </Include>\n  </Menu>\n</Menu>\n"));
    // The desktop copy is marked executable, which some desktops ask for before they launch a
    // .desktop file placed there.
    if (!m_folders.desktop.isEmpty()) {
        WriteTextFile(m_folders.desktop + u'/' + shortName + QStringLiteral(".desktop"),
                      Launcher(shortName, comment, ProgramExec(program), icon), true);
    }

    // The filter files: a MIME type with its icon.
    QString mime;
    QTextStream out(&mime);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        << "  <mime-type type=\"" << install::FilterMimeType << "\">\n"
        << "    <comment>" << XmlEscape(str::Text(str::FilterTypeName)) << "</comment>\n"
        << "    <icon name=\"" << install::FilterMimeIconName << "\"/>\n";
    // One glob per extension from .f25 to .f60 inclusive, 36 patterns in all.
    for (int n = install::FirstFilterExtension; n <= install::LastFilterExtension; ++n)
        out << "    <glob pattern=\"*.f" << n << "\"/>\n";
    out << "  </mime-type>\n</mime-info>\n";
    // The old icon is removed first because QFile::copy does not overwrite an existing file; the
    // icon copy and cache rebuild run only when the package file was written.
    if (WriteTextFile(m_folders.MimePackageFile(), mime)) {
        QDir().mkpath(QFileInfo(m_folders.MimeIconFile()).path());
        QFile::remove(m_folders.MimeIconFile());
        QFile::copy(dir + u'/' + QLatin1String(install::FilterIcon), m_folders.MimeIconFile());
        install::UpdateMimeDatabase(m_folders.MimeFolder());
    }
}

// Returns 1 on any refusal or failure, and 0 once the copy is committed. An existing record whose
// folder still exists makes this an update, which skips the licence, the folder choice and
// registration; otherwise CheckDirectory must accept a folder before anything is copied.
int Installer::Run() {
    const QString missing = MissingMandatory();
    if (!missing.isEmpty()) {
        m_ui.Tell(str::Format(str::MissingFile, missing));
        return 1;
    }
    // The block size comes from the nearest existing folder above the proposed parent because the
    // installation folder may not exist yet; the estimate keeps it even if the user then picks a
    // folder on another file system.
    m_spaceNeeded = SpaceNeeded(QStorageInfo(ExistingAncestor(m_folders.programFiles)).blockSize());

    install::InstallRecord record;
    const bool update = install::ReadRecord(m_folders, record) && QFileInfo(record.path).isDir();
    if (update) {
        if (!m_ui.ConfirmUpdate()) return 1;
        m_installDir = record.path;
    } else {
        if (!m_ui.ShowLicence(LicenceText())) return 1;
        const QString proposed = m_options.prefix.isEmpty()
                                     ? m_folders.programFiles + u'/' + QLatin1String(install::DisplayName)
                                     : m_options.prefix;
        if (!m_ui.ChooseDirectory(proposed, [this](const QString& typed) { return CheckDirectory(typed); }))
            return 1;
    }

    // A buffer of one 99th of the estimate lets the per-step progress of CopyJob approach 100 over
    // the copy, e.g. 9,900,000 bytes needed gives 100,000-byte reads. A zero estimate becomes a
    // 1-byte buffer through the clamp in CopyJob.
    const qint64 buffer = m_spaceNeeded / 99;
    CopyJob job(CopyList(m_installDir), buffer, m_installDir,
                [this](const QString& name) { return m_ui.AskFileExists(name); });
    // A false result means the copy was cancelled or failed. The error is shown only when the job
    // has one, and the please-wait notice stays up while Rollback runs.
    if (!m_ui.RunCopy(job)) {
        if (!job.Error().isEmpty()) m_ui.Tell(job.Error());
        m_ui.ShowPleaseWait(true);
        job.Rollback();
        m_ui.ShowPleaseWait(false);
        return 1;
    }
    job.Commit();
    // Only a fresh install registers; an update leaves the existing record and registration as
    // they are.
    if (!update) Register(m_installDir);
    if (m_ui.Finished(Summary(update)) && m_options.startProgram) {
        // Started detached with the home folder as its working folder, so the program outlives the
        // setup.
        QProcess::startDetached(m_installDir + u'/' + QLatin1String(install::ProgramFile),
                                {QStringLiteral("--home")}, QDir::homePath());
    }
    return 0;
}

}  // namespace tessor::setup
