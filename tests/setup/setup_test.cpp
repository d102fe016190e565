// The installer and the uninstaller against a throw-away HOME and XDG tree, with scripted answers.

#include <QAbstractButton>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <memory>

#include "platform/running_lock.h"
#include "setup/install_layout.h"
#include "setup/installer.h"
#include "setup/setup_dialogs.h"
#include "uninstall/uninstall_dialogs.h"
#include "uninstall/uninstaller.h"

using namespace tessor;
using setup::FileExistsAnswer;

namespace {

// Creates the parent folders first so nested names such as help/contents.html can be written. A
// failed open records the test failure but returns only from this helper. The executable bits for
// owner, group and other let the installer copy a runnable script.
void WriteFile(const QString& path, const QByteArray& bytes, bool executable = false) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
}

// An unreadable or absent file yields the marker "<missing>" rather than empty bytes, so a failed
// QCOMPARE shows plainly that the file is gone.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every file under a folder, relative to it.
QStringList FilesUnder(const QString& root) {
    QStringList files;
    // Hidden files are included so that dot-files such as ".demo649.lot.lock" are listed. Folders
    // are not listed, so an empty folder tree gives an empty list.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(root).relativeFilePath(it.next());
    // Sorting makes every comparison against a literal list independent of the order in which the
    // directory is walked.
    files.sort();
    return files;
}

// A HOME with its XDG folders and an installation folder, all under one temporary folder.
struct Tree {
    // The temporary folder and everything installed into it are deleted when the Tree is
    // destroyed, so each test starts from nothing.
    QTemporaryDir root;
    QString home, source, target;

    // The environment must be set before anything resolves install folders. Folders() reads these
    // variables when it is called, so every later lookup lands inside this tree. Each new Tree
    // overwrites the variables set by the previous one.
    Tree() {
        home = root.filePath(QStringLiteral("home"));
        source = root.filePath(QStringLiteral("installation"));
        target = home + QStringLiteral("/.local/opt/Tessor");
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
        qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toUtf8());
        qputenv("XDG_CONFIG_DIRS", root.filePath(QStringLiteral("etc/xdg")).toUtf8());
        qputenv("XDG_DATA_DIRS", root.filePath(QStringLiteral("usr/share")).toUtf8());
        // The Desktop folder is created so the installer has a place to write the desktop launcher
        // that the fresh-install test reads.
        QDir().mkpath(home + QStringLiteral("/Desktop"));
        // The started "program" notes the folder it was started in and its arguments.
        WriteFile(source + QStringLiteral("/Tessor2005~"), "#!/bin/sh\necho \"$(pwd) $*\" > \"$HOME/started.txt\"\n",
                  true);
        // Source names end in "~". The installed copies drop it: "Tessor2005~" becomes
        // "Tessor2005" under the target. The text "uninstaller" is later used to show that a
        // cancelled update restored the old copy.
        WriteFile(source + QStringLiteral("/Untessor~"), "uninstaller", true);
        WriteFile(source + QStringLiteral("/help/contents.html"), "<html>contents</html>");
        WriteFile(source + QStringLiteral("/help/index.html"), "<html>index</html>");
        WriteFile(source + QStringLiteral("/tessor.svg"), "<svg/>");
        WriteFile(source + QStringLiteral("/tessor-filter.svg"), "<svg/>");
        // Sizes of 20000 and 30000 bytes make these files take many copy steps. With a 1000-byte
        // buffer they need 20 and 30 steps.
        WriteFile(source + QStringLiteral("/demo649.lot"), QByteArray(20000, 'L'));
        WriteFile(source + QStringLiteral("/demo649.hst"), QByteArray(30000, 'H'));
        WriteFile(source + QStringLiteral("/tessor.f49"), "filters");
        WriteFile(source + QStringLiteral("/licence.txt"), "licence");
        WriteFile(source + QStringLiteral("/lotlines.6.49"), "lines");
    }

    install::Folders Folders() const { return install::FoldersFor(install::Scope::User); }
    // Builds options for a per-user install from the tree's source folder. The flag says whether
    // the program should be started at the end.
    setup::SetupOptions Options(bool start = false) const {
        return {source, {}, install::Scope::User, start};
    }
};

