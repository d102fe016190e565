// The windowed program started on a temporary copy of the demo data, without a display.

#include <climits>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/builder_app.h"
#include "lottery/messages.h"
#include "platform/qt_settings_store.h"
#include "support/fake_ports.h"
#include "ui_session.h"
#include "ui/common/choice_dlg.h"
#include "ui/shell/command_ids.h"
#include "ui/frame/command_table.h"
#include "ui/frame/draws_bar.h"
#include "ui/common/file_chooser.h"
#include "ui/frame/help_window.h"
#include "ui/frame/main_frame.h"
#include "ui/updates/missing_history_dlg.h"
#include "ui/common/qt_prompt.h"
#include "ui/common/settings_keys.h"
#include "ui/stats/statistics_view.h"
#include "ui/frame/window_placement.h"

using namespace tessor;
using tessor::test::ScriptedFiles;
namespace fs = std::filesystem;

namespace {

// The demo lotteries (.lot) and their histories (.hst) are copied from here; TESSOR_SOURCE_DIR
// comes from the build.
const fs::path DemoSource = fs::path(TESSOR_SOURCE_DIR) / "data" / "updates";

// Answers the file dialogs with fixed paths.

// One run of the program: a working folder (a copy of the demo lotteries unless told otherwise), its own
// settings file, scripted prompts.
struct Session {
    // Copies only the files not yet in the folder, so a second Session on the same folder keeps
    // what the first one changed and saved; the fixed clock keeps time-dependent behaviour the
    // same on each run.
    explicit Session(const QString& folder, const QString& ini, bool copyDemo = true)
        : dir(folder.toStdString()), settings(ini), clock(LocalDateTime{2027, 1, 1, 12, 0, 0}) {
        if (copyDemo) {
            for (const auto& item : fs::directory_iterator(DemoSource)) {
                const auto ext = item.path().extension();
                if ((ext == ".lot" || ext == ".hst") && !fs::exists(dir / item.path().filename()))
                    fs::copy_file(item.path(), dir / item.path().filename());
            }
        }
    }

    // Quiet start options: no splash delay and no tour, so InitInstance returns without waiting on
    // the user.
    bool Start(const fs::path& bundled = {}) {
        CBuilderApp::Options o;
        o.workDir = dir;
        o.settings = &settings;
        o.prompt = &prompt;
        o.clock = &clock;
        o.splashMilliseconds = 0;
        o.allowTour = false;
        // Records what was offered and returns the index of the entry named by `choose`, or -1
        // when no entry matches, including when `choose` is empty.
        o.chooser = [this](const std::vector<LotteryEntry>& entries, int preselected) {
            offered = entries;
            offeredPreselected = preselected;
            for (std::size_t i = 0; i < entries.size(); ++i)
                if (entries[i].fileName == choose) return static_cast<int>(i);
            return -1;
        };
        // An empty path leaves no bundled source, so with an empty folder nothing can be offered.
        o.bundledSource = bundled;
        app = std::make_unique<CBuilderApp>(std::move(o));
        // The scripted file chooser is set only after InitInstance has built a frame; Start
        // returns InitInstance's result even when it fails.
        const bool ok = app->InitInstance();
        if (app->Frame()) app->Frame()->SetFileChooser(&files);
        return ok;
    }
    // Valid only after Start has created the frame.
    CMainFrame& Frame() { return *app->Frame(); }
    Workspace& Ws() { return app->GetWorkspace(); }
    // Closing the frame is what writes the placements, window order and draws in use to the
    // settings, which several tests read back afterwards.
    void Close() {
        if (app && app->Frame()) app->Frame()->close();
    }

    fs::path dir;
    QtSettingsStore settings;
    test::FakePrompt prompt;
    test::FixedClock clock;
    ScriptedFiles files;
    std::string choose;
    std::vector<LotteryEntry> offered;
    // Stays -2 until the chooser runs.
    int offeredPreselected = -2;
    std::unique_ptr<CBuilderApp> app;
};

// Keeps the first `draws` records of a history file.
void TruncateHistory(const fs::path& file, int draws, int recordSize = 128) {
    // Cuts the file to draws × recordSize bytes, e.g. 5 × 128 = 640, which keeps the first five
    // records when each record is 128 bytes.
    fs::resize_file(file, static_cast<std::uintmax_t>(draws) * static_cast<std::uintmax_t>(recordSize));
}

// The frame's own title: a maximized child adds " - [its title]" as long as it stays maximized.
QString FrameTitle(const CMainFrame& f) {
    // lastIndexOf finds the final " - [", and the cut happens only when the title also ends in
    // ']', so "Tessor - Demo Lotto 6/49 - [X]" becomes "Tessor - Demo Lotto 6/49" and a title
    // without that suffix is returned whole.
    QString title = f.windowTitle();
    const qsizetype at = title.lastIndexOf(QStringLiteral(" - ["));
    if (at >= 0 && title.endsWith(QLatin1Char(']'))) title.truncate(at);
    return title;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Reads the whole file in binary mode so line ends are kept as written.
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

class MainFrameTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init() {
        // Each test gets a fresh temporary folder with a "work" subfolder for the lottery files
        // and its own Tessor.ini beside it.
        m_tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_tmp->isValid());
        QDir(m_tmp->path()).mkdir(QStringLiteral("work"));
        m_work = m_tmp->filePath(QStringLiteral("work"));
        m_ini = m_tmp->filePath(QStringLiteral("Tessor.ini"));
    }
    void cleanup() { m_tmp.reset(); }

