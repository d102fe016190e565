// The line views, the line editor, line sets from the menu and the lines text file, on temporary copies of
// the demo lotteries without a display.

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <sstream>

#include "build/line_set_file.h"
#include "build/messages.h"
#include "reduce/winning_check.h"
#include "ui/shell/line_actions.h"
#include "ui/common/list_choice_dlg.h"
#include "ui/common/long_list_view.h"
#include "ui/shell/command_ids.h"
#include "ui/lines/line_editor_dlg.h"
#include "ui/lines/line_format_dlg.h"
#include "ui/lines/lottery_entry_dlg.h"
#include "ui/lines/save_line_set_dlg.h"
#include "ui/lines/selected_lines_dlg.h"
#include "ui/reduce/winning_dialogs.h"
#include "ui_session.h"

using namespace tessor;
using namespace tessor::test;
namespace fs = std::filesystem;

namespace {

// Writes the main numbers into slots 0 up and the bonus numbers into slots 6 up, each narrowed to
// uint8_t, so Of({1,2,3,4,5,6}, {9}) fills slots 0 to 5 and puts 9 in slot 6; any other slot keeps
// the value a default Line holds.
Line Of(std::vector<int> main, std::vector<int> bonus = {}) {
    Line line;
    for (std::size_t i = 0; i < main.size(); ++i) line[int(i)] = std::uint8_t(main[i]);
    for (std::size_t i = 0; i < bonus.size(); ++i) line[6 + int(i)] = std::uint8_t(bonus[i]);
    return line;
}

// Makes `lines` the current list of the filters window.
void SetCurrent(Session& s, const std::vector<Line>& lines, const std::string& title = "Untitled") {
    // The engine's list is cleared and refilled first, and only then is the window told the new
    // count and title, so the count it shows matches the list; an Append that fails stops the test
    // through QVERIFY.
    LineList& list = s.Window().Engine().Lines();
    list.Clear();
    for (const Line& line : lines) QVERIFY(list.Append(line));
    s.Window().SetLines(list.Count(), title);
}

// Reads in binary mode so the "\r\n" line ends written by the program reach the comparisons byte
// for byte.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Types a line into the "Lottery Entry" dialog that opens next and saves it.
void EnterLine(std::vector<int> numbers, std::vector<int> bonus = {}) {
    // The handler is only registered here and runs when the next CLotteryEntryDlg opens modally,
    // so call this before the click that opens the dialog; the vectors are captured by value
    // because the lambda runs after this function has returned.
    WhenModal<CLotteryEntryDlg>([numbers, bonus](CLotteryEntryDlg* dlg) {
        for (std::size_t i = 0; i < numbers.size(); ++i) dlg->NumberEdit(int(i))->setText(QString::number(numbers[i]));
        for (std::size_t i = 0; i < bonus.size(); ++i) dlg->BonusEdit(int(i))->setText(QString::number(bonus[i]));
        dlg->SaveButton()->click();
    });
}

// Chooses a format in the "Select Line Format" dialog that opens next.
void ChooseFormat(LineFormat format) {
    // Like EnterLine, this must be called before the action that opens the format dialog; it ticks
    // the option, saves a screenshot named "line_format" and accepts.
    WhenModal<CLineFormatDlg>([format](CLineFormatDlg* dlg) {
        dlg->Option(format)->setChecked(true);
        Grab(dlg, QStringLiteral("line_format"));
        dlg->accept();
    });
}

}  // namespace

class LinesTest : public QObject {
    Q_OBJECT

