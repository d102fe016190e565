// Reduction, restore, line statistics, checking and the line analyser from the windowed program, on a
// temporary copy of the demo lotteries without a display; the figures are checked against the lists
// themselves and against tessor-cli.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <bit>
#include <fstream>

#include "build/line_set_file.h"
#include "reduce/coverage.h"
#include "ui/filters/build_progress_dlg.h"
#include "ui/shell/command_ids.h"
#include "ui/reduce/line_analyser_dlg.h"
#include "ui/reduce/reduction_dialogs.h"
#include "ui/reduce/reduction_feature.h"
#include "ui/reduce/reduction_setup_dlg.h"
#include "ui/reduce/winning_dialogs.h"
#include "ui_session.h"

using namespace tessor;
using namespace tessor::test;

namespace {

// Runs `act` on the first modal dialog of type D that opens (others may come and go before it).
template <class D>
void WhenModalOf(std::function<void(D*)> act) {
    // The timer has no parent and polls every 5 ms. Dialogs of other types that are active in the
    // meantime are ignored. It stops and schedules its own deletion before calling act, so act
    // runs exactly once, even if act opens an event loop of its own.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* dlg = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!dlg) return;
        timer->stop();
        timer->deleteLater();
        act(dlg);
    });
    timer->start();
}

// Every line of 1..highest with six numbers.
std::vector<Line> AllLinesUpTo(int highest) {
    // Enumerates six-number combinations in ascending lexicographic order, so the result is
    // already sorted. For highest = 15 it yields C(15,6) = 5,005 lines, from {1..6} to {10..15}.
    // Values are stored as uint8, so highest must be at least 6 and small enough to fit.
    std::vector<Line> out;
    std::array<int, 6> n{1, 2, 3, 4, 5, 6};
    while (true) {
        Line l{};
        for (std::size_t i = 0; i < 6; ++i) l[i] = std::uint8_t(n[i]);
        out.push_back(l);
        int i = 5;
        while (i >= 0 && n[std::size_t(i)] == highest - 5 + i) --i;
        if (i < 0) break;
        ++n[std::size_t(i)];
        for (int j = i + 1; j < 6; ++j) n[std::size_t(j)] = n[std::size_t(j - 1)] + 1;
    }
    return out;
}

// Replaces the engine's lines outright and gives the window the count and the title "Untitled". A
// failed Append makes QVERIFY leave only this helper, but the test is still marked failed.
void PutLines(CFiltersWindow& w, const std::vector<Line>& lines) {
    w.Engine().Lines().Clear();
    for (const Line& l : lines) QVERIFY(w.Engine().Lines().Append(l));
    w.SetLines(qint64(lines.size()), "Untitled");
}

CReductionFeature& Feature(CFiltersWindow& w) {
    // findChild searches the window's whole object tree. If no feature is present, qFatal aborts
    // the run rather than returning a dangling reference.
    auto* f = w.findChild<CReductionFeature*>();
    if (!f) qFatal("no reduction feature");
    return *f;
}

// Answers the setup dialog: numbers correct (index into 2..5), winning entries (index), passes text.
void AnswerSetup(int correct, int entries, const QString& passes, bool optimum = false) {
    // The handler is armed before the Reduce click that opens the modal setup dialog, so this must
    // be called first. Index 1 means 3 correct and index 3 means 5 correct. Entries index 0 gives
    // a target of 1 line and index 1 a target of 2 lines, as the progress labels show.
    WhenModal<CReductionSetupDlg>([=](CReductionSetupDlg* dlg) {
        QVERIFY(dlg->OptimumButton()->isEnabled());
        dlg->OptimumButton()->setChecked(optimum);
        dlg->NumbersCorrectButton(correct)->setChecked(true);
        dlg->WinningEntriesButton(entries)->setChecked(true);
        dlg->PassesList()->setCurrentText(passes);
        Grab(dlg, QStringLiteral("reduction_setup_reduce"));
        dlg->accept();
    });
}

