// Printing from the windowed program, without a display: the printer dialogs are answered by writing PDF
// files into a temporary folder.

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/builder_app.h"
#include "print/coupon_geometry.h"
#include "print/messages.h"
#include "platform/qt_settings_store.h"
#include "support/fake_ports.h"
#include "ui/charts/winning_numbers_dlg.h"
#include "ui/shell/line_actions.h"
#include "ui/shell/command_ids.h"
#include "ui/frame/main_frame.h"
#include "ui/history/coupon_layout_dlg.h"
#include "ui/history/coupon_picture.h"
#include "ui/history/lottery_settings_dlg.h"
#include "ui/print/print_controller.h"
#include "ui/print/print_preview_dlg.h"
#include "ui/print/print_progress_dlg.h"
#include "ui/print/print_range_dlg.h"
#include "ui/print/print_strings.h"
#include "ui/print/setup_coupon_print_dlg.h"
#include "ui/reduce/winning_dialogs.h"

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
    // The paper of every printer: A4 portrait without unprintable margins unless changed.
    QPageSize paper{QPageSize::A4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::function<void(CPrintRangeDlg&)> rangeScript;

    QString Next() const { return folder + QStringLiteral("/out%1.pdf").arg(files); }
    bool ChoosePrinter(QPrinter& printer, QWidget*) override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder + QStringLiteral("/out%1.pdf").arg(++files));
        printer.setPageLayout(QPageLayout(paper, orientation, QMarginsF(0, 0, 0, 0)));
        return true;
    }
    // When set, the real preview shows (to be looked at) and is answered by a timer.
    bool realPreview = false;
    bool Preview(QPrinter& printer, const PreviewRequest& request, QWidget* parent) override {
        ++previews;
        if (realPreview) return PrintDevices::Preview(printer, request, parent);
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

// What poppler reads from a PDF: its title, its text, and a grey raster at 25.4 dots per inch (one pixel a
// millimetre) reduced to the box of the pixels that are not white.
QString PdfTitle(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    p.waitForFinished();
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Title:"))) return line.mid(6).trimmed();
    return {};
}

QString PdfText(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QRect InkBox(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("25.4"), QStringLiteral("-gray"),
             QStringLiteral("-singlefile"), path, path + QStringLiteral(".raster")});
    p.waitForFinished();
    QImage image(path + QStringLiteral(".raster.pgm"));
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 250) box |= QRect(x, y, 1, 1);
    return box;
}

int PdfPages(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    p.waitForFinished();
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
    return 0;
}

// The first page at 254 dots per inch: one pixel for each 0.1 mm, the page unit of the coupon layout.
QImage PdfAtPageUnits(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-gray"),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                                         path, path + QStringLiteral(".fine")});
    p.waitForFinished(60000);
    return QImage(path + QStringLiteral(".fine.pgm"));
}

// The box of the dark pixels within `around` (page units = pixels), empty when there are none.
QRect InkWithin(const QImage& image, const QRect& around) {
    QRect box;
    const QRect area = around.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    return box;
}