// Answers as scripted, and notes what was said and asked.
class ScriptedSetupUi : public setup::SetupUi {
  public:
    // "told" collects messages, "asked" collects yes/no and OK/cancel questions, and "existsAsked"
    // collects the file names the overwrite question was asked about, each in call order.
    QStringList told, asked, existsAsked;
    QStringList typed;  // what is typed in the directory dialog, one per OK
    std::deque<FileExistsAnswer> existsAnswers;
    bool acceptLicence = true, confirmUpdate = true;
    // The default of -1 never equals a step count, so RunCopy never cancels unless a test sets
    // this.
    int cancelAfterSteps = -1;
    QString licence, spaceDrive;
    bool updateAsked = false;

    void Tell(const QString& text) override { told << text; }
    // Always agrees, so a cancel request raised in RunCopy is always confirmed.
    bool AskYesNo(const QString& text) override {
        asked << text;
        return true;
    }
    bool AskOkCancel(const QString& text) override {
        asked << text;
        return true;
    }
    bool ShowLicence(const QString& text) override {
        licence = text;
        return acceptLicence;
    }
    // Mimics the directory dialog staying open. Each typed text is checked in turn, and Retry
    // moves on to the next one. Accept returns true, and any other verdict returns false. Running
    // out of typed texts also returns false, as if the user exited.
    bool ChooseDirectory(const QString&, const DirectoryCheck& check) override {
        for (const QString& text : typed) {
            const Verdict verdict = check(text);
            if (verdict != Verdict::Retry) return verdict == Verdict::Accept;
        }
        return false;
    }
    void ShowSpace(const QString&, const QString&, const QString& drive) override { spaceDrive = drive; }
    bool ConfirmUpdate() override {
        updateAsked = true;
        return confirmUpdate;
    }
    // Answers are consumed front to back. Once the queue is empty, every further question is
    // answered No.
    FileExistsAnswer AskFileExists(const QString& name) override {
        existsAsked << name;
        if (existsAnswers.empty()) return FileExistsAnswer::No;
        const FileExistsAnswer answer = existsAnswers.front();
        existsAnswers.pop_front();
        return answer;
    }
    // The cancel check comes before each step. With cancelAfterSteps = 5, exactly five Step calls
    // have run when the question is asked. The loop ends at the first status other than Running,
    // and only Done counts as success.
    bool RunCopy(setup::CopyJob& job) override {
        for (int steps = 0;; ++steps) {
            if (steps == cancelAfterSteps && AskOkCancel(QStringLiteral("cancel"))) return false;
            const auto status = job.Step();
            if (status != setup::CopyJob::Status::Running) return status == setup::CopyJob::Status::Done;
        }
    }
    void ShowPleaseWait(bool) override {}
    QString summary;
    bool startNow = true;
    // Keeps the summary text. The returned flag is what the final dialog answers, and it defaults
    // to true.
    bool Finished(const QString& text) override {
        summary = text;
        return startNow;
    }
};

class ScriptedUninstallUi : public uninstall::UninstallUi {
  public:
    QStringList told;
    bool confirmed = false;
    void Tell(const QString& text) override { told << text; }
    // Records that the confirmation was requested and always agrees, so a test can tell whether
    // Run got that far.
    bool Confirm() override {
        confirmed = true;
        return true;
    }
    void ShowPleaseWait(bool) override {}
    QString summary;
    void Finished(const QString& text) override { summary = text; }
};

// Types the target folder only when the test scripted no directory answers. The return value is
// Run's result, which these tests expect to be 0 on success and 1 on failure or cancel.
int Install(const Tree& tree, ScriptedSetupUi& ui, bool start = false) {
    if (ui.typed.isEmpty()) ui.typed << tree.target;
    return setup::Installer(tree.Options(start), ui).Run();
}

}  // namespace

class SetupTest : public QObject {
    Q_OBJECT
  private slots:
    void freshInstallWritesFilesLaunchersAndType();
    void updateWithNoToAllKeepsDataButReplacesPrograms();
    void fileExistsAnswersApplyAsChosen();
    void missingMandatoryFileWritesNothing_data();
    void missingMandatoryFileWritesNothing();
    void directoryChecks_data();
    void directoryChecks();
    void cancelHalfWayLeavesNothing();
    void cancelledUpdateKeepsPreviousCopy();
    void fileErrorRollsBack();
    void uninstallRemovesOnlyThisInstallation();
    void launcherValuesKeepTheirCharacters_data();
    void launcherValuesKeepTheirCharacters();
    void dialogsShowTheirTexts();
    void installingDialogCopiesAndCancels();
};

