/*
 * Computes the figures and texts behind the winning-numbers charts from the draw history, where
 * position p = 1 is the most recent draw. FillHistories feeds both ComputeChartCounts and
 * ComputeLineSetCounts: counts cover only the first n draws, while histories always span every
 * draw held. Pair, triad and coverage work compares 64-bit number masks, so only numbers 1..63
 * take part there, whereas the per-number arrays accept 1..100. The remaining functions are
 * stateless helpers the dialog calls for recency classes, legend toggling, zoom, bar geometry and
 * heights, list entries, and the info, status and caption lines.
 */
#include "stats/winning_numbers.h"

#include <algorithm>
#include <bit>

#include <fmt/printf.h>

#include "stats/draw_signature.h"
#include "stats/messages.h"

namespace tessor {

namespace {

// Kept within 0..6 so it can index the six ball arrays and the draw line without overrunning them.
int Drawn(const LotteryDef& def) {
    return std::clamp(def.NumbersDrawn, 0, 6);
}

// The history part shared by draws and lines: every draw held, most recent first.
void FillHistories(ChartCounts& counts, const LotteryDef& def, const DrawHistory& history, int countUpTo) {
    const int drawn = Drawn(def);
    const int bonusBalls = std::clamp(def.BonusBallsDrawn, 0, 2);
    for (int p = 1; p <= static_cast<int>(history.Count()); ++p) {
        const DrawRecord& draw = history.At(static_cast<std::size_t>(p));
        // Only draws within countUpTo add to the counts, but every draw held is appended to the
        // histories. A countUpTo of 0 therefore fills the histories and leaves every count at
        // zero.
        const bool inUse = p <= countUpTo;
        const auto line = DrawLine(draw, drawn);
        for (int k = 0; k < drawn; ++k) {
            const int v = line[k];
            // Values outside 1..100 would fall outside the 101-entry arrays, so they are skipped.
            if (v < 1 || v > 100) continue;
            // The same draw is tallied twice: once in the overall count and once under its ball
            // position k, where k is its index in the draw line.
            for (NumberStat* s : {&counts.numbers[v], &counts.ball[k][v]}) {
                if (inUse) ++s->count;
                s->history.Append(p);
            }
        }
        // A value drawn as both bonus balls counts once.
        for (int b = 0; b < bonusBalls; ++b) {
            const int v = draw.bonus[b];
            if (v < 1 || v > 100 || (b == 1 && v == draw.bonus[0])) continue;
            if (inUse) ++counts.bonus[v].count;
            counts.bonus[v].history.Append(p);
        }
    }
}

// Numbers outside 1..63 contribute no bit. A pair passed with a third number of 0 therefore yields
// a two-bit mask.
std::uint64_t MaskOf(std::span<const std::int32_t> numbers) {
    std::uint64_t m = 0;
    for (int n : numbers)
        if (n >= 1 && n <= 63) m |= std::uint64_t{1} << n;
    return m;
}

template <class Filter>
int DrawsCoveredByCombos(const DrawHistory& history, int n, int numbersDrawn, const Filter& filter) {
    // One mask per listed pair or triad is built up front, so each draw is tested with a single
    // AND per combo.
    std::vector<std::uint64_t> combos;
    for (int i = 0; i < filter.Count(); ++i) {
        const auto at = filter.At(i);
        combos.push_back(MaskOf(at));
    }
    int covered = 0;
    n = std::clamp(n, 0, static_cast<int>(history.Count()));
    for (int p = 1; p <= n; ++p) {
        const std::uint64_t draw = NumberMask(history.At(static_cast<std::size_t>(p)), numbersDrawn);
        int held = 0;
        // A combo counts as held only when every one of its bits is in the draw. A combo with no
        // number in 1..63 has mask 0, and every draw holds it.
        for (std::uint64_t c : combos) held += (draw & c) == c;
        // The draw counts as covered when the number of combos it holds lies within the filter's
        // inclusive bounds.
        if (held >= filter.minCount && held <= filter.maxCount) ++covered;
    }
    return covered;
}

}  // namespace

ChartCounts ComputeChartCounts(const LotteryDef& def, const DrawHistory& history, int n) {
    ChartCounts counts;
    counts.n = std::clamp(n, 0, static_cast<int>(history.Count()));
    // The clamped n is passed as countUpTo, so counts and n agree even when the caller asks for
    // more draws than are held.
    FillHistories(counts, def, history, counts.n);
    return counts;
}

ChartCounts ComputeLineSetCounts(const LotteryDef& def, const DrawHistory& history,
                                 std::span<const std::array<std::uint8_t, 6>> lines) {
    ChartCounts counts;
    // A countUpTo of 0 takes only the histories from the draws. The counts then come solely from
    // the lines below.
    FillHistories(counts, def, history, 0);
    counts.n = static_cast<int>(lines.size());
    const int drawn = Drawn(def);
    for (const auto& line : lines) {
        // Here k is the position within the line. Because lines are ascending, ball[k] means the
        // k-th smallest number, as it does for draws.
        for (int k = 0; k < drawn; ++k) {
            const int v = line[k];
            if (v < 1 || v > 100) continue;
            ++counts.numbers[v].count;
            ++counts.ball[k][v].count;
        }
    }
    return counts;
}

std::vector<TupleStat> ChartTuples(const LotteryDef& def, const DrawHistory& history, int n, int size) {
    std::vector<TupleStat> table;
    // Out of memory leaves what was placed; the chart shows it.
    BuildTupleTable(table, size, history, n, def.HighestNumber, def.NumbersDrawn, ChartTupleLimit);
    return table;
}

TupleStat ChartTupleOf(const DrawHistory& history, int n, int numbersDrawn,
                       std::array<std::int32_t, 3> numbers) {
    TupleStat t;
    t.numbers = numbers;
    const std::uint64_t mask = MaskOf(numbers);
    // When none of the numbers lies in 1..63, the stat is returned with a zero count and an empty
    // history instead of matching every draw.
    if (mask == 0) return t;
    for (int p = 1; p <= static_cast<int>(history.Count()); ++p) {
        if ((NumberMask(history.At(static_cast<std::size_t>(p)), numbersDrawn) & mask) != mask) continue;
        // Like FillHistories, only the first n draws count, while the history records every draw
        // holding all the numbers.
        if (p <= n) ++t.count;
        t.history.Append(p);
    }
    return t;
}

double ExpectedNumberCount(int highestNumber, int numbersDrawn, int n, int number, int ball) {
    if (highestNumber <= 0) return 0;
    // With no ball position, each draw holds numbersDrawn of highestNumber numbers. For example, 6
    // of 49 over 100 draws gives 600 / 49 ≈ 12.24.
    if (ball <= 0) return double(numbersDrawn) * n / highestNumber;
    const auto all = Combinations(numbersDrawn, highestNumber);
    if (all <= 0) return 0;
    // The number is the ball-th smallest when ball - 1 of the drawn numbers lie below it and
    // numbersDrawn - ball lie above it. For 49 numbers, 6 drawn, number 1 at ball 1, this gives
    // C(48,5) / C(49,6) = 6 / 49 per draw.
    const double ways = double(Combinations(numbersDrawn - ball, highestNumber - number)) *
                        double(Combinations(ball - 1, number - 1));
    return n * ways / double(all);
}

double ExpectedBonusCount(int maxBonusNumber, int n) {
    return maxBonusNumber <= 0 ? 0 : double(n) / maxBonusNumber;
}

int RecencyClass(int p, const DerivedValues& t) {
    // A position of 0 or less means the number was never drawn.
    if (p <= 0) return 5;
    if (p == 1) return 0;
    if (p <= t.T1) return 1;
    // Class 3 covers T1+1..T2 and class 2 covers T2+1..T3, so the class numbers are not in range
    // order. With T1 = 5, T2 = 10, T3 = 20, p = 7 gives class 3 and p = 15 gives class 2.
    if (p <= t.T2) return 3;
    if (p <= t.T3) return 2;
    return 4;
}

int LegendClass(int p, int n, const DerivedValues& t) {
    // Numbers last drawn outside the n-draw range share the "not drawn" legend class.
    return p > n ? 5 : RecencyClass(p, t);
}

std::string LegendText(int recencyClass, const DerivedValues& t) {
    switch (recencyClass) {
        case 0:
            return msg::LegendLastDraw;
        case 1:
            // When T1 is 2, class 1 covers only the second draw, so a single-draw text replaces
            // the range.
            return t.T1 == 2 ? std::string(msg::LegendPreviousDraw)
                             : fmt::sprintf(msg::LegendLastRange, 2, t.T1);
        case 2:
            return fmt::sprintf(msg::LegendLastRange, t.T2 + 1, t.T3);
        case 3:
            return fmt::sprintf(msg::LegendLastRange, t.T1 + 1, t.T2);
        case 4:
            return fmt::sprintf(msg::LegendOver, t.T3 + 1);
        default:
            return msg::LegendNotDrawn;
    }
}

bool ApplyLegend(std::span<std::uint8_t> selected, std::span<const int> legendClasses, int recencyClass,
                 bool on) {
    bool changed = false;
    for (std::size_t i = 0; i < selected.size() && i < legendClasses.size(); ++i) {
        // Only bars of the chosen class whose state differs from `on` are flipped. The result
        // therefore reports whether anything actually changed.
        if (legendClasses[i] != recencyClass || (selected[i] != 0) == on) continue;
        selected[i] = on ? 1 : 0;
        changed = true;
    }
    return changed;
}

bool ZoomAvailable(ChartMode mode, std::span<const int> counts) {
    if (mode != ChartMode::Numbers && mode != ChartMode::Bonus) return false;
    if (counts.empty()) return false;
    const auto [low, high] = std::minmax_element(counts.begin(), counts.end());
    // A smallest count of at least 2 and some spread between counts are both needed for zooming.
    return *low >= 2 && *low != *high;
}

ChartGeometry ChartGeometryFor(int chartWidth, int bars) {
    ChartGeometry g;
    if (bars <= 0 || chartWidth <= 0) return g;
    // Dividing by 2 * bars + 1 leaves half a slot of margin on each side. For width 300 and 10
    // bars: slot 600 / 21 = 28, face 13, depth 8, and the first bar starts at 14.
    g.slot = 2 * chartWidth / (2 * bars + 1);
    g.face = g.slot / 2 - 1;
    g.depth = g.slot / 3 - 1;
    return g;
}

int BarHeight(double value, int minCount, int maxCount, int chartHeight, int depth, bool zoomed) {
    const double usable = chartHeight - depth;
    // The zoomed scale maps minCount..maxCount onto 90% of the usable height, on top of a base of
    // 5% of the chart height so the lowest bar stays visible. With height 200, depth 8, counts
    // 10..20 and value 15, the result is 86 + 10 = 96. Equal bounds fall back to the normal scale.
    if (zoomed && maxCount > minCount)
        return static_cast<int>((value - minCount) * usable * 90 / ((maxCount - minCount) * 100.0)) +
               chartHeight * 5 / 100;
    if (maxCount <= 0) return 0;
    // On the normal scale, maxCount reaches 95% of the usable height. Height 200, depth 8, value
    // 20, max 20 gives 182.
    return static_cast<int>(usable * value * 95 / (maxCount * 100.0));
}

std::vector<std::string> DrawRangeEntries(int drawsHeld) {
    std::vector<std::string> entries;
    // Entry i - 1 stands for the last i draws. The final entry uses the "all" wording, except when
    // only one draw is held, in which case that draw's entry keeps the "last" wording.
    for (int i = 1; i <= drawsHeld; ++i) {
        if (i == 1)
            entries.emplace_back(msg::DrawRangeLast);
        else if (i < drawsHeld)
            entries.push_back(fmt::sprintf(msg::DrawRangeLastN, i));
        else
            entries.push_back(fmt::sprintf(msg::DrawRangeAll, i));
    }
    return entries;
}

std::vector<std::string> BallEntries(int numbersDrawn, bool editsFilters) {
    // The first entry stands for ball 0, so each entry's index equals its ball position.
    std::vector<std::string> entries{editsFilters ? msg::BallAny : msg::BallAll};
    for (int k = 1; k <= numbersDrawn; ++k) entries.push_back(std::to_string(k));
    return entries;
}

bool SelectableAtBall(int number, int ball, int highestNumber, int numbersDrawn) {
    if (ball <= 0) return number >= 1 && number <= highestNumber;
    // A k-th smallest number needs k - 1 numbers below it and numbersDrawn - k above it. For 49
    // numbers with 6 drawn, ball 2 allows 2..45.
    return number >= ball && number <= highestNumber - numbersDrawn + ball;
}

namespace {
std::string Positions(const DrawHistoryPositions& h) {
    std::string text;
    // At most Depth positions are listed, even if fill is larger.
    for (int i = 0; i < h.fill && i < DrawHistoryPositions::Depth; ++i)
        text += fmt::sprintf(msg::InfoPosition, h.positions[i]);
    return text + ".";
}
}  // namespace

std::string NumberInfoLine(int number, const NumberStat& stat, double expected, bool lineSet) {
    // A number with no history in any draw held gets the shorter form, which shows no count.
    if (stat.history.fill == 0)
        return fmt::sprintf(msg::InfoNumberNoHistoryFormat, msg::InfoNumber, number, msg::InfoExpected,
                            expected, msg::InfoNotDrawn);
    return fmt::sprintf(msg::InfoNumberFormat, msg::InfoNumber, number,
                        lineSet ? msg::InfoOccurs : msg::InfoDrawn, stat.count, msg::InfoExpected, expected,
                        msg::InfoHistory) +
           Positions(stat.history);
}

std::string TupleInfoLine(const TupleStat& t, int size, bool lineSet) {
    const char* verb = lineSet ? msg::InfoOccurs : msg::InfoDrawn;
    const auto& v = t.numbers;
    // Any size other than 3 is formatted as a pair, using only the first two numbers.
    if (size == 3) {
        if (t.history.fill == 0)
            return fmt::sprintf(msg::InfoTriadNoHistoryFormat, msg::InfoTriads, v[0], v[1], v[2],
                                msg::InfoNotFound);
        return fmt::sprintf(msg::InfoTriadFormat, msg::InfoTriads, v[0], v[1], v[2], verb, t.count,
                            msg::InfoHistory) +
               Positions(t.history);
    }
    if (t.history.fill == 0)
        return fmt::sprintf(msg::InfoPairNoHistoryFormat, msg::InfoPair, v[0], v[1], msg::InfoNotFound);
    return fmt::sprintf(msg::InfoPairFormat, msg::InfoPair, v[0], v[1], verb, t.count, msg::InfoHistory) +
           Positions(t.history);
}

std::string ViewerStatusLine() {
    return msg::StatusViewer;
}
std::string EditorStatusLine() {
    return msg::StatusEditor;
}

std::string CoverageStatusLine(const LotteryDef& def, ChartMode mode, int selected, int covered, int n,
                               std::int64_t linesCovered, std::int64_t lineCount) {
    const char* format = mode == ChartMode::Pairs    ? msg::StatusCoversPairs
                         : mode == ChartMode::Triads ? msg::StatusCoversTriads
                                                     : msg::StatusCoversNumbers;
    std::string text = fmt::sprintf(format, selected, covered);
    // Each format wraps the text built so far, adding the jackpot percentage and then the draw
    // count. When n is 0, the percentage is 0 instead of a division by zero.
    text = fmt::sprintf(msg::StatusJackpots, text, n > 0 ? covered * 100.0 / n : 0.0);
    text = fmt::sprintf(msg::StatusPastDraws, text, n);
    // A negative linesCovered leaves out the lines part. This is how pair and triad modes skip it.
    if (linesCovered >= 0) {
        const double share = lineCount > 0 ? double(linesCovered) * 100.0 / double(lineCount) : 0.0;
        // The share uses the full 64-bit values. Only the shown count is limited to INT32_MAX for
        // FormatMoney.
        const auto shown = static_cast<std::int32_t>(std::min<std::int64_t>(linesCovered, INT32_MAX));
        text += " " + fmt::sprintf(msg::StatusLinesCovered, FormatMoney(def, shown, false), share);
    }
    return text;
}

int DrawsCoveredBySet(const DrawHistory& history, int n, int numbersDrawn, const NumberSet& set) {
    std::uint64_t members = 0;
    // The mask holds members 1..63 only. It serves the count test below, while the ball-position
    // test reads set.members directly and so accepts values up to 100.
    for (int v = 1; v <= 63; ++v)
        if (set.members[v]) members |= std::uint64_t{1} << v;
    n = std::clamp(n, 0, static_cast<int>(history.Count()));
    int covered = 0;
    for (int p = 1; p <= n; ++p) {
        const DrawRecord& draw = history.At(static_cast<std::size_t>(p));
        if (set.ballPosition >= 1) {
            // A ball position beyond the numbers drawn can never match, so such draws are not
            // covered.
            if (set.ballPosition > std::clamp(numbersDrawn, 0, 6)) continue;
            const int v = DrawLine(draw, numbersDrawn)[set.ballPosition - 1];
            covered += v >= 1 && v <= 100 && set.members[v] != 0;
            continue;
        }
        const int held = std::popcount(NumberMask(draw, numbersDrawn) & members);
        // Here the draw is covered when the number of set members it holds lies within the set's
        // inclusive bounds.
        covered += held >= set.minCount && held <= set.maxCount;
    }
    return covered;
}

int DrawsCoveredByPairs(const DrawHistory& history, int n, int numbersDrawn, const PairFilter& filter) {
    return DrawsCoveredByCombos(history, n, numbersDrawn, filter);
}

int DrawsCoveredByTriads(const DrawHistory& history, int n, int numbersDrawn, const TriadFilter& filter) {
    return DrawsCoveredByCombos(history, n, numbersDrawn, filter);
}

std::string ChartCaption(ChartMode mode, bool zoomed, int n, int drawsHeld) {
    // The initial format covers any value outside the four named modes.
    const char* format = msg::CaptionNumbers;
    switch (mode) {
        case ChartMode::Numbers:
            format = zoomed ? msg::CaptionNumbersZoom : msg::CaptionNumbers;
            break;
        case ChartMode::Bonus:
            format = zoomed ? msg::CaptionBonusZoom : msg::CaptionBonus;
            break;
        case ChartMode::Pairs:
            format = msg::CaptionPairs;
            break;
        case ChartMode::Triads:
            format = msg::CaptionTriads;
            break;
    }
    return fmt::sprintf(format, n, drawsHeld);
}

std::string LineSetCaption(const std::string& listName, int lines, bool zoomed) {
    return fmt::sprintf(zoomed ? msg::CaptionLineSetZoom : msg::CaptionLineSet, listName, lines);
}

}  // namespace tessor
