/*
 * Checks QtSettingsStore against a real INI file. A first store writes two strings and an int
 * inside a block and is destroyed when the block ends. The raw file text is then searched for the
 * group header and a key line. A second store on the same path must read every value back and
 * return the fallback for absent keys and for values that are not numbers.
 */
#include "platform/qt_settings_store.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace tessor {
namespace {

TEST(QtSettingsStore, SectionsAreIniGroupsAndValuesSurviveANewStore) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(QStringLiteral("Tessor.ini"));
    {
        QtSettingsStore store(ini);
        store.SetString("Settings", "CurrentLottery", "demo649.lot");
        store.SetInt("Settings", "DateFormat", 2);
        store.SetString("Display", "WindowOrder", "0,3,1,2,4,5");
    }
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The raw text is read to show that the section argument becomes an INI group header and the
    // key a plain key=value line.
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("[Settings]"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("CurrentLottery=demo649.lot"))) << text.toStdString();

    const QtSettingsStore again(ini);
    EXPECT_EQ(again.GetString("Settings", "CurrentLottery"), "demo649.lot");
    EXPECT_EQ(again.GetInt("Settings", "DateFormat", 1), 2);
    EXPECT_EQ(again.GetString("Display", "WindowOrder"), "0,3,1,2,4,5");
    // Missing keys and values that are not numbers give the fallback.
    EXPECT_EQ(again.GetString("Settings", "SearchDir", "C:\\"), "C:\\");
    EXPECT_EQ(again.GetInt("Settings", "Tour", 1), 1);
    // CurrentLottery holds "demo649.lot", so GetInt returns the fallback 7 rather than a parsed
    // part of the text.
    EXPECT_EQ(again.GetInt("Settings", "CurrentLottery", 7), 7);
}

}  // namespace
}  // namespace tessor