void SetupTest::freshInstallWritesFilesLaunchersAndType() {
    Tree tree;
    ScriptedSetupUi ui;
    // The record path compared below equals the target without the slash, which shows the
    // separator was stripped.
    ui.typed << tree.target + u'/';  // a trailing separator is dropped
    QCOMPARE(Install(tree, ui, true), 0);
    QVERIFY(ui.told.isEmpty());
    QVERIFY(ui.licence.contains(QStringLiteral("LICENCE")));
    // A non-empty drive shows the disk-space dialog was shown with a real location.
    QVERIFY(!ui.spaceDrive.isEmpty());

    // The summary says where it went, how to start it and how to remove it; the program was started to
    // work in the user's own folder, never in the installation folder.
    QVERIFY2(ui.summary.contains(QStringLiteral("Tessor has been installed in ") + tree.target + u'.'),
             qPrintable(ui.summary));
    QVERIFY(ui.summary.contains(tree.target + QStringLiteral("/Tessor2005 --home")));
    QVERIFY(ui.summary.contains(tree.home + QStringLiteral("/.local/share/Tessor")));
    QVERIFY(ui.summary.contains(QStringLiteral("\"Uninstall Tessor\"")) &&
            ui.summary.contains(tree.target + QStringLiteral("/Untessor")));
    // The program is started without waiting for it to finish. This polls for up to 10 seconds in
    // 50 ms waits that also process events, until the script has written its output.
    QElapsedTimer clock;
    clock.start();
    const QString started = tree.home + QStringLiteral("/started.txt");
    // The script writes "$(pwd) $*". Matching "<home> --home" proves both the working folder and
    // the argument.
    const QByteArray expected = tree.home.toUtf8() + " --home";
    while (ReadFile(started).trimmed() != expected && clock.elapsed() < 10000) QTest::qWait(50);
    QCOMPARE(ReadFile(started).trimmed(), expected);
    // Exactly these eleven names, with the "~" dropped, and no leftover temporary or backup files.
    QCOMPARE(FilesUnder(tree.target),
             QStringList({"Tessor2005", "Untessor", "demo649.hst", "demo649.lot", "help/contents.html",
                          "help/index.html", "licence.txt", "lotlines.6.49", "tessor-filter.svg", "tessor.f49",
                          "tessor.svg"}));
    QVERIFY(QFileInfo(tree.target + QStringLiteral("/Tessor2005")).isExecutable());

    const install::Folders folders = tree.Folders();
    install::InstallRecord record;
    QVERIFY(install::ReadRecord(folders, record));
    QCOMPARE(record.path, tree.target);
    QCOMPARE(record.program, tree.target + QStringLiteral("/Tessor2005"));
    QCOMPARE(record.uninstallString, tree.target + QStringLiteral("/Untessor"));
    QCOMPARE(record.displayName, QStringLiteral("Tessor"));

    QCOMPARE(FilesUnder(folders.LauncherFolder()),
             QStringList({"tessor-help.desktop", "tessor2005.desktop", "untessor.desktop"}));
    for (const QString& name : FilesUnder(folders.LauncherFolder())) {
        // Starts as true so the check fails unless ReadDesktopKey reports that the Path key is
        // absent.
        bool hasPath = true;
        install::ReadDesktopKey(folders.LauncherFolder() + u'/' + name, QStringLiteral("Path"), &hasPath);
        QVERIFY2(!hasPath, qPrintable(name));  // never the installation folder as the working folder
    }
    QCOMPARE(install::ReadDesktopKey(folders.LauncherFolder() + QStringLiteral("/untessor.desktop"),
                                     QStringLiteral("Name")),
             QStringLiteral("Uninstall Tessor"));
    QCOMPARE(install::ReadDesktopKey(folders.LauncherFolder() + QStringLiteral("/tessor2005.desktop"),
                                     QStringLiteral("Comment")),
             QStringLiteral("Shortcut to Tessor"));
    const QString desktopLauncher = tree.home + QStringLiteral("/Desktop/Tessor.desktop");
    QCOMPARE(install::ReadDesktopKey(desktopLauncher, QStringLiteral("Exec")),
             u'"' + tree.target + QStringLiteral("/Tessor2005\" --home"));
    QVERIFY(QFileInfo::exists(folders.MenuFile()));
    QVERIFY(QFileInfo::exists(folders.DirectoryFile()));
    const QByteArray mime = ReadFile(folders.MimePackageFile());
    QVERIFY(mime.contains("<comment>Tessor Filter File</comment>"));
    // The patterns run from *.f25 to *.f60, and 60 − 25 + 1 = 36. The next line checks both ends
    // and that *.f61 is absent.
    QCOMPARE(mime.count("<glob pattern=\"*.f"), 36);
    QVERIFY(mime.contains("*.f25") && mime.contains("*.f60") && !mime.contains("*.f61"));
    // The icon's content must match the "<svg/>" written in the source.
    QCOMPARE(ReadFile(folders.MimeIconFile()), QByteArray("<svg/>"));
}

