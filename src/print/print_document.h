#pragma once
// The documents printing lays out: lines as text, statistics reports and the filters list (portrait
// listings in the 4.2 mm and 3.6 mm fonts), lines on coupons, the test coupon and the printer margins page.
// Each is laid out for the canvas's page and fonts, then drawn one page at a time.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "build/line.h"
#include "lottery/lottery_def.h"
#include "print/coupon_geometry.h"
#include "print/line_source.h"
#include "print/print_canvas.h"
#include "stats/statistics_lists.h"

namespace tessor {

class PrintDocument {
  public:
    virtual ~PrintDocument() = default;
    // The document name the spooler and the progress dialog show.
    virtual const std::string& Name() const = 0;
    // Lays the document out for the canvas's page and fonts; the number of pages (at least 1).
    virtual std::int64_t Paginate(const PrintCanvas& canvas) = 0;
    // Draws page `page` (from 1) of the last layout.
    virtual void DrawPage(PrintCanvas& canvas, std::int64_t page) = 0;
    // Coupons count their pages as coupons and may be printed in either orientation; listings are
    // designed for A4 portrait.
    virtual bool IsCoupons() const { return false; }
    // Whether the page may be turned (coupons and the bar chart); listings stay portrait.
    virtual bool TakesEitherOrientation() const { return IsCoupons(); }
    // The progress dialog's label while page `page` is sent.
    virtual std::string PageLabel(std::int64_t page) const;
};

// ---- lines as text ----

class LinesTextDocument final : public PrintDocument {
  public:
    // fromView: the lines chosen in a line view, whose first line's text sets the column width.
    LinesTextDocument(const LineSource& lines, const LineShape& shape, std::string listName, bool fromView);
    // The rows of a result list (tabbed texts such as the "Winning Entries" rows); the first row's text
    // sets the column width, as the first chosen line of a line view does.
    LinesTextDocument(std::vector<std::string> texts, std::string listName);
    const std::string& Name() const override { return m_name; }
    std::int64_t Paginate(const PrintCanvas& canvas) override;
    void DrawPage(PrintCanvas& canvas, std::int64_t page) override;

    // Layout figures of the last Paginate.
    int LinesPerColumn() const { return m_linesPerColumn; }
    int Columns() const { return m_columns; }
    int ColumnWidth() const { return m_columnWidth; }
    // A line as printed: its text with tabs turned into single blanks, then five blanks.
    std::string PrintedText(const Line& line) const;
    std::string SampleText() const;

  private:
    std::int64_t Count() const;
    std::string PrintedRow(std::int64_t i) const;

    const LineSource* m_lines = nullptr;
    std::vector<std::string> m_texts;
    LineShape m_shape;
    std::string m_name;
    std::string m_title;
    bool m_fromView;
    int m_bigHeight = 0, m_smallHeight = 0, m_columnWidth = 0, m_linesPerColumn = 1, m_columns = 1;
    int m_pageWidth = 0;
    std::int64_t m_pages = 1;
};

// ---- listings of text lines: the statistics reports and the filters list ----

enum class ReportStyle {
    Plain,   // every line, in the normal font
    Group,   // short lines bold; headers kept with their lines and repeated " continued..." on a new page
    Draws,   // lines shorter than 35 characters are left out
    Filters  // every line, then the total of filters
};

class ReportDocument final : public PrintDocument {
  public:
    ReportDocument(std::string name, std::string title, std::vector<std::string> headings,
                   std::vector<std::string> lines, ReportStyle style, std::vector<std::string> closing = {});
    const std::string& Name() const override { return m_name; }
    std::int64_t Paginate(const PrintCanvas& canvas) override;
    void DrawPage(PrintCanvas& canvas, std::int64_t page) override;

    struct Placed {
        std::int64_t page;
        int line;  // line slot on the page, 0 is the title line
        std::string text;
        PrintFont font;
    };
    const std::vector<Placed>& Placements() const { return m_placed; }

  private:
    std::string m_name, m_title;
    std::vector<std::string> m_headings, m_lines, m_closing;
    ReportStyle m_style;
    std::vector<Placed> m_placed;
    std::int64_t m_pages = 1;
    int m_lineHeight = 0, m_pageWidth = 0;
};

// Document kinds 1..5: the statistics list under its report title and headings.
std::unique_ptr<ReportDocument> StatisticsReportDocument(StatisticsKind kind, const StatisticsList& list,
                                                         bool hasBonus, int drawsInUse, int drawsHeld);
const char* StatisticsDocumentName(StatisticsKind kind);
// Document kind 6: the filters window's list (its heading line first) under the set's title.
std::unique_ptr<ReportDocument> FiltersListDocument(std::string windowTitle, const std::string& setTitle,
                                                    const std::vector<std::string>& listLines);
// A tabbed filter list line in fixed columns.
std::string ExpandFilterTabs(const std::string& text);

// ---- coupons ----

// Coupon c holds lines (c-1)*boards+1 .. c*boards, line k of the coupon on board k.
class CouponDocument final : public PrintDocument {
  public:
    CouponDocument(const LineSource& lines, const LotteryDef& def, const CouponPrintSettings& settings);
    const std::string& Name() const override { return m_name; }
    std::int64_t Paginate(const PrintCanvas& canvas) override;
    void DrawPage(PrintCanvas& canvas, std::int64_t page) override;
    bool IsCoupons() const override { return true; }

  private:
    const LineSource& m_lines;
    LotteryDef m_def;
    CouponPrintSettings m_settings;
    std::string m_name;
};

// "&Test Print": coupon 1 with every number marked on every board (and every bonus number on every bonus
// board of a lottery with a separate bonus set).
class TestCouponDocument final : public PrintDocument {
  public:
    TestCouponDocument(const LotteryDef& def, const CouponPrintSettings& settings);
    const std::string& Name() const override { return m_name; }
    std::int64_t Paginate(const PrintCanvas&) override { return 1; }
    void DrawPage(PrintCanvas& canvas, std::int64_t page) override;
    bool IsCoupons() const override { return true; }

  private:
    LotteryDef m_def;
    CouponPrintSettings m_settings;
    std::string m_name;
};

// "&Find Print Margins": a vertical and a horizontal bar in the top left corner of the printable area.
class MarginsDocument final : public PrintDocument {
  public:
    MarginsDocument();
    const std::string& Name() const override { return m_name; }
    std::int64_t Paginate(const PrintCanvas&) override { return 1; }
    void DrawPage(PrintCanvas& canvas, std::int64_t page) override;
    bool IsCoupons() const override { return true; }

  private:
    std::string m_name;
};

// One mark: a filled rectangle, or the print character at the rectangle's top left corner.
void DrawMark(PrintCanvas& canvas, const CouponLayout& layout, BoardKind kind, int board, int number,
              const CouponPrintSettings& settings);

}  // namespace tessor
