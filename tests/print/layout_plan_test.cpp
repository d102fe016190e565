#include <gtest/gtest.h>

#include <string>

#include "print/coupon_layout_plan.h"

namespace tessor {
namespace {

// A 6/49 slip of ten boards in two rows of five; each board 7 columns by 7 rows at 5.0 x 5.5 mm.
CouponLayoutPlan Slip649(NumberOrder order) {
    CouponLayoutPlan p;
    p.boards = 10;
    p.boardsAcross = 5;
    p.boardStepX = 380;
    p.boardStepY = 420;
    p.columns = 7;
    p.rows = 7;
    p.pitchX = 50;
    p.pitchY = 55;
    p.order = order;
    p.numbers = 49;
    return p;
}

TEST(CouponLayoutPlan, GeneratesTheSlipByHand) {
    struct Case {
        NumberOrder order;
        int number, x, y;
    };
    // Worked by hand: down, number 23 is the 2nd of the 4th column; across, the 2nd of the 4th row.
    const Case cases[] = {
        {NumberOrder::Down, 1, 0, 0},      {NumberOrder::Down, 7, 0, 330},    {NumberOrder::Down, 8, 50, 0},
        {NumberOrder::Down, 23, 150, 55},  {NumberOrder::Down, 49, 300, 330}, {NumberOrder::Across, 1, 0, 0},
        {NumberOrder::Across, 7, 300, 0},  {NumberOrder::Across, 8, 0, 55},   {NumberOrder::Across, 23, 50, 165},
        {NumberOrder::Across, 49, 300, 330},
    };
    for (const Case& c : cases) {
        BoardLayout board{};
        board.numberPositions.fill(-1);
        board.boardPositions.fill(-1);
        board.TopLeftMargins = {111, 222};
        GenerateLayout(Slip649(c.order), board);
        const auto n = static_cast<std::size_t>(c.number - 1);
        EXPECT_EQ(board.numberPositions[2 * n], c.x) << c.number;
        EXPECT_EQ(board.numberPositions[2 * n + 1], c.y) << c.number;
        // Boards: 1..5 along the top row, 6..10 one board step lower; nothing past them is touched.
        const int boards[][3] = {{1, 0, 0}, {2, 380, 0}, {5, 1520, 0}, {6, 0, 420}, {10, 1520, 420}};
        for (const auto& [b, x, y] : boards) {
            EXPECT_EQ(board.boardPositions[std::size_t(2 * (b - 1))], x) << "board " << b;
            EXPECT_EQ(board.boardPositions[std::size_t(2 * (b - 1) + 1)], y) << "board " << b;
        }
        EXPECT_EQ(board.boardPositions[20], -1);
        EXPECT_EQ(board.numberPositions[2 * 49], -1);
        EXPECT_EQ(board.TopLeftMargins[0], 111);
        // Read back from what it made, the plan comes out the same.
        EXPECT_EQ(GuessLayoutPlan(board, 49, 10), Slip649(c.order));
    }
}

TEST(CouponLayoutPlan, RefusesWhatCannotBeGenerated) {
    const struct {
        void (*change)(CouponLayoutPlan&);
        const char* reason;
    } cases[] = {
        {[](CouponLayoutPlan& p) { p.rows = 6; }, "7 columns by 6 rows hold only 42 numbers; each board needs 49."},
        {[](CouponLayoutPlan& p) { p.boards = 15; }, "The coupon must have between 1 and 14 boards."},
        {[](CouponLayoutPlan& p) { p.boardsAcross = 11; },
         "Boards across must be between 1 and the number of boards."},
        {[](CouponLayoutPlan& p) { p.pitchY = -5; }, "Each distance must be between 0 and 10000."},
    };
    for (const auto& c : cases) {
        CouponLayoutPlan p = Slip649(NumberOrder::Down);
        c.change(p);
        const auto reason = CheckLayoutPlan(p);
        ASSERT_TRUE(reason.has_value()) << c.reason;
        EXPECT_EQ(*reason, c.reason);
        BoardLayout board{};
        board.numberPositions.fill(7);
        GenerateLayout(p, board);
        EXPECT_EQ(board.numberPositions[2], 7) << "nothing generated from a refused plan";
    }
    EXPECT_FALSE(CheckLayoutPlan(Slip649(NumberOrder::Across)).has_value());
}

}  // namespace
}  // namespace tessor
