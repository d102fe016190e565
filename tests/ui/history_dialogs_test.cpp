// Keeping the data by hand in the windowed program: the history editor, the lottery settings with the
// coupon layout, and copying a working file. Started on a temporary copy of the demo lotteries.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include <fmt/printf.h>

#include "app/builder_app.h"
#include "filters/filter_category.h"
#include "lottery/edit_messages.h"
#include "lottery/messages.h"
#include "platform/qt_settings_store.h"
#include "support/fake_ports.h"
#include "ui/common/file_chooser.h"
#include "ui/shell/line_actions.h"
#include "ui/common/list_choice_dlg.h"
#include "ui/filters/filters_window.h"
#include "ui/shell/command_ids.h"
#include "ui/frame/draws_bar.h"
#include "ui/frame/main_frame.h"
#include "ui/history/coupon_layout_dlg.h"
#include "ui/history/draw_days_dlg.h"
#include "ui/history/draw_editor_dlg.h"
#include "ui/history/draw_view_dlg.h"
#include "ui/history/file_to_copy_dlg.h"
#include "ui/history/history_dlg.h"
#include "ui/history/lottery_settings_dlg.h"

using namespace tessor;
namespace fs = std::filesystem;

namespace {

// Folder whose .lot and .hst files every Session copies into its working directory; it is built
// from the TESSOR_SOURCE_DIR macro, so the tests read the demo lotteries from the source tree.
const fs::path DemoSource = fs::path(TESSOR_SOURCE_DIR) / "data" / "updates";

// File chooser that never shows a dialog: it hands back whatever path the test stored beforehand,
// so a frame command that asks for a file runs without a person at the keyboard.
class ScriptedFiles final : public FileChooser {
  public:
    QString savePath;
    QString openPath;
    // Name the frame offered in the last SaveFile call, kept so a test can check what file name
    // was suggested.
    QString lastProposed;
    // Ignores the parent, caption, folder and filter arguments and answers with openPath as set by
    // the test.
    QString OpenFile(QWidget*, const QString&, const QString&, const QString&, const QString&) override {
        return openPath;
    }
    // Records the proposed name before answering with savePath, so workingFileCopyIsExact can
    // check the suggestion and the destination independently.
    QString SaveFile(QWidget*, const QString&, const QString& proposed, const QString&,
                     const QString&) override {
        lastProposed = proposed;
        return savePath;
    }
};

// One running application on a private working folder, with fake prompt, fixed clock and scripted
// file chooser wired in. The constructor only copies files, and Start must be called before Frame
// or Ws, which dereference the app without a check.
struct Session {
    Session(const QString& folder, const QString& ini)
        : dir(folder.toStdString()), settings(ini), clock(LocalDateTime{2027, 1, 1, 12, 0, 0}) {
        // Only .lot and .hst files are copied. The existence check matters because
        // std::filesystem::copy_file with default options fails when the target is already there,
        // and a copy made earlier in the same folder is kept as it is.
        for (const auto& item : fs::directory_iterator(DemoSource)) {
            const auto ext = item.path().extension();
            if ((ext == ".lot" || ext == ".hst") && !fs::exists(dir / item.path().filename()))
                fs::copy_file(item.path(), dir / item.path().filename());
        }
    }
    // app is the last member, so it is destroyed before files, clock, prompt and settings, whose
    // addresses it was given; closing the frame here happens while all of them are still alive.
    ~Session() {
        if (app && app->Frame()) app->Frame()->close();
    }
    // Builds the options, starts the application and returns what InitInstance reported. The
    // chooser callback opens demo649.lot by returning its index among the offered entries, or -1
    // when no entry has that file name; its int argument is ignored.
    bool Start() {
        CBuilderApp::Options o;
        o.workDir = dir;
        o.settings = &settings;
        o.prompt = &prompt;
        o.clock = &clock;
        // No splash wait and no tour, so the test's own WhenModal handlers are the only scripted
        // modal work.
        o.splashMilliseconds = 0;
        o.allowTour = false;
        o.chooser = [](const std::vector<LotteryEntry>& entries, int) {
            for (std::size_t i = 0; i < entries.size(); ++i)
                if (entries[i].fileName == "demo649.lot") return static_cast<int>(i);
            return -1;
        };
        app = std::make_unique<CBuilderApp>(std::move(o));
        const bool ok = app->InitInstance();
        // The chooser can only be installed once InitInstance has made the frame; the null check
        // keeps a failed start from crashing here, and Start still returns false in that case.
        if (app->Frame()) app->Frame()->SetFileChooser(&files);
        return ok;
    }
    // Valid only after Start succeeded; there is no null check.
    CMainFrame& Frame() { return *app->Frame(); }
    Workspace& Ws() { return app->GetWorkspace(); }

