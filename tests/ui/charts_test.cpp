// The winning numbers charts and the number filter editors, the hot and cold filters and the group
// dialog's columns, on a temporary copy of the demo lotteries without a display. Set TESSOR_GRAB_DIR to
// a folder to have the charts saved there as pictures.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>
#include <functional>
#include <memory>

#include "app/builder_app.h"
#include "filters/filter_catalogue.h"
#include "filters/messages.h"
#include "platform/qt_settings_store.h"
#include "stats/chart_edits.h"
#include "stats/messages.h"
#include "stats/statistics.h"
#include "support/fake_ports.h"
#include "ui/charts/add_combo_dlg.h"
#include "ui/charts/bar_chart.h"
#include "ui/charts/allow_fail_dlg.h"
#include "ui/charts/charts_feature.h"
#include "ui/charts/hot_cold_dlg.h"
#include "ui/charts/winning_filters_dlg.h"
#include "ui/charts/winning_numbers_dlg.h"
#include "ui/charts/winning_sets_dlg.h"
#include "ui/shell/line_actions.h"
#include "ui/filters/filters_window.h"
#include "ui/filters/group_dialog.h"
#include "ui/filters/save_filter_set_dlg.h"
#include "ui/shell/command_ids.h"
#include "ui/frame/main_frame.h"

using namespace tessor;
namespace fs = std::filesystem;

