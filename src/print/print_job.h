#pragma once
// Running a print job: the pages of a document sent one by one, with the user's Cancel honoured between
// pages, and the checks of the paper a document needs.

#include <cstdint>
#include <string>

#include "lottery/ports.h"
#include "print/coupon_geometry.h"
#include "print/page_range.h"
#include "print/print_canvas.h"
#include "print/print_document.h"
#include "stats/winning_numbers.h"

namespace tessor {

enum class PrintOutcome {
    Printed,    // every page of the range was sent and the document ended
    Cancelled,  // the user stopped it; the document was aborted
    Failed      // the device would not start the document; nothing was printed
};

// What the progress dialog does while a job runs.
class PrintObserver {
  public:
    virtual ~PrintObserver() = default;
    // Before each page: "Page %d" or "Coupon  %d".
    virtual void PageStarting(const std::string& label) { (void)label; }
    // Lets the interface breathe; false once the user has cancelled.
    virtual bool KeepGoing() { return true; }
};

// Prints pages range.first..range.last of a paginated document. A document the device will not start
// is reported with msg::AbortProcFailed.
PrintOutcome PrintPages(PrintDocument& document, PrintCanvas& canvas, const PageRange& range,
                        PrintObserver& observer, Prompt& prompt);

// Listings are designed for A4 portrait: a page narrower than 187 mm, or not taller than wide, asks.
bool NeedsA4Warning(const PageSize& page);
// The A4 question with OK/Cancel; true when the user goes on.
bool ConfirmPaperSize(const std::string& documentName, const PageSize& page, Prompt& prompt);

// The bar-chart page: a wide layout, a portrait one, or a page too small for the chart.
enum class ChartPageLayout { Wide, Portrait, TooSmall };
struct ChartPage {
    ChartPageLayout layout = ChartPageLayout::TooSmall;
    PageRect chart;               // where the chart goes
    const char* error = nullptr;  // the message when it does not fit
};
ChartPage ChartPageFor(const PageSize& page);
// The bar chart's document name: "Winning Numbers" (numbers and bonus numbers), "... Pairs" or "... Triads".
const char* ChartDocumentName(ChartMode mode);

}  // namespace tessor
