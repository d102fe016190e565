/*
 * Drives printing for the main frame. InstallPrinting creates one CPrintController as a child of
 * the frame widget and connects the print commands and LineActions callbacks to it. Each job
 * follows the same path: choose a printer through m_devices, set the orientation or colour,
 * confirm the paper, paginate on a QtPrintCanvas, preview, then RunJob prints a page range behind
 * a progress dialog. Text and coupon jobs with more than one page go through a CPrintRangeDlg,
 * whose print, preview and setup callbacks capture the local printer and document by reference and
 * are valid only while that dialog runs.
 */
#include "ui/print/print_controller.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include <fmt/printf.h>

#include "build/line_list.h"
#include "lottery/workspace.h"
#include "platform/qt_print_canvas.h"
#include "print/line_source.h"
#include "print/messages.h"
#include "stats/statistics.h"
#include "ui/shell/line_actions.h"
#include "ui/common/strings.h"
#include "ui/shell/filters_window_access.h"
#include "ui/shell/command_ids.h"
#include "ui/shell/frame_hooks.h"
#include "ui/print/print_progress_dlg.h"
#include "ui/print/print_range_dlg.h"
#include "ui/print/print_strings.h"
#include "ui/print/setup_coupon_print_dlg.h"

namespace tessor {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The lambdas hold the printer by reference, so a canvas given these hooks must not outlive the
// printer; RunJob keeps both on its stack.
QtPrintCanvas::DeviceHooks HooksFor(QPrinter& printer) {
    QtPrintCanvas::DeviceHooks hooks;
    hooks.setDocumentName = [&printer](const QString& name) { printer.setDocName(name); };
    hooks.abort = [&printer] { printer.abort(); };
    return hooks;
}

// A prompt that keeps the preview quiet: it never asks anything, and a failure shows nothing.
class SilentPrompt final : public Prompt {
  public:
    // Messages are dropped, Ask answers Cancel and Choose returns -1, so any question raised
    // during a preview takes its refusal path.
    void Tell(const std::string&, Icon) override {}
    Answer Ask(const std::string&, Buttons, Icon) override { return Answer::Cancel; }
    int Choose(const std::string&, const std::vector<std::string>&, int) override { return -1; }
};

// The bar-chart page. The chart is painted by its dialog at screen scale (about 96 dots to the inch), so
// its pens, ticks and gaps keep their weight on a printer of any resolution.
class ChartDocument final : public PrintDocument {
  public:
    ChartDocument(ChartMode mode, const PageRect& chart, std::function<void(QPainter&, const QRect&)> render)
        : m_name(ChartDocumentName(mode)), m_chart(chart), m_render(std::move(render)) {}
    const std::string& Name() const override { return m_name; }
    // The page may be turned in the preview: the chart's rectangle follows the page of each layout.
    std::int64_t Paginate(const PrintCanvas& canvas) override {
        // Recomputed for each canvas: a page too small for the chart keeps the previous rectangle
        // but turns drawing off, and the count stays at one page.
        const ChartPage page = ChartPageFor(canvas.Page());
        m_fits = page.layout != ChartPageLayout::TooSmall;
        if (m_fits) m_chart = page.chart;
        return 1;
    }
    bool TakesEitherOrientation() const override { return true; }
    std::string PageLabel(std::int64_t) const override { return msg::ProgressChart; }
    void DrawPage(PrintCanvas& canvas, std::int64_t) override {
        auto* qt = dynamic_cast<QtPrintCanvas*>(&canvas);
        // Nothing is drawn on a canvas that is not a QtPrintCanvas, without a renderer, or when
        // the page was too small.
        if (!qt || !m_render || !m_fits) return;
        constexpr double ScreenDpi = 96.0;
        constexpr int FontPixels = 12;
        QPainter& painter = qt->Painter();
        const QRectF area = qt->ToDevice(m_chart.x0, m_chart.down0, m_chart.x1, m_chart.down1);
        // E.g. a 600 dpi printer gives a scale of 6.25, so an area 5000 device pixels wide reaches
        // the renderer as an 800-pixel rectangle, and the 12-pixel font prints at 75 device
        // pixels.
        const double scale = qt->DpiX() / ScreenDpi;
        // save and restore keep the transform and font from reaching later drawing.
        painter.save();
        painter.translate(area.topLeft());
        painter.scale(scale, scale);
        QFont font = QApplication::font();
        font.setPixelSize(FontPixels);
        painter.setFont(font);
        m_render(painter, QRect(0, 0, static_cast<int>(area.width() / scale),
                                static_cast<int>(area.height() / scale)));
        painter.restore();
    }

