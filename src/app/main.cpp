// Tessor2005: the windowed program. Its working folder is the current directory.

#include <QApplication>
#include <QDir>

#include "app/builder_app.h"
#include "platform/running_lock.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tessor"));
    const tessor::RunningLock running;  // lets the uninstaller see that the program is in use
    tessor::CBuilderApp::Options options;
    options.workDir = QDir::currentPath().toStdString();
    tessor::CBuilderApp builder(std::move(options));
    if (!builder.InitInstance()) return 0;
    return app.exec();
}
