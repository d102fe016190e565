#pragma once
// Where an installation of Tessor lives and what it registers on a freedesktop system, shared by the
// installer and the uninstaller. The "application path" and "uninstall" records are one small INI file in
// the configuration folder; launchers are .desktop files; the filter files get a shared-mime-info type.
// A per-user installation uses the XDG home folders, one made by root the first system folders.

#include <QString>
#include <QStringList>
#include <initializer_list>

namespace tessor::install {

// Names that are the same in both programs.
inline constexpr char DisplayName[] = "Tessor";
inline constexpr char ShortName[] = "Tessor";
inline constexpr char ProgramFile[] = "Tessor2005";
inline constexpr char UninstallerFile[] = "Untessor";
// The installation folder carries the programs under this mark, dropped on copying, so that neither can be
// started from there by mistake.
inline constexpr char PendingMark[] = "~";
inline constexpr char HelpFolder[] = "help";
inline constexpr char HelpFile[] = "help/contents.html";
// The bundled update source (demo lotteries), where the installed program looks for it beside itself.
inline constexpr char UpdatesFolder[] = "updates";
// The translations of the windows (tessor_xx.qm), where the programs look for them beside themselves.
inline constexpr char TranslationsFolder[] = "translations";
inline constexpr char LicenceFile[] = "licence.txt";
// The settings file the program keeps in a working folder named by TESSOR_HOME.
inline constexpr char WorkFolderSettings[] = "Tessor.ini";
inline constexpr char ProgramIcon[] = "tessor.svg";
inline constexpr char FilterIcon[] = "tessor-filter.svg";
inline constexpr char FilterMimeType[] = "application/x-tessor-filter";
inline constexpr char FilterMimeIconName[] = "application-x-tessor-filter";
inline constexpr int FirstFilterExtension = 25;
inline constexpr int LastFilterExtension = 60;

enum class Scope { User, System };

// System for root, User otherwise.
Scope DefaultScope();

// The folders one scope writes into, read from the XDG variables when set.
struct Folders {
    QString programFiles;  // parent of the proposed installation folder
    QString config;        // holds Tessor/install.ini and menus/applications-merged
    QString data;          // holds applications/, desktop-directories/, mime/ and icons/
    QString desktop;       // the user's desktop folder; empty when there is none or for the system scope

    QString RecordFile() const;
    QString ApplicationsFolder() const;
    QString LauncherFolder() const;  // applications/tessor: the menu folder's launchers
    QString MenuFile() const;
    QString DirectoryFile() const;
    QString MimePackageFile() const;
    QString MimeFolder() const;
    QString MimeIconFile() const;
};

Folders FoldersFor(Scope scope);

// The "application path" and "uninstall" entries.
struct InstallRecord {
    QString program;  // full path of the installed program
    QString path;     // the installation folder
    QString displayName;
    QString uninstallString;  // full path of the installed uninstaller
    QStringList madeFolders;  // folders setup made for its launchers and filter type, deepest first
};

// The folders of the given list (and their parents below the given roots) that do not exist yet, deepest
// first.
QStringList MissingFolders(const QStringList& folders, const QStringList& roots);

// Where the program keeps a user's data files when started from a launcher: $TESSOR_HOME, else
// $XDG_DATA_HOME/Tessor (~/.local/share/Tessor).
QString UserWorkFolder();

// Reads the record of a scope; false when there is none (or it names no folder).
bool ReadRecord(const Folders& folders, InstallRecord& record);
bool WriteRecord(const Folders& folders, const InstallRecord& record);
// Removes the record, and its folder when that leaves it empty.
void RemoveRecord(const Folders& folders);

// .desktop values: escapes for a string value and the quoting of one Exec argument.
QString DesktopEscape(const QString& value);
QString DesktopUnescape(const QString& value);
QString DesktopExecArg(const QString& path);

// The value of key in the [Desktop Entry] group of a launcher file; empty when absent or unreadable.
QString ReadDesktopKey(const QString& launcherFile, const QString& key, bool* found = nullptr);

// Fills the %s of a message format in order, in one pass, so that a "%s" inside a path stays as it is.
QString FillFormat(const QString& format, std::initializer_list<QString> values);

// Rebuilds the MIME cache of a mime folder when the tool is there; failures are ignored.
void UpdateMimeDatabase(const QString& mimeFolder);

}  // namespace tessor::install