  private:
    std::string m_name;
    PageRect m_chart;
    bool m_fits = true;
    std::function<void(QPainter&, const QRect&)> m_render;
};

}  // namespace

// ---- the dialogs of the devices ----

bool PrintDevices::ChoosePrinter(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool PrintDevices::Preview(QPrinter& printer, const PreviewRequest& request, QWidget* parent) {
    CPrintPreviewDlg dialog(&printer, request, parent);
    // True only when the preview is accepted and the request offers printing from it.
    return dialog.exec() == QDialog::Accepted && request.offerPrint;
}

int PrintDevices::AskCouponsOrText(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, str::Tr(str::PrintLinesTitle), str::Tr(str::PrintLinesQuestion),
                    QMessageBox::NoButton, parent);
    QPushButton* coupon = box.addButton(str::Tr(str::CouponButton), QMessageBox::AcceptRole);
    QPushButton* text = box.addButton(str::Tr(str::TextFormatButton), QMessageBox::AcceptRole);
    box.addButton(str::Tr(str::CancelButtonText), QMessageBox::RejectRole);
    box.setDefaultButton(coupon);
    box.exec();
    // Returns 0 for coupons, 1 for text and -1 for Cancel or for closing the box.
    if (box.clickedButton() == coupon) return 0;
    if (box.clickedButton() == text) return 1;
    return -1;
}

void PrintDevices::RunRangeDialog(CPrintRangeDlg& dialog) {
    dialog.exec();
}

// ---- the controller ----

CPrintController::CPrintController(FrameHooks& frame, QObject* parent) : QObject(parent), m_frame(frame) {
    setObjectName(QStringLiteral("printController"));
}

CPrintController::~CPrintController() = default;

FiltersWindowAccess* CPrintController::FiltersWindow() const {
    // Returns the first MDI child whose widget implements FiltersWindowAccess, or null when there
    // is no MDI area or no such window.
    if (QMdiArea* area = m_frame.MdiArea())
        for (QMdiSubWindow* child : area->subWindowList())
            if (auto* window = dynamic_cast<FiltersWindowAccess*>(child->widget())) return window;
    return nullptr;
}

std::string CPrintController::CurrentListName() const {
    const FiltersWindowAccess* window = FiltersWindow();
    return window ? window->LineSetTitle() : std::string();
}

void CPrintController::PrintCurrentLines() {
    FiltersWindowAccess* window = FiltersWindow();
    // Nothing is printed while a build is running.
    if (!window || window->BuildRunning()) return;
    const ListLineSource lines(window->Engine().Lines());
    QWidget* parent = m_frame.FrameWidget();
    // An empty list skips the question and prints as text.
    const int kind = lines.Count() > 0 ? m_devices->AskCouponsOrText(parent) : 1;
    if (kind == 0) PrintCoupons(lines, parent);
    if (kind == 1) PrintLinesAsText(lines, false, parent);
}

void CPrintController::PrintChosenLines(QWidget* parent, const std::vector<Line>& lines) {
    if (lines.empty()) return;
    const SpanLineSource source(lines);
    const int kind = m_devices->AskCouponsOrText(parent);
    if (kind == 0) PrintCoupons(source, parent);
    if (kind == 1) PrintLinesAsText(source, true, parent);
}

void CPrintController::PrintStatistics(StatisticsKind kind) {
    const Workspace& ws = m_frame.GetWorkspace();
    const Statistics& statistics = m_frame.GetStatistics();
    auto document = StatisticsReportDocument(kind, statistics.List(kind), statistics.HasBonus(),
                                             ws.DrawsInUse(), static_cast<int>(ws.History().Count()));
    PrintListing(*document, m_frame.FrameWidget());
}

