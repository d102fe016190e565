/*
 * Lays out and draws the printable documents on a PrintCanvas. Each class's Paginate measures the
 * canvas's page and fonts and stores either layout figures or line placements, and its DrawPage
 * reads those, so a page is always drawn from the last Paginate. The lines listing fills
 * fixed-width columns from top to bottom and then left to right. The report listing gives every
 * line a page and a line slot up front, and repeats group headers across page breaks. Coupon
 * documents put one line on each board through DrawMark and the coupon geometry.
 */
#include "print/print_document.h"

#include <algorithm>

#include <fmt/printf.h>

#include "print/messages.h"
#include "stats/messages.h"

namespace tessor {

// Coupon documents label progress with the coupon message and all others with the page message;
// both put the page number in through a printf-style format.
std::string PrintDocument::PageLabel(std::int64_t page) const {
    return fmt::sprintf(IsCoupons() ? msg::ProgressCoupon : msg::ProgressPage, page);
}

namespace {

// The title sits 5 mm in from the left edge; a text listing's page number ends 5 mm before the right one.
constexpr int TitleX = 50;
constexpr int LinesPageNumberInset = 50;
// Lines shorter than this are headers and spacers (group report: bold; draws report: left out).
constexpr std::size_t ShortLine = 35;

// Each tab becomes exactly one blank, with no tab stops, unlike ExpandFilterTabs.
std::string TabsToBlanks(std::string text) {
    std::replace(text.begin(), text.end(), '\t', ' ');
    return text;
}

}  // namespace

// ---- lines as text ----

LinesTextDocument::LinesTextDocument(const LineSource& lines, const LineShape& shape, std::string listName,
                                     bool fromView)
    : m_lines(&lines),
      m_shape(shape),
      m_name(msg::DocSelectedLines),
      m_title(fmt::sprintf(msg::LinesTitle, listName)),
      m_fromView(fromView) {}

// Leaves m_lines null, which Count and PrintedRow read as the sign to use m_texts. Such a list
// always counts as coming from a view, so its first row sets the column width.
LinesTextDocument::LinesTextDocument(std::vector<std::string> texts, std::string listName)
    : m_texts(std::move(texts)),
      m_name(msg::DocSelectedLines),
      m_title(fmt::sprintf(msg::LinesTitle, listName)),
      m_fromView(true) {}

std::int64_t LinesTextDocument::Count() const {
    return m_lines ? m_lines->Count() : static_cast<std::int64_t>(m_texts.size());
}

// Both sources end a row with five blanks. The column width is measured on a text with the same
// padding, so the padding keeps neighbouring columns apart.
std::string LinesTextDocument::PrintedRow(std::int64_t i) const {
    return m_lines ? PrintedText(m_lines->At(i))
                   : TabsToBlanks(m_texts[static_cast<std::size_t>(i)]) + "     ";
}

std::string LinesTextDocument::PrintedText(const Line& line) const {
    return TabsToBlanks(LineText(line, m_shape)) + "     ";
}

std::string LinesTextDocument::SampleText() const {
    // A view's own first row measures the column. Otherwise a sample of two-digit numbers stands
    // in, with the extra number a six-number lottery prints or the bonus that a separate bonus set
    // adds.
    if (m_fromView && Count() > 0) return PrintedRow(0);
    std::string sample = "49 49 49 49 49     ";
    if (m_shape.numbersDrawn == 6)
        sample += " 49";
    else if (m_shape.separateBonusSet)
        sample += " + 49";
    return sample;
}

std::int64_t LinesTextDocument::Paginate(const PrintCanvas& canvas) {
    const PageSize page = canvas.Page();
    m_pageWidth = page.width;
    // Heights and the column width are clamped to at least 1 because they are divisors here and in
    // DrawPage. The line count subtracts four bold lines and then three small ones; for example, a
    // 2700-high page with bold 42 and small 36 gives (2700 − 168) / 36 − 3 = 67 lines per column.
    m_bigHeight = std::max(1, canvas.TextHeight(PrintFont::Bold));
    m_smallHeight = std::max(1, canvas.TextHeight(PrintFont::SmallBold));
    m_columnWidth = std::max(1, canvas.TextWidth(PrintFont::SmallBold, SampleText()));
    // A page too small for the listing still gets one line in one column rather than none.
    m_linesPerColumn = std::max(1, (page.height - 4 * m_bigHeight) / m_smallHeight - 3);
    // Only whole columns count: a 1900-wide page with a 400-wide sample holds 4 columns.
    m_columns = std::max(1, page.width / m_columnWidth);
    const std::int64_t perPage = std::int64_t{m_linesPerColumn} * m_columns;
    // This is a ceiling division, and an empty list still makes one page, so the title and banner
    // print. With 67 lines and 4 columns, 500 lines take (500 + 267) / 268 = 2 pages.
    m_pages = std::max<std::int64_t>(1, (Count() + perPage - 1) / perPage);
    return m_pages;
}

// Uses the figures of the last Paginate. Rows run down one column and then continue in the next
// column to the right.
void LinesTextDocument::DrawPage(PrintCanvas& canvas, std::int64_t page) {
    canvas.Text(m_pageWidth - LinesPageNumberInset, 0, fmt::sprintf(msg::PageNumber, page), PrintFont::Bold,
                TextAlign::Right);
    canvas.Text(TitleX, 0, m_title, PrintFont::Bold);
    canvas.Text(0, m_bigHeight, msg::ReportRule, PrintFont::Bold);
    // The list starts three bold lines down: the title at 0, the rule at one bold line, then a
    // blank line.
    const int top = 3 * m_bigHeight;
    const std::int64_t perPage = std::int64_t{m_linesPerColumn} * m_columns;
    const std::int64_t first = (page - 1) * perPage;
    // The number of lines on this page: a full page, the remainder on the last page, or none for a
    // page past the end. For example, 500 lines on page 2 start at 268 and hold 232.
    const std::int64_t onPage = std::clamp<std::int64_t>(Count() - first, 0, perPage);
    for (std::int64_t i = 0; i < onPage; ++i) {
        // Index i fills the page column-major: with 67 lines per column, i = 70 lands in column 1,
        // row 3.
        const auto column = static_cast<int>(i / m_linesPerColumn);
        const auto row = static_cast<int>(i % m_linesPerColumn);
        canvas.Text(column * m_columnWidth, top + row * m_smallHeight, PrintedRow(first + i),
                    PrintFont::SmallBold);
    }
    // The banner goes one small line below the lowest row used. That is the bottom of the first
    // column whenever the page holds at least a column; an empty list puts the banner one line
    // below the list's top.
    if (page == m_pages) {
        const auto rows = static_cast<int>(std::min<std::int64_t>(onPage, m_linesPerColumn));
        canvas.Text(0, top + (rows + 1) * m_smallHeight, msg::ReportBanner, PrintFont::Bold);
    }
}

// ---- listings ----

ReportDocument::ReportDocument(std::string name, std::string title, std::vector<std::string> headings,
                               std::vector<std::string> lines, ReportStyle style,
                               std::vector<std::string> closing)
    : m_name(std::move(name)),
      m_title(std::move(title)),
      m_headings(std::move(headings)),
      m_lines(std::move(lines)),
      m_closing(std::move(closing)),
      m_style(style) {}

// Gives every printed line a page and a slot, and stores them in m_placed in page order, which
// DrawPage's binary search needs. Slots are whole bold line heights: a 2700-high page with 42-high
// lines has 64 slots, and with two headings the list starts at slot 6.
std::int64_t ReportDocument::Paginate(const PrintCanvas& canvas) {
    m_placed.clear();
    m_lineHeight = std::max(1, canvas.TextHeight(PrintFont::Bold));
    m_pageWidth = canvas.Page().width;
    const int slots = canvas.Page().height / m_lineHeight;
    // Title, rule, headings, rule, an empty line.
    const int listStart = static_cast<int>(m_headings.size()) + 4;

    std::int64_t page = 1;
    int at = listStart;
    bool placedOnPage = false;
    std::string header;  // the category the list is in (group report)
    auto newPage = [&] {
        ++page;
        at = listStart;
        placedOnPage = false;
    };
    for (const std::string& line : m_lines) {
        // Draws reports drop short lines entirely, so those lines take no slot and never start a
        // page.
        if (m_style == ReportStyle::Draws && line.size() < ShortLine) continue;
        const bool isHeader = !line.empty() && line[0] == '*';
        const int left = slots - at;
        // A page is full when three or fewer slots are left, so with 64 slots ordinary lines fill
        // slots 6 to 60. In group reports a header also breaks to a new page when fewer than five
        // slots are left, so it does not sit at the foot of a page.
        const bool full = left <= 3 || (m_style == ReportStyle::Group && isHeader && left < 5);
        // A page always takes at least one line, however small it is.
        if (full && placedOnPage) {
            newPage();
            // A group that runs on past the break gets its header again with the continued suffix,
            // followed by a blank slot. Headers and empty lines need no repeat.
            if (m_style == ReportStyle::Group && !isHeader && !line.empty() && !header.empty()) {
                m_placed.push_back({page, at, header + msg::ContinuedSuffix, PrintFont::Bold});
                at += 2;
            }
        }
        PrintFont font = PrintFont::Normal;
        // In group reports, every line shorter than ShortLine is set bold, whether or not it is a
        // header.
        if (m_style == ReportStyle::Group && line.size() < ShortLine) font = PrintFont::Bold;
        m_placed.push_back({page, at++, line, font});
        placedOnPage = true;
        // Only lines starting with '*' count as headers, both for the repeat and for the five-slot
        // rule.
        if (isHeader) header = line;
    }
    // Then, one line lower each, the closing lines and the banner, kept together on a page.
    std::vector<std::string> tail = m_closing;
    tail.push_back(msg::ReportBanner);
    // The tail takes two slots per text and moves whole to a new page when it does not fit,
    // without the three-slot reserve. An empty list keeps its tail on page 1 even if it overflows.
    // For example, at slot 58 of 64, one closing line plus the banner needs 4 slots and stays on
    // the page.
    if (at + 2 * static_cast<int>(tail.size()) > slots && placedOnPage) newPage();
    for (const std::string& text : tail) {
        at += 1;
        m_placed.push_back({page, at++, text, PrintFont::Bold});
    }
    m_pages = page;
    return m_pages;
}

// Every page repeats the heading block in the slots Paginate reserved: the title at 0, a rule at
// 1, the headings, a rule, and then the list at headings + 4. A page with no placements gets the
// heading block only. The page number here ends at the right edge, without the lines listing's
// inset.
void ReportDocument::DrawPage(PrintCanvas& canvas, std::int64_t page) {
    canvas.Text(m_pageWidth, 0, fmt::sprintf(msg::PageNumber, page), PrintFont::Bold, TextAlign::Right);
    canvas.Text(TitleX, 0, m_title, PrintFont::Bold);
    int slot = 1;
    canvas.Text(0, slot++ * m_lineHeight, msg::ReportRule, PrintFont::Bold);
    for (const std::string& heading : m_headings)
        canvas.Text(0, slot++ * m_lineHeight, heading, PrintFont::Bold);
    canvas.Text(0, slot * m_lineHeight, msg::ReportRule, PrintFont::Bold);
    const auto first = std::lower_bound(m_placed.begin(), m_placed.end(), page,
                                        [](const Placed& p, std::int64_t pg) { return p.page < pg; });
    for (auto it = first; it != m_placed.end() && it->page == page; ++it)
        canvas.Text(0, it->line * m_lineHeight, it->text, it->font);
}

// Any value outside the five kinds falls back to the group statistics name.
const char* StatisticsDocumentName(StatisticsKind kind) {
    switch (kind) {
        case StatisticsKind::Group:
            return msg::DocGroupStatistics;
        case StatisticsKind::Number:
            return msg::DocNumberStatistics;
        case StatisticsKind::Draws:
            return msg::DocDrawsStatistics;
        case StatisticsKind::Pairs:
            return msg::DocPairStatistics;
        case StatisticsKind::Triads:
            return msg::DocTriadStatistics;
    }
    return msg::DocGroupStatistics;
}

// Group and draws statistics get their own styles, and every other kind gets the plain style. With
// no closing lines, the tail is only the banner.
std::unique_ptr<ReportDocument> StatisticsReportDocument(StatisticsKind kind, const StatisticsList& list,
                                                         bool hasBonus, int drawsInUse, int drawsHeld) {
    const ReportStyle style = kind == StatisticsKind::Group   ? ReportStyle::Group
                              : kind == StatisticsKind::Draws ? ReportStyle::Draws
                                                              : ReportStyle::Plain;
    return std::make_unique<ReportDocument>(StatisticsDocumentName(kind),
                                            StatisticsReportTitle(kind, drawsInUse, drawsHeld),
                                            StatisticsHeadings(kind, hasBonus, true), list, style);
}

// A tab pads with blanks to the first unused stop beyond the current length; past the last stop it
// adds a single blank. For example, "Odd" followed by a tab pads to 22. A 25-character name skips
// 22 and pads to 46, and so does a name of exactly 22, because a stop equal to the length counts
// as passed.
std::string ExpandFilterTabs(const std::string& text) {
    // Filter name, description, expected interval, recent draws.
    static constexpr std::size_t Stops[] = {22, 46, 56};
    std::string out;
    std::size_t stop = 0;
    for (char c : text) {
        if (c != '\t') {
            out += c;
            continue;
        }
        while (stop < std::size(Stops) && Stops[stop] <= out.size()) ++stop;
        if (stop < std::size(Stops))
            out.resize(Stops[stop++], ' ');
        else
            out += ' ';
    }
    return out;
}

// The first list line becomes the only heading and the rest become items, all with their tabs
// expanded. The total counts only the items; an empty list gives no heading and a total of 0.
std::unique_ptr<ReportDocument> FiltersListDocument(std::string windowTitle, const std::string& setTitle,
                                                    const std::vector<std::string>& listLines) {
    std::vector<std::string> headings, items;
    if (!listLines.empty()) headings.push_back(ExpandFilterTabs(listLines.front()));
    for (std::size_t i = 1; i < listLines.size(); ++i) items.push_back(ExpandFilterTabs(listLines[i]));
    const int total = static_cast<int>(items.size());
    return std::make_unique<ReportDocument>(std::move(windowTitle), fmt::sprintf(msg::FiltersTitle, setTitle),
                                            std::move(headings), std::move(items), ReportStyle::Filters,
                                            std::vector<std::string>{fmt::sprintf(msg::TotalFilters, total)});
}

// ---- coupons ----

void DrawMark(PrintCanvas& canvas, const CouponLayout& layout, BoardKind kind, int board, int number,
              const CouponPrintSettings& settings) {
    // Numbers outside 1..MaxMarkNumber, including 0, draw nothing.
    if (number < 1 || number > MaxMarkNumber) return;
    const PageRect r = MarkRect(layout, kind, board, number, settings);
    if (layout.printCharacter == 0) {
        canvas.FillRect(r.x0, r.down0, r.x1, r.down1);
    } else {
        // Only the low byte of printCharacter is printed, as a one-character text in the normal
        // font.
        const char c = static_cast<char>(static_cast<unsigned char>(layout.printCharacter & 0xFF));
        canvas.Text(r.x0, r.down0, std::string_view(&c, 1), PrintFont::Normal);
    }
}

namespace {
// Drawn only when the layout asks for it, with the coupon number in the message format.
void DrawCouponNumber(PrintCanvas& canvas, const CouponLayout& layout, std::int64_t coupon) {
    if (layout.printCouponNumber != 0)
        canvas.Text(CouponNumberX(layout), CouponNumberY(layout), fmt::sprintf(msg::CouponNumber, coupon),
                    PrintFont::Normal);
}
}  // namespace

CouponDocument::CouponDocument(const LineSource& lines, const LotteryDef& def,
                               const CouponPrintSettings& settings)
    : m_lines(lines), m_def(def), m_settings(settings), m_name(msg::DocCoupons) {}

// One page per coupon, counted from the coupon layout, and at least one page even with no lines;
// the canvas is not used.
std::int64_t CouponDocument::Paginate(const PrintCanvas&) {
    return std::max<std::int64_t>(1, CouponCount(m_lines.Count(), m_def.Coupon));
}

// Page p is coupon p, and board b takes line (p − 1) × boards + b − 1. For example, with 8 boards,
// board 2 of coupon 3 takes line index 17. A short last coupon leaves its later boards blank.
void CouponDocument::DrawPage(PrintCanvas& canvas, std::int64_t page) {
    const CouponLayout& layout = m_def.Coupon;
    DrawCouponNumber(canvas, layout, page);
    // Without usable boards, only the coupon number is drawn.
    if (!HasUsableBoards(layout)) return;
    // Main marks come from at most the first six bytes of the line. When the lottery has a
    // separate bonus set, bytes 6 and 7 are marked as bonus numbers.
    const int drawn = std::clamp(m_def.NumbersDrawn, 0, 6);
    for (int board = 1; board <= layout.boardsPerCoupon; ++board) {
        const std::int64_t index = (page - 1) * layout.boardsPerCoupon + board - 1;
        if (index >= m_lines.Count()) break;
        const Line& line = m_lines.At(index);
        for (int j = 0; j < drawn; ++j) DrawMark(canvas, layout, BoardKind::Main, board, line[j], m_settings);
        if (m_def.SeparateBonusSet != 0)
            for (int j = 6; j < 8; ++j)
                DrawMark(canvas, layout, BoardKind::Bonus, board, line[j], m_settings);
    }
}

TestCouponDocument::TestCouponDocument(const LotteryDef& def, const CouponPrintSettings& settings)
    : m_def(def), m_settings(settings), m_name(msg::DocCoupons) {}

// Always prints coupon number 1, whatever the page. Each board gets every number up to
// HighestNumber and every bonus number up to BonusSetSize, both capped at MaxMarkNumber.
void TestCouponDocument::DrawPage(PrintCanvas& canvas, std::int64_t) {
    const CouponLayout& layout = m_def.Coupon;
    DrawCouponNumber(canvas, layout, 1);
    if (!HasUsableBoards(layout)) return;
    for (int board = 1; board <= layout.boardsPerCoupon; ++board) {
        for (int n = 1; n <= std::min(m_def.HighestNumber, MaxMarkNumber); ++n)
            DrawMark(canvas, layout, BoardKind::Main, board, n, m_settings);
        if (m_def.SeparateBonusSet != 0)
            for (int n = 1; n <= std::min(m_def.BonusSetSize, MaxMarkNumber); ++n)
                DrawMark(canvas, layout, BoardKind::Bonus, board, n, m_settings);
    }
}

MarginsDocument::MarginsDocument() : m_name(msg::MarginsDocument) {}

// Two bars 0.5 mm thick and 50 mm long run from the corner of the printable area, with a label
// beside each.
void MarginsDocument::DrawPage(PrintCanvas& canvas, std::int64_t) {
    canvas.FillRect(0, 0, 5, 500);
    canvas.FillRect(0, 0, 500, 5);
    canvas.Text(400, 10, msg::MarginsTop, PrintFont::Bold);
    canvas.Text(20, 450, msg::MarginsSide, PrintFont::Bold);
}

}  // namespace tessor
