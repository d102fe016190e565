// tessor-cli print LOTFILE coupons|lines|report KIND|filters FILTERFILE --pdf FILE [options]: the pages the
// program prints, written to a PDF file without a display (for scripting and for checking the print-outs
// from outside).
//   coupons, lines: --set TITLE, the line set of the lottery's line-set file to print
//   filters:        --set TITLE, the filter set of FILTERFILE whose list of filters is printed
//   report KIND:    group|number|draws|pairs|triads over --draws N (the lottery's draws in use by default)
//   --range FIELD:  the pages (coupons) to print, read as the "Print:" field reads it ("12, 24", "3-5", "7")
//   coupons only:   --orient landscape|portrait, --reverse, --margins TOP,SIDE (0.1 mm, default 30,30)
//   --paper-landscape: an A4 sheet turned a quarter turn (listings then show the A4 question, answered OK)
// The PDF page is A4 with no unprintable margin, so page coordinates are paper coordinates.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "build/line_list.h"
#include "cli/cli_support.h"
#include "cli/cli_app.h"
#include "cli/command.h"
#include "cli/filter_set_loader.h"
#include "cli/line_set_loader.h"
#include "cli/ports/pdf_module.h"
#include "filters/filter_catalogue.h"
#include "print/coupon_geometry.h"
#include "print/filter_listing.h"
#include "print/line_source.h"
#include "print/messages.h"
#include "print/page_range.h"
#include "print/print_document.h"
#include "print/print_job.h"
#include "stats/statistics.h"

