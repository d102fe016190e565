/*
 * Holds the fixed table of facts per highest number and finds a record by a linear scan. Each row
 * gives the highest number, up to six layout category names, the Width of Line labels, then the
 * number of Sum of Line groups and the last group's label, for 5 and for 6 numbers drawn. The
 * catalogue reads each width label's leading number as the group's lower bound, and caps the fixed
 * sum groups at the given count, so labels and counts must stay in step with those ranges.
 */
#include "filters/shape_record.h"

namespace tessor {
namespace {

// Width labels for highest numbers up to 45: four groups from 5 to 25, then the extra labels
// passed in; a leading space pads single-digit bounds to two columns.
#define W45(...) {" 5 - 10", "11 - 15", "16 - 20", "21 - 25", __VA_ARGS__}
// The same from 46 up: the first group runs to 15, and five fixed groups come before the extras,
// so five extras fill all ten label slots.
#define W60(...) {" 5 - 15", "16 - 20", "21 - 25", "26 - 30", "31 - 35", __VA_ARGS__}

// For 49, 5 numbers reach a largest sum of 235 and 6 numbers 279, so the last labels read "221 -
// 235" and "221 - 279"; both are the ninth group, since all sums from 221 to 300 share one.
constexpr ShapeRecord kShapes[] = {
    {25, {"5 Horizontal", "5 Vertical", "5 Diagonal A", "5 Diagonal B"}, {" 5 - 10", "11 - 15", "16 - 20", "21 - 24"},
     3, "101 - 115", 4, "121 - 135"},
    {26, {"5 Horizontal", "5 Vertical"}, {" 5 - 10", "11 - 15", "16 - 20", "21 - 25"}, 3, "101 - 120", 5, "141"},
    {30, {"5 Horizontal", "5 Vertical", "6 Horizontal", "6 Vertical", "10 Horizontal", "10 Vertical"},
     W45("26 - 29"), 4, "121 - 140", 6, "161 - 165"},
    {31, {"5 Horizontal", "5 Vertical", "6 Horizontal", "6 Vertical"}, W45("26 - 30"), 5, "141 - 145", 6,
     "161 - 171"},
    {32, {"4 Horizontal", "4 Vertical", "8 Horizontal", "8 Vertical"}, W45("26 - 31"), 5, "141 - 150", 6,
     "161 - 177"},
    {33, {"4 Horizontal", "4 Vertical", "8 Horizontal", "8 Vertical"}, W45("26 - 32"), 5, "141 - 155", 6,
     "161 - 183"},
    {34, {"5 Horizontal", "5 Vertical"}, W45("26 - 30", "31 - 33"), 5, "141 - 160", 7, "181 - 189"},
    {35, {"5 Horizontal", "5 Vertical", "7 Horizontal", "7 Vertical"}, W45("26 - 30", "31 - 34"), 5,
     "141 - 165", 7, "181 - 195"},
    {36, {"6 Horizontal", "6 Vertical", "9 Horizontal", "9 Vertical"}, W45("26 - 30", "31 - 35"), 6,
     "161 - 170", 7, "181 - 201"},
    {37, {"6 Horizontal", "6 Vertical"}, W45("26 - 30", "31 - 36"), 6, "161 - 175", 8, "201 - 207"},
    {38, {"13 Horizontal", "13 Vertical"}, W45("26 - 30", "31 - 35", "36 - 37"), 6, "161 - 180", 8,
     "201 - 213"},
    {39, {"Decades"}, W45("26 - 30", "31 - 35", "36 - 38"), 7, "181 - 185", 8, "201 - 219"},
    {40, {"5 Horizontal", "5 Vertical", "8 Horizontal", "8 Vertical", "10 Vertical"},
     W45("26 - 30", "31 - 35", "36 - 39"), 7, "181 - 190", 8, "201 - 225"},
    {41, {"5 Horizontal", "5 Vertical", "8 Horizontal", "8 Vertical", "10 Vertical"},
     W45("26 - 30", "31 - 35", "36 - 40"), 7, "181 - 195", 8, "201 - 231"},
    {42, {"6 Horizontal", "6 Vertical", "7 Horizontal", "7 Vertical"}, W45("26 - 30", "31 - 35", "36 - 41"), 7,
     "181 - 200", 9, "221 - 237"},
    {43, {"6 Horizontal", "6 Vertical", "7 Horizontal", "7 Vertical"}, W45("26 - 30", "31 - 35", "36 - 42"), 7,
     "181 - 205", 9, "221 - 243"},
    {44, {"11 Horizontal", "11 Vertical"}, W45("26 - 30", "31 - 35", "36 - 43"), 8, "201 - 210", 9, "221 - 249"},
    {45, {"5 Horizontal", "5 Vertical", "9 Horizontal", "9 Vertical"}, W45("26 - 30", "31 - 35", "36 - 44"), 8,
     "201 - 215", 9, "221 - 255"},
    {46, {"5 Horizontal", "5 Vertical", "9 Horizontal", "9 Vertical"}, W60("36 - 45"), 8, "201 - 220", 9,
     "221 - 261"},
    {47, {"6 Horizontal", "6 Vertical", "8 Horizontal", "8 Vertical"}, W60("36 - 46"), 8, "201 - 225", 9,
     "221 - 267"},
    {48, {"6 Horizontal", "6 Vertical", "8 Horizontal", "8 Vertical", "12 Horizontal", "12 Vertical"},
     W60("36 - 40", "41 - 47"), 9, "221 - 230", 9, "221 - 273"},
    {49, {"7 Horizontal", "7 Vertical", "7 Diagonal A", "7 Diagonal B", "Decades", "Dozens"},
     W60("36 - 40", "41 - 48"), 9, "221 - 235", 9, "221 - 279"},
    {50, {"5 Horizontal", "10 Horizontal", "10 Vertical"}, W60("36 - 40", "41 - 49"), 9, "221 - 240", 9,
     "221 - 285"},
    {51, {"17 Horizontal", "17 Vertical"}, W60("36 - 40", "41 - 45", "46 - 50"), 9, "221 - 245", 9, "221 - 291"},
    {52, {"13 Horizontal", "13 Vertical"}, W60("36 - 40", "41 - 45", "46 - 51"), 9, "221 - 250", 9, "221 - 297"},
    {53, {"6 Horizontal", "6 Vertical", "9 Horizontal", "9 Vertical", "13 Horizontal", "13 Vertical"},
     W60("36 - 40", "41 - 45", "46 - 50", "51 - 52"), 9, "221 - 255", 9, "221 - 303"},
    {54, {"6 Horizontal", "6 Vertical", "9 Horizontal", "9 Vertical"}, W60("36 - 40", "41 - 45", "46 - 50", "51 - 53"),
     9, "221 - 260", 10, "301 - 309"},
    {56, {"7 Horizontal", "7 Vertical", "14 Horizontal", "14 Vertical"},
     W60("36 - 40", "41 - 45", "46 - 50", "51 - 55"), 9, "221 - 270", 10, "301 - 321"},
    {59, {"Decades", "Dozens"}, W60("36 - 40", "41 - 45", "46 - 50", "51 - 55", "56 - 58"), 9, "221 - 285", 10,
     "301 - 339"},
    {60, {"6 Horizontal", "6 Vertical", "10 Horizontal", "Dozens"}, W60("36 - 40", "41 - 45", "46 - 50", "51 - 55", "56 - 59"),
     9, "221 - 290", 10, "301 - 346"},
};

#undef W45
#undef W60

}  // namespace

// Only listed values match: 55, 57 and 58 have no row and give nullptr.
const ShapeRecord* FindShapeRecord(int n) {
    for (const auto& s : kShapes) {
        if (s.maxNumber == n) return &s;
    }
    return nullptr;
}

}  // namespace tessor
