#pragma once
// The data behind the winning-numbers charts: counts over the last n draws (overall, per ball position,
// for bonus numbers) or over a list of lines, expected counts, how recently each bar's number was drawn,
// the zoom rule and bar geometry, and the texts of the info and status lines and the caption.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "filters/number_filters.h"
#include "lottery/draw_history.h"
#include "lottery/lottery_def.h"
#include "stats/statistics_tables.h"

namespace tessor {

enum class ChartMode { Numbers = 1, Pairs = 2, Triads = 3, Bonus = 4 };

// The dialog's counts. Histories always come from the draws, over all draws held.
struct ChartCounts {
    int n = 0;                                          // the draws (or lines) counted
    std::array<NumberStat, 101> numbers{};              // by number, main numbers
    std::array<std::array<NumberStat, 101>, 6> ball{};  // [k - 1][number]: as the k-th smallest number
    std::array<NumberStat, 101> bonus{};                // by bonus value, either bonus ball
};

// Over the n most recent draws (n kept within 0..the draws held).
ChartCounts ComputeChartCounts(const LotteryDef& def, const DrawHistory& history, int n);
// Over a list of lines (the numbers of each, ascending; a 5-number line has 0 last): counts are
// occurrences in the lines and n is the number of lines.
ChartCounts ComputeLineSetCounts(const LotteryDef& def, const DrawHistory& history,
                                 std::span<const std::array<std::uint8_t, 6>> lines);

// The top pairs or triads of the chart: the tables of the statistics over the dialog's n, 28 at most.
inline constexpr int ChartTupleLimit = 28;
std::vector<TupleStat> ChartTuples(const LotteryDef& def, const DrawHistory& history, int n, int size);
// One pair or triad (third number 0 for a pair) that the editor lists but the top table may not hold: its
// count over the last n draws and its history over all draws.
TupleStat ChartTupleOf(const DrawHistory& history, int n, int numbersDrawn,
                       std::array<std::int32_t, 3> numbers);

// Expected counts: ball 0 = any ball; ball k = the probability that the number is the k-th smallest.
double ExpectedNumberCount(int highestNumber, int numbersDrawn, int n, int number, int ball);
double ExpectedBonusCount(int maxBonusNumber, int n);

// How long ago a bar's number was last drawn: its first history position p (0 = never).
// Class 0: p = 1; 1: 2..T1; 3: T1+1..T2; 2: T2+1..T3; 4: above T3; 5: never.
int RecencyClass(int firstPosition, const DerivedValues& thresholds);
// The class as the legend buttons select by it: class 5 also takes the bars last drawn before the range.
int LegendClass(int firstPosition, int n, const DerivedValues& thresholds);
std::string LegendText(int recencyClass, const DerivedValues& thresholds);

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
struct BarColours {
    Rgb front, top;
};
inline constexpr std::array<BarColours, 6> RecencyColours = {{
    {{255, 0, 0}, {255, 255, 0}},
    {{255, 0, 0}, {192, 0, 0}},
    {{0, 255, 0}, {0, 192, 0}},
    {{255, 255, 0}, {192, 192, 0}},
    {{128, 128, 255}, {128, 128, 192}},
    {{192, 192, 192}, {128, 128, 128}},
}};

// Legend buttons: switched on, every unselected bar of the class is selected; switched off, every selected
// bar of the class is deselected. Returns whether a bar changed (when none did, the button returns to off).
bool ApplyLegend(std::span<std::uint8_t> selected, std::span<const int> legendClasses, int recencyClass,
                 bool on);

// Zoom is offered for numbers and bonus numbers only, when the smallest count is at least 2 and not every
// count is the same.
bool ZoomAvailable(ChartMode mode, std::span<const int> counts);

// Bars: each takes a slot of 2 * width / (2 * bars + 1), the face is half a slot less 1 wide and the
// depth a third of a slot less 1; the first bar starts half a slot in.
struct ChartGeometry {
    int slot = 0, face = 0, depth = 0;
    int BarLeft(int index) const { return slot / 2 + index * slot; }
};
ChartGeometry ChartGeometryFor(int chartWidth, int bars);
// The height of a bar (or of the expected-count line) of `value` on the normal or zoomed scale.
int BarHeight(double value, int minCount, int maxCount, int chartHeight, int depth, bool zoomed);

// The lists of the dialog.
std::vector<std::string> DrawRangeEntries(int drawsHeld);
std::vector<std::string> BallEntries(int numbersDrawn, bool editsFilters);
// In the number sets editor with ball position k, only numbers that can be the k-th smallest are taken.
bool SelectableAtBall(int number, int ball, int highestNumber, int numbersDrawn);

// The info line of a bar.
std::string NumberInfoLine(int number, const NumberStat& stat, double expected, bool lineSet);
std::string TupleInfoLine(const TupleStat& tuple, int size, bool lineSet);

// The status line.
std::string ViewerStatusLine();
std::string EditorStatusLine();
// With a selection: `covered` of the last n draws are covered by the set of `selected` numbers (pairs,
// triads). For number sets `linesCovered` of the lottery's `lineCount` lines follow; pass -1 otherwise.
std::string CoverageStatusLine(const LotteryDef& def, ChartMode mode, int selected, int covered, int n,
                               std::int64_t linesCovered, std::int64_t lineCount);

// The draws among the last n that a number set covers: with a ball position, those whose ball there is in
// the set, otherwise those whose count of set members lies within the set's bounds.
int DrawsCoveredBySet(const DrawHistory& history, int n, int numbersDrawn, const NumberSet& set);
// The same for a pair or triad filter: the count of its listed pairs (triads) held by the draw.
int DrawsCoveredByPairs(const DrawHistory& history, int n, int numbersDrawn, const PairFilter& filter);
int DrawsCoveredByTriads(const DrawHistory& history, int n, int numbersDrawn, const TriadFilter& filter);

// The caption, set at every repaint.
std::string ChartCaption(ChartMode mode, bool zoomed, int n, int drawsHeld);
std::string LineSetCaption(const std::string& listName, int lines, bool zoomed);

}  // namespace tessor
