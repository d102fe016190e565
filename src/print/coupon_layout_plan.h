#pragma once
// The coupon layout helper: a paper slip is a grid of boards, and each board a grid of numbers at an even
// pitch. From the few figures a player can measure with a ruler (how many boards and how they sit, how many
// columns and rows of numbers, the distance from one number to the next and from one board to the next,
// and whether the numbers run across or down the board) it makes every number and board position of a
// `BoardLayout`, which stay editable one by one afterwards.

#include <cstdint>
#include <optional>
#include <string>

#include "lottery/lottery_def.h"

namespace tessor {

enum class NumberOrder {
    Across,  // 1, 2, 3 ... along the first row, then the next row
    Down     // 1, 2, 3 ... down the first column, then the next column
};

// All distances in 0.1 mm.
struct CouponLayoutPlan {
    int boards = 1;        // boards on the coupon, 1..14
    int boardsAcross = 1;  // boards side by side before the next row of boards begins
    int boardStepX = 0;    // from one board to the next one across
    int boardStepY = 0;    // from one row of boards to the next one down
    int columns = 1;       // numbers across a board
    int rows = 1;          // numbers down a board
    int pitchX = 0;        // from one number to the next across
    int pitchY = 0;        // from one number to the next down
    NumberOrder order = NumberOrder::Across;
    int numbers = 1;  // numbers on each board (the lottery's highest number or bonus set size), 1..60
    friend bool operator==(const CouponLayoutPlan&, const CouponLayoutPlan&) = default;
};

// A plan whose grid cannot hold its numbers or boards, or whose figures are out of range, is refused with
// the reason; nothing is generated from it.
std::optional<std::string> CheckLayoutPlan(const CouponLayoutPlan& plan);

// Overwrites the number positions 1..plan.numbers and the board positions 1..plan.boards of `board`; the
// other entries (and the margins) are kept. The plan must pass CheckLayoutPlan.
void GenerateLayout(const CouponLayoutPlan& plan, BoardLayout& board);

// A plan read back from a layout made on an even grid (the spacing of numbers 1, 2 and the next row or
// column, the spacing of boards 1, 2 and the next row of boards); a starting point for the helper.
CouponLayoutPlan GuessLayoutPlan(const BoardLayout& board, int numbers, int boards);

}  // namespace tessor
