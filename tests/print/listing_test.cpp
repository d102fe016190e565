#include <gtest/gtest.h>

#include <algorithm>

#include "print/print_document.h"
#include "print/recording_canvas.h"

namespace tessor {
namespace {

TEST(LinesText, ColumnsRowsAndBanner) {
    LineShape shape;  // 6/49
    std::vector<Line> lines(500);
    for (int i = 0; i < 500; ++i)
        lines[i].bytes = {1, 2, 3, 4, static_cast<std::uint8_t>(5 + i / 49), static_cast<std::uint8_t>(49),
                          0, 0};
    SpanLineSource source(lines);
    LinesTextDocument doc(source, shape, "Untitled", false);
    test::RecordingCanvas canvas;  // 2000 x 2870, fonts 42 and 36 high, 22 and 19 wide per character
    ASSERT_EQ(doc.SampleText(), "49 49 49 49 49      49");
    EXPECT_EQ(doc.ColumnWidth(), 0);
    const std::int64_t pages = doc.Paginate(canvas);
    EXPECT_EQ(doc.ColumnWidth(), 22 * 19);
    EXPECT_EQ(doc.LinesPerColumn(), (2870 - 4 * 42) / 36 - 3);  // 72
    EXPECT_EQ(doc.Columns(), 2000 / (22 * 19));                 // 4
    EXPECT_EQ(pages, 2);                                        // 500 lines at 288 a page

    canvas.BeginPage();
    doc.DrawPage(canvas, 1);
    const auto* pageNo = canvas.FindText("Page 1");
    ASSERT_NE(pageNo, nullptr);
    EXPECT_EQ(pageNo->x0, 2000 - 50);
    EXPECT_EQ(pageNo->align, TextAlign::Right);
    EXPECT_NE(canvas.FindText("Tessor : Untitled"), nullptr);
    EXPECT_EQ(canvas.FindText(std::string(78, '_'))->down0, 42);
    // Row r holds lines r, r + 72, ...: line 73 (index 72) opens the second column at the top.
    const std::string second = doc.PrintedText(lines[72]);
    EXPECT_EQ(second, " 1  2  3  4  6 49     ");
    bool found = false;
    for (const auto& i : canvas.items)
        if (i.text == second && i.x0 == 22 * 19 && i.down0 == 3 * 42) found = true;
    EXPECT_TRUE(found);
    EXPECT_EQ(canvas.FindText("Produced by Tessor, the lottery filter and statistics program."), nullptr);

    // The last page: 212 lines, so the first column is full; the banner goes one line below it.
    canvas.items.clear();
    doc.DrawPage(canvas, 2);
    const auto* banner = canvas.FindText("Produced by Tessor, the lottery filter and statistics program.");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->down0, 3 * 42 + (72 + 1) * 36);
    EXPECT_EQ(banner->font, PrintFont::Bold);
}

TEST(LinesText, ViewSampleAndBonusSample) {
    LineShape euro{5, 50, 2, true, 10};
    std::vector<Line> lines(1);
    lines[0].bytes = {1, 2, 3, 4, 5, 0, 7, 9};
    SpanLineSource source(lines);
    EXPECT_EQ(LinesTextDocument(source, euro, "x", false).SampleText(), "49 49 49 49 49      + 49");
    // From a line view the sample is the first chosen line as printed.
    LinesTextDocument fromView(source, euro, "x", true);
    EXPECT_EQ(fromView.SampleText(), fromView.PrintedText(lines[0]));
    EXPECT_EQ(fromView.SampleText().find('\t'), std::string::npos);
    // A page too small for any row still prints, one line at a time.
    test::RecordingCanvas tiny;
    tiny.page = {100, 100};
    EXPECT_EQ(fromView.Paginate(tiny), 1);
    EXPECT_EQ(fromView.LinesPerColumn(), 1);
}

TEST(LinesText, ResultRowsWithTabsAsBlanks) {
    // "Winning Entries" rows: date, line, category and value between tabs.
    const std::vector<std::string> rows = {
        "19/03/2005\t 1\t 2\t 3\t14\t25\t36\t3\t\xa3"
        "10",
        "12/03/2005\t 7\t 8\t 9\t10\t11\t12\t4\tJackpot"};
    LinesTextDocument doc(rows, "Untitled");
    EXPECT_EQ(doc.Name(), "Selected Lines");
    EXPECT_EQ(doc.SampleText(),
              "19/03/2005  1  2  3 14 25 36 3 \xa3"
              "10     ");
    test::RecordingCanvas canvas;
    ASSERT_EQ(doc.Paginate(canvas), 1);
    EXPECT_EQ(doc.ColumnWidth(), 19 * static_cast<int>(doc.SampleText().size()));
    canvas.BeginPage();
    doc.DrawPage(canvas, 1);
    const auto* second = canvas.FindText("12/03/2005  7  8  9 10 11 12 4 Jackpot     ");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->down0, 3 * 42 + 36);
    for (const auto& item : canvas.items) EXPECT_EQ(item.text.find('\t'), std::string::npos) << item.text;
    EXPECT_NE(canvas.FindText("Tessor : Untitled"), nullptr);
}

