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
#include "ui/common/line_actions.h"
#include "ui/common/list_choice_dlg.h"
#include "ui/frame/command_ids.h"
#include "ui/lines/line_editor_dlg.h"
#include "ui/lines/line_format_dlg.h"
#include "ui/lines/lottery_entry_dlg.h"
#include "ui/lines/save_line_set_dlg.h"
#include "ui/lines/selected_lines_dlg.h"
#include "ui_session.h"

using namespace tessor;
using namespace tessor::test;
namespace fs = std::filesystem;

namespace {

Line Of(std::vector<int> main, std::vector<int> bonus = {}) {
    Line line;
    for (std::size_t i = 0; i < main.size(); ++i) line[int(i)] = std::uint8_t(main[i]);
    for (std::size_t i = 0; i < bonus.size(); ++i) line[6 + int(i)] = std::uint8_t(bonus[i]);
    return line;
}

// Makes `lines` the current list of the filters window.
void SetCurrent(Session& s, const std::vector<Line>& lines, const std::string& title = "Untitled") {
    LineList& list = s.Window().Engine().Lines();
    list.Clear();
    for (const Line& line : lines) QVERIFY(list.Append(line));
    s.Window().SetLines(list.Count(), title);
}

// `count` distinct ascending 6/49 lines.
std::vector<Line> ManyLines(int count) {
    std::vector<Line> lines;
    for (int a = 1; a <= 44 && int(lines.size()) < count; ++a)
        for (int b = a + 1; b <= 49 && int(lines.size()) < count; ++b)
            for (int c = b + 1; c <= 49 && int(lines.size()) < count; ++c)
                for (int d = c + 1; d <= 49 && int(lines.size()) < count; ++d)
                    lines.push_back(Of({a, b, c, d, 48, 49}));
    return lines;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Types a line into the "Lottery Entry" dialog that opens next and saves it.
void EnterLine(std::vector<int> numbers, std::vector<int> bonus = {}) {
    WhenModal<CLotteryEntryDlg>([numbers, bonus](CLotteryEntryDlg* dlg) {
        for (std::size_t i = 0; i < numbers.size(); ++i) dlg->NumberEdit(int(i))->setText(QString::number(numbers[i]));
        for (std::size_t i = 0; i < bonus.size(); ++i) dlg->BonusEdit(int(i))->setText(QString::number(bonus[i]));
        dlg->SaveButton()->click();
    });
}

// Chooses a format in the "Select Line Format" dialog that opens next.
void ChooseFormat(LineFormat format) {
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
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init() {
        m_tmp = std::make_unique<TempWork>();
        QVERIFY(m_tmp->tmp.isValid());
    }
    void cleanup() { m_tmp.reset(); }

    // Paste by the editor's rules, and the copy in each format for each shape of lottery.
    void editorCopyAndPaste_data() {
        QTest::addColumn<QString>("lottery");
        QTest::addColumn<QString>("paste");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("copied");
        // The reversed line is the same line and ends the paste; 50 is above the highest number of 6/49.
        QTest::newRow("6/49") << "demo649.lot" << "1,2,3,4,5,6\r\n6 5 4 3 2 1\r\n7,8,9,10,11,12\r\n01-02-03-04-05-50"
                              << int(LineFormat::Comma) << "01,02,03,04,05,06\r\n";
        QTest::newRow("5/35") << "demo535.lot" << "5 4 3 2 1\n35-34-33-32-31" << int(LineFormat::Dash)
                              << "01-02-03-04-05\r\n31-32-33-34-35\r\n";
        QTest::newRow("5/50+2/12") << "demo550.lot" << "50,36,25,14,3,9,2\n1 2 3 4 5 13 1\n1 2 3 4 5 1"
                                   << int(LineFormat::Space) << "03 14 25 36 50 09 02\r\n";
    }
    void editorCopyAndPaste() {
        QFETCH(QString, lottery);
        QFETCH(QString, paste);
        QFETCH(int, format);
        QFETCH(QString, copied);
        Session s(m_tmp->work, m_tmp->ini, lottery.toStdString());
        QVERIFY(s.Start());
        LineActions none;
        CLineEditorDlg dlg(s.Ws().Def(), s.prompt, none, [] { return std::vector<Line>{}; });
        QVERIFY(dlg.Fill(LineList{}));
        QVERIFY(dlg.Button(CLineEditorDlg::LoadHistoryId)->isEnabled());
        QGuiApplication::clipboard()->setText(paste);
        dlg.Paste();
        ChooseFormat(LineFormat(format));
        dlg.Copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        QVERIFY(s.prompt.shown.empty());
        QVERIFY(!dlg.Modified());
        QVERIFY(!dlg.Button(CLineEditorDlg::LoadHistoryId)->isEnabled());
        Grab(&dlg, QStringLiteral("line_editor_") + QString(QTest::currentDataTag()).replace('/', '_'));
    }

    // Add, edit and delete through the menu's editor; "&Done" replaces the list, "Cancel" keeps it.
    void editorDoneAndCancel() {
        Session s(m_tmp->work, m_tmp->ini);
        QVERIFY(s.Start());
        SetCurrent(s, {Of({10, 20, 30, 40, 41, 42})}, "Kept");
        CFiltersWindow& w = s.Window();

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
            QCOMPARE(dlg->List()->item(1)->text(), QStringLiteral("11\t20\t30\t40\t41\t42"));
            dlg->List()->setCurrentRow(0);
            dlg->Button(CLineEditorDlg::DeleteLineId)->click();
            QCOMPARE(dlg->List()->count(), 1);
            QVERIFY(dlg->Modified());
            dlg->Button(CLineEditorDlg::DoneId)->click();
        });
        s.Frame().Execute(cmd::LineEditor);
        QCOMPARE(LinesOf(w.Engine().Lines()), std::vector<Line>{Of({11, 20, 30, 40, 41, 42})});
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
        const DrawRecord& latest = s.Ws().History().At(1);
        const std::vector<Line> loaded = LinesOf(w.Engine().Lines());
        Line expected;
        for (int i = 0; i < 6; ++i) expected[i] = std::uint8_t(latest.numbers[std::size_t(i)]);
        expected[6] = std::uint8_t(latest.bonus[0]);
        QVERIFY(std::find(loaded.begin(), loaded.end(), expected) != loaded.end());
        QCOMPARE(w.LineSetTitle(), std::string("Untitled"));
    }

