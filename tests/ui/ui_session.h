#pragma once
// What the window tests share: one run of the windowed program on a temporary copy of the demo lotteries,
// with its own settings file and scripted prompts, and helpers for modal dialogs and pictures. Set
// TESSOR_GRAB_DIR to a folder to have windows and dialogs saved there as pictures.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/builder_app.h"
#include "build/line_list.h"
#include "platform/qt_settings_store.h"
#include "support/fake_ports.h"
#include "ui/common/file_chooser.h"
#include "ui/filters/filters_window.h"
#include "ui/frame/main_frame.h"

namespace tessor::test {

inline const std::filesystem::path DemoSource = std::filesystem::path(TESSOR_SOURCE_DIR) / "data" / "updates";

// A temporary folder holding a working folder and a settings file, made anew for each test.
struct TempWork {
    TempWork() {
        QDir(tmp.path()).mkdir(QStringLiteral("work"));
        work = tmp.filePath(QStringLiteral("work"));
        ini = tmp.filePath(QStringLiteral("Tessor.ini"));
    }
    QTemporaryDir tmp;
    QString work, ini;
};

// Answers the file dialogs in their place.
class ScriptedFiles final : public FileChooser {
  public:
    QString openPath, savePath;
    QString lastProposed;
    QString OpenFile(QWidget*, const QString&, const QString&, const QString&, const QString&) override {
        return openPath;
    }
    QString SaveFile(QWidget*, const QString&, const QString& proposed, const QString&,
                     const QString&) override {
        lastProposed = proposed;
        return savePath;
    }
};

struct Session {
    Session(const QString& folder, const QString& ini, const std::string& lottery = "demo649.lot")
        : dir(folder.toStdString()), settings(ini), clock(LocalDateTime{2027, 1, 1, 12, 0, 0}) {
        namespace fs = std::filesystem;
        for (const auto& item : fs::directory_iterator(DemoSource)) {
            const auto ext = item.path().extension();
            if ((ext == ".lot" || ext == ".hst") && !fs::exists(dir / item.path().filename()))
                fs::copy_file(item.path(), dir / item.path().filename());
        }
        settings.SetString("Settings", "CurrentLottery", lottery);
    }

    bool Start() {
        CBuilderApp::Options o;
        o.workDir = dir;
        o.settings = &settings;
        o.prompt = &prompt;
        o.clock = &clock;
        o.splashMilliseconds = 0;
        o.allowTour = false;
        o.chooser = [](const std::vector<LotteryEntry>&, int) { return -1; };
        o.bundledSource = DemoSource;
        app = std::make_unique<CBuilderApp>(std::move(o));
        const bool ok = app->InitInstance();
        if (app->Frame()) app->Frame()->SetFileChooser(&files);
        return ok;
    }
    CMainFrame& Frame() { return *app->Frame(); }
    Workspace& Ws() { return app->GetWorkspace(); }
    CFiltersWindow& Window() {
        QWidget* widget = Frame().ChildWindow(CMainFrame::FiltersChild)->widget();
        if (!qobject_cast<CFiltersWindow*>(widget))
            qFatal("child 0 is a %s", widget ? widget->metaObject()->className() : "null");
        return *qobject_cast<CFiltersWindow*>(widget);
    }
    const FilterCatalogue& Catalogue() { return Frame().Catalogue(); }

    std::filesystem::path dir;
    QtSettingsStore settings;
    FakePrompt prompt;
    FixedClock clock;
    ScriptedFiles files;
    std::unique_ptr<CBuilderApp> app;
};

// Runs `act` on the modal dialog of type D as soon as it is open (the call that opens it follows).
template <class D>
void WhenModal(std::function<void(D*)> act) {
    QTimer::singleShot(0, [act] {
        auto* dlg = qobject_cast<D*>(QApplication::activeModalWidget());
        QVERIFY2(dlg, "the expected dialog is not open");
        act(dlg);
    });
}

inline void Grab(QWidget* widget, const QString& name) {
    const QString dir = qEnvironmentVariable("TESSOR_GRAB_DIR");
    if (dir.isEmpty() || !widget) return;
    QCoreApplication::processEvents();
    widget->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

inline bool WaitForBuild(CFiltersWindow& w) {
    return QTest::qWaitFor([&] { return !w.BuildRunning(); }, 120000);
}

inline std::vector<Line> LinesOf(const LineList& list) {
    return {list.begin(), list.end()};
}

}  // namespace tessor::test
