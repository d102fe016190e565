// The windowed data updates: the progress window and its Stop, "Download Complete", and the
// "Download Lottery Data" commands of a running program against the bundled update source.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/builder_app.h"
#include "lottery/file_io.h"
#include "net/messages.h"
#include "platform/qt_settings_store.h"
#include "support/fake_ports.h"
#include "ui/shell/command_ids.h"
#include "ui/frame/main_frame.h"
#include "ui/updates/button_question_dlg.h"
#include "ui/updates/download_complete_dlg.h"
#include "ui/updates/update_progress_dlg.h"
#include "ui/updates/update_service.h"
#include "ui/updates/update_source_dlg.h"

using namespace tessor;
namespace fs = std::filesystem;

namespace {

// The bundled update folder in the source tree. It serves both as the program's bundled source and
// as the reference copy that a restored history file is compared against byte for byte.
const fs::path DemoSource = fs::path(TESSOR_SOURCE_DIR) / "data" / "updates";

// Gives an empty vector when the read yields no value, so a comparison against a missing file
// fails instead of throwing.
std::vector<std::uint8_t> Bytes(const fs::path& path) {
    return ReadWholeFile(path, nullptr).value_or(std::vector<std::uint8_t>{});
}

// Counts steps until it is stopped.
struct EndlessJob final : UpdateJob {
    // Counts every call to Step, including the one that follows Stop, and RecordsRead reports this
    // count to the progress window.
    int steps = 0;
    bool stopped = false;
    // Keeps the job going until Stop sets the flag. The next call still increments steps and then
    // returns false, which ends the run.
    bool Step() override {
        ++steps;
        return !stopped;
    }
    void Stop() override { stopped = true; }
    std::string Title() const override { return msg::UpdatingHistoryTitle; }
    std::string Label() const override { return msg::ReadingHistoryFor; }
    std::string LotteryName() const override { return "Demo Lotto 6/59 Twice Daily"; }
    int RecordsRead() const override { return steps; }
};

// Saves the window as a picture for a look by eye (under the build folder).
void Grab(QWidget& w, const char* name) {
    // Sizes the widget to its size hint before grabbing it, so the picture does not depend on its
    // earlier geometry. The relative path puts the file in the current directory.
    w.adjustSize();
    QVERIFY(w.grab().save(QStringLiteral("%1.png").arg(QLatin1String(name))));
}

}  // namespace

class UpdatesTest : public QObject {
    Q_OBJECT

  private slots:
    // The 200 ms timer is armed before Run, so its checks and the Stop click happen while Run is
    // still stepping the job. steps > 1 shows that the job was stepped repeatedly before Stop
    // ended it.
    void progressRunsUntilStop() {
        EndlessJob job;
        CUpdateProgressDlg dlg(job);
        QTimer::singleShot(200, &dlg, [&] {
            QVERIFY(dlg.isVisible());
            QCOMPARE(dlg.windowTitle(), QStringLiteral("Updating History Data"));
            QCOMPARE(dlg.NameLabel()->text(), QStringLiteral("Demo Lotto 6/59 Twice Daily"));
            QCOMPARE(dlg.StopButton()->text(), QStringLiteral("&Stop"));
            Grab(dlg, "update_progress");
            dlg.StopButton()->click();
        });
        dlg.Run();
        QVERIFY(job.stopped);
        QVERIFY(job.steps > 1);
    }

    void downloadCompleteListsTheResults() {
        UpdateResults results;
        // The two entries add up to 3 + 12 = 15. The total is set separately, and the dialog's
        // summary sentence must show that figure.
        results.entries = {{"Demo Lotto 6/49", 3}, {"Demo Euro 5/50 + 2/12", 12}};
        results.total = 15;
        CDownloadCompleteDlg dlg(results);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Download Complete"));
        QCOMPARE(dlg.List()->topLevelItemCount(), 2);
        QCOMPARE(dlg.List()->topLevelItem(1)->text(0), QStringLiteral("Demo Euro 5/50 + 2/12"));
        QCOMPARE(dlg.List()->topLevelItem(1)->text(1), QStringLiteral("12"));
        QCOMPARE(dlg.List()->headerItem()->text(1), QStringLiteral("Draws added"));
        // No accessor exposes the summary label, so every QLabel child is searched for the exact
        // sentence.
        bool totalShown = false;
        for (auto* label : dlg.findChildren<QLabel*>())
            totalShown =
                totalShown ||
                label->text() == QStringLiteral("15 new draws have been added to your history files.");
        QVERIFY(totalShown);
        Grab(dlg, "download_complete");
    }

