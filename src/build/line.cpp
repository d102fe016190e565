/*
 * Builds a LineShape from a LotteryDef and converts lines to and from their tab-separated text
 * form. AppendLineText writes the main numbers right-aligned to width two, then any bonus numbers
 * after a "+". IsValidLineText checks a text strictly and ReadLineText reads it leniently; both
 * step through it with a small Cursor that skips white space and reads runs of digits.
 */
#include "build/line.h"

#include <algorithm>

#include "lottery/lottery_def.h"

namespace tessor {

LineShape LineShape::Of(const LotteryDef& def) {
    LineShape shape;
    shape.numbersDrawn = def.NumbersDrawn;
    shape.highestNumber = def.HighestNumber;
    shape.bonusBallsDrawn = def.BonusBallsDrawn;
    shape.separateBonusSet = def.SeparateBonusSet != 0;
    shape.bonusSetSize = def.BonusSetSize;
    shape.extendedForm = def.UsesExtendedForm();
    return shape;
}

namespace {

// "%2d" for a byte value.
void AppendNumber(std::string& out, unsigned v) {
    // Three-digit values write the hundreds, then the tens digit of the rest: 105 gives "1", "0",
    // then "5"; a single digit is padded with a space, so 7 gives " 7".
    if (v >= 100) {
        out += static_cast<char>('0' + v / 100);
        v %= 100;
        out += static_cast<char>('0' + v / 10);
    } else if (v >= 10) {
        out += static_cast<char>('0' + v / 10);
    } else {
        out += ' ';
    }
    out += static_cast<char>('0' + v % 10);
}

int MainCount(const LineShape& shape) {
    return shape.MainCount();
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

struct Cursor {
    std::string_view text;
    std::size_t at = 0;

    bool AtEnd() const { return at >= text.size(); }
    char Peek() const { return AtEnd() ? '\0' : text[at]; }
    void SkipSpace() {
        while (!AtEnd() && IsSpace(text[at])) ++at;
    }
    void SkipSpaceAndCommas() {
        while (!AtEnd() && (IsSpace(text[at]) || text[at] == ',')) ++at;
    }
    // A run of decimal digits; -1 when none. Long runs saturate instead of overflowing.
    long Number() {
        if (AtEnd() || !IsDigit(text[at])) return -1;
        long v = 0;
        while (!AtEnd() && IsDigit(text[at])) {
            // Once v reaches 1000000 further digits are consumed but not added, so a long run
            // stays far below the range of long and simply fails every range check.
            if (v < 1000000) v = v * 10 + (text[at] - '0');
            ++at;
        }
        return v;
    }
};

}  // namespace

void AppendLineText(std::string& out, const Line& line, const LineShape& shape) {
    const int n = MainCount(shape);
    for (int i = 0; i < n; ++i) {
        if (i > 0) out += '\t';
        AppendNumber(out, line[i]);
    }
    const int b0 = shape.FirstBonusByte();
    // A line of at most six main numbers whose second bonus byte is set, in a two-bonus lottery,
    // prints both bonus numbers as "+a,b"; otherwise only the first bonus byte is printed, and
    // only when it is nonzero and the lottery draws bonus balls.
    if (b0 == 6 && line[7] > 0 && shape.bonusBallsDrawn == 2) {
        out += "\t+";
        AppendNumber(out, line[6]);
        out += ',';
        AppendNumber(out, line[7]);
    } else if (line[b0] > 0 && shape.bonusBallsDrawn > 0) {
        out += "\t+";
        AppendNumber(out, line[b0]);
    }
}

std::string LineText(const Line& line, const LineShape& shape) {
    std::string text;
    text.reserve(32);
    AppendLineText(text, line, shape);
    return text;
}

bool IsValidLineText(std::string_view text, const LineShape& shape) {
    Cursor c{text};
    long previous = 0;
    for (int i = 0; i < MainCount(shape); ++i) {
        c.SkipSpace();
        const long v = c.Number();
        // A missing number reads as -1 and fails v < 1; v <= previous enforces the strictly
        // ascending order, and previous starting at 0 costs nothing since 0 is already rejected.
        if (v < 1 || v > shape.highestNumber || v <= previous) return false;
        previous = v;
    }
    // Without a separate bonus set nothing after the main numbers is checked.
    if (shape.separateBonusSet) {
        c.SkipSpace();
        if (c.Peek() != '+') return false;
        ++c.at;
        for (int b = 0; b < shape.bonusBallsDrawn; ++b) {
            c.SkipSpaceAndCommas();
            const long v = c.Number();
            if (v < 1 || v > shape.bonusSetSize) return false;
        }
    }
    return true;
}

Line ReadLineText(std::string_view text, const LineShape& shape) {
    Line line;
    Cursor c{text};
    for (int i = 0; i < MainCount(shape); ++i) {
        c.SkipSpace();
        const long v = c.Number();
        // A missing field ends the reading with the remaining bytes 0, while a number out of range
        // is skipped, leaving its byte 0, and reading goes on.
        if (v < 0) return line;
        if (v <= shape.highestNumber && v <= 255) line[i] = static_cast<std::uint8_t>(v);
    }
    c.SkipSpace();
    if (c.Peek() != '+') return line;
    ++c.at;
    const int b0 = shape.FirstBonusByte();
    // At most two bonus numbers, and no more than the bytes left after b0: with seven main numbers
    // b0 is 7, so only one is read.
    const int bonusCount = std::min({shape.bonusBallsDrawn, 2, 8 - b0});
    for (int b = 0; b < bonusCount; ++b) {
        c.SkipSpaceAndCommas();
        const long v = c.Number();
        if (v < 0) break;
        if (v <= shape.MaxBonusNumber() && v <= 255) line[b0 + b] = static_cast<std::uint8_t>(v);
    }
    return line;
}

}  // namespace tessor
