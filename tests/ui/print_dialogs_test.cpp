// Printing from the windowed program, without a display: the printer dialogs are answered by writing PDF
// files into a temporary folder.

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/builder_app.h"
#include "platform/qt_settings_store.h"
#include "support/fake_ports.h"
#include "ui/common/line_actions.h"
#include "ui/frame/command_ids.h"
#include "ui/frame/main_frame.h"
#include "ui/print/print_controller.h"
#include "ui/print/print_preview_dlg.h"
#include "ui/print/print_progress_dlg.h"
#include "ui/print/print_range_dlg.h"
#include "ui/print/setup_coupon_print_dlg.h"

using namespace tessor;
namespace fs = std::filesystem;

namespace {

const fs::path DemoSource = fs::path(TESSOR_SOURCE_DIR) / "data" / "updates";

// Every printer is a PDF file of the folder; the preview is passed; the range dialog is driven by a script.
class PdfDevices final : public PrintDevices {
  public:
    explicit PdfDevices(QString folder) : folder(std::move(folder)) {}
    QString folder;
    int files = 0;
    int previews = 0;
    int couponsOrText = 1;
    std::function<void(CPrintRangeDlg&)> rangeScript;

    QString Next() const { return folder + QStringLiteral("/out%1.pdf").arg(files); }
    bool ChoosePrinter(QPrinter& printer, QWidget*) override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder + QStringLiteral("/out%1.pdf").arg(++files));
        return true;
    }
    bool Preview(QPrinter&, const QString&, std::function<void(QPrinter*)>, bool, QWidget*) override {
        ++previews;
        return true;
    }
    int AskCouponsOrText(QWidget*) override { return couponsOrText; }
    void RunRangeDialog(CPrintRangeDlg& dialog) override {
        if (rangeScript) rangeScript(dialog);
    }
};

struct Session {
    explicit Session(const QString& folder)
        : dir(folder.toStdString()), settings(folder + "/tessor.ini"), devices(folder) {
        for (const auto& item : fs::directory_iterator(DemoSource)) {
            const auto ext = item.path().extension();
            if (ext == ".lot" || ext == ".hst") fs::copy_file(item.path(), dir / item.path().filename());
        }
        CBuilderApp::Options o;
        o.workDir = dir;
        o.settings = &settings;
        o.prompt = &prompt;
        o.clock = &clock;
        o.splashMilliseconds = 0;
        o.allowTour = false;
        o.chooser = [](const std::vector<LotteryEntry>&, int) { return -1; };
        app = std::make_unique<CBuilderApp>(std::move(o));
        started = app->InitInstance();
        if (started) Controller()->SetDevices(&devices);
    }
    ~Session() {
        if (app && app->Frame()) app->Frame()->close();
    }
    CMainFrame& Frame() { return *app->Frame(); }
    CPrintController* Controller() { return PrintControllerOf(&Frame()); }

    fs::path dir;
    QtSettingsStore settings;
    test::FakePrompt prompt;
    test::FixedClock clock{LocalDateTime{2027, 1, 1, 12, 0, 0}};
    PdfDevices devices;
    std::unique_ptr<CBuilderApp> app;
    bool started = false;
};

bool IsPdf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-" && f.size() > 500;
}

// Saves a picture of the widget when TESSOR_GRAB_DIR names a folder (to look at the dialogs).
void Grab(QWidget& w, const char* name) {
    const QByteArray folder = qgetenv("TESSOR_GRAB_DIR");
    if (folder.isEmpty()) return;
    w.show();
    QApplication::processEvents();
    w.grab().save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
}

}  // namespace

class PrintDialogsTest : public QObject {
    Q_OBJECT
  private slots:
    void rangeDialogField() {
        test::FakePrompt prompt;
        CPrintRangeDlg dlg(CPrintRangeDlg::Kind::Coupons, 30, prompt);
        Grab(dlg, "printing_coupons");
        std::vector<PageRange> printed;
        PrintOutcome outcome = PrintOutcome::Printed;
        dlg.print = [&](const PageRange& r) {
            printed.push_back(r);
            return outcome;
        };
        dlg.Field()->setText("12, 24");
        dlg.PrintRange(false);
        QCOMPARE(printed.back(), (PageRange{12, 24}));
        QCOMPARE(dlg.Field()->text(), QString("25"));
        QCOMPARE(dlg.Field()->selectedText(), QString("25"));
        // The final coupon stays in the field.
        dlg.Field()->setText("30");
        dlg.PrintRange(false);
        QCOMPARE(dlg.Field()->text(), QString("30"));
        // A cancelled job leaves the field for another go.
        outcome = PrintOutcome::Cancelled;
        dlg.Field()->setText("3-4");
        dlg.PrintRange(false);
        QCOMPARE(dlg.Field()->text(), QString("3-4"));
        // Out of range: the message, nothing printed, the dialog still open.
        const auto before = printed.size();
        dlg.Field()->setText("31");
        dlg.PrintRange(false);
        QCOMPARE(printed.size(), before);
        QCOMPARE(prompt.Texts().back(),
                 std::string("Please enter a number, or pair of numbers,\nbetween 1 and 30."));
        dlg.PrintRange(true);
        QCOMPARE(printed.back(), (PageRange{1, 30}));
        QVERIFY(dlg.Button("&Setup") != nullptr);
        CPrintRangeDlg lines(CPrintRangeDlg::Kind::Lines, 4, prompt);
        QVERIFY(lines.Button("&Setup") == nullptr);
        Grab(lines, "printing_lines");
    }