void CPrintController::PrintFiltersList() {
    FiltersWindowAccess* window = FiltersWindow();
    if (!window || window->BuildRunning()) return;
    std::vector<std::string> lines;
    for (const QString& text : window->ItemTexts()) lines.push_back(text.toStdString());
    const QWidget* widget = window->Widget();
    const QWidget* child = widget->parentWidget() ? widget->parentWidget() : widget;
    auto document = FiltersListDocument(child->windowTitle().toStdString(), window->FilterSetTitle(), lines);
    PrintListing(*document, m_frame.FrameWidget());
}

bool CPrintController::PreviewAll(QPrinter& printer, PrintDocument& document, QWidget* parent) {
    PreviewRequest request;
    request.documentName = Q(document.Name());
    // This paint callback passes no range, so every page is drawn.
    request.paint = [this, &document](QPrinter* p) { PreviewPages(*p, document, std::nullopt, nullptr); };
    request.orientationFree = document.TakesEitherOrientation();
    return m_devices->Preview(printer, request, parent);
}

void CPrintController::PreviewFromRange(QPrinter& printer, PrintDocument& document, const PageRange& range,
                                        std::int64_t pages, CPrintRangeDlg& dialog) {
    // Every page is drawn up front for the preview: a long document shows a stretch of it.
    constexpr std::int64_t MaxPreviewPages = 200;
    const PageRange shown = pages <= MaxPreviewPages
                                ? PageRange{1, pages}
                                : PageRange{range.first, std::min(pages, range.first + MaxPreviewPages - 1)};
    PreviewRequest request;
    request.documentName = Q(document.Name());
    request.paint = [this, &document, shown](QPrinter* p) { PreviewPages(*p, document, shown, nullptr); };
    request.orientationFree = document.TakesEitherOrientation();
    request.firstPage = static_cast<int>(range.first - shown.first + 1);
    // Printing from the preview prints the pages that were previewed, through the range dialog.
    if (m_devices->Preview(printer, request, &dialog)) dialog.PrintPages(shown);
}

void CPrintController::PrintListing(PrintDocument& document, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    if (!m_devices->ChoosePrinter(printer, parent)) return;
    // Listings are laid out for portrait paper whatever the printer was set to.
    printer.setPageOrientation(QPageLayout::Portrait);
    Prompt& prompt = m_frame.GetWorkspace().GetPrompt();
    QtPrintCanvas measure(&printer);
    // The listing is dropped when the paper size is not confirmed.
    if (!ConfirmPaperSize(document.Name(), measure.Page(), prompt)) return;
    if (PreviewAll(printer, document, parent))
        RunJob(printer, document, {1, document.Paginate(measure)}, parent);
}

void CPrintController::PrintChart(QWidget* parent, ChartMode mode,
                                  std::function<void(QPainter&, const QRect&)> render) {
    QPrinter printer(QPrinter::HighResolution);
    if (!m_devices->ChoosePrinter(printer, parent)) return;
    // In colour unless the printer has none (a PDF file always has colour).
    const QPrinterInfo info(printer);
    // A null QPrinterInfo, as for PDF output, is treated as colour.
    printer.setColorMode(info.isNull() || info.supportedColorModes().contains(QPrinter::Color)
                             ? QPrinter::Color
                             : QPrinter::GrayScale);
    // The chart takes the paper as the printer holds it, in either orientation.
    const ChartPage page = ChartPageFor(QtPrintCanvas(&printer).Page());
    // The chart rectangle comes from this first layout; Paginate works it out again if the preview
    // turns the page.
    if (page.layout == ChartPageLayout::TooSmall) {
        m_frame.GetWorkspace().GetPrompt().Tell(page.error, Icon::Warning);
        return;
    }
    ChartDocument document(mode, page.chart, std::move(render));
    if (PreviewAll(printer, document, parent)) RunJob(printer, document, {1, 1}, parent);
}

