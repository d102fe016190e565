#include "print/coupon_layout_plan.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/printf.h>

#include "print/coupon_geometry.h"
#include "print/messages.h"

namespace tessor {

namespace {

constexpr int MaxNumbersOnBoard = 60;
// 0.1 mm: a slip longer than a metre is a typing error, and products stay far inside int.
constexpr int MaxDistance = 10000;

}  // namespace

std::optional<std::string> CheckLayoutPlan(const CouponLayoutPlan& p) {
    if (p.boards < 1 || p.boards > MaxBoardsPerCoupon) return fmt::sprintf(msg::PlanBoards, MaxBoardsPerCoupon);
    if (p.boardsAcross < 1 || p.boardsAcross > p.boards) return std::string(msg::PlanBoardsAcross);
    for (int d : {p.boardStepX, p.boardStepY, p.pitchX, p.pitchY})
        if (d < 0 || d > MaxDistance) return fmt::sprintf(msg::PlanDistance, MaxDistance);
    const int numbers = std::clamp(p.numbers, 1, MaxNumbersOnBoard);
    const int columns = std::clamp(p.columns, 0, MaxNumbersOnBoard);
    const int rows = std::clamp(p.rows, 0, MaxNumbersOnBoard);
    if (p.columns < 1 || p.rows < 1 || columns * rows < numbers)
        return fmt::sprintf(msg::PlanGridTooSmall, columns, rows, columns * rows, numbers);
    return std::nullopt;
}

void GenerateLayout(const CouponLayoutPlan& p, BoardLayout& board) {
    if (CheckLayoutPlan(p)) return;
    const int numbers = std::clamp(p.numbers, 1, MaxNumbersOnBoard);
    for (int n = 1; n <= numbers; ++n) {
        const int i = n - 1;
        const int column = p.order == NumberOrder::Across ? i % p.columns : i / p.rows;
        const int row = p.order == NumberOrder::Across ? i / p.columns : i % p.rows;
        board.numberPositions[std::size_t(2 * i)] = column * p.pitchX;
        board.numberPositions[std::size_t(2 * i + 1)] = row * p.pitchY;
    }
    for (int b = 0; b < p.boards; ++b) {
        board.boardPositions[std::size_t(2 * b)] = (b % p.boardsAcross) * p.boardStepX;
        board.boardPositions[std::size_t(2 * b + 1)] = (b / p.boardsAcross) * p.boardStepY;
    }
}

CouponLayoutPlan GuessLayoutPlan(const BoardLayout& board, int numbers, int boards) {
    CouponLayoutPlan p;
    p.numbers = std::clamp(numbers, 1, MaxNumbersOnBoard);
    p.boards = std::clamp(boards, 1, MaxBoardsPerCoupon);
    const auto x = [&](int n) { return board.numberPositions[std::size_t(2 * (n - 1))]; };
    const auto y = [&](int n) { return board.numberPositions[std::size_t(2 * (n - 1) + 1)]; };
    // The numbers run across when number 2 sits beside number 1, down when below it.
    const bool down = p.numbers > 1 && x(2) == x(1) && y(2) != y(1);
    p.order = down ? NumberOrder::Down : NumberOrder::Across;
    // The line length is where the first line of numbers ends: the first number back at line 1's start.
    int line = p.numbers;
    for (int n = 2; n <= p.numbers; ++n)
        if (down ? y(n) <= y(1) : x(n) <= x(1)) {
            line = n - 1;
            break;
        }
    const int lines = (p.numbers + line - 1) / line;
    p.columns = down ? lines : line;
    p.rows = down ? line : lines;
    const int along = line > 1 ? std::abs(down ? y(2) - y(1) : x(2) - x(1)) : 0;
    const int across = lines > 1 ? std::abs(down ? x(line + 1) - x(1) : y(line + 1) - y(1)) : 0;
    p.pitchX = down ? across : along;
    p.pitchY = down ? along : across;
    // Boards: side by side until one starts back at board 1's x.
    const auto bx = [&](int b) { return board.boardPositions[std::size_t(2 * (b - 1))]; };
    const auto by = [&](int b) { return board.boardPositions[std::size_t(2 * (b - 1) + 1)]; };
    p.boardsAcross = p.boards;
    for (int b = 2; b <= p.boards; ++b)
        if (bx(b) <= bx(1)) {
            p.boardsAcross = b - 1;
            break;
        }
    p.boardStepX = p.boardsAcross > 1 ? std::abs(bx(2) - bx(1)) : 0;
    p.boardStepY = p.boards > p.boardsAcross ? std::abs(by(p.boardsAcross + 1) - by(1)) : 0;
    if (p.boardsAcross == 1 && p.boards > 1) p.boardStepY = std::abs(by(2) - by(1));
    if (CheckLayoutPlan(p) || (p.pitchX == 0 && p.pitchY == 0)) {
        // No layout yet, or not an even grid: a square grid of 5 mm cells, the boards side by side with
        // two cells between them, to start from.
        constexpr int Cell = 50;
        p.columns = 1;
        while (p.columns * p.columns < p.numbers) ++p.columns;
        p.rows = (p.numbers + p.columns - 1) / p.columns;
        p.pitchX = p.pitchY = Cell;
        p.boardsAcross = p.boards;
        p.boardStepX = (p.columns + 2) * Cell;
        p.boardStepY = (p.rows + 2) * Cell;
    }
    return p;
}

}  // namespace tessor
