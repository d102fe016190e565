#pragma once
// The texts of printing and of the lines text file.

namespace tessor::msg {

// The heading of a lines listing, with the current list's name.
inline constexpr const char* LinesTitle = "Tessor : %s";
// The file name "Send to File" proposes.
inline constexpr const char* LinesFileName = "lines.txt";

// ---- Printing ----

// Document names, also shown in the progress dialog.
inline constexpr const char* DocGroupStatistics = "Group Statistics";
inline constexpr const char* DocNumberStatistics = "Winning Number Statistics";
inline constexpr const char* DocDrawsStatistics = "Draws Statistics";
inline constexpr const char* DocPairStatistics = "Winning Number Pair Statistics";
inline constexpr const char* DocTriadStatistics = "Winning Number Triads Statistics";
inline constexpr const char* DocSelectedLines = "Selected Lines";
inline constexpr const char* DocCoupons = "Lotto coupon";
inline constexpr const char* DocChartNumbers = "Winning Numbers";
inline constexpr const char* DocChartPairs = "Winning Number Pairs";
inline constexpr const char* DocChartTriads = "Winning Number Triads";

inline constexpr const char* PageNumber = "Page %d";
inline constexpr const char* CouponNumber = "%d";
inline constexpr const char* ContinuedSuffix = " continued...";
inline constexpr const char* FiltersTitle = "Tessor Filters : %s";
// The filters window's title, which names the printed filters list.
inline constexpr const char* FiltersWindowTitle = "Filters";
// The column heading line of the filter list.
inline constexpr const char* FilterColumnHeading =
    "  Filter\tDescription\tExp Every\t Actual Intervals           ";
// Filter list items (after the "*" or blank mark).
inline constexpr const char* GroupItem = "%c%s\t%s\t%s\t%s";
inline constexpr const char* BankersItem = " %s\t%s\t%6.1f\t%s";
inline constexpr const char* NumberSetItem = " %s\t%03d %2d (%d-%d)\t%6.1f\t%s";
inline constexpr const char* BallPositionSetItem = " %s\t%03d %2d (%s %d)\t%6.1f\t%s";
inline constexpr const char* CombosItem = " %s\t%02d  %2d (%d-%d)\t\t%s";
inline constexpr const char* HistoryFilterItem = " %s\t%s ";
inline constexpr const char* BonusBallsItem = " %s\t%02d\t%6.1f\t%s";
inline constexpr const char* OnlyAcceptMark = "A";
inline constexpr const char* RejectMark = "R";
inline constexpr const char* BallPositionText = "Ball";
inline constexpr const char* TotalFilters = "Total filters: %d";
inline constexpr const char* MarginsTop = "Top";
inline constexpr const char* MarginsSide = "Side";
inline constexpr const char* MarginsDocument = "Finding The Printer Margins";
// The page label of the progress dialog.
inline constexpr const char* ProgressPage = "Page %d";
inline constexpr const char* ProgressCoupon = "Coupon  %d";
inline constexpr const char* ProgressChart = "Printing bar chart";

inline constexpr const char* A4Warning =
    "Document '%s' is designed to be printed\non paper size A4 in portrait orientation.";
inline constexpr const char* AbortProcFailed = "Could not set printer abort procedure.";
inline constexpr const char* RangeError = "Please enter a number, or pair of numbers,\nbetween 1 and %d.";
// A lottery whose coupon layout was never entered (or holds more boards than a coupon has places for).
inline constexpr const char* BadBoardsPerCoupon = "Invalid value for boards per coupon (%d).";

inline constexpr const char* ChartTooSmallLandscape =
    "The paper size selected for the printer is too small\nto accommodate this image in landscape "
    "orientation.\nPlease reset to portrait orientation and try again.";
inline constexpr const char* ChartTooSmall =
    "The paper size selected for the printer\nis too small to accommodate this image.";

// ---- The coupon layout helper ----

inline constexpr const char* PlanBoards = "The coupon must have between 1 and %d boards.";
inline constexpr const char* PlanBoardsAcross = "Boards across must be between 1 and the number of boards.";
inline constexpr const char* PlanGridTooSmall =
    "%d columns by %d rows hold only %d numbers; each board needs %d.";
inline constexpr const char* PlanDistance = "Each distance must be between 0 and %d.";
// Printing coupons for a lottery whose coupon layout has no boards yet.
inline constexpr const char* NoCouponLayout =
    "This lottery has no coupon layout yet: the positions of its boards and numbers\n"
    "on the paper coupon are missing. Enter them in \"Coupon Layout\", then print again.";

}  // namespace tessor::msg
