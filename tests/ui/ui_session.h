#pragma once
// One run of the windowed program on a temporary copy of the demo lotteries, for the window tests: its own
// settings file, scripted prompts, and helpers for modal dialogs and pictures. Set TESSOR_GRAB_DIR to a
// folder to have the windows and dialogs saved there as pictures.

#include <QApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/builder_app.h"
#include "build/line_list.h"
#include "platform/qt_settings_store.h"
#include "support/fake_ports.h"
#include "ui/filters/filters_window.h"
#include "ui/frame/main_frame.h"

namespace tessor::test {

namespace fs = std::filesystem;

inline const fs::path DemoSource = fs::path(TESSOR_SOURCE_DIR) / "data" / "updates";

// One run of the program on a copy of the demo lotteries, with its own settings file and scripted
// prompts.
struct Session {
    Session(const QString& folder, const QString& ini, const std::string& lottery = "demo649.lot")
        : dir(folder.toStdString()), settings(ini), clock(LocalDateTime{2027, 1, 1, 12, 0, 0}) {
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
        return app->InitInstance();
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

    fs::path dir;
    QtSettingsStore settings;
    test::FakePrompt prompt;
    test::FixedClock clock;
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

inline std::vector<Line> LinesOf(const LineList& list) {
    std::vector<Line> lines;
    for (const Line& line : list) lines.push_back(line);
    return lines;
}

}  // namespace tessor::test
