// Findings of a walk through the working cycle as a new player would take it, each kept as a case.

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "ui/charts/charts_feature.h"
#include "ui/charts/winning_numbers_dlg.h"
#include "ui/filters/filters_window.h"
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
};

QTEST_MAIN(ReviewTest)
#include "review_test.moc"
