// Tessor2005: the windowed program. Its working folder is $TESSOR_HOME when that is set, the user's own
// one (~/.local/share/Tessor) when started with --home (as the launchers do), else the current directory.

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include <cstdio>
#include <cstring>
#include <memory>

#include "app/builder_app.h"
#include "platform/app_language.h"
#include "platform/qt_settings_store.h"
#include "platform/running_lock.h"
#include "ui/common/settings_keys.h"

namespace {

constexpr char Usage[] =
    "Usage: Tessor2005 [--home]\n"
    "  --home   work in the user's working folder: $TESSOR_HOME, else ~/.local/share/Tessor\n"
    "           (made when missing); without it, in the current folder or $TESSOR_HOME when set\n";

// The settings of a working folder named by TESSOR_HOME live in it, so that each such folder keeps its
// own current lottery and window layout.
constexpr char HomeSettingsFile[] = "Tessor.ini";

}  // namespace

int main(int argc, char** argv) {
    bool home = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--home") == 0) {
            home = true;
        } else if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(Usage, stdout);
            return 0;
        }
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tessor"));

    const QString named = qEnvironmentVariable("TESSOR_HOME");
    QString work = QDir::currentPath();
    if (!named.isEmpty())
        work = QDir(named).absolutePath();
    else if (home)
        work = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Tessor");
    if (!QDir().mkpath(work) || !QDir::setCurrent(work)) {
        std::fprintf(stderr, "Tessor2005: cannot work in \"%s\".\n", qPrintable(work));
        return 1;
    }

    const tessor::RunningLock running;  // lets the uninstaller see that the program is in use
    std::unique_ptr<tessor::QtSettingsStore> settings;
    if (!named.isEmpty())
        settings = std::make_unique<tessor::QtSettingsStore>(QDir(work).filePath(QLatin1String(HomeSettingsFile)));
    {
        // The language is read once, before any window: a change of the setting shows at the next start.
        const tessor::QtSettingsStore userStore;
        const tessor::SettingsStore& store = settings ? *settings : userStore;
        tessor::language::Install(app, QString::fromStdString(store.GetString(tessor::settings::Settings,
                                                                              tessor::settings::Language)));
    }
    tessor::CBuilderApp::Options options;
    options.workDir = work.toStdString();
    options.settings = settings.get();
    tessor::CBuilderApp builder(std::move(options));
    if (!builder.InitInstance()) return 0;
    return app.exec();
}
