/*
 * Writes integers with commas between groups of three digits, and writes money totals in the shape
 * FormatMoney gives amounts. FormatMoneyTotal has FormatMoney write 1 and keeps the text before
 * and after its digits as prefix and suffix. It reads those digits as a scale and puts the
 * grouped, scaled total between them.
 */
#include "reduce/text_format.h"

#include <cmath>
#include <string_view>

#include "lottery/lottery_def.h"

namespace tessor {

std::string GroupDigits(std::int64_t value) {
    const bool negative = value < 0;
    // Negating in unsigned arithmetic keeps the lowest int64 value, whose magnitude int64 cannot
    // hold.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    // The first group takes the leftover digits: 1234567 has 7 digits, so lead is 1 and it becomes
    // 1,234,567.
    const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    std::string grouped = digits.substr(0, lead);
    for (std::size_t i = lead; i < digits.size(); i += 3) grouped += "," + digits.substr(i, 3);
    if (negative) grouped.insert(grouped.begin(), '-');
    return grouped;
}

std::string FormatMoneyTotal(const LotteryDef& def, double value) {
    // The lottery's own rule decides the sign's place and any scaling: FormatMoney of 1 shows both.
    const std::string one = FormatMoney(def, 1, true);
    const std::size_t first = one.find_first_of("0123456789");
    const std::size_t last = one.find_last_of("0123456789");
    // With no digits to read a scale from, the bare rounded value is written.
    if (first == std::string::npos) return GroupDigits(std::llround(value));
    std::int64_t scale = 0;
    for (std::size_t i = first; i <= last; ++i) {
        if (one[i] >= '0' && one[i] <= '9') scale = scale * 10 + (one[i] - '0');
    }
    if (scale <= 0) scale = 1;
    const double scaled = std::round(value) * double(scale);
    const std::int64_t whole = std::fabs(scaled) < 9.2e18 ? std::int64_t(scaled) : 0;
    return one.substr(0, first) + GroupDigits(whole) + one.substr(last + 1);
}

}  // namespace tessor
