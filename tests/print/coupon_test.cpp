/*
 * Exercises coupon printing. CouponLottery builds a ten-board 6/49 layout, and MarkRect turns a
 * board and a number into a page rectangle for each orientation and reverse setting.
 * CouponDocument paginates lines onto coupons and draws them on a RecordingCanvas, whose
 * rectangles and texts are compared with MarkRect's. Further tests cover the stored print
 * settings, the page-range field, PrintPages' cancel and start-failure paths, and the paper checks
 * that choose a chart layout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "print/coupon_geometry.h"
#include "print/messages.h"
#include "print/page_range.h"
#include "print/print_document.h"
#include "print/print_job.h"
#include "print/recording_canvas.h"
#include "support/fake_ports.h"

namespace tessor {
namespace {

// A 6/49 coupon 1900 x 820 with ten boards side by side; number n sits in a 7-wide grid of 40 x 60 cells.
LotteryDef CouponLottery() {
    // Value-initialised, so every position and option not set below starts at zero.
    LotteryDef def{};
    def.HistoryFileName.Set("cp649.hst");
    def.HighestNumber = 49;
    def.NumbersDrawn = 6;
    CouponLayout& c = def.Coupon;
    for (int n = 1; n <= 49; ++n) {
        // numberPositions interleaves x and y: entry 2(n-1) is x and 2(n-1)+1 is y. For n = 9: x =
        // (8 % 7) * 40 = 40 and y = (8 / 7) * 60 = 60.
        c.mainBoard.numberPositions[2 * (n - 1)] = ((n - 1) % 7) * 40;
        c.mainBoard.numberPositions[2 * (n - 1) + 1] = ((n - 1) / 7) * 60;
    }
    // Only each board's x is set; the y entries stay 0, so board 2 starts 180 to the right of
    // board 1 on the same row.
    for (int b = 1; b <= 10; ++b) c.mainBoard.boardPositions[2 * (b - 1)] = (b - 1) * 180;
    c.mainBoard.TopLeftMargins = {100, 200};
    c.CouponDimensions = {1900, 820};
    c.Block = {25, 30};  // 2.5 mm along the coupon's y axis, 3 mm along its x axis
    c.boardsPerCoupon = 10;
    return def;
}

TEST(CouponGeometry, MarkRectangleForEveryOrientation) {
    LotteryDef def = CouponLottery();
    // Number 9 on board 2: X = 40 + 180 + 100 = 320, Y = 60 + 0 + 200 = 260.
    const int X = 320, Y = 260, W = 1900, H = 820, Ex = 30, Ey = 25, S = 30, T = 20;
    // Each expected rectangle is (x0, down0, x1, down1). Orient 1 subtracts the margins from
    // coupon coordinates, reverse mirrors them through W and H, and orient 0 swaps the axes. For
    // orient 1 without reverse: 320 - 30 = 290 and 260 - 20 = 240, so the mark spans 290..320
    // across and 240..265 down.
    const struct {
        int orient, invert;
        PageRect expected;
    } rows[] = {
        {1, 0, {X - S, Y - T, X - S + Ex, Y - T + Ey}},
        {1, 1, {W - X - S - Ex, H - Y - T - Ey, W - X - S, H - Y - T}},
        {0, 0, {H - Y - S - Ey, X - T, H - Y - S, X - T + Ex}},
        {0, 1, {Y - S, W - X - T - Ex, Y - S + Ey, W - X - T}},
    };
    for (const auto& row : rows) {
        // Field order, as read back below, is orient, invertPrint, sideMargin, topMargin.
        CouponPrintSettings s{row.orient, row.invert, S, T};
        EXPECT_EQ(MarkRect(def.Coupon, BoardKind::Main, 2, 9, s), row.expected)
            << "orient " << row.orient << " reverse " << row.invert;
    }
    // Landscape, no reverse, zero margins: the mark starts exactly at the coupon position.
    const PageRect r = MarkRect(def.Coupon, BoardKind::Main, 2, 9, {1, 0, 0, 0});
    EXPECT_EQ(r.x0, X);
    EXPECT_EQ(r.down0, Y);
}

TEST(CouponGeometry, SettingsDefaultsAndRoundTrip) {
    test::MemorySettings store;
    // An empty store yields the defaults: orient 1, no reverse, and margins of 30.
    CouponPrintSettings s = ReadCouponPrintSettings(store);
    EXPECT_EQ((std::array{s.orient, s.invertPrint, s.sideMargin, s.topMargin}), (std::array{1, 0, 30, 30}));
    WriteCouponPrintSettings(store, {0, 1, 12, 34});
    s = ReadCouponPrintSettings(store);
    EXPECT_EQ((std::array{s.orient, s.invertPrint, s.sideMargin, s.topMargin}), (std::array{0, 1, 12, 34}));
    // The top margin is kept under Settings/TopMargin, so other readers of the store see the
    // written value.
    EXPECT_EQ(store.GetInt("Settings", "TopMargin", 0), 34);
}

TEST(CouponDocument, TwentyFiveLinesOnTenBoardCoupons) {
    const LotteryDef def = CouponLottery();
    std::vector<Line> lines(25);
    // Line i carries 1..5 and 10 + i; the last two bytes are zero because 6/49 has no bonus.
    for (int i = 0; i < 25; ++i) lines[i].bytes = {1, 2, 3, 4, 5, static_cast<std::uint8_t>(10 + i), 0, 0};
    SpanLineSource source(lines);
    CouponDocument doc(source, def, {1, 0, 0, 0});
    test::RecordingCanvas canvas;
    // Twenty-five lines on ten-board coupons need three coupons holding 10, 10 and 5 lines.
    ASSERT_EQ(doc.Paginate(canvas), 3);

    canvas.BeginPage();
    // Page 3 carries lines at index 20..24 on boards 1..5, six marks each, giving 30 rectangles.
    doc.DrawPage(canvas, 3);
    const auto rects = canvas.Rects();
    ASSERT_EQ(rects.size(), 5u * 6u);
    // Board k carries line 20 + k and nothing else is marked.
    std::vector<PageRect> expected, drawn;
    // The sixth number of the line on board k is 10 + (19 + k) = 29 + k; board 1 carries index 20
    // and its 30.
    for (int board = 1; board <= 5; ++board)
        for (int n : {1, 2, 3, 4, 5, 29 + board})
            expected.push_back(MarkRect(def.Coupon, BoardKind::Main, board, n, {1, 0, 0, 0}));
    for (const auto& r : rects) drawn.push_back({r.x0, r.down0, r.x1, r.down1});
    // Both lists are sorted by top-left corner, so the check does not depend on the order in which
    // DrawPage emits marks.
    auto less = [](const PageRect& a, const PageRect& b) {
        return std::tie(a.x0, a.down0) < std::tie(b.x0, b.down0);
    };
    std::sort(expected.begin(), expected.end(), less);
    std::sort(drawn.begin(), drawn.end(), less);
    EXPECT_EQ(drawn, expected);
}

TEST(CouponDocument, CouponNumberAndMarkCharacter) {
    LotteryDef def = CouponLottery();
    def.Coupon.printCouponNumber = 1;
    // The packed value holds y in the high 16 bits and x in the low 16 bits.
    def.Coupon.CouponNumber = (700 << 16) | 1500;  // x 1500, y 700
    // With a print character set, the marks are drawn as that text instead of rectangles, so no
    // rectangle appears and six X texts do.
    def.Coupon.printCharacter = 'X';
    std::vector<Line> lines(1);
    lines[0].bytes = {1, 2, 3, 4, 5, 6, 0, 0};
    SpanLineSource source(lines);
    // Margins and rotation do not move the coupon number.
    CouponDocument doc(source, def, {0, 1, 40, 40});
    test::RecordingCanvas canvas;
    doc.Paginate(canvas);
    doc.DrawPage(canvas, 1);
    // The first coupon's number is printed as "1" at the packed position.
    const auto* number = canvas.FindText("1");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->x0, 1500);
    EXPECT_EQ(number->down0, 700);
    EXPECT_TRUE(canvas.Rects().empty());
    int marks = 0;
    // Each chosen number of the single line adds one X.
    for (const auto& i : canvas.items) marks += i.text == "X";
    EXPECT_EQ(marks, 6);
}

TEST(CouponDocument, TestCouponMarksEveryNumberOnEveryBoard) {
    LotteryDef def = CouponLottery();
    // A separate bonus set of 10 numbers has its own board origin, 500 below the main board's.
    def.SeparateBonusSet = 1;
    def.BonusSetSize = 10;
    def.Coupon.bonusBoard.TopLeftMargins = {100, 700};
    // The test coupon ignores any lines: each of the 10 boards gets all 49 main and all 10 bonus
    // marks, so 590 rectangles.
    TestCouponDocument doc(def, {});
    test::RecordingCanvas canvas;
    doc.DrawPage(canvas, 1);
    EXPECT_EQ(canvas.Rects().size(), 10u * (49u + 10u));

    // No layout entered: nothing is marked rather than dividing by zero.
    def.Coupon.boardsPerCoupon = 0;
    std::vector<Line> lines(3);
    SpanLineSource source(lines);
    // With zero boards per coupon, no coupon count is derived from the three lines.
    EXPECT_EQ(CouponCount(3, def.Coupon), 0);
    CouponDocument none(source, def, {});
    test::RecordingCanvas empty;
    none.DrawPage(empty, 1);
    EXPECT_TRUE(empty.Rects().empty());
}

TEST(PageRange, FieldRules) {
    const struct {
        const char* field;
        std::optional<PageRange> expected;
    } cases[] = {
        {"12, 24", PageRange{12, 24}},
        {"12-24", PageRange{12, 24}},
        {"12   24", PageRange{12, 24}},
        {"12", PageRange{12, 12}},
        {"24, 12", PageRange{24, 24}},
        {" 3", PageRange{3, 3}},
        {"0", std::nullopt},
        {"", std::nullopt},
        {"x5", std::nullopt},
        {"12, 31", std::nullopt},
        {"31", std::nullopt},
        {"-2", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    // Two numbers split by a comma, a dash or spaces give a range, and one number gives a single
    // page. A start after the end collapses to the start, so "24, 12" gives 24..24. Zero,
    // negatives, text, an empty field, pages past 30 and values too big to hold are refused.
    for (const auto& c : cases) EXPECT_EQ(ParsePageRange(c.field, 30), c.expected) << '"' << c.field << '"';
    // The field's next number is one past the range end: 24 + 1 = 25.
    EXPECT_EQ(NextFieldNumber({12, 24}, 30), 25);
    // After the final coupon the field shows that coupon again, not one more.
    EXPECT_EQ(NextFieldNumber({28, 30}, 30), 30);
}

TEST(PrintJob, CancelAbortsAndStartFailureIsReported) {
    // Records each page label and lets the job go on for a set number of KeepGoing calls.
    struct StopAfter final : PrintObserver {
        int allowed;
        std::vector<std::string> labels;
        explicit StopAfter(int n) : allowed(n) {}
        void PageStarting(const std::string& label) override { labels.push_back(label); }
        // Post-decrement: starting at 2 it answers true, true, then false.
        bool KeepGoing() override { return allowed-- > 0; }
    };
    const LotteryDef def = CouponLottery();
    std::vector<Line> lines(30);
    SpanLineSource source(lines);
    CouponDocument doc(source, def, {});
    test::FakePrompt prompt;
    {
        test::RecordingCanvas canvas;
        StopAfter observer(2);
        // Two pages are announced before the refusal, so the job ends aborted and is never ended.
        // Labels pad the number, as in "Coupon  1".
        EXPECT_EQ(PrintPages(doc, canvas, {1, 3}, observer, prompt), PrintOutcome::Cancelled);
        EXPECT_TRUE(canvas.aborted);
        EXPECT_FALSE(canvas.ended);
        EXPECT_EQ(observer.labels, (std::vector<std::string>{"Coupon  1", "Coupon  2"}));
    }
    {
        test::RecordingCanvas canvas;
        StopAfter observer(100);
        // Range 2..3 runs to the end, so exactly two pages are printed and the job is ended.
        EXPECT_EQ(PrintPages(doc, canvas, {2, 3}, observer, prompt), PrintOutcome::Printed);
        EXPECT_TRUE(canvas.ended);
        EXPECT_EQ(canvas.pages, 2);
    }
    {
        test::RecordingCanvas canvas;
        // When starting the job fails, no page is drawn and the failure is reported through the
        // prompt.
        canvas.startFails = true;
        StopAfter observer(100);
        EXPECT_EQ(PrintPages(doc, canvas, {1, 1}, observer, prompt), PrintOutcome::Failed);
        EXPECT_EQ(canvas.pages, 0);
        EXPECT_EQ(prompt.Texts().back(), "Could not set printer abort procedure.");
    }
}

TEST(PrintJob, PaperChecks) {
    // An A4 portrait page passes; a narrower page or a landscape page asks for the A4 warning.
    EXPECT_FALSE(NeedsA4Warning({1990, 2870}));
    EXPECT_TRUE(NeedsA4Warning({1860, 2870}));
    EXPECT_TRUE(NeedsA4Warning({2870, 1990}));
    test::FakePrompt prompt;
    // A Cancel answer makes ConfirmPaperSize refuse, and the shown message names the document.
    prompt.answers = {Answer::Cancel};
    EXPECT_FALSE(ConfirmPaperSize("Draws Statistics", {2870, 1990}, prompt));
    EXPECT_EQ(
        prompt.Texts().back(),
        "Document 'Draws Statistics' is designed to be printed\non paper size A4 in portrait orientation.");

    EXPECT_EQ(ChartPageFor({2870, 1990}).layout, ChartPageLayout::Wide);
    const ChartPage portrait = ChartPageFor({1990, 2870});
    EXPECT_EQ(portrait.layout, ChartPageLayout::Portrait);
    // The portrait chart fills 100..1910 across and 100..1030 down.
    EXPECT_EQ(portrait.chart, (PageRect{100, 100, 1910, 1030}));
    // A landscape page too small for the wide layout gets a message telling the user about
    // landscape.
    EXPECT_NE(std::string(ChartPageFor({2500, 1850}).error).find("landscape"), std::string::npos);
    // A page too small in both directions gets the plain too-small message.
    EXPECT_EQ(std::string(ChartPageFor({1500, 2000}).error),
              "The paper size selected for the printer\nis too small to accommodate this image.");
}

TEST(PrintJob, ChartPageNamesAndLayouts) {
    const std::pair<ChartMode, const char*> names[] = {{ChartMode::Numbers, "Winning Numbers"},
                                                       {ChartMode::Pairs, "Winning Number Pairs"},
                                                       {ChartMode::Triads, "Winning Number Triads"}};
    for (const auto& [mode, name] : names) EXPECT_STREQ(ChartDocumentName(mode), name);
    // A4 each way, and the smallest pages of each layout.
    struct Case {
        PageSize page;
        ChartPageLayout layout;
        PageRect chart;
    };
    // The smallest wide page is 2760 x 1810 and the smallest portrait page is 1810 x 2310; one
    // unit narrower gives TooSmall. The wide chart keeps a 100 margin on each side, so 2870 - 100
    // = 2770.
    const Case cases[] = {{{2870, 1990}, ChartPageLayout::Wide, {100, 100, 2770, 1890}},
                          {{2760, 1810}, ChartPageLayout::Wide, {100, 100, 2660, 1710}},
                          {{1990, 2870}, ChartPageLayout::Portrait, {100, 100, 1910, 1030}},
                          {{1810, 2310}, ChartPageLayout::Portrait, {100, 100, 1910, 1030}},
                          {{1809, 2310}, ChartPageLayout::TooSmall, {}},
                          {{2759, 1810}, ChartPageLayout::TooSmall, {}}};
    for (const Case& c : cases) {
        const ChartPage page = ChartPageFor(c.page);
        EXPECT_EQ(page.layout, c.layout) << c.page.width << "x" << c.page.height;
        EXPECT_EQ(page.chart, c.chart) << c.page.width << "x" << c.page.height;
        // Only the TooSmall layout carries an error text; the others leave it null.
        EXPECT_EQ(page.error == nullptr, c.layout != ChartPageLayout::TooSmall);
    }
    // A landscape sheet just short of the wide layout is told to turn.
    EXPECT_STREQ(ChartPageFor({2759, 1810}).error, msg::ChartTooSmallLandscape);
}

}  // namespace
}  // namespace tessor
