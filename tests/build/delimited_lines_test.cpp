/*
 * Tests copying lines to delimited text and reading pasted rows back into lines for a given line
 * shape. Copies print zero-padded two-digit numbers with the chosen separator. Each row is read
 * with its main numbers ascending and classed as valid, invalid or short. Pasting inserts the
 * valid rows into a line list in line order until a repeat or the count limit ends it.
 */
#include "build/delimited_lines.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessor {
namespace {

LineShape Shape(int drawn, int highest, int bonus = 0, bool separate = false, int bonusSize = 0) {
    LineShape s;
    s.numbersDrawn = drawn;
    s.highestNumber = highest;
    s.bonusBallsDrawn = bonus;
    s.separateBonusSet = separate;
    s.bonusSetSize = bonusSize;
    return s;
}

// Main numbers fill slots from 0 and bonus numbers start at slot 6 whatever the main count, so a
// five-number line leaves slot 5 at zero.
Line Of(std::vector<int> main, std::vector<int> bonus = {}) {
    Line line;
    for (std::size_t i = 0; i < main.size(); ++i) line[int(i)] = std::uint8_t(main[i]);
    for (std::size_t i = 0; i < bonus.size(); ++i) line[6 + int(i)] = std::uint8_t(bonus[i]);
    return line;
}

std::vector<Line> Lines(const LineList& list) { return {list.begin(), list.end()}; }

TEST(DelimitedLines, CopyFormsPerShape) {
    const Line six = Of({1, 2, 3, 4, 5, 6}, {7});
    // A bonus drawn from the main set is not copied, so the 6/49 line prints six numbers; a bonus
    // from a separate set is appended, as the euro line shows.
    EXPECT_EQ(DelimitedLine(six, Shape(6, 49, 1), SeparatorOf(LineFormat::Comma)), "01,02,03,04,05,06");
    const Line five = Of({1, 2, 3, 4, 5});
    EXPECT_EQ(DelimitedLine(five, Shape(5, 35), SeparatorOf(LineFormat::Dash)), "01-02-03-04-05");
    const Line euro = Of({3, 14, 25, 36, 50}, {2, 9});
    EXPECT_EQ(DelimitedLine(euro, Shape(5, 50, 2, true, 10), SeparatorOf(LineFormat::Space)),
              "03 14 25 36 50 02 09");
}

TEST(DelimitedLines, RowsReadByThePasteRules) {
    const LineShape lotto = Shape(6, 49);
    const LineShape euro = Shape(5, 50, 2, true, 10);
    struct Case {
        const char* row;
        LineShape shape;
        PastedRow expected;
        Line line;
    };
    // Main numbers are sorted on reading, while bonus numbers from a separate set keep their
    // pasted order (9 then 2). Leading spaces and a trailing separator are tolerated. An
    // out-of-range, zero, repeated, extra or non-numeric entry makes a row invalid, and too few
    // numbers make it short.
    const Case cases[] = {
        {"1,2,3,4,5,6", lotto, PastedRow::Valid, Of({1, 2, 3, 4, 5, 6})},
        {"  6 5 4 3 2 1", lotto, PastedRow::Valid, Of({1, 2, 3, 4, 5, 6})},
        {"01-02-03-04-05-49 ,", lotto, PastedRow::Valid, Of({1, 2, 3, 4, 5, 49})},
        {"01-02-03-04-05-50", lotto, PastedRow::Invalid, {}},
        {"1,2,3,4,5,0", lotto, PastedRow::Invalid, {}},
        {"1,2,3,4,5,5", lotto, PastedRow::Invalid, {}},
        {"1,2,3,4,5,6,7", lotto, PastedRow::Invalid, {}},
        {"n1,n2,n3", lotto, PastedRow::Invalid, {}},
        {"1,2,3,4,5", lotto, PastedRow::Short, {}},
        {"", lotto, PastedRow::Short, {}},
        {"50 36 25 14 3 9 2", euro, PastedRow::Valid, Of({3, 14, 25, 36, 50}, {9, 2})},
        {"3 14 25 36 50 11 2", euro, PastedRow::Invalid, {}},
        {"3 14 25 36 50 2", euro, PastedRow::Short, {}},
    };
    for (const Case& c : cases) {
        Line line;
        EXPECT_EQ(ReadPastedRow(c.row, c.shape, &line), c.expected) << c.row;
        if (c.expected == PastedRow::Valid) {
            EXPECT_EQ(line, c.line) << c.row;
        }
    }
}

TEST(DelimitedLines, PasteInsertsInOrderAndStopsAtARepeat) {
    const LineShape lotto = Shape(6, 49);
    LineList list;
    // The reversed line is the same line: it ends the paste, so the line after it is not read.
    PasteResult r = PasteLines("10,20,30,40,41,42\r\n1,2,3,4,5,6\n6 5 4 3 2 1\n7,8,9,10,11,12", lotto, list, 32767);
    // The CRLF row is read, and the reversed row sets duplicate and ends the paste after two
    // additions; the list comes out ordered by line, not by paste order.
    EXPECT_EQ(r.added, 2);
    EXPECT_TRUE(r.duplicate);
    EXPECT_EQ(Lines(list), (std::vector<Line>{Of({1, 2, 3, 4, 5, 6}), Of({10, 20, 30, 40, 41, 42})}));

    // Invalid rows are skipped; the limit ends the paste.
    LineList limited;
    // Invalid rows are skipped without ending the paste, and the limit of 1 stops it after the
    // first valid row without counting as a duplicate.
    r = PasteLines("bad\n1,2,3,4,5,50\n1,2,3,4,5,6\n1,2,3,4,5,7", lotto, limited, 1);
    EXPECT_EQ(r.added, 1);
    EXPECT_FALSE(r.duplicate);
    EXPECT_EQ(limited.Count(), 1);
}

}  // namespace
}  // namespace tessor