void SetupTest::updateWithNoToAllKeepsDataButReplacesPrograms() {
    Tree tree;
    ScriptedSetupUi first;
    QCOMPARE(Install(tree, first), 0);
    // The user's own data, and a launcher removed by hand that an update must not bring back.
    const QStringList data = {"demo649.lot", "demo649.hst", "tessor.f49", "licence.txt", "lotlines.6.49"};
    // Each data file gets content of the form "user's <name>", so the file can be told apart from
    // both the old and the new source.
    for (const QString& name : data) WriteFile(tree.target + u'/' + name, "user's " + name.toUtf8());
    QFile::remove(tree.Folders().MenuFile());
    WriteFile(tree.source + QStringLiteral("/Tessor2005~"), "program v2", true);
    WriteFile(tree.source + QStringLiteral("/help/contents.html"), "help v2");

    ScriptedSetupUi ui;
    // A single NoToAll answer. After it, no further overwrite question may be asked, which the
    // existsAsked check below proves.
    ui.existsAnswers = {FileExistsAnswer::NoToAll};
    QCOMPARE(setup::Installer(tree.Options(), ui).Run(), 0);
    QVERIFY(ui.updateAsked);
    // An empty licence proves ShowLicence was never called during the update.
    QVERIFY(ui.licence.isEmpty());  // no licence and no directory dialog on an update
    QCOMPARE(ui.existsAsked, QStringList{"demo649.lot"});
    for (const QString& name : data) QCOMPARE(ReadFile(tree.target + u'/' + name), "user's " + name.toUtf8());
    QCOMPARE(ReadFile(tree.target + QStringLiteral("/Tessor2005")), QByteArray("program v2"));
    QCOMPARE(ReadFile(tree.target + QStringLiteral("/help/contents.html")), QByteArray("help v2"));
    // The menu file removed by hand must stay gone, so an update does not recreate launchers.
    QVERIFY(!QFileInfo::exists(tree.Folders().MenuFile()));
    // No file whose name contains ".tessor-old" may remain once the update has finished.
    QVERIFY(FilesUnder(tree.target).filter(QStringLiteral(".tessor-old")).isEmpty());

    // Cancel at the update question ends without touching anything.
    ScriptedSetupUi cancel;
    // Declining the update question must make Run return 1 before any copy, so the v3 program is
    // never written.
    cancel.confirmUpdate = false;
    WriteFile(tree.source + QStringLiteral("/Tessor2005~"), "program v3", true);
    QCOMPARE(setup::Installer(tree.Options(), cancel).Run(), 1);
    QCOMPARE(ReadFile(tree.target + QStringLiteral("/Tessor2005")), QByteArray("program v2"));
}

void SetupTest::fileExistsAnswersApplyAsChosen() {
    Tree tree;
    ScriptedSetupUi first;
    QCOMPARE(Install(tree, first), 0);
    const QStringList data = {"demo649.lot", "demo649.hst", "tessor.f49", "licence.txt", "lotlines.6.49"};
    for (const QString& name : data) WriteFile(tree.target + u'/' + name, "old");

    ScriptedSetupUi ui;
    // Answers are consumed in order: No keeps demo649.lot, Yes replaces demo649.hst, and YesToAll
    // replaces tessor.f49 and every later data file without asking.
    ui.existsAnswers = {FileExistsAnswer::No, FileExistsAnswer::Yes, FileExistsAnswer::YesToAll};
    QCOMPARE(setup::Installer(tree.Options(), ui).Run(), 0);
    // Data files go *.lot, *.hst, *.f??, *.txt, lotlines.*; "Yes to All" answers for the rest.
    QCOMPARE(ui.existsAsked, QStringList({"demo649.lot", "demo649.hst", "tessor.f49"}));
    QCOMPARE(ReadFile(tree.target + QStringLiteral("/demo649.lot")), QByteArray("old"));
    // Replaced files carry the source content again, here the 30000 'H' bytes.
    QCOMPARE(ReadFile(tree.target + QStringLiteral("/demo649.hst")), QByteArray(30000, 'H'));
    QCOMPARE(ReadFile(tree.target + QStringLiteral("/tessor.f49")), QByteArray("filters"));
    QCOMPARE(ReadFile(tree.target + QStringLiteral("/licence.txt")), QByteArray("licence"));
    QCOMPARE(ReadFile(tree.target + QStringLiteral("/lotlines.6.49")), QByteArray("lines"));
}

