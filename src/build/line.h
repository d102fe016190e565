#pragma once
// One entry of a lottery: up to six main numbers in ascending order and up to two bonus numbers, and its
// one text form (list boxes, line-set files, result lists).

#include <array>
#include <bit>
#include <compare>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tessor {

struct LotteryDef;

// Bytes 0-5: the main numbers, strictly ascending (byte 5 is 0 in a 5-number lottery); bytes 6 and 7: the
// bonus numbers, 0 when none. A 7-number line holds its seventh number in byte 6 and its one bonus number
// in byte 7. An aggregate of plain bytes, so chunks of lines can live in raw storage.
struct Line {
    std::array<std::uint8_t, 8> bytes{};

    std::uint8_t& operator[](int i) { return bytes[static_cast<std::size_t>(i)]; }
    std::uint8_t operator[](int i) const { return bytes[static_cast<std::size_t>(i)]; }

    // The eight bytes read as one big-endian number: comparing keys compares the bytes as unsigned
    // values from byte 0 on, which is the line order.
    std::uint64_t Key() const {
        std::uint64_t v;
        std::memcpy(&v, bytes.data(), sizeof v);
        if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
        return v;
    }
    static Line FromKey(std::uint64_t key) {
        if constexpr (std::endian::native == std::endian::little) key = __builtin_bswap64(key);
        Line line;
        std::memcpy(line.bytes.data(), &key, sizeof key);
        return line;
    }

    friend bool operator==(const Line& a, const Line& b) { return a.bytes == b.bytes; }
    friend std::strong_ordering operator<=>(const Line& a, const Line& b) { return a.Key() <=> b.Key(); }
};
static_assert(sizeof(Line) == 8);

// What the text form of a line depends on: the shape of the lottery.
struct LineShape {
    int numbersDrawn = 6;
    int highestNumber = 49;
    int bonusBallsDrawn = 0;
    bool separateBonusSet = false;
    int bonusSetSize = 0;
    bool extendedForm = false;  // the lottery's files are in the extended form

    static LineShape Of(const LotteryDef& def);
    // How many main numbers a line holds, and the byte of its first bonus number.
    int MainCount() const { return numbersDrawn <= 5 ? 5 : numbersDrawn >= 7 ? 7 : 6; }
    int FirstBonusByte() const { return numbersDrawn >= 7 ? 7 : 6; }
    // Bonus numbers may run up to this value.
    int MaxBonusNumber() const { return separateBonusSet ? bonusSetSize : highestNumber; }
};

// "%2d" numbers separated by tabs, then "+%2d" or "+%2d,%2d" when the line carries bonus numbers that the
// lottery draws.
std::string LineText(const Line& line, const LineShape& shape);
// The same, appended to out (saving millions of lines should not build a string per line).
void AppendLineText(std::string& out, const Line& line, const LineShape& shape);

// The check a line text passes before it is read: the main numbers are decimal numbers in
// 1..highestNumber; with a separate bonus set a "+" follows, then the bonus numbers in 1..bonusSetSize,
// separated by spaces and commas. Whatever follows is ignored. The main numbers must also be strictly
// ascending, as every line is.
bool IsValidLineText(std::string_view text, const LineShape& shape);

// Reads a line text: the main numbers, then, after a "+", one or two bonus numbers (by bonusBallsDrawn).
// Fields that are missing, or that cannot be a number of the lottery, stay 0.
Line ReadLineText(std::string_view text, const LineShape& shape);

}  // namespace tessor