    void questionDialogs() {
        CQtUpdateView view;
        // Each timer is queued before the blocking call, so it fires once the modal dialog's event
        // loop runs. Button 0 makes MissingLotteryData return true, and button 1 ("Continue")
        // makes it return false.
        for (bool openAnother : {true, false}) {
            QTimer::singleShot(0, [openAnother] {
                auto* dlg = qobject_cast<CButtonQuestionDlg*>(QApplication::activeModalWidget());
                QVERIFY(dlg);
                QCOMPARE(dlg->windowTitle(), QStringLiteral("Missing Lottery Data"));
                QCOMPARE(dlg->Buttons()[1]->text(), QStringLiteral("Continue"));
                Grab(*dlg, "missing_lottery_data");
                dlg->Buttons()[openAnother ? 0 : 1]->click();
            });
            QCOMPARE(view.MissingLotteryData(), openAnother);
        }
        QTimer::singleShot(0, [] {
            auto* dlg = qobject_cast<CButtonQuestionDlg*>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            QCOMPARE(dlg->windowTitle(), QStringLiteral("Internet Connection"));
            Grab(*dlg, "internet_connection");
            dlg->Buttons()[1]->click();
        });
        // Button 1 declines the retry, so RetryConnection must return false.
        QVERIFY(!view.RetryConnection());

        // With the reason: the address and the network layer's error under the fixed lines.
        const std::string address = "http://127.0.0.1:9/updates/updates.txt";
        const std::string missing = "File \"http://127.0.0.1:9/x/demo649.hst\" not found on the server.";
        // Two reasons are tried: a network error, whose dialog must also show the address, and a
        // missing-file message, which goes through MissingLotteryDataBecause.
        for (const std::string& reason : {std::string("Connection refused"), missing}) {
            const bool connection = reason != missing;
            QTimer::singleShot(0, [=] {
                auto* dlg = qobject_cast<CButtonQuestionDlg*>(QApplication::activeModalWidget());
                QVERIFY(dlg);
                QString text;
                for (const auto* label : dlg->findChildren<QLabel*>()) text += label->text();
                if (connection) QVERIFY2(text.contains(QString::fromStdString(address)), qPrintable(text));
                QVERIFY2(text.contains(QString::fromStdString(reason)), qPrintable(text));
                Grab(*dlg, connection ? "internet_connection_reason" : "missing_lottery_data_reason");
                dlg->Buttons()[1]->click();
            });
            if (connection)
                QVERIFY(!view.RetryConnectionTo(address, reason));
            else
                QVERIFY(!view.MissingLotteryDataBecause(reason));
        }
    }

    void updateSourceAcceptsOnlyLocations() {
        CUpdateSourceDlg dlg(QStringLiteral("file:///opt/tessor"), QStringLiteral("file:///opt/tessor"));
        Grab(dlg, "update_source");
        dlg.show();
        // Resizing to the minimum lets the second picture show whether the layout still fits at
        // the smallest size a user can reach.
        dlg.resize(dlg.minimumSize());  // as small as the window frame lets a user make it
        QVERIFY(dlg.grab().save(QStringLiteral("update_source_smallest.png")));
        // No deadline of 0, which the download would not take (it would go on using the default).
        QCOMPARE(dlg.DeadlineSeconds(), 120);
        // Even with 0 entered, the dialog must report a positive deadline.
        dlg.DeadlineBox()->setValue(0);
        QVERIFY(dlg.DeadlineSeconds() > 0);
        // Only http, https and host-less file URLs are accepted. An empty string, a scheme-less
        // host, ftp, a file URL with a host and a bare path are all rejected.
        for (const char* good :
             {"http://example.com:8080/", "https://h.example/tessor", "file:///srv/updates"})
            QVERIFY2(IsUsableUpdateSource(QString::fromLatin1(good)), good);
        for (const char* bad : {"", "example.com", "ftp://h/x", "file://host/x", "/srv/updates"})
            QVERIFY2(!IsUsableUpdateSource(QString::fromLatin1(bad)), bad);
    }

