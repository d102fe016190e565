/*
 * Writes lines as delimited decimal text and reads pasted rows back into lines.
 * AppendDelimitedLine writes the main numbers and then, with a separate bonus set, bonus numbers
 * taken from byte 6 on. ReadPastedRow parses and checks one row against the lottery's shape,
 * sorting the main numbers. PasteLines splits text into rows with ForEachTextRow and inserts each
 * valid line in order, stopping at the limit, at a duplicate or at a memory failure.
 */
#include "build/delimited_lines.h"

#include <algorithm>
#include <array>

namespace tessor {

// Comma and any value outside the enum both fall through to ','.
char SeparatorOf(LineFormat format) {
    switch (format) {
        case LineFormat::Dash: return '-';
        case LineFormat::Space: return ' ';
        case LineFormat::Comma: break;
    }
    return ',';
}

namespace {

// At least two digits, three from 100 up: 7 gives "07", 123 gives "123".
void AppendTwoDigits(std::string& out, int value) {
    if (value >= 100) out += static_cast<char>('0' + value / 100);
    out += static_cast<char>('0' + value / 10 % 10);
    out += static_cast<char>('0' + value % 10);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

}  // namespace

void AppendDelimitedLine(std::string& out, const Line& line, const LineShape& shape, char sep, int bonusValues) {
    for (int i = 0; i < shape.numbersDrawn; ++i) {
        if (i > 0) out += sep;
        AppendTwoDigits(out, line[i]);
    }
    // Without a separate bonus set only the main numbers are written, whatever bonusValues asks
    // for.
    if (!shape.separateBonusSet) return;
    const int bonus = std::min(bonusValues, shape.bonusBallsDrawn);
    for (int b = 0; b < bonus; ++b) {
        out += sep;
        AppendTwoDigits(out, line[6 + b]);
    }
}

std::string DelimitedLine(const Line& line, const LineShape& shape, char sep) {
    std::string out;
    AppendDelimitedLine(out, line, shape, sep, shape.bonusBallsDrawn);
    return out;
}

PastedRow ReadPastedRow(std::string_view row, const LineShape& shape, Line* line) {
    const int mainCount = shape.numbersDrawn;
    const int expected = mainCount + (shape.separateBonusSet ? shape.bonusBallsDrawn : 0);
    std::array<int, 8> values{};
    int count = 0;
    std::size_t at = 0;
    while (at < row.size() && IsBlank(row[at])) ++at;
    while (at < row.size()) {
        if (row[at] < '0' || row[at] > '9') return PastedRow::Invalid;
        int value = 0;
        while (at < row.size() && row[at] >= '0' && row[at] <= '9') {
            // Capping at 1000 keeps a long run of digits from overflowing int.
            value = std::min(value * 10 + (row[at] - '0'), 1000);
            ++at;
        }
        // A zero, or any value once the expected count is reached (a seventh value for a
        // six-number line without bonus set), makes the row invalid.
        if (value == 0 || count == expected) return PastedRow::Invalid;
        // Main numbers are checked against the highest number, bonus numbers against the bonus set
        // size; only main numbers are checked for repeats.
        const int limit = count < mainCount ? shape.highestNumber : shape.bonusSetSize;
        if (value > limit) return PastedRow::Invalid;
        if (count < mainCount && std::find(values.begin(), values.begin() + count, value) != values.begin() + count)
            return PastedRow::Invalid;
        values[static_cast<std::size_t>(count++)] = value;
        while (at < row.size() && (IsBlank(row[at]) || row[at] == ',' || row[at] == '-')) ++at;
    }
    // Short is reported only after the whole row has parsed, so a bad value anywhere wins over a
    // missing one.
    if (count < expected) return PastedRow::Short;
    // At most six numbers: an insertion sort (std::sort here trips a false array-bounds warning in GCC 12).
    for (int i = 1; i < mainCount; ++i)
        for (int j = i; j > 0 && values[std::size_t(j - 1)] > values[std::size_t(j)]; --j)
            std::swap(values[std::size_t(j - 1)], values[std::size_t(j)]);
    Line result;
    for (int i = 0; i < mainCount; ++i) result[i] = static_cast<std::uint8_t>(values[static_cast<std::size_t>(i)]);
    for (int b = 0; b < expected - mainCount; ++b)
        result[6 + b] = static_cast<std::uint8_t>(values[static_cast<std::size_t>(mainCount + b)]);
    *line = result;
    return PastedRow::Valid;
}

PasteResult PasteLines(std::string_view text, const LineShape& shape, LineList& list, std::int64_t limit) {
    PasteResult result;
    ForEachTextRow(text, [&](std::string_view row, std::int64_t) {
        // Checked before each row, so a paste into a list already at the limit reads nothing.
        if (list.Count() >= limit) return false;
        Line line;
        // Invalid and short rows are skipped; the paste goes on.
        if (ReadPastedRow(row, shape, &line) != PastedRow::Valid) return true;
        switch (list.InsertInOrder(line)) {
            case InsertResult::Inserted: ++result.added; return true;
            case InsertResult::Duplicate: result.duplicate = true; return false;
            case InsertResult::OutOfMemory: result.outOfMemory = true; return false;
        }
        return false;
    });
    return result;
}

}  // namespace tessor
