// Findings of a walk through the working cycle as a new player would take it, each kept as a case.

#include <QApplication>
#include <QPushButton>
#include <QTest>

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
};

QTEST_MAIN(ReviewTest)
#include "review_test.moc"