    void commandsOfTheRunningProgram() {
        QTemporaryDir tmp;
        const fs::path work = fs::path(tmp.path().toStdString()) / "work";
        fs::create_directories(work);
        QtSettingsStore settings(tmp.filePath(QStringLiteral("Tessor.ini")));
        // Stores a 3-second deadline before start, as a command-line --deadline would. The first
        // dialog step expects to see it shown as the box's least value, 10.
        settings.SetInt("Settings", DownloadDeadlineKey, 3);
        test::FakePrompt prompt;
        test::FixedClock clock(LocalDateTime{2027, 1, 1, 12, 0, 0});
        std::vector<LotteryEntry> offered;
        CBuilderApp::Options o;
        o.workDir = work;
        o.settings = &settings;
        o.prompt = &prompt;
        o.clock = &clock;
        o.splashMilliseconds = 0;
        o.allowTour = false;
        o.bundledSource = DemoSource;
        // Records the offered lotteries and picks index 0, which is why Demo Lotto 6/49 is the one
        // that opens.
        o.chooser = [&](const std::vector<LotteryEntry>& entries, int) {
            offered = entries;
            return 0;
        };

        // First start with an empty working folder: the bundled lotteries are offered through the update
        // path and the first is opened.
        auto app = std::make_unique<CBuilderApp>(std::move(o));
        QVERIFY(app->InitInstance());
        QCOMPARE(offered.size(), std::size_t(4));
        QCOMPARE(offered[0].name, std::string("Demo Lotto 6/49"));
        CMainFrame& frame = *app->Frame();
        // The status bar's draw total must match the loaded history's count exactly.
        QVERIFY(app->GetWorkspace().History().Count() > 100);
        QCOMPARE(static_cast<std::size_t>(app->GetWorkspace().Bar().totalDraws),
                 app->GetWorkspace().History().Count());
        // left(24) keeps exactly "Tessor - " (9 characters) plus "Demo Lotto 6/49" (15
        // characters), ignoring whatever follows in the title.
        QCOMPARE(frame.windowTitle().left(24), QStringLiteral("Tessor - Demo Lotto 6/49"));

        // Everything held: "New Lotteries" has nothing to offer.
        frame.Execute(cmd::DownloadNew);
        QCOMPARE(prompt.Texts().back(), std::string(msg::NoNewLotteries));

        // Draws missing locally: "Current Lottery Only" brings the history back to the source's, the
        // same file tessor-cli update makes.
        const auto full = Bytes(DemoSource / "demo649.hst");
        // Removes 5 * 128 = 640 bytes from the end of the file. Each draw takes 128 bytes, so the
        // update must add back exactly 5 draws.
        fs::resize_file(work / "demo649.hst", full.size() - 5 * 128);
        // Reloads the history so that `before` counts the truncated file, not the copy still in
        // memory.
        app->GetWorkspace().LoadHistory(false, false, true);
        const std::size_t before = app->GetWorkspace().History().Count();
        frame.Execute(cmd::DownloadCurrent);
        QCOMPARE(app->GetWorkspace().History().Count(), before + 5);
        // The restored file must be byte-identical to the source file, not merely hold the same
        // number of draws.
        QVERIFY(Bytes(work / "demo649.hst") == full);
        // Each results row is the lottery name, a tab, and the number of draws added.
        QCOMPARE(app->Updates().Updater().Results().Rows(), std::vector<std::string>{"Demo Lotto 6/49\t5"});
        QVERIFY(frame.Action(cmd::UpdateSource)->isEnabled());

        // "Update Source" also sets the time allowed for each file. It shows the one in effect (the 3 s of
        // a tessor-cli --deadline shown as the box's least); OK without a change keeps that; a change is
        // kept and applies to the next download without a restart; Cancel changes nothing.
        struct Step {
            // shown is the value the box must display, chosen is the value entered, accept picks
            // OK or Cancel, and stored is the setting expected afterwards.
            int shown, chosen;
            bool accept;
            int stored;
        };
        // Traced: 3 is shown as 10, and OK without a change keeps 3. Next, 10 changed to 45 with
        // OK stores 45. Last, 45 changed to 300 with Cancel leaves 45.
        for (const Step& step : {Step{10, 10, true, 3}, Step{10, 45, true, 45}, Step{45, 300, false, 45}}) {
            QTimer::singleShot(0, [step] {
                auto* dlg = qobject_cast<CUpdateSourceDlg*>(QApplication::activeModalWidget());
                QVERIFY(dlg);
                QCOMPARE(dlg->DeadlineBox()->value(), step.shown);
                dlg->DeadlineBox()->setValue(step.chosen);
                if (step.accept)
                    dlg->accept();
                else
                    dlg->reject();
            });
            frame.Execute(cmd::UpdateSource);
            QCOMPARE(settings.GetInt("Settings", DownloadDeadlineKey, 0), step.stored);
            // The HTTP options must follow the stored value at once, for example 3000 ms and then
            // 45000 ms, with no restart in between.
            QCOMPARE(app->Updates().Http().Options().deadlineMs, step.stored * 1000);
        }
        // The non-empty fallback tells a stored empty source apart from a missing key, since a
        // missing key would return "unset".
        QCOMPARE(settings.GetString("Settings", LotteryUpdater::SourceKey, "unset"), std::string());
        frame.close();
    }
};

// Creates the QApplication that the widgets need and runs each private slot as a separate test.
QTEST_MAIN(UpdatesTest)
#include "updates_test.moc"