  private slots:
    // A fixed English (US) locale keeps the digit grouping in texts such as "13,983,816" the same
    // on every machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init() {
        // Every test gets a fresh temporary working copy, and cleanup drops it, so files one test
        // writes are never seen by the next.
        m_tmp = std::make_unique<TempWork>();
        QVERIFY(m_tmp->tmp.isValid());
    }
    void cleanup() { m_tmp.reset(); }

    // Paste by the editor's rules, and the copy in each format for each shape of lottery.
    void editorCopyAndPaste_data() {
        // Each row gives a demo lottery, clipboard text to paste, a LineFormat (as int) for the
        // copy, and the exact text the copy must put on the clipboard.
        QTest::addColumn<QString>("lottery");
        QTest::addColumn<QString>("paste");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("copied");
        // The reversed line is the same line and ends the paste; 50 is above the highest number of 6/49.
        QTest::newRow("6/49") << "demo649.lot" << "1,2,3,4,5,6\r\n6 5 4 3 2 1\r\n7,8,9,10,11,12\r\n01-02-03-04-05-50"
                              << int(LineFormat::Comma) << "01,02,03,04,05,06\r\n";
        // Both 5/35 lines are valid, so both are kept; the copy shows each sorted ascending and
        // padded to two digits, "5 4 3 2 1" becoming "01-02-03-04-05".
        QTest::newRow("5/35") << "demo535.lot" << "5 4 3 2 1\n35-34-33-32-31" << int(LineFormat::Dash)
                              << "01-02-03-04-05\r\n31-32-33-34-35\r\n";
        // Only the first line is copied, so the second line, whose bonus 13 is above 12, ends the
        // paste; main numbers come out sorted (50,36,25,14,3 as 03 14 25 36 50) while the bonus
        // numbers keep their order, 09 02.
        QTest::newRow("5/50+2/12") << "demo550.lot" << "50,36,25,14,3,9,2\n1 2 3 4 5 13 1\n1 2 3 4 5 1"
                                   << int(LineFormat::Space) << "03 14 25 36 50 09 02\r\n";
    }
    void editorCopyAndPaste() {
        QFETCH(QString, lottery);
        QFETCH(QString, paste);
        QFETCH(int, format);
        QFETCH(QString, copied);
        // The session opens the lottery named by the row in place of the default one.
        Session s(m_tmp->work, m_tmp->ini, lottery.toStdString());
        QVERIFY(s.Start());
        LineActions none;
        // The editor gets no line actions and a history loader that returns no lines, so only the
        // paste can fill it.
        CLineEditorDlg dlg(s.Ws().Def(), s.prompt, none, [] { return std::vector<Line>{}; });
        // Fill on an empty list is what enables "&Load History", which the test checks turns off
        // once the paste has put lines in the box.
        QVERIFY(dlg.Fill(LineList{}));
        QVERIFY(dlg.Button(CLineEditorDlg::LoadHistoryId)->isEnabled());
        // Paste reads the system clipboard, so the row's text is placed there first.
        QGuiApplication::clipboard()->setText(paste);
        dlg.Paste();
        // Registered before Copy because Copy opens the format dialog and waits on it.
        ChooseFormat(LineFormat(format));
        dlg.Copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        // The paste is expected to end silently at the bad line, with no prompt shown and the
        // editor not marked modified.
        QVERIFY(s.prompt.shown.empty());
        QVERIFY(!dlg.Modified());
        QVERIFY(!dlg.Button(CLineEditorDlg::LoadHistoryId)->isEnabled());
        // The data tag holds '/', a path separator, so it is replaced by '_' to form the
        // screenshot name.
        Grab(&dlg, QStringLiteral("line_editor_") + QString(QTest::currentDataTag()).replace('/', '_'));
    }

    // Add, edit and delete through the menu's editor; "&Done" replaces the list, "Cancel" keeps it.
    void editorDoneAndCancel() {
        Session s(m_tmp->work, m_tmp->ini);
        QVERIFY(s.Start());
        // A one-line list titled "Kept" lets the test tell whether "&Done" and "Cancel" change the
        // lines and the title.
        SetCurrent(s, {Of({10, 20, 30, 40, 41, 42})}, "Kept");
        CFiltersWindow& w = s.Window();

        // This handler runs when cmd::LineEditor opens the editor, and inside it each nested
        // handler is registered before the button that opens its dialog.
        WhenModal<CLineEditorDlg>([&](CLineEditorDlg* dlg) {
            EnterLine({6, 5, 4, 3, 2, 1});
            dlg->Button(CLineEditorDlg::AddLineId)->click();
            QCOMPARE(dlg->List()->currentRow(), 0);
            QCOMPARE(dlg->CountLabel()->text(), QStringLiteral("2"));
            // The same line again: refused with the message, nothing added.
            EnterLine({1, 2, 3, 4, 5, 6});
            dlg->Button(CLineEditorDlg::AddLineId)->click();
            QCOMPARE(s.prompt.shown.back().text, std::string("Entry  1\t 2\t 3\t 4\t 5\t 6\nis already included in the list."));
            QCOMPARE(dlg->List()->count(), 2);
            // Invalid and repeated numbers keep the entry dialog open with their messages.
            WhenModal<CLotteryEntryDlg>([&](CLotteryEntryDlg* entry) {
                entry->NumberEdit(0)->setText(QStringLiteral("50"));
                entry->SaveButton()->click();
                QCOMPARE(s.prompt.shown.back().text, std::string("Please enter a value which is valid for this lottery."));
                entry->NumberEdit(0)->setText(QStringLiteral("41"));
                entry->SaveButton()->click();
                QCOMPARE(s.prompt.shown.back().text, std::string("The same number cannot be entered twice."));
                QVERIFY(entry->isVisible());
                entry->NumberEdit(0)->setText(QStringLiteral("11"));
                Grab(entry, QStringLiteral("lottery_entry"));
                entry->SaveButton()->click();
            });
            dlg->List()->setCurrentRow(1);
            dlg->Button(CLineEditorDlg::EditLineId)->click();
            QCOMPARE(dlg->List()->RowText(1), QStringLiteral("11\t20\t30\t40\t41\t42"));
            dlg->List()->setCurrentRow(0);
            dlg->Button(CLineEditorDlg::DeleteLineId)->click();
            QCOMPARE(dlg->List()->count(), 1);
            QVERIFY(dlg->Modified());
            dlg->Button(CLineEditorDlg::DoneId)->click();
        });
        // Execute opens the editor modally; the handler above runs inside it, and the checks after
        // it see the result of "&Done".
        s.Frame().Execute(cmd::LineEditor);
        QCOMPARE(LinesOf(w.Engine().Lines()), std::vector<Line>{Of({11, 20, 30, 40, 41, 42})});
        // Editing through the editor keeps the title the list had.
        QCOMPARE(w.LineSetTitle(), std::string("Kept"));
        QCOMPARE(w.CurrentLineCount(), 1LL);

        // "D&elete All" then "Cancel": the current list is as it was.
        s.prompt.answers = {Answer::Yes};
        WhenModal<CLineEditorDlg>([&](CLineEditorDlg* dlg) {
            dlg->Button(CLineEditorDlg::DeleteAllId)->click();
            QCOMPARE(dlg->List()->count(), 0);
            dlg->Button(CLineEditorDlg::CancelId)->click();
        });
        s.Frame().Execute(cmd::LineEditor);
        QCOMPARE(w.Engine().Lines().Count(), 1);

        // "&Load History" on an empty box: the draws in use, most recent first, and the title emptied.
        s.prompt.answers = {Answer::Yes};
        WhenModal<CLineEditorDlg>([&](CLineEditorDlg* dlg) {
            dlg->Button(CLineEditorDlg::DeleteAllId)->click();
            dlg->Button(CLineEditorDlg::LoadHistoryId)->click();
            QVERIFY(dlg->List()->count() > 0);
            QVERIFY(dlg->List()->count() <= s.Ws().DrawsInUse());
            dlg->Button(CLineEditorDlg::DoneId)->click();
        });
        s.Frame().Execute(cmd::LineEditor);
        // At(1) is the latest draw; its six numbers and its bonus in slot 6 form a line that must
        // be among the loaded ones.
        const DrawRecord& latest = s.Ws().History().At(1);
        const std::vector<Line> loaded = LinesOf(w.Engine().Lines());
        Line expected;
        for (int i = 0; i < 6; ++i) expected[i] = std::uint8_t(latest.numbers[std::size_t(i)]);
        expected[6] = std::uint8_t(latest.bonus[0]);
        QVERIFY(std::find(loaded.begin(), loaded.end(), expected) != loaded.end());
        QCOMPARE(w.LineSetTitle(), std::string("Untitled"));
    }

    // Every 6/49 line: "Selected Lottery Lines" opens at once, scrolls to its last line, and a selection of
    // rows picked with the mouse at the end is saved as a line set; the editor takes every line too.
    void everyLineInTheViews() {
        Session s(m_tmp->work, m_tmp->ini);
        QVERIFY(s.Start());
        CFiltersWindow& w = s.Window();
        LineList& list = w.Engine().Lines();
        list.Clear();
        // The bounds 44 to 49 make every strictly increasing six-number line of 1..49, in
        // ascending order, 49·48·47·46·45·44/720 = 13,983,816 lines, the first being 1..6 and the
        // last 44..49.
        for (int a = 1; a <= 44; ++a)
            for (int b = a + 1; b <= 45; ++b)
                for (int c = b + 1; c <= 46; ++c)
                    for (int d = c + 1; d <= 47; ++d)
                        for (int e = d + 1; e <= 48; ++e)
                            for (int f = e + 1; f <= 49; ++f) QVERIFY(list.Append(Of({a, b, c, d, e, f})));
        QCOMPARE(list.Count(), 13983816LL);
        w.SetLines(list.Count(), "Untitled");
        // The zero-based index of the last row, one less than the count.
        const int last = 13983815;

        WhenModal<CSelectedLinesDlg>([&](CSelectedLinesDlg* dlg) {
            CLongListView* view = dlg->List();
            QCOMPARE(view->count(), 13983816);
            // Numbers below 10 are padded with a leading space and columns are split by tabs.
            QCOMPARE(view->RowText(0), QStringLiteral(" 1\t 2\t 3\t 4\t 5\t 6"));
            view->setFocus();
            view->setCurrentRow(0);
            // The view needs focus and a current row before the End key moves the current row to
            // the last one.
            QTest::keyClick(view, Qt::Key_End);
            QCOMPARE(view->currentRow(), last);
            QCOMPARE(view->LastVisibleRow(), last);
            // The last row is the one drawn at the bottom of the list.
            const QModelIndex bottom = view->indexAt(QPoint(4, view->viewport()->height() - 2));
            QCOMPARE(bottom.row(), last);
            QCOMPARE(bottom.data().toString(), QStringLiteral("44\t45\t46\t47\t48\t49"));
            // Click on the third row from the end, shift-click on the last.
            const QModelIndex third = view->model()->index(last - 2, 0);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(third).center());
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, view->visualRect(bottom).center());
            QCOMPARE(dlg->SelectionLabel()->text(), QStringLiteral("3 entries selected."));
            // Ctrl+C copies the selected rows as shown.
            QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(),
                     QStringLiteral("43\t44\t46\t47\t48\t49\n43\t45\t46\t47\t48\t49\n44\t45\t46\t47\t48\t49\n"));
            Grab(dlg, QStringLiteral("selected_lines_every_line"));
            // Registered before the Save click, which opens CSaveLineSetDlg and stores the three
            // selected rows under "Last three".
            WhenModal<CSaveLineSetDlg>([](CSaveLineSetDlg* save) {
                save->TitleEdit()->setText(QStringLiteral("Last three"));
                save->OkButton()->click();
            });
            dlg->Button(CSelectedLinesDlg::SaveId)->click();
            // "Select &All" takes every row at once, and its second press none.
            dlg->Button(CSelectedLinesDlg::SelectAllId)->click();
            QCOMPARE(dlg->SelectionLabel()->text(), QStringLiteral("13983816 entries selected."));
            dlg->Button(CSelectedLinesDlg::SelectAllId)->click();
            QCOMPARE(dlg->SelectionLabel()->text(), QString());
            dlg->Button(CSelectedLinesDlg::CloseId)->click();
        });
        // The "View Lines" button of the filters window opens the dialog whose handler is
        // registered above.
        s.Window().Button(CFiltersWindow::ViewLinesButtonId)->click();
        QVERIFY(s.prompt.shown.empty());
        const fs::path file = s.dir / s.Ws().LineSetFileName();
        // A line set is stored as a blank line, the title in brackets, one tab-separated line per
        // row and a closing blank line, all with "\r\n".
        QCOMPARE(ReadFile(file), std::string("\r\n[Last three]\r\n43\t44\t46\t47\t48\t49\r\n43\t45\t46\t47\t48\t49\r\n"
                                             "44\t45\t46\t47\t48\t49\r\n\r\n"));

        // The editor holds every line without a question; "Cancel" leaves the list as it was.
        WhenModal<CLineEditorDlg>([&](CLineEditorDlg* dlg) {
            QCOMPARE(dlg->List()->count(), 13983816);
            // The count label uses the locale's digit grouping, unlike the selection label in the
            // other dialog.
            QCOMPARE(dlg->CountLabel()->text(), QStringLiteral("13,983,816"));
            QVERIFY(dlg->Button(CLineEditorDlg::AddLineId)->isEnabled());
            QVERIFY(dlg->Button(CLineEditorDlg::PasteId)->isEnabled());
            dlg->List()->setCurrentRow(last);
            QCOMPARE(dlg->List()->LastVisibleRow(), last);
            Grab(dlg, QStringLiteral("line_editor_every_line"));
            // Deleting the last row leaves last rows and moves the current row to the one before
            // it.
            dlg->Button(CLineEditorDlg::DeleteLineId)->click();
            QCOMPARE(dlg->List()->count(), last);
            QCOMPARE(dlg->List()->currentRow(), last - 1);
            dlg->Button(CLineEditorDlg::CancelId)->click();
        });
        s.Frame().Execute(cmd::LineEditor);
        QVERIFY(s.prompt.shown.empty());
        QCOMPARE(list.Count(), 13983816LL);
        // Saving a selection does not retitle the current list, which stays "Untitled".
        QCOMPARE(w.LineSetTitle(), std::string("Untitled"));  // a saved selection is not the current list
    }

    // "Winning Entries" lists every entry, however many: 11,480 lines with three numbers of the latest
    // draw, all listed under "Show all" (once refused as "too many winning lines").
    void winningEntriesListEveryEntry() {
        Session s(m_tmp->work, m_tmp->ini);
        QVERIFY(s.Start());
        const LotteryDef& def = s.Ws().Def();
        const DrawHistory& history = s.Ws().History();
        // At(1) is the latest draw; its six numbers and its bonus are flagged so the lines below
        // avoid them.
        const DrawRecord& latest = history.At(1);
        // Sized 50 so numbers 1 to 49 can index it directly.
        std::vector<bool> drawn(50);
        for (int i = 0; i < 6; ++i) drawn[std::size_t(latest.numbers[std::size_t(i)])] = true;
        drawn[std::size_t(latest.bonus[0])] = true;
        std::vector<int> others;
        for (int n = 1; n <= 49; ++n)
            if (!drawn[std::size_t(n)]) others.push_back(n);
        // Seven distinct drawn numbers (six plus the bonus) leave 49 - 7 = 42 others.
        QCOMPARE(others.size(), std::size_t(42));
        LineList lines;
        // Each line takes the first three drawn numbers and three of the 42 undrawn ones, giving
        // 42·41·40/6 = 11,480 lines with exactly three numbers of the latest draw.
        for (std::size_t a = 0; a < others.size(); ++a)
            for (std::size_t b = a + 1; b < others.size(); ++b)
                for (std::size_t c = b + 1; c < others.size(); ++c) {
                    std::vector<int> six = {latest.numbers[0], latest.numbers[1], latest.numbers[2],
                                            others[a], others[b], others[c]};
                    // Sorted so the line is ascending, as every other line built in this file is.
                    std::sort(six.begin(), six.end());
                    QVERIFY(lines.Append(Of(six)));
                }
        WinningCheck check(def, history, 1, lines);
        // One Step is expected to finish the check, giving one result per line.
        check.Step();
        const CheckTotals& totals = check.Totals();
        QCOMPARE(std::int64_t(totals.results.size()), 11480LL);

        // The fourth argument is a callback that does nothing here.
        CWinningEntriesDlg dlg(def, history, totals, check.LinesChecked(), [](std::size_t) {});
        std::vector<std::string> printed;
        // Printing is redirected to a capture of the rows, so the test sees every row that would
        // be printed.
        dlg.SetPrint([&printed](QWidget*, const std::vector<std::string>& rows) { printed = rows; });
        dlg.show();
        CLongListView* view = dlg.List();
        QCOMPARE(view->count(), 11480);
        QCOMPARE(view->currentRow(), 0);
        QVERIFY(dlg.PrintButton()->isEnabled() && dlg.ViewDrawButton()->isEnabled());
        // Scrolling to the bottom must bring the last of the 11,480 rows, index 11479, into view.
        view->scrollToBottom();
        QCOMPARE(view->LastVisibleRow(), 11479);
        QCOMPARE(view->RowText(11479), QString::fromStdString(totals.results.back().text));
        Grab(&dlg, QStringLiteral("winning_entries_every_entry"));
        dlg.PrintButton()->click();
        QCOMPARE(printed.size(), std::size_t(11480));
        QCOMPARE(printed.back(), totals.results.back().text);
    }

    // "Selected Lottery Lines": selection text, select all, the wins of a check and sorting by them.
    void selectedLinesView() {
        Session s(m_tmp->work, m_tmp->ini);
        QVERIFY(s.Start());
        const std::vector<Line> lines = {Of({1, 2, 3, 4, 5, 6}), Of({1, 2, 3, 4, 5, 7}), Of({2, 3, 4, 5, 6, 7})};
        SetCurrent(s, lines);
        LineActions& actions = s.Frame().GetLineActions();
        actions.check = [](QWidget*, const std::vector<Line>& checked, bool wantWins) {
            LineCheckOutcome out;
            if (wantWins) out.wins = {2, 5, 2};
            out.expectedWins = 0.25 * double(checked.size());
            out.draws = 20;
            return std::optional<LineCheckOutcome>(out);
        };
        WhenModal<CSelectedLinesDlg>([&](CSelectedLinesDlg* dlg) {
            // With nothing selected "Save" is off, and "Sort" stays off until a check has given
            // wins to sort by.
            QVERIFY(!dlg->Button(CSelectedLinesDlg::SaveId)->isEnabled());
            QVERIFY(!dlg->Button(CSelectedLinesDlg::SortListId)->isEnabled());
            QVERIFY(dlg->Button(CSelectedLinesDlg::PrintId)->isEnabled());
            dlg->List()->SetRowSelected(0, true);
            dlg->List()->SetRowSelected(2, true);
            QCOMPARE(dlg->SelectionLabel()->text(), QStringLiteral("2 entries selected."));
            QVERIFY(dlg->Button(CSelectedLinesDlg::SaveId)->isEnabled());
            dlg->Button(CSelectedLinesDlg::SelectAllId)->click();
            QCOMPARE(dlg->List()->SelectedCount(), 3);
            // A second press of "Select &All" clears the selection and empties the label.
            dlg->Button(CSelectedLinesDlg::SelectAllId)->click();
            QCOMPARE(dlg->SelectionLabel()->text(), QString());
            dlg->Button(CSelectedLinesDlg::CheckLinesId)->click();
            // After the check each row ends with two tabs and its wins right-aligned in three
            // characters.
            QCOMPARE(dlg->List()->RowText(0), QStringLiteral(" 1\t 2\t 3\t 4\t 5\t 6\t\t  2"));
            QVERIFY(dlg->WinsLabel()->text().contains(QStringLiteral("20")));
            QVERIFY(dlg->ActualLabel()->isVisible() && dlg->ActualLabel()->indent() > 0);
            QPushButton* sort = dlg->Button(CSelectedLinesDlg::SortListId);
            // The first click sorts by wins from high to low, the 5 first and the two 2s in their
            // previous order, and the button then offers "Sort Asc."; the second click sorts from
            // low to high.
            sort->click();
            QCOMPARE(sort->text(), QStringLiteral("Sort Asc."));
            QCOMPARE(dlg->List()->RowText(0), QStringLiteral(" 1\t 2\t 3\t 4\t 5\t 7\t\t  5"));
            QCOMPARE(dlg->List()->RowText(1), QStringLiteral(" 1\t 2\t 3\t 4\t 5\t 6\t\t  2"));
            sort->click();
            QCOMPARE(sort->text(), QStringLiteral("Sort Desc."));
            QCOMPARE(dlg->List()->RowText(2), QStringLiteral(" 1\t 2\t 3\t 4\t 5\t 7\t\t  5"));
            Grab(dlg, QStringLiteral("selected_lines"));
            dlg->Button(CSelectedLinesDlg::CloseId)->click();
        });
        s.Window().Button(CFiltersWindow::ViewLinesButtonId)->click();
    }

    // Save, load (replace and add) and delete line sets through the menu; the lines text file.
    void lineSetsAndLinesFile() {
        Session s(m_tmp->work, m_tmp->ini);
        QVERIFY(s.Start());
        CFiltersWindow& w = s.Window();
        const std::vector<Line> first = {Of({1, 2, 3, 4, 5, 6}), Of({7, 8, 9, 10, 11, 12})};
        SetCurrent(s, first);
        // Saving is possible at once, while loading stays off until the line set file holds a set.
        QVERIFY(s.Frame().Action(cmd::SaveCurrentLines)->isEnabled());
        QVERIFY(!s.Frame().Action(cmd::LoadLineSet)->isEnabled());

        // "Untitled" lines need a title: the edit starts empty with "&Update current set" disabled.
        WhenModal<CSaveLineSetDlg>([](CSaveLineSetDlg* dlg) {
            QCOMPARE(dlg->TitleEdit()->text(), QString());
            QVERIFY(!dlg->UpdateOption()->isEnabled());
            // An empty title is refused and the dialog stays open.
            dlg->OkButton()->click();  // empty: stays open
            QVERIFY(dlg->isVisible());
            dlg->TitleEdit()->setText(QStringLiteral("Mine"));
            Grab(dlg, QStringLiteral("save_line_set"));
            dlg->OkButton()->click();
        });
        s.Frame().Execute(cmd::SaveCurrentLines);
        QCOMPARE(w.LineSetTitle(), std::string("Mine"));
        const fs::path file = s.dir / s.Ws().LineSetFileName();
        QCOMPARE(ReadFile(file), std::string("\r\n[Mine]\r\n 1\t 2\t 3\t 4\t 5\t 6\r\n 7\t 8\t 9\t10\t11\t12\r\n\r\n"));
        // UpdateCommands is called so the menu's enabled states reflect the set just written.
        s.Frame().UpdateCommands();
        QVERIFY(s.Frame().Action(cmd::LoadLineSet)->isEnabled());

        // Load with "&Add" merges; with "&Replace" the set alone is the list.
        SetCurrent(s, {Of({1, 2, 3, 4, 5, 6}), Of({20, 21, 22, 23, 24, 25})});
        // Choice 1 is "&Add" and 0 is "&Replace"; the add goes first so that the replace
        // afterwards shows the set alone.
        for (int choice : {1, 0}) {
            s.prompt.choices = {choice};
            WhenModal<CListChoiceDlg>([](CListChoiceDlg* dlg) {
                QCOMPARE(dlg->List()->count(), 1);
                dlg->accept();
            });
            s.Frame().Execute(cmd::LoadLineSet);
            QCOMPARE(s.prompt.shown.back().text, std::string(msg::LoadLinesQuestion));
            QCOMPARE(w.LineSetTitle(), std::string("Mine"));
            if (choice == 1)
                QCOMPARE(LinesOf(w.Engine().Lines()),
                         (std::vector<Line>{Of({1, 2, 3, 4, 5, 6}), Of({7, 8, 9, 10, 11, 12}),
                                            Of({20, 21, 22, 23, 24, 25})}));
            else
                QCOMPARE(LinesOf(w.Engine().Lines()), first);
        }

        // "Send to &File": the format, the proposed name and the file.
        s.files.savePath = QString::fromStdString((s.dir / "out.txt").string());
        // Registered before the command, which asks for the format first.
        ChooseFormat(LineFormat::Dash);
        s.Frame().Execute(cmd::PrintLinesToFile);
        QCOMPARE(s.files.lastProposed, QString::fromStdString((s.dir / "lines.txt").string()));
        const std::string text = ReadFile(s.dir / "out.txt");
        // The text file starts with a header naming the current set, then a blank line and the
        // lines in the dash format.
        QVERIFY(text.starts_with("\r\nTessor : Mine\r\n"));
        QVERIFY(text.find("\r\n\r\n01-02-03-04-05-06\r\n07-08-09-10-11-12\r\n\r\n") != std::string::npos);

        // Delete: the only set leaves an empty file and the title goes.
        s.prompt.answers = {Answer::Ok};
        WhenModal<CListChoiceDlg>([](CListChoiceDlg* dlg) {
            QCOMPARE(dlg->OkButton()->text(), QStringLiteral("Delete"));
            dlg->accept();
        });
        s.Frame().Execute(cmd::DeleteLineSet);
        QCOMPARE(s.prompt.shown.back().text, std::string("Delete line set:  \"Mine\"?"));
        // Deleting the only set leaves the line set file present but empty.
        QCOMPARE(ReadFile(file), std::string());
        QCOMPARE(w.LineSetTitle(), std::string());
    }

  private:
    // Owned per test: created in init and released in cleanup.
    std::unique_ptr<TempWork> m_tmp;
};

QTEST_MAIN(LinesTest)
#include "lines_test.moc"
