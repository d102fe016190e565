#include "print/page_range.h"

#include <algorithm>

namespace tessor {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Decimal digits from `at`, saturating far above any page count so that a long run cannot overflow.
std::int64_t ReadDigits(std::string_view text, std::size_t& at) {
    constexpr std::int64_t Cap = 1'000'000'000'000LL;
    std::int64_t value = 0;
    while (at < text.size() && IsDigit(text[at])) {
        value = std::min(Cap, value * 10 + (text[at] - '0'));
        ++at;
    }
    return value;
}

}  // namespace

std::optional<PageRange> ParsePageRange(std::string_view field, std::int64_t total) {
    std::size_t at = 0;
    while (at < field.size() && (field[at] == ' ' || field[at] == '\t')) ++at;
    bool negative = false;
    if (at < field.size() && (field[at] == '-' || field[at] == '+')) negative = field[at++] == '-';
    std::int64_t first = ReadDigits(field, at);
    if (negative) first = -first;

    // The last number: past the first run of digits and whatever non-digits follow it.
    std::size_t scan = 0;
    while (scan < field.size() && !IsDigit(field[scan])) ++scan;
    while (scan < field.size() && IsDigit(field[scan])) ++scan;
    while (scan < field.size() && !IsDigit(field[scan])) ++scan;
    std::int64_t last = ReadDigits(field, scan);
    if (last < first) last = first;

    if (first < 1 || last > total) return std::nullopt;
    return PageRange{first, last};
}

std::int64_t NextFieldNumber(const PageRange& printed, std::int64_t total) {
    return printed.last >= total ? printed.last : printed.last + 1;
}

}  // namespace tessor
