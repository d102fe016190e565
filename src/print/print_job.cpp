/*
 * Sends a paginated document's page range to a canvas while the observer may cancel, and decides
 * whether a page suits a listing or the bar chart. PrintPages checks KeepGoing before each page
 * and once more after the last, so a cancelled job is aborted and never ended. A document the
 * device will not begin gives one warning and sends nothing.
 */
#include "print/print_job.h"

#include <fmt/printf.h>

#include "print/messages.h"

namespace tessor {

PrintOutcome PrintPages(PrintDocument& document, PrintCanvas& canvas, const PageRange& range,
                        PrintObserver& observer, Prompt& prompt) {
    if (!canvas.BeginDocument(document.Name())) {
        prompt.Tell(msg::AbortProcFailed, Icon::Warning);
        return PrintOutcome::Failed;
    }
    // An empty range, with first greater than last, begins and ends a document that has no pages.
    for (std::int64_t page = range.first; page <= range.last; ++page) {
        if (!observer.KeepGoing()) {
            canvas.AbortDocument();
            return PrintOutcome::Cancelled;
        }
        observer.PageStarting(document.PageLabel(page));
        canvas.BeginPage();
        document.DrawPage(canvas, page);
        canvas.EndPage();
    }
    // A Cancel pressed while the last page was drawn still stops the document.
    if (!observer.KeepGoing()) {
        canvas.AbortDocument();
        return PrintOutcome::Cancelled;
    }
    canvas.EndDocument();
    return PrintOutcome::Printed;
}

bool NeedsA4Warning(const PageSize& page) {
    // For example, a 2000 × 2870 page passes; the same page turned to 2870 × 2000, or a 1850-wide
    // page, asks first.
    return page.width < 1870 || page.height <= page.width;
}

bool ConfirmPaperSize(const std::string& documentName, const PageSize& page, Prompt& prompt) {
    if (!NeedsA4Warning(page)) return true;
    return prompt.Ask(fmt::sprintf(msg::A4Warning, documentName), Buttons::OkCancel, Icon::Warning) ==
           Answer::Ok;
}

const char* ChartDocumentName(ChartMode mode) {
    switch (mode) {
        case ChartMode::Pairs:
            return msg::DocChartPairs;
        case ChartMode::Triads:
            return msg::DocChartTriads;
        default:
            return msg::DocChartNumbers;
    }
}

ChartPage ChartPageFor(const PageSize& page) {
    const int w = page.width, h = page.height;
    // The checks run in order. A page of at least 276 × 181 mm gets the wide chart with 10 mm
    // margins, so 2870 × 2000 gives {100, 100, 2770, 1900}. A page of at least 181 × 231 mm gets a
    // fixed area 181 mm wide.
    if (w >= 2760 && h >= 1810) return {ChartPageLayout::Wide, {100, 100, w - 100, h - 100}, nullptr};
    if (w >= 1810 && h >= 2310) return {ChartPageLayout::Portrait, {100, 100, 1910, 1030}, nullptr};
    if (w >= h && h > 1800 && w > 2300) return {ChartPageLayout::TooSmall, {}, msg::ChartTooSmallLandscape};
    return {ChartPageLayout::TooSmall, {}, msg::ChartTooSmall};
}

}  // namespace tessor