void SetupTest::missingMandatoryFileWritesNothing_data() {
    // Each row names a source file whose absence must stop the install.
    QTest::addColumn<QString>("file");
    QTest::newRow("program") << "Tessor2005~";
    QTest::newRow("uninstaller") << "Untessor~";
    QTest::newRow("help") << "help/contents.html";
}

void SetupTest::missingMandatoryFileWritesNothing() {
    QFETCH(QString, file);
    Tree tree;
    // The file is removed from the source before the installer runs. The expected message quotes
    // this source name, including the "~".
    QVERIFY(QFile::remove(tree.source + u'/' + file));
    ScriptedSetupUi ui;
    QCOMPARE(Install(tree, ui), 1);
    QCOMPARE(ui.told, QStringList{"Missing installation file: " + file});
    // No licence shown means the check for missing files happens before the licence dialog.
    QVERIFY(ui.licence.isEmpty());
    // An empty list means no file at all was written under HOME. The Desktop folder is a folder
    // and is not listed.
    QCOMPARE(FilesUnder(tree.home), QStringList());
}

void SetupTest::directoryChecks_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // "@" stands for the source folder, which is only known once a Tree exists, so the test
    // replaces it.
    QTest::newRow("relative") << "opt/Tessor"
                              << "A drive must be specified.";
    QTest::newRow("empty") << ""
                           << "A drive must be specified.";
    // licence.txt is a plain file in the source, so a folder cannot be created beneath it.
    QTest::newRow("under a file") << "@/licence.txt/Tessor"
                                  << "Failed to create directory @/licence.txt/Tessor.";
}

void SetupTest::directoryChecks() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Tree tree;
    typed.replace(u'@', tree.source);
    message.replace(u'@', tree.source);
    ScriptedSetupUi ui;
    // The first text must be refused with one message. The second has two trailing slashes, and
    // both are dropped, because the record path equals the plain target.
    ui.typed << typed << tree.target + QStringLiteral("//");
    QCOMPARE(Install(tree, ui), 0);  // the dialog stays open: the second answer is taken
    QCOMPARE(ui.told, QStringList{message});
    install::InstallRecord record;
    QVERIFY(install::ReadRecord(tree.Folders(), record));
    QCOMPARE(record.path, tree.target);
}

void SetupTest::cancelHalfWayLeavesNothing() {
    Tree tree;
    ScriptedSetupUi ui;
    // Five steps copy part of the files before the cancel, so the rollback has written files to
    // remove.
    ui.cancelAfterSteps = 5;
    QCOMPARE(Install(tree, ui), 1);
    QCOMPARE(ui.asked, QStringList{"cancel"});
    // The target folder itself is removed, not just its contents.
    QVERIFY(!QFileInfo::exists(tree.target));
    // No record or launcher may be left under HOME either.
    QCOMPARE(FilesUnder(tree.home), QStringList());
}

void SetupTest::cancelledUpdateKeepsPreviousCopy() {
    Tree tree;
    ScriptedSetupUi first;
    QCOMPARE(Install(tree, first), 0);
    const QStringList before = FilesUnder(tree.target);
    WriteFile(tree.source + QStringLiteral("/Tessor2005~"), "program v2", true);
    WriteFile(tree.source + QStringLiteral("/Untessor~"), "uninstaller v2", true);

    ScriptedSetupUi ui;
    // On an update, the copy must bring back the previous files. Both the file list and the old
    // contents of both programs are compared.
    ui.cancelAfterSteps = 4;  // both programs written, the help under way
    QCOMPARE(setup::Installer(tree.Options(), ui).Run(), 1);
    QCOMPARE(FilesUnder(tree.target), before);
    QCOMPARE(ReadFile(tree.target + QStringLiteral("/Untessor")), QByteArray("uninstaller"));
    QVERIFY(ReadFile(tree.target + QStringLiteral("/Tessor2005")).startsWith("#!/bin/sh"));
}

