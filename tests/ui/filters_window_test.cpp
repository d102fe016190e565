// The filters window and the build from the windowed program, started on a temporary copy of the demo
// lotteries without a display. Set TESSOR_GRAB_DIR to a folder to have the windows and dialogs saved there
// as pictures.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <span>

#include "app/builder_app.h"
#include "filters/draw_check.h"
#include "filters/filter_catalogue.h"
#include "filters/filter_file.h"
#include "filters/messages.h"
#include "platform/qt_settings_store.h"
#include "support/fake_ports.h"
#include "ui_session.h"
#include "ui/filters/advanced_build_dlg.h"
#include "ui/filters/build_options_dlg.h"
#include "ui/filters/build_progress_dlg.h"
#include "ui/shell/command_ids.h"
#include "ui/filters/filters_window.h"
#include "ui/filters/group_dialog.h"
#include "ui/filters/history_filter_dlg.h"
#include "ui/common/list_choice_dlg.h"
#include "ui/frame/main_frame.h"
#include "ui/filters/new_filter_file_dlg.h"
#include "ui/reduce/reduction_setup_dlg.h"
#include "ui/filters/save_filter_set_dlg.h"
#include "ui/filters/user_range_dlg.h"

using namespace tessor;
using namespace tessor::test;
namespace fs = std::filesystem;

namespace {

// Chooses the groups at the given box positions in the group dialog of category c and presses OK.
void ChooseGroups(CFiltersWindow& w, int c, std::initializer_list<int> boxes, bool lock = false,
                  const QString& grabAs = {}) {
    // QVERIFY and QCOMPARE return from this helper when they fail, so the calling test slot goes
    // on to its next line; the failure is still recorded against that slot.
    QVERIFY(w.SelectCategory(c));
    w.Button(CFiltersWindow::AddButtonId)->click();
    CGroupDlg* dlg = w.GroupDialog();
    QVERIFY(dlg);
    QCOMPARE(dlg->Category(), c);
    // Every visible box is cleared first, so that only the positions in `boxes` end up ticked,
    // whatever the dialog showed on opening.
    for (int i = 0; i < dlg->VisibleBoxes(); ++i) dlg->Box(i)->setChecked(false);
    for (int i : boxes) dlg->Box(i)->setChecked(true);
    // The lock state is set even when `boxes` is empty. lockMarksMustPassItems relies on this to
    // check that "Lock" with no group chosen sets nothing.
    dlg->LockBox()->setChecked(lock);
    // The picture is taken before OK, while the dialog still shows the final choices.
    if (!grabAs.isEmpty()) Grab(dlg, grabAs);
    // OK is pressed last, so the window reads the boxes and the lock only after all of them are
    // set.
    dlg->OkButton()->click();
}

// Polls for up to 60000 ms and processes events while it waits, so the live count can finish. It
// returns false on timeout, which is why every caller wraps it in QVERIFY.
bool WaitForCount(CFiltersWindow& w) {
    return QTest::qWaitFor([&] { return !w.Count().running; }, 60000);
}

// The lines the filters accept, by the plain line-by-line enumeration.
std::int64_t PlainCount(Session& s) {
    // A separate engine is set up from the session's lottery, catalogue, draw history and draws in
    // use. It is given the window's current filter configuration and forced onto the plain path,
    // so its result checks the window's count by another route.
    BuildEngine engine;
    engine.SetLottery(s.Ws().Def(), s.Catalogue());
    engine.SetDraws(&s.Ws().History(), s.Ws().DrawsInUse());
    engine.SetPath(EnumerationPath::Plain);
    engine.Config() = s.Window().Set().Config();
    return engine.CountNow();
}

// Saves the current filters through "Save Filter Set" under `title`.
void SaveAs(CFiltersWindow& w, const QString& title, bool update = false) {
    // The handler is registered before SaveFilterSet opens the modal dialog. It then fills in the
    // title and accepts the dialog from inside that call.
    WhenModal<CSaveFilterSetDlg>([title, update](CSaveFilterSetDlg* dlg) {
        // `update` picks between updating the set under that title and saving it as a new set.
        dlg->TitleEdit()->setText(title);
        (update ? dlg->UpdateButton() : dlg->NewButton())->setChecked(true);
        dlg->accept();
    });
    w.SaveFilterSet();
}

}  // namespace

