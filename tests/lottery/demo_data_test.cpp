// The bundled demo update source, read with the program's own readers. The files are written by
// tools/make_demo_data.py straight from the byte layouts, so this also checks the readers against an
// independent writer. The figures below are the generator's.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "lottery/draw_record.h"
#include "lottery/file_io.h"
#include "lottery/lottery_def.h"
#include "lottery/workspace.h"
#include "support/fake_ports.h"

namespace tessor {
namespace {

// Folder under the source tree named by the TESSOR_SOURCE_DIR compile definition; every demo file
// read here resolves against it, so the tests need the source checkout at hand.
const std::filesystem::path kUpdates = std::filesystem::path(TESSOR_SOURCE_DIR) / "data" / "updates";

// A missing or unreadable file gives an empty vector rather than an error, so callers show it as a
// size mismatch or an empty check.
std::vector<std::uint8_t> ReadBytes(const std::string& name) {
    std::ifstream in(kUpdates / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A zero XY is what every unused number or board slot must hold.
struct XY {
    int x = 0, y = 0;
};

// Expected content of record 0, the most recent draw; jackpotWinners and jackpotAmount are both 0
// for a rollover.
struct FirstDraw {
    const char* date;
    int drawNumber;
    std::array<std::int16_t, 6> numbers;
    std::array<std::int16_t, 2> bonus;
    std::vector<std::pair<int, DrawRecord::Tier>> tiers;  // slot, (winners, amount); the other slots are 0
    int jackpotWinners, jackpotAmount;
};

// One test parameter: the figures a demo lottery's .lot and .hst files must hold, compared field
// by field against what the readers return.
struct DemoLottery {
    const char* stem;
    const char* name;
    const char* shapeText;  // status bar
    const char* lineSetFile;
    // Compared directly with the like-named LotteryDef fields; separate and bonusSetSize only
    // matter for the lottery with its own bonus set.
    int prizeFlags, highest, drawn, multiple, bonusBalls, separate, bonusSetSize;
    const char* currency;
    int currencyBefore;
    const char* money;  // FormatMoney of 1234567 with the currency
    // Bit weekDay set for each draw day, tested as drawDays >> weekDay & 1; 0 leaves draw days
    // unchecked. Example: 0x12 sets bit 1 (Monday) and bit 4 (Thursday).
    int drawDays;
    std::vector<int> weekDays;  // 0 Sunday .. 6 Saturday
    // Coupon: numbers are laid out row by row on a grid of gridCols columns, cell apart.
    int gridCols;
    // Step in x and y between neighbouring numbers; number n sits at ((n-1) % gridCols * cell.x,
    // (n-1) / gridCols * cell.y) from its board's corner.
    XY cell;
    // Boards follow the same row-by-row rule, boardCols to a row and boardStep apart.
    int boards, boardCols;
    // block.x is Block[0] and block.y is Block[1]; couponNumber.x is the low 16 bits of
    // CouponNumber and couponNumber.y the high 16 bits.
    XY boardStep, margins, block, dimensions, couponNumber;
    int printCouponNumber;
    // Zero for the lotteries without a separate bonus set, whose bonus board must be all zero.
    int bonusGridCols = 0;
    XY bonusOffset{};  // of the bonus grid from the main grid
    // How many numbers have a side with no neighbour on the grid; it also fixes the expected
    // OuterGroupSizes.
    int outerNumbers;
    // An empty vector means every range slot in the file is expected to be zero.
    std::vector<UserGroupRanges::Range> widthRanges{}, sumRanges{};
    // recordSize picks the history reader: DrawRecord::Size selects the full form, anything else
    // the packed form. draws is the record count of the .hst file.
    std::size_t recordSize, draws;
    FirstDraw first;
};

// Built once and shared by the parameterised suite and the index test; the index test compares the
// index's order with the order here.
const std::vector<DemoLottery>& Demos() {
    using namespace prize;
    // clang-format off
    static const std::vector<DemoLottery> demos = {
        {.stem = "demo649", .name = "Demo Lotto 6/49",
         .shapeText = "6 balls + 1 bonus ball, 49 numbers", .lineSetFile = "Lotlines.649",
         .prizeFlags = Jackpot6p0 | Tier5p1 | Tier5p0 | Tier4p0 | Tier3p0,
         .highest = 49, .drawn = 6, .multiple = 0, .bonusBalls = 1, .separate = 0, .bonusSetSize = 0,
         .currency = "$", .currencyBefore = 1, .money = "$1,234,567",
         .drawDays = 0, .weekDays = {3, 6},
         .gridCols = 7, .cell = {45, 40}, .boards = 10, .boardCols = 5, .boardStep = {360, 330},
         .margins = {150, 420}, .block = {25, 35}, .dimensions = {2005, 1130},
         .couponNumber = {1700, 100}, .printCouponNumber = 1,
         .outerNumbers = 24,
         .widthRanges = {{5, 20}, {21, 30}, {31, 38}, {39, 48}},
         .sumRanges = {{21, 110}, {111, 140}, {141, 170}, {171, 279}},
         .recordSize = 128, .draws = 1043,
         .first = {"28/11/2026", 0, {3, 6, 31, 38, 41, 46}, {19, 0},
                   {{8, {97946, 10}}, {11, {5078, 203}}, {14, {99, 4343}}, {15, {2, 129016}}}, 0, 0}},
        {.stem = "demo535", .name = "Demo Five 5/35",
         .shapeText = "5 balls, 35 numbers", .lineSetFile = "Lotlines.535",
         .prizeFlags = Jackpot5p0 | Tier4p0 | Tier3p0 | Tier2p0,
         .highest = 35, .drawn = 5, .multiple = 0, .bonusBalls = 0, .separate = 0, .bonusSetSize = 0,
         .currency = "kr", .currencyBefore = 0, .money = "1,234,567 kr",
         .drawDays = 0x12, .weekDays = {1, 4},  // Monday and Thursday
         .gridCols = 7, .cell = {45, 45}, .boards = 8, .boardCols = 4, .boardStep = {380, 280},
         .margins = {120, 380}, .block = {30, 35}, .dimensions = {1675, 985},
         .couponNumber = {0, 0}, .printCouponNumber = 0,
         .outerNumbers = 20,
         .recordSize = 128, .draws = 1043,
         .first = {"26/11/2026", 0, {9, 14, 18, 21, 24, 0}, {0, 0},
                   {{5, {18421, 5}}, {8, {2115, 46}}, {11, {69, 819}}}, 1, 227302}},
        {.stem = "demo550", .name = "Demo Euro 5/50 + 2/12",
         .shapeText = "5 balls + 2 bonus balls, 50 numbers", .lineSetFile = "Lotlines.250",
         .prizeFlags = Jackpot5p2 | Tier5p1 | Tier5p0 | Tier4p2 | Tier4p1 | Tier4p0 | Tier3p2 | Tier3p1 |
                       Tier3p0 | Tier2p2 | Tier2p1 | Tier2p0 | Tier1p2,
         .highest = 50, .drawn = 5, .multiple = 0, .bonusBalls = 2, .separate = 1, .bonusSetSize = 12,
         .currency = "EUR", .currencyBefore = 0, .money = "1,234,567 EUR",
         .drawDays = 0, .weekDays = {2, 5},
         .gridCols = 10, .cell = {40, 40}, .boards = 5, .boardCols = 5, .boardStep = {460, 0},
         .margins = {100, 300}, .block = {25, 30}, .dimensions = {2440, 720},
         .couponNumber = {100, 100}, .printCouponNumber = 0,
         .bonusGridCols = 6, .bonusOffset = {80, 240},
         .outerNumbers = 26,
         .recordSize = 192, .draws = 1043,
         .first = {"27/11/2026", 0, {5, 7, 28, 36, 40, 0}, {2, 12},
                   {{4, {125430, 11}}, {5, {1172455, 4}}, {6, {471368, 6}}, {7, {23990, 33}},
                    {8, {77349, 15}}, {9, {32712, 30}}, {10, {1683, 176}}, {11, {1778, 222}},
                    {12, {771, 385}}, {13, {38, 5213}}, {14, {6, 66033}}, {15, {1, 693356}}},
                   0, 0}},
        {.stem = "demo659", .name = "Demo Lotto 6/59 Twice Daily",
         .shapeText = "6 balls, 59 numbers", .lineSetFile = "Lotlines.659",
         .prizeFlags = Jackpot6p0 | Tier5p0 | Tier4p0 | Tier3p0 | Tier2p0,
         .highest = 59, .drawn = 6, .multiple = 1, .bonusBalls = 0, .separate = 0, .bonusSetSize = 0,
         .currency = "NZ$", .currencyBefore = 1, .money = "NZ$1,234,567",
         .drawDays = 0, .weekDays = {3, 6},
         .gridCols = 10, .cell = {40, 40}, .boards = 6, .boardCols = 3, .boardStep = {450, 300},
         .margins = {150, 350}, .block = {25, 30}, .dimensions = {1550, 990},
         .couponNumber = {1300, 80}, .printCouponNumber = 1,
         .outerNumbers = 27,
         .recordSize = 128, .draws = 1565,
         .first = {"28/11/2026", 2, {7, 11, 19, 27, 30, 54}, {0, 0},
                   {{5, {840036, 1}}, {8, {88762, 10}}, {11, {4303, 192}}, {14, {64, 6480}}}, 0, 0}},
    };
    // clang-format on
    return demos;
}

// Lets gtest name a failing parameter by its stem instead of dumping the struct's bytes.
void PrintTo(const DemoLottery& lot, std::ostream* os) {
    *os << lot.stem;
}

class DemoDataTest : public testing::TestWithParam<DemoLottery> {};

// numberPositions holds x,y pairs for numbers 1..100, so number n uses entries 2(n-1) and
// 2(n-1)+1; number 1 reads entries 0 and 1.
XY NumberPosition(const BoardLayout& board, int n) {
    return {board.numberPositions[2 * (n - 1)], board.numberPositions[2 * (n - 1) + 1]};
}
// Same pairing for board slots 1..14 in boardPositions.
XY BoardPosition(const BoardLayout& board, int b) {
    return {board.boardPositions[2 * (b - 1)], board.boardPositions[2 * (b - 1) + 1]};
}

// Every mark of numbers 1..count on every board lies on the grid the lottery describes and on the coupon.
void ExpectBoard(const BoardLayout& board, int count, int cols, XY cell, XY margins, const DemoLottery& lot,
                 const CouponLayout& coupon) {
    EXPECT_EQ(board.TopLeftMargins[0], margins.x);
    EXPECT_EQ(board.TopLeftMargins[1], margins.y);
    EXPECT_EQ(board.reserved[0], 0);
    EXPECT_EQ(board.reserved[1], 0);
    // All 100 number slots are checked: slots past count must stay zero. Example, 6/49 with 7
    // columns and cell {45,40}: number 9 sits at (1*45, 1*40) = (45, 40).
    for (int n = 1; n <= 100; ++n) {
        const XY p = NumberPosition(board, n);
        const XY want = n <= count ? XY{(n - 1) % cols * cell.x, (n - 1) / cols * cell.y} : XY{};
        EXPECT_EQ(p.x, want.x) << "number " << n;
        EXPECT_EQ(p.y, want.y) << "number " << n;
    }
    // All 14 board slots are checked the same way. Example, 6/49 with 5 boards to a row and step
    // {360,330}: board 7 sits at (360, 330).
    for (int b = 1; b <= 14; ++b) {
        const XY p = BoardPosition(board, b);
        const XY want = b <= lot.boards ? XY{(b - 1) % lot.boardCols * lot.boardStep.x,
                                             (b - 1) / lot.boardCols * lot.boardStep.y}
                                        : XY{};
        EXPECT_EQ(p.x, want.x) << "board " << b;
        EXPECT_EQ(p.y, want.y) << "board " << b;
        // Unused board slots carry no marks to place on the coupon.
        if (b > lot.boards) continue;
        for (int n = 1; n <= count; ++n) {
            // The mark's coupon position is margins plus board offset plus number offset. Example,
            // 6/49 board 10, number 49: x = 150 + 1440 + 270 = 1860 and y = 420 + 330 + 240 = 990,
            // which with the block still fit 2005 by 1130.
            const int x = margins.x + p.x + NumberPosition(board, n).x;
            const int y = margins.y + p.y + NumberPosition(board, n).y;
            // ASSERT rather than EXPECT, so one misplaced board reports once instead of for each
            // of its numbers.
            ASSERT_TRUE(x >= 0 && x + coupon.Block[1] <= coupon.CouponDimensions[0] && y >= 0 &&
                        y + coupon.Block[0] <= coupon.CouponDimensions[1])
                << "board " << b << " number " << n << " lies off the coupon";
        }
    }
}

// Checks the definition block, the coupon layout, the outer-number tables and the range block of
// one demo .lot file.
TEST_P(DemoDataTest, LotteryFileHoldsTheDefinition) {
    const DemoLottery& lot = GetParam();
    const std::vector<std::uint8_t> bytes = ReadBytes(std::string(lot.stem) + ".lot");
    // The file is the definition block followed by the UserGroupRanges block, read at offset
    // LotteryDef::Size below.
    ASSERT_EQ(bytes.size(), LotteryFileSize);
    const std::span<const std::uint8_t, LotteryDef::Size> defBytes(bytes.data(), LotteryDef::Size);
    const LotteryDef def = LotteryDef::FromBytes(defBytes);

    EXPECT_TRUE(CheckLotteryDefinition(def, std::string(lot.stem) + ".lot"));
    EXPECT_EQ(def.Name.Text(), lot.name);
    EXPECT_NE(def.Name.Text().find("Demo"), std::string::npos);
    EXPECT_EQ(def.HistoryFileName.Text(), std::string(lot.stem) + ".hst");
    EXPECT_EQ(def.LotteryFileName(), std::string(lot.stem) + ".lot");
    EXPECT_LE(def.LotteryFileName().size(), 12u);
    EXPECT_EQ(def.PrizeFlags, lot.prizeFlags);
    EXPECT_EQ(def.HighestNumber, lot.highest);
    EXPECT_EQ(def.NumbersDrawn, lot.drawn);
    EXPECT_EQ(def.MultipleDailyDraws, lot.multiple);
    EXPECT_EQ(def.BonusBallsDrawn, lot.bonusBalls);
    EXPECT_EQ(def.SeparateBonusSet, lot.separate);
    EXPECT_EQ(def.BonusSetSize, lot.bonusSetSize);
    EXPECT_EQ(def.CurrencySign.Text(), lot.currency);
    EXPECT_EQ(def.CurrencyBeforeValue, lot.currencyBefore);
    EXPECT_EQ(FormatMoney(def, 1234567, true), lot.money);
    // The filter file name follows the highest number, e.g. "tessor.f49" for the 6/49 demo.
    EXPECT_EQ(def.FilterFileName.Text(), "tessor.f" + std::to_string(lot.highest));
    // DrawsInUse is 0 on disk; the workspace test expects every draw in use after opening.
    EXPECT_EQ(def.DrawsInUse, 0);
    EXPECT_EQ(def.WinningFilterDraws, 50);
    EXPECT_EQ(def.HotColdMargin, 10);
    EXPECT_EQ(def.DrawDays, lot.drawDays);
    // The record size follows from the definition: 192 for the lottery with its own bonus set, 128
    // for the others.
    EXPECT_EQ(def.HistoryRecordSize(), lot.recordSize);
    // Generic so one predicate serves the reserved arrays of several element types and the bonus
    // board tables.
    const auto zero = [](auto v) { return v == 0; };
    EXPECT_TRUE(std::all_of(def.reserved1.begin(), def.reserved1.end(), zero));
    EXPECT_TRUE(std::all_of(def.reserved2.begin(), def.reserved2.end(), zero));
    EXPECT_TRUE(std::all_of(def.reserved3.begin(), def.reserved3.end(), zero));
    // The reader keeps every byte: writing the record back gives the file's first block.
    const auto back = def.ToBytes();
    // Only back.size() bytes are compared, so the range block after the definition plays no part
    // here.
    EXPECT_TRUE(std::equal(back.begin(), back.end(), bytes.begin()));

    const CouponLayout& c = def.Coupon;
    EXPECT_EQ(c.boardsPerCoupon, lot.boards);
    EXPECT_EQ(c.CouponDimensions[0], lot.dimensions.x);
    EXPECT_EQ(c.CouponDimensions[1], lot.dimensions.y);
    EXPECT_EQ(c.Block[0], lot.block.x);
    EXPECT_EQ(c.Block[1], lot.block.y);
    EXPECT_EQ(c.printCharacter, 0);
    EXPECT_EQ(c.CouponNumber & 0xFFFF, lot.couponNumber.x);
    EXPECT_EQ(c.CouponNumber >> 16, lot.couponNumber.y);
    EXPECT_EQ(c.printCouponNumber, lot.printCouponNumber);
    {
        SCOPED_TRACE("main board");
        // The main board lays out numbers 1..highest.
        ExpectBoard(c.mainBoard, lot.highest, lot.gridCols, lot.cell, lot.margins, lot, c);
    }
    if (lot.separate) {
        SCOPED_TRACE("bonus board");
        // The bonus grid is placed by shifting the margins: for the 5/50 demo, {100,300} +
        // {80,240} gives {180,540}.
        const XY margins{lot.margins.x + lot.bonusOffset.x, lot.margins.y + lot.bonusOffset.y};
        ExpectBoard(c.bonusBoard, lot.bonusSetSize, lot.bonusGridCols, lot.cell, margins, lot, c);
    } else {
        // Without a separate bonus set the whole bonus board layout is zero.
        const auto& b = c.bonusBoard;
        EXPECT_TRUE(std::all_of(b.numberPositions.begin(), b.numberPositions.end(), zero));
        EXPECT_TRUE(std::all_of(b.boardPositions.begin(), b.boardPositions.end(), zero));
        EXPECT_TRUE(std::all_of(b.TopLeftMargins.begin(), b.TopLeftMargins.end(), zero));
    }

    // Outer numbers: those with a side on which the grid has no neighbouring number.
    const auto onGrid = [&](int row, int col) {
        return row >= 0 && col >= 0 && col < lot.gridCols && row * lot.gridCols + col < lot.highest;
    };
    int outer = 0;
    // Entry 0 stands for no number and must stay 0; entry n holds the flag for number n.
    EXPECT_EQ(c.outerFlags[0], 0);
    for (int n = 1; n <= 100; ++n) {
        const int row = (n - 1) / lot.gridCols, col = (n - 1) % lot.gridCols;
        // Example, 6/59 with 10 columns: the last row holds 51..59, so number 50 has nothing below
        // and is outer. Rows 2 to 5 keep 8 inner numbers each, 32 in all, leaving 59 - 32 = 27
        // outer.
        const bool isOuter = n <= lot.highest && (!onGrid(row - 1, col) || !onGrid(row + 1, col) ||
                                                  !onGrid(row, col - 1) || !onGrid(row, col + 1));
        EXPECT_EQ(c.outerFlags[n], isOuter ? 1 : 0) << "number " << n;
        outer += isOuter;
    }
    EXPECT_EQ(outer, lot.outerNumbers);
    std::int64_t sum = 0;
    // OuterGroupSizes[k] counts lines with exactly k outer numbers: choose k of the outer numbers
    // and the rest of the line from the inner ones. Example, 6/49 with k = 6: C(24,6) * C(25,0).
    for (int k = 0; k <= 6; ++k) {
        EXPECT_EQ(c.OuterGroupSizes[k], Combinations(k, lot.outerNumbers) *
                                            Combinations(lot.drawn - k, lot.highest - lot.outerNumbers))
            << "k = " << k;
        sum += c.OuterGroupSizes[k];
    }
    // Every line has some count of outer numbers, so the group sizes must add up to all lines.
    EXPECT_EQ(sum, DeriveValues(def).LineCount);
    EXPECT_TRUE(c.HasOuterInnerData());

    // The range block starts right after the definition block.
    const UserGroupRanges ranges =
        UserGroupRanges::FromBytes(std::span<const std::uint8_t, UserGroupRanges::Size>(
            bytes.data() + LotteryDef::Size, UserGroupRanges::Size));
    // Slots past the expected ranges must read as a zero Range.
    const auto expectRanges = [](const auto& got, const std::vector<UserGroupRanges::Range>& want) {
        for (std::size_t i = 0; i < got.size(); ++i) {
            const UserGroupRanges::Range w = i < want.size() ? want[i] : UserGroupRanges::Range{};
            EXPECT_EQ(got[i].lowest, w.lowest) << "range " << i;
            EXPECT_EQ(got[i].highest, w.highest) << "range " << i;
        }
    };
    expectRanges(ranges.width, lot.widthRanges);
    expectRanges(ranges.sum, lot.sumRanges);
    EXPECT_TRUE(std::all_of(ranges.reserved.begin(), ranges.reserved.end(), zero));
}

// Reads each history record with the reader the definition's record size selects and checks
// validity, round trip, order, dates, numbers and prize figures.
TEST_P(DemoDataTest, HistoryFileHoldsValidDrawsMostRecentFirst) {
    const DemoLottery& lot = GetParam();
    const std::vector<std::uint8_t> lotBytes = ReadBytes(std::string(lot.stem) + ".lot");
    ASSERT_EQ(lotBytes.size(), LotteryFileSize);
    const LotteryDef def = LotteryDef::FromBytes(
        std::span<const std::uint8_t, LotteryDef::Size>(lotBytes.data(), LotteryDef::Size));
    // The history file is found by the name stored in the definition, not by the stem.
    const std::vector<std::uint8_t> bytes = ReadBytes(def.HistoryFileName.Text());
    const std::size_t size = def.HistoryRecordSize();
    ASSERT_EQ(size, lot.recordSize);
    // The file must hold whole records only; a trailing partial record fails here.
    ASSERT_EQ(bytes.size() % size, 0u);
    ASSERT_EQ(bytes.size() / size, lot.draws);

    int previousKey = 0;
    int rollovers = 0, jackpots = 0;
    for (std::size_t i = 0; i < lot.draws; ++i) {
        const std::uint8_t* p = bytes.data() + i * size;
        // 128-byte records go through the packed reader, which expands them into the full record.
        const DrawRecord r =
            size == DrawRecord::Size
                ? DrawRecord::FromBytes(std::span<const std::uint8_t, DrawRecord::Size>(p, size))
                : DrawRecord::FromPackedBytes(std::span<const std::uint8_t, DrawRecord::PackedSize>(p, size));
        SCOPED_TRACE("record " + std::to_string(i) + " " + r.DateText());
        ASSERT_TRUE(CheckDrawRecord(r, def));
        if (size == DrawRecord::Size) {
            const auto back = r.ToBytes();
            // The round trip proves the reader keeps every byte of the record.
            ASSERT_TRUE(std::equal(back.begin(), back.end(), p));
        } else {
            const auto back = r.ToPackedBytes();
            ASSERT_TRUE(std::equal(back.begin(), back.end(), p));
        }

        // Strictly descending keys: most recent first, no duplicates.
        const int key = DrawKeyOf(r.DateText(), r.drawNumber, DateForm::DayFirst);
        // Dates the key cannot place give -1, so a positive key also proves the date parsed.
        ASSERT_GT(key, 0);
        if (i > 0) {
            ASSERT_LT(key, previousKey);
        }
        previousKey = key;
        // Lotteries with several draws a day number them 1 or 2; the others always use 0.
        if (lot.multiple) {
            ASSERT_TRUE(r.drawNumber == 1 || r.drawNumber == 2);
        } else {
            ASSERT_EQ(r.drawNumber, 0);
        }

        DateParts d;
        ASSERT_TRUE(ReadDate(r.DateText(), DateForm::DayFirst, &d));
        // Record dates must fall inside the span the generator writes.
        ASSERT_TRUE(d.year > 2016 || (d.year == 2016 && d.month == 12));
        ASSERT_TRUE(d.year < 2026 || (d.year == 2026 && d.month < 12));
        // WeekDay counts 0 for Sunday up to 6 for Saturday, matching weekDays.
        const int weekDay = WeekDay(d);
        ASSERT_NE(std::find(lot.weekDays.begin(), lot.weekDays.end(), weekDay), lot.weekDays.end());
        if (lot.drawDays != 0) {
            ASSERT_TRUE(lot.drawDays >> weekDay & 1);
        }

        // Only the first `drawn` numbers are compared; in a 5-ball lottery the sixth entry is not
        // checked.
        for (int k = 1; k < lot.drawn; ++k) ASSERT_LT(r.numbers[k - 1], r.numbers[k]);
        // A separate bonus set is stored ascending; bonus balls from the main set must not repeat
        // a drawn number.
        if (lot.separate) {
            ASSERT_LT(r.bonus[0], r.bonus[1]);
        } else {
            for (int b = 0; b < lot.bonusBalls; ++b) {
                ASSERT_EQ(std::count(r.numbers.begin(), r.numbers.end(), r.bonus[b]), 0);
            }
        }

        // Only the tiers the lottery pays carry figures; a tier without winners has no amount.
        for (int k = 0; k <= 6; ++k) {
            for (int b = 0; b <= 2; ++b) {
                // TierSlot gives a negative slot for pairs with no place in the record.
                const int slot = prize::TierSlot(k, b);
                if (slot < 0) continue;
                const DrawRecord::Tier& t = r.tiers[slot];
                ASSERT_GE(t.winners, 0);
                ASSERT_GE(t.amount, 0);
                if (!(def.PrizeFlags & prize::TierFlag(k, b))) {
                    ASSERT_EQ(t.winners, 0) << "slot " << slot;
                }
                if (t.winners == 0) {
                    ASSERT_EQ(t.amount, 0) << "slot " << slot;
                }
            }
        }
        // Jackpot winners and jackpot amount are zero together or non-zero together.
        ASSERT_EQ(r.jackpotWinners == 0, r.jackpotAmount == 0);
        // In these files a rollover is exactly a draw with no jackpot winner.
        ASSERT_EQ(IsRollover(r, def), r.jackpotWinners == 0);
        (r.jackpotWinners == 0 ? rollovers : jackpots) += 1;

        if (i == 0) {
            const FirstDraw& f = lot.first;
            EXPECT_EQ(r.DateText(), f.date);
            EXPECT_EQ(r.drawNumber, f.drawNumber);
            EXPECT_EQ(r.numbers, f.numbers);
            EXPECT_EQ(r.bonus, f.bonus);
            std::array<DrawRecord::Tier, DrawRecord::TierSlots> tiers{};
            // Fills the sparse expected tier list into a full table, leaving the other slots zero.
            for (const auto& [slot, tier] : f.tiers) tiers[slot] = tier;
            for (int s = 0; s < DrawRecord::TierSlots; ++s) {
                EXPECT_EQ(r.tiers[s].winners, tiers[s].winners) << "slot " << s;
                EXPECT_EQ(r.tiers[s].amount, tiers[s].amount) << "slot " << s;
            }
            EXPECT_EQ(r.jackpotWinners, f.jackpotWinners);
            EXPECT_EQ(r.jackpotAmount, f.jackpotAmount);
        }
    }
    // Each demo history holds both rolled-over and won jackpots.
    EXPECT_GT(rollovers, 0);
    EXPECT_GT(jackpots, 0);
}

// What run.sh does: a fresh working folder with the demo files, opened as at start-up.
TEST_P(DemoDataTest, OpensInAFreshWorkingFolderWithEveryDraw) {
    const DemoLottery& lot = GetParam();
    const std::filesystem::path dir =
        std::filesystem::path(testing::TempDir()) / (std::string("tessor_demo_open_") + lot.stem);
    // Clears anything left from an earlier run before the copy, since copy_file fails if the
    // target already exists.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string lotFile = std::string(lot.stem) + ".lot";
    for (const char* ext : {".lot", ".hst"})
        std::filesystem::copy_file(kUpdates / (std::string(lot.stem) + ext),
                                   dir / (std::string(lot.stem) + ext));

    // Fakes for the workspace's prompt, settings and clock; the prompt records any texts the
    // workspace shows.
    test::FakePrompt prompt;
    test::MemorySettings settings;
    test::FixedClock clock;
    Workspace ws(dir, prompt, settings, clock);
    // The definition is loaded and made current before OpenLottery reads the history.
    ASSERT_TRUE(ws.LoadLotteryDefinition(lotFile));
    ws.SetCurrentLotteryFile(lotFile);
    ASSERT_TRUE(ws.OpenLottery(false, nullptr, false));
    // Opening raised no prompt at all, so the demo data loads without warnings.
    EXPECT_TRUE(prompt.Texts().empty());
    EXPECT_EQ(ws.History().Count(), lot.draws);  // DrawDays, where set, names every draw day
    // The definition stores 0 draws in use, and after opening the workspace reports every draw.
    EXPECT_EQ(ws.DrawsInUse(), static_cast<int>(lot.draws));
    EXPECT_EQ(ws.WinningFilterDraws(), 50);
    // At is 1-based and position 1 is the most recent draw.
    EXPECT_EQ(ws.History().At(1).DateText(), lot.first.date);
    // All lines of `drawn` numbers from 1..highest; Combinations takes the count chosen first.
    EXPECT_EQ(ws.Derived().LineCount, Combinations(lot.drawn, lot.highest));
    EXPECT_EQ(ws.StatusShapeText(), lot.shapeText);
    EXPECT_EQ(ws.LineSetFileName(), lot.lineSetFile);
    // Demos without ranges expect 0 in the first width slot.
    EXPECT_EQ(ws.Ranges().width[0].lowest, lot.widthRanges.empty() ? 0 : lot.widthRanges[0].lowest);

    // The update server delivers only the definition block: such a file loads too, with empty ranges.
    std::filesystem::resize_file(dir / lotFile, LotteryDef::Size);
    ASSERT_TRUE(ws.LoadLotteryDefinition(lotFile));
    EXPECT_EQ(ws.Def().Name.Text(), lot.name);
    // With no range block the ranges come back empty, again without a prompt.
    ws.LoadUserGroupRanges();
    EXPECT_TRUE(ws.Ranges().width[0].IsEmpty());
    EXPECT_TRUE(ws.Ranges().sum[0].IsEmpty());
    EXPECT_TRUE(prompt.Texts().empty());
    // Reached only when every ASSERT above passed; a failed run leaves its folder for the next
    // run's remove_all.
    std::filesystem::remove_all(dir);
}

// Tests are named after the stem, e.g. Demo/DemoDataTest.LotteryFileHoldsTheDefinition/demo649.
INSTANTIATE_TEST_SUITE_P(Demo, DemoDataTest, testing::ValuesIn(Demos()),
                         [](const testing::TestParamInfo<DemoLottery>& info) {
                             return std::string(info.param.stem);
                         });

// The index names every demo lottery, and each one it names is there with its history.
TEST(DemoIndexTest, ListsEveryDemoLotteryWithItsFiles) {
    // Parses the update index: names listed under one section and the folder given for each
    // download key.
    const std::vector<std::uint8_t> bytes = ReadBytes("updates.txt");
    ASSERT_FALSE(bytes.empty());
    std::vector<std::string> listed;
    std::vector<std::string> paths;
    bool inList = false;
    // Each line is lowercased first, so section names and keys match regardless of case.
    for (std::string line : SplitLines(std::string(bytes.begin(), bytes.end()))) {
        std::transform(line.begin(), line.end(), line.begin(),
                       [](unsigned char ch) { return std::tolower(ch); });
        // Lines under two characters and lines starting with // are skipped.
        if (line.size() < 2 || line.rfind("//", 0) == 0) continue;
        if (line.find('[') != std::string::npos) {
            // Any bracketed line starts a section; names are collected only in the one section
            // compared here.
            inList = line == "[loadlots]2217";
            continue;
        }
        if (inList) listed.push_back(line);
        // Each of the three keys must appear once and name the updates folder.
        for (const char* key : {"lottery2=", "history2=", "history_full2="})
            if (line.rfind(key, 0) == 0) paths.push_back(line.substr(std::string(key).size()));
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"updates", "updates", "updates"}));

    std::vector<std::string> expected;
    for (const DemoLottery& lot : Demos()) expected.push_back(lot.stem);
    // The index must list exactly the demo stems, in the same order.
    EXPECT_EQ(listed, expected);
    for (const std::string& stem : listed) {
        // The stem plus ".lot" must stay within 12 characters.
        EXPECT_LE(stem.size() + 4, 12u) << stem;
        EXPECT_EQ(ReadBytes(stem + ".lot").size(), LotteryFileSize) << stem;
        EXPECT_FALSE(ReadBytes(stem + ".hst").empty()) << stem;
    }
}

}  // namespace
}  // namespace tessor