int Common(const Line& a, const Line& b) {
    return CommonNumbers(a, b);
}

// What every line of full is guaranteed, worked out from the lists: the highest number correct every line
// reaches and the fewest entries with at least that many.
QString GuaranteeOf(const std::vector<Line>& full, const std::vector<Line>& reduced) {
    // Tries thresholds from 6 down to 2 and counts, for each full line, the reduced lines sharing
    // at least t numbers. The first t at which even the worst full line has a match is reported
    // with that worst count. For example, if some line has no 4-match but each has at least one
    // 3-match and one has exactly one, the text is "1 entry with 3 correct". The cost is full ×
    // reduced × up to five passes.
    for (int t = 6; t >= 2; --t) {
        int fewest = INT32_MAX;
        for (const Line& f : full) {
            int n = 0;
            for (const Line& r : reduced) n += Common(f, r) >= t;
            fewest = std::min(fewest, n);
        }
        // Chooses the singular wording when fewest is 1 and the plural otherwise.
        if (fewest > 0)
            return fewest < 2
                       ? QStringLiteral("Guaranteed minimum win: %1 entry with %2 correct").arg(fewest).arg(t)
                       : QStringLiteral("Guaranteed minimum win: %1 entries with %2 correct")
                             .arg(fewest)
                             .arg(t);
    }
    // An empty string means not even 2 correct is reached by every line.
    return {};
}