void SetupTest::fileErrorRollsBack() {
    Tree tree;
    // A plain file where the help folder must go: the copy fails after the programs.
    WriteFile(tree.target + QStringLiteral("/help"), "in the way");
    ScriptedSetupUi ui;
    QCOMPARE(Install(tree, ui), 1);
    QCOMPARE(
        ui.told,
        QStringList{"An unknown error has prevented the successful\ncompletion of an operation on file " +
                    tree.target + "/help/contents.html."});
    // Only the blocking file, which existed before the install, remains. The programs written
    // before the failure are removed and no record is written.
    QCOMPARE(FilesUnder(tree.target), QStringList{"help"});
    install::InstallRecord record;
    QVERIFY(!install::ReadRecord(tree.Folders(), record));
}

void SetupTest::uninstallRemovesOnlyThisInstallation() {
    Tree tree;
    ScriptedSetupUi setupUi;
    QCOMPARE(Install(tree, setupUi), 0);
    const install::Folders folders = tree.Folders();
    // Another copy's desktop launcher, an unrelated launcher in the menu folder, and the user's own file.
    const QString other = tree.home + QStringLiteral("/Desktop/Tessor other.desktop");
    // This launcher's Exec points elsewhere, so it must survive even though its Name is "Tessor".
    WriteFile(
        other,
        "[Desktop Entry]\nType=Application\nName=Tessor\nExec=/elsewhere/Tessor2005\nPath=/elsewhere\n");
    const QString unrelated = folders.LauncherFolder() + QStringLiteral("/notes.desktop");
    // This unrelated launcher must survive. Because it stays, the menu file must also stay, as
    // checked below.
    WriteFile(unrelated, "[Desktop Entry]\nType=Application\nName=Notes\nExec=notes\nPath=/usr/share\n");
    // A filter file the user made must be kept and counted, which gives "2 filter file(s)"
    // together with tessor.f49.
    WriteFile(tree.target + QStringLiteral("/mine.f49"), "mine");
    // What an older copy, started in the installation folder, left there: a lock mark and its settings.
    WriteFile(tree.target + QStringLiteral("/.demo649.lot.lock"), "");
    WriteFile(tree.target + QStringLiteral("/Tessor.ini"), "[Settings]\n");
    const QString uninstaller = tree.target + QStringLiteral("/Untessor");

    {  // A copy under another name ends without a word.
        ScriptedUninstallUi ui;
        // A name other than the uninstaller's must give Start::Silent with no message at all.
        QCOMPARE(uninstall::Uninstaller(ui).Check(tree.target + QStringLiteral("/setup")),
                 uninstall::Uninstaller::Start::Silent);
        QVERIFY(ui.told.isEmpty());
    }
    {  // Refused while the program runs.
        // The lock is held only inside this block. Run must refuse with 1 before asking for
        // confirmation.
        const RunningLock running(tree.target + QStringLiteral("/Tessor2005"));
        QVERIFY(running.Held());
        ScriptedUninstallUi ui;
        QCOMPARE(uninstall::Uninstaller(ui).Run(uninstaller), 1);
        QCOMPARE(ui.told, QStringList{"The uninstall program cannot be run while\nTessor is running."});
        QVERIFY(!ui.confirmed);
    }
    // Moving the current folder away shows the installation is found through the record, not the
    // current folder.
    QDir::setCurrent(tree.root.path());  // the record, not the current folder, names the installation
    ScriptedUninstallUi ui;
    QCOMPARE(uninstall::Uninstaller(ui).Run(uninstaller), 0);
    QVERIFY(ui.told.isEmpty());
    // Only data files are left: one lottery, one history, two filter and one line-set file. The
    // programs, help, icons, licence, lock mark and settings file are removed.
    QCOMPARE(FilesUnder(tree.target),
             QStringList({"demo649.hst", "demo649.lot", "lotlines.6.49", "mine.f49", "tessor.f49"}));
    QVERIFY2(ui.summary.startsWith(QStringLiteral("Tessor has been removed from this computer")),
             qPrintable(ui.summary));
    QVERIFY2(ui.summary.contains(QStringLiteral("Your data files were kept:\n  ") + tree.target +
                                 QStringLiteral(": 1 lottery file(s), 1 history file(s), 2 filter file(s), "
                                                "1 line-set file(s)")),
             qPrintable(ui.summary));
    // Only the unrelated launcher remains in the launcher folder.
    QCOMPARE(FilesUnder(folders.LauncherFolder()), QStringList{"notes.desktop"});
    QVERIFY(QFileInfo::exists(other));
    QVERIFY(!QFileInfo::exists(tree.home + QStringLiteral("/Desktop/Tessor.desktop")));
    QVERIFY(QFileInfo::exists(folders.MenuFile()));  // its folder still holds a launcher
    QVERIFY(!QFileInfo::exists(folders.RecordFile()));
    QVERIFY(!QFileInfo::exists(folders.MimePackageFile()));
    QVERIFY(!QFileInfo::exists(folders.MimeIconFile()));

    // With the record removed by the first run, a second run must fail with 1 and the given
    // message.
    ScriptedUninstallUi second;
    QCOMPARE(uninstall::Uninstaller(second).Run(uninstaller), 1);
    QCOMPARE(second.told, QStringList{"Uninstall cannot be run from this directory."});
}

