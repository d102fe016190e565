#pragma once
// Counts and money totals of this layer, written as FormatMoney writes amounts: "," between groups of
// three digits and, for money, the lottery's currency sign. These may exceed the 32-bit amounts of a draw
// record (a total over thousands of wins, the lines of a whole lottery).

#include <cstdint>
#include <string>

namespace tessor {

struct LotteryDef;

std::string GroupDigits(std::int64_t value);
// value rounded to whole currency units, with the currency sign placed as FormatMoney places it.
std::string FormatMoneyTotal(const LotteryDef& def, double value);

}  // namespace tessor