std::vector<std::string> TextsOnPage(const ReportDocument& doc, std::int64_t page) {
    std::vector<std::string> out;
    for (const auto& p : doc.Placements())
        if (p.page == page) out.push_back(p.text);
    return out;
}

TEST(Reports, GroupCategoryStraddlingAPageRepeatsItsHeader) {
    // A page of 30 lines: title, rule, two headings, rule, empty line, then the list from slot 6.
    std::vector<std::string> list;
    const std::string row(50, 'g');
    for (int c = 0; c < 3; ++c) {
        list.push_back("");
        list.push_back("*Category " + std::to_string(c));
        list.push_back("");
        for (int g = 0; g < 8; ++g) list.push_back(row + std::to_string(c) + std::to_string(g));
    }
    auto doc = StatisticsReportDocument(StatisticsKind::Group, list, false, 10, 20);
    test::RecordingCanvas canvas;
    canvas.page = {2000, 30 * 42};
    const std::int64_t pages = doc->Paginate(canvas);
    ASSERT_GE(pages, 2);
    const auto page2 = TextsOnPage(*doc, 2);
    ASSERT_GE(page2.size(), 2u);
    EXPECT_EQ(page2[0], "*Category 1 continued...");
    // The continued header is followed by an empty line, then the category's next group.
    const auto& placed = doc->Placements();
    auto firstOn2 = std::find_if(placed.begin(), placed.end(), [](const auto& p) { return p.page == 2; });
    EXPECT_EQ(firstOn2->line, 6);
    EXPECT_EQ((firstOn2 + 1)->line, 8);
    EXPECT_EQ(firstOn2->font, PrintFont::Bold);
    // No page ends with three lines or fewer left, and long lines are in the normal font.
    for (const auto& p : placed) {
        if (p.text.rfind(row, 0) == 0) {
            EXPECT_EQ(p.font, PrintFont::Normal);
        }
        if (p.text.find("Produced by") == std::string::npos) {
            EXPECT_LE(p.line, 30 - 4);
        }
    }
    // Page 1 shows the report's title and headings.
    canvas.BeginPage();
    doc->DrawPage(canvas, 1);
    EXPECT_NE(canvas.FindText("Tessor  -  Group Statistics [Last 10 from 20 draws]"), nullptr);
    EXPECT_NE(canvas.FindText("                         Expected           Actual"), nullptr);
    EXPECT_EQ(canvas.FindText("Page 1")->x0, 2000);
}

TEST(Reports, HeaderNotStartedNearThePageEnd) {
    // Group report: 22 rows of a category fill slots 6..27, leaving 3: the next header moves on.
    std::vector<std::string> list{"*First"};
    for (int i = 0; i < 19; ++i) list.push_back(std::string(40, 'a'));
    list.push_back("");
    list.push_back("*Second");
    auto doc = StatisticsReportDocument(StatisticsKind::Group, list, false, 1, 1);
    test::RecordingCanvas canvas;
    canvas.page = {2000, 30 * 42};
    doc->Paginate(canvas);
    for (const auto& p : doc->Placements())
        if (p.text == "*Second") {
            EXPECT_EQ(p.page, 2);
        }

    // Draws report: short lines are left out; the banner ends the last page in bold.
    auto draws =
        StatisticsReportDocument(StatisticsKind::Draws, {"short", std::string(40, 'd')}, false, 1, 1);
    draws->Paginate(canvas);
    const auto texts = TextsOnPage(*draws, 1);
    EXPECT_EQ(texts,
              (std::vector<std::string>{std::string(40, 'd'),
                                        "Produced by Tessor, the lottery filter and statistics program."}));
    EXPECT_EQ(draws->Placements().back().line, 6 + 2);
}

TEST(Reports, FiltersListWithTotal) {
    auto doc = FiltersListDocument("Filters", "My set",
                                   {"  Filter\tDescription\tExp Every\t Actual Intervals           ",
                                    " Odd - Even\t3 odd\t 5.2\t 1  4", "*Bankers\t7,9\t 88.1\t"});
    EXPECT_EQ(doc->Name(), "Filters");
    test::RecordingCanvas canvas;
    doc->Paginate(canvas);
    canvas.BeginPage();
    doc->DrawPage(canvas, 1);
    EXPECT_NE(canvas.FindText("Tessor Filters : My set"), nullptr);
    EXPECT_NE(canvas.FindText("Total filters: 2"), nullptr);
    const std::string row = ExpandFilterTabs(" Odd - Even\t3 odd\t 5.2\t 1  4");
    EXPECT_EQ(row.substr(22, 5), "3 odd");
    EXPECT_EQ(row.substr(46, 4), " 5.2");
    EXPECT_NE(canvas.FindText(row), nullptr);
}

}  // namespace
}  // namespace tessor