void SetupTest::launcherValuesKeepTheirCharacters_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("exec");
    // The expected Exec value is written in desktop-entry escaping. The test unescapes it before
    // comparing it with what ReadDesktopKey returns.
    QTest::newRow("plain") << "/opt/Tessor"
                           << R"("/opt/Tessor/Tessor2005")";
    // Quote, "$" and backtick each get a backslash, and that backslash is itself escaped as "\\"
    // in the file.
    QTest::newRow("shell characters") << R"(/opt/a "b" $HOME `x`)"
                                      << R"("/opt/a \\"b\\" \\$HOME \\`x\\`/Tessor2005")";
    // "%" is doubled and a backslash becomes four, as the two escaping layers stack.
    QTest::newRow("percent and backslash") << R"(/opt/100% \d)"
                                           << R"("/opt/100%% \\\\d/Tessor2005")";
    // The folder holds a real newline. The expected value holds the two characters backslash and
    // "n", so no new key line can start.
    QTest::newRow("new line") << "/opt/a\nExec=evil"
                              << R"("/opt/a\nExec=evil/Tessor2005")";
}

void SetupTest::launcherValuesKeepTheirCharacters() {
    // A typed folder can hold any character: it must neither add keys to a launcher nor change its command.
    QFETCH(QString, folder);
    QFETCH(QString, exec);
    Tree tree;
    ScriptedSetupUi ui;
    // Register is called directly with the typed folder, without any copy, so only the launcher
    // contents are tested.
    setup::Installer(tree.Options(), ui).Register(folder);
    const QString launcher = tree.Folders().LauncherFolder() + QStringLiteral("/tessor2005.desktop");
    // Exactly one line starting with "Exec=" proves the newline in the folder did not add a key.
    QCOMPARE(ReadFile(launcher).count("\nExec="), 1);
    QCOMPARE(ReadFile(launcher).count("\nPath="), 0);
    QCOMPARE(install::ReadDesktopKey(launcher, QStringLiteral("Exec")),
             install::DesktopUnescape(exec) + QStringLiteral(" --home"));
}

// Every label and button text of a dialog.
static QStringList TextsOf(const QWidget& dialog) {
    // Collects the window title and every label and button text. Expected texts are then checked
    // by containment, so extra texts do not fail a case.
    QStringList texts{dialog.windowTitle()};
    for (const auto* label : dialog.findChildren<QLabel*>()) texts << label->text();
    for (const auto* button : dialog.findChildren<QAbstractButton*>()) texts << button->text();
    return texts;
}

