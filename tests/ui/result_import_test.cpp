// A player's own lottery with its real results, in the windowed program: a new lottery made with the
// lottery settings, a published CSV file imported through the preview with its report, the program
// started again on it; and bonus numbers picked for a new lottery that has no draws yet.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>

#include <fmt/format.h>

#include "app/builder_app.h"
#include "filters/filter_category.h"
#include "platform/qt_settings_store.h"
#include "support/fake_ports.h"
#include "ui/charts/bar_chart.h"
#include "ui/charts/charts_feature.h"
#include "ui/charts/winning_numbers_dlg.h"
#include "ui/common/file_chooser.h"
#include "ui/filters/filters_window.h"
#include "ui/shell/command_ids.h"
#include "ui/frame/main_frame.h"
#include "ui/history/lottery_settings_dlg.h"
#include "ui/history/result_import_dlg.h"

using namespace tessor;
namespace fs = std::filesystem;

namespace {

class ScriptedFiles final : public FileChooser {
  public:
    QString openPath, savePath;
    QString OpenFile(QWidget*, const QString&, const QString&, const QString&, const QString&) override {
        return openPath;
    }
    QString SaveFile(QWidget*, const QString&, const QString&, const QString&, const QString&) override {
        return savePath;
    }
};

// The program on a working folder holding the demo 6/49 lottery.
struct Program {
    Program(const QString& folder, const QString& ini)
        : dir(folder.toStdString()), settings(ini), clock(LocalDateTime{2027, 1, 1, 12, 0, 0}) {
        const fs::path source = fs::path(TESSOR_SOURCE_DIR) / "data" / "updates";
        for (const char* ext : {".lot", ".hst"})
            fs::copy_file(source / (std::string("demo649") + ext), dir / (std::string("demo649") + ext),
                          fs::copy_options::skip_existing);
        if (settings.GetString("Settings", "CurrentLottery", {}).empty())
            settings.SetString("Settings", "CurrentLottery", "demo649.lot");
        CBuilderApp::Options o;
        o.workDir = dir;
        o.settings = &settings;
        o.prompt = &prompt;
        o.clock = &clock;
        o.splashMilliseconds = 0;
        o.allowTour = false;
        o.chooser = [](const std::vector<LotteryEntry>&, int) { return -1; };
        o.bundledSource = source;
        app = std::make_unique<CBuilderApp>(std::move(o));
        started = app->InitInstance();
        if (started) {
            app->Frame()->SetFileChooser(&files);
            app->Frame()->resize(1000, 700);
        }
    }
    ~Program() {
        if (app && app->Frame()) app->Frame()->close();
    }
    CMainFrame& Frame() { return *app->Frame(); }
    Workspace& Ws() { return app->GetWorkspace(); }
    CFiltersWindow& Window() {
        return *qobject_cast<CFiltersWindow*>(Frame().ChildWindow(CMainFrame::FiltersChild)->widget());
    }

    fs::path dir;
    QtSettingsStore settings;
    test::FakePrompt prompt;
    test::FixedClock clock;
    ScriptedFiles files;
    std::unique_ptr<CBuilderApp> app;
    bool started = false;
};

// Runs `act` on the modal dialog of type D as soon as it is open (the call that opens it follows).
template <class D>
void WhenModal(std::function<void(D*)> act) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(poll, &QTimer::timeout, [poll, act, started] {
        auto* dlg = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!dlg && started->elapsed() < 60000) return;
        poll->stop();
        poll->deleteLater();
        QVERIFY2(dlg, "the expected dialog is not open");
        act(dlg);
    });
    poll->start();
}

// With TESSOR_GRAB_DIR set, saves the window at the size given and at its smallest.
void Grab(QWidget* widget, const QString& name, QSize size = {}) {
    const QString dir = qEnvironmentVariable("TESSOR_GRAB_DIR");
    if (dir.isEmpty() || !widget) return;
    const QSize before = widget->size();
    if (size.isValid()) widget->resize(size);
    QCoreApplication::processEvents();
    widget->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
    widget->resize(widget->minimumSizeHint());
    QCoreApplication::processEvents();
    widget->grab().save(QDir(dir).filePath(name + QStringLiteral("_min.png")));
    widget->resize(before);
}

// With TESSOR_HOLD naming the window, keeps it open a while for a screenshot of the whole screen.
void Hold(const char* name) {
    if (qEnvironmentVariable("TESSOR_HOLD") == QLatin1String(name)) QTest::qWait(8000);
}