    void startUpLandsOnTheDemoLottery() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        CMainFrame& f = s.Frame();
        QCOMPARE(FrameTitle(f), QStringLiteral("Tessor - Demo Lotto 6/49"));
        QCOMPARE(f.StatusPane(1)->text(), QStringLiteral("6 balls + 1 bonus ball, 49 numbers"));
        QCOMPARE(f.StatusPane(2)->text(), QStringLiteral("tessor.f49"));
        QCOMPARE(s.settings.GetString("Settings", "CurrentLottery"), std::string("demo649.lot"));

        // "Use:" lists one entry per draw and starts on all of them; the date lists start disabled.
        const int draws = static_cast<int>(s.Ws().History().Count());
        QVERIFY(draws > 100);
        QComboBox* use = f.DrawsBarWidget()->UseList();
        QCOMPARE(use->count(), draws);
        QCOMPARE(use->itemText(0), QStringLiteral("Last Draw"));
        // The draw count is right-aligned, "Last   2 Draws" here and "Last  10 Draws" later.
        QCOMPARE(use->itemText(1), QStringLiteral("Last   2 Draws"));
        QCOMPARE(use->currentText(), QStringLiteral("All %1 Draws").arg(draws));
        QVERIFY(use->isEnabled());
        QVERIFY(!f.DrawsBarWidget()->FromList()->isEnabled());
        QVERIFY(!f.DrawsBarWidget()->ToList()->isEnabled());
        QVERIFY(!f.DrawsBarWidget()->TotalDraws()->isEnabled());
        QCOMPARE(f.DrawsBarWidget()->TotalDraws()->text(), QString::number(draws));