namespace {

// The program on a copy of one demo lottery, with its own settings and scripted prompts.
struct Program {
    // Copies the lottery's `.lot` and `.hst` files from the source tree's data/updates into the
    // folder, names it as the current lottery, and starts the application with the fake prompt and
    // the fixed clock. `started` holds InitInstance's result, and each test checks it first.
    Program(const QString& folder, const QString& ini, const std::string& lottery)
        : dir(folder.toStdString()), settings(ini), clock(LocalDateTime{2027, 1, 1, 12, 0, 0}) {
        const fs::path source = fs::path(TESSOR_SOURCE_DIR) / "data" / "updates";
        // "demo649.lot" gives the stem "demo649", so demo649.lot and demo649.hst are copied,
        // replacing any earlier copies.
        const std::string base = fs::path(lottery).stem().string();
        for (const char* ext : {".lot", ".hst"})
            fs::copy_file(source / (base + ext), dir / (base + ext), fs::copy_options::overwrite_existing);
        // Written before the application is built and started.
        settings.SetString("Settings", "CurrentLottery", lottery);
        CBuilderApp::Options o;
        o.workDir = dir;
        o.settings = &settings;
        o.prompt = &prompt;
        o.clock = &clock;
        // No splash delay and no tour, so nothing modal appears at start that a test has not
        // scripted.
        o.splashMilliseconds = 0;
        o.allowTour = false;
        // Answers -1 to every lottery list it is given.
        o.chooser = [](const std::vector<LotteryEntry>&, int) { return -1; };
        o.bundledSource = source;
        app = std::make_unique<CBuilderApp>(std::move(o));
        started = app->InitInstance();
        // The frame gets a fixed size only when the start succeeded; chart and bar geometry in the
        // tests depend on it.
        if (started) app->Frame()->resize(1000, 700);
    }
    CMainFrame& Frame() { return *app->Frame(); }
    Workspace& Ws() { return app->GetWorkspace(); }
    // The widget inside the frame's filters child window, taken as the filters window.
    CFiltersWindow& Window() {
        return *qobject_cast<CFiltersWindow*>(Frame().ChildWindow(CMainFrame::FiltersChild)->widget());
    }
    CChartsFeature& Charts() { return *Window().findChild<CChartsFeature*>(); }
    // Opens the editor of a number filter from the category list.
    CWinningNumbersDlg* AddNumberFilter(int c) {
        // A category that cannot be selected returns null without pressing Add.
        if (!Window().SelectCategory(c)) return nullptr;
        Window().Button(CFiltersWindow::AddButtonId)->click();
        // Null when the add was refused with a message, as bankersAndPairs and bonusBalls expect
        // for a second Bankers or Bonus Balls filter.
        return Charts().Editor();
    }
    // tessor-cli's output for the arguments, run on the same folder.
    QStringList Cli(const QStringList& args) {
        // Runs the command-line tool with `--dir <folder>` before the given arguments, so it reads
        // the same files as the application; for example {"count", "demo649.lot", ...} runs `--dir
        // <folder> count demo649.lot ...`.
        QProcess cli;
        cli.start(QStringLiteral(TESSOR_CLI),
                  QStringList{QStringLiteral("--dir"), QString::fromStdString(dir.string())} + args);
        // A timeout after 120 s or a non-zero exit gives an empty list, which the callers check
        // before comparing.
        if (!cli.waitForFinished(120000) || cli.exitCode() != 0) return {};
        // Output is split into lines with empty lines dropped, so the last element is the last
        // printed figure.
        return QString::fromUtf8(cli.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Declared in this order so dir, settings and clock are built before the initialiser list uses
    // them, and the app, which holds pointers to the fakes, is destroyed before them.
    fs::path dir;
    QtSettingsStore settings;
    test::FakePrompt prompt;
    test::FixedClock clock;
    std::unique_ptr<CBuilderApp> app;
    bool started = false;
};

// Runs `act` on the modal dialog of type D as soon as it is open (the call that opens it follows; other
// modal dialogs, such as a progress dialog, may come first).
template <class D>
void WhenModal(std::function<void(D*)> act) {
    // Must be called before the call that opens the dialog: that dialog's own event loop fires
    // this timer. Every 10 ms it looks at the active modal widget; a widget of another type casts
    // to null and the poll goes on.
    auto* poll = new QTimer;
    poll->setInterval(10);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    // The shared QElapsedTimer lets every copy of the lambda measure from the same start.
    QObject::connect(poll, &QTimer::timeout, [poll, act, started] {
        auto* dlg = qobject_cast<D*>(QApplication::activeModalWidget());
        // Without a matching dialog, polling goes on for up to 60 s; after that the check fails.
        if (!dlg && started->elapsed() < 60000) return;
        poll->stop();
        // The timer has no parent, so deleteLater is what frees it once it has fired for the last
        // time.
        poll->deleteLater();
        // On failure QVERIFY2 records it and returns from this lambda, so `act` is not run.
        QVERIFY2(dlg, "the expected dialog is not open");
        act(dlg);
    });
    poll->start();
}

// Saves only when TESSOR_GRAB_DIR names a folder, as `<name>.png`; otherwise nothing is written.
void Grab(const QImage& image, const QString& name) {
    const QString dir = qEnvironmentVariable("TESSOR_GRAB_DIR");
    if (!dir.isEmpty()) image.save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

void GrabWidget(QWidget* widget, const QString& name) {
    // Pending layout and paint events are handled first, so the grab shows the widget's current
    // state.
    QCoreApplication::processEvents();
    Grab(widget->grab().toImage(), name);
}

// The chart as the print feature would draw it, at a device pixel ratio.
QImage RenderAt(const CWinningNumbersDlg& dlg, qreal ratio) {
    // The image holds size × ratio pixels, while the painter works in the 900×420 logical rect; at
    // ratio 2 that is 1800×840 pixels, which viewerAndPictures checks.
    const QSize size(900, 420);
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    p.setFont(dlg.font());
    dlg.RenderChart(p, QRect(QPoint(0, 0), size));
    return image;
}

// Waits up to 60 s for the window's line count to stop running.
bool WaitForCount(CFiltersWindow& w) {
    return QTest::qWaitFor([&] { return !w.Count().running; }, 60000);
}

// Scripts the save dialog with a title and either "update" or "new", then opens it with
// SaveFilterSet.
void SaveAs(CFiltersWindow& w, const QString& title, bool update) {
    WhenModal<CSaveFilterSetDlg>([title, update](CSaveFilterSetDlg* dlg) {
        dlg->TitleEdit()->setText(title);
        (update ? dlg->UpdateButton() : dlg->NewButton())->setChecked(true);
        dlg->accept();
    });
    w.SaveFilterSet();
}

// An unreadable or missing file gives an empty array, so a comparison with saved bytes fails
// rather than throwing.
QByteArray FileBytes(const fs::path& path) {
    QFile f(QString::fromStdString(path.string()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class ChartsTest : public QObject {
    Q_OBJECT

  private slots:
    // A fixed English (US) locale, so figures formatted by the dialogs match the literal strings
    // compared below on any machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Each test gets a new temporary folder with a "work" subfolder and its own ini path, removed
    // again in cleanup.
    void init() {
        m_tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_tmp->isValid());
        QDir(m_tmp->path()).mkdir(QStringLiteral("work"));
        m_work = m_tmp->filePath(QStringLiteral("work"));
        m_ini = m_tmp->filePath(QStringLiteral("Tessor.ini"));
    }
    void cleanup() { m_tmp.reset(); }

    // Three bars picked in the number set editor give the set the count and the command line use; a
    // cancelled edit leaves the saved filter set as it was.
    void numberSetEditor() {
        // A new number-set editor starts on set 1, with Previous Set and Add Lines off.
        Program s(m_work, m_ini, "demo649.lot");
        QVERIFY(s.started);
        CFiltersWindow& w = s.Window();
        CWinningNumbersDlg* dlg = s.AddNumberFilter(category::NumberSets);
        QVERIFY(dlg && dlg->isVisible());
        QCOMPARE(dlg->Templ(), int(CWinningNumbersDlg::NumberSets));
        QCOMPARE(dlg->ShownSet(), 1);
        QCOMPARE(dlg->SetField()->text(), QStringLiteral("1"));
        QVERIFY(!dlg->Button(CWinningNumbersDlg::PreviousSetId)->isEnabled());
        QVERIFY(!dlg->Button(CWinningNumbersDlg::AddLinesId)->isEnabled());
        QCOMPARE(dlg->StatusLine()->text(), QString::fromStdString(EditorStatusLine()));
        GrabWidget(dlg, QStringLiteral("editor_number_sets_default"));

        // Picks by click and by keyboard: numbers 5, 6 and 7.
        dlg->Chart()->setFocus();
        // Bars are zero-based: bar 4 is number 5. Each Right then Space moves one bar and picks
        // it, so numbers 6 and 7 follow.
        QTest::mouseClick(dlg->Chart(), Qt::LeftButton, {}, dlg->Chart()->BarFace(4).center());
        QTest::keyClick(dlg->Chart(), Qt::Key_Right);
        QTest::keyClick(dlg->Chart(), Qt::Key_Space);
        QTest::keyClick(dlg->Chart(), Qt::Key_Right);
        QTest::keyClick(dlg->Chart(), Qt::Key_Space);
        const NumberSet& shown = dlg->Edited().numberSets[0];
        // `members` is indexed by the number itself, so indexes 5, 6 and 7 hold the three picks.
        QCOMPARE(shown.MemberCount(49), 3);
        QVERIFY(shown.members[5] && shown.members[6] && shown.members[7]);
        QVERIFY(dlg->StatusLine()->text().startsWith(QStringLiteral("This set (3 numbers) covers ")));
        QVERIFY(dlg->StatusLine()->text().contains(QStringLiteral("Total lines covered = ")));
        QVERIFY(dlg->InfoLine()->text().startsWith(QStringLiteral("Number 7 : drawn ")));
        // A minimum of 1 and a maximum of 2 appear in the item text as "3 (1-2)": three members,
        // allowed 1 to 2.
        dlg->MinSpin()->setValue(1);
        dlg->MaxSpin()->setValue(2);
        GrabWidget(dlg, QStringLiteral("editor_number_sets_picked"));
        dlg->Button(CWinningNumbersDlg::OkId)->click();
        QVERIFY(!s.Charts().Editor());

        const FilterConfig& config = w.Set().Config();
        QCOMPARE(config.numberSets.size(), std::size_t(1));
        QVERIFY(w.ItemTexts().size() == 2 &&
                w.ItemTexts()[1].startsWith(QStringLiteral("  Number Sets\t001  3 (1-2)")));
        QVERIFY(WaitForCount(w));
        // The window's count, the library's SetPassCount for a 49-number, 6-drawn lottery, and the
        // command line's count of the saved set must all agree.
        const std::int64_t expected = SetPassCount(config.numberSets[0], 49, 6);
        QCOMPARE(w.Count().total, expected);
        SaveAs(w, QStringLiteral("Three numbers"), false);
        const QStringList counted = s.Cli({QStringLiteral("count"), QStringLiteral("demo649.lot"),
                                           QStringLiteral("tessor.f49"), QStringLiteral("Three numbers")});
        QVERIFY(!counted.isEmpty());
        QCOMPARE(counted.back().trimmed().toLongLong(), expected);

        // Cancel: whatever was picked, the set saved again is the same to the byte.
        const QByteArray saved = FileBytes(s.dir / "tessor.f49");
        // The item id combines category × 65536 with the set number, here set 1; Bankers below use
        // slot 0.
        w.EditItem(category::NumberSets * 65536 + 1);
        dlg = s.Charts().Editor();
        QVERIFY(dlg);
        // Changes to set 1 and to set 2 are both discarded by Cancel, so the set is not modified
        // and saving it over itself reproduces the file exactly.
        dlg->ToggleBar(20);
        dlg->ShowSet(2);
        dlg->ToggleBar(30);
        dlg->Button(CWinningNumbersDlg::CancelId)->click();
        QVERIFY(!w.Set().Modified());
        SaveAs(w, QStringLiteral("Three numbers"), true);
        QCOMPARE(FileBytes(s.dir / "tessor.f49"), saved);

        // A set with fewer picks than its minimum is refused and shown; ball position 1 takes 1..44 only.
        dlg = s.AddNumberFilter(category::NumberSets);
        // Set 2 gets one pick, with a minimum of 2 and a maximum of 3. OK is pressed while set 1
        // is shown, and the refusal switches the view to set 2.
        dlg->ShowSet(2);
        QCOMPARE(dlg->ShownSet(), 2);
        dlg->ToggleBar(0);
        dlg->MaxSpin()->setValue(3);
        dlg->MinSpin()->setValue(2);
        dlg->ShowSet(1);
        s.prompt.shown.clear();
        dlg->Button(CWinningNumbersDlg::OkId)->click();
        QVERIFY(dlg->isVisible());
        QCOMPARE(s.prompt.Texts().back(), SetBelowMinimumMessage(2));
        QCOMPARE(dlg->ShownSet(), 2);
        // With ball position 1 the maximum spin goes blank and off, and the winning-sets search is
        // unavailable.
        dlg->ChooseBall(1);
        QVERIFY(!dlg->MaxSpin()->isEnabled() && dlg->MaxSpin()->text().isEmpty());
        QVERIFY(!dlg->Button(CWinningNumbersDlg::WinningSetsId)->isEnabled());
        // Bar 43 is number 44 and is taken; bar 44 (number 45) lies outside the allowed range and
        // stays unpicked.
        dlg->ToggleBar(43);
        dlg->ToggleBar(44);
        QVERIFY(dlg->Edited().numberSets[1].members[44] && !dlg->Edited().numberSets[1].members[45]);
        dlg->Button(CWinningNumbersDlg::CancelId)->click();
    }

    // The winning-set search runs from the event loop, and a found set loads into the shown set.
    void winningSets() {
        // The search covers the last 60 draws for sets of 3 to 5 numbers; the cache is checked
        // against that same draw count, minimum and maximum.
        Program s(m_work, m_ini, "demo535.lot");
        QVERIFY(s.started);
        CWinningNumbersDlg* dlg = s.AddNumberFilter(category::NumberSets);
        QVERIFY(dlg);
        dlg->ChooseDrawCount(60);
        dlg->MaxSpin()->setValue(5);
        dlg->MinSpin()->setValue(3);
        QStringList listed;
        WhenModal<CWinningSetsDlg>([&listed](CWinningSetsDlg* list) {
            QVERIFY(list->List()->topLevelItemCount() > 0);
            QCOMPARE(list->List()->headerItem()->text(3), QStringLiteral("Numbers"));
            for (int i = 0; i < list->List()->topLevelItemCount(); ++i)
                listed << list->List()->topLevelItem(i)->text(3);
            QCOMPARE(list->windowTitle(), QStringLiteral("Winning Number Sets (Last 60 Draws)"));
            GrabWidget(list, QStringLiteral("winning_sets"));
            list->LoadButton()->click();
        });
        // Opens the results list, which the WhenModal above reads and closes by pressing Load.
        dlg->RunWinningSets();
        QVERIFY(s.Charts().SetCache().Matches(60, 3, 5));
        const WinningSet first = s.Charts().SetCache().results.front();
        // Each row lists its set's numbers.
        QCOMPARE(listed.size(), static_cast<qsizetype>(s.Charts().SetCache().results.size()));
        for (std::size_t i = 0; i < s.Charts().SetCache().results.size(); ++i) {
            QStringList numbers;
            for (int v : s.Charts().SetCache().results[i].Numbers()) numbers << QString::number(v);
            QCOMPARE(listed[qsizetype(i)], numbers.join(QLatin1Char(' ')));
        }
        // Load copied the first result's numbers into set 0, the set being edited.
        for (int v : first.Numbers()) QVERIFY(dlg->Edited().numberSets[0].members[std::size_t(v)]);
        // A new draw range discards the results.
        dlg->ChooseDrawCount(50);
        // Choosing another draw range drops the held results, so a later search cannot reuse them.
        QVERIFY(!s.Charts().SetCache().held);
        dlg->Button(CWinningNumbersDlg::CancelId)->click();
    }

    // Bankers: up to five, a second Bankers filter refused; pairs: "&New Pair" and its checks, three sets.
    void bankersAndPairs() {
        // Six bars are toggled (numbers 7, 13, 21, 31, 41, 45), but only five are taken: the
        // status line says five and flag 45 stays off.
        Program s(m_work, m_ini, "demo649.lot");
        QVERIFY(s.started);
        CFiltersWindow& w = s.Window();
        CWinningNumbersDlg* dlg = s.AddNumberFilter(category::Bankers);
        QVERIFY(dlg);
        for (int bar : {6, 12, 20, 30, 40, 44}) dlg->ToggleBar(bar);
        QCOMPARE(dlg->StatusLine()->text().left(27), QStringLiteral("This set (5 numbers) covers"));
        // Switching the chart to pairs before OK keeps the bankers picked.
        dlg->ChooseMode(ChartMode::Pairs);
        GrabWidget(dlg, QStringLiteral("editor_bankers_pairs"));
        dlg->Button(CWinningNumbersDlg::OkId)->click();
        QCOMPARE(w.Set().Config().BankerCount(), 5);
        QVERIFY(w.Set().Config().bankerFlags[7] && !w.Set().Config().bankerFlags[45]);
        QVERIFY(w.ItemTexts()[1].startsWith(QStringLiteral("  Bankers\t7,13,21,31,41\t")));
        s.prompt.shown.clear();
        // A second Bankers filter gives the BankersExist message and no editor.
        QVERIFY(!s.AddNumberFilter(category::Bankers));
        QCOMPARE(s.prompt.Texts(), std::vector<std::string>{msg::BankersExist});
        // The item itself opens the editor with the bankers there.
        w.EditItem(category::Bankers * 65536);
        QVERIFY(s.Charts().Editor());
        QVERIFY(s.Charts().Editor()->Chart()->Data().bars[6].selected);
        s.Charts().Editor()->Button(CWinningNumbersDlg::CancelId)->click();

        dlg = s.AddNumberFilter(category::NumberPairs);
        QVERIFY(dlg);
        QCOMPARE(dlg->Button(CWinningNumbersDlg::NewComboId)->text(), QStringLiteral("&New Pair"));
        // Types two numbers and confirms. When the input is refused the dialog stays open, and the
        // rejection closes it so the next pair can be tried.
        auto typePair = [&](const QString& a, const QString& b) {
            WhenModal<CAddComboDlg>([a, b](CAddComboDlg* add) {
                QCOMPARE(add->windowTitle(), QStringLiteral("Add a Number Pair"));
                add->Edit(0)->setText(a);
                add->Edit(1)->setText(b);
                add->Confirm();
                if (add->isVisible()) add->reject();
            });
            dlg->Button(CWinningNumbersDlg::NewComboId)->click();
        };
        s.prompt.shown.clear();
        // The four tries are refused or kept in turn: 50 is outside 1..49, 8 and 8 repeat a
        // number, 48 and 49 are accepted, and 49 and 48 repeat that pair in the other order. That
        // gives the three messages checked below.
        typePair(QStringLiteral("50"), QStringLiteral("3"));
        typePair(QStringLiteral("8"), QStringLiteral("8"));
        typePair(QStringLiteral("48"), QStringLiteral("49"));
        typePair(QStringLiteral("49"), QStringLiteral("48"));
        QCOMPARE(s.prompt.Texts(),
                 (std::vector<std::string>{"Please enter a value which is valid for this lottery.",
                                           "The same number cannot be entered twice.", msg::PairRepeated}));
        const PairFilter& set1 = dlg->Edited().pairFilters[0];
        QCOMPARE(set1.Count(), 1);
        // The stored pair is {48, 49}, and set 1 holds only that one.
        QVERIFY(set1.At(0) == (std::array<std::int32_t, 2>{48, 49}));
        // The typed pair is charted, picked, even when it is not among the top pairs.
        const auto bars = dlg->BarNumbers();
        // Pair bars are listed as three numbers with the third 0; the typed pair's bar must be
        // present and shown as picked.
        const auto at = std::find(bars.begin(), bars.end(), std::array<std::int32_t, 3>{48, 49, 0});
        QVERIFY(at != bars.end());
        QVERIFY(dlg->Chart()->Data().bars[std::size_t(at - bars.begin())].selected);
        // Three sets and no more; a full set takes no new pair.
        dlg->Button(CWinningNumbersDlg::Set3Id)->click();
        QCOMPARE(dlg->ShownSet(), 3);
        // There is no fourth set: asking for set 4 leaves set 3 shown.
        dlg->ShowSet(4);
        QCOMPARE(dlg->ShownSet(), 3);
        // After 28 picks set 3 is full, and the New Pair button is off.
        for (int bar = 0; bar < 28; ++bar) dlg->ToggleBar(bar);
        QCOMPARE(dlg->Edited().pairFilters[2].Count(), 28);
        QVERIFY(!dlg->Button(CWinningNumbersDlg::NewComboId)->isEnabled());
        GrabWidget(dlg, QStringLiteral("editor_pairs"));
        dlg->Button(CWinningNumbersDlg::OkId)->click();
        const FilterConfig& config = w.Set().Config();
        // The empty set 2 is not active, while sets 1 and 3 are; `selected` counts slots from 0,
        // so index 2 is set 3.
        QVERIFY(config.pairFilters[0].active && !config.pairFilters[1].active &&
                config.pairFilters[2].active);
        QCOMPARE(config.selected[category::NumberPairs][2], 1);
    }

    // The viewer's counts equal the command line's number statistics; every chart mode is drawn.
    void viewerAndPictures() {
        Program s(m_work, m_ini, "demo649.lot");
        QVERIFY(s.started);
        s.Frame().Execute(cmd::WinningNumbers);
        CWinningNumbersDlg* dlg = s.Charts().Viewer();
        QVERIFY(dlg && dlg->isVisible());
        QVERIFY(dlg->Button(CWinningNumbersDlg::PrintId)->isEnabled());
        QCOMPARE(dlg->StatusLine()->text(), QString::fromStdString(ViewerStatusLine()));
        GrabWidget(dlg, QStringLiteral("viewer_default"));
        dlg->ChooseDrawCount(10);
        const int held = static_cast<int>(s.Ws().History().Count());
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Winning Numbers - Last 10 from %1 Draws").arg(held));
        int lines = 0;
        // Lines of the command-line statistics that are not "number count" with a number from 1 to
        // 49 are skipped; exactly 49 must match, both in the dialog's counts and in the bars.
        for (const QString& line :
             s.Cli({QStringLiteral("stats"), QStringLiteral("demo649.lot"), QStringLiteral("number"),
                    QStringLiteral("--draws"), QStringLiteral("10")})) {
            const QStringList fields = line.simplified().split(QLatin1Char(' '));
            bool isNumber = false, isCount = false;
            const int number = fields.value(0).toInt(&isNumber);
            const int count = fields.value(1).toInt(&isCount);
            if (!isNumber || !isCount || number < 1 || number > 49) continue;
            QCOMPARE(dlg->Counts().numbers[std::size_t(number)].count, count);
            QCOMPARE(dlg->Chart()->Data().bars[std::size_t(number - 1)].count, count);
            ++lines;
        }
        QCOMPARE(lines, 49);

        // Hovering shows the bar's data; leaving clears it.
        const QPointF over = dlg->Chart()->BarFace(9).center();
        QMouseEvent move(QEvent::MouseMove, over, dlg->Chart()->mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(dlg->Chart(), &move);
        QVERIFY(dlg->InfoLine()->text().startsWith(QStringLiteral("Number 10 ")));

        // Zoom only where the rule allows it; the caption follows.
        dlg->ChooseDrawCount(held);
        QVERIFY(dlg->Button(CWinningNumbersDlg::ZoomId)->isEnabled());
        dlg->ToggleZoom();
        QCOMPARE(dlg->Button(CWinningNumbersDlg::ZoomId)->text(), QStringLiteral("&Normal"));
        QVERIFY(dlg->windowTitle().startsWith(QStringLiteral("Winning Numbers [Zoom] - ")));
        // The settings build on one another in table order (zoom on, zoom off, ball 1, pairs,
        // triads), and each state is drawn at ratios 1 and 2.
        const struct {
            const char* name;
            std::function<void()> set;
        } modes[] = {
            {"chart_numbers_zoom", [] {}},
            {"chart_numbers", [&] { dlg->ToggleZoom(); }},
            {"chart_ball1", [&] { dlg->ChooseBall(1); }},
            {"chart_pairs", [&] { dlg->ChooseMode(ChartMode::Pairs); }},
            {"chart_triads", [&] { dlg->ChooseMode(ChartMode::Triads); }},
        };
        for (const auto& mode : modes) {
            mode.set();
            for (qreal ratio : {1.0, 2.0}) {
                const QImage image = RenderAt(*dlg, ratio);
                QCOMPARE(image.size(), QSize(900, 420) * ratio);
                Grab(image, QStringLiteral("%1_x%2").arg(QLatin1String(mode.name)).arg(int(ratio)));
            }
        }
        // Under triads zoom is off, and the chart has ChartTupleLimit bars, none of them touching
        // the next.
        QVERIFY(!dlg->Button(CWinningNumbersDlg::ZoomId)->isEnabled());
        QCOMPARE(dlg->Chart()->Data().bars.size(), std::size_t(ChartTupleLimit));
        // Bars stand apart: no face reaches into the next.
        for (int i = 0; i + 1 < ChartTupleLimit; ++i)
            QVERIFY(dlg->Chart()->BarFace(i).right() < dlg->Chart()->BarFace(i + 1).left());
        dlg->resize(dlg->minimumSizeHint());
        GrabWidget(dlg, QStringLiteral("viewer_smallest"));

        // Saved as pictures.
        const QString png = QDir(m_work).filePath(QStringLiteral("chart.png"));
        const QString svg = QDir(m_work).filePath(QStringLiteral("chart.svg"));
        // The image is saved at twice the size asked for: 800×400 gives a 1600×800 PNG. An SVG is
        // written as text containing "<svg", and a missing folder makes the save fail.
        QVERIFY(dlg->SaveImage(png, QSize(800, 400)));
        QVERIFY(dlg->SaveImage(svg, QSize(800, 400)));
        QCOMPARE(QImage(png).size(), QSize(1600, 800));
        QVERIFY(FileBytes(svg.toStdString()).contains("<svg"));
        QVERIFY(!dlg->SaveImage(QDir(m_work).filePath(QStringLiteral("missing/chart.png")), QSize(800, 400)));

        // "Analyse" of the line views: numbers counted in the lines.
        std::vector<Line> lines2(2);
        for (int i = 0; i < 6; ++i) {
            lines2[0][i] = std::uint8_t(i + 1);
            lines2[1][i] = std::uint8_t(i + 2);
        }
        QVERIFY(bool(s.Frame().GetLineActions().analyse));
        s.Frame().GetLineActions().analyse(&s.Frame(), lines2);
        // The most recently created chart dialog, taken as the analysis window just opened; it has
        // no draw range list.
        auto* analysis = s.Frame().findChildren<CWinningNumbersDlg*>().back();
        QVERIFY(analysis->windowTitle().startsWith(QStringLiteral("Analysis of Line Set ")));
        QCOMPARE(analysis->Counts().numbers[2].count, 2);
        QCOMPARE(analysis->Counts().numbers[7].count, 1);
        QVERIFY(analysis->DrawRangeList()->isHidden());
        Grab(RenderAt(*analysis, 1), QStringLiteral("chart_line_set_x1"));
    }

    // Pairs and triads name their bars by their numbers, on the screen and in a saved picture; every point
    // of a bar's slot takes its click; "Save &Image..." writes the type chosen, with its extension.
    void pairsAndTriadsNameTheirBars() {
        Program s(m_work, m_ini, "demo649.lot");
        QVERIFY(s.started);
        s.Frame().Execute(cmd::WinningNumbers);
        CWinningNumbersDlg* dlg = s.Charts().Viewer();
        QVERIFY(dlg);
        dlg->ChooseDrawCount(static_cast<int>(s.Ws().History().Count()));
        for (ChartMode mode : {ChartMode::Pairs, ChartMode::Triads}) {
            dlg->ChooseMode(mode);
            CBarChart* chart = dlg->Chart();
            QVERIFY(!dlg->Button(CWinningNumbersDlg::ZoomId)->isEnabled());
            QVERIFY(!dlg->Button(CWinningNumbersDlg::ZoomId)->toolTip().isEmpty());
            // A bar's label is the pair or triad its info line reads.
            for (int i : {0, 13, ChartTupleLimit - 1}) {
                const QPointF over = chart->BarFace(i).center();
                QMouseEvent move(QEvent::MouseMove, over, chart->mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                                 Qt::NoModifier);
                QApplication::sendEvent(chart, &move);
                const QString numbers = dlg->InfoLine()->text().section(QLatin1Char(' '), 1, 1);
                QCOMPARE(chart->Data().bars[std::size_t(i)].label, QString(numbers).replace(',', '-'));
            }
            // From the first bar's left edge to the last bar's right, above the bars and among the labels.
            const int below = chart->BarFace(0).bottom() + 12;
            int previous = 0;
            // Across the whole span, at both heights, each x gives the same bar as the x before or
            // the next one. No point is left without a bar, no bar is skipped, and the sweep ends
            // on the last bar.
            for (int x = chart->BarFace(0).left(); x <= chart->BarFace(ChartTupleLimit - 1).right(); ++x)
                for (int y : {4, below}) {
                    const int bar = chart->BarAt(QPoint(x, y));
                    QVERIFY2(bar >= previous && bar <= previous + 1, qPrintable(QString::number(x)));
                    previous = bar;
                }
            QCOMPARE(previous, ChartTupleLimit - 1);
            // Returns the path actually written; the SVG must contain each bar label as text
            // between tags.
            const QString svg = dlg->SaveImageAs(QDir(m_work).filePath(QStringLiteral("tuples")),
                                                 QStringLiteral("SVG image (*.svg)"));
            const QByteArray bytes = FileBytes(svg.toStdString());
            for (const ChartBar& bar : chart->Data().bars)
                QVERIFY2(bytes.contains(">" + bar.label.toUtf8() + "<"), qPrintable(bar.label));
            const QString name = mode == ChartMode::Pairs ? QStringLiteral("pairs") : QStringLiteral("triads");
            GrabWidget(dlg, QStringLiteral("viewer_") + name);
            // Kept beside the pictures, to be looked at: the SVG and a PNG of the same chart.
            if (const QString keep = qEnvironmentVariable("TESSOR_GRAB_DIR"); !keep.isEmpty()) {
                QFile::copy(svg, QDir(keep).filePath(QStringLiteral("saved_%1.svg").arg(name)));
                dlg->SaveImageAs(QDir(keep).filePath(QStringLiteral("saved_") + name),
                                 QStringLiteral("PNG image (*.png)"));
            }
        }

        // A name without an extension takes the filter's extension. A name ending in .svg or .png
        // keeps it, whatever its case, and is written as that type. "e.v2" is not a picture
        // extension and gets ".svg" added. The first bytes prove the type written.
        const struct {
            const char* typed;
            const char* filter;
            const char* written;
            QByteArray start;
        } saves[] = {
            {"a", "SVG image (*.svg)", "a.svg", "<?xml"},
            {"b", "PNG image (*.png)", "b.png", "\x89PNG"},
            {"c.svg", "PNG image (*.png)", "c.svg", "<?xml"},
            {"d.PNG", "SVG image (*.svg)", "d.PNG", "\x89PNG"},
            {"e.v2", "SVG image (*.svg)", "e.v2.svg", "<?xml"},
        };
        for (const auto& save : saves) {
            const QString written = dlg->SaveImageAs(QDir(m_work).filePath(QLatin1String(save.typed)),
                                                     QLatin1String(save.filter));
            QCOMPARE(written, QDir(m_work).filePath(QLatin1String(save.written)));
            QVERIFY2(FileBytes(written.toStdString()).startsWith(save.start), save.typed);
        }
        // A folder that is not there: the file error, nothing written.
        QVERIFY(dlg->SaveImageAs(QDir(m_work).filePath(QStringLiteral("missing/f")), QStringLiteral("PNG image (*.png)"))
                    .isEmpty());
        QVERIFY(s.prompt.shown.back().text.starts_with("File error: "));
    }

    // Small set-up dialogs are as wide as their captions in the title bar's font.
    void setUpDialogsFitTheirTitles() {
        // Built on their own, outside the program, and shown one at a time.
        test::FakePrompt prompt;
        CWinningFiltersSetUpDlg setUp(10, 100);
        CHotColdDlg hotCold(2);
        CAddComboDlg triad(3, 49, prompt);
        const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
        for (QDialog* dlg : std::initializer_list<QDialog*>{&setUp, &hotCold, &triad}) {
            dlg->show();
            QCoreApplication::processEvents();
            // The dialog must be more than 100 pixels wider than its title measured in the MDI
            // title bar font.
            QVERIFY2(dlg->width() > title.horizontalAdvance(dlg->windowTitle()) + 100, qPrintable(dlg->windowTitle()));
            GrabWidget(dlg, dlg->windowTitle().left(20));
            dlg->close();
        }
    }

    // Bonus balls: two from a separate set must be picked at least; none picked takes them all.
    void bonusBalls() {
        // The 5/50 + 2/12 lottery: the bonus chart has one bar for each of the 12 bonus values.
        Program s(m_work, m_ini, "demo550.lot");
        QVERIFY(s.started);
        CWinningNumbersDlg* dlg = s.AddNumberFilter(category::BonusBalls);
        QVERIFY(dlg);
        QCOMPARE(dlg->Mode(), ChartMode::Bonus);
        QCOMPARE(dlg->Chart()->Data().bars.size(), std::size_t(12));
        QVERIFY(dlg->windowTitle().startsWith(QStringLiteral("Winning Bonus Numbers - Last ")));
        for (qreal ratio : {1.0, 2.0})
            Grab(RenderAt(*dlg, ratio), QStringLiteral("chart_bonus_x%1").arg(int(ratio)));
        GrabWidget(dlg, QStringLiteral("editor_bonus"));
        // One picked bonus value is refused with AtLeastTwoBonusBalls, and the editor stays open.
        dlg->ToggleBar(3);
        s.prompt.shown.clear();
        dlg->Button(CWinningNumbersDlg::OkId)->click();
        QCOMPARE(s.prompt.Texts(), std::vector<std::string>{msg::AtLeastTwoBonusBalls});
        // A legend switch picks every bar of its class; one that changes nothing goes back off.
        const int cls = dlg->Chart()->Data().bars[0].colourClass;
        dlg->LegendButton(cls)->click();
        QVERIFY(dlg->LegendButton(cls)->isChecked());
        QVERIFY(dlg->Chart()->Data().bars[0].selected);
        dlg->ToggleBar(3);
        dlg->Button(CWinningNumbersDlg::OkId)->click();
        QVERIFY(!s.Charts().Editor());
        QVERIFY(s.Window().Set().Config().bonusChoice.size() >= 2);
        // A second Bonus Balls filter is refused; without one, nothing picked takes every bonus value.
        s.prompt.shown.clear();
        QVERIFY(!s.AddNumberFilter(category::BonusBalls));
        QCOMPARE(s.prompt.Texts(), std::vector<std::string>{msg::BonusBallsExist});
        // With the filter removed and the items refreshed, a new Bonus Balls editor accepts OK
        // with nothing picked and takes all 12 values.
        RemoveBonusBalls(s.Window().Set().Config());
        s.Window().RefreshItems();
        dlg = s.AddNumberFilter(category::BonusBalls);
        QVERIFY(dlg);
        dlg->Button(CWinningNumbersDlg::OkId)->click();
        QCOMPARE(s.Window().Set().Config().bonusChoice.size(), std::size_t(12));
    }

    // Hot filters through the dialog are the groups the command line rates hot for the same margin, and
    // the back-test rows are the same.
    void hotAndColdFilters() {
        // The command-line output lists the hot groups as "category<tab>slot" lines, then a
        // heading, then the back-test rows.
        Program s(m_work, m_ini, "demo649.lot");
        QVERIFY(s.started);
        const QStringList cli =
            s.Cli({QStringLiteral("hotcold"), QStringLiteral("demo649.lot"), QStringLiteral("hot"),
                   QStringLiteral("--margin"), QStringLiteral("20")});
        QVERIFY(!cli.isEmpty());
        QStringList rows;
        WhenModal<CHotColdDlg>([&rows](CHotColdDlg* dlg) {
            GrabWidget(dlg, QStringLiteral("hot_cold"));
            dlg->MarginSpin()->setValue(20);
            // Set inside the hot-cold callback, before the rating button opens the allow-fail
            // dialog, so it is waiting when that dialog shows.
            WhenModal<CAllowFailDlg>([&rows](CAllowFailDlg* fail) {
                GrabWidget(fail, QStringLiteral("allow_fail"));
                for (int i = 0; i < fail->Rows()->topLevelItemCount(); ++i)
                    rows << fail->Rows()->topLevelItem(i)->data(0, Qt::UserRole).toString();
                fail->UpToSpin()->setValue(2);
                fail->AtLeastSpin()->setValue(1);
                fail->accept();
            });
            dlg->RatingButton(HotColdRating::Hot)->click();
        });
        s.Frame().Execute(cmd::HotColdFilters);
        QCOMPARE(s.Ws().Def().HotColdMargin, 20);
        const FilterConfig& config = s.Window().Set().Config();
        QStringList chosen;
        for (int c = 0; c < GroupCategoryCount; ++c)
            for (int slot = 0; slot < MaxGroups; ++slot)
                if (config.selected[std::size_t(c)][std::size_t(slot)])
                    chosen << QStringLiteral("%1\t%2").arg(c).arg(IsUserCategory(c) ? slot + 1 : slot);
        const int heading = int(cli.indexOf(QStringLiteral("Statistics for hot filters for this lottery")));
        // The heading must exist after at least one group line; everything before it must equal
        // the chosen groups, in the same order.
        QVERIFY(heading > 0);
        QCOMPARE(chosen, cli.mid(0, heading));
        QStringList expectedRows;
        for (const QString& r : cli.mid(heading + 1)) expectedRows << QLatin1Char('\t') + r;
        QCOMPARE(rows, expectedRows);
        // The two spins set in the allow-fail dialog are stored in the filter set, and the set
        // keeps the title "Untitled".
        QCOMPARE(config.allowFailCategories, 2);
        QCOMPARE(config.minFailCategories, 1);
        QCOMPARE(s.Window().Set().Title(), std::string("Untitled"));
    }

    // Hot number sets come from the clipboard only for their own lottery.
    void hotNumberSets() {
        Program s(m_work, m_ini, "demo649.lot");
        QVERIFY(s.started);
        NumberSet set;
        for (int v : {3, 9, 27}) set.members[std::size_t(v)] = 1;
        set.maxCount = 2;
        set.minCount = 1;
        // The set {3, 9, 27} with a maximum of 2 and a minimum of 1 is copied, headed with the
        // lottery's file stem; running the command loads it as the only number set.
        s.Charts().CopyHotNumberSets({set});
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("HotNumSets demo649")));
        s.Frame().Execute(cmd::HotNumberSets);
        const FilterConfig& config = s.Window().Set().Config();
        QCOMPARE(config.numberSets.size(), std::size_t(1));
        QVERIFY(config.numberSets[0].members[27] && config.numberSets[0].maxCount == 2);
        // Text headed with another lottery's name is refused with HotNumSetsWrongLottery, and the
        // loaded sets stay as they were.
        QGuiApplication::clipboard()->setText(QStringLiteral("HotNumSets other;2,1,3,9"));
        s.prompt.shown.clear();
        s.Frame().Execute(cmd::HotNumberSets);
        QCOMPARE(s.prompt.Texts(), std::vector<std::string>{std::string(msg::HotNumSetsWrongLottery)});
        QCOMPARE(config.numberSets.size(), std::size_t(1));
        // An empty clipboard says what the command loads and where the sets are copied.
        QGuiApplication::clipboard()->clear();
        s.prompt.shown.clear();
        s.Frame().Execute(cmd::HotNumberSets);
        QCOMPARE(s.prompt.Texts(), std::vector<std::string>{std::string(msg::HotNumSetsNone)});
        QCOMPARE(config.numberSets.size(), std::size_t(1));
    }

    // The group dialog's columns hold their widest figure apart from the next and from the marker.
    void groupColumnsFitTheirFigures() {
        GroupRow wide;
        wide.every = QStringLiteral("14782.0");
        wide.percent = QStringLiteral("0.9%");
        wide.count = 5581005;
        wide.interval = QStringLiteral("1234.5");
        wide.actual = QStringLiteral("100.0%");
        wide.positions = {1127, 2345, 3456, 4567, 5678};
        wide.overdue = true;
        const QFontMetrics fm(QApplication::font());
        // Each edge is where its column's text ends. Subtracting the text width gives where it
        // starts, which must lie beyond the previous column's edge.
        const auto edges = CGroupStrip::ColumnsFor({wide}, fm);
        const auto texts = CGroupStrip::ColumnTexts(wide);
        QVERIFY(edges[0] - fm.horizontalAdvance(texts[0]) > 8 + 4);  // clear of the 8-pixel marker
        for (std::size_t c = 1; c < edges.size(); ++c)
            QVERIFY(edges[c] - fm.horizontalAdvance(texts[c]) > edges[c - 1]);
        // In the dialog, over the demo's draws: every strip of "Consecutive" keeps its figures apart.
        Program s(m_work, m_ini, "demo649.lot");
        QVERIFY(s.started);
        QVERIFY(s.Window().SelectCategory(category::Consecutive));
        s.Window().Button(CFiltersWindow::AddButtonId)->click();
        CGroupDlg* group = s.Window().GroupDialog();
        QVERIFY(group && group->VisibleBoxes() > 0);
        GrabWidget(group, QStringLiteral("group_dialog_consecutive"));
        const QFontMetrics stripFont(group->Strip(0)->font());
        // The same rule checked on every visible strip of the real dialog, skipping empty figures;
        // each strip must also be wide enough for its last column.
        for (int i = 0; i < group->VisibleBoxes(); ++i) {
            const auto shown = group->Strip(i)->ColumnEdges();
            const auto figures = CGroupStrip::ColumnTexts(group->Strip(i)->Row());
            for (std::size_t c = 1; c < shown.size(); ++c)
                if (!figures[c].isEmpty())
                    QVERIFY(shown[c] - stripFont.horizontalAdvance(figures[c]) > shown[c - 1]);
            QVERIFY(group->Strip(i)->width() >= shown.back());
        }
        group->CancelButton()->click();
        // Narrow figures keep the usual places.
        GroupRow narrow;
        narrow.every = QStringLiteral("8.5");
        const auto usual = CGroupStrip::ColumnsFor({narrow}, fm);
        // A narrow figure leaves the third edge at its usual place: the 8-pixel marker, a 4-pixel
        // gap, then CountAt units of the font.
        QCOMPARE(usual[2], 8 + 4 + CGroupStrip::CountAt * CGroupStrip::Unit(fm));
    }

  private:
    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_work, m_ini;
};

QTEST_MAIN(ChartsTest)
#include "charts_test.moc"
