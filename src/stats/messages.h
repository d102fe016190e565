/*
 * Holds the fixed texts of the statistics layer as compile-time constants: window and report
 * titles, list lines and headings, the hot and cold dialogs, the winning-number charts and the
 * editors' refusals. Each format takes its arguments in the order of its conversions, so callers
 * must pass matching values in that order.
 */
#pragma once
// The user-visible texts of the statistics layer, exactly as the program shows them.
// printf-style formats are filled with fmt::sprintf.

namespace tessor::msg {

// "Out of memory." is the lottery layer's msg::OutOfMemory.

// ---- Statistics lists ----

inline constexpr const char* HistoryField = "%4d";
// Takes the number, its times drawn and its history text, left-aligned in 24 columns;
// NumberBonusPart appends the bonus count and bonus history.
inline constexpr const char* NumberLine = " %2d     %3d   %-24s";
inline constexpr const char* NumberBonusPart = "     %3d   %s";
// Takes the pair's two numbers, its count in four columns and its history; TriadLine adds a third
// number.
inline constexpr const char* PairLine = " %2d,%2d           %4d         %s";
inline constexpr const char* TriadLine = " %2d,%2d,%2d        %4d         %s";
// Takes the group name left-aligned in 11 columns and three right-aligned texts. These are
// followed by the count, a percentage with one decimal before a literal percent sign, and the
// history.
inline constexpr const char* GroupLine = " %-11s %10s %6s %7s %3d %5.1f%% %s";
// Asterisk-marked lines that head the spacing part and the user-defined part of the group list.
inline constexpr const char* SpacingHeader = "*                          Spacing filters";
inline constexpr const char* UserHeader = "*                          User defined filters";
// A draw label: the text with a dash and a number, or the plain text padded by two blanks.
inline constexpr const char* DrawLabelMulti = "%s-%d";
inline constexpr const char* DrawLabel = "%s  ";
// Takes the label and six zero-padded numbers. Then come three texts and two integers under the
// Consecutive, Odd Even, Last Digit, Line Sum and Line Width headings.
inline constexpr const char* DrawLine6 =
    " %s  %02hd %02hd %02hd %02hd %02hd %02hd  %-11s  %s  %-11s  %-3d  %2d";
// Five numbers with the bonus in parentheses; DrawLine5 has the same layout without the bonus.
inline constexpr const char* DrawLine5Bonus =
    " %s  %02hd %02hd %02hd %02hd %02hd(%02hd) %-11s  %s  %-11s  %-3d  %2d";
inline constexpr const char* DrawLine5 = " %s  %02hd %02hd %02hd %02hd %02hd  %-11s  %s  %-11s  %-3d  %2d";

// Window titles, by StatisticsKind.
inline constexpr const char* GroupStatsTitle = "Group Statistics";
inline constexpr const char* NumberStatsTitle = "Winning Numbers";
inline constexpr const char* DrawsStatsTitle = "Draws Statistics";
inline constexpr const char* PairStatsTitle = "Winning Pairs";
inline constexpr const char* TriadStatsTitle = "Winning Triads";

// Heading lines.
inline constexpr const char* GroupHeading1 = "                         Expected           Actual";
// The column headings over GroupLine; GroupHeading1 spans the expected and actual columns above
// them.
inline constexpr const char* GroupHeading2 =
    "  Group           Lines     %   Every  Times   %   Draw History (all draws)";
inline constexpr const char* NumberHeading1 = "        Times";
inline constexpr const char* NumberHeading2 = " Number Drawn   Draw History (all draws)";
// The three heading lines used when the number list also shows bonus counts, in place of the two
// lines above.
inline constexpr const char* NumberBonusHeading1 =
    "                   Winning Entry                       Bonus";
inline constexpr const char* NumberBonusHeading2 = "        Times                              Times";
inline constexpr const char* NumberBonusHeading3 =
    " Number Drawn   Draw History (all draws)   Drawn  Draw History (all draws)";
inline constexpr const char* DrawsHeading1 =
    "                                               Odd                Line Line";
inline constexpr const char* DrawsHeading2 =
    "  Date         Numbers            Consecutive  Even   Last Digit   Sum Width";
// Two placements of the Times heading above PairHeading2 or TriadHeading2, one for the view and
// one for the report.
inline constexpr const char* TupleViewHeading1 = "                  Times";
inline constexpr const char* TupleReportHeading1 = "        Times";
inline constexpr const char* PairHeading2 = " Number Pairs     Drawn         Draw History (all draws)";
inline constexpr const char* TriadHeading2 = " Number Triads    Drawn         Draw History (all draws)";

// Report titles, with the draws in use and the draws held.
inline constexpr const char* GroupReportTitle = "Tessor  -  Group Statistics [Last %d from %d draws]";
inline constexpr const char* NumberReportTitle = "Tessor - Winning Number Statistics [Last %d from %d draws]";
inline constexpr const char* DrawsReportTitle = "Tessor  -  Draws Statistics [Last %d from %d draws]";
inline constexpr const char* PairReportTitle =
    "Tessor - Winning Number Pairs Statistics [Last %d from %d draws]";
inline constexpr const char* TriadReportTitle =
    "Tessor - Winning Number Triads Statistics [Last %d from %d draws]";

// A rule of underscores across the report width.
inline constexpr const char* ReportRule =
    "______________________________________________________________________________";
// The one-line banner that ends every report.
inline constexpr const char* ReportBanner = "Produced by Tessor, the lottery filter and statistics program.";

// Default report files, by StatisticsKind.
inline constexpr const char* GroupReportFile = "grpstats.txt";
inline constexpr const char* NumberReportFile = "numstats.txt";
inline constexpr const char* DrawsReportFile = "drwstats.txt";
inline constexpr const char* PairReportFile = "prstats.txt";
inline constexpr const char* TriadReportFile = "trdstats.txt";

// ---- Hot, cold and winning filters ----

inline constexpr const char* HotColdTitle = "Hot and Cold Filters";
// Button captions of the hot and cold dialog; the ampersand marks the keyboard access letter.
inline constexpr const char* HotFilters = "&Hot Filters";
inline constexpr const char* ColdFilters = "&Cold Filters";
inline constexpr const char* NeutralFilters = "&Neutral Filters";
inline constexpr const char* AllowFailTitle = "Allow Some Filters to Fail";
// BackTestHeading picks one of these three by rating.
inline constexpr const char* HotFiltersHeading = "Statistics for hot filters for this lottery";
inline constexpr const char* ColdFiltersHeading = "Statistics for cold filters for this lottery";
inline constexpr const char* NeutralFiltersHeading = "Statistics for neutral filters for this lottery";
// A back-test row: the miss count in two columns, and the share in two columns followed by a
// percent sign.
inline constexpr const char* BackTestLabel = "%2d";
inline constexpr const char* BackTestShare = "%2d%%";

// The title takes the number of draws. Each row starts with two tab-separated three-column numbers
// and continues with four-column position fields, or a dash in the same width where there is none.
inline constexpr const char* WinningFilterSetsTitle = "Winning Filter Sets (Last %d Draws)";
inline constexpr const char* WinningFilterRowStart = "\t%3d\t%3d";
inline constexpr const char* WinningFilterPosition = "\t%4d";
inline constexpr const char* WinningFilterNoPosition = "\t   -";
// Pieces of one sentence, read in order with a count between each piece.
inline constexpr const char* WinningFilterSummary = "filter sets allowing between";
inline constexpr const char* WinningFilterSummaryAnd = "and";
inline constexpr const char* WinningFilterSummaryEnd = "filters to fail.";
inline constexpr const char* WinningFilterSetUpEntry = "Last %3d Draws";

// ReadHotNumberSets expects this tag, followed by a blank, at the very start of the text, and
// WriteHotNumberSets writes it there.
inline constexpr const char* HotNumSetsTag = "HotNumSets";
// The refusal for a tagged text that names another lottery's history file.
inline constexpr const char* HotNumSetsWrongLottery =
    "Hot number sets can only be loaded when running\nthe lottery on which they are based.";
// "Hot Number Sets" with no sets on the clipboard: what the command loads and where the sets come from.
inline constexpr const char* HotNumSetsNone =
    "The clipboard holds no hot number sets.\n\n"
    "Hot Number Sets adds number sets to your filters from the clipboard. Copy them\n"
    "first with \"Copy Sets\" in the number set editor (double-click \"Number Sets\"\n"
    "in the filters window), in this Tessor or in another one running this lottery.";

// ---- Winning numbers ----

inline constexpr const char* LegendLastDraw = "Last draw.";
inline constexpr const char* LegendPreviousDraw = "Previous draw.";
// LegendLastRange takes the lower and the upper bound of a range; LegendOver takes one count.
inline constexpr const char* LegendLastRange = "Last %d to %d draws.";
inline constexpr const char* LegendOver = "Over %d draws ago.";
inline constexpr const char* LegendNotDrawn = "Not drawn.";

// Labels of the draw range: the last draw, the last N draws with N in three columns, or all draws
// with their count.
inline constexpr const char* DrawRangeLast = "Last Draw";
inline constexpr const char* DrawRangeLastN = "Last %3d Draws";
inline constexpr const char* DrawRangeAll = "All %d Draws";
inline constexpr const char* BallAny = "Any";
inline constexpr const char* BallAll = "All";

// Words of the info line for a bar; the Info formats below alternate them with numbers.
inline constexpr const char* InfoNumber = "Number";
inline constexpr const char* InfoDrawn = ": drawn";
inline constexpr const char* InfoOccurs = ": occurs";
inline constexpr const char* InfoExpected = "times. Expected";
inline constexpr const char* InfoHistory = "times. Draw history (all draws)";
inline constexpr const char* InfoNotDrawn = "times : has not been drawn.";
inline constexpr const char* InfoPair = "Pair";
inline constexpr const char* InfoTriads = "Triads";
inline constexpr const char* InfoNotFound = ": selected but not found in current draws.";
// Takes a label, the number, a word, a count, a word, the expected count with one decimal and a
// closing word; the NoHistory form drops the count and its word.
inline constexpr const char* InfoNumberFormat = "%s %d %s %d %s %0.1f %s";
inline constexpr const char* InfoNumberNoHistoryFormat = "%s %d %s %0.1f %s";
// The pair and triad forms join the numbers with commas and take a word, a count and a word; the
// NoHistory forms end after the first word.
inline constexpr const char* InfoPairFormat = "%s %d,%d %s %d %s";
inline constexpr const char* InfoPairNoHistoryFormat = "%s %d,%d %s";
inline constexpr const char* InfoTriadFormat = "%s %d,%d,%d %s %d %s";
inline constexpr const char* InfoTriadNoHistoryFormat = "%s %d,%d,%d %s";
// A blank and one number, for appending to an info line.
inline constexpr const char* InfoPosition = " %d";

inline constexpr const char* StatusViewer = "Place the mouse cursor over a bar to display data.";
inline constexpr const char* StatusEditor =
    "Place the mouse cursor over a bar to display more data. Click the left mouse button to select or "
    "deselect "
    "the bar.";
// Each takes the set's size and a count. StatusJackpots takes a preformatted count and a
// one-decimal percentage; StatusPastDraws takes a text and a number of draws.
inline constexpr const char* StatusCoversNumbers = "This set (%d numbers) covers %d";
inline constexpr const char* StatusCoversPairs = "This set (%d pairs) covers %d";
inline constexpr const char* StatusCoversTriads = "This set (%d triads) covers %d";
inline constexpr const char* StatusJackpots = "%s jackpots (%.1f%%)";
inline constexpr const char* StatusPastDraws = "%s in %d past draws.";
inline constexpr const char* StatusLinesCovered = "Total lines covered = %s (%.1f%%).";

// Chart captions take the draws in use and the draws held; the line-set captions take a name and a
// line count.
inline constexpr const char* CaptionNumbers = "Winning Numbers - Last %d from %d Draws";
inline constexpr const char* CaptionNumbersZoom = "Winning Numbers [Zoom] - Last %d from %d Draws";
inline constexpr const char* CaptionBonus = "Winning Bonus Numbers - Last %d from %d Draws";
inline constexpr const char* CaptionBonusZoom = "Winning Bonus Numbers [Zoom] - Last %d from %d Draws";
inline constexpr const char* CaptionPairs = "Winning Number Pairs - Last %d from %d Draws";
inline constexpr const char* CaptionTriads = "Winning Number Triads - Last %d from %d Draws";
inline constexpr const char* CaptionLineSet = "Analysis of Line Set %s - %d lines";
inline constexpr const char* CaptionLineSetZoom = "Analysis of Line Set %s - %d lines [Zoom]";
inline constexpr const char* ChartMax = "Max %d";
inline constexpr const char* ChartMin = "Min %d";
inline constexpr const char* ChartNoNumbers = "No numbers found.";
// Captions of the button that switches a chart between its zoomed and normal views.
inline constexpr const char* ZoomButton = "&Zoom";
inline constexpr const char* NormalButton = "&Normal";

// Winning-set search.
inline constexpr const char* LoadingWinningSets = "Loading Winning Sets";
inline constexpr const char* NoWinningSets = "Sorry, no winning sets found.";
inline constexpr const char* WinningSetsDialog = "Winning Number Sets";
// The title takes the number of draws; rows follow the winning-filter layout but with three-column
// positions.
inline constexpr const char* WinningSetsTitle = "Winning Number Sets (Last %d Draws)";
inline constexpr const char* WinningSetRowStart = "\t%3d\t%3d";
inline constexpr const char* WinningSetPosition = "\t%3d";
inline constexpr const char* WinningSetNoPosition = "\t  -";
inline constexpr const char* WinningSetsSummary = "number sets with between";
inline constexpr const char* WinningSetsSummaryAnd = "and";
inline constexpr const char* WinningSetsSummaryEnd = "numbers selected from each set.";
inline constexpr const char* LoadNumberSetTitle = "Load Number Set";
// Asked when numbers are already selected, and answered with one of the three buttons below.
inline constexpr const char* LoadNumberSetQuestion =
    "You already have some numbers loaded. Do you\nwant to replace these numbers or add to them?";
inline constexpr const char* LoadReplace = "&Replace";
inline constexpr const char* LoadAdd = "&Add";
inline constexpr const char* LoadCancel = "Cancel";
// Takes the selection limit.
inline constexpr const char* TooManyNumbers =
    "You cannot select more than %d numbers.\n\nAdding this set would raise the total selection\nabove this "
    "limit.";

// Write-back of the editors.
// "You must select at least 2 bonus balls." is the filters layer's msg::AtLeastTwoBonusBalls.
inline constexpr const char* SetBelowMinimum =
    "Set %d has fewer selections than the minimum you have specified.\n\nThis will result in no lines being "
    "selected.\n\nEither increase the selection or reduce the minimum required.";

}  // namespace tessor::msg
