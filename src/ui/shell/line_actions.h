#pragma once
// What the line views ("Selected Lottery Lines", "Line Editor") hand on to other features: checking lines
// against past draws, printing them and analysing them. Each feature fills its own entry when the frame is
// made; a view's button whose entry is empty stays disabled.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "build/line.h"
#include "lottery/draw_record.h"
#include "lottery/lottery_def.h"

class QPainter;
class QRect;
class QWidget;

namespace tessor {

// What a check of lines against past draws tells the view that asked for it.
struct LineCheckOutcome {
    // For each line in the order given, the number of draws in which it won anything (only when asked).
    std::vector<std::int32_t> wins;
    // The expected number of wins per entry, and the number of draws checked.
    double expectedWins = 0;
    int draws = 0;
};

struct LineActions {
    // "Check &Lines": checks `lines` against past draws and shows the results; nothing when the check was
    // refused or stopped.
    std::function<std::optional<LineCheckOutcome>(QWidget* parent, const std::vector<Line>& lines, bool wantWins)>
        check;
    // "&Print": prints `lines` (texts as the view shows them) as text or on coupons.
    std::function<void(QWidget* parent, const std::vector<Line>& lines)> print;
    // "Analyse": the line set analysis chart over `lines`.
    std::function<void(QWidget* parent, const std::vector<Line>& lines)> analyse;
    // "A&nalyse" of the history list: the line analyser opened on one draw's main numbers.
    std::function<void(const std::array<int, 6>& numbers)> analyseDraw;
    // "&View Draw": the read-only view of one past draw with its prizes.
    std::function<void(QWidget* parent, const DrawRecord& draw)> showDraw;
    // "&Print" of the winning numbers viewer: prints the chart of `chartMode` (1 numbers, 2 pairs, 3 triads)
    // that `render` paints into a rectangle.
    std::function<void(QWidget* parent, int chartMode, std::function<void(QPainter&, const QRect&)> render)>
        printChart;
    // "&Print" of a result list ("Winning Entries"): prints its rows as a text listing.
    std::function<void(QWidget* parent, const std::vector<std::string>& texts)> printTexts;
    // "&Print" of "Coupon Layout": the test coupon of a layout being edited, after a preview.
    std::function<void(QWidget* parent, const LotteryDef& def)> printTestCoupon;
    // "Coupon Layout" of the current lottery, for a coupon print that finds no layout; true when a changed
    // layout was kept and saved.
    std::function<bool(QWidget* parent)> editCouponLayout;
};

}  // namespace tessor