void CPrintController::PrintLinesAsText(const LineSource& lines, bool fromView, QWidget* parent) {
    LinesTextDocument document(lines, LineShape::Of(m_frame.GetWorkspace().Def()), CurrentListName(),
                               fromView);
    PrintText(document, parent);
}

void CPrintController::PrintTexts(const std::vector<std::string>& texts, QWidget* parent) {
    if (texts.empty()) return;
    LinesTextDocument document(texts, CurrentListName());
    PrintText(document, parent);
}

void CPrintController::PrintText(LinesTextDocument& document, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    if (!m_devices->ChoosePrinter(printer, parent)) return;
    printer.setPageOrientation(QPageLayout::Portrait);
    Prompt& prompt = m_frame.GetWorkspace().GetPrompt();
    QtPrintCanvas measure(&printer);
    if (!ConfirmPaperSize(document.Name(), measure.Page(), prompt)) return;
    const std::int64_t pages = document.Paginate(measure);
    // A text of one page skips the range dialog.
    if (pages == 1) {
        if (PreviewAll(printer, document, parent)) RunJob(printer, document, {1, 1}, parent);
        return;
    }
    CPrintRangeDlg dialog(CPrintRangeDlg::Kind::Lines, pages, prompt, parent);
    // These callbacks capture printer, document and pages by reference, so they are used only
    // while RunRangeDialog runs below.
    dialog.print = [&](const PageRange& range) { return RunJob(printer, document, range, &dialog); };
    dialog.preview = [&](const PageRange& range) { PreviewFromRange(printer, document, range, pages, dialog); };
    m_devices->RunRangeDialog(dialog);
}

void CPrintController::PrintCoupons(const LineSource& lines, QWidget* parent) {
    Workspace& ws = m_frame.GetWorkspace();
    Prompt& prompt = ws.GetPrompt();
    if (!HasCouponLayout(ws.Def())) {
        // Say what is missing and go where it is entered; with a layout kept there, the print goes on.
        prompt.Tell(msg::NoCouponLayout, Icon::Warning);
        auto& edit = m_frame.GetLineActions().editCouponLayout;
        // Printing stops when there is no editor callback, when the editor does not succeed, or
        // when the layout is still missing afterwards.
        if (!edit || !edit(parent) || !HasCouponLayout(ws.Def())) return;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!m_devices->ChoosePrinter(printer, parent)) return;
    // The range dialog counts coupons, not pages.
    const std::int64_t coupons = CouponCount(lines.Count(), ws.Def().Coupon);
    CPrintRangeDlg dialog(CPrintRangeDlg::Kind::Coupons, coupons, prompt, parent);
    // The settings are read for every run, so a change made with "&Setup" counts at once.
    auto document = [&] { return CouponDocument(lines, ws.Def(), ReadCouponPrintSettings(ws.Settings())); };
    dialog.print = [&](const PageRange& range) {
        CouponDocument d = document();
        return RunJob(printer, d, range, &dialog);
    };
    dialog.preview = [&](const PageRange& range) {
        CouponDocument d = document();
        PreviewFromRange(printer, d, range, coupons, dialog);
    };
    dialog.setup = [&] { SetupCouponPrint(&dialog); };
    m_devices->RunRangeDialog(dialog);
}

PrintOutcome CPrintController::PrintSinglePage(PrintDocument& document, bool preview, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    // Declining the printer dialog is reported as Failed; declining the preview is reported as
    // Cancelled.
    if (!m_devices->ChoosePrinter(printer, parent)) return PrintOutcome::Failed;
    if (preview && !PreviewAll(printer, document, parent)) return PrintOutcome::Cancelled;
    return RunJob(printer, document, {1, 1}, parent);
}

void CPrintController::PreviewPages(QPrinter& printer, PrintDocument& document,
                                    std::optional<PageRange> range, QWidget*) {
    QtPrintCanvas canvas(&printer);
    const std::int64_t pages = document.Paginate(canvas);
    // A default PrintObserver and the silent prompt let the preview run without progress or
    // messages.
    PrintObserver keepGoing;
    SilentPrompt silent;
    // Without a range, every page of the canvas's own pagination is drawn.
    PrintPages(document, canvas, range.value_or(PageRange{1, pages}), keepGoing, silent);
}