    void commandsPrintToPdf() {
        QTemporaryDir tmp;
        Session s(tmp.path());
        QVERIFY(s.started);
        CMainFrame& f = s.Frame();
        for (int id : {cmd::PrintLines, cmd::PrintGroupStats, cmd::PrintNumberStats, cmd::PrintDrawsStats,
                       cmd::PrintPairsStats, cmd::PrintTriadsStats, cmd::FiltersPrint})
            QVERIFY2(f.IsCommandConnected(id), qPrintable(QString::number(id)));
        QVERIFY(bool(f.GetLineActions().print));

        f.Execute(cmd::PrintGroupStats);
        QCOMPARE(s.devices.previews, 1);
        QVERIFY(IsPdf(s.devices.folder + "/out1.pdf"));
        QCOMPARE(*s.Controller()->LastOutcome(), PrintOutcome::Printed);

        f.Execute(cmd::FiltersPrint);
        QVERIFY(IsPdf(s.devices.folder + "/out2.pdf"));

        // Chosen lines on coupons: 25 lines at the demo coupon's 10 boards give 3 coupons.
        std::vector<Line> lines(25);
        for (int i = 0; i < 25; ++i)
            lines[i].bytes = {1, 2, 3, 4, 5, static_cast<std::uint8_t>(10 + i), 0, 0};
        s.devices.couponsOrText = 0;
        QString total;
        s.devices.rangeScript = [&](CPrintRangeDlg& dlg) {
            total = dlg.findChildren<QLabel*>().front()->text();
            dlg.Field()->setText("2 3");
            dlg.PrintRange(false);
            QCOMPARE(dlg.Field()->text(), QString("3"));
        };
        f.GetLineActions().print(&f, lines);
        QCOMPARE(total, QString("Total: 3 coupons."));
        QVERIFY(IsPdf(s.devices.folder + "/out3.pdf"));

        // Lines as text on one page print after the preview.
        s.devices.couponsOrText = 1;
        f.GetLineActions().print(&f, lines);
        QVERIFY(IsPdf(s.devices.folder + "/out4.pdf"));
        QCOMPARE(s.devices.previews, 3);
    }

    void cancelDropsThePdf() {
        QTemporaryDir tmp;
        Session s(tmp.path());
        QVERIFY(s.started);
        std::vector<Line> lines(40);
        for (int i = 0; i < 40; ++i) lines[i].bytes = {1, 2, 3, 4, 5, static_cast<std::uint8_t>(6 + i), 0, 0};
        const SpanLineSource source(lines);
        s.devices.rangeScript = [&](CPrintRangeDlg& dlg) {
            // Cancel as soon as the progress dialog shows.
            QTimer::singleShot(0, [] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* p = qobject_cast<CPrintProgressDlg*>(w)) p->Cancel();
            });
            dlg.PrintRange(true);
            QCOMPARE(dlg.Field()->text(), QString("1"));
        };
        s.devices.couponsOrText = 0;
        s.Frame().GetLineActions().print(&s.Frame(), lines);
        QCOMPARE(*s.Controller()->LastOutcome(), PrintOutcome::Cancelled);
        QVERIFY(!QFile::exists(s.devices.folder + "/out1.pdf"));
    }

    void setupWritesSettingsAndMargins() {
        QTemporaryDir tmp;
        Session s(tmp.path());
        QVERIFY(s.started);
        Workspace& ws = s.app->GetWorkspace();
        CSetupCouponPrintDlg dlg(ws, *s.Controller());
        Grab(dlg, "setup_coupon_print");
        QVERIFY(dlg.LandscapeButton()->isChecked());
        QCOMPARE(dlg.Field(4)->value(), 30);
        QVERIFY(!dlg.Field(2)->isEnabled());  // no separate bonus set
        // A test print uses the values in the dialog and stores nothing.
        dlg.PortraitButton()->setChecked(true);
        dlg.Field(0)->setValue(123);
        dlg.TestPrint(false);
        QVERIFY(IsPdf(s.devices.folder + "/out1.pdf"));
        QCOMPARE(s.settings.GetInt("Settings", "Orient", 1), 1);
        QVERIFY(ws.Def().Coupon.mainBoard.TopLeftMargins[0] != 123);

        dlg.ReverseBox()->setChecked(true);
        dlg.Field(4)->setValue(12);
        dlg.Field(5)->setValue(7);
        dlg.accept();
        QCOMPARE(s.settings.GetInt("Settings", "Orient", 1), 0);
        QCOMPARE(s.settings.GetInt("Settings", "InvertPrint", 0), 1);
        QCOMPARE(s.settings.GetInt("Settings", "TopMargin", 0), 12);
        QCOMPARE(s.settings.GetInt("Settings", "SideMargin", 0), 7);
        // The margins reach the lottery file, and both of its blocks are written.
        std::ifstream in(s.dir / ws.Def().LotteryFileName(), std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        QCOMPARE(bytes.size(), std::size_t{19872});
        std::int32_t x = 0;
        std::memcpy(&x, bytes.data() + 104 + 230 * 4, 4);
        QCOMPARE(x, 123);

        CFindMarginsDlg margins;
        Grab(margins, "find_margins");
        CPrintProgressDlg progress("Lotto coupon", "PDF", "/tmp/out.pdf");
        progress.PageStarting("Coupon  3");
        Grab(progress, "print_progress");
    }
};

QTEST_MAIN(PrintDialogsTest)
#include "print_dialogs_test.moc"
