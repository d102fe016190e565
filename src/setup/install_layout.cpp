/*
 * Works out where an installation's files go for a user or system scope, from the XDG variables
 * and the home folder, and reads and writes the small INI record that the setup programs share.
 * FoldersFor fills a Folders value, and its accessors build every registered path from its config
 * and data roots. The other helpers escape and unescape .desktop values, read one key from a
 * launcher, list the folders an install would create (deepest first, for later removal), fill
 * message formats and refresh the MIME cache.
 */
#include "setup/install_layout.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>
#include <algorithm>

namespace tessor::install {

namespace {

// Only an absolute value counts; an unset, empty or relative variable gives the fallback. The
// value is cleaned, so "/a//b/" becomes "/a/b".
QString EnvFolder(const char* name, const QString& fallback) {
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : fallback;
}

// The first entry of a colon-separated XDG list, or the fallback.
QString FirstOfList(const char* name, const QString& fallback) {
    // Empty items from "::" or a trailing colon are skipped and relative entries are passed over,
    // so "rel:/etc/a:/etc/b" gives /etc/a.
    for (const QString& entry : qEnvironmentVariable(name).split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(entry)) return QDir::cleanPath(entry);
    }
    return fallback;
}

// Group names of the record; joined with a key as "AppPaths/Program", QSettings stores key Program
// in the [AppPaths] section.
const QString RecordGroupApp = QStringLiteral("AppPaths");
const QString RecordGroupUninstall = QStringLiteral("Uninstall");

}  // namespace

Scope DefaultScope() {
    // The effective uid is tested, so a run under sudo or setuid root gets the system scope.
    return ::geteuid() == 0 ? Scope::System : Scope::User;
}

Folders FoldersFor(Scope scope) {
    Folders f;
    const QString home = QDir::homePath();
    // The system scope takes the first entry of each system list and never sets a desktop folder.
    if (scope == Scope::System) {
        f.programFiles = QStringLiteral("/opt");
        f.config = FirstOfList("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
        f.data = FirstOfList("XDG_DATA_DIRS", QStringLiteral("/usr/local/share"));
        return f;
    }
    f.programFiles = home + QStringLiteral("/.local/opt");
    f.config = EnvFolder("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
    f.data = EnvFolder("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
    // Comparing with home after cleaning rejects a desktop that is the home folder itself, and a
    // path that is not an existing folder is dropped too; desktop then stays empty and callers
    // skip the desktop launcher.
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QDir::cleanPath(desktop) != QDir::cleanPath(home) && QFileInfo(desktop).isDir())
        f.desktop = QDir::cleanPath(desktop);
    return f;
}

// Each accessor is a plain concatenation with no cleaning or existence check, e.g. config
// "/home/u/.config" gives "/home/u/.config/Tessor/install.ini".
QString Folders::RecordFile() const {
    return config + QStringLiteral("/Tessor/install.ini");
}
QString Folders::ApplicationsFolder() const {
    return data + QStringLiteral("/applications");
}
QString Folders::LauncherFolder() const {
    return ApplicationsFolder() + QStringLiteral("/tessor");
}
QString Folders::MenuFile() const {
    return config + QStringLiteral("/menus/applications-merged/tessor.menu");
}
QString Folders::DirectoryFile() const {
    return data + QStringLiteral("/desktop-directories/tessor.directory");
}
QString Folders::MimeFolder() const {
    return data + QStringLiteral("/mime");
}
QString Folders::MimePackageFile() const {
    return MimeFolder() + QStringLiteral("/packages/tessor.xml");
}
// The file name comes from FilterMimeIconName, the same constant the MIME package uses for its
// icon name, so the two stay matched.
QString Folders::MimeIconFile() const {
    return data + QStringLiteral("/icons/hicolor/scalable/mimetypes/") + QLatin1String(FilterMimeIconName) +
           QStringLiteral(".svg");
}

// A missing file returns false before QSettings is created, leaving record untouched. Otherwise
// missing keys read as empty strings or an empty list, every field is overwritten, and the result
// is true only when Path is non-empty.
bool ReadRecord(const Folders& folders, InstallRecord& record) {
    if (!QFileInfo::exists(folders.RecordFile())) return false;
    QSettings ini(folders.RecordFile(), QSettings::IniFormat);
    record.program = ini.value(RecordGroupApp + QStringLiteral("/Program")).toString();
    record.path = ini.value(RecordGroupApp + QStringLiteral("/Path")).toString();
    record.displayName = ini.value(RecordGroupUninstall + QStringLiteral("/DisplayName")).toString();
    record.uninstallString = ini.value(RecordGroupUninstall + QStringLiteral("/UninstallString")).toString();
    record.madeFolders = ini.value(RecordGroupUninstall + QStringLiteral("/MadeFolders")).toStringList();
    return !record.path.isEmpty();
}

bool WriteRecord(const Folders& folders, const InstallRecord& record) {
    // The record's folder is made first, and sync forces the write so that status() reports the
    // outcome of this write, not a later flush.
    if (!QDir().mkpath(QFileInfo(folders.RecordFile()).path())) return false;
    QSettings ini(folders.RecordFile(), QSettings::IniFormat);
    ini.setValue(RecordGroupApp + QStringLiteral("/Program"), record.program);
    ini.setValue(RecordGroupApp + QStringLiteral("/Path"), record.path);
    ini.setValue(RecordGroupUninstall + QStringLiteral("/DisplayName"), record.displayName);
    ini.setValue(RecordGroupUninstall + QStringLiteral("/UninstallString"), record.uninstallString);
    ini.setValue(RecordGroupUninstall + QStringLiteral("/MadeFolders"), record.madeFolders);
    ini.sync();
    return ini.status() == QSettings::NoError;
}

// Walks each folder upwards and collects every level that does not exist, stopping at the first
// existing folder, at a level already collected, or at one of the roots. Only the folder side is
// cleaned, so roots must be given clean. E.g. {/d/a/b/c} with /d/a existing gives /d/a/b/c and
// /d/a/b.
QStringList MissingFolders(const QStringList& folders, const QStringList& roots) {
    QStringList missing;
    for (QString folder : folders) {
        folder = QDir::cleanPath(folder);
        while (!QFileInfo::exists(folder) && !roots.contains(folder) && !missing.contains(folder)) {
            missing << folder;
            const QString parent = QFileInfo(folder).path();
            // QFileInfo("/").path() is "/" again, which would otherwise loop forever at the file
            // system root.
            if (parent == folder) break;
            folder = parent;
        }
    }
    // Deepest first, so that each is empty by the time its parent is tried.
    std::sort(missing.begin(), missing.end(),
              [](const QString& a, const QString& b) { return a.count(u'/') > b.count(u'/'); });
    return missing;
}

QString UserWorkFolder() {
    const QString named = qEnvironmentVariable("TESSOR_HOME");
    // A relative TESSOR_HOME is resolved against the current folder; without it the XDG data
    // folder is chosen with the same fallback as FoldersFor.
    if (!named.isEmpty()) return QDir(named).absolutePath();
    return EnvFolder("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share")) +
           QStringLiteral("/Tessor");
}

void RemoveRecord(const Folders& folders) {
    const QString file = folders.RecordFile();
    // Both removals ignore failure: a missing file is fine, and rmdir only takes an empty folder,
    // so other files beside the record keep it in place.
    QFile::remove(file);
    QDir().rmdir(QFileInfo(file).path());  // only when the program's settings are not there too
}

// Only backslash and the three control characters are escaped; spaces stay as they are. E.g. a tab
// inside a name becomes the two characters "\t".
QString DesktopEscape(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (QChar c : value) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else
            out += c;
    }
    return out;
}