    // Lists over the dialogs' limits take their questions.
    void largeLists() {
        Session s(m_tmp->work, m_tmp->ini);
        QVERIFY(s.Start());
        CFiltersWindow& w = s.Window();
        SetCurrent(s, ManyLines(40000));
        // The editor opens empty on Yes; "&Done" then leaves the current list empty and untitled.
        s.prompt.answers = {Answer::Yes};
        WhenModal<CLineEditorDlg>([](CLineEditorDlg* dlg) {
            QCOMPARE(dlg->List()->count(), 0);
            dlg->Button(CLineEditorDlg::DoneId)->click();
        });
        s.Frame().Execute(cmd::LineEditor);
        QCOMPARE(s.prompt.shown.back().text, std::string("The list of lines is too large to load into the line "
                                                         "editor.\nDo you want to open the line editor anyway?"));
        QCOMPARE(w.Engine().Lines().Count(), 0);
        QCOMPARE(w.LineSetTitle(), std::string());

        SetCurrent(s, ManyLines(10000));
        s.prompt.answers = {Answer::No};
        s.Frame().Execute(cmd::FiltersViewLines);
        QCOMPARE(s.prompt.shown.back().text, std::string("The list of lines is too large to display.\n\nDo you "
                                                         "want to check for winning lines anyway?"));
        QCOMPARE(s.prompt.shown.back().icon, Icon::Information);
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
            QVERIFY(!dlg->Button(CSelectedLinesDlg::SaveId)->isEnabled());
            QVERIFY(!dlg->Button(CSelectedLinesDlg::SortListId)->isEnabled());
            QVERIFY(dlg->Button(CSelectedLinesDlg::PrintId)->isEnabled());
            dlg->List()->item(0)->setSelected(true);
            dlg->List()->item(2)->setSelected(true);
            QCOMPARE(dlg->SelectionLabel()->text(), QStringLiteral("2 entries selected."));
            QVERIFY(dlg->Button(CSelectedLinesDlg::SaveId)->isEnabled());
            dlg->Button(CSelectedLinesDlg::SelectAllId)->click();
            QCOMPARE(dlg->List()->selectedItems().size(), 3);
            dlg->Button(CSelectedLinesDlg::SelectAllId)->click();
            QCOMPARE(dlg->SelectionLabel()->text(), QString());
            dlg->Button(CSelectedLinesDlg::CheckLinesId)->click();
            QCOMPARE(dlg->List()->item(0)->text(), QStringLiteral(" 1\t 2\t 3\t 4\t 5\t 6\t\t  2"));
            QVERIFY(dlg->WinsLabel()->text().contains(QStringLiteral("20")));
            QVERIFY(dlg->ActualLabel()->isVisible() && dlg->ActualLabel()->indent() > 0);
            QPushButton* sort = dlg->Button(CSelectedLinesDlg::SortListId);
            sort->click();
            QCOMPARE(sort->text(), QStringLiteral("Sort Asc."));
            QCOMPARE(dlg->List()->item(0)->text(), QStringLiteral(" 1\t 2\t 3\t 4\t 5\t 7\t\t  5"));
            QCOMPARE(dlg->List()->item(1)->text(), QStringLiteral(" 1\t 2\t 3\t 4\t 5\t 6\t\t  2"));
            sort->click();
            QCOMPARE(sort->text(), QStringLiteral("Sort Desc."));
            QCOMPARE(dlg->List()->item(2)->text(), QStringLiteral(" 1\t 2\t 3\t 4\t 5\t 7\t\t  5"));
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
        QVERIFY(s.Frame().Action(cmd::SaveCurrentLines)->isEnabled());
        QVERIFY(!s.Frame().Action(cmd::LoadLineSet)->isEnabled());

        // "Untitled" lines need a title: the edit starts empty with "&Update current set" disabled.
        WhenModal<CSaveLineSetDlg>([](CSaveLineSetDlg* dlg) {
            QCOMPARE(dlg->TitleEdit()->text(), QString());
            QVERIFY(!dlg->UpdateOption()->isEnabled());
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
        s.Frame().UpdateCommands();
        QVERIFY(s.Frame().Action(cmd::LoadLineSet)->isEnabled());

        // Load with "&Add" merges; with "&Replace" the set alone is the list.
        SetCurrent(s, {Of({1, 2, 3, 4, 5, 6}), Of({20, 21, 22, 23, 24, 25})});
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
        ChooseFormat(LineFormat::Dash);
        s.Frame().Execute(cmd::PrintLinesToFile);
        QCOMPARE(s.files.lastProposed, QString::fromStdString((s.dir / "lines.txt").string()));
        const std::string text = ReadFile(s.dir / "out.txt");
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
        QCOMPARE(ReadFile(file), std::string());
        QCOMPARE(w.LineSetTitle(), std::string());
    }

  private:
    std::unique_ptr<TempWork> m_tmp;
};

QTEST_MAIN(LinesTest)
#include "lines_test.moc"