QStringList RunCli(const QStringList& args) {
    QProcess cli;
    // The path comes from the TESSOR_CLI build macro. A timeout of 300 s or a non-zero exit
    // returns a one-line marker, which makes any later comparison fail visibly.
    cli.start(QStringLiteral(TESSOR_CLI), args);
    if (!cli.waitForFinished(300000) || cli.exitCode() != 0) return {QStringLiteral("tessor-cli failed")};
    // Empty lines are dropped so the output can be compared row for row with dialog text.
    return QString::fromUtf8(cli.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString LineText(const Line& l) {
    QStringList parts;
    // Each number is right-aligned in width 2, and the fields are tab-separated, for example "
    // 4\t11\t19\t23\t37\t42".
    for (int i = 0; i < 6; ++i) parts << QString::asprintf("%2d", l[std::size_t(i)]);
    return parts.join(QLatin1Char('\t'));
}

void WriteLineSet(Session& s, const std::string& title, const std::vector<Line>& lines) {
    // The file name comes from the session's lottery definition. The stream truncates any existing
    // file, so the set written here is the only one in it. The bracketed title is the name later
    // passed to tessor-cli.
    std::ofstream out(s.dir / LineSetFileName(s.Ws().Def()), std::ios::binary);
    out << "\r\n[" << title << "]\r\n";
    for (const Line& l : lines) out << LineText(l).toStdString() << "\r\n";
    out << "\r\n";
}

}  // namespace

class ReduceDialogsTest : public QObject {
    Q_OBJECT

  private slots:
    // Fixes the locale so thousands separators ("5,005") and decimal points in the compared texts
    // are predictable.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init() {
        // Each test gets a fresh temporary directory holding the work folder and the settings
        // file, so tests do not see each other's files.
        m_tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_tmp->isValid());
        m_work = m_tmp->filePath(QStringLiteral("work"));
        QVERIFY(QDir().mkpath(m_work));
        m_ini = m_tmp->filePath(QStringLiteral("settings.ini"));
    }
    // Resetting the pointer deletes the temporary directory and everything written into it.
    void cleanup() { m_tmp.reset(); }

    // Reduce, read the results, check, show the statistics again, restore, assess.
    void roadOfOneReduction() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        CMainFrame& f = s.Frame();
        f.resize(1000, 700);
        CFiltersWindow& w = s.Window();
        CReductionFeature& feature = Feature(w);
        feature.SetSeed(11);
        // C(15,6) = 5,005, the figure the results dialog must report as the full list.
        const std::vector<Line> full = AllLinesUpTo(15);  // 5,005 lines
        PutLines(w, full);
        QVERIFY(w.Button(CFiltersWindow::ReduceButtonId)->isEnabled());
        QVERIFY(!w.Button(CFiltersWindow::RestoreButtonId)->isEnabled());

        // Index 1 gives 3 correct, index 0 gives 1 entry, and 20 is the passes text.
        AnswerSetup(1, 0, QStringLiteral("20"));  // 3 correct, 1 entry
        w.Button(CFiltersWindow::ReduceButtonId)->click();
        // The click returns while the reduction is still running, so the progress dialog can be
        // inspected at once.
        QVERIFY(feature.Reducing());
        CReducingDlg* progress = feature.ProgressDialog();
        QVERIFY(progress);
        QCOMPARE(progress->windowTitle(), QStringLiteral("Building Reduced List"));
        QCOMPARE(progress->TargetLabel()->text(),
                 QStringLiteral("Target: at least 1 line having 3 numbers correct."));
        QCOMPARE(progress->OptimisingLabel()->text(), QStringLiteral("Optimising for: minimum entries"));
        // Nothing that changes the lines, filters or lottery while it runs; the statistics stay.
        for (int id : {int(CFiltersWindow::BuildButtonId), int(CFiltersWindow::ReduceButtonId),
                       int(CFiltersWindow::RestoreButtonId), int(CFiltersWindow::LineStatsButtonId),
                       int(CFiltersWindow::AddButtonId)})
            QVERIFY(!w.Button(id)->isEnabled());
        // Actions reflect the running state only after UpdateCommands, so it is called before they
        // are checked.
        f.UpdateCommands();
        for (int id : {cmd::LoadFilterSet, cmd::LoadLineSet, cmd::OpenLottery, cmd::LineAnalyser})
            QVERIFY(!f.Action(id)->isEnabled());
        QVERIFY(f.Action(cmd::GroupStatistics)->isEnabled());
        Grab(progress, QStringLiteral("reducing"));

        // The reduction may take up to two minutes here. Once the results dialog exists, the
        // progress dialog must already be gone.
        QVERIFY(QTest::qWaitFor([&] { return feature.ResultsDialog() != nullptr; }, 120000));
        QVERIFY(!feature.ProgressDialog());
        CReductionResultsDlg* results = feature.ResultsDialog();
        Grab(results, QStringLiteral("reduction_results"));
        const std::vector<Line> reduced = LinesOf(w.Engine().Lines());
        QVERIFY(!reduced.empty() && reduced.size() < full.size());
        // The reduced list is expected in ascending order, the same order AllLinesUpTo produces.
        QVERIFY(std::is_sorted(reduced.begin(), reduced.end()));
        QCOMPARE(w.CurrentLineCount(), qint64(reduced.size()));
        const QStringList texts = results->Lines();
        QCOMPARE(results->windowTitle(), QStringLiteral("List Reduction Results"));
        QCOMPARE(texts[0], QStringLiteral("Lines in full list:\t5,005"));
        QCOMPARE(
            texts[1],
            QStringLiteral("Lines in reduced list:\t%1").arg(QLocale().toString(qlonglong(reduced.size()))));
        // The ratio is computed as (full - reduced) × 100 / full to two places. With 100 reduced
        // lines it is 4905 × 100 / 5005 ≈ 98.00, shown as "98.00%".
        QCOMPARE(
            texts[2],
            QStringLiteral("Reduction ratio:\t%1%").arg((5005.0 - reduced.size()) * 100 / 5005, 0, 'f', 2));
        // The line count covers three header figures, five further rows, and the guarantee line
        // last.
        QCOMPARE(texts.size(), 3 + 5 + 1);
        // Every full line shares 3 numbers with a reduced line, and the summary says what truly holds.
        for (const Line& l : full)
            QVERIFY(std::any_of(reduced.begin(), reduced.end(),
                                [&](const Line& r) { return Common(l, r) >= 3; }));
        // The reported guarantee must equal the brute-force figure computed from both lists.
        QCOMPARE(texts.last(), GuaranteeOf(full, reduced));
        QVERIFY(!results->GuaranteeButton()->isEnabled());
        // The controls wait for OK.
        QVERIFY(w.BuildRunning());
        results->OkButton()->click();
        QVERIFY(QTest::qWaitFor([&] { return !w.BuildRunning(); }, 5000));
        QVERIFY(!w.Button(CFiltersWindow::ReduceButtonId)->isEnabled());
        QVERIFY(w.Button(CFiltersWindow::RestoreButtonId)->isEnabled());

        // "Line S&tats" shows the same results again without a run.
        w.Button(CFiltersWindow::LineStatsButtonId)->click();
        // Line Stats brings the stored results back immediately, and no build starts.
        QVERIFY(feature.ResultsDialog());
        QCOMPARE(feature.ResultsDialog()->Lines(), texts);
        QVERIFY(!w.BuildRunning());
        feature.ResultsDialog()->OkButton()->click();

        // Check Lines on the reduced list: the dialog's totals are tessor-cli's.
        WriteLineSet(s, "reduced", reduced);
        QStringList rows, totals;
        WhenModalOf<CWinningEntriesDlg>([&](CWinningEntriesDlg* dlg) {
            Grab(dlg, QStringLiteral("winning_entries"));
            // The totals are prefixed with the same labels tessor-cli prints, so both can be
            // compared line for line.
            totals << QStringLiteral("Winning entries:\t") + dlg->EntriesLabel()->text()
                   << QStringLiteral("Value:\t") + dlg->ValueLabel()->text()
                   << QStringLiteral("Entries checked:\t") + dlg->EntriesCheckedLabel()->text()
                   << QStringLiteral("Draws checked:\t") + dlg->DrawsCheckedLabel()->text();
            for (int i = 0; i < dlg->List()->count(); ++i) rows << dlg->List()->RowText(i);
            QCOMPARE(dlg->DisplayBox()->itemText(0), QStringLiteral("Show all"));
            dlg->accept();
        });
        WhenModal<CWinningLinesDlg>(
            [](CWinningLinesDlg* dlg) { Grab(dlg, QStringLiteral("winning_lines")); });
        // An empty list produces no outcome.
        QVERIFY(!f.GetLineActions().check(&f, {}, true));
        const auto outcome = f.GetLineActions().check(&f, reduced, true);
        QVERIFY(outcome);
        QCOMPARE(outcome->draws, s.Ws().DrawsInUse());
        // One win entry is expected per checked line.
        QCOMPARE(outcome->wins.size(), reduced.size());
        QVERIFY(outcome->expectedWins > 0);
        QVERIFY(!rows.isEmpty());
        QStringList cli = RunCli({QStringLiteral("--dir"), m_work, QStringLiteral("check"),
                                  QStringLiteral("demo649.lot"), QStringLiteral("reduced")});
        // tessor-cli prints the per-entry rows first and then four total lines. Both parts must
        // match the dialog exactly.
        QCOMPARE(cli.mid(0, rows.size()), rows);
        QCOMPARE(cli.mid(rows.size(), 4), totals);

        // Restore gives back the full list; the results are not shown again.
        w.Button(CFiltersWindow::RestoreButtonId)->click();
        // The full list comes back line for line, in the same order.
        QCOMPARE(LinesOf(w.Engine().Lines()), full);
        QCOMPARE(w.CurrentLineCount(), qint64(full.size()));
        QCOMPARE(w.LineSetTitle(), std::string("Untitled"));  // the full list's title comes back
        QVERIFY(w.Button(CFiltersWindow::ReduceButtonId)->isEnabled());
        QVERIFY(!w.Button(CFiltersWindow::RestoreButtonId)->isEnabled());

        // Line Stats of the reduced list as a list of its own: the figures of tessor-cli assess.
        PutLines(w, reduced);
        s.prompt.answers.push_back(Answer::Ok);
        w.Button(CFiltersWindow::LineStatsButtonId)->click();
        QVERIFY(w.BuildRunning());
        QVERIFY(w.ProgressDialog());
        QVERIFY(QTest::qWaitFor([&] { return feature.ResultsDialog() != nullptr; }, 300000));
        QCOMPARE(feature.ResultsDialog()->windowTitle(), QStringLiteral("Line Statistics Results"));
        Grab(feature.ResultsDialog(), QStringLiteral("line_statistics_results"));
        cli = RunCli({QStringLiteral("--dir"), m_work, QStringLiteral("assess"),
                      QStringLiteral("demo649.lot"), QStringLiteral("reduced")});
        // Every line of the statistics dialog must equal tessor-cli's assess output.
        QCOMPARE(feature.ResultsDialog()->Lines(), cli);
    }

    // Stop before the first candidate leaves an empty list and Restore; after it, the best so far.
    void stoppingAReduction() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        CFiltersWindow& w = s.Window();
        CReductionFeature& feature = Feature(w);
        // C(30,6) = 593,775 lines, so the first scan lasts long enough to stop before any
        // candidate exists.
        const std::vector<Line> big = AllLinesUpTo(30);  // 593,775 lines: the first scan takes a while
        PutLines(w, big);
        // Index 3 gives 5 correct.
        AnswerSetup(3, 0, QStringLiteral("100"));  // 5 correct
        w.Button(CFiltersWindow::ReduceButtonId)->click();
        QVERIFY(feature.ProgressDialog());
        // Stopping before the first candidate leaves an empty list and no results dialog, but
        // Restore is still enabled.
        feature.ProgressDialog()->StopButton()->click();
        QVERIFY(QTest::qWaitFor([&] { return !feature.Reducing(); }, 60000));
        QVERIFY(!feature.ResultsDialog());
        QCOMPARE(w.CurrentLineCount(), 0);
        QVERIFY(w.Button(CFiltersWindow::RestoreButtonId)->isEnabled());
        w.Button(CFiltersWindow::RestoreButtonId)->click();
        QCOMPARE(w.CurrentLineCount(), qint64(big.size()));

        const std::vector<Line> full = AllLinesUpTo(15);
        PutLines(w, full);
        // Index 1 for both answers gives a target of 2 lines with 3 correct, as the label checked
        // below states.
        AnswerSetup(1, 1, QStringLiteral("1000"));
        w.Button(CFiltersWindow::ReduceButtonId)->click();
        CReducingDlg* progress = feature.ProgressDialog();
        QVERIFY(progress);
        QCOMPARE(progress->TargetLabel()->text(),
                 QStringLiteral("Target: at least 2 lines having 3 numbers correct."));
        // The size label fills in once a first candidate list exists.
        QVERIFY(QTest::qWaitFor([&] { return !progress->SizeLabel()->text().isEmpty(); }, 60000));
        // The kept list may be smaller than this figure if a better candidate arrives before the
        // stop takes effect, but it is never larger.
        const qint64 best = progress->SizeLabel()->text().toLongLong();
        progress->StopButton()->click();
        QVERIFY(QTest::qWaitFor([&] { return feature.ResultsDialog() != nullptr; }, 60000));
        QVERIFY(w.CurrentLineCount() > 0 && w.CurrentLineCount() <= best);
        feature.ResultsDialog()->OkButton()->click();
        w.Button(CFiltersWindow::RestoreButtonId)->click();
        QCOMPARE(LinesOf(w.Engine().Lines()), full);
    }

    // "&Optimum reduction", stopped once it has a list: the list kept holds the guarantee.
    void optimumReductionStopped() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        CFiltersWindow& w = s.Window();
        CReductionFeature& feature = Feature(w);
        // The seed is set before any reduction starts.
        feature.SetSeed(5);
        const std::vector<Line> full = AllLinesUpTo(15);
        PutLines(w, full);
        AnswerSetup(1, 0, QStringLiteral("20"), true);  // 3 correct, 1 entry
        w.Button(CFiltersWindow::ReduceButtonId)->click();
        CReducingDlg* progress = feature.ProgressDialog();
        QVERIFY(progress);
        QVERIFY(QTest::qWaitFor([&] { return !progress->SizeLabel()->text().isEmpty(); }, 60000));
        // Gives the optimum search time to keep improving after its first list before it is
        // stopped.
        QTest::qWait(1500);
        progress->StopButton()->click();
        QVERIFY(QTest::qWaitFor([&] { return feature.ResultsDialog() != nullptr; }, 60000));
        const std::vector<Line> reduced = LinesOf(w.Engine().Lines());
        // Even a stopped optimum run must keep a list that covers every full line with 3 correct.
        QVERIFY(!reduced.empty() && reduced.size() < full.size());
        for (const Line& l : full)
            QVERIFY(std::any_of(reduced.begin(), reduced.end(),
                                [&](const Line& r) { return Common(l, r) >= 3; }));
        feature.ResultsDialog()->OkButton()->click();
        w.Button(CFiltersWindow::RestoreButtonId)->click();
        QCOMPARE(LinesOf(w.Engine().Lines()), full);
    }

    // A list whose lines share fewer than k numbers cannot be reduced.
    void listThatCannotBeReduced() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        CFiltersWindow& w = s.Window();
        CReductionFeature& feature = Feature(w);
        std::vector<Line> apart;
        for (int b = 0; b < 8; ++b) {
            Line l{};
            // Block b holds the numbers b×6+1 to b×6+6, for example 1–6 and then 43–48. No two
            // lines share a number, so with index 0 (2 correct) no line can cover another.
            for (int i = 0; i < 6; ++i) l[std::size_t(i)] = std::uint8_t(b * 6 + i + 1);
            apart.push_back(l);
        }
        PutLines(w, apart);
        AnswerSetup(0, 0, QStringLiteral("10"));
        w.Button(CFiltersWindow::ReduceButtonId)->click();
        QVERIFY(QTest::qWaitFor([&] { return !feature.Reducing(); }, 60000));
        QCOMPARE(s.prompt.Texts().back(), std::string("This list cannot be reduced."));
        QVERIFY(!feature.ResultsDialog());
        // The refused reduction leaves the list untouched, yet Restore is enabled.
        QCOMPARE(w.CurrentLineCount(), qint64(apart.size()));
        QVERIFY(w.Button(CFiltersWindow::RestoreButtonId)->isEnabled());
    }

    // The analyser: twice through the menu closes it; a repeated number; the loaded groups hold the line.
    void lineAnalyser() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        CMainFrame& f = s.Frame();
        CFiltersWindow& w = s.Window();
        CReductionFeature& feature = Feature(w);
        // The menu command toggles the analyser: this first call opens it and marks the action
        // checked.
        f.Execute(cmd::LineAnalyser);
        CLineAnalyserDlg* dlg = feature.Analyser();
        QVERIFY(dlg && dlg->isVisible());
        QVERIFY(dlg->Edit(5)->isVisibleTo(dlg));
        f.UpdateCommands();
        QVERIFY(f.Action(cmd::LineAnalyser)->isChecked());
        Grab(dlg, QStringLiteral("line_analyser"));

        // The number 3 appears at positions 1 and 4, and focus is expected on the second
        // occurrence.
        const int repeated[] = {7, 3, 12, 45, 3, 20};
        for (int i = 0; i < 6; ++i) dlg->Edit(i)->setText(QString::number(repeated[i]));
        dlg->LoadButton()->click();
        QCOMPARE(s.prompt.Texts().back(), std::string("The same number cannot be entered twice."));
        QCOMPARE(dlg->focusWidget(), static_cast<QWidget*>(dlg->Edit(4)));
        // The rejected line leaves the filter list at its single line.
        QCOMPARE(w.FilterListLines(), 1);

        const int numbers[] = {4, 11, 19, 23, 37, 42};
        for (int i = 0; i < 6; ++i) dlg->Edit(i)->setText(QString::number(numbers[i]));
        dlg->LoadButton()->click();
        // A valid line loads many group lines into the filter list and marks the set as modified.
        QVERIFY(w.FilterListLines() > 10);
        QVERIFY(w.Set().Modified());
        // Loading again asks to replace or add; Cancel loads nothing.
        const int before = w.FilterListLines();
        // A choice of -1 cancels the replace-or-add question, so the count stays the same.
        s.prompt.choices.push_back(-1);
        dlg->LoadButton()->click();
        QCOMPARE(s.prompt.shown.back().kind, FakePrompt::Kind::Choose);
        QCOMPARE(w.FilterListLines(), before);

        // Rebuilt, the groups accept the analysed line; the window is off while the build runs.
        w.Button(CFiltersWindow::BuildButtonId)->click();
        QVERIFY(w.BuildRunning());
        // The analyser is disabled for the whole build and re-enabled when it ends.
        QVERIFY(!dlg->isEnabled());
        QVERIFY(QTest::qWaitFor([&] { return !w.BuildRunning(); }, 300000));
        QVERIFY(dlg->isEnabled());
        Line analysed{};
        for (int i = 0; i < 6; ++i) analysed[std::size_t(i)] = std::uint8_t(numbers[i]);
        const std::vector<Line> built = LinesOf(w.Engine().Lines());
        // The rebuilt list must contain the analysed line itself, with all six numbers equal.
        QVERIFY(
            std::any_of(built.begin(), built.end(), [&](const Line& l) { return Common(l, analysed) == 6; }));

        // A random line: six different numbers of the lottery, ascending.
        dlg->RandomButton()->click();
        std::array<int, 6> drawn{};
        QVERIFY(dlg->ReadValues(drawn));
        QVERIFY(std::is_sorted(drawn.begin(), drawn.end()) &&
                std::adjacent_find(drawn.begin(), drawn.end()) == drawn.end());
        // On this lottery the drawn numbers must lie in 1..49 and be distinct and ascending.
        QVERIFY(drawn.front() >= 1 && drawn.back() <= 49);

        // The second menu call closes the analyser, after which Analyser() returns null.
        f.Execute(cmd::LineAnalyser);
        QVERIFY(!feature.Analyser());
        f.UpdateCommands();
        QVERIFY(!f.Action(cmd::LineAnalyser)->isChecked());
    }

    // A 5-number lottery shows five edits and draws five numbers.
    void fiveBallAnalyser() {
        // Uses the five-number demo lottery instead of the default one.
        Session s(m_work, m_ini, "demo535.lot");
        QVERIFY(s.Start());
        CReductionFeature& feature = Feature(s.Window());
        // The analyser is opened directly through the feature rather than through the menu
        // command.
        feature.OpenLineAnalyser(nullptr);
        CLineAnalyserDlg* dlg = feature.Analyser();
        QVERIFY(dlg);
        QVERIFY(dlg->Edit(4)->isVisibleTo(dlg) && !dlg->Edit(5)->isVisibleTo(dlg));
        dlg->RandomButton()->click();
        // On a five-number lottery the hidden sixth edit is set to "0" by a random draw.
        QCOMPARE(dlg->Edit(5)->text(), QStringLiteral("0"));
        QVERIFY(dlg->Edit(4)->text().toInt() > 0);
    }

  private:
    // Created in init and released in cleanup, so it lives exactly as long as one test.
    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_work, m_ini;
};

// Creates the application and runs each private slot as a test. The moc include is needed because
// Q_OBJECT is declared in this source file.
QTEST_MAIN(ReduceDialogsTest)
#include "reduce_dialogs_test.moc"
