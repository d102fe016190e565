#pragma once
// Where the marks of a line go on the lottery's paper coupon, and the print settings that turn coupon
// positions into page positions (orientation, reverse feed, the printer's unprintable margins).

#include <cstdint>

#include "lottery/lottery_def.h"
#include "lottery/ports.h"

namespace tessor {

struct CouponPrintSettings {
    int orient = 1;       // 1 landscape (coupon axes along the page axes), 0 portrait (a quarter turn)
    int invertPrint = 0;  // the coupon is fed the other way round (a half turn)
    int sideMargin = 30;  // the printer's unprintable left margin, 0.1 mm
    int topMargin = 30;   // the printer's unprintable top margin, 0.1 mm

    bool Landscape() const { return orient != 0; }
    bool Reverse() const { return invertPrint != 0; }
};

// Section "Settings": "Orient", "InvertPrint", "SideMargin", "TopMargin", with their defaults.
CouponPrintSettings ReadCouponPrintSettings(const SettingsStore& store);
void WriteCouponPrintSettings(SettingsStore& store, const CouponPrintSettings& settings);

// A rectangle in page units: x0..x1 across, down0..down1 down from the top of the printable area.
struct PageRect {
    int x0 = 0, down0 = 0, x1 = 0, down1 = 0;
    friend bool operator==(const PageRect&, const PageRect&) = default;
};

enum class BoardKind { Main, Bonus };

// Board positions run 1..14 and number positions 1..100.
inline constexpr int MaxBoardsPerCoupon = 14;
inline constexpr int MaxMarkNumber = 100;

// The page rectangle of the mark for number n on board b (both from 1, within the limits above).
PageRect MarkRect(const CouponLayout& layout, BoardKind kind, int board, int number,
                  const CouponPrintSettings& settings);

// The position of the printed coupon number: x in the low 16 bits, y in the high 16 bits.
inline int CouponNumberX(const CouponLayout& layout) {
    return static_cast<std::int16_t>(static_cast<std::uint32_t>(layout.CouponNumber) & 0xFFFFu);
}
inline int CouponNumberY(const CouponLayout& layout) {
    return static_cast<std::int16_t>((static_cast<std::uint32_t>(layout.CouponNumber) >> 16) & 0xFFFFu);
}

// Whether the layout can carry lines at all: 1..14 boards per coupon.
inline bool HasUsableBoards(const CouponLayout& layout) {
    return layout.boardsPerCoupon >= 1 && layout.boardsPerCoupon <= MaxBoardsPerCoupon;
}

// Whether a lottery's lines can go on its coupons: usable boards and its numbers placed somewhere (a new
// lottery has every position at 0, which would print every mark on one spot).
bool HasCouponLayout(const LotteryDef& def);

// ceil(lines / boards per coupon); 0 for a layout without usable boards.
std::int64_t CouponCount(std::int64_t lines, const CouponLayout& layout);

}  // namespace tessor