// Reverses DesktopEscape and also reads "\s" as a space. An unknown escape keeps just the
// character after the backslash, so "\;" gives ";", and a lone backslash at the very end is kept.
QString DesktopUnescape(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const QChar next = value[++i];
        if (next == u'n')
            out += u'\n';
        else if (next == u'r')
            out += u'\r';
        else if (next == u't')
            out += u'\t';
        else if (next == u's')
            out += u' ';
        else
            out += next;
    }
    return out;
}

QString DesktopExecArg(const QString& path) {
    // Inside the quotes of an Exec argument these four characters take a backslash; "%" is doubled as a
    // field code would otherwise be read. The whole value is then escaped as any string.
    QString quoted = QStringLiteral("\"");
    for (QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
        if (c == u'%') quoted += u'%';
        quoted += c;
    }
    quoted += u'"';
    // E.g. /a b/x$y becomes "/a b/x\$y" inside the quotes, and the final escape doubles that
    // backslash, giving "/a b/x\\$y" in the file.
    return DesktopEscape(quoted);
}

// Lines are trimmed, so indented keys match. Any group header switches the search on only for
// [Desktop Entry], and the first match there wins. The key must be followed directly by '=', so
// "Name =" and "Name[de]=" never match a key of Name.
QString ReadDesktopKey(const QString& launcherFile, const QString& key, bool* found) {
    if (found) *found = false;
    QFile file(launcherFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QTextStream in(&file);
    bool inEntry = false;
    const QString prefix = key + u'=';
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(u'[')) {
            inEntry = line == QStringLiteral("[Desktop Entry]");
        } else if (inEntry && line.startsWith(prefix)) {
            if (found) *found = true;
            return DesktopUnescape(line.mid(prefix.size()));
        }
    }
    return {};
}

// Each "%s" takes the next value. Once the values run out, any remaining "%s" stays literal, and a
// value's own "%s" is never scanned again because it goes straight to out. E.g. "%s in %s" with
// {"x"} gives "x in %s".
QString FillFormat(const QString& format, std::initializer_list<QString> values) {
    QString out;
    auto next = values.begin();
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == u'%' && i + 1 < format.size() && format[i + 1] == u's' && next != values.end()) {
            out += *next++;
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

void UpdateMimeDatabase(const QString& mimeFolder) {
    // Waits up to 30 seconds for the tool; its exit code and output are not looked at.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (tool.isEmpty() || !QFileInfo(mimeFolder).isDir()) return;
    QProcess process;
    process.start(tool, {mimeFolder});
    process.waitForFinished(30000);
}

}  // namespace tessor::install