PrintOutcome CPrintController::RunJob(QPrinter& printer, PrintDocument& document, const PageRange& range,
                                      QWidget* parent) {
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    const QString device = toFile ? QStringLiteral("PDF") : printer.printerName();
    QString port =
        toFile ? printer.outputFileName() : QPrinterInfo::printerInfo(printer.printerName()).location();
    // For a PDF the port is the output file, for a printer its location; when that is empty the
    // port shows "CUPS".
    if (port.isEmpty()) port = QStringLiteral("CUPS");
    CPrintProgressDlg progress(Q(document.Name()), device, port, parent);
    progress.show();
    QtPrintCanvas canvas(&printer, HooksFor(printer));
    // Paginated on this canvas before drawing, because DrawPage relies on Paginate having run (the
    // chart's m_fits, for example).
    document.Paginate(canvas);
    const PrintOutcome outcome =
        PrintPages(document, canvas, range, progress, m_frame.GetWorkspace().GetPrompt());
    // A PDF cannot be taken back from a spooler: the part written before the Cancel is removed.
    if (outcome == PrintOutcome::Cancelled && toFile) QFile::remove(printer.outputFileName());
    progress.close();
    // Recorded for every job, whether it succeeded, failed or was cancelled.
    m_lastOutcome = outcome;
    return outcome;
}

void CPrintController::SetupCouponPrint(QWidget* parent) {
    CSetupCouponPrintDlg dialog(m_frame.GetWorkspace(), *this, parent);
    dialog.exec();
}

// ---- installation ----

CPrintController* InstallPrinting(FrameHooks& frame) {
    // Owned by the frame widget; the object name set in the constructor lets PrintControllerOf
    // find it again.
    auto* controller = new CPrintController(frame, frame.FrameWidget());
    frame.ConnectCommand(cmd::PrintLines, [controller] { controller->PrintCurrentLines(); });
    const std::pair<int, StatisticsKind> reports[] = {{cmd::PrintGroupStats, StatisticsKind::Group},
                                                      {cmd::PrintNumberStats, StatisticsKind::Number},
                                                      {cmd::PrintDrawsStats, StatisticsKind::Draws},
                                                      {cmd::PrintPairsStats, StatisticsKind::Pairs},
                                                      {cmd::PrintTriadsStats, StatisticsKind::Triads}};
    for (const auto& [id, kind] : reports)
        frame.ConnectCommand(id, [controller, kind = kind] { controller->PrintStatistics(kind); });
    frame.ConnectCommand(cmd::FiltersPrint, [controller] { controller->PrintFiltersList(); });
    frame.GetLineActions().print = [controller](QWidget* parent, const std::vector<Line>& lines) {
        controller->PrintChosenLines(parent, lines);
    };
    frame.GetLineActions().printChart = [controller](QWidget* parent, int mode,
                                                     std::function<void(QPainter&, const QRect&)> render) {
        controller->PrintChart(parent, static_cast<ChartMode>(mode), std::move(render));
    };
    frame.GetLineActions().printTexts = [controller](QWidget* parent, const std::vector<std::string>& texts) {
        controller->PrintTexts(texts, parent);
    };
    // Captures frame by reference, so the frame hooks must outlive this callback; the test coupon
    // always goes through the preview first.
    frame.GetLineActions().printTestCoupon = [controller, &frame](QWidget* parent, const LotteryDef& def) {
        TestCouponDocument document(def, ReadCouponPrintSettings(frame.GetWorkspace().Settings()));
        controller->PrintSinglePage(document, true, parent);
    };
    return controller;
}

CPrintController* PrintControllerOf(QWidget* frameWidget) {
    // Returns null for a null widget, or when the widget has no direct child controller of that
    // name.
    return frameWidget ? frameWidget->findChild<CPrintController*>(QStringLiteral("printController"),
                                                                   Qt::FindDirectChildrenOnly)
                       : nullptr;
}

}  // namespace tessor
