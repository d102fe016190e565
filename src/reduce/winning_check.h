#pragma once
// Checking lines against past draws: every line of a list is compared with each of the draws in use,
// most recent first; wins are classified into the twenty prize categories, valued from the draw's
// payouts, listed, totalled, and compared with the wins chance alone would give.
//
// The check runs one draw per step (WinningCheck::Step), so that the windowed program can drive it from
// a timer and stop between draws; CheckWinningLines runs a whole check for callers without a window.
// Lines and draws are compared as number masks; the wins of a batch of draws are found ahead on both
// cores and applied draw by draw in list order, so the results are those of a line-by-line check.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "build/line.h"
#include "build/line_list.h"
#include "lottery/draw_history.h"
#include "lottery/lottery_def.h"
#include "lottery/ports.h"

namespace tessor {

// Index 3c + b - 1 for c main numbers and b bonus balls correct, as PrizeOf gives it; -1 is no prize.
inline constexpr int PrizeCategoryCount = 20;
// "0B1 ", "0B2 ", "1  ", "1B1", ... "6B2" (with their blanks).
const char* PrizeCategoryLabel(int category);
inline constexpr int CorrectOf(int category) {
    return (category + 1) / 3;
}

struct CheckResult {
    std::string text;  // date, tab, line text, tab, category label, tab, value text
    int category = -1;
};

struct CheckTotals {
    std::array<double, PrizeCategoryCount> categorySum{};
    std::array<std::int32_t, PrizeCategoryCount> categoryCount{};
    std::int32_t jackpotsUnvalued = 0;
    std::array<std::int32_t, 7> winningDraws{};  // per c: draws in which a line won with c correct
    std::array<std::int32_t, 7> drawHasWin{};
    std::array<std::int32_t, PrizeCategoryCount> showCategory{};  // 1 while the category's wins are listed
    std::int32_t drawsChecked = 0;
    std::vector<CheckResult> results;

    // Everything zero, every category listed, no results.
    void Clear();
};

// The prize a line wins in a draw (PrizeOf), added to the totals: one more entry in its category and the
// value won (the tier's amount, or the draw's jackpot amount; a jackpot without an amount adds nothing and
// counts in jackpotsUnvalued). valueText, when given, receives PrizeOf's amount text. -1 for no prize.
int ClassifyLine(const Line& line, const DrawRecord& draw, const LotteryDef& def, CheckTotals& totals,
                 std::string* valueText);

// A line of the "Selected Lottery Lines" dialog with the number of draws it won anything in.
struct LineWins {
    Line line;
    std::int32_t count = 0;
};
std::vector<LineWins> LineWinsOf(const LineList& lines);

// A whole list against the drawsInUse most recent draws, one draw per Step.
class WinningCheck {
  public:
    // lineWins, when given, holds one record per line of lines in list order; its counts are reset.
    WinningCheck(const LotteryDef& def, const DrawHistory& history, int drawsInUse, const LineList& lines,
                 std::vector<LineWins>* lineWins = nullptr);

    bool Done() const { return m_next >= m_draws; }
    // "Checking draw %d for winning lines...." for the draw the next Step takes.
    std::string ProgressText() const;
    // Compares every line with the next draw.
    void Step();
    // Steps until done, or until progress asks to stop (asked between draws); true when done.
    bool Run(Progress* progress = nullptr);

    const CheckTotals& Totals() const { return m_totals; }
    std::int64_t LinesChecked() const { return std::int64_t(m_lines.size()); }
    int DrawsToCheck() const { return m_draws; }

  private:
    // A line's win in one draw: its position in the list times 32 plus the category.
    using Win = std::uint64_t;
    // Finds the wins of the draws from m_next on, a batch at a time, on both cores.
    void FillBatch();
    // Wins per category and draw that need not be looked at one by one: the category is no longer
    // listed and no line counts its wins.
    using Tally = std::array<std::int32_t, PrizeCategoryCount>;
    struct Worker {
        std::vector<std::vector<Win>> wins;  // per draw of the batch, in list order
        std::vector<Tally> tally;            // per draw of the batch
    };
    void ScanDraws(std::size_t fromLine, std::size_t toLine, int firstDraw, int draws, std::uint32_t listed,
                   Worker& worker) const;
    // The category of a line the masks cannot stand for (a repeated or unusual number), as the prize
    // rules give it.
    int CategoryOf(const Line& line, const DrawRecord& draw) const;
    void Apply(const DrawRecord& draw, const std::vector<Win>& wins);
    void ApplyTally(const DrawRecord& draw, int category, std::int64_t count);
    const std::string& ValueText(int category, const DrawRecord& draw);

    const LotteryDef& m_def;
    const DrawHistory& m_history;
    int m_draws = 0;
    int m_next = 0;
    std::vector<Line> m_lines;
    std::vector<LineWins>* m_lineWins;
    LineShape m_shape;
    std::int32_t m_levelPays = 0;  // bit c: the lottery pays some tier with c numbers correct
    CheckTotals m_totals;
    std::string m_scratch;

