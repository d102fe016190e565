// Findings of a walk through the working cycle as a new player would take it, each kept as a case.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "ui/charts/charts_feature.h"
#include "ui/charts/winning_numbers_dlg.h"
#include "ui/filters/filters_window.h"
#include "ui/shell/command_ids.h"
#include "ui/history/history_dlg.h"
#include "ui/lines/selected_lines_dlg.h"
#include "ui/reduce/line_analyser_dlg.h"
#include "ui/reduce/reduction_feature.h"
#include "ui_session.h"

using namespace tessor;
using namespace tessor::test;

class ReviewTest : public QObject {
    Q_OBJECT

  private slots:
    // The buttons that work on the list follow a finished build without any other click.
    void listButtonsFollowBuild() {
        TempWork t;
        Session s(t.work, t.ini);
        QVERIFY(s.Start());
        CFiltersWindow& w = s.Window();
        for (int g : {2, 3, 4}) w.AddGroup(0, g);
        QVERIFY(!w.Button(CFiltersWindow::ReduceButtonId)->isEnabled());
        w.Build();
        QVERIFY(WaitForBuild(w));
        QVERIFY(w.CurrentLineCount() > 2);
        QVERIFY(w.Button(CFiltersWindow::ReduceButtonId)->isEnabled());
        s.app.reset();
    }

    // A build for a lottery with a separate bonus set and no bonus choice opens the Bonus Balls editor;
    // the choice made there numbers the lines just built, also when the editor is left open meanwhile.
    void bonusChoiceAfterBuildNumbersTheLines() {
        TempWork t;
        Session s(t.work, t.ini, "demo550.lot");
        QVERIFY(s.Start());
        CFiltersWindow& w = s.Window();
        for (int g : {2, 3}) w.AddGroup(0, g);
        w.Build();
        QVERIFY(WaitForBuild(w));
        QVERIFY(w.CurrentLineCount() > 0);
        CWinningNumbersDlg* editor = w.findChild<CChartsFeature*>()->Editor();
        QVERIFY(editor);
        QCOMPARE(editor->Mode(), ChartMode::Bonus);
        editor->ToggleBar(1);
        editor->ToggleBar(11);
        editor->Button(CWinningNumbersDlg::OkId)->click();
        QCOMPARE(w.Set().Config().bonusChoice, (std::vector<std::int32_t>{2, 12}));
        for (const Line& line : w.Engine().Lines()) {
            QCOMPARE(int(line[6]), 2);
            QCOMPARE(int(line[7]), 12);
        }
        s.app.reset();
    }

    // "A&nalyse" in the history list opens the line analyser on the selected draw's numbers.
    void historyAnalyseOpensTheLineAnalyser() {
        TempWork t;
        Session s(t.work, t.ini);
        QVERIFY(s.Start());
        const DrawRecord& draw = s.Ws().History().At(2);
        WhenModal<CHistoryDlg>([](CHistoryDlg* history) {
            history->List()->setCurrentItem(history->List()->topLevelItem(1));
            QVERIFY(history->AnalyseButton()->isEnabled());
            history->AnalyseButton()->click();
            history->accept();
        });
        s.Frame().Execute(cmd::History);
        CLineAnalyserDlg* analyser = s.Window().findChild<CReductionFeature*>()->Analyser();
        QVERIFY(analyser);
        std::array<int, 6> values{};
        QVERIFY(analyser->ReadValues(values));
        for (int i = 0; i < 6; ++i) QCOMPARE(values[std::size_t(i)], int(draw.numbers[std::size_t(i)]));
        s.app.reset();
    }

    // "&View Lines" on an empty list offers no command that would do nothing.
    void emptyLineViewOffersOnlyClose() {
        TempWork t;
        Session s(t.work, t.ini);
        QVERIFY(s.Start());
        QCOMPARE(s.Window().CurrentLineCount(), 0);
        WhenModal<CSelectedLinesDlg>([](CSelectedLinesDlg* dlg) {
            QVERIFY(dlg->Button(CSelectedLinesDlg::CloseId)->isEnabled());
            for (auto id : {CSelectedLinesDlg::CheckLinesId, CSelectedLinesDlg::AnalyseId,
                            CSelectedLinesDlg::SelectAllId, CSelectedLinesDlg::SaveId,
                            CSelectedLinesDlg::PrintId, CSelectedLinesDlg::SortListId})
                QVERIFY2(!dlg->Button(id)->isEnabled(), qPrintable(dlg->Button(id)->text()));
            dlg->reject();
        });
        s.Window().Button(CFiltersWindow::ViewLinesButtonId)->click();
        s.app.reset();
    }
};

QTEST_MAIN(ReviewTest)
#include "review_test.moc"
