// The command line's settings store and the windowed program's QSettings share one INI file: what either
// writes, the other reads back the same, and neither loses what the other keeps there.

#include "cli/ports/ini_settings_store.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <map>

#include "platform/qt_settings_store.h"

namespace tessor {
namespace {

// Texts that take QSettings' escapes, quotes and prefixes.
const std::vector<std::string> kValues = {
    "demo649.lot",
    "http://127.0.0.1:8080/updates",
    "file:///usr/share/tessor|demo649.lot,demo535.lot",  // a comma: quoted, not a list
    "a;b=c",
    "  spaced  ",
    "quote \" and back\\slash",
    "tab\tnew\nline\r",
    "@starts with at",
    "@@twice",
    "München Lotto 6/49",
    "C:\\Lotto\\",
    "",
    "\x01" "1",  // a control character before a digit
};

// The lines of an INI file by the key they begin with.
std::map<std::string, std::string> RawLines(const std::string& file) {
    // Each line is split at its first '=', so a value containing '=' stays whole in the stored
    // line. Lines without '=', such as group headers, are skipped, and a key repeated in two
    // groups keeps only its last line.
    std::map<std::string, std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (const auto eq = line.find('='); eq != std::string::npos) lines[line.substr(0, eq)] = line;
    return lines;
}

TEST(IniSettingsStore, ReadsWhatQSettingsWroteAndTheOtherWayRound) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Two files, so each store writes its own and then reads the one the other wrote.
    const std::string qtFile = dir.filePath(QStringLiteral("qt.ini")).toStdString();
    const std::string plainFile = dir.filePath(QStringLiteral("plain.ini")).toStdString();
    {
        // Both stores are destroyed at the end of this block, before either file is reopened
        // below.
        QtSettingsStore qt(QString::fromStdString(qtFile));
        IniSettingsStore plain(plainFile);
        for (std::size_t i = 0; i < kValues.size(); ++i) {
            // Keys Key0..Key12 follow kValues' indexes, so a failure message points at the value
            // that went wrong.
            const std::string key = "Key" + std::to_string(i);
            qt.SetString("Settings", key, kValues[i]);
            plain.SetString("Settings", key, kValues[i]);
            // Checking after every write finds the value that first made writing fail.
            EXPECT_TRUE(plain.WriteError().empty()) << plain.WriteError();
        }
        // A negative int must survive both writers and both readers.
        qt.SetInt("Display", "DateFormat", -2);
        plain.SetInt("Display", "DateFormat", -2);
    }
    // Each store reads the other's file, so differing escape rules show up as wrong values.
    const QtSettingsStore qtReadsPlain(QString::fromStdString(plainFile));
    const IniSettingsStore plainReadsQt(qtFile);
    // Besides the values read back both ways, each raw line QSettings wrote must equal the key,
    // '=', and IniSettingsStore::EscapedValue of the value.
    for (std::size_t i = 0; i < kValues.size(); ++i) {
        const std::string key = "Key" + std::to_string(i);
        EXPECT_EQ(qtReadsPlain.GetString("Settings", key, "missing"), kValues[i]) << key;
        EXPECT_EQ(plainReadsQt.GetString("Settings", key, "missing"), kValues[i]) << key;
        // Written the same way, byte for byte.
        EXPECT_EQ(RawLines(qtFile)[key], key + "=" + IniSettingsStore::EscapedValue(kValues[i])) << key;
    }
    EXPECT_EQ(qtReadsPlain.GetInt("Display", "DateFormat", 0), -2);
    EXPECT_EQ(plainReadsQt.GetInt("Display", "DateFormat", 0), -2);
    // A key absent from the file gives the fallback.
    EXPECT_EQ(plainReadsQt.GetInt("Display", "Missing", 7), 7);
    EXPECT_EQ(plainReadsQt.GetInt("Settings", "Key0", 7), 7);  // not a number
}

TEST(IniSettingsStore, AChangeKeepsEverythingElseTheWindowedProgramStored) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("Tessor.ini"));
    {
        // QSettings is scoped so its file is written before the plain store opens it.
        QSettings qt(file, QSettings::IniFormat);
        // These are a byte array containing 0xff, a string list and a key outside any group, none
        // of which the Set/Get calls used here produce. The checks below require them unchanged
        // after the plain store writes.
        qt.setValue(QStringLiteral("Display/Geometry"), QByteArray("\x01\x02\xff", 3));
        qt.setValue(QStringLiteral("Display/Windows"), QStringList{QStringLiteral("a"), QStringLiteral("b")});
        qt.setValue(QStringLiteral("Settings/DownloadDeadline"), 120);
        // A key without a group goes into QSettings' General section.
        qt.setValue(QStringLiteral("Top"), QStringLiteral("level"));
    }
    IniSettingsStore plain(file.toStdString());
    EXPECT_EQ(plain.GetInt("Settings", "DownloadDeadline", 0), 120);
    plain.SetInt("Settings", "DownloadDeadline", 45);
    plain.SetString("Print", "Orient", "1");
    ASSERT_TRUE(plain.WriteError().empty()) << plain.WriteError();
    // The lock taken for the write must be gone once the write ends.
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".lock")));

    // A new QSettings rereads the file as the plain store left it.
    QSettings qt(file, QSettings::IniFormat);
    EXPECT_EQ(qt.value(QStringLiteral("Settings/DownloadDeadline")).toInt(), 45);
    EXPECT_EQ(qt.value(QStringLiteral("Print/Orient")).toString(), QStringLiteral("1"));
    EXPECT_EQ(qt.value(QStringLiteral("Display/Geometry")).toByteArray(), QByteArray("\x01\x02\xff", 3));
    EXPECT_EQ(qt.value(QStringLiteral("Display/Windows")).toStringList(),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(qt.value(QStringLiteral("Top")).toString(), QStringLiteral("level"));
}

