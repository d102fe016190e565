#pragma once
// The plain way through every line of a lottery: the line is turned like an odometer of k wheels, one
// line at a time. Forward, the last number turns fastest and the lines come in ascending line order;
// backward, the first number turns fastest.

#include <array>

#include "build/line.h"

namespace tessor {

class Odometer {
  public:
    // A lottery of k (5 or 6) numbers from 1..highest.
    Odometer(int highest, int drawn);

    int Highest() const { return m_highest; }
    int Drawn() const { return m_drawn; }

    // 1, 2, 3, 4, 5 (and 6 in a 6-number lottery): where a forward run starts and a backward run ends.
    Line FirstLine() const;
    // highest - k + 1 ... highest: where a forward run ends.
    Line LastLine() const;
    // Where a reduced build with an odd number of passes above 1 starts, going backward: two below the
    // last line in every number (highest - k - 1 ... highest - 2).
    Line OddPassesStart() const;

    // One step; false (line unchanged) when the order is exhausted.
    bool Forward(Line& line) const;
    bool Backward(Line& line) const;

    // pos[i]: the byte wheel i drives (k - 1 - i; -1 for wheel 5 of a 5-number lottery); limit[i]: the
    // highest value of wheel i + 1.
    const std::array<int, 6>& Pos() const { return m_pos; }
    const std::array<int, 5>& Limit() const { return m_limit; }

  private:
    int m_highest;
    int m_drawn;
    std::array<int, 6> m_pos{};
    std::array<int, 5> m_limit{};
};

}  // namespace tessor
