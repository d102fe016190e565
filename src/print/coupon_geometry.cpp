/*
 * Stores the four coupon print settings under the section "Settings", maps a board and a number to
 * the page rectangle of its mark, and tells whether a lottery's layout can be printed and how many
 * coupons a count of lines needs.
 */
#include "print/coupon_geometry.h"

#include <algorithm>

namespace tessor {

namespace {
constexpr const char* Section = "Settings";
}

CouponPrintSettings ReadCouponPrintSettings(const SettingsStore& store) {
    CouponPrintSettings s;
    // Each key falls back to the struct's default, so a missing entry keeps, for example,
    // SideMargin 30.
    s.orient = store.GetInt(Section, "Orient", s.orient);
    s.invertPrint = store.GetInt(Section, "InvertPrint", s.invertPrint);
    s.sideMargin = store.GetInt(Section, "SideMargin", s.sideMargin);
    s.topMargin = store.GetInt(Section, "TopMargin", s.topMargin);
    return s;
}

void WriteCouponPrintSettings(SettingsStore& store, const CouponPrintSettings& s) {
    store.SetInt(Section, "Orient", s.orient);
    store.SetInt(Section, "InvertPrint", s.invertPrint);
    store.SetInt(Section, "SideMargin", s.sideMargin);
    store.SetInt(Section, "TopMargin", s.topMargin);
}

PageRect MarkRect(const CouponLayout& layout, BoardKind kind, int board, int number,
                  const CouponPrintSettings& settings) {
    const BoardLayout& b = kind == BoardKind::Main ? layout.mainBoard : layout.bonusBoard;
    // A board or number out of range is clamped to the nearest limit, so board 20 becomes 14.
    board = std::clamp(board, 1, MaxBoardsPerCoupon);
    number = std::clamp(number, 1, MaxMarkNumber);
    const auto at = [](const auto& values, int i) { return values[static_cast<std::size_t>(i)]; };
    // Positions are stored as x,y pairs, so number 3 on board 2 reads numberPositions[4] and [5]
    // and boardPositions[2] and [3].
    const int X =
        at(b.numberPositions, 2 * (number - 1)) + at(b.boardPositions, 2 * (board - 1)) + b.TopLeftMargins[0];
    const int Y = at(b.numberPositions, 2 * (number - 1) + 1) + at(b.boardPositions, 2 * (board - 1) + 1) +
                  b.TopLeftMargins[1];
    const int W = layout.CouponDimensions[0], H = layout.CouponDimensions[1];
    const int Ey = layout.Block[0], Ex = layout.Block[1];
    const int S = settings.sideMargin, T = settings.topMargin;
    // Landscape keeps the coupon's axes, reverse measures from the far corner (W - X, H - Y), and
    // portrait takes page-across from coupon Y; S and T are taken off every edge.
    if (settings.Landscape()) {
        if (!settings.Reverse()) return {X - S, Y - T, X - S + Ex, Y - T + Ey};
        return {W - X - S - Ex, H - Y - T - Ey, W - X - S, H - Y - T};
    }
    if (!settings.Reverse()) return {H - Y - S - Ey, X - T, H - Y - S, X - T + Ex};
    return {Y - S, W - X - T - Ex, Y - S + Ey, W - X - T};
}

bool HasCouponLayout(const LotteryDef& def) {
    if (!HasUsableBoards(def.Coupon)) return false;
    const auto& positions = def.Coupon.mainBoard.numberPositions;
    const int numbers = std::clamp(def.HighestNumber, 1, MaxMarkNumber);
    return std::any_of(positions.begin(), positions.begin() + 2 * numbers, [](std::int32_t v) { return v != 0; });
}

std::int64_t CouponCount(std::int64_t lines, const CouponLayout& layout) {
    if (!HasUsableBoards(layout) || lines <= 0) return 0;
    // Rounds up: 25 lines at 10 boards per coupon give (25 + 9) / 10 = 3 coupons.
    return (lines + layout.boardsPerCoupon - 1) / layout.boardsPerCoupon;
}

}  // namespace tessor