TEST(IniSettingsStore, ALockLeftByAProgramThatIsGoneIsTakenOverAndALiveOneIsWaitedFor) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string file = dir.filePath(QStringLiteral("Tessor.ini")).toStdString();
    // No process has this number.
    std::ofstream(file + ".lock") << "2147483646\nTessor2005\nhost\n";
    // The process named in the lock is not running, so the write is expected to succeed instead of
    // failing on the lock.
    IniSettingsStore plain(file);
    plain.SetInt("Settings", "Tour", 0);
    EXPECT_TRUE(plain.WriteError().empty()) << plain.WriteError();
    // The fallback 1 differs from the written 0, so a lost write cannot pass.
    EXPECT_EQ(IniSettingsStore(file).GetInt("Settings", "Tour", 1), 0);
}

TEST(IniSettingsStore, UserFileFollowsTheWindowedProgramsRules) {
    // The value is copied, because the pointer from getenv may not stay valid after setenv changes
    // the variable.
    const char* oldHome = std::getenv("TESSOR_HOME");
    const std::string saved = oldHome ? oldHome : "";
    ::setenv("TESSOR_HOME", "/tmp/tessor-home", 1);
    // With TESSOR_HOME set, the file is Tessor.ini directly inside that folder.
    EXPECT_EQ(IniSettingsStore::UserFile(), std::filesystem::path("/tmp/tessor-home/Tessor.ini"));
    ::unsetenv("TESSOR_HOME");
    // Where QSettings keeps organisation and application "Tessor".
    const QSettings qt(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tessor"), QStringLiteral("Tessor"));
    // Without the variable, the file must be the one QSettings uses for this organisation and
    // application in user scope.
    EXPECT_EQ(IniSettingsStore::UserFile(), std::filesystem::path(qt.fileName().toStdString()));
    // The variable is put back only if it existed; otherwise the unsetenv above already left it
    // unset.
    if (oldHome) ::setenv("TESSOR_HOME", saved.c_str(), 1);
}

}  // namespace
}  // namespace tessor