namespace tessor::cli {
namespace {

// Renders one of four documents to a PDF file: coupons or a line listing of a line set, a
// statistics report, or a filter set's list. ReadOptions checks the positional words and options
// into an Options value before anything is opened. Print then opens the lottery (through
// LoadFilterSet for filters), builds the PrintDocument for the chosen kind, opens the PDF canvas
// and paginates against it. The page count from Paginate bounds any --range, and PrintPages writes
// the chosen pages before the count written is printed. UsageError gives the one usage message
// that every option failure shares.
int UsageError() {
    return UsageFail("WHAT is coupons, lines, report KIND or filters FILTERFILE; --pdf FILE is needed, and --set "
                     "TITLE for all but report; --margins takes TOP,SIDE");
}

// Looks the name up among the five report kinds; on no match *kind is left as it was and false is
// returned.
bool KindOf(const std::string& name, StatisticsKind* kind) {
    const std::pair<const char*, StatisticsKind> kinds[] = {{"group", StatisticsKind::Group},
                                                            {"number", StatisticsKind::Number},
                                                            {"draws", StatisticsKind::Draws},
                                                            {"pairs", StatisticsKind::Pairs},
                                                            {"triads", StatisticsKind::Triads}};
    for (const auto& [n, k] : kinds)
        if (name == n) {
            *kind = k;
            return true;
        }
    return false;
}

// Everything ReadOptions takes from the command line; coupon holds the coupon-only settings,
// starting from CouponPrintSettings' defaults.
struct Options {
    std::string what, pdf, set, range, filterFile;
    StatisticsKind kind = StatisticsKind::Group;
    // -1 means --draws was not given; Print later swaps it for the lottery's draws in use.
    int draws = -1;
    CouponPrintSettings coupon;
    bool paperLandscape = false;
};

bool ReadOptions(const Context& context, Options* o) {
    const auto& args = context.args;
    o->what = args[1];
    // report and filters each need exactly one word after WHAT, and coupons and lines need none;
    // for example, "report pairs" gives three arguments and kind Pairs, while "lines extra" fails.
    if (o->what == "report") {
        if (args.size() != 3 || !KindOf(args[2], &o->kind)) return false;
    } else if (o->what == "filters") {
        if (args.size() != 3) return false;
        o->filterFile = args[2];
    } else if ((o->what != "coupons" && o->what != "lines") || args.size() != 2) {
        return false;
    }
    // --reverse only ever sets invertPrint to 1; without it, the default stays.
    o->coupon.invertPrint = context.Has("--reverse") ? 1 : o->coupon.invertPrint;
    o->paperLandscape = context.Has("--paper-landscape");
    o->pdf = context.Value("--pdf").value_or("");
    o->set = context.Value("--set").value_or("");
    o->range = context.Value("--range").value_or("");
    if (const auto v = context.Value("--draws"); v && !ReadInt(*v, &o->draws)) return false;
    // Any value other than landscape sets orient to 0.
    if (const auto v = context.Value("--orient")) o->coupon.orient = *v == "landscape" ? 1 : 0;
    if (const auto v = context.Value("--margins")) {
        // The value is split at its first comma: "30,45" gives top 30 and side 45, while "30" with
        // no comma fails the whole read.
        const auto comma = v->find(',');
        if (comma == std::string::npos || !ReadInt(v->substr(0, comma), &o->coupon.topMargin) ||
            !ReadInt(v->substr(comma + 1), &o->coupon.sideMargin))
            return false;
    }
    // --pdf is always needed, and --set is needed for every kind but report.
    return !o->pdf.empty() && (o->what == "report" || !o->set.empty());
}

int Print(Context& context) {
    Options o;
    if (!ReadOptions(context, &o)) return UsageError();

    LoadedFilters loaded;
    // Both branches must leave this session open, since ws is read from it straight after.
    Session& session = loaded.session;
    if (o.what == "filters") {
        if (!LoadFilterSet(loaded, context.dir, context.args[0], o.filterFile, o.set)) return 1;
    } else if (!OpenLottery(session, context.dir, context.args[0])) {
        return 1;
    }
    const Workspace& ws = *session.ws;

    LineList lines;
    std::unique_ptr<ListLineSource> source;
    std::unique_ptr<PrintDocument> document;
    FilterCatalogue& catalogue = loaded.catalogue;
    Statistics statistics;
    if (o.what == "filters") {
        // The list as the filters window shows it: its heading line, then one line per filter.
        statistics.RefreshStatistics(ws.Def(), catalogue, ws.History(), ws.DrawsInUse(), session.prompt);
        std::vector<std::string> listLines{msg::FilterColumnHeading};
        for (FilterListItem& item :
             FilterListItems(catalogue, loaded.set.Config(), statistics.Tables(), ws.History(), ws.Def()))
            listLines.push_back(std::move(item.text));
        document = FiltersListDocument(msg::FiltersWindowTitle, loaded.set.Title(), listLines);
    } else if (o.what == "report") {
        const int held = static_cast<int>(ws.History().Count());
        // With 200 draws held, --draws 0 or 201 fails and --draws 200 is taken; when the option
        // was absent, the draws in use are taken unchecked.
        if (o.draws == -1)
            o.draws = ws.DrawsInUse();
        else if (o.draws < 1 || o.draws > held)
            return Fail(fmt::format("--draws must be from 1 to {}, the draws held", held));
        catalogue.SetUpCatalogue(ws.Def(), ws.Ranges());
        statistics.RefreshStatistics(ws.Def(), catalogue, ws.History(), o.draws, session.prompt);
        document =
            StatisticsReportDocument(o.kind, statistics.List(o.kind), statistics.HasBonus(), o.draws, held);
    } else {
        // lines and source are declared before document, so the document, which is built on
        // *source, is destroyed first.
        if (!LoadLineSet(session, o.set, lines)) return 1;
        source = std::make_unique<ListLineSource>(lines);
        if (o.what == "coupons") {
            // The coupon layout needs a usable boards-per-coupon value, which is checked before
            // the document is built.
            if (!HasUsableBoards(ws.Def().Coupon))
                return Fail(fmt::sprintf(msg::BadBoardsPerCoupon, ws.Def().Coupon.boardsPerCoupon));
            document = std::make_unique<CouponDocument>(*source, ws.Def(), o.coupon);
        } else {
            document = std::make_unique<LinesTextDocument>(*source, LineShape::Of(ws.Def()), o.set, false);
        }
    }

    std::string error;
    const PdfCanvasPtr pdf = OpenPdfCanvas(o.pdf, document->Name(), o.paperLandscape, &error);
    if (!pdf) return Fail(error);
    PrintCanvas& canvas = *pdf;
    // Only non-coupon documents ask about the paper size; a refusal ends the command with 1 before
    // any page is laid out.
    if (!document->IsCoupons() && !ConfirmPaperSize(document->Name(), canvas.Page(), session.prompt))
        return 1;
    // Pagination must come first because the range is parsed against the page count; with 10
    // pages, --range 3-5 prints pages 3 to 5 and reports "3 of 10 pages".
    const std::int64_t pages = document->Paginate(canvas);
    PageRange range{1, pages};
    if (!o.range.empty()) {
        const auto chosen = ParsePageRange(o.range, pages);
        if (!chosen) return Fail(fmt::sprintf(msg::RangeError, pages));
        range = *chosen;
    }
    PrintObserver observer;
    // Any outcome other than Printed exits with 1 and skips the count line.
    if (PrintPages(*document, canvas, range, observer, session.prompt) != PrintOutcome::Printed) return 1;
    std::printf("%lld of %lld %s\n", static_cast<long long>(range.last - range.first + 1),
                static_cast<long long>(pages), document->IsCoupons() ? "coupons" : "pages");
    return 0;
}

const CommandRegistration reg{{
    "print",
    "writes the pages the program prints to a PDF file",
    "Writes coupons, a line listing, a statistics report or a filter listing to a PDF file (A4, no "
    "unprintable margin), as the program prints them. coupons and lines print the line set --set TITLE; "
    "report KIND prints the group, number, draws, pairs or triads report over --draws N; filters FILTERFILE "
    "prints the list of the filter set --set TITLE. Prints how many pages or coupons were written.",
    {LotFileArgument(), {"WHAT", "coupons, lines, report or filters"},
     {"KIND_OR_FILTERFILE", "after report: group, number, draws, pairs or triads; after filters: the filter file",
      true}},
    {{"--pdf", "FILE", "the PDF file to write"},
     {"--set", "TITLE", "the line set (coupons, lines) or filter set (filters) to print"},
     {"--range", "PAGES", "the pages (coupons) to print, as the \"Print:\" field reads them (\"3-5\", \"7\")"},
     {"--draws", "N", "report: over the N most recent draws"},
     {"--orient", "ORIENT", "coupons: how the coupon lies on the sheet", {"landscape", "portrait"}},
     {"--reverse", "", "coupons: print in reverse order"},
     {"--margins", "TOP,SIDE", "coupons: the margins in 0.1 mm (default 30,30)"},
     {"--paper-landscape", "", "turn the A4 sheet a quarter turn"}},
    "print demo649.lot coupons --set \"My lines\" --pdf coupons.pdf",
    Print,
}};

}  // namespace
}  // namespace tessor::cli