    fs::path dir;
    QtSettingsStore settings;
    test::FakePrompt prompt;
    test::FixedClock clock;
    ScriptedFiles files;
    std::unique_ptr<CBuilderApp> app;
};

// Whole file as raw bytes, used to prove a file changed exactly as expected or not at all. A file
// that cannot be opened gives an empty vector.
std::vector<char> Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs `act` on the modal dialog of type D as soon as it is open (the call that opens it follows).
template <class D>
void WhenModal(std::function<void(D*)> act) {
    // A zero-delay timer fires once control is back in an event loop, which is the modal loop of
    // the call that opens the dialog, so WhenModal must be called before that call. A handler that
    // opens a further dialog registers the next WhenModal before its own click, as the nested
    // tests do.
    QTimer::singleShot(0, [act] {
        auto* dlg = qobject_cast<D*>(QApplication::activeModalWidget());
        // QVERIFY2 inside the lambda only returns from the lambda, not from the test, hence the
        // separate check before calling act.
        QVERIFY2(dlg, "the expected dialog is not open");
        if (dlg) act(dlg);
    });
}

// With TESSOR_GRAB_DIR set, saves the dialog at its own size and at its smallest.
void Grab(QWidget* widget, const QString& name) {
    const QString dir = qEnvironmentVariable("TESSOR_GRAB_DIR");
    if (dir.isEmpty() || !widget) return;
    // Lets pending layout run so the first picture shows the dialog as it is laid out.
    QCoreApplication::processEvents();
    widget->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
    const QSize size = widget->size();
    // Shrinks to the size hint to picture the tightest layout, then restores the size so the tests
    // that follow see the dialog unchanged.
    widget->resize(widget->minimumSizeHint());
    QCoreApplication::processEvents();
    widget->grab().save(QDir(dir).filePath(name + QStringLiteral("_min.png")));
    widget->resize(size);
}

// Sets the text directly rather than typing keys, so no per-key or focus-leaving behaviour is
// exercised; editorTyping uses QTest key events for that.
void Type(CDrawEditorDlg* dlg, int id, const QString& text) {
    dlg->Edit(id)->setText(text);
}

// Runs the command-line tool on the same working folder, so the answer reflects what was written
// to disk rather than what the running application holds in memory. It waits up to 60 seconds and
// returns only standard output; if the tool fails or times out the callers' contains checks fail.
QString CliInfo(const fs::path& dir, const std::string& lottery) {
    QProcess p;
    p.start(QStringLiteral(TESSOR_CLI), {QStringLiteral("--dir"), QString::fromStdString(dir.string()),
                                         QStringLiteral("info"), QString::fromStdString(lottery)});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class HistoryDialogsTest : public QObject {
    Q_OBJECT
  private slots:
    // A fixed default locale keeps the number and text forms compared below, such as "1,234" and
    // "All 7 Draws", independent of the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Runs before every test: a fresh temporary folder holds both the working directory and the
    // settings file, so no test sees another's files or the user's real settings.
    void init() {
        m_tmp = std::make_unique<QTemporaryDir>();
        m_work = m_tmp->filePath(QStringLiteral("work"));
        QDir().mkpath(m_work);
        m_ini = m_tmp->filePath(QStringLiteral("settings.ini"));
    }
    // Deleting the QTemporaryDir removes the folder with everything the test wrote.
    void cleanup() { m_tmp.reset(); }

    void addedDrawShowsEverywhere() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        Workspace& ws = s.Ws();
        // Count is read before the dialogs run, so every later check is relative to the demo
        // history as copied.
        const int before = static_cast<int>(ws.History().Count());
        // Nested scripting: the history handler registers the editor handler and then clicks Add,
        // whose modal editor runs that handler before click returns to the history checks.
        WhenModal<CHistoryDlg>([](CHistoryDlg* history) {
            Grab(history, QStringLiteral("history"));
            WhenModal<CDrawEditorDlg>([](CDrawEditorDlg* editor) {
                Grab(editor, QStringLiteral("draw_editor"));
                // A date typed without its separators is saved in the expected form.
                Type(editor, CDrawEditorDlg::DateId, QStringLiteral("01012027"));
                // Deliberately out of order: the history line must show them sorted, 03 07 09 12
                // 21 44, then the bonus 08, each padded to two digits.
                const char* numbers[6] = {"7", "3", "12", "44", "21", "9"};
                for (int i = 0; i < 6; ++i)
                    Type(editor, CDrawEditorDlg::NumberIds[i], QString::fromLatin1(numbers[i]));
                Type(editor, CDrawEditorDlg::BonusIds[0], QStringLiteral("8"));
                // The thousands separator is accepted; the assertion after the command shows this
                // field ends up as the draw's jackpotAmount of 1234.
                Type(editor, CDrawEditorDlg::AmountIds[19][1], QStringLiteral("1,234"));
                QVERIFY(editor->Save());
                // Ready for the next draw.
                QCOMPARE(editor->Edit(CDrawEditorDlg::DateId)->text(), QString());
                editor->reject();
            });
            history->AddButton()->click();
            QVERIFY(history->EntryText(0).startsWith(
                QStringLiteral("01/01/2027  \t03\t07\t09\t12\t21\t44\t08\t")));
            // The new draw is both the first line and the selected one.
            QCOMPARE(history->List()->currentItem(), history->List()->topLevelItem(0));
            history->accept();
        });
        s.Frame().Execute(cmd::History);
        QCOMPARE(static_cast<int>(ws.History().Count()), before + 1);
        // The assertion shows the added draw is reached as At(1).
        QCOMPARE(ws.History().At(1).jackpotAmount, 1234);
        // Draws bar, selector and counts at once.
        CDrawsBar* bar = s.Frame().DrawsBarWidget();
        QCOMPARE(bar->TotalDraws()->text(), QString::number(before + 1));
        QCOMPARE(bar->UseList()->currentText(), QStringLiteral("All %1 Draws").arg(before + 1));
        // Checks the saved file through a separate process, proving the draw reached disk and not
        // just memory.
        const QString info = CliInfo(s.dir, "demo649.lot");
        QVERIFY2(info.contains(QStringLiteral("Draws: %1\n").arg(before + 1)), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("Latest: 01/01/2027\n")), qPrintable(info));
    }

