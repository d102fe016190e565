#pragma once
// The "Print:" field of the coupon and page dialogs: a single number, or a start and an end number with
// anything but digits between them ("12, 24", "12-24", "12 24").

#include <cstdint>
#include <optional>
#include <string_view>

namespace tessor {

struct PageRange {
    std::int64_t first = 0, last = 0;
    friend bool operator==(const PageRange&, const PageRange&) = default;
};

// The first number is the one the field starts with (after blanks); the last is the number that follows
// the first run of digits and the non-digits after it. A missing or smaller last number means the first.
// None when first < 1 or last > total (the dialog then shows msg::RangeError with total).
std::optional<PageRange> ParsePageRange(std::string_view field, std::int64_t total);

// What the field shows after a range was printed: the next number, or the last one when it was the final.
std::int64_t NextFieldNumber(const PageRange& printed, std::int64_t total);

}  // namespace tessor
