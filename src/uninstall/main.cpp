// Untessor: removes the installed Tessor. It runs from the installation folder the install record names.

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/app_language.h"
#include "uninstall/uninstall_dialogs.h"
#include "uninstall/uninstall_strings.h"
#include "uninstall/uninstaller.h"

int main(int argc, char** argv) {
    using namespace tessor::uninstall;
    bool unattended = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--unattended") == 0) {
            unattended = true;
        } else {
            const bool help = std::strcmp(argv[i], "--help") == 0;
            std::fputs(str::Usage, help ? stdout : stderr);
            return help ? 0 : 2;
        }
    }
    if (unattended) {
        QCoreApplication app(argc, argv);
        UnattendedUninstallUi ui;
        return Uninstaller(ui).Run(QCoreApplication::applicationFilePath());
    }
    QApplication app(argc, argv);
    tessor::language::Install(app, tessor::language::UserSetting());
    CUninstallFrame frame;
    QtUninstallUi ui(&frame);
    Uninstaller uninstaller(ui);
    // The frame appears only once the checks have passed; a wrong name ends without a window.
    if (uninstaller.Check(QCoreApplication::applicationFilePath()) != Uninstaller::Start::Ready) return 1;
    frame.show();
    if (!ui.Confirm()) return 1;
    ui.Finished(uninstaller.Remove());
    return 0;
}