    void refusedDrawLeavesTheFile() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        // The history file of the lottery Session opens.
        const fs::path file = s.dir / "demo649.hst";
        const auto before = Bytes(file);
        WhenModal<CHistoryDlg>([&s](CHistoryDlg* history) {
            WhenModal<CDrawEditorDlg>([&s](CDrawEditorDlg* editor) {
                // April has 30 days, so the 31st is refused with InvalidDate before anything else
                // is checked.
                Type(editor, CDrawEditorDlg::DateId, QStringLiteral("31/04/2005"));
                for (int i = 0; i < 6; ++i)
                    Type(editor, CDrawEditorDlg::NumberIds[i], QString::number(i + 1));
                Type(editor, CDrawEditorDlg::BonusIds[0], QStringLiteral("7"));
                QVERIFY(!editor->Save());
                QCOMPARE(s.prompt.shown.back().text, std::string(msg::InvalidDate));
                // A bonus equal to a main number puts the focus on the bonus field.
                Type(editor, CDrawEditorDlg::DateId, QStringLiteral("30/04/2005"));
                // Main numbers are 1 to 6, so a bonus of 6 repeats one of them.
                Type(editor, CDrawEditorDlg::BonusIds[0], QStringLiteral("6"));
                QVERIFY(!editor->Save());
                QCOMPARE(s.prompt.shown.back().text, std::string(msg::SameNumberTwice));
                QCOMPARE(editor->focusWidget(), editor->Control(CDrawEditorDlg::BonusIds[0]));
                editor->reject();
            });
            history->AddButton()->click();
            history->accept();
        });
        s.Frame().Execute(cmd::History);
        // Neither refused save may leave a trace in the history file.
        QCOMPARE(Bytes(file), before);
    }

    // What a player types into the editor: dates with or without separators take the expected form on
    // leaving the field; Tab goes to the next field whatever was typed; a value that does not fit is told at
    // its field (the clock stands at 1 January 2027).
    void editorTyping() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        // Built directly with no draw to edit, so its fields start empty and the frame's commands
        // are not involved.
        CDrawEditorDlg editor(s.Ws(), std::nullopt, {}, {});
        editor.show();
        QApplication::setActiveWindow(&editor);
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        QLineEdit* date = editor.Edit(CDrawEditorDlg::DateId);
        QCOMPARE(date->placeholderText(), QStringLiteral("DD/MM/YYYY"));
        QLineEdit* first = editor.Edit(CDrawEditorDlg::NumberIds[0]);
        struct DateCase {
            const char* typed;
            const char* shown;
            const char* note;
        };
        // Each row is what is typed, what the field must show after Tab, and the note expected at
        // the date field, empty meaning none. Two-digit years gain slashes but still get
        // YearFourDigits, and the last row is the day after the fixed clock's day, hence
        // FutureDate.
        const DateCase dates[] = {
            {"02/12/2026", "02/12/2026", ""},
            {"02122026", "02/12/2026", ""},
            {"2/12/2026", "02/12/2026", ""},
            {"2/3/2026", "02/03/2026", ""},
            {" 29/02/2024 ", "29/02/2024", ""},
            {"2/12/26", "02/12/26", msg::YearFourDigits},
            {"021226", "02/12/26", msg::YearFourDigits},
            {"31/12/1959", "31/12/1959", msg::DateBefore1960},
            {"31/04/2026", "31/04/2026", msg::InvalidDate},
            {"02-12-2026", "02-12-2026", msg::InvalidDate},
            {"0212202", "0212202", msg::InvalidDate},
            {"02/12/2026 x", "02/12/2026", ""},  // what follows a date is not read, as on saving
            {"02/01/2027", "02/01/2027", msg::FutureDate},
        };
        for (const DateCase& c : dates) {
            date->setFocus();
            date->selectAll();
            // Selecting all first makes each case replace the previous text instead of adding to
            // it.
            QTest::keyClicks(date, QString::fromLatin1(c.typed));
            QTest::keyClick(date, Qt::Key_Tab);
            QCOMPARE(date->text(), QString::fromLatin1(c.shown));
            // Tab must land on the first number field and leave it empty, however many characters
            // were typed into the date.
            QCOMPARE(editor.focusWidget(), first);  // nothing typed spilled over into the next field
            QCOMPARE(first->text(), QString());
            QVERIFY2(editor.NoteText() == QString::fromLatin1(c.note), c.typed);
            // A note, when present, is attached to the date field; without one no field is marked.
            QCOMPARE(editor.NoteField(), *c.note ? date : nullptr);
        }
        Grab(&editor, QStringLiteral("draw_editor_note"));
        date->setFocus();
        date->selectAll();
        QTest::keyClicks(date, QStringLiteral("5032005"));
        // Typing a slash after eight digits gives text that cannot be read as a date; setting the
        // text by hand then mends it before leaving.
        QTest::keyClicks(date, QStringLiteral("/"));  // "5032005/": not a date until it is mended
        date->setText(QStringLiteral("5/3/2005"));
        QTest::keyClick(date, Qt::Key_Tab);
        QCOMPARE(date->text(), QStringLiteral("05/03/2005"));
        QCOMPARE(editor.NoteText(), QString());

        // Numbers: Tab after one digit or two goes to the very next field; what does not fit is told there.
        struct NumberCase {
            int field;
            const char* typed;
            bool fits;
        };
        // Field index, typed text, and whether it is accepted: 123, 0 and x do not fit, and
        // neither does 50, which lies above 49, the highest number of the demo lottery (see the
        // shrink test).
        const NumberCase numbers[] = {{0, "7", true}, {1, "12", true}, {2, "123", false},
                                      {3, "50", false}, {4, "0", false}, {5, "x", false}};
        for (const NumberCase& c : numbers) {
            QLineEdit* edit = editor.Edit(CDrawEditorDlg::NumberIds[std::size_t(c.field)]);
            edit->setFocus();
            QTest::keyClicks(edit, QString::fromLatin1(c.typed));
            QCOMPARE(edit->text(), QString::fromLatin1(c.typed));
            QTest::keyClick(edit, Qt::Key_Tab);
            // After the sixth main number Tab goes to the first bonus field.
            QWidget* next = c.field < 5 ? editor.Control(CDrawEditorDlg::NumberIds[std::size_t(c.field + 1)])
                                        : editor.Control(CDrawEditorDlg::BonusIds[0]);
            QCOMPARE(editor.focusWidget(), next);
            // A number that does not fit is reported with InvalidValue at its own field even
            // though focus has already moved on.
            QCOMPARE(editor.NoteText(), c.fits ? QString() : QString::fromLatin1(msg::InvalidValue));
            QCOMPARE(editor.NoteField(), c.fits ? nullptr : edit);
        }
        // Typing into the field again takes the note away.
        QLineEdit* sixth = editor.Edit(CDrawEditorDlg::NumberIds[5]);
        sixth->setFocus();
        sixth->selectAll();
        QTest::keyClicks(sixth, QStringLiteral("9"));
        QCOMPARE(editor.NoteText(), QString());
        // All of these problems were shown as notes; not one went through the prompt.
        QVERIFY(s.prompt.shown.empty());
    }

    void deleteAndEditAsk() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        Workspace& ws = s.Ws();
        const int before = static_cast<int>(ws.History().Count());
        // Date of the first draw, needed to build the expected delete question.
        const std::string first = ws.History().At(1).DateText();
        // Copied by value, because after the delete this draw moves to At(1) and the reference
        // would no longer point at it.
        const DrawRecord second = ws.History().At(2);
        CHistoryDlg history(ws, nullptr);
        // Answers are used in order: the first delete is cancelled and changes nothing, the second
        // is confirmed.
        s.prompt.answers = {Answer::Cancel, Answer::Ok};
        history.DeleteSelected();
        QCOMPARE(static_cast<int>(ws.History().Count()), before);
        history.DeleteSelected();
        QCOMPARE(s.prompt.shown.back().text, fmt::sprintf(msg::DeleteEntry, first));
        QCOMPARE(static_cast<int>(ws.History().Count()), before - 1);
        QVERIFY(history.Changed());
        // After deleting, the selection goes back to the top line, which EditSelected below then
        // opens.
        QCOMPARE(history.List()->currentItem(), history.List()->topLevelItem(0));
        // Changing a draw's bonus ball keeps its numbers and amounts.
        int bonus = 1;
        while (std::find(second.numbers.begin(), second.numbers.end(), bonus) != second.numbers.end() ||
               bonus == second.bonus[0])
            ++bonus;
        WhenModal<CDrawEditorDlg>([bonus](CDrawEditorDlg* editor) {
            Grab(editor, QStringLiteral("draw_editor_filled"));
            editor->Edit(CDrawEditorDlg::BonusIds[0])->setText(QString::number(bonus));
            QVERIFY(editor->Save());
        });
        history.EditSelected();
        // The former second draw is now At(1); only its bonus may differ, and the count shows the
        // edit added no draw.
        const DrawRecord& edited = ws.History().At(1);
        QCOMPARE(edited.DateText(), second.DateText());
        QVERIFY(edited.numbers == second.numbers);
        QCOMPARE(static_cast<int>(edited.bonus[0]), bonus);
        QVERIFY(edited.tiers == second.tiers);
        QCOMPARE(edited.jackpotAmount, second.jackpotAmount);
        QCOMPARE(static_cast<int>(ws.History().Count()), before - 1);
    }

    void drawViewShowsThePrizes() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        QVERIFY(s.Frame().GetLineActions().showDraw);
        // Copies, so the changes below only affect this view and never the workspace or its files.
        LotteryDef def = s.Ws().Def();
        DrawRecord draw = s.Ws().History().At(1);
        // No jackpot winners and no amount make the view show "Rollover".
        draw.jackpotWinners = 0;
        draw.jackpotAmount = 0;
        // With the Tier5p0 flag on, the amount put into tiers[14] must appear among the view's
        // texts in the lottery's money format.
        def.PrizeFlags |= prize::Tier5p0;
        draw.tiers[14] = {3, 1500};
        CDrawViewDlg view(draw, def);
        Grab(&view, QStringLiteral("draw_view"));
        const QStringList texts = view.Texts();
        QCOMPARE(texts.first(), QString::fromStdString(draw.DateText()));
        QVERIFY(texts.contains(QStringLiteral("Rollover")));
        QVERIFY(texts.contains(QString::fromStdString(FormatMoney(def, 1500, true))));
    }

    void newLotteryOpensAndBuilds() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        WhenModal<CLotterySettingsDlg>([](CLotterySettingsDlg* dlg) {
            Grab(dlg, QStringLiteral("lottery_settings"));
            dlg->NameEdit()->setText(QStringLiteral("Five from 35"));
            dlg->FileNameEdit()->setText(QStringLiteral("five35"));
            dlg->BallsDrawn()->setValue(5);
            // Highest is a combo box holding numbers as item data, so the value is chosen by
            // findData, not by position.
            dlg->Highest()->setCurrentIndex(dlg->Highest()->findData(35));
            dlg->BonusDrawn()->setValue(0);
            dlg->Jackpot(0)->setChecked(true);
            QCOMPARE(dlg->Jackpot(0)->text(), QStringLiteral("All 5 numbers correct"));
            dlg->Tier(3, 0)->setChecked(true);
            // Apply checks and takes the values; accept then closes the dialog so the frame
            // carries on with the new lottery.
            QVERIFY(dlg->Apply());
            dlg->accept();
        });
        s.Frame().Execute(cmd::NewLottery);
        Workspace& ws = s.Ws();
        QCOMPARE(ws.CurrentLotteryFile(), std::string("five35.lot"));
        QCOMPARE(ws.Def().HighestNumber, 35);
        QCOMPARE(ws.Def().NumbersDrawn, 5);
        QVERIFY(ws.History().Empty());
        QCOMPARE(ws.LineSetFileName(), std::string("Lotlines.535"));
        // Written whole, and read back as it was made.
        const auto bytes = Bytes(s.dir / "five35.lot");
        // The new file has exactly LotteryFileSize bytes and starts with the definition's own byte
        // form, so decoding the file gives back these settings.
        QCOMPARE(static_cast<int>(bytes.size()), static_cast<int>(LotteryFileSize));
        const auto expected = ws.Def().ToBytes();
        QVERIFY(std::equal(expected.begin(), expected.end(),
                           reinterpret_cast<const std::uint8_t*>(bytes.data())));
        QVERIFY(fs::exists(s.dir / "five35.hst"));
        QVERIFY(s.Frame().windowTitle().contains(QStringLiteral("Five from 35")));

        // The frame's filters child window, used to prove the new lottery can build lines straight
        // away.
        auto* filters =
            qobject_cast<CFiltersWindow*>(s.Frame().ChildWindow(FrameHooks::FiltersChild)->widget());
        QVERIFY(filters);
        filters->AddGroup(category::OddEven, 2);
        QVERIFY(filters->RunBuild(BuildMode::Normal, 0));
        // The build runs in the background; this waits up to two minutes for it to end.
        QVERIFY(QTest::qWaitFor([&] { return !filters->BuildRunning(); }, 120000));
        QVERIFY(filters->CurrentLineCount() > 0);
        // The odd/even group must remove some lines but not all of them, so the count lies
        // strictly between 0 and Combinations(5, 35).
        QVERIFY(filters->CurrentLineCount() < Combinations(5, 35));

        // A second lottery cannot take the same name or file.
        WhenModal<CLotterySettingsDlg>([&s](CLotterySettingsDlg* dlg) {
            // Differs from the existing name only in letter case and uses a new file name, yet is
            // refused with LotteryNameInUse, so name comparison ignores case.
            dlg->NameEdit()->setText(QStringLiteral("five FROM 35"));
            dlg->FileNameEdit()->setText(QStringLiteral("other"));
            QVERIFY(!dlg->Apply());
            QCOMPARE(s.prompt.shown.back().text, std::string(msg::LotteryNameInUse));
            dlg->reject();
        });
        s.Frame().Execute(cmd::NewLottery);
        // The refused dialog leaves the lottery opened earlier in place.
        QCOMPARE(ws.CurrentLotteryFile(), std::string("five35.lot"));
    }

    void couponLayoutEditSavesAndReadsBack() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        // Three dialogs in one run: the settings handler opens the coupon layout, then the draw
        // days, then applies the settings.
        WhenModal<CLotterySettingsDlg>([](CLotterySettingsDlg* settings) {
            WhenModal<CCouponLayoutDlg>([](CCouponLayoutDlg* coupon) {
                Grab(coupon, QStringLiteral("coupon_layout"));
                QStringList lines;
                // Twenty "x, y" lines, line n giving n*10 and n*20; the twentieth, 200 and 400, is
                // checked at numberPositions[38] and [39], one pair per number.
                for (int n = 1; n <= 20; ++n) lines << QStringLiteral("%1, %2").arg(n * 10).arg(n * 20);
                coupon->NumberText(0)->setPlainText(lines.join(QLatin1Char('\n')));
                // The first seven boxes are checked and the rest cleared.
                for (int n = 1; n <= 60; ++n) coupon->Outer(n)->setChecked(n <= 7);
                coupon->BoardsPerCoupon()->setText(QStringLiteral("5"));
                coupon->CouponSize()->setText(QStringLiteral("1800, 820"));
                coupon->Margins()->setText(QStringLiteral("30, 40"));
                coupon->Block()->setText(QStringLiteral("25, 12"));
                coupon->CouponNumberPosition()->setText(QStringLiteral("100, 700"));
                coupon->PrintCouponNumber()->setChecked(true);
                QVERIFY(coupon->Apply());
                coupon->accept();
            });
            settings->CouponButton()->click();
            WhenModal<CDrawDaysDlg>([](CDrawDaysDlg* days) {
                Grab(days, QStringLiteral("draw_days"));
                days->SelectedButton()->setChecked(true);
                // Only day 6 stays on, which the check sees as DrawDays equal to 1 << 6 and the
                // window title shows as Sat only.
                for (int d = 0; d < 7; ++d) days->Day(d)->setChecked(d == 6);
                days->accept();
            });
            settings->DaysButton()->click();
            QVERIFY(settings->Apply());
            settings->accept();
        });
        s.Frame().Execute(cmd::EditLottery);
        // The same checks run on the workspace's definition and on the one decoded from the saved
        // file, proving the file holds what the dialog produced.
        const auto check = [](const LotteryDef& def) {
            const CouponLayout& c = def.Coupon;
            QCOMPARE(c.boardsPerCoupon, 5);
            QCOMPARE(c.mainBoard.numberPositions[2 * 19], 200);
            QCOMPARE(c.mainBoard.numberPositions[2 * 19 + 1], 400);
            QCOMPARE(c.CouponDimensions[1], 820);
            QCOMPARE(c.mainBoard.TopLeftMargins[0], 30);
            // "Solid block" is typed as width, height; the file keeps it as (y extent, x extent).
            QCOMPARE(c.Block[0], 12);
            QCOMPARE(c.Block[1], 25);
            // The coupon number position is packed into one value, y in the high 16 bits and x in
            // the low 16, so 100, 700 becomes (700 << 16) | 100.
            QCOMPARE(c.CouponNumber, (700 << 16) | 100);
            QCOMPARE(c.printCouponNumber, 1);
            QCOMPARE(c.outerFlags[7], 1);
            // With seven numbers marked, the first group size equals Combinations(6, HighestNumber
            // - 7), 42 as the second argument for a 49-number lottery.
            QCOMPARE(c.OuterGroupSizes[0], static_cast<std::int32_t>(Combinations(6, def.HighestNumber - 7)));
            QCOMPARE(def.DrawDays, 1 << 6);
        };
        check(s.Ws().Def());
        QVERIFY(s.Frame().windowTitle().contains(QStringLiteral("<Sat only>")));
        std::array<std::uint8_t, LotteryDef::Size> block{};
        const auto bytes = Bytes(s.dir / "demo649.lot");
        QCOMPARE(static_cast<int>(bytes.size()), static_cast<int>(LotteryFileSize));
        // Only the first LotteryDef::Size bytes of the file hold the definition that FromBytes
        // decodes.
        std::copy_n(bytes.begin(), LotteryDef::Size, block.begin());
        check(LotteryDef::FromBytes(block));
    }

    // Each row breaks one field of an otherwise valid layout and names the message the dialog must
    // show.
    void couponLayoutChecks_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("coordinate") << "numbers"
                                    << "10, 10\n20"
                                    << QString::fromStdString(fmt::sprintf(msg::CoordinateMissing, 2));
        QTest::newRow("boards") << "boards"
                                << "15"
                                << QString::fromStdString(fmt::sprintf(msg::InvalidBoardsPerCoupon, 15));
        QTest::newRow("block") << "block"
                               << "25" << QString::fromUtf8(msg::BlockYMissing);
        QTest::newRow("margins") << "margins"
                                 << "30" << QString::fromUtf8(msg::MarginsYMissing);
        QTest::newRow("size") << "size"
                              << "1800" << QString::fromUtf8(msg::DimensionsYMissing);
        QTest::newRow("number") << "number"
                                << "100" << QString::fromUtf8(msg::CouponNumberYMissing);
    }
    // The definition has every one of the 200 positions set to 10, which the first Apply must
    // accept; that baseline shows the one edited field alone causes the second refusal.
    void couponLayoutChecks() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        test::FakePrompt prompt;
        LotteryDef def{};
        def.HighestNumber = 25;
        def.NumbersDrawn = 5;
        for (int i = 0; i < 200; ++i) def.Coupon.mainBoard.numberPositions[static_cast<std::size_t>(i)] = 10;
        CCouponLayoutDlg dlg(def, prompt);
        // Also fixes the other fields at the values the definition gives, so only the row's field
        // changes.
        QVERIFY(dlg.Apply());
        if (field == QLatin1String("numbers")) dlg.NumberText(0)->setPlainText(text);
        if (field == QLatin1String("boards")) dlg.BoardsPerCoupon()->setText(text);
        if (field == QLatin1String("block")) dlg.Block()->setText(text);
        if (field == QLatin1String("margins")) dlg.Margins()->setText(text);
        if (field == QLatin1String("size")) dlg.CouponSize()->setText(text);
        if (field == QLatin1String("number")) dlg.CouponNumberPosition()->setText(text);
        QVERIFY(!dlg.Apply());
        QCOMPARE(QString::fromStdString(prompt.shown.back().text), message);
    }

    void shrinkingTheLotteryUnderItsDrawsIsRefused() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        const auto before = Bytes(s.dir / "demo649.lot");
        int shown = 0;
        // Handler that registers itself again: held in a std::function captured by reference so
        // the lambda can refer to it, and it lives until Execute returns after both showings.
        std::function<void(CLotterySettingsDlg*)> shrink = [&](CLotterySettingsDlg* dlg) {
            if (++shown == 1) {
                // 25 is below numbers already in the demo draws; the dialog itself accepts it and
                // the frame refuses it afterwards.
                dlg->Highest()->setCurrentIndex(dlg->Highest()->findData(25));
                QVERIFY(dlg->Apply());
                // Registered before accept, because the frame shows the dialog again straight
                // after the refusal.
                WhenModal<CLotterySettingsDlg>(shrink);  // shown again after the refusal
                dlg->accept();
            } else {
                dlg->reject();
            }
        };
        WhenModal<CLotterySettingsDlg>(shrink);
        s.Frame().Execute(cmd::EditLottery);
        // Exactly two showings: the changed settings, then the reopened dialog that is cancelled.
        QCOMPARE(shown, 2);
        QVERIFY(s.prompt.shown.back().text.find("do not fit these settings") != std::string::npos);
        QCOMPARE(s.Ws().Def().HighestNumber, 49);
        // The refusal leaves both the definition in memory and the .lot file untouched.
        QCOMPARE(Bytes(s.dir / "demo649.lot"), before);
    }

    void workingFileCopyIsExact() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        const QString out = m_tmp->filePath(QStringLiteral("out"));
        QDir().mkpath(out);
        // Destination the scripted chooser hands back when the frame asks where to save.
        s.files.savePath = QDir(out).filePath(QStringLiteral("copy.lot"));
        WhenModal<CFileToCopyDlg>([](CFileToCopyDlg* dlg) {
            Grab(dlg, QStringLiteral("file_to_copy"));
            dlg->Option(WorkingFileKind::Lottery)->setChecked(true);
            // Several lottery files: "Select File" lists them.
            WhenModal<CListChoiceDlg>([](CListChoiceDlg* select) {
                QCOMPARE(select->windowTitle(), QStringLiteral("Select File"));
                // The demo folder has four lottery files, so a list is shown; row 2 is demo649 in
                // that list.
                QCOMPARE(select->List()->count(), 4);
                select->List()->setCurrentRow(2);  // demo649
                select->accept();
            });
            dlg->accept();
        });
        s.Frame().Execute(cmd::ExportWorkingFile);
        QVERIFY(s.files.lastProposed.endsWith(QStringLiteral("demo649.lot")));
        // The copy must match the source byte for byte.
        QCOMPARE(Bytes(fs::path(s.files.savePath.toStdString())), Bytes(s.dir / "demo649.lot"));
        QVERIFY(s.prompt.shown.back().icon == Icon::Information);
        // The folder of the chosen destination is remembered as SearchDir.
        QCOMPARE(s.settings.GetString("Settings", "SearchDir", {}), out.toStdString());
    }

    // A file from elsewhere lands in the working directory under its own name; the open lottery's own
    // files are refused and stay as they were.
    void workingFileImport() {
        Session s(m_work, m_ini);
        QVERIFY(s.Start());
        const QString in = m_tmp->filePath(QStringLiteral("in"));
        QDir().mkpath(in);
        const fs::path outside = fs::path(in.toStdString()) / "friend.f49";
        // Any bytes will do, since the file is only copied.
        std::ofstream(outside, std::ios::binary) << "filters";
        const auto pickFilter = [](CFileToCopyDlg* dlg) {
            dlg->Option(WorkingFileKind::Filter)->setChecked(true);
            dlg->accept();
        };
        s.files.openPath = QString::fromStdString(outside.string());
        WhenModal<CFileToCopyDlg>(pickFilter);
        s.Frame().Execute(cmd::ImportWorkingFile);
        // The file keeps its own name in the working directory and its bytes unchanged.
        QCOMPARE(Bytes(s.dir / "friend.f49"), Bytes(outside));
        QVERIFY(s.prompt.shown.back().text ==
                "File friend.f49 has been copied to the Tessor working directory.");
        QCOMPARE(s.settings.GetString("Settings", "SearchDir", {}), in.toStdString());

        const auto lotBefore = Bytes(s.dir / "demo649.lot");
        // Only letter case differs from the open lottery's file, and the refusal shows the check
        // ignores case; the filter option is picked, yet the lottery's own file is still refused.
        const fs::path other = fs::path(in.toStdString()) / "DEMO649.LOT";
        std::ofstream(other, std::ios::binary) << "not a lottery";
        s.files.openPath = QString::fromStdString(other.string());
        WhenModal<CFileToCopyDlg>(pickFilter);
        s.Frame().Execute(cmd::ImportWorkingFile);
        QVERIFY(s.prompt.shown.back().text.find("belongs to the lottery in use") != std::string::npos);
        // The refused import leaves the open lottery's file exactly as it was.
        QCOMPARE(Bytes(s.dir / "demo649.lot"), lotBefore);
    }

  private:
    // Recreated by init for every test and removed by cleanup.
    std::unique_ptr<QTemporaryDir> m_tmp;
    // Working folder and settings file paths inside the current temporary folder.
    QString m_work, m_ini;
};

// Creates the QApplication the dialogs need and runs every private slot as a test; the moc include
// is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(HistoryDialogsTest)
#include "history_dialogs_test.moc"
