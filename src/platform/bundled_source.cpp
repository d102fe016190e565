#include "platform/bundled_source.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace tessor {

QStringList BundledSourceCandidates(const QString& programDir) {
    QStringList folders;
    QDir dir(programDir);
    folders << dir.filePath(QStringLiteral("updates"));
    // The climb stops early when cdUp reaches the file system root.
    for (int up = 0; up < 3 && dir.cdUp(); ++up) folders << dir.filePath(QStringLiteral("share/tessor/updates"));
    folders << QStringLiteral("/usr/share/tessor/updates");
    for (QString& folder : folders) folder = QDir::cleanPath(folder);
    folders.removeDuplicates();
    return folders;
}

std::string FindBundledSource(const QString& programDir) {
    for (const QString& folder : BundledSourceCandidates(programDir)) {
        // A folder that exists but holds no index is skipped.
        if (!QFileInfo(QDir(folder).filePath(QStringLiteral("updates.txt"))).isFile()) continue;
        QDir root(folder);
        // The root is the folder above "updates", matching the index path "updates/updates.txt";
        // canonicalPath makes it absolute with links resolved.
        root.cdUp();
        return QUrl::fromLocalFile(root.canonicalPath()).toString().toStdString();
    }
    return {};
}

std::string BundledUpdateSourceUrl() {
    return FindBundledSource(QCoreApplication::applicationDirPath());
}

}  // namespace tessor
