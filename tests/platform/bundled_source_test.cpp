// Where a program finds the update source that comes with it: beside it, under an install prefix, in the
// build tree, or where the Debian package puts it.

#include "platform/bundled_source.h"
#include "cli/ports/program_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace tessor::test {
namespace {

void MakeSource(const QString& updatesFolder) {
    ASSERT_TRUE(QDir().mkpath(updatesFolder));
    QFile index(updatesFolder + QStringLiteral("/updates.txt"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[paths]\nlottery2=updates\n");
}

std::string RootUrl(const QString& updatesFolder) {
    QDir root(updatesFolder);
    root.cdUp();
    return QUrl::fromLocalFile(root.canonicalPath()).toString().toStdString();
}

TEST(BundledSource, FoundRelativeToTheProgramInTheDocumentedOrder) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString base = tmp.path();
    struct Case {
        const char* program;               // the program's folder
        std::vector<const char*> sources;  // "updates" folders that exist
        const char* expected;              // the one found
    };
    const Case cases[] = {
        {"a/opt/Tessor", {"a/opt/Tessor/updates"}, "a/opt/Tessor/updates"},        // installation folder
        {"b/usr/bin", {"b/usr/share/tessor/updates"}, "b/usr/share/tessor/updates"},  // install prefix
        {"c/build/src/app", {"c/build/share/tessor/updates"}, "c/build/share/tessor/updates"},  // build tree
        // Beside the program comes before a prefix.
        {"d/usr/bin", {"d/usr/share/tessor/updates", "d/usr/bin/updates"}, "d/usr/bin/updates"},
    };
    for (const Case& c : cases) {
        const QString program = base + u'/' + QLatin1String(c.program);
        ASSERT_TRUE(QDir().mkpath(program));
        for (const char* source : c.sources) MakeSource(base + u'/' + QLatin1String(source));
        EXPECT_EQ(FindBundledSource(program), RootUrl(base + u'/' + QLatin1String(c.expected))) << c.program;
        // The command line finds the same one.
        EXPECT_EQ(BundledSourceUrl(program.toStdString()), RootUrl(base + u'/' + QLatin1String(c.expected)))
            << c.program;
    }

    // Folders without an index do not count; past them the Debian package's folder is the last resort.
    const QString bare = base + QStringLiteral("/e/x/y/z/bin");
    ASSERT_TRUE(QDir().mkpath(bare + QStringLiteral("/updates")));
    const QStringList order = BundledSourceCandidates(bare);
    EXPECT_EQ(order.front(), bare + QStringLiteral("/updates"));
    EXPECT_EQ(order.back(), QStringLiteral("/usr/share/tessor/updates"));
    if (!QFile::exists(QStringLiteral("/usr/share/tessor/updates/updates.txt"))) {
        EXPECT_EQ(FindBundledSource(bare), "");
    }
}

}  // namespace
}  // namespace tessor::test