void SetupTest::dialogsShowTheirTexts() {
    Tree tree;
    ScriptedSetupUi ui;
    // An empty job is enough to build the installing dialog, which is never run here.
    setup::CopyJob job({}, 1, {}, {});
    setup::CSetupFrame frame;
    uninstall::CUninstallFrame uninstallFrame;
    const QString licence = setup::Installer(tree.Options(), ui).LicenceText();
    struct Case {
        const char* name;
        std::unique_ptr<QWidget> dialog;
        QStringList texts;
    };
    // Each case owns its dialog and lists texts that must all be shown.
    Case cases[] = {
        {"licence",
         std::make_unique<setup::CLicenceDlg>(licence, nullptr),
         {"Licence Agreement", "Accept", "Quit"}},
        {"directory",
         std::make_unique<setup::CDirectoryDlg>(
             tree.target, [](const QString&) { return setup::SetupUi::Verdict::Accept; }, nullptr),
         {"Installation Directory", "Directory to install Tessor :", "OK", "Exit Install"}},
        {"space",
         std::make_unique<setup::CDiskSpaceDlg>("12.3", "4567", "/home", nullptr),
         {"Disk Space Required", "This Tessor installation requires", "12.3", "Mbytes", "of disk space.",
          "The available space on drive", "/home", "is", "4567"}},
        {"installing",
         std::make_unique<setup::CInstallingDlg>(job, ui, nullptr),
         {"Installing Files", "Writing:", "Cancel"}},
        {"exists",
         std::make_unique<setup::CFileExistsDlg>("demo649.lot", nullptr),
         {"File exists", "demo649.lot", "This file already exists. Do you want to replace it?", "&Yes to All",
          "&No to All", "N&o", "Y&es"}},
        {"confirm",
         std::make_unique<uninstall::CConfirmDlg>(nullptr),
         {"Uninstall Tessor", "Choose OK to remove Tessor from this computer",
          "or choose exit to cancel Uninstall.", "Once OK is selected there will be no",
          "further opportunity to stop the process", "of uninstalling Tessor files. ", "OK",
          "Exit Uninstall"}},
    };
    QCOMPARE(frame.windowTitle(), QStringLiteral("Install Tessor"));
    QCOMPARE(uninstallFrame.windowTitle(), QStringLiteral("Uninstall Tessor"));
    // When this variable names a folder, screenshots are saved at the natural size and at the
    // minimum size.
    const QString shots = qEnvironmentVariable("TESSOR_SCREENSHOT_DIR");
    for (Case& c : cases) {
        const QStringList shown = TextsOf(*c.dialog);
        for (const QString& text : c.texts)
            QVERIFY2(shown.contains(text), qPrintable(c.name + (": " + text)));
        c.dialog->adjustSize();
        // Every text fits at the smallest size the layout allows.
        QVERIFY(c.dialog->minimumSizeHint().width() <= c.dialog->width());
        if (!shots.isEmpty()) {
            c.dialog->grab().save(shots + u'/' + c.name + QStringLiteral(".png"));
            c.dialog->resize(c.dialog->minimumSizeHint());
            c.dialog->grab().save(shots + u'/' + c.name + QStringLiteral("-small.png"));
        }
    }
    if (!shots.isEmpty()) frame.grab().save(shots + QStringLiteral("/frame.png"));
}

void SetupTest::installingDialogCopiesAndCancels() {
    Tree tree;
    ScriptedSetupUi ui;
    setup::Installer installer(tree.Options(), ui);
    // The target must exist before the job writes into it.
    QVERIFY(QDir().mkpath(tree.target));
    {  // Left alone, the dialog runs every step and closes with success.
        // With a 1000-byte buffer, the two demo files take 20 + 30 = 50 steps. The other nine
        // files take one step each, giving the 59 checked below.
        setup::CopyJob job(installer.CopyList(tree.target), 1000, tree.target, {});
        setup::CInstallingDlg dlg(job, ui, nullptr);
        dlg.exec();
        QVERIFY(dlg.Succeeded());
        QCOMPARE(job.Progress(), 59);  // one per buffer or file
        QCOMPARE(ReadFile(tree.target + QStringLiteral("/demo649.hst")), QByteArray(30000, 'H'));
        // Commit after success. The folder is then wiped so the second run starts empty.
        job.Commit();
    }
    QDir(tree.target).removeRecursively();
    QVERIFY(QDir().mkpath(tree.target));
    // A 10-byte buffer needs 2000 + 3000 steps for the demo files alone, so the copy is still
    // under way when the 20 ms timer fires.
    setup::CopyJob job(installer.CopyList(tree.target), 10, tree.target, {});
    setup::CInstallingDlg dlg(job, ui, nullptr);
    // Rejecting asks the cancel question through ui.AskOkCancel, which always says yes, so the
    // copy stops.
    QTimer::singleShot(20, &dlg, &QDialog::reject);  // Cancel, and OK to the question
    dlg.exec();
    QVERIFY(!dlg.Succeeded());
    QCOMPARE(
        ui.asked,
        QStringList{
            "The files installed so far will be deleted if\nyou exit before the installation is complete."});
    QVERIFY(job.Progress() > 0);
    // The last data file is not yet written, which proves the copy stopped part way.
    QVERIFY(!QFileInfo::exists(tree.target + QStringLiteral("/lotlines.6.49")));
    // After Rollback the target folder itself is gone, even though the test created it before the
    // job.
    job.Rollback();
    QVERIFY(!QFileInfo::exists(tree.target));
}

// QTEST_MAIN supplies the application object that the dialog tests need.
QTEST_MAIN(SetupTest)
#include "setup_test.moc"