        // The six children: default layout, the filters window maximized and active.
        QCOMPARE(f.MdiArea()->subWindowList().size(), 6);
        QCOMPARE(f.ActiveChildIndex(), 0);
        QVERIFY(f.ChildWindow(0)->isMaximized());
        QCOMPARE(f.ChildWindow(1)->windowTitle(), QStringLiteral("Group Statistics"));
        QCOMPARE(f.ChildWindow(3)->windowTitle(), QStringLiteral("Winning Numbers"));
        QVERIFY(s.prompt.shown.empty());
        s.Close();
    }

    void titleNamesTheDrawDays() {
        Session s(m_work, m_ini);
        // Written before Start, so the program opens the 5/35 lottery in place of the default.
        s.settings.SetString("Settings", "CurrentLottery", "demo535.lot");
        QVERIFY(s.Start());
        QCOMPARE(FrameTitle(s.Frame()), QStringLiteral("Tessor - Demo Five 5/35 <Mon Thu only>"));
        QCOMPARE(s.Frame().StatusPane(1)->text(), QStringLiteral("5 balls, 35 numbers"));
        s.Close();
    }

    void noLotteryOffersTheBundledDemos() {
        // An empty working folder: the demo lotteries of the bundled source are offered and the chosen one
        // is copied in and opened.
        Session s(m_work, m_ini, false);
        s.choose = "demo550.lot";
        // With the bundled source given and an empty working folder, the chooser gets the four
        // demo entries and picks demo550.lot; its .lot and .hst are then copied in.
        QVERIFY(s.Start(DemoSource));
        QCOMPARE(static_cast<int>(s.offered.size()), 4);
        QVERIFY(!s.offered[0].local);
        QVERIFY(fs::exists(s.dir / "demo550.lot"));
        QVERIFY(fs::exists(s.dir / "demo550.hst"));
        QCOMPARE(s.settings.GetString("Settings", "CurrentLottery"), std::string("demo550.lot"));
        QCOMPARE(s.Frame().StatusPane(1)->text(), QStringLiteral("5 balls + 2 bonus balls, 50 numbers"));
        s.Close();
    }

    void noLotteryAndNoChoiceEndsTheProgram() {
        Session s(m_work, m_ini, false);
        // Start fails: no bundled source, so the chooser is never called and `offered` stays
        // empty, but a frame was built and is left hidden.
        QVERIFY(!s.Start({}));
        QVERIFY(s.offered.empty());
        QVERIFY(!s.Frame().isVisible());
        // The state was saved as the frame closed.
        QVERIFY(!s.settings.GetString("Display", "Main").empty());
    }

    void placementsAndOrderRoundTrip() {
        std::vector<WindowPlacement> saved(6);
        std::string order, main;
        {
            Session s(m_work, m_ini);
            QVERIFY(s.Start());
            CMainFrame& f = s.Frame();
            // The filters window is restored from maximized first so the geometries set below take
            // effect.
            f.ChildWindow(0)->showNormal();
            for (int i = 0; i < 6; ++i)
                f.ChildWindow(i)->setGeometry(20 * i, 10 * i, 300 + 10 * i, 200 + 5 * i);
            f.ChildWindow(4)->showMinimized();
            // Each call puts a child on top, so 3 ends frontmost; the order text lists children
            // front to back, with 4, never brought forward, last.
            for (int i : {2, 5, 1, 0, 3}) f.BringChildToFront(i);
            QCOMPARE(f.WindowOrderText(), QStringLiteral("3,0,1,5,2,4"));
            s.Close();
            order = s.settings.GetString("Display", "WindowOrder");
            main = s.settings.GetString("Display", "Main");
            for (int i = 0; i < 6; ++i) {
                auto p = ParsePlacement(s.settings.GetString("Display", settings::ChildPlacement[i]));
                QVERIFY(p.has_value());
                saved[static_cast<std::size_t>(i)] = *p;
            }
        }
        QCOMPARE(order, std::string("3,0,1,5,2,4"));
        // The last four fields are left, top, right and bottom.
        QCOMPARE(saved[2], (WindowPlacement{0, 1, -1, -1, -1, -1, 40, 20, 360, 230}));
        QCOMPARE(saved[4].showCmd, WindowPlacement::ShowMinimized);
        QCOMPARE(saved[4].left, 80);
        // The minimized child keeps its normal rectangle: left 80, width 300 + 40 = 340.
        QCOMPARE(saved[4].right, 80 + 340);

        // The second session reads the ini the first one wrote on close and, because the files are
        // already there, copies nothing.
        Session again(m_work, m_ini);
        QVERIFY(again.Start());
        CMainFrame& f = again.Frame();
        QCOMPARE(f.WindowOrderText(), QStringLiteral("3,0,1,5,2,4"));
        // The child first in the saved order is made the active one.
        QCOMPARE(f.ActiveChildIndex(), 3);
        QVERIFY(f.ChildWindow(4)->isMinimized());
        for (int i = 0; i < 6; ++i) QCOMPARE(f.PlacementOfChild(i), saved[static_cast<std::size_t>(i)]);
        QCOMPARE(FormatPlacement(f.PlacementOfMain()), main);
        again.Close();
    }

    void windowOrderText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("order");
        // Repeated numbers are dropped and the missing children follow in ascending order; numbers
        // outside 0..5 and non-numbers are skipped; empty text gives 0..5.
        QTest::newRow("repeat and missing") << "3,3,0"
                                            << "3,0,1,2,4,5";
        QTest::newRow("empty") << ""
                               << "0,1,2,3,4,5";
        QTest::newRow("full") << "5,4,3,2,1,0"
                              << "5,4,3,2,1,0";
        QTest::newRow("out of range and junk") << "9,x,2"
                                               << "2,0,1,3,4,5";
    }
    void windowOrderText() {
        QFETCH(QString, text);
        QFETCH(QString, order);
        const auto parsed = ParseWindowOrder(text.toStdString());
        QCOMPARE(QString::fromStdString(FormatWindowOrder({parsed.begin(), parsed.end()})), order);
    }

    void savedOrderIsTheStackingAtStart() {
        Session s(m_work, m_ini);
        // Every child gets a saved placement so the stored layout, not the default, is used,
        // leaving the repair of "3,3,0" as the thing under test.
        for (int i = 0; i < 6; ++i)
            s.settings.SetString(
                "Display", settings::ChildPlacement[i],
                FormatPlacement(WindowPlacement{0, 1, -1, -1, -1, -1, 10 * i, 10 * i, 400, 300}));
        s.settings.SetString("Display", "WindowOrder", "3,3,0");
        QVERIFY(s.Start());
        QCOMPARE(s.Frame().WindowOrderText(), QStringLiteral("3,0,1,2,4,5"));
        QCOMPARE(s.Frame().ActiveChildIndex(), 3);
        s.Close();
    }

    void placementText() {
        // Nine fields are refused, as is empty text; a placement needs all ten.
        QVERIFY(!ParsePlacement("0,1,-1,-1,-1,-1,10,20,300").has_value());
        QVERIFY(!ParsePlacement("").has_value());
        const auto p = ParsePlacement("2,3,-1,-1,-1,-1,10,20,810,620");
        QVERIFY(p.has_value());
        // Width is right minus left: 810 - 10 = 800.
        QCOMPARE(p->Width(), 800);
        // Crafted values do not overflow.
        const auto wide = ParsePlacement("0,1,-1,-1,-1,-1,-2147483648,2147483647,2147483647,-2147483648");
        QVERIFY(wide.has_value());
        QCOMPARE(wide->Width(), INT_MAX);
        QCOMPARE(wide->Height(), INT_MIN);
        // Formatting returns the same text that was parsed.
        QCOMPARE(FormatPlacement(*p), std::string("2,3,-1,-1,-1,-1,10,20,810,620"));
    }

    void mainWindowBelowTheMinimumIsCentred() {
        const QSize min = CMainFrame::MinimumFrameSize(8);
        QCOMPARE(min, QSize(760, 626));
        const QRect desktop(0, 0, 1600, 1000);
        // Centring the 760 × 626 minimum on a 1600 × 1000 desktop gives (1600 - 760) / 2 = 420 and
        // (1000 - 626) / 2 = 187.
        const QRect centred(420, 187, 760, 626);
        auto text = [](int w, int h, unsigned show) {
            return FormatPlacement(WindowPlacement{0, show, -1, -1, -1, -1, 50, 40, 50 + w, 40 + h});
        };
        bool max = true;
        // A saved size below the minimum in either dimension, or no saved text, gives the centred
        // minimum and clears the maximized flag; once the size is large enough the saved rectangle
        // is kept and a show value of 3 sets the flag.
        QCOMPARE(CMainFrame::MainGeometryFor(text(750, 616, 1), min, desktop, &max), centred);
        QVERIFY(!max);
        QCOMPARE(CMainFrame::MainGeometryFor(text(760, 616, 3), min, desktop, &max), centred);
        QCOMPARE(CMainFrame::MainGeometryFor("", min, desktop, &max), centred);
        QCOMPARE(CMainFrame::MainGeometryFor(text(760, 626, 3), min, desktop, &max), QRect(50, 40, 760, 626));
        QVERIFY(max);
        QCOMPARE(CMainFrame::MainGeometryFor(text(900, 700, 1), min, desktop, &max), QRect(50, 40, 900, 700));
        QVERIFY(!max);
    }

    void enableRulesByDrawsHeld_data() {
        QTest::addColumn<int>("draws");
        QTest::addColumn<bool>("hotCold");
        QTest::addColumn<bool>("wizard");
        QTest::addColumn<bool>("winningFilters");
        QTest::addColumn<bool>("statistics");
        // Statistics need one draw, winning filters five, hot and cold filters six; the wizard
        // stays off at six and is on at eleven.
        QTest::newRow("0 draws") << 0 << false << false << false << false;
        QTest::newRow("1 draw") << 1 << false << false << false << true;
        QTest::newRow("5 draws") << 5 << false << false << true << true;
        QTest::newRow("6 draws") << 6 << true << false << true << true;
        QTest::newRow("11 draws") << 11 << true << true << true << true;
    }
    void enableRulesByDrawsHeld() {
        QFETCH(int, draws);
        QFETCH(bool, hotCold);
        QFETCH(bool, wizard);
        QFETCH(bool, winningFilters);
        QFETCH(bool, statistics);
        CommandContext c;
        c.drawsHeld = draws;
        QCOMPARE(CommandRuleAllows(cmd::HotColdFilters, c), hotCold);
        QCOMPARE(CommandRuleAllows(cmd::QuickStartWizard, c), wizard);
        QCOMPARE(CommandRuleAllows(cmd::WinningFilters, c), winningFilters);
        for (int id : {cmd::GroupStatistics, cmd::DrawsStatistics, cmd::NumberStatistics, cmd::NumberPairs,
                       cmd::NumberTriads, cmd::WinningNumbers})
            QCOMPARE(CommandRuleAllows(id, c), statistics);
    }

    void commandsInTheFrameFollowTheirRules() {
        Session s(m_work, m_ini);
        // Truncated before Start so the lottery opens with five draws, the row of the rule table
        // that allows the winning filters but not the hot and cold filters.
        TruncateHistory(s.dir / "demo649.hst", 5);
        QVERIFY(s.Start());
        CMainFrame& f = s.Frame();
        QCOMPARE(static_cast<int>(s.Ws().History().Count()), 5);
        f.UpdateCommands();
        // Built commands follow their rules; commands whose windows are not built stay disabled.
        QVERIFY(f.Action(cmd::GroupStatistics)->isEnabled());
        QVERIFY(f.Action(cmd::OpenLottery)->isEnabled());
        QVERIFY(f.Action(cmd::ImportHistory)->isEnabled());
        QVERIFY(!f.Action(cmd::HotColdFilters)->isEnabled());
        QVERIFY(!f.Action(cmd::QuickStartWizard)->isEnabled());
        QVERIFY(f.Action(cmd::History)->isEnabled());
        QVERIFY(!f.Action(cmd::PrintLines)->isEnabled());
        // A command that gets its window follows its rule from then on.
        f.ConnectCommand(cmd::WinningFilters, [] {});
        f.ConnectCommand(cmd::HotColdFilters, [] {});
        QVERIFY(f.Action(cmd::WinningFilters)->isEnabled());
        QVERIFY(!f.Action(cmd::HotColdFilters)->isEnabled());

        // "&Open Filter File" needs two filter files of the lottery's highest number.
        QVERIFY(fs::exists(s.dir / "tessor.f49"));
        QCOMPARE(f.Context().filterFilesForShape, 1);
        QVERIFY(!CommandRuleAllows(cmd::OpenFilterFile, f.Context()));
        // The count changes right after the file is written, with no UpdateCommands in between, so
        // Context() counts the .f49 files when it is called.
        std::ofstream(s.dir / "mine.f49") << "x";
        QCOMPARE(f.Context().filterFilesForShape, 2);
        QVERIFY(CommandRuleAllows(cmd::OpenFilterFile, f.Context()));

        // Ticks: the active child and the shown bars.
        QVERIFY(f.Action(cmd::FiltersWindow)->isChecked());
        // Execute on a statistics command activates its child (4, the pairs), and the ticks move
        // from the filters window to it.
        f.Execute(cmd::NumberPairs);
        QCOMPARE(f.ActiveChildIndex(), 4);
        QVERIFY(f.Action(cmd::NumberPairs)->isChecked());
        QVERIFY(!f.Action(cmd::FiltersWindow)->isChecked());
        QVERIFY(f.Action(cmd::DrawsToolBar)->isChecked());
        f.Execute(cmd::DrawsToolBar);
        QVERIFY(!f.DrawsToolBar()->isVisibleTo(&f));
        QVERIFY(!f.Action(cmd::DrawsToolBar)->isChecked());
        s.Close();
    }

    void bringingAMinimizedChildRestoresIt() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        CMainFrame& f = s.Frame();
        f.ChildWindow(0)->showNormal();
        // Executing the command of a minimized child must restore it as well as activate it.
        f.ChildWindow(2)->showMinimized();
        f.Execute(cmd::DrawsStatistics);
        QVERIFY(!f.ChildWindow(2)->isMinimized());
        QCOMPARE(f.ActiveChildIndex(), 2);
        s.Close();
    }

    void dateFormSwapsOnce() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        CMainFrame& f = s.Frame();
        const std::string before = s.Ws().History().At(1).DateText();
        QVERIFY(f.Action(cmd::DateFormDayFirst)->isChecked());
        f.Execute(cmd::DateFormMonthFirst);
        const std::string once = s.Ws().History().At(1).DateText();
        f.Execute(cmd::DateFormMonthFirst);
        QCOMPARE(s.Ws().History().At(1).DateText(), once);
        // The day and month fields swap, e.g. "01/02/2005" shows as "02/01/2005"; running the
        // command a second time does not swap back.
        QCOMPARE(once, before.substr(3, 3) + before.substr(0, 3) + before.substr(6));
        QVERIFY(f.Action(cmd::DateFormMonthFirst)->isChecked());
        QVERIFY(!f.Action(cmd::DateFormDayFirst)->isChecked());
        // The date lists of the draws bar follow.
        QCOMPARE(f.DrawsBarWidget()->ToList()->itemText(0), QString::fromStdString(once));
        s.Close();
        // The choice is saved on close as DateFormat 2.
        QCOMPARE(s.settings.GetInt("Settings", "DateFormat"), 2);
        // The file keeps day-first dates.
        const std::string file = ReadText(s.dir / "demo649.hst");
        // The history file still begins with the day-first date the list showed before the swap.
        QCOMPARE(file.substr(0, 10), before);
    }

    void useSelectorSetsTheDrawsInUse() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        CMainFrame& f = s.Frame();
        QComboBox* use = f.DrawsBarWidget()->UseList();
        use->setCurrentIndex(9);
        // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to run
        // the frame's handler; index 9 means the last 10 draws.
        emit use->activated(9);
        QCOMPARE(s.Ws().DrawsInUse(), 10);
        QCOMPARE(use->currentIndex(), 9);
        s.Close();
        // Saved with the lottery at shut-down.
        Session again(m_work, m_ini);
        QVERIFY(again.Start());
        QCOMPARE(again.Ws().DrawsInUse(), 10);
        QCOMPARE(again.Frame().DrawsBarWidget()->UseList()->currentText(), QStringLiteral("Last  10 Draws"));
        again.Close();
    }

    void selectDatesLoadsARange() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        CMainFrame& f = s.Frame();
        CDrawsBar* bar = f.DrawsBarWidget();
        const int all = static_cast<int>(s.Ws().History().Count());
        // Turning on "Select Dates" enables the date lists.
        bar->SelectDatesButton()->click();
        QVERIFY(bar->FromList()->isEnabled());
        QVERIFY(bar->SelectDatesButton()->isChecked());
        // From the 20th most recent draw to the most recent.
        emit bar->FromList()->activated(19);
        QCOMPARE(static_cast<int>(s.Ws().History().Count()), 20);
        QCOMPARE(bar->TotalDraws()->text(), QStringLiteral("20"));
        QCOMPARE(s.Ws().DrawsInUse(), 20);
        QVERIFY(bar->ToList()->isEnabled());
        // Turning "Select Dates" off reloads every draw and puts all of them in use again.
        bar->SelectDatesButton()->click();
        QCOMPARE(static_cast<int>(s.Ws().History().Count()), all);
        QCOMPARE(s.Ws().DrawsInUse(), all);
        QVERIFY(!bar->FromList()->isEnabled());
        QVERIFY(!bar->SelectDatesButton()->isChecked());
        // Opening a lottery in the middle of choosing a range starts again with every draw.
        bar->SelectDatesButton()->click();
        emit bar->FromList()->activated(9);
        QCOMPARE(static_cast<int>(s.Ws().History().Count()), 10);
        s.choose = "demo649.lot";
        // Opening a lottery while a range is chosen reloads the full history and turns the range
        // choice off.
        f.Execute(cmd::OpenLottery);
        QCOMPARE(static_cast<int>(s.Ws().History().Count()), all);
        QVERIFY(!bar->FromList()->isEnabled());
        QVERIFY(!bar->SelectDatesButton()->isChecked());
        s.Close();
    }

    void exportThenImportRejectingDuplicates() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        CMainFrame& f = s.Frame();
        const int draws = static_cast<int>(s.Ws().History().Count());
        s.files.savePath = QString::fromStdString((s.dir / "out.txt").string());
        f.Execute(cmd::ExportHistory);
        // The name proposed for the export is the lottery's name with ".txt".
        QCOMPARE(s.files.lastProposed, QString::fromStdString((s.dir / "demo649.txt").string()));
        const std::string text = ReadText(s.dir / "out.txt");
        // One line per draw, counted by its '\n'.
        QCOMPARE(static_cast<int>(std::count(text.begin(), text.end(), '\n')), draws);

        s.files.openPath = s.files.savePath;
        // Ok accepts the format description, and choice 2 rejects every duplicate; since every
        // record already exists, none is imported.
        s.prompt.answers = {Answer::Ok};
        s.prompt.choices = {2};  // "Reject all duplicate entries"
        f.Execute(cmd::ImportHistory);
        QCOMPARE(static_cast<int>(s.Ws().History().Count()), draws);
        QVERIFY(!s.prompt.shown.empty());
        QCOMPARE(s.prompt.shown.back().text, std::string("Imported data  for 0 lottery draws."));

        // Cancelling the format description reads nothing.
        s.prompt.Clear();
        s.prompt.answers = {Answer::Cancel};
        s.files.openPath.clear();
        f.Execute(cmd::ImportHistory);
        // Cancelling the format description ends the import with only that one prompt shown,
        // before any file is asked for.
        QCOMPARE(static_cast<int>(s.prompt.shown.size()), 1);
        s.Close();
    }

    void openLotteryCommandSwitchesLottery() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        s.choose = "demo659.lot";
        s.Frame().Execute(cmd::OpenLottery);
        QCOMPARE(FrameTitle(s.Frame()), QStringLiteral("Tessor - Demo Lotto 6/59 Twice Daily"));
        QCOMPARE(s.Frame().StatusPane(2)->text(), QStringLiteral("tessor.f59"));
        // Switching to the 6/59 lottery also switches the line set file to one named after its
        // shape.
        QCOMPARE(s.Ws().LineSetFileName(), std::string("Lotlines.659"));
        // Cancelling the list keeps the lottery.
        s.choose.clear();
        s.Frame().Execute(cmd::OpenLottery);
        QCOMPARE(FrameTitle(s.Frame()), QStringLiteral("Tessor - Demo Lotto 6/59 Twice Daily"));
        s.Close();
    }

    void helpOpensTopicsByNumber() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        CMainFrame& f = s.Frame();
        // F1 opens the page of the help context that was set, here topic 8.
        f.SetHelpContext(8);
        f.Action(cmd::Help)->trigger();
        QVERIFY(f.HelpWindow());
        QCOMPARE(f.HelpWindow()->Browser()->source().toString(), QStringLiteral("qrc:/help/topic8.html"));
        QVERIFY(f.HelpWindow()->Browser()->toPlainText().contains(QStringLiteral("filters window")));
        for (int topic : {8, 9, 11, 12, 13, 16, 17, 67})
            QCOMPARE(CHelpWindow::TopicPage(topic), QStringLiteral("qrc:/help/topic%1.html").arg(topic));
        // A number with no page of its own opens the contents.
        QCOMPARE(CHelpWindow::TopicPage(999), QStringLiteral("qrc:/help/contents.html"));
        f.Execute(cmd::HelpTopic16);
        QCOMPARE(f.HelpWindow()->Browser()->source().toString(), QStringLiteral("qrc:/help/topic16.html"));
        s.Close();
    }

    void statisticsViewsShowTheLists() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        CMainFrame& f = s.Frame();
        const Statistics& st = f.GetStatistics();
        const int draws = static_cast<int>(s.Ws().History().Count());
        struct Expect {
            int child;
            StatisticsKind kind;
            const char* title;
        };
        // Children 1 to 5 each show one statistics kind under a fixed title.
        for (const Expect& e : {Expect{1, StatisticsKind::Group, "Group Statistics"},
                                Expect{2, StatisticsKind::Draws, "Draws Statistics"},
                                Expect{3, StatisticsKind::Number, "Winning Numbers"},
                                Expect{4, StatisticsKind::Pairs, "Winning Pairs"},
                                Expect{5, StatisticsKind::Triads, "Winning Triads"}}) {
            CStatisticsView* view = f.StatisticsView(e.child);
            QVERIFY(view);
            QCOMPARE(view->Kind(), static_cast<int>(e.kind));
            QCOMPARE(f.ChildWindow(e.child)->windowTitle(), QString::fromUtf8(e.title));
            const auto& list = st.List(e.kind);
            QVERIFY(!list.empty());
            // A view shows at most MaxLines lines of its list, and its first line is the list's
            // first entry.
            QCOMPARE(view->Lines().size(), std::min<qsizetype>(list.size(), CStatisticsView::MaxLines));
            QCOMPARE(view->Lines().first(), QString::fromStdString(list.front()));
        }
        // The draws view holds one line per draw.
        QCOMPARE(f.StatisticsView(2)->Lines().size(), draws);
        // The number list with a bonus ball has the two-line heading of the pair of columns.
        QCOMPARE(f.StatisticsView(3)->Headings().size(), 3);
        QCOMPARE(f.StatisticsView(4)->Headings().first(), QStringLiteral("                  Times"));

        // "Use:" recounts every view.
        const QStringList pairsBefore = f.StatisticsView(4)->Lines();
        QComboBox* use = f.DrawsBarWidget()->UseList();
        // Activating entry 0 puts only the latest draw in use, and every view is recounted from
        // it: one line in the draws view and none in the pairs view.
        emit use->activated(0);
        QCOMPARE(s.Ws().DrawsInUse(), 1);
        QCOMPARE(f.StatisticsView(2)->Lines().size(), 1);
        QVERIFY(f.StatisticsView(4)->Lines().isEmpty());
        QVERIFY(!pairsBefore.isEmpty());

        // The date form rewrites the draws list.
        const QString line = f.StatisticsView(2)->Lines().first();
        f.Execute(cmd::DateFormMonthFirst);
        const QString swapped = f.StatisticsView(2)->Lines().first();
        // The date sits in characters 1 to 10 of a draws line and is rewritten in place with day
        // and month swapped.
        QCOMPARE(swapped.mid(1, 10), QString::fromStdString(SwapDayMonth(line.mid(1, 10).toStdString())));
        s.Close();
    }

    void statisticsViewScrolls() {
        // A view built without a frame, fed 2000 lines, more than MaxLines, so the cap can be
        // checked.
        CStatisticsView view(4);
        view.resize(400, 200);
        std::vector<std::string> lines;
        for (int i = 0; i < 2000; ++i) lines.push_back("line " + std::to_string(i));
        view.SetHeadings({QStringLiteral("head")});
        view.SetLines(lines);
        view.show();
        QCOMPARE(view.Lines().size(), CStatisticsView::MaxLines);
        // VisibleLines is the number of lines one page scrolls by.
        const int page = view.VisibleLines();
        QTest::keyClick(&view, Qt::Key_Down);
        QCOMPARE(view.TopLine(), 1);
        QTest::keyClick(&view, Qt::Key_PageDown);
        QCOMPARE(view.TopLine(), 1 + page);
        QTest::keyClick(&view, Qt::Key_Up);
        QCOMPARE(view.TopLine(), page);
        QTest::keyClick(&view, Qt::Key_PageUp);
        QCOMPARE(view.TopLine(), 0);
        // The bar runs 0..100.
        QCOMPARE(view.verticalScrollBar()->maximum(), 100);
        view.verticalScrollBar()->setValue(100);
        QCOMPARE(view.TopLine(), CStatisticsView::MaxLines - page);
        view.verticalScrollBar()->setValue(50);
        // Half of the range MaxLines - page is rounded up when that range is odd.
        QCOMPARE(view.TopLine(), (CStatisticsView::MaxLines - page + 1) / 2);
    }

    void sendStatisticsToFile() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        CMainFrame& f = s.Frame();
        s.files.savePath = QString::fromStdString((s.dir / "pairs.txt").string());
        f.Execute(cmd::PairsStatsToFile);
        // The name proposed for the pairs statistics is prstats.txt.
        QCOMPARE(s.files.lastProposed, QString::fromStdString((s.dir / "prstats.txt").string()));
        const int draws = static_cast<int>(s.Ws().History().Count());
        // The file must hold exactly the report text built from the pairs list, with every draw in
        // use.
        QCOMPARE(ReadText(s.dir / "pairs.txt"),
                 StatisticsReportText(StatisticsKind::Pairs, f.GetStatistics().List(StatisticsKind::Pairs),
                                      f.GetStatistics().HasBonus(), draws, draws));
        s.Close();
    }

    void shutDownOffersToSaveChangedFilters() {
        struct ChangedFilters final : FiltersWindowHooks {
            int saved = 0;
            int FilterListLines() const override { return 3; }
            bool FiltersChanged() const override { return true; }
            void SaveFilterSet() override { ++saved; }
        } filters;
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        s.Frame().SetFiltersHooks(&filters);
        // Yes answers the question asked on close, which runs SaveFilterSet once.
        s.prompt.answers = {Answer::Yes};
        s.Close();
        QCOMPARE(static_cast<int>(s.prompt.shown.size()), 1);
        QCOMPARE(s.prompt.shown[0].text, std::string("Save changes to filter set\n'Untitled' ?"));
        QCOMPARE(s.prompt.shown[0].buttons, Buttons::YesNoCancel);
        // Cancel is the answer recorded as the dialog's safe answer.
        QVERIFY(s.prompt.shown[0].safe == Answer::Cancel);
        QCOMPARE(filters.saved, 1);
        // The frame is handed no hooks again, so it no longer refers to the local object.
        s.Frame().SetFiltersHooks(nullptr);
    }

    void childWindowsCannotBeClosed() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        // close() returns false because a child window refuses to close, and it stays visible.
        QVERIFY(!s.Frame().ChildWindow(1)->close());
        QVERIFY(s.Frame().ChildWindow(1)->isVisible());
        s.Close();
    }

    void missingHistoryDialog() {
        CQtPrompt prompt;
        // Registers the dialog the prompt shows for msg::MissingHistory.
        AddMissingHistoryDialog(prompt);
        // The zero-delay timer fires once the modal dialog's event loop is running, so the handler
        // finds it as the active modal widget.
        QTimer::singleShot(0, [] {
            auto* dlg = qobject_cast<CMissingHistoryDlg*>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            QCOMPARE(dlg->windowTitle(), QStringLiteral("Missing Lottery History"));
            QCOMPARE(dlg->DownloadNowButton()->text(), QStringLiteral("&Download History Data Now"));
            dlg->DownloadLaterButton()->click();
        });
        // The "later" button returns index 1, the second of the two choices.
        QCOMPARE(prompt.Choose(msg::MissingHistory, {msg::DownloadHistoryNow, msg::DownloadHistoryLater}, 0),
                 1);
    }

    void duplicateDateDialog() {
        CQtPrompt prompt;
        QTimer::singleShot(0, [] {
            auto* dlg = qobject_cast<CChoiceDlg*>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            QCOMPARE(dlg->windowTitle(), QStringLiteral("Duplicate Date"));
            // The default index 0 starts with the first option ticked; ticking option 2 and
            // accepting returns 2.
            QVERIFY(dlg->Options()[0]->isChecked());
            dlg->Options()[2]->setChecked(true);
            dlg->accept();
        });
        QCOMPARE(prompt.Choose("An entry for 01/02/2005 already exists.",
                               {msg::DuplicateAccept, msg::DuplicateAcceptAll, msg::DuplicateRejectAll,
                                msg::DuplicateCancel},
                               0),
                 2);
    }

  private:
    // Created in init and released in cleanup, so each test gets a new folder.
    std::unique_ptr<QTemporaryDir> m_tmp;
    // Paths of the working folder and the settings file inside the temporary folder.
    QString m_work, m_ini;
};

QTEST_MAIN(MainFrameTest)
#include "main_frame_test.moc"
