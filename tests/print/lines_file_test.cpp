/*
 * Checks LinesFileText, which turns a LineList into the text of a lines file. The output is a
 * CRLF-separated title and rule, one row per line with two-digit numbers joined by the given
 * separator, and a closing banner. The LineShape decides whether a bonus number is added to each
 * row.
 */
#include "print/lines_file.h"

#include <gtest/gtest.h>

namespace tessor {
namespace {

TEST(LinesFile, LayoutAndBonusPerShape) {
    LineShape euro;
    euro.numbersDrawn = 5;
    euro.highestNumber = 50;
    euro.bonusBallsDrawn = 2;
    euro.separateBonusSet = true;
    euro.bonusSetSize = 10;
    LineList lines;
    Line a;
    // Byte 5 stays zero for a five-number line; bytes 6 and 7 hold the bonus numbers 7 and 9, and
    // only 7 reaches the row.
    a.bytes = {1, 2, 3, 4, 5, 0, 7, 9};
    Line b;
    b.bytes = {10, 20, 30, 40, 50, 0, 1, 2};
    ASSERT_TRUE(lines.Append(a));
    ASSERT_TRUE(lines.Append(b));
    // A 5-number lottery with a separate bonus set writes only its first bonus number.
    EXPECT_EQ(LinesFileText(lines, euro, '-', "Untitled"),
              "\r\nTessor : Untitled\r\n"
              "______________________________________________________________________________\r\n\r\n"
              "01-02-03-04-05-07\r\n10-20-30-40-50-01\r\n\r\n"
              "Produced by Tessor, the lottery filter and statistics program.");

    LineShape lotto;  // 6/49: six numbers, never a bonus
    Line c;
    // The 7 in byte 6 is left out of the row, since this shape has no bonus.
    c.bytes = {1, 2, 3, 4, 5, 6, 7, 0};
    LineList one;
    ASSERT_TRUE(one.Append(c));
    const std::string text = LinesFileText(one, lotto, ',', "Mine");
    EXPECT_NE(text.find("\r\n01,02,03,04,05,06\r\n\r\n"), std::string::npos);
}

}  // namespace
}  // namespace tessor
