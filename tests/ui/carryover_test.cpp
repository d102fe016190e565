// Picking up where the player left off: the work carried from one run to the next and from one lottery to
// another and back, the questions that could lose work and what Enter answers to them, the titles a list
// takes through a reduction, editing the lottery under a list and the bonus numbers after a reduction.

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>
#include <vector>

#include "filters/messages.h"
#include "build/messages.h"
#include "ui/common/qt_prompt.h"
#include "ui/shell/command_ids.h"
#include "ui/history/history_dlg.h"
#include "ui/history/lottery_settings_dlg.h"
#include "ui/reduce/line_analyser_dlg.h"
#include "ui/reduce/reduction_dialogs.h"
#include "ui/reduce/reduction_feature.h"
#include "ui/reduce/reduction_setup_dlg.h"
#include "ui_session.h"

using namespace tessor;
using namespace tessor::test;
namespace fs = std::filesystem;

namespace {

CReductionFeature& Feature(CFiltersWindow& w) {
    auto* f = w.findChild<CReductionFeature*>();
    if (!f) qFatal("no reduction feature");
    return *f;
}

// Bankers make a short list (C(n - b, k - b) lines); an odd/even group narrows it.
void ChooseFilters(CFiltersWindow& w, std::vector<int> bankers) {
    AddBankers(w.Set().Config(), bankers);
    w.AddGroup(0, 2);
    w.Set().SetModified(true);
    w.RefreshItems();
    w.RestartCount();
}

bool BuildLines(CFiltersWindow& w) {
    w.Build();
    return WaitForBuild(w) && w.CurrentLineCount() > 0;
}

// Reduces the current list to `correct` numbers correct (2..5), 1 entry, 20 passes, and acknowledges the
// results.
bool ReduceLines(CFiltersWindow& w, int correct) {
    CReductionFeature& feature = Feature(w);
    feature.SetSeed(5);
    WhenModal<CReductionSetupDlg>([=](CReductionSetupDlg* dlg) {
        dlg->NumbersCorrectButton(correct - 2)->setChecked(true);
        dlg->WinningEntriesButton(0)->setChecked(true);
        dlg->PassesList()->setCurrentText(QStringLiteral("20"));
        dlg->accept();
    });
    w.Button(CFiltersWindow::ReduceButtonId)->click();
    if (!QTest::qWaitFor([&] { return feature.ResultsDialog() != nullptr; }, 120000)) return false;
    feature.ResultsDialog()->OkButton()->click();
    return QTest::qWaitFor([&] { return !w.BuildRunning(); }, 5000);
}

std::vector<std::string> Texts(const FakePrompt& prompt) {
    return prompt.Texts();
}

}  // namespace

class CarryOverTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { m_work = std::make_unique<TempWork>(); }
    void cleanup() { m_work.reset(); }

    // Build, reduce, quit without saving into the set files, start again: the same filters, the reduced
    // list under its title, the results for "Line S&tats" and "&Restore" with the full list and its title.
    void restartBringsBackFiltersListTitleAndRestore() {
        std::vector<Line> full, reduced;
        FilterConfig config;
        {
            Session s(m_work->work, m_work->ini);
            QVERIFY(s.Start());
            CFiltersWindow& w = s.Window();
            ChooseFilters(w, {1, 2, 3, 4});
            config = w.Set().Config();
            QVERIFY(BuildLines(w));
            full = LinesOf(w.Engine().Lines());
            QVERIFY(ReduceLines(w, 5));
            reduced = LinesOf(w.Engine().Lines());
            QVERIFY(reduced.size() < full.size());
            QCOMPARE(w.LineSetTitle(), std::string("Untitled (reduced)"));

            // "Don't Save" to both questions: nothing goes into the set files, the work is kept all the same.
            s.prompt.answers = {Answer::No, Answer::No};
            QVERIFY(s.Frame().close());
            QCOMPARE(Texts(s.prompt), (std::vector<std::string>{"Save changes to filter set\n'Untitled' ?",
                                                                 "Save changes to line set\n'Untitled (reduced)' ?"}));
            for (const auto& shown : s.prompt.shown) {
                QCOMPARE(shown.buttons, Buttons::YesNoCancel);
                QVERIFY(shown.safe == Answer::Cancel);
            }
            QVERIFY(fs::exists(s.dir / "demo649.state"));
        }
        Session s(m_work->work, m_work->ini);
        QVERIFY(s.Start());
        CFiltersWindow& w = s.Window();
        QVERIFY(s.prompt.shown.empty());
        QCOMPARE(w.Set().Config().selected, config.selected);
        QCOMPARE(w.Set().Config().bankerFlags, config.bankerFlags);
        QVERIFY(w.FiltersChanged());
        QCOMPARE(w.FilterListLines(), 3);
        QCOMPARE(LinesOf(w.Engine().Lines()), reduced);
        QCOMPARE(w.CurrentLineCount(), qint64(reduced.size()));
        QCOMPARE(w.LineSetTitle(), std::string("Untitled (reduced)"));
        QVERIFY(w.LinesHeadingText().contains(QStringLiteral("Untitled (reduced)")));
        QVERIFY(!w.Button(CFiltersWindow::ReduceButtonId)->isEnabled());
        QVERIFY(w.Button(CFiltersWindow::RestoreButtonId)->isEnabled());

        // The results of the reduction are there to be shown again.
        CReductionFeature& feature = Feature(w);
        w.Button(CFiltersWindow::LineStatsButtonId)->click();
        QVERIFY(feature.ResultsDialog());
        QCOMPARE(feature.ResultsDialog()->windowTitle(), QStringLiteral("List Reduction Results"));
        feature.ResultsDialog()->OkButton()->click();

        w.Button(CFiltersWindow::RestoreButtonId)->click();
        QCOMPARE(LinesOf(w.Engine().Lines()), full);
        QCOMPARE(w.LineSetTitle(), std::string("Untitled"));
        QVERIFY(w.Button(CFiltersWindow::ReduceButtonId)->isEnabled());
        QVERIFY(!w.Button(CFiltersWindow::RestoreButtonId)->isEnabled());
    }

    // "Cancel" (what Enter gives) to either question at exit keeps the program open; nothing is asked
    // once the work is saved.
    void cancelAtExitKeepsTheProgramOpen() {
        Session s(m_work->work, m_work->ini);
        QVERIFY(s.Start());
        CFiltersWindow& w = s.Window();
        ChooseFilters(w, {1, 2, 3, 4});
        QVERIFY(BuildLines(w));
        s.prompt.answers = {Answer::Cancel};
        QVERIFY(!s.Frame().close());
        QVERIFY(s.Frame().isVisible());
        s.prompt.answers = {Answer::No, Answer::Cancel};
        QVERIFY(!s.Frame().close());
        QCOMPARE(s.prompt.shown.back().text, std::string("Save changes to line set\n'Untitled' ?"));
        QVERIFY(!fs::exists(s.dir / "demo649.state"));
        // Saved lines and filters ask nothing.
        w.Set().SetModified(false);
        w.SetLinesModified(false);
        s.prompt.Clear();
        QVERIFY(s.Frame().close());
        QVERIFY(s.prompt.shown.empty());
        QVERIFY(fs::exists(s.dir / "demo649.state"));
    }

    // A damaged state file never stops the start: it is set aside with a message, the lottery opens
    // without it, and the next exit writes a good one.
    void damagedStateIsSetAside() {
        Session s(m_work->work, m_work->ini);
        std::ofstream(s.dir / "demo649.state", std::ios::binary) << std::string("TESSORST\x01\0\0\0 not a state", 22);
        QVERIFY(s.Start());
        QVERIFY(s.Ws().Def().IsOpen());
        QCOMPARE(static_cast<int>(s.prompt.shown.size()), 1);
        QCOMPARE(s.prompt.shown[0].icon, Icon::Warning);
        QVERIFY(s.prompt.shown[0].text.find("damaged") != std::string::npos);
        QVERIFY(s.prompt.shown[0].text.find("demo649.state.damaged") != std::string::npos);
        QVERIFY(fs::exists(s.dir / "demo649.state.damaged"));
        QVERIFY(!fs::exists(s.dir / "demo649.state"));
        QCOMPARE(s.Window().CurrentLineCount(), qint64(0));
        QVERIFY(s.Frame().close());
        QVERIFY(fs::exists(s.dir / "demo649.state"));
    }

    // Another lottery and back: each keeps its own list and filters.
    void switchingLotteryAndBackRestores() {
        Session s(m_work->work, m_work->ini);
        QVERIFY(s.Start());
        std::string choose;
        s.app->Updates().View().SetChooser([&choose](const std::vector<LotteryEntry>& entries, int) {
            for (std::size_t i = 0; i < entries.size(); ++i)
                if (entries[i].fileName == choose) return int(i);
            return -1;
        });
        CFiltersWindow& w = s.Window();
        ChooseFilters(w, {1, 2, 3, 4});
        const FilterConfig config = w.Set().Config();
        QVERIFY(BuildLines(w));
        const std::vector<Line> built = LinesOf(w.Engine().Lines());

        choose = "demo535.lot";
        s.prompt.fallbackAnswer = Answer::No;
        s.Frame().Execute(cmd::OpenLottery);
        QCOMPARE(s.Ws().Def().NumbersDrawn, 5);
        QCOMPARE(w.CurrentLineCount(), qint64(0));
        QVERIFY(fs::exists(s.dir / "demo649.state"));
        ChooseFilters(w, {5, 6, 7});
        QVERIFY(BuildLines(w));
        const std::vector<Line> five = LinesOf(w.Engine().Lines());

        choose = "demo649.lot";
        s.Frame().Execute(cmd::OpenLottery);
        QCOMPARE(s.Ws().Def().NumbersDrawn, 6);
        QCOMPARE(LinesOf(w.Engine().Lines()), built);
        QCOMPARE(w.LineSetTitle(), std::string("Untitled"));
        QCOMPARE(w.Set().Config().selected, config.selected);
        QCOMPARE(w.Set().Config().bankerFlags, config.bankerFlags);

        choose = "demo535.lot";
        s.Frame().Execute(cmd::OpenLottery);
        QCOMPARE(LinesOf(w.Engine().Lines()), five);
    }

    // "&Edit Lottery" with the same numbers keeps the list, its title, the filters and "&Restore"; new
    // numbers ask first, offering to save the lines, and Cancel changes nothing.
    void editLotteryKeepsTheWork() {
        Session s(m_work->work, m_work->ini);
        QVERIFY(s.Start());
        CFiltersWindow& w = s.Window();
        ChooseFilters(w, {1, 2, 3, 4});
        const FilterConfig config = w.Set().Config();
        QVERIFY(BuildLines(w));
        QVERIFY(ReduceLines(w, 5));
        const std::vector<Line> reduced = LinesOf(w.Engine().Lines());

        WhenModal<CLotterySettingsDlg>([](CLotterySettingsDlg* dlg) {
            dlg->CurrencySign()->setText(QStringLiteral("$"));
            QVERIFY(dlg->Apply());
            dlg->accept();
        });
        s.Frame().Execute(cmd::EditLottery);
        QCOMPARE(s.Ws().Def().CurrencySign.Text(), std::string("$"));
        QCOMPARE(LinesOf(w.Engine().Lines()), reduced);
        QCOMPARE(w.LineSetTitle(), std::string("Untitled (reduced)"));
        QCOMPARE(w.Set().Config().selected, config.selected);
        QVERIFY(w.Button(CFiltersWindow::RestoreButtonId)->isEnabled());
        QVERIFY(s.prompt.shown.empty());

        auto widen = [](CLotterySettingsDlg* dlg) {
            dlg->Highest()->setCurrentIndex(dlg->Highest()->findData(50));
            QVERIFY(dlg->Apply());
            dlg->accept();
        };
        WhenModal<CLotterySettingsDlg>(widen);
        s.prompt.answers = {Answer::Cancel};
        s.Frame().Execute(cmd::EditLottery);
        QCOMPARE(static_cast<int>(s.prompt.shown.size()), 1);
        QVERIFY(s.prompt.shown[0].text.find("'Untitled (reduced)'") != std::string::npos);
        QVERIFY(s.prompt.shown[0].safe == Answer::Cancel);
        QCOMPARE(s.Ws().Def().HighestNumber, 49);
        QCOMPARE(LinesOf(w.Engine().Lines()), reduced);

        WhenModal<CLotterySettingsDlg>(widen);
        s.prompt.answers = {Answer::No};
        s.Frame().Execute(cmd::EditLottery);
        QCOMPARE(s.Ws().Def().HighestNumber, 50);
        QCOMPARE(w.CurrentLineCount(), qint64(0));
    }

    // On 5/50 + 2/12 with the bonus choice 2, 5, 11: after the results the reduced list takes the pairs
    // (2,5), (2,11), (5,11), (2,5), ... in list order, whatever its lines had in the full list.
    void bonusIsDealtAgainAfterAReduction() {
        Session s(m_work->work, m_work->ini, "demo550.lot");
        QVERIFY(s.Start());
        QCOMPARE(s.Ws().Def().BonusBallsDrawn, 2);
        CFiltersWindow& w = s.Window();
        const int bonus[] = {2, 5, 11};
        QVERIFY(AddBonusBalls(w.Set().Config(), bonus, 2).added);
        ChooseFilters(w, {1, 2, 3});
        QVERIFY(BuildLines(w));
        QVERIFY(ReduceLines(w, 4));
        const std::vector<Line> reduced = LinesOf(w.Engine().Lines());
        QVERIFY(reduced.size() >= 4);
        const std::pair<int, int> pairs[] = {{2, 5}, {2, 11}, {5, 11}};
        for (std::size_t i = 0; i < reduced.size(); ++i) {
            QCOMPARE(int(reduced[i][6]), pairs[i % 3].first);
            QCOMPARE(int(reduced[i][7]), pairs[i % 3].second);
        }
    }

    // Titles follow the list: "<title> (reduced)", and "&Restore" gives the full list's title back.
    void titlesFollowTheList() {
        Session s(m_work->work, m_work->ini);
        QVERIFY(s.Start());
        CFiltersWindow& w = s.Window();
        ChooseFilters(w, {1, 2, 3, 4});
        QVERIFY(BuildLines(w));
        w.SetLines(w.CurrentLineCount(), "Weekend");
        w.SetLinesModified(false);
        QVERIFY(ReduceLines(w, 5));
        QCOMPARE(w.LineSetTitle(), std::string("Weekend (reduced)"));
        QVERIFY(w.LinesModified());
        w.Button(CFiltersWindow::RestoreButtonId)->click();
        QCOMPARE(w.LineSetTitle(), std::string("Weekend"));
        QVERIFY(!w.LinesModified());
    }

    // Enter in the analyser's number boxes moves on and never loads filters; no button is the default.
    void analyserEnterChangesNoFilters() {
        Session s(m_work->work, m_work->ini);
        QVERIFY(s.Start());
        CFiltersWindow& w = s.Window();
        ChooseFilters(w, {1, 2, 3, 4});
        const FilterConfig config = w.Set().Config();
        s.Frame().Execute(cmd::LineAnalyser);
        CLineAnalyserDlg* dlg = Feature(w).Analyser();
        QVERIFY(dlg);
        for (QPushButton* b : {dlg->LoadButton(), dlg->RandomButton(), dlg->CloseButton()})
            QVERIFY(!b->isDefault() && !b->autoDefault());
        const int numbers[] = {7, 13, 21, 30, 38, 45};
        for (int i = 0; i < 6; ++i) {
            dlg->Edit(i)->setText(QString::number(numbers[i]));
            QTest::keyClick(dlg->Edit(i), Qt::Key_Return);
        }
        QTest::keyClick(dlg->LoadButton(), Qt::Key_Return);
        QVERIFY(s.prompt.shown.empty());
        QCOMPARE(w.Set().Config().selected, config.selected);
        QVERIFY(Feature(w).Analyser());
    }

    // The history's "A&nalyse" shows the analyser in front of the History window, able to take input;
    // it stays open when that window closes.
    void historyAnalyseShowsTheAnalyserInFront() {
        Session s(m_work->work, m_work->ini);
        QVERIFY(s.Start());
        CFiltersWindow& w = s.Window();
        bool seen = false;
        WhenModal<CHistoryDlg>([&](CHistoryDlg* dlg) {
            dlg->List()->setCurrentItem(dlg->List()->topLevelItem(0));
            dlg->AnalyseButton()->click();
            CLineAnalyserDlg* analyser = Feature(w).Analyser();
            QVERIFY(analyser);
            QVERIFY(analyser->isVisible());
            QCOMPARE(analyser->parentWidget(), static_cast<QWidget*>(dlg));
            seen = true;
            dlg->reject();
        });
        s.Frame().Execute(cmd::History);
        QVERIFY(seen);
        QTest::qWait(0);
        CLineAnalyserDlg* analyser = Feature(w).Analyser();
        QVERIFY(analyser);
        QVERIFY(analyser->isVisible());
        QCOMPARE(analyser->parentWidget(), static_cast<QWidget*>(&s.Frame()));
    }

    // The questions that replace or overwrite: Enter gives the answer that changes nothing.
    void enterGivesTheSafeAnswer() {
        CQtPrompt prompt;
        WhenModal<QMessageBox>([](QMessageBox* box) {
            QCOMPARE(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::Cancel));
            QCOMPARE(box->button(QMessageBox::Yes)->text(), QStringLiteral("&Save"));
            QCOMPARE(box->button(QMessageBox::No)->text(), QStringLiteral("Do&n't Save"));
            QTest::keyClick(box, Qt::Key_Return);
        });
        QCOMPARE(prompt.AskSafe("Save changes to filter set\n'Weekend' ?", Buttons::YesNoCancel, Answer::Cancel),
                 Answer::Cancel);

        for (const char* question : {msg::LoadedFiltersQuestion, msg::LoadLinesQuestion}) {
            QString title;
            WhenModal<QMessageBox>([&title](QMessageBox* box) {
                title = box->windowTitle();
                QVERIFY(box->defaultButton());
                QCOMPARE(box->defaultButton()->text(), QStringLiteral("Cancel"));
                QTest::keyClick(box, Qt::Key_Return);
            });
            QCOMPARE(prompt.Choose(question, {"&Replace", "&Add", "Cancel"}, 2), 2);
            QCOMPARE(title, QString::fromUtf8(question == msg::LoadLinesQuestion ? "Load lines" : "Loaded Filters"));
        }
    }

  private:
    std::unique_ptr<TempWork> m_work;
};

QTEST_MAIN(CarryOverTest)
#include "carryover_test.moc"