    // Lines and draws as number masks: the numbers correct are one AND and a population count.
    std::vector<std::uint64_t> m_main, m_bonus;  // per line; bonus: its separate bonus numbers
    bool m_masked = true;  // false: some line holds a number twice or beyond 63, and is looked at number by number
    std::array<std::int8_t, 7 * 3> m_category{};  // by correct * 3 + bonus matches (0, 1, 2)
    std::array<bool, PrizeCategoryCount> m_jackpot{};
    std::uint32_t m_pays = 0;  // bit c: some category for c correct
    // The batch of draws scanned ahead: their wins per draw, each worker's in list order.
    int m_batchFirst = 0, m_batchEnd = 0;
    std::array<Worker, 2> m_batch;
    std::array<std::string, PrizeCategoryCount> m_values;  // the value texts of the draw being applied
    std::uint32_t m_valuesMade = 0;
    std::string m_date;  // the date label of the draw being applied, made at its first listed win
};

// ---- the "Winning Entries" dialog ----

// The "Display:" items the lottery's PrizeFlags keep, "Show all" first.
struct DisplayItem {
    std::string text;
    int minCorrect = 0, maxCorrect = 6;  // the correct counts the item covers
    bool jackpotSuffix = false;          // the value ends with " + 1 Jackpot!" when jackpots are unvalued
};
std::vector<DisplayItem> DisplayItems(const LotteryDef& def);

struct DisplayView {
    std::int64_t entries = 0;  // "Winning entries:"
    std::string value;         // "Value:"
    bool tooMany = false;      // 5001 or more: the list shows the single "too many" line
    std::vector<std::string> list;
};
DisplayView ShowDisplayItem(const DisplayItem& item, const CheckTotals& totals, const LotteryDef& def);
// The results an item lists, as positions in totals.results, in their order: every one, however many
// (a window shows them through a model; DisplayView.list gives the "too many" line instead past 5000).
std::vector<std::uint32_t> ListedResults(const DisplayItem& item, const CheckTotals& totals);

// The Expected / Actual / Winning draws table: one row per correct level the lottery pays, 6 down to 0.
enum class RowKind { Plain, Bonus, Both };
struct ExpectedRow {
    int correct = 0;
    RowKind kind = RowKind::Plain;
    std::string label;    // "%d", "%d with bonus" or "%d + %d with bonus"
    double expected = 0;  // wins chance alone gives over the draws and lines checked
    std::string expectedText;
    std::int64_t actual = 0;
    std::int32_t winningDraws = 0;
};
std::vector<ExpectedRow> ExpectedTable(const LotteryDef& def, const CheckTotals& totals,
                                       std::int64_t linesChecked);
// The sum of the rows' Expected divided by the lines checked (0 without lines).
double ExpectedWinsPerEntry(const std::vector<ExpectedRow>& rows, std::int64_t linesChecked);
// Expected values: comma groups, one decimal below 1,000.
std::string FormatExpected(double value);

// "Entries checked:" and "Draws checked:", with comma groups; "Winning entries:", the plain number.
std::string EntriesCheckedText(std::int64_t linesChecked);
std::string WinningEntriesText(std::int64_t entries);
std::string DrawsCheckedText(const CheckTotals& totals);

// List tab stops (dialog units): 64 and 16 further per number place (a place more for a separate bonus
// set), then 192 and 224.
std::vector<int> WinningEntriesTabStops(const LotteryDef& def);

// "&View Draw": the draw of a result text (its date, and with several draws a day the digit after the
// dash); none when the history holds no such draw.
std::optional<std::size_t> DrawOfResult(const std::string& resultText, const DrawHistory& history,
                                        const LotteryDef& def);

// ---- a whole check ----

struct CheckOutcome {
    CheckTotals totals;
    std::int64_t linesChecked = 0;
    bool stopped = false;
    bool anyResults = false;
    double expectedPerEntry = 0;  // 0 when nothing was won
};
// Checks lines against the drawsInUse most recent draws; "Sorry, no winning lines found!" when no result
// was listed. An empty list checks nothing and shows nothing.
CheckOutcome CheckWinningLines(const LotteryDef& def, const DrawHistory& history, int drawsInUse,
                               const LineList& lines, std::vector<LineWins>* lineWins, Prompt& prompt,
                               Progress* progress = nullptr);

// ---- per-line wins ("Selected Lottery Lines") ----

// The row of a line: its line text and "\t\t%3d" with its count.
std::string LineWinsRow(const LineWins& wins, const LineShape& shape);
// "S&ort List": by count (descending or ascending), equal counts by their main numbers ascending.
void SortLineWins(std::vector<LineWins>& wins, bool descending);

}  // namespace tessor
