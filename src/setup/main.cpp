// setup: installs Tessor from the folder that holds it (its installation folder).

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/app_language.h"
#include "setup/installer.h"
#include "setup/setup_dialogs.h"
#include "setup/setup_strings.h"

int main(int argc, char** argv) {
    using namespace tessor;
    setup::SetupOptions options;
    options.scope = install::DefaultScope();
    bool unattended = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--unattended") == 0) {
            unattended = true;
        } else if (std::strcmp(argv[i], "--user") == 0) {
            options.scope = install::Scope::User;
        } else if (std::strcmp(argv[i], "--prefix") == 0 && i + 1 < argc) {
            options.prefix = QString::fromLocal8Bit(argv[++i]);
        } else {
            std::fputs(setup::str::Usage, std::strcmp(argv[i], "--help") == 0 ? stdout : stderr);
            return std::strcmp(argv[i], "--help") == 0 ? 0 : 2;
        }
    }
    // A scripted install needs no display.
    std::unique_ptr<QCoreApplication> app;
    if (unattended)
        app = std::make_unique<QCoreApplication>(argc, argv);
    else
        app = std::make_unique<QApplication>(argc, argv);
    if (!options.prefix.isEmpty() && QDir::isRelativePath(options.prefix))
        options.prefix = QDir::cleanPath(QDir::current().absoluteFilePath(options.prefix));
    // The installation files lie beside the program, whichever folder it was started from.
    options.sourceDir = QCoreApplication::applicationDirPath();
    QDir::setCurrent(options.sourceDir);

    if (unattended) {
        // Scripted installs end here: the installed program is for the user to start.
        options.startProgram = false;
        setup::UnattendedSetupUi ui;
        return setup::Installer(options, ui).Run();
    }
    // The windows speak the user's language (scripted installs stay English, as the command line does).
    language::Install(*app, language::UserSetting());
    setup::CSetupFrame frame;
    frame.show();
    setup::QtSetupUi ui(&frame);
    return setup::Installer(options, ui).Run();
}
