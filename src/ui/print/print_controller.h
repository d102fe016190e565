#pragma once
// Printing from the windowed program: "Send to &Printer" of the lines menu and of the five statistics
// menus, the filters window's "&Print", "&Print" of the line views, of the winning numbers viewer and of
// "Winning Entries", and "Setup Coupon Print". Every job chooses its printer first, shows its pages in a
// preview (or from the range dialog) before paper is used, and runs page by page under a progress dialog
// whose Cancel stops it.

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "build/line.h"
#include "print/print_document.h"
#include "print/print_job.h"
#include "stats/statistics_lists.h"
#include "stats/winning_numbers.h"
#include "ui/print/print_preview_dlg.h"

class QPainter;
class QPrinter;
class QRect;
class QWidget;

namespace tessor {

class FiltersWindowAccess;
class CPrintRangeDlg;
class FrameHooks;

// The steps that meet the user or a printer; the tests answer them in their place.
class PrintDevices {
  public:
    virtual ~PrintDevices() = default;
    // The standard print dialog; false when cancelled.
    virtual bool ChoosePrinter(QPrinter& printer, QWidget* parent);
    // The preview of the pages; true when the user went on to print (only possible with offerPrint).
    virtual bool Preview(QPrinter& printer, const PreviewRequest& request, QWidget* parent);
    // "Print Lines": 0 "&Coupon", 1 "&Text Format", -1 "Cancel".
    virtual int AskCouponsOrText(QWidget* parent);
    // Runs "Printing Coupons" or "Printing Lines" until the user closes it.
    virtual void RunRangeDialog(CPrintRangeDlg& dialog);
};

class CPrintController final : public QObject {
    Q_OBJECT
  public:
    explicit CPrintController(FrameHooks& frame, QObject* parent = nullptr);
    ~CPrintController() override;

    void SetDevices(PrintDevices* devices) { m_devices = devices ? devices : &m_ownDevices; }

    // Command 32815: coupons or text when the current list holds lines, text at once without.
    void PrintCurrentLines();
    // "&Print" of a line view: the lines chosen there.
    void PrintChosenLines(QWidget* parent, const std::vector<Line>& lines);
    void PrintStatistics(StatisticsKind kind);
    void PrintFiltersList();
    void SetupCouponPrint(QWidget* parent);
    // "&Print" of the winning numbers viewer: one page on whatever paper the printer holds, the chart
    // painted by `render` into the page's chart rectangle.
    void PrintChart(QWidget* parent, ChartMode mode, std::function<void(QPainter&, const QRect&)> render);

    // The steps, also used by the setup dialog.
    void PrintLinesAsText(const LineSource& lines, bool fromView, QWidget* parent);
    // "&Print" of "Winning Entries": the rows of its list as a text listing, tabs turned into blanks.
    void PrintTexts(const std::vector<std::string>& texts, QWidget* parent);
    // A text listing: printer, portrait, A4 question, then the preview (one page) or "Printing Lines".
    void PrintText(LinesTextDocument& document, QWidget* parent);
    void PrintCoupons(const LineSource& lines, QWidget* parent);
    // A listing (kinds 1..6, or text on one page): printer, portrait, A4 question, preview, job.
    void PrintListing(PrintDocument& document, QWidget* parent);
    // A one-page document on coupons (test coupon, margins page), with or without the preview first.
    PrintOutcome PrintSinglePage(PrintDocument& document, bool preview, QWidget* parent);
    // Sends pages first..last of the document to the printer under the progress dialog.
    PrintOutcome RunJob(QPrinter& printer, PrintDocument& document, const PageRange& range, QWidget* parent);
    void PreviewPages(QPrinter& printer, PrintDocument& document, std::optional<PageRange> range,
                      QWidget* parent);

    std::optional<PrintOutcome> LastOutcome() const { return m_lastOutcome; }

  private:
    // The whole document in the preview; true when the user went on to print.
    bool PreviewAll(QPrinter& printer, PrintDocument& document, QWidget* parent);
    // The range dialog's preview: the document (or, when long, the part from the field's first page), and
    // from the preview a print of the pages it showed.
    void PreviewFromRange(QPrinter& printer, PrintDocument& document, const PageRange& range,
                          std::int64_t pages, CPrintRangeDlg& dialog);
    FiltersWindowAccess* FiltersWindow() const;
    std::string CurrentListName() const;

    FrameHooks& m_frame;
    PrintDevices m_ownDevices;
    PrintDevices* m_devices = &m_ownDevices;
    std::optional<PrintOutcome> m_lastOutcome;
};

// Connects the print commands of the frame and fills the line views' "&Print"; the controller lives as
// long as the frame's window.
CPrintController* InstallPrinting(FrameHooks& frame);
// The controller installed on a frame window, if any.
CPrintController* PrintControllerOf(QWidget* frameWidget);

}  // namespace tessor