// Makes a lottery with the settings dialog, as "New Lottery" does.
void NewLottery(Program& p, const QString& name, const QString& file, int drawn, int highest, int bonus,
                int bonusSet) {
    WhenModal<CLotterySettingsDlg>([=](CLotterySettingsDlg* dlg) {
        dlg->NameEdit()->setText(name);
        dlg->FileNameEdit()->setText(file);
        dlg->BallsDrawn()->setValue(drawn);
        dlg->Highest()->setCurrentIndex(dlg->Highest()->findData(highest));
        dlg->BonusDrawn()->setValue(bonus);
        if (bonusSet > 0) {
            dlg->SeparateSet()->setChecked(true);
            dlg->BonusSetSize()->setValue(bonusSet);
        }
        dlg->Jackpot(0)->setChecked(true);
        dlg->Tier(3, 0)->setChecked(true);
        if (bonus > 0) dlg->Tier(drawn - 1, 1)->setChecked(true);
        QVERIFY(dlg->Apply());
        dlg->accept();
    });
    p.Frame().Execute(cmd::NewLottery);
}

// A published-style result file of made-up 6/49 + 1 draws, one every 3 or 4 days from 1982 on: a title
// line, a header, a running draw number, ISO dates, numbers in the order drawn, a quoted jackpot.
std::string PublishedFile(int draws) {
    std::mt19937 random(49);
    std::string text = "Real 6/49 results\r\nDraw,Draw Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus,Jackpot\r\n";
    int day = 2, month = 1, year = 1982;
    for (int i = 0; i < draws; ++i) {
        std::vector<int> balls(49);
        for (int n = 0; n < 49; ++n) balls[static_cast<std::size_t>(n)] = n + 1;
        std::shuffle(balls.begin(), balls.end(), random);
        text += fmt::format("{},{:04d}-{:02d}-{:02d},{},{},{},{},{},{},{},\"4,000,000\"\r\n", i + 1, year, month, day,
                            balls[0], balls[1], balls[2], balls[3], balls[4], balls[5], balls[6]);
        day += i % 2 == 0 ? 3 : 4;
        if (day > DaysInMonth(month, year)) {
            day -= DaysInMonth(month, year);
            if (++month > 12) month = 1, ++year;
        }
    }
    return text;
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

class ResultImportTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init() {
        m_tmp = std::make_unique<QTemporaryDir>();
        m_work = m_tmp->filePath(QStringLiteral("work"));
        QDir().mkpath(m_work);
        m_ini = m_tmp->filePath(QStringLiteral("settings.ini"));
    }
    void cleanup() { m_tmp.reset(); }

    // A new 6/49 lottery, a published CSV of 3,000 draws through the preview: every row is a draw, the
    // report says so, and the program started again holds them.
    void publishedFileThroughThePreview() {
        constexpr int Draws = 3000;
        {
            Program p(m_work, m_ini);
            QVERIFY(p.started);
            NewLottery(p, QStringLiteral("Real 6/49"), QStringLiteral("real649"), 6, 49, 1, 0);
            QCOMPARE(p.Ws().CurrentLotteryFile(), std::string("real649.lot"));
            QVERIFY(p.Ws().History().Empty());

            const fs::path csv = p.dir / "real649.csv";
            WriteFile(csv, PublishedFile(Draws));
            p.files.openPath = QString::fromStdString(csv.string());
            p.prompt.answers = {Answer::Ok};  // the format description shown first
            QString report;
            WhenModal<CResultImportDlg>([&report](CResultImportDlg* dlg) {
                // Proposed from the header: the date is column 2, the balls 3 to 8, the bonus 9.
                QCOMPARE(dlg->TargetCombo(0)->currentIndex(), 2);
                for (int i = 1; i <= 6; ++i) QCOMPARE(dlg->TargetCombo(i)->currentIndex(), i + 2);
                QCOMPARE(dlg->TargetCombo(7)->currentIndex(), 9);
                QCOMPARE(dlg->DateFormCombo()->currentText(), QStringLiteral("YYYY-MM-DD"));
                QVERIFY(dlg->ImportButton()->isEnabled());
                const auto* model = qobject_cast<QStandardItemModel*>(dlg->Preview()->model());
                QVERIFY(model);
                QCOMPARE(model->item(0, 5)->text(), QStringLiteral("skipped (title or header)"));
                QCOMPARE(model->item(1, 5)->text(), QStringLiteral("skipped (title or header)"));
                QCOMPARE(model->item(2, 0)->text(), QStringLiteral("3"));
                QCOMPARE(model->item(2, 2)->text(), QStringLiteral("02/01/1982"));
                QCOMPARE(model->item(2, 5)->text(), QStringLiteral("new draw"));
                const QStringList numbers = model->item(2, 3)->text().split(QLatin1Char(' '));
                QCOMPARE(numbers.size(), 6);
                for (int i = 1; i < 6; ++i) QVERIFY(numbers[i].toInt() > numbers[i - 1].toInt());
                Grab(dlg, QStringLiteral("result_import_preview"));
                Hold("preview");
                WhenModal<CImportReportDlg>([&report](CImportReportDlg* r) {
                    report = r->Text()->toPlainText();
                    Grab(r, QStringLiteral("result_import_report"));
                    Hold("report");
                    r->accept();
                });
                dlg->ImportButton()->click();
            });
            p.Frame().Execute(cmd::ImportHistory);
            QCOMPARE(report, QStringLiteral("Draws added: 3000\nAlready held (left as they are): 0\nRows skipped: 0\n"));
            QCOMPARE(static_cast<int>(p.Ws().History().Count()), Draws);
            QCOMPARE(p.Ws().DrawsInUse(), Draws);
            QVERIFY(!p.settings.GetString("ResultImport", "real649.lot", {}).empty());

            // Exported under a ".csv" name: the CSV form with its header.
            p.files.savePath = QString::fromStdString((p.dir / "back.csv").string());
            p.Frame().Execute(cmd::ExportHistory);
            std::ifstream back(p.dir / "back.csv");
            std::string header;
            std::getline(back, header);
            QCOMPARE(QString::fromStdString(header).left(66),
                     QStringLiteral("Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus 1,Winners 0+1"));
        }
        // Started again: the lottery and its draws are there. (What the open says about a lottery the
        // update source does not list is another matter: whatever it shows is closed here.)
        QTimer dismiss;
        dismiss.setInterval(20);
        connect(&dismiss, &QTimer::timeout, [] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) modal->reject();
        });
        dismiss.start();
        Program again(m_work, m_ini);
        dismiss.stop();
        QVERIFY(again.started);
        QCOMPARE(again.Ws().CurrentLotteryFile(), std::string("real649.lot"));
        QCOMPARE(static_cast<int>(again.Ws().History().Count()), Draws);
    }

    // Day and month are asked only when every date leaves them open, and nothing is imported before.
    void ambiguousDatesAreAsked() {
        Program p(m_work, m_ini);
        QVERIFY(p.started);
        const fs::path file = p.dir / "amb.csv";
        WriteFile(file, "Date;N1;N2;N3;N4;N5;N6;Bonus\n03/01/2010;1;2;3;4;5;6;7\n04/02/2010;11;12;13;14;15;16;17\n");
        p.files.openPath = QString::fromStdString(file.string());
        p.prompt.answers = {Answer::Ok};
        const std::size_t before = p.Ws().History().Count();
        WhenModal<CResultImportDlg>([](CResultImportDlg* dlg) {
            QCOMPARE(dlg->DateFormCombo()->currentText(), QStringLiteral("Choose..."));
            QVERIFY(!dlg->ImportButton()->isEnabled());
            QCOMPARE(dlg->ProblemLabel()->text(),
                     QStringLiteral("The dates can be read as DD/MM/YYYY or as MM/DD/YYYY: choose the date form."));
            Grab(dlg, QStringLiteral("result_import_ambiguous"));
            dlg->DateFormCombo()->setCurrentText(QStringLiteral("MM/DD/YYYY"));
            QVERIFY(dlg->ImportButton()->isEnabled());
            const auto* model = qobject_cast<QStandardItemModel*>(dlg->Preview()->model());
            QCOMPARE(model->item(1, 2)->text(), QStringLiteral("01/03/2010"));
            dlg->reject();
        });
        p.Frame().Execute(cmd::ImportHistory);
        QCOMPARE(p.Ws().History().Count(), before);
    }

    // A new 5/50 + 2/12 lottery with no draws: every bonus number can be picked, with nothing beside it.
    void bonusNumbersBeforeTheFirstDraw() {
        Program p(m_work, m_ini);
        QVERIFY(p.started);
        NewLottery(p, QStringLiteral("Euro 5/50"), QStringLiteral("euro550"), 5, 50, 2, 12);
        QVERIFY(p.Ws().History().Empty());
        QVERIFY(p.Window().SelectCategory(category::BonusBalls));
        p.Window().Button(CFiltersWindow::AddButtonId)->click();
        CWinningNumbersDlg* dlg = p.Window().findChild<CChartsFeature*>()->Editor();
        QVERIFY(dlg);
        CBarChart* chart = dlg->Chart();
        QCOMPARE(chart->Data().bars.size(), std::size_t(12));
        dlg->resize(900, 560);
        QCoreApplication::processEvents();
        Grab(dlg, QStringLiteral("bonus_no_draws"));
        // Picked with the mouse where the boxes are drawn.
        for (int i : {2, 9}) {
            QTest::mouseClick(chart, Qt::LeftButton, {}, chart->BarFace(i).center() - QPoint(0, 4));
            QVERIFY(chart->Data().bars[static_cast<std::size_t>(i)].selected);
        }
        Grab(dlg, QStringLiteral("bonus_no_draws_picked"));
        dlg->Button(CWinningNumbersDlg::OkId)->click();
        QCOMPARE(p.Window().Set().Config().bonusChoice, (std::vector<std::int32_t>{3, 10}));
    }

  private:
    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_work, m_ini;
};

QTEST_MAIN(ResultImportTest)
#include "result_import_test.moc"