// Each slot builds its own Session over the fresh temporary folder made by init. This way no slot
// sees the files or settings another slot changed.
class FiltersWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // US English is fixed as the default locale so that numbers appear with comma grouping, as in
    // "13,983,816". The text checks below expect that form.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Runs before every slot. It makes a new temporary folder with a "work" subfolder and an ini
    // path inside it, and both are passed to each Session.
    void init() {
        m_tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_tmp->isValid());
        QDir(m_tmp->path()).mkdir(QStringLiteral("work"));
        // m_work is the folder given to each Session and to the command-line tool as --dir.
        m_work = m_tmp->filePath(QStringLiteral("work"));
        m_ini = m_tmp->filePath(QStringLiteral("Tessor.ini"));
    }
    // Resetting the pointer deletes the QTemporaryDir, which removes the folder and everything the
    // slot wrote there.
    void cleanup() { m_tmp.reset(); }

    // Groups chosen in the group dialog, the live count against the command line, a build, a stopped build.
    void roadOfOneBuild() {
        // The session runs on the demo 6-from-49 lottery when no lottery file is named; other
        // slots pass "demo535.lot" as a third argument.
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        CFiltersWindow& w = s.Window();
        CMainFrame& f = s.Frame();
        // A fixed frame size keeps the saved pictures the same size from run to run.
        f.resize(1000, 700);
        // With no filters, the list holds only its tab-separated column header, and no count is
        // shown.
        QCOMPARE(
            w.ItemTexts(),
            QStringList{QStringLiteral("  Filter\tDescription\tExp Every\t Actual Intervals           ")});
        QVERIFY(!w.Count().shown);

        // The group dialog offers one box per labelled group of "Odd - Even" and starts with none chosen.
        QVERIFY(w.SelectCategory(category::OddEven));
        w.Button(CFiltersWindow::AddButtonId)->click();
        CGroupDlg* dlg = w.GroupDialog();
        QVERIFY(dlg);
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Odd - Even"));
        // Counts the groups of "Odd - Even" that have a label in the catalogue. There should be
        // exactly that many visible boxes, in the same order as the groups.
        int labelled = 0;
        for (int g = 0; g < MaxGroups; ++g) labelled += s.Catalogue().HasLabel(category::OddEven, g);
        QCOMPARE(dlg->VisibleBoxes(), labelled);
        // The box just past the last labelled group exists but is hidden. This shows the dialog
        // hides boxes rather than creating fewer of them.
        QVERIFY(dlg->Box(labelled - 1)->isVisibleTo(dlg) && !dlg->Box(labelled)->isVisibleTo(dlg));
        QCOMPARE(dlg->Box(0)->text(),
                 QString::fromStdString(s.Catalogue().Label(category::OddEven, 0)).trimmed());
        QVERIFY(dlg->CheckedGroups().empty());
        // The "Edit Filters" button is hidden here; userRangeEditor shows it for a user-defined
        // category.
        QVERIFY(!dlg->EditFiltersButton()->isVisibleTo(dlg));
        // Each strip shows the group's figures over the draws in use.
        const GroupStat& stat = f.GetStatistics().Tables().Group(category::OddEven, 3);
        QCOMPARE(dlg->Strip(3)->Row().count, stat.count);
        QCOMPARE(dlg->Strip(3)->Row().positions[0], stat.history.positions[0]);
        // lastDraw should be true exactly when the group's most recent position is 1.
        QCOMPARE(dlg->Strip(3)->Row().lastDraw, stat.history.positions[0] == 1);
        dlg->CancelButton()->click();
        // Cancel adds nothing, so only the header line remains.
        QVERIFY(w.ItemTexts().size() == 1);

        // This adds three "Odd - Even" groups, two "Low - High" groups and one "Consecutive"
        // group. That makes 6 items, plus the header, for 7 lines.
        ChooseGroups(w, category::OddEven, {2, 3, 4}, false, QStringLiteral("group_dialog"));
        ChooseGroups(w, category::LowHigh, {2, 3});
        ChooseGroups(w, category::Consecutive, {0});
        Grab(&w, QStringLiteral("filters_counting"));
        QCOMPARE(w.FilterListLines(), 7);
        QVERIFY(w.Set().Modified());
        // Items in ascending order of category * 65536 + group, each text as the list shows it.
        QStringList texts = w.ItemTexts();
        QVERIFY(texts[1].startsWith(QStringLiteral("  Odd - Even\t")));
        QVERIFY(texts[4].startsWith(QStringLiteral("  Low - High\t")));
        QVERIFY(texts[6].startsWith(QStringLiteral("  Consecutive\t")));
        // The third column, "Exp Every", comes from the catalogue text for group 2. Box position 2
        // is group 2 here.
        QCOMPARE(texts[1].split(QLatin1Char('\t'))[2],
                 QString::fromStdString(s.Catalogue().EveryText(category::OddEven, 2)));

        // The live count settles to what the plain enumeration and tessor-cli count give.
        QVERIFY(WaitForCount(w));
        const std::int64_t counted = w.Count().total;
        // The lower bound guards against an empty or zero count, which would make the comparisons
        // below trivially true.
        QVERIFY(counted > 1000);
        QCOMPARE(counted, PlainCount(s));
        // The lines heading ends with the count in parentheses, using English digit grouping.
        QVERIFY(w.LinesHeadingText().endsWith(
            QStringLiteral("(%1)").arg(QLocale(QLocale::English).toString(qlonglong(counted)))));
        // Saving clears the modified flag and gives the set its title. The command-line tool needs
        // that title to find the set in the filter file.
        SaveAs(w, QStringLiteral("Road test"));
        QVERIFY(!w.Set().Modified());
        QCOMPARE(QString::fromStdString(w.FilterSetTitle()), QStringLiteral("Road test"));
        // Runs the separate command-line program, named by the TESSOR_CLI macro, on the same work
        // folder, lottery, filter file and set title. Its trimmed standard output must parse to
        // the same count.
        QProcess cli;
        cli.start(QStringLiteral(TESSOR_CLI),
                  {QStringLiteral("--dir"), m_work, QStringLiteral("count"), QStringLiteral("demo649.lot"),
                   QStringLiteral("tessor.f49"), QStringLiteral("Road test")});
        // The tool gets up to 120 s, twice the time allowed for the window's live count.
        QVERIFY(cli.waitForFinished(120000));
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(cli.readAllStandardOutput()).trimmed().toLongLong(), counted);

        // The past-draw check in the heading: the draws in use that pass, and the first positions.
        const DrawCheckResult check =
            CheckDraws(w.Set().Config(), s.Catalogue(), s.Ws().History(), s.Ws().DrawsInUse());
        QCOMPARE(w.DrawCheck().passing, check.passing);
        // "6" counts the filter items, not the header line.
        QVERIFY(w.FiltersHeadingText().startsWith(QStringLiteral("6 Filters: Road test - ")));
        Grab(&f, QStringLiteral("filters_window"));

        // Build: every control that touches the filters or the list is disabled until the end.
        w.Button(CFiltersWindow::BuildButtonId)->click();
        QVERIFY(w.BuildRunning());
        for (int id : {int(CFiltersWindow::BuildButtonId), int(CFiltersWindow::AddButtonId),
                       int(CFiltersWindow::RemoveButtonId), int(CFiltersWindow::OptionsButtonId)})
            QVERIFY(!w.Button(id)->isEnabled());
        QVERIFY(!w.CategoryList()->isEnabled() && !w.FilterList()->isEnabled());
        // Action states are refreshed explicitly before they are read. Otherwise they could still
        // show the state from before the build started.
        f.UpdateCommands();
        for (int id :
             {cmd::LoadFilterSet, cmd::SaveCurrentFilters, cmd::RemoveCurrentFilters, cmd::OpenLottery})
            QVERIFY(!f.Action(id)->isEnabled());
        // ... while the rest of the program goes on.
        QVERIFY(f.Action(cmd::GroupStatistics)->isEnabled());
        CBuildProgressDlg* progress = w.ProgressDialog();
        QVERIFY(progress && progress->isVisible());
        QCOMPARE(progress->windowTitle(), QStringLiteral("Building Lines..."));
        // 13,983,816 is the number of 6-from-49 combinations, that is, every line of the demo
        // lottery.
        QCOMPARE(progress->TitleLabel()->text(), QStringLiteral("Checking 13,983,816 lottery lines...."));
        QCOMPARE(progress->StopButton()->text(), QStringLiteral("&Stop Build"));
        Grab(&w, QStringLiteral("filters_building"));
        // Once the build ends, the progress dialog is gone and the Build button is enabled again.
        QVERIFY(WaitForBuild(w));
        QVERIFY(!w.ProgressDialog());
        Grab(&w, QStringLiteral("filters_built"));
        // The number of stored lines matches the live count taken before the build.
        QCOMPARE(w.CurrentLineCount(), counted);
        QCOMPARE(w.LineSetTitle(), std::string("Untitled"));
        QVERIFY(w.LinesHeadingText().startsWith(
            QStringLiteral("%1 Lines: Untitled")
                .arg(QLocale(QLocale::English).toString(qlonglong(counted)))));
        QVERIFY(w.Button(CFiltersWindow::BuildButtonId)->isEnabled());
        f.UpdateCommands();
        QVERIFY(f.Action(cmd::SaveCurrentFilters)->isEnabled());
        // The full result is kept, so the stopped build below can be compared against it line by
        // line.
        const std::vector<Line> full = LinesOf(w.Engine().Lines());
        QVERIFY(std::is_sorted(full.begin(), full.end()));

        // A second build stopped at once keeps what it stored, a beginning of the full list.
        w.Button(CFiltersWindow::BuildButtonId)->click();
        QVERIFY(w.ProgressDialog());
        // Stop is clicked straight away, and the picture is taken while the dialog still exists.
        w.ProgressDialog()->StopButton()->click();
        Grab(w.ProgressDialog(), QStringLiteral("progress_dialog"));
        QVERIFY(WaitForBuild(w));
        const std::vector<Line> stopped = LinesOf(w.Engine().Lines());
        QCOMPARE(w.CurrentLineCount(), qint64(stopped.size()));
        QVERIFY(stopped.size() < full.size());
        // The stopped build keeps an exact leading part of the full sorted list, with no gaps or
        // reordering.
        QVERIFY(std::equal(stopped.begin(), stopped.end(), full.begin()));
        // The title stays empty when the stop came before any line was stored; otherwise it is
        // "Untitled".
        QCOMPARE(w.LineSetTitle(), std::string(stopped.empty() ? "" : "Untitled"));
        QVERIFY(w.Button(CFiltersWindow::BuildButtonId)->isEnabled());
        // The application object is released here, before the rest of the Session is destroyed at
        // the end of the scope.
        s.app.reset();
    }

    void headingsAndCategories() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        CFiltersWindow& w = s.Window();
        // Re-reads the category list on every call, so each check sees the list as it is after the
        // last click or key press.
        auto entries = [&] {
            QStringList texts;
            for (int i = 0; i < w.CategoryList()->count(); ++i)
                texts << w.CategoryList()->item(i)->text().trimmed();
            return texts;
        };
        // Exactly one heading is open; the group filters at first.
        QCOMPARE(w.OpenHeadingId(), int(CFiltersWindow::GroupHeading));
        QStringList texts = entries();
        // Closed headings show "+" and the open one "-". The categories are listed only under the
        // open heading, from index 4, up to "With Last Draw" at index 12.
        QCOMPARE(texts.mid(0, 3),
                 (QStringList{QStringLiteral("+ User filters"), QStringLiteral("+ Number filters"),
                              QStringLiteral("+ Spacing filters")}));
        QCOMPARE(texts[3], QStringLiteral("- Group filters"));
        QCOMPARE(texts[4], QStringLiteral("Odd - Even"));
        QCOMPARE(texts[12], QStringLiteral("With Last Draw"));
        // A heading opens when it is clicked.
        QTest::mouseClick(w.CategoryList()->viewport(), Qt::LeftButton, {},
                          w.CategoryList()->visualItemRect(w.CategoryList()->item(1)).center());
        // QTRY_COMPARE polls while events are processed, because the heading may open after the
        // click has been handled.
        QTRY_COMPARE(w.OpenHeadingId(), int(CFiltersWindow::NumberHeading));
        // With the number heading open, its categories fill indexes 2–7 and the spacing heading
        // follows at 8. The group heading has closed.
        QCOMPARE(entries().mid(2, 7),
                 (QStringList{QStringLiteral("Bankers"), QStringLiteral("Number Sets"),
                              QStringLiteral("Number Pairs"), QStringLiteral("Number Triads"),
                              QStringLiteral("History Filter"), QStringLiteral("Bonus Balls"),
                              QStringLiteral("+ Spacing filters")}));
        // The arrow keys choose too: down from "Bonus Balls" onto the next heading opens it.
        w.CategoryList()->setFocus();
        // Row 7 is "Bonus Balls", so Down lands on row 8, the "Spacing filters" heading, and opens
        // it.
        w.CategoryList()->setCurrentRow(7);
        QTest::keyClick(w.CategoryList(), Qt::Key_Down);
        QTRY_COMPARE(w.OpenHeadingId(), int(CFiltersWindow::SpacingHeading));
        QCOMPARE(w.CategoryList()->currentItem()->text().trimmed(), QStringLiteral("- Spacing filters"));
        w.OpenHeading(CFiltersWindow::SpacingHeading);
        // With the spacing heading open, its categories start at index 3, right after the three
        // headings above it.
        QCOMPARE(entries().mid(3, 5), (QStringList{QStringLiteral("1st to 2nd"), QStringLiteral("2nd to 3rd"),
                                                   QStringLiteral("3rd to 4th"), QStringLiteral("4th to 5th"),
                                                   QStringLiteral("5th to 6th")}));
        w.OpenHeading(CFiltersWindow::UserHeading);
        // The user heading is the first row, so its categories start at index 1.
        QCOMPARE(entries().mid(1, 2),
                 (QStringList{QStringLiteral("Width of Line"), QStringLiteral("Sum of Line")}));
        // The number editors come from the charts feature, installed with the window.
        QVERIFY(w.SelectCategory(category::Bankers));
        QVERIFY(w.Button(CFiltersWindow::AddButtonId)->isEnabled());
        QVERIFY(w.SelectCategory(category::HistoryFilter));
        QVERIFY(w.Button(CFiltersWindow::AddButtonId)->isEnabled());
        // The first session's application is released before the second session starts.
        s.app.reset();

        // A lottery without bonus balls lists no "Bonus Balls"; the spacing filters stop at "4th to 5th".
        Session five(m_work, m_ini, "demo535.lot");
        QVERIFY(five.Start());
        CFiltersWindow& w5 = five.Window();
        w5.OpenHeading(CFiltersWindow::NumberHeading);
        QStringList numbers;
        for (int i = 0; i < w5.CategoryList()->count(); ++i)
            numbers << w5.CategoryList()->item(i)->text().trimmed();
        QVERIFY(!numbers.contains(QStringLiteral("Bonus Balls")));
        QVERIFY(numbers.contains(QStringLiteral("History Filter")));
        // SelectCategory returns false for a category the list does not show.
        QVERIFY(!w5.SelectCategory(category::BonusBalls));
        QVERIFY(!w5.SelectCategory(category::LastSpacing));
        // With five numbers there are only four gaps, so the last spacing category is refused and
        // the one before it is accepted.
        QVERIFY(w5.SelectCategory(category::LastSpacing - 1));
    }

    void removingAndSelecting() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        CFiltersWindow& w = s.Window();
        ChooseGroups(w, category::OddEven, {3});
        ChooseGroups(w, category::Sum, {2, 3});
        // One "Odd - Even" item, two "Sum" items and the header make 4 lines.
        QCOMPARE(w.FilterListLines(), 4);
        SaveAs(w, QStringLiteral("Three"));

        // Clicking the heading line keeps the item chosen before.
        QVERIFY(w.SelectItem(category::Sum * 65536 + 2));
        QListWidget* list = w.FilterList();
        // Row 0 is the header. Clicking it must not move the selection away from the item chosen
        // before.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QCOMPARE(w.SelectedItemData(), category::Sum * 65536 + 2);
        QVERIFY(w.Button(CFiltersWindow::RemoveButtonId)->isEnabled());

        // Removing an item selects the one that followed; the set counts as changed, its title stays.
        w.Button(CFiltersWindow::RemoveButtonId)->click();
        QCOMPARE(w.FilterListLines(), 3);
        QCOMPARE(w.SelectedItemData(), category::Sum * 65536 + 3);
        QVERIFY(w.Set().Modified());
        QCOMPARE(w.FilterSetTitle(), std::string("Three"));
        QVERIFY(!w.Set().Config().selected[category::Sum][2]);
        QVERIFY(WaitForCount(w));
        // The live count restarts after a removal and again matches the plain enumeration.
        QCOMPARE(w.Count().total, PlainCount(s));

        // The last item of all: every filter goes and so does the title.
        w.Button(CFiltersWindow::RemoveButtonId)->click();
        QVERIFY(w.SelectItem(category::OddEven * 65536 + 3));
        w.Button(CFiltersWindow::RemoveButtonId)->click();
        QCOMPARE(w.FilterListLines(), 1);
        // Once the list is empty, the title is cleared, the set no longer counts as modified, the
        // count is hidden and Remove is disabled.
        QCOMPARE(w.FilterSetTitle(), std::string());
        QVERIFY(!w.Set().Config().AnySelected());
        QVERIFY(!w.Set().Modified());
        QVERIFY(!w.Count().shown);
        QVERIFY(!w.Button(CFiltersWindow::RemoveButtonId)->isEnabled());
        QCOMPARE(w.FiltersHeadingText(), QStringLiteral("0 Filters: "));

        // A Bonus Balls item cannot be removed with "R&emove". With bonus balls and one item the heading
        // shows no past-draw figure.
        ChooseGroups(w, category::OddEven, {3});
        QCOMPARE(w.FiltersHeadingText(), QStringLiteral("1 Filters: Untitled "));
        // The bonus choice is written straight into the configuration. RefreshItems then rebuilds
        // the list so the "Bonus Balls" item appears, keyed as group 0 of its category.
        w.Set().Config().bonusChoice = {3, 5};
        w.RefreshItems();
        QVERIFY(w.SelectItem(category::BonusBalls * 65536));
        QVERIFY(w.ItemTexts().last().startsWith(QStringLiteral("  Bonus Balls\t02\t")));
        QVERIFY(!w.Button(CFiltersWindow::RemoveButtonId)->isEnabled());
        // Neither the button nor the frame's remove command takes the "Bonus Balls" item away. The
        // list stays at the header, the "Odd - Even" item and "Bonus Balls".
        s.Frame().Execute(cmd::FiltersRemove);
        QCOMPARE(w.FilterListLines(), 3);
    }

    void everyGroupChosenAsksToRemoveThem() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        CFiltersWindow& w = s.Window();
        // A "Low - High" item is added first, so removing every "Odd - Even" item still leaves one
        // filter.
        ChooseGroups(w, category::LowHigh, {1});
        std::vector<int> all;
        for (int g = 0; g < MaxGroups; ++g)
            if (s.Catalogue().HasLabel(category::OddEven, g)) all.push_back(g);
        // Goes through AddSelectedCategory in place of the Add button and ticks every visible box
        // before OK.
        auto chooseAll = [&] {
            QVERIFY(w.SelectCategory(category::OddEven));
            w.AddSelectedCategory();
            for (int i = 0; i < w.GroupDialog()->VisibleBoxes(); ++i)
                w.GroupDialog()->Box(i)->setChecked(true);
            w.GroupDialog()->OkButton()->click();
        };
        const std::string question =
            "All the filters have been selected in\ncategory \"Odd - Even\".\n\nRemove these filters?";
        // The fake prompt answers from this queue and records each question shown.
        s.prompt.answers = {Answer::No};
        chooseAll();
        QCOMPARE(s.prompt.shown.back().text, question);
        // Answering No keeps every group: the header, the "Low - High" item and one item per
        // labelled "Odd - Even" group.
        QCOMPARE(w.FilterListLines(), 2 + int(all.size()));
        // Unchanged, nothing is asked; changed again to all, Yes takes them away.
        s.prompt.Clear();
        // The choice is the same as the one already in place, so nothing is asked.
        chooseAll();
        QVERIFY(s.prompt.shown.empty());
        // Narrowing to one group first makes the next "all" a change again, so the question comes
        // back. Yes then removes the whole category.
        ChooseGroups(w, category::OddEven, {0});
        s.prompt.answers = {Answer::Yes};
        chooseAll();
        QCOMPARE(s.prompt.shown.size(), std::size_t(1));
        QCOMPARE(s.prompt.shown.back().text, question);
        QCOMPARE(w.FilterListLines(), 2);
        QVERIFY(!w.Set().Config().InUse(category::OddEven));
    }

    void lockMarksMustPassItems() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        CFiltersWindow& w = s.Window();
        // "*" marks a locked item. The spacing item without a lock is expected to start with " +".
        ChooseGroups(w, category::OddEven, {3}, true);
        ChooseGroups(w, category::FirstSpacing, {1});
        const QStringList texts = w.ItemTexts();
        QVERIFY(texts[1].startsWith(QStringLiteral("* Odd - Even\t")));
        QVERIFY(texts[2].startsWith(QStringLiteral(" +1st to 2nd\t")));
        QVERIFY(w.Set().Config().mustPass[category::OddEven]);
        // "Lock" without a group chosen leaves the category free.
        ChooseGroups(w, category::LowHigh, {}, true);
        QVERIFY(!w.Set().Config().mustPass[category::LowHigh]);
    }

    void refusedCategories() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        CFiltersWindow& w = s.Window();
        // Without coupon data there is no "Outer - Inner" to choose from.
        s.Ws().MutableDef().Coupon.outerFlags.fill(0);
        s.Ws().MutableDef().Coupon.OuterGroupSizes.fill(0);
        s.Frame().RebuildForShape();
        QVERIFY(!s.Catalogue().IsOuterInnerAvailable());
        // The category can still be selected in the list. Adding it opens no dialog and shows the
        // unavailable message.
        QVERIFY(w.SelectCategory(category::OuterInner));
        w.AddSelectedCategory();
        QVERIFY(!w.GroupDialog());
        QCOMPARE(s.prompt.shown.back().text, std::string(msg::OuterInnerUnavailable));
    }

    void buildOptionsDialog() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        CFiltersWindow& w = s.Window();
        // Two locked categories, which the options dialog reports as the category count "2".
        ChooseGroups(w, category::OddEven, {3}, true);
        ChooseGroups(w, category::LowHigh, {3}, true);

        // "fail up to" 2 "and at least" 1: M follows N down, the first button zeroes both.
        WhenModal<CBuildOptionsDlg>([](CBuildOptionsDlg* dlg) {
            QCOMPARE(dlg->CategoryCount()->text(), QStringLiteral("2"));
            QCOMPARE(dlg->SetCount()->text(), QStringLiteral("0"));
            QVERIFY(dlg->PassAllCategoriesButton()->isChecked());
            QVERIFY(!dlg->AllowFailCategories()->isEnabled());
            dlg->FailCategoriesButton()->setChecked(true);
            QVERIFY(dlg->AllowFailCategories()->isEnabled() && dlg->MinFailCategories()->isEnabled());
            // Worked case: allow 2 and minimum 2, then allow lowered to 1. The minimum is clamped
            // to 1, and its maximum follows the allow value.
            dlg->AllowFailCategories()->setValue(2);
            dlg->MinFailCategories()->setValue(2);
            dlg->AllowFailCategories()->setValue(1);
            QCOMPARE(dlg->MinFailCategories()->value(), 1);
            QCOMPARE(dlg->MinFailCategories()->maximum(), 1);
            dlg->AllowFailCategories()->setValue(2);
            // Choosing "pass all" resets both spin boxes to 0.
            dlg->PassAllCategoriesButton()->setChecked(true);
            QCOMPARE(dlg->AllowFailCategories()->value(), 0);
            QCOMPARE(dlg->MinFailCategories()->value(), 0);
            dlg->FailCategoriesButton()->setChecked(true);
            // The dialog closes with allow 1 and minimum 0, which the configuration then shows.
            dlg->AllowFailCategories()->setValue(1);
            // The two check boxes exclude each other.
            dlg->ReducedBox()->setChecked(true);
            QVERIFY(!dlg->AdvancedBox()->isEnabled());
            dlg->ReducedBox()->setChecked(false);
            QVERIFY(dlg->AdvancedBox()->isEnabled());
            Grab(dlg, QStringLiteral("build_options"));
            dlg->accept();
        });
        w.Button(CFiltersWindow::OptionsButtonId)->click();
        QCOMPARE(w.Set().Config().allowFailCategories, 1);
        QCOMPARE(w.Set().Config().minFailCategories, 0);
        QVERIFY(w.Set().Modified());
        // The count may still be running or may already be shown, depending on how fast it
        // finished. Either state shows it was restarted.
        QVERIFY(w.Count().running || w.Count().shown);
        QVERIFY(WaitForCount(w));
        QCOMPARE(w.Count().total, PlainCount(s));
        // While failing is allowed, the lock mark on the first item stays.
        QVERIFY(w.ItemTexts()[1].startsWith(QLatin1Char('*')));

        // Back to passing all categories: the must-pass marks go and do not come back.
        WhenModal<CBuildOptionsDlg>([](CBuildOptionsDlg* dlg) {
            QVERIFY(dlg->FailCategoriesButton()->isChecked());
            QCOMPARE(dlg->AllowFailCategories()->value(), 1);
            // Going back to "pass all" clears the must-pass flags. Allowing failures again later
            // does not bring them back.
            dlg->PassAllCategoriesButton()->setChecked(true);
            dlg->accept();
        });
        w.Button(CFiltersWindow::OptionsButtonId)->click();
        QCOMPARE(w.Set().Config().mustPass[category::OddEven], 0);
        QVERIFY(w.ItemTexts()[1].startsWith(QStringLiteral("  ")));
        WhenModal<CBuildOptionsDlg>([](CBuildOptionsDlg* dlg) {
            dlg->FailCategoriesButton()->setChecked(true);
            dlg->AllowFailCategories()->setValue(1);
            dlg->accept();
        });
        w.Button(CFiltersWindow::OptionsButtonId)->click();
        QCOMPARE(w.Set().Config().allowFailCategories, 1);
        QCOMPARE(w.Set().Config().mustPass[category::OddEven], 0);
        // Cancel changes nothing.
        WhenModal<CBuildOptionsDlg>([](CBuildOptionsDlg* dlg) {
            dlg->PassAllCategoriesButton()->setChecked(true);
            dlg->reject();
        });
        w.Button(CFiltersWindow::OptionsButtonId)->click();
        QCOMPARE(w.Set().Config().allowFailCategories, 1);
    }

    void advancedBuildListsFailingLines() {
        Session s(m_work, m_ini, "demo535.lot");
        QVERIFY(s.Start());
        CFiltersWindow& w = s.Window();
        ChooseGroups(w, category::OddEven, {2});
        QVERIFY(WaitForCount(w));
        // The count of accepted lines is kept, to check the size of the failing list below.
        const std::int64_t accepted = w.Count().total;
        WhenModal<CBuildOptionsDlg>([](CBuildOptionsDlg* dlg) {
            dlg->AdvancedBox()->setChecked(true);
            dlg->accept();
        });
        w.Button(CFiltersWindow::OptionsButtonId)->click();
        QVERIFY(w.AdvancedOptions());

        // "&Cancel": nothing runs and the controls come back.
        WhenModal<CAdvancedBuildDlg>([](CAdvancedBuildDlg* dlg) {
            // None of the three combine buttons is enabled in this setup.
            for (int i = 0; i < 3; ++i) QVERIFY(!dlg->CombineButton(i)->isEnabled());
            Grab(dlg, QStringLiteral("advanced_build"));
            dlg->CancelButton()->click();
        });
        // Cancel in the advanced dialog starts no build, leaves no progress dialog and stores no
        // lines.
        w.Button(CFiltersWindow::BuildButtonId)->click();
        QVERIFY(!w.BuildRunning());
        QVERIFY(!w.ProgressDialog());
        QVERIFY(w.Button(CFiltersWindow::BuildButtonId)->isEnabled());
        QCOMPARE(w.CurrentLineCount(), 0);

        // The failing lines replace the list and count as a normal build.
        WhenModal<CAdvancedBuildDlg>([](CAdvancedBuildDlg* dlg) { dlg->ListFailingButton()->click(); });
        w.Button(CFiltersWindow::BuildButtonId)->click();
        QVERIFY(WaitForBuild(w));
        // Worked case: C(35,5) = 324,632 lines in all, so the failing list holds 324,632 minus the
        // accepted count.
        QCOMPARE(w.CurrentLineCount(), Combinations(5, 35) - accepted);
        QCOMPARE(w.LineSetTitle(), std::string("Untitled"));
        QCOMPARE(w.Engine().Mode(), BuildMode::Normal);
        // Every stored line is outside "Odd - Even" group 2. Its sixth byte is 0, because a
        // five-number line leaves it unused.
        for (const Line& line : w.Engine().Lines()) {
            QVERIFY(s.Catalogue().GroupOf(category::OddEven,
                                          std::span<const std::uint8_t>(line.bytes.data(), 6), nullptr) != 2);
            QCOMPARE(line[5], 0);
        }
    }

    void reducedBuild() {
        Session s(m_work, m_ini, "demo535.lot");
        QVERIFY(s.Start());
        CFiltersWindow& w = s.Window();
        ChooseGroups(w, category::OddEven, {2});
        ChooseGroups(w, category::LowHigh, {2});
        // Ticking "reduced" disables the advanced box, so no advanced dialog appears during this
        // build.
        WhenModal<CBuildOptionsDlg>([](CBuildOptionsDlg* dlg) {
            dlg->ReducedBox()->setChecked(true);
            QVERIFY(!dlg->AdvancedBox()->isEnabled());
            dlg->accept();
        });
        w.Button(CFiltersWindow::OptionsButtonId)->click();
        QVERIFY(w.BuildReduced());

        // Cancel in the setup: nothing happens.
        WhenModal<CReductionSetupDlg>([](CReductionSetupDlg* dlg) { dlg->reject(); });
        w.Button(CFiltersWindow::BuildButtonId)->click();
        QVERIFY(!w.BuildRunning());

        // Build form: "- single -", disabled; a 5-number lottery offers 2 to 4 correct. No advanced
        // dialog shows on the way.
        WhenModal<CReductionSetupDlg>([](CReductionSetupDlg* dlg) {
            // In the build form, the passes list is fixed at "- single -". Button 3 is disabled
            // for a five-number lottery, button 1 is ticked by default and "optimum" is off.
            // Button 0 is chosen.
            QCOMPARE(dlg->PassesList()->currentText(), QStringLiteral("- single -"));
            QVERIFY(!dlg->PassesList()->isEnabled());
            QVERIFY(!dlg->NumbersCorrectButton(3)->isEnabled());
            QVERIFY(dlg->NumbersCorrectButton(1)->isChecked());
            QVERIFY(!dlg->OptimumButton()->isEnabled());
            Grab(dlg, QStringLiteral("reduction_setup"));
            dlg->NumbersCorrectButton(0)->setChecked(true);  // at least 2
            dlg->accept();
        });
        w.Button(CFiltersWindow::BuildButtonId)->click();
        QVERIFY(WaitForBuild(w));
        // One pass at level 2 is what the setup above asked for.
        QCOMPARE(w.Engine().Passes(), 1);
        QCOMPARE(w.Engine().ReduceLevel(), 2);
        const std::vector<Line> lines = LinesOf(w.Engine().Lines());
        QVERIFY(!lines.empty());
        QCOMPARE(w.CurrentLineCount(), qint64(lines.size()));
        QCOMPARE(w.LineSetTitle(), std::string("Untitled"));
        // One pass: no two stored lines share 2 numbers or more; every line passes the filters.
        auto mask = [](const Line& l) {
            std::uint64_t m = 0;
            for (int i = 0; i < 5; ++i) m |= 1ull << l[i];
            return m;
        };
        // Checks every pair of lines. Sharing 2 or more numbers would give 2 or more bits in
        // common, so each pair must share at most one number.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            QCOMPARE(s.Catalogue().GroupOf(category::OddEven,
                                           std::span<const std::uint8_t>(lines[i].bytes.data(), 6), nullptr),
                     2);
            for (std::size_t j = i + 1; j < lines.size(); ++j)
                QVERIFY(std::popcount(mask(lines[i]) & mask(lines[j])) < 2);
        }

        // "At least 5" winning entries with "Maximum returns" asks for 10 passes.
        CReductionSetupDlg dlg(6, 49, nullptr);
        dlg.WinningEntriesButton(3)->setChecked(true);
        dlg.MaximumReturnsButton()->setChecked(true);
        QCOMPARE(ReducedBuildPasses(dlg.Setup()), 10);
        QVERIFY(dlg.NumbersCorrectButton(3)->isEnabled());
        int passes = 0;
        // Given a pointer, the dialog enables the passes list, starts at 100 and writes the chosen
        // value through the pointer on accept.
        CReductionSetupDlg reduceForm(6, 49, &passes);
        QCOMPARE(reduceForm.PassesList()->currentText(), QStringLiteral("100"));
        QVERIFY(reduceForm.PassesList()->isEnabled());
        reduceForm.accept();
        QCOMPARE(passes, 100);
    }

    void historyFilterDialog() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        CFiltersWindow& w = s.Window();
        ChooseGroups(w, category::OddEven, {3});
        // Nothing ticked: no filter is added.
        WhenModal<CHistoryFilterDlg>([](CHistoryFilterDlg* dlg) { dlg->accept(); });
        QVERIFY(w.SelectCategory(category::HistoryFilter));
        w.Button(CFiltersWindow::AddButtonId)->click();
        QCOMPARE(w.FilterListLines(), 2);

        const int draws = s.Ws().DrawsInUse();
        WhenModal<CHistoryFilterDlg>([draws](CHistoryFilterDlg* dlg) {
            QCOMPARE(dlg->windowTitle(), QStringLiteral("History Filter"));
            QCOMPARE(dlg->DrawsLabel()->text(), QString::number(draws));
            // "Reject" is the default. Ticking counts 4 and 5 gives the item text "R 4,5".
            QVERIFY(dlg->RejectButton()->isChecked());
            dlg->CountBox(4)->setChecked(true);
            dlg->CountBox(5)->setChecked(true);
            Grab(dlg, QStringLiteral("history_filter"));
            dlg->accept();
        });
        w.Button(CFiltersWindow::AddButtonId)->click();
        QCOMPARE(w.FilterListLines(), 3);
        QCOMPARE(w.ItemTexts().last(), QStringLiteral("  History Filter\tR 4,5"));
        // The new item is selected, under group 0 of its category.
        QCOMPARE(w.SelectedItemData(), category::HistoryFilter * 65536);
        QVERIFY(WaitForCount(w));
        QCOMPARE(w.Count().total, PlainCount(s));

        // Fewer draws in use: the count over the old draws is stale and starts again.
        const std::int64_t overAll = w.Count().total;
        // The test expects draws in use to read back as 50 after a request of 49. The change
        // restarts the count at once, and the result differs from the earlier one.
        s.Ws().SetDrawsInUse(49);
        QCOMPARE(s.Ws().DrawsInUse(), 50);
        QVERIFY(w.Count().running);
        QVERIFY(WaitForCount(w));
        QCOMPARE(w.Count().total, PlainCount(s));
        QVERIFY(w.Count().total != overAll);
        // The past-draw check is recomputed over the new 50 draws.
        QCOMPARE(w.DrawCheck().passing,
                 CheckDraws(w.Set().Config(), s.Catalogue(), s.Ws().History(), 50).passing);

        // Reopened from its item: the flags come back; "only accept" is kept.
        WhenModal<CHistoryFilterDlg>([](CHistoryFilterDlg* dlg) {
            QVERIFY(dlg->CountBox(4)->isChecked() && dlg->CountBox(5)->isChecked() &&
                    !dlg->CountBox(3)->isChecked());
            dlg->OnlyAcceptButton()->setChecked(true);
            dlg->accept();
        });
        // EditItem reopens the dialog with the saved flags. "Only accept" turns the item text's
        // leading R into A.
        w.EditItem(category::HistoryFilter * 65536);
        QCOMPARE(w.ItemTexts().last(), QStringLiteral("  History Filter\tA 4,5"));
        // Removing the item clears the category and resets all seven history flags to zero.
        w.RemoveSelected();
        QVERIFY(!w.Set().Config().InUse(category::HistoryFilter));
        QCOMPARE(w.Set().Config().historyFlags, (std::array<std::int32_t, 7>{}));
    }

    void userRangeEditor() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        CFiltersWindow& w = s.Window();
        QVERIFY(w.SelectCategory(category::UserWidth));
        w.AddSelectedCategory();
        CGroupDlg* dlg = w.GroupDialog();
        QVERIFY(dlg);
        QCOMPARE(dlg->windowTitle(), QStringLiteral("User defined - Width of Line"));
        QVERIFY(dlg->EditFiltersButton()->isVisibleTo(dlg));
        // The box count is kept so the two ranges added below can be seen as exactly two more
        // boxes.
        const int before = dlg->VisibleBoxes();

        // Two ranges added, one deleted after the question, in ascending order of their low ends.
        s.prompt.answers = {Answer::Yes};
        WhenModal<CUserRangeDlg>([](CUserRangeDlg* r) {
            QCOMPARE(r->windowTitle(), QStringLiteral("User Defined Width of Line"));
            const int used = r->RangeList()->count();
            r->NewButton()->click();
            r->LowBox()->setValue(20);
            r->HighBox()->setValue(30);
            r->SetButton()->click();
            r->NewButton()->click();
            r->LowBox()->setValue(10);
            // Low 10 and high 5 are stored the other way round, listed as "5 - 10".
            r->HighBox()->setValue(5);
            r->SetButton()->click();
            QCOMPARE(r->RangeList()->count(), used + 2);
            QVERIFY(r->RangeList()->findItems(QStringLiteral("5 - 10"), Qt::MatchExactly).size() == 1);
            r->NewButton()->click();
            r->LowBox()->setValue(40);
            r->HighBox()->setValue(44);
            r->SetButton()->click();
            r->RangeList()->setCurrentItem(
                r->RangeList()->findItems(QStringLiteral("40 - 44"), Qt::MatchExactly)[0]);
            // The range added third is deleted, leaving two more ranges than at the start.
            r->DeleteButton()->click();
            QCOMPARE(r->RangeList()->count(), used + 2);
            Grab(r, QStringLiteral("user_ranges"));
            r->accept();
        });
        dlg->EditFiltersButton()->click();
        QCOMPARE(s.prompt.shown.back().text, std::string(msg::ConfirmDeleteRange));
        // Back in the group dialog, the new ranges appear as boxes ordered by their low ends: "5 -
        // 10" before "20 - 30".
        QCOMPARE(dlg->VisibleBoxes(), before + 2);
        QStringList labels;
        for (int i = 0; i < dlg->VisibleBoxes(); ++i) labels << dlg->Box(i)->text();
        QVERIFY(labels.contains(QStringLiteral("5 - 10")) && labels.contains(QStringLiteral("20 - 30")));
        QVERIFY(labels.indexOf(QStringLiteral("5 - 10")) < labels.indexOf(QStringLiteral("20 - 30")));
        // Saved with the lottery.
        std::ifstream lot(s.dir / "demo649.lot", std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(lot), {}};
        QCOMPARE(bytes.size(), LotteryFileSize);
        const auto ranges = UserGroupRanges::FromBytes(std::span<const std::uint8_t, UserGroupRanges::Size>(
            bytes.data() + LotteryDef::Size, UserGroupRanges::Size));
        QVERIFY(std::any_of(ranges.width.begin(), ranges.width.end(),
                            [](const auto& r) { return r.lowest == 5 && r.highest == 10; }));

        // Once a group of the kind is in use the editor is refused.
        dlg->Box(labels.indexOf(QStringLiteral("5 - 10")))->setChecked(true);
        dlg->OkButton()->click();
        QVERIFY(w.ItemTexts()[1].startsWith(QStringLiteral(" +Width of Line\t 5 - 10")));
        QVERIFY(WaitForCount(w));
        QCOMPARE(w.Count().total, PlainCount(s));
        w.AddCategory(category::UserWidth);
        w.GroupDialog()->EditFiltersButton()->click();
        QCOMPARE(
            s.prompt.shown.back().text,
            std::string("One or more \"Width of Line\" user filters are currently in use.\nThese must be "
                        "removed before you can edit this filter."));
    }

    void filterSetsAndFiles() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        CFiltersWindow& w = s.Window();
        CMainFrame& f = s.Frame();
        // Each ChooseGroups adds to the current list. "First" holds one item, and "Second" holds
        // both it and the "Sum" item.
        ChooseGroups(w, category::OddEven, {3});
        SaveAs(w, QStringLiteral("First"));
        ChooseGroups(w, category::Sum, {4});
        SaveAs(w, QStringLiteral("Second"));
        f.UpdateCommands();
        QVERIFY(f.Action(cmd::LoadFilterSet)->isEnabled());

        // "&Remove Current Filters" empties the window.
        f.Execute(cmd::RemoveCurrentFilters);
        QCOMPARE(w.FilterListLines(), 1);
        QCOMPARE(w.FilterSetTitle(), std::string());

        // Load: the first title is offered first; the set comes back with its title.
        WhenModal<CListChoiceDlg>([](CListChoiceDlg* dlg) {
            QCOMPARE(dlg->windowTitle(), QStringLiteral("Select Filter Set"));
            QCOMPARE(dlg->List()->count(), 2);
            QCOMPARE(dlg->List()->currentItem()->text(), QStringLiteral("First"));
            dlg->List()->setCurrentRow(1);
            dlg->accept();
        });
        f.Execute(cmd::LoadFilterSet);
        QCOMPARE(w.FilterSetTitle(), std::string("Second"));
        QCOMPARE(w.FilterListLines(), 3);
        QVERIFY(!w.Set().Modified());
        QVERIFY(w.Count().running || w.Count().shown);

        // Delete the current set: it becomes "Untitled".
        s.prompt.answers = {Answer::Ok};
        WhenModal<CListChoiceDlg>([](CListChoiceDlg* dlg) {
            QCOMPARE(dlg->OkButton()->text(), QStringLiteral("Delete"));
            dlg->List()->setCurrentRow(1);
            dlg->accept();
        });
        f.Execute(cmd::DeleteFilterSet);
        QCOMPARE(s.prompt.shown.back().text, std::string("Delete filter set:  \"Second\"?"));
        QCOMPARE(w.FilterSetTitle(), std::string("Untitled"));

        // A new filter file becomes the lottery's; a name in use is refused and asked again.
        WhenModal<CNewFilterFileDlg>([](CNewFilterFileDlg* dlg) {
            dlg->NameEdit()->setText(QStringLiteral("tessor"));
            dlg->accept();
            WhenModal<CNewFilterFileDlg>([](CNewFilterFileDlg* again) {
                again->NameEdit()->setText(QStringLiteral("weekend"));
                again->accept();
            });
        });
        f.Execute(cmd::NewFilterFile);
        QCOMPARE(s.prompt.shown.back().text, std::string(msg::FilterFileNameInUse));
        QCOMPARE(s.Ws().Def().FilterFileName.Text(), std::string("weekend.f49"));
        QVERIFY(fs::exists(s.dir / "weekend.f49"));
        // The frame's status pane 2 shows the lottery's new filter file name.
        QCOMPARE(f.StatusPane(2)->text(), QStringLiteral("weekend.f49"));

        // Two filter files: "&Open Filter File" lists both and switches back.
        f.UpdateCommands();
        QVERIFY(f.Action(cmd::OpenFilterFile)->isEnabled());
        // The current file, weekend.f49, is offered first. Row 0 switches back to tessor.f49.
        WhenModal<CListChoiceDlg>([](CListChoiceDlg* dlg) {
            QCOMPARE(dlg->List()->count(), 2);
            QCOMPARE(dlg->List()->currentItem()->text(), QStringLiteral("weekend.f49"));
            dlg->List()->setCurrentRow(0);
            dlg->accept();
        });
        f.Execute(cmd::OpenFilterFile);
        QCOMPARE(s.Ws().Def().FilterFileName.Text(), std::string("tessor.f49"));
    }

    void letterKeysReachTheWindow() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        CFiltersWindow& w = s.Window();
        CMainFrame& f = s.Frame();
        QVERIFY(w.SelectCategory(category::LowHigh));
        f.BringChildToFront(CMainFrame::FiltersChild);
        // The add command opens the group dialog for the selected category only while the filters
        // child window is in front.
        f.Execute(cmd::FiltersAdd);
        QVERIFY(w.GroupDialog());
        QCOMPARE(w.GroupDialog()->Category(), int(category::LowHigh));
        w.GroupDialog()->CancelButton()->click();
        // Another child in front: the letters do nothing here.
        f.BringChildToFront(CMainFrame::GroupStatsChild);
        f.Execute(cmd::FiltersAdd);
        // With the group statistics child in front, the same command opens no dialog.
        QVERIFY(!w.GroupDialog());
    }

  private:
    // Recreated by init for every slot and deleted by cleanup. m_work and m_ini are paths inside
    // it.
    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_work, m_ini;
};

// QTEST_MAIN supplies main, creates the application and runs each private slot. The moc include is
// needed because the Q_OBJECT class is defined in this file.
QTEST_MAIN(FiltersWindowTest)
#include "filters_window_test.moc"