// Answers the next modal dialog of type T once it shows.
template <typename T>
void WhenModalOf(std::function<void(T*)> act) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* dlg = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(dlg);
        }
    });
    timer->start(20);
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

    // The viewer's "&Print": the document named by the chart's mode, drawn inside the layout's rectangle.
    void chartPage() {
        QTemporaryDir tmp;
        Session s(tmp.path());
        QVERIFY(s.started);
        CMainFrame& f = s.Frame();
        f.Execute(cmd::WinningNumbers);
        auto* dlg = f.findChild<CWinningNumbersDlg*>();
        QVERIFY(dlg && dlg->isVisible());
        QAbstractButton* print = dlg->Button(CWinningNumbersDlg::PrintId);
        QVERIFY(print->isEnabled());
        struct Case {
            ChartMode mode;
            QPageLayout::Orientation orientation;
            const char* name;
            QRect chartMm;  // the layout's rectangle in millimetres
        };
        const Case cases[] = {{ChartMode::Numbers, QPageLayout::Portrait, "Winning Numbers",
                               QRect(QPoint(10, 10), QPoint(191, 103))},
                              {ChartMode::Pairs, QPageLayout::Landscape, "Winning Number Pairs",
                               QRect(QPoint(10, 10), QPoint(287, 200))},
                              {ChartMode::Triads, QPageLayout::Portrait, "Winning Number Triads",
                               QRect(QPoint(10, 10), QPoint(191, 103))}};
        for (const Case& c : cases) {
            dlg->ChooseMode(c.mode);
            s.devices.orientation = c.orientation;
            print->click();
            const QString pdf = s.devices.folder + QStringLiteral("/out%1.pdf").arg(s.devices.files);
            QVERIFY2(IsPdf(pdf), c.name);
            QCOMPARE(PdfTitle(pdf), QString::fromLatin1(c.name));
            // Kept beside the pictures of the dialogs, to be looked at.
            if (const QByteArray keep = qgetenv("TESSOR_GRAB_DIR"); !keep.isEmpty())
                QFile::copy(pdf,
                            QString::fromLocal8Bit(keep) + QStringLiteral("/chart_%1.pdf").arg(int(c.mode)));
            const QRect ink = InkBox(pdf);
            QVERIFY2(c.chartMm.adjusted(-1, -1, 1, 1).contains(ink), c.name);
            // The chart fills its rectangle: bars from side to side, legend at the bottom.
            QVERIFY2(ink.width() > c.chartMm.width() * 9 / 10 && ink.height() > c.chartMm.height() * 8 / 10,
                     c.name);
        }
        QCOMPARE(s.devices.previews, 3);
        // A5 is too small for either layout: the message, and nothing printed.
        s.devices.paper = QPageSize(QPageSize::A5);
        s.devices.orientation = QPageLayout::Portrait;
        print->click();
        QCOMPARE(
            s.prompt.Texts().back(),
            std::string("The paper size selected for the printer\nis too small to accommodate this image."));
        QVERIFY(!QFile::exists(s.devices.Next()));
        s.devices.paper = QPageSize(QPageSize::A4);
        // The preview itself, at its own size and small, and a report's for comparison (the report's
        // preview, a modal dialog of the frame, closes the chart: it goes last).
        s.devices.realPreview = true;
        s.devices.orientation = QPageLayout::Portrait;
        std::vector<Line> lines(12);
        for (int i = 0; i < 12; ++i)
            lines[i].bytes = {1, 5, 9, 17, 33, static_cast<std::uint8_t>(35 + i), 0, 0};
        s.devices.couponsOrText = 0;
        s.devices.rangeScript = [](CPrintRangeDlg& range) { range.preview(PageRange{1, 1}); };
        const std::pair<const char*, std::function<void()>> previews[] = {
            {"preview_chart", [print] { print->click(); }},
            {"preview_report", [&f] { f.Execute(cmd::PrintGroupStats); }},
            {"preview_coupon", [&f, &lines] { f.GetLineActions().print(&f, lines); }}};
        for (const auto& [name, show] : previews) {
            bool shown = false;
            WhenModalOf<CPrintPreviewDlg>([name = name, &shown](CPrintPreviewDlg* preview) {
                shown = true;
                Grab(*preview, name);
                preview->resize(420, 360);
                Grab(*preview, (std::string(name) + "_small").c_str());
                preview->reject();
            });
            show();
            QVERIFY2(shown, name);
        }
        s.devices.realPreview = false;
    }

    // The preview of a lines listing of several pages: the document's page count, paged to its end, the
    // whole window on the screen; printing from it prints every page shown.
    void previewPagesThroughTheDocument() {
        QTemporaryDir tmp;
        Session s(tmp.path());
        QVERIFY(s.started);
        CMainFrame& f = s.Frame();
        std::vector<Line> lines;
        // 11,900 lines: 33 pages of A4.
        for (int a = 1; a <= 20; ++a)
            for (int b = a + 1; b <= 30; ++b)
                for (int c = b + 1; c <= 40; ++c)
                    for (int d = c + 1; d <= 44 && lines.size() < 11900; ++d) {
                        Line l;
                        l.bytes = {std::uint8_t(a), std::uint8_t(b), std::uint8_t(c), std::uint8_t(d), 46, 47, 0, 0};
                        lines.push_back(l);
                    }
        s.devices.realPreview = true;
        s.devices.couponsOrText = 1;
        int total = 0, counted = 0, lastShown = 0;
        bool fits = false, portraitOnly = false;
        s.devices.rangeScript = [&](CPrintRangeDlg& range) {
            total = range.findChildren<QLabel*>().front()->text().section(QLatin1Char(' '), 1, 1).toInt();
            WhenModalOf<CPrintPreviewDlg>([&](CPrintPreviewDlg* preview) {
                counted = preview->PageCount();
                const QRect screen = preview->screen()->availableGeometry();
                fits = screen.contains(preview->frameGeometry());
                portraitOnly = !preview->Action(str::PreviewLandscape);
                Grab(*preview, "preview_lines");
                preview->Action(str::PreviewLastPage)->trigger();
                lastShown = preview->CurrentPage();
                Grab(*preview, "preview_lines_last");
                preview->Action(str::PrintButtonText)->trigger();
            });
            range.PreviewRange();
        };
        f.GetLineActions().print(&f, lines);
        QVERIFY(total > 3);
        QCOMPARE(counted, total);
        QCOMPARE(lastShown, total);
        QVERIFY(fits);
        QVERIFY(portraitOnly);
        QCOMPARE(PdfPages(s.devices.folder + "/out1.pdf"), total);
    }

    // A lottery without a coupon layout: printing coupons says what is missing and opens "Coupon Layout",
    // whose helper makes a 6/49 slip of ten boards; the coupon then prints with every mark in its place,
    // and the solid block typed as x, y is that wide and high on paper.
    void couponLayoutHelperToPaper() {
        QTemporaryDir tmp;
        Session s(tmp.path());
        QVERIFY(s.started);
        Workspace& ws = s.app->GetWorkspace();
        // A new 6/49 lottery of the player's own: no coupon layout yet.
        WhenModalOf<CLotterySettingsDlg>([](CLotterySettingsDlg* dlg) {
            dlg->NameEdit()->setText(QStringLiteral("My Six From 49"));
            dlg->FileNameEdit()->setText(QStringLiteral("my649"));
            if (dlg->Apply()) dlg->accept();
        });
        s.Frame().Execute(cmd::NewLottery);
        QCOMPARE(ws.CurrentLotteryFile(), std::string("my649.lot"));
        QCOMPARE(ws.Def().HighestNumber, 49);
        QCOMPARE(ws.Def().Coupon.boardsPerCoupon, 0);
        std::vector<Line> lines(10);
        for (int k = 0; k < 10; ++k) lines[k].bytes = {std::uint8_t(1 + k % 3), 9, std::uint8_t(17 + k), 30, 41, 49, 0, 0};
        s.devices.couponsOrText = 0;
        bool opened = false;
        WhenModalOf<CCouponLayoutDlg>([&](CCouponLayoutDlg* dlg) {
            opened = true;
            CouponLayoutPlan plan;
            plan.boards = 10;
            plan.boardsAcross = 5;
            plan.boardStepX = 380;
            plan.boardStepY = 420;
            plan.columns = 7;
            plan.rows = 7;
            plan.pitchX = 50;
            plan.pitchY = 55;
            plan.order = NumberOrder::Down;
            dlg->SetHelperPlan(plan);
            QVERIFY(dlg->Generate());
            dlg->CouponSize()->setText("2000, 1000");
            dlg->Margins()->setText("100, 80");
            dlg->Block()->setText("25, 35");
            // The picture shows number 49 of board 10 where the coupon has it.
            QCOMPARE(dlg->Picture()->CouponSize(), QSizeF(2000, 1000));
            Grab(*dlg, "coupon_layout_helper");
            dlg->resize(dlg->minimumSizeHint());
            Grab(*dlg, "coupon_layout_smallest");
            for (QPushButton* b : dlg->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("&Close")) b->click();
        });
        s.devices.rangeScript = [](CPrintRangeDlg& range) { range.PrintRange(true); };
        s.Frame().GetLineActions().print(&s.Frame(), lines);
        QVERIFY(opened);
        QCOMPARE(s.prompt.shown.front().text, std::string(msg::NoCouponLayout));
        // Stored as the file keeps it: the extent along y first.
        QCOMPARE(ws.Def().Coupon.Block[0], 35);
        QCOMPARE(ws.Def().Coupon.Block[1], 25);
        QCOMPARE(ws.Def().Coupon.boardsPerCoupon, 10);
        // The layout reached the lottery file.
        QVERIFY(fs::file_size(s.dir / "my649.lot") == std::uintmax_t{19872});
        std::ifstream in(s.dir / "my649.lot", std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        const CouponLayout saved =
            LotteryDef::FromBytes(std::span<const std::uint8_t, LotteryDef::Size>(bytes.data(), LotteryDef::Size))
                .Coupon;
        QCOMPARE(saved.Block, ws.Def().Coupon.Block);
        QCOMPARE(saved.mainBoard.numberPositions, ws.Def().Coupon.mainBoard.numberPositions);

        const QString pdf = s.devices.folder + "/out1.pdf";
        QVERIFY(IsPdf(pdf));
        if (const QByteArray keep = qgetenv("TESSOR_GRAB_DIR"); !keep.isEmpty())
            QFile::copy(pdf, QString::fromLocal8Bit(keep) + QStringLiteral("/coupon_from_helper.pdf"));
        const QImage page = PdfAtPageUnits(pdf);
        QVERIFY(!page.isNull());
        const CouponPrintSettings settings = ReadCouponPrintSettings(ws.Settings());
        int marks = 0;
        for (int b = 1; b <= 10; ++b)
            for (int i = 0; i < 6; ++i) {
                const int n = lines[std::size_t(b - 1)].bytes[std::size_t(i)];
                const PageRect r = MarkRect(ws.Def().Coupon, BoardKind::Main, b, n, settings);
                const QRect expected(QPoint(r.x0, r.down0), QPoint(r.x1 - 1, r.down1 - 1));
                const QRect ink = InkWithin(page, expected.adjusted(-8, -8, 8, 8));
                const QString where = QStringLiteral("board %1 number %2").arg(b).arg(n);
                // Within 0.3 mm of where the layout puts it, 2.5 mm wide and 3.5 mm high.
                QVERIFY2(std::abs(ink.left() - expected.left()) <= 3 && std::abs(ink.top() - expected.top()) <= 3,
                         qPrintable(where));
                QVERIFY2(std::abs(ink.width() - 25) <= 3 && std::abs(ink.height() - 35) <= 3, qPrintable(where));
                ++marks;
            }
        QCOMPARE(marks, 60);
    }

    // "Winning Entries" prints the rows of its list as a text listing, tabs turned into blanks.
    void winningEntriesRows() {
        QTemporaryDir tmp;
        Session s(tmp.path());
        QVERIFY(s.started);
        CMainFrame& f = s.Frame();
        const DrawRecord& last = s.app->GetWorkspace().History().At(1);
        std::vector<Line> lines(1);
        for (int i = 0; i < 6; ++i)
            lines[0].bytes[std::size_t(i)] = static_cast<std::uint8_t>(last.numbers[std::size_t(i)]);
        std::sort(lines[0].bytes.begin(), lines[0].bytes.begin() + 6);
        QStringList rows;
        bool enabled = false;
        WhenModalOf<CWinningEntriesDlg>([&](CWinningEntriesDlg* dlg) {
            for (int i = 0; i < dlg->List()->count(); ++i) rows << dlg->List()->RowText(i);
            enabled = dlg->PrintButton()->isEnabled();
            if (enabled) dlg->PrintButton()->click();
            dlg->accept();
        });
        QVERIFY(f.GetLineActions().check(&f, lines, false));
        QVERIFY(enabled);
        QVERIFY(!rows.isEmpty() && rows.front().contains(QLatin1Char('\t')));
        const QString pdf = s.devices.folder + QStringLiteral("/out1.pdf");
        QVERIFY(IsPdf(pdf));
        QCOMPARE(PdfTitle(pdf), QStringLiteral("Selected Lines"));
        const QString text = PdfText(pdf).simplified();
        for (QString row : rows)
            QVERIFY2(text.contains(row.replace(QLatin1Char('\t'), QLatin1Char(' ')).simplified()),
                     qPrintable(row));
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

    // "&Print" of "Coupon Layout" previews and prints the test coupon of the layout as edited.
    void couponLayoutPrintsItsTestCoupon() {
        QTemporaryDir tmp;
        Session s(tmp.path());
        QVERIFY(s.started);
        CCouponLayoutDlg plain(s.app->GetWorkspace().Def(), s.prompt);
        QPushButton* print = nullptr;
        for (QPushButton* b : plain.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("&Print")) print = b;
        QVERIFY(print && !print->isEnabled());  // nothing to print with

        CCouponLayoutDlg dlg(s.app->GetWorkspace().Def(), s.prompt);
        dlg.SetPrint(s.Frame().GetLineActions().printTestCoupon);
        for (QPushButton* b : dlg.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("&Print")) print = b;
        QVERIFY(print->isEnabled());
        print->click();
        QCOMPARE(s.devices.previews, 1);
        QVERIFY(IsPdf(s.devices.folder + "/out1.pdf"));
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
        // "&Test Print" shows the test coupon in the preview, and prints from there.
        for (QPushButton* b : dlg.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("&Test Print")) b->click();
        QCOMPARE(s.devices.previews, 1);
        QVERIFY(IsPdf(s.devices.folder + "/out2.pdf"));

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
