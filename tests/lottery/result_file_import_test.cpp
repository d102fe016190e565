/*
 * Tests the reading of published lottery result files: finding the separator, any header or title
 * rows, the date order and the columns, then turning rows into draw records and reporting rows
 * that cannot be used. The pattern runs MakeDraws to get seeded made-up draws, writes them in a
 * published shape, and reads them back through ResultFileLines, DetectResultLayout,
 * SplitResultFile and ReadResultTable. The result must match records built by Expected.
 * ResultImportTest puts a workspace under this, so ImportResultFile can merge into a real history
 * file that a fresh workspace then reads back.
 */
#include "lottery/result_file_import.h"

#include <gtest/gtest.h>

#include <functional>

#include <fmt/format.h>

#include "lottery/workspace.h"
#include "lottery_samples.h"

namespace tessor::test {
namespace {

// Serves as "now" both for ReadResultTable and for the fixture's clock. The row dated in 2031,
// after this day, is reported as a bad date.
const LocalDateTime Today{2024, 6, 15, 12, 0, 0};

// A made-up draw as a result file carries it: numbers in the order drawn.
struct MadeDraw {
    DateParts date;
    std::vector<int> mains, bonus;
};

// The generator is a linear congruential step seeded from the shape, for example 49*7+0 = 343 for
// 6/49, so each shape gets its own fixed sequence. (seed >> 16) % max + 1 yields 1..max. Dates
// start at 6 January 2001 and move on by 3 and 4 days in turn, so forty draws span about four and
// a half months.
std::vector<MadeDraw> MakeDraws(const LotteryDef& def, int count, DateParts date = {6, 1, 2001}) {
    std::vector<MadeDraw> draws;
    unsigned seed = static_cast<unsigned>(def.HighestNumber * 7 + def.BonusSetSize);
    auto next = [&seed](int max) {
        // Unsigned arithmetic wraps modulo 2^32, which keeps the sequence well defined.
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(max)) + 1;
    };
    for (int i = 0; i < count; ++i) {
        MadeDraw d{date, {}, {}};
        // Draws again until the value is new to the list and not in avoid. The range must
        // therefore hold more values than are asked for, or the loop never ends.
        auto fresh = [&](std::vector<int>& into, int max, const std::vector<int>& avoid) {
            for (;;) {
                const int v = next(max);
                if (std::find(into.begin(), into.end(), v) == into.end() &&
                    std::find(avoid.begin(), avoid.end(), v) == avoid.end()) {
                    into.push_back(v);
                    return;
                }
            }
        };
        for (int k = 0; k < def.NumbersDrawn; ++k) fresh(d.mains, def.HighestNumber, {});
        for (int k = 0; k < def.BonusBallsDrawn; ++k)
            fresh(d.bonus, def.MaxBonusNumber(), def.SeparateBonusSet ? std::vector<int>{} : d.mains);
        draws.push_back(d);
        date.day += i % 2 == 0 ? 3 : 4;
        // Rolls over a month end. For example, 30 January plus 3 gives 33, past 31, so the date
        // becomes 2 February, and a December roll also moves the year on.
        if (date.day > DaysInMonth(date.month, date.year)) {
            date.day -= DaysInMonth(date.month, date.year);
            if (++date.month > 12) date.month = 1, ++date.year;
        }
    }
    return draws;
}

// Result files list numbers in drawn order, but the stored record holds them sorted. The bonus
// numbers keep their order, and the date is rendered day first. The draw number stays 0 even for
// shapes whose rows carry a running draw number.
DrawRecord Expected(const MadeDraw& d) {
    std::vector<int> mains = d.mains;
    std::sort(mains.begin(), mains.end());
    return SampleDraw(FormatDate(d.date, DateForm::DayFirst).c_str(), mains, d.bonus);
}

std::string Join(const std::vector<int>& v, const char* sep) {
    return fmt::format("{}", fmt::join(v, sep));
}
std::vector<int> Reversed(std::vector<int> v) {
    std::reverse(v.begin(), v.end());
    return v;
}
std::string Iso(const DateParts& d) {
    return fmt::format("{:04d}-{:02d}-{:02d}", d.year, d.month, d.day);
}
std::string MonthName(int m) {
    static const char* names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // m is 1-based, from 1 for January to 12.
    return names[m - 1];
}

TEST(ResultFileImport, PublishedShapesReadAsTheirDraws) {
    const LotteryDef l649 = SampleDef("r649.hst", 49, 6, 1);
    const LotteryDef l535 = SampleDef("r535.hst", 35, 5, 1);
    const LotteryDef l550 = SampleDef("r550.hst", 50, 5, 2, true, 12);
    const struct {
        const char* name;
        LotteryDef def;
        std::string header;
        std::function<std::string(const MadeDraw&, int)> row;
    } cases[] = {
        {"comma, header, ISO dates, ball set and machine columns", l649,
         "Draw Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball,Ball Set,Machine\n",
         [](const MadeDraw& d, int) { return fmt::format("{},{},{},3,Arthur", Iso(d.date), Join(d.mains, ","), d.bonus[0]); }},
        {"semicolon, German header, DD.MM.YYYY, amounts with decimal commas", l649,
         "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;Zusatzzahl;Spieleinsatz\n",
         [](const MadeDraw& d, int) {
             // The amount contains both dots and a comma. With ';' as the separator it stays in
             // one column, and that column is not read as a number of the draw.
             return fmt::format("{:02d}.{:02d}.{};{};{};1.234.567,50", d.date.day, d.date.month, d.date.year,
                                Join(d.mains, ";"), d.bonus[0]);
         }},
        {"tab, no header, MM/DD/YYYY", l649, "",
         [](const MadeDraw& d, int) {
             return fmt::format("{:02d}/{:02d}/{}\t{}\t{}", d.date.month, d.date.day, d.date.year, Join(d.mains, "\t"),
                                d.bonus[0]);
         }},
        {"blanks, no header, running draw number first, jackpot last (5/35+1)", l535, "",
         [](const MadeDraw& d, int i) {
             return fmt::format("{}  {}  {}  {}  1500000", 1001 + i, Iso(d.date), Join(d.mains, " "), d.bonus[0]);
         }},
        {"comma, no header, draw number from 1, two-digit years (5/35+1)", l535, "",
         [](const MadeDraw& d, int i) {
             // The year is written as two digits, so 2001 % 100 gives "01".
             return fmt::format("{},{:02d}/{:02d}/{:02d},{},{}", i + 1, d.date.day, d.date.month, d.date.year % 100,
                                Join(d.mains, ","), d.bonus[0]);
         }},
        {"quoted, columns reversed, month names, amounts with commas (5/50+2/12)", l550,
         "\"Lucky Star 2\",\"Lucky Star 1\",\"N5\",\"N4\",\"N3\",\"N2\",\"N1\",\"Draw Date\",\"Jackpot\"\n",
         [](const MadeDraw& d, int) {
             // The columns run backwards: second bonus, first bonus, mains from last to first,
             // then a DD-Mon-YYYY date and a quoted amount that contains commas.
             return fmt::format("\"{}\",\"{}\",\"{}\",\"{:02d}-{}-{}\",\"1,000,000\"", d.bonus[1], d.bonus[0],
                                Join(Reversed(d.mains), "\",\""), d.date.day, MonthName(d.date.month), d.date.year);
         }},
        {"a title line, then a header with short names, CR LF (5/50+2/12)", l550,
         "My lottery results, as published\r\nDate,N1,N2,N3,N4,N5,E1,E2\r\n",
         [](const MadeDraw& d, int) { return fmt::format("{},{},{}\r", Iso(d.date), Join(d.mains, ","), Join(d.bonus, ",")); }},
        {"UTF-8 mark, bare numbers as names, YYYYMMDD dates", l649, "\xEF\xBB\xBF" "Date,1,2,3,4,5,6,Bonus\n",
         [](const MadeDraw& d, int) {
             return fmt::format("{:04d}{:02d}{:02d},{},{}", d.date.year, d.date.month, d.date.day, Join(d.mains, ","),
                                d.bonus[0]);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto made = MakeDraws(c.def, 40);
        std::string text = c.header;
        std::vector<DrawRecord> expected;
        for (std::size_t i = 0; i < made.size(); ++i) {
            text += c.row(made[i], static_cast<int>(i)) + "\n";
            expected.push_back(Expected(made[i]));
        }
        const auto lines = ResultFileLines(text);
        const LayoutGuess guess = DetectResultLayout(lines, c.def);
        // The generated dates include days past 12, so only one of the day-first and month-first
        // readings fits and no question is raised.
        EXPECT_FALSE(guess.dateAmbiguous);
        std::vector<DrawRecord> draws;
        // DayFirst is the form in which the read records are built, and Today bounds the dates.
        const ResultImportReport report = ReadResultTable(SplitResultFile(lines, guess.layout.separator),
                                                          guess.layout, c.def, DateForm::DayFirst, Today, {}, &draws);
        EXPECT_EQ(report.unreadable, "");
        EXPECT_EQ(report.SkippedCount(), 0) << ImportReportText(report);
        EXPECT_EQ(draws, expected);
    }
}

TEST(ResultFileImport, DayAndMonthAreAskedOnlyWhenBothFitThroughout) {
    const LotteryDef def = SampleDef();
    std::string early, late;
    for (int m = 1; m <= 12; ++m) {
        // Both fields stay within 1..12 on every row; for m = 1 the row is "06/01/2010". Either
        // order fits throughout, so the order is left Unknown.
        early += fmt::format("{:02d}/{:02d}/2010,1,2,3,4,5,6,7\n", (m * 5) % 12 + 1, m);
        // The second field runs from 13 to 24, which fits only as a day, so the order settles on
        // month, day, year.
        late += fmt::format("{:02d}/{:02d}/2010,1,2,3,4,5,6,7\n", m, m + 12);  // the second field passes 12
    }
    const LayoutGuess ambiguous = DetectResultLayout(ResultFileLines(early), def);
    EXPECT_TRUE(ambiguous.dateAmbiguous);
    EXPECT_EQ(ambiguous.layout.dateOrder, DateOrder::Unknown);
    EXPECT_EQ(LayoutProblem(ambiguous.layout, def),
              "The dates can be read as DD/MM/YYYY or as MM/DD/YYYY: choose the date form.");
    const LayoutGuess clear = DetectResultLayout(ResultFileLines(late), def);
    EXPECT_FALSE(clear.dateAmbiguous);
    EXPECT_EQ(clear.layout.dateOrder, DateOrder::MonthDayYear);
    // The same day on both readings is no question either.
    EXPECT_FALSE(DetectResultLayout(ResultFileLines("05/05/2010,1,2,3,4,5,6,7\n"), def).dateAmbiguous);
}

TEST(ResultFileImport, TheOwnTextFormKeepsItsReader) {
    const LotteryDef def = SampleDef();
    const struct {
        std::string text;
        bool own;
    } cases[] = {
        {"Results\r\n12/03/2005 03 11 17 25 33 41 07\r\n19/03/2005 01 02 03 04 05 06 08\r\n", true},
        // Its lines with wrong numbers, which no column guess reads either: its reader says what is wrong.
        {std::string("26/03/2005 01 02\0 03 04 05 06 07 99\r\n", 38), true},
        {"12/03/2005,3,11,17,25,33,41,7\n", false},
        {"2005-03-12 3 11 17 25 33 41 7\n", false},
        {"12/03/2005 1234 3 11 17 25 33 41 7\n19/03/2005 1235 1 2 3 4 5 6 8\n", false},  // a draw number after the date
        {"03/13/2005 3 11 17 25 33 41 7\n03/19/2005 1 2 3 4 5 6 8\n", false},             // the other date form
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsOwnHistoryTextForm(c.text, def, DateForm::DayFirst, Today), c.own) << c.text;
}

// Leap years follow the Gregorian rule: 2024 and 2000 are leap years, while 2023 and 1900 are not.
// Two-digit years fall on either side of a pivot, so 24 reads as 2024 and 82 as 1982. Dates before
// 1960 are refused. A trailing time is ignored. A date written with a month name is read whatever
// order is asked for. A three-digit day, a missing year and an empty token all fail.
TEST(ResultFileImport, DatesAreRealCalendarDays) {
    using O = DateOrder;
    const struct {
        const char* token;
        O order;
        bool ok;
        DateParts date;
    } cases[] = {
        {"29/02/2024", O::DayMonthYear, true, {29, 2, 2024}},
        {"29/02/2023", O::DayMonthYear, false, {}},
        {"31/04/2024", O::DayMonthYear, false, {}},
        {"2024-02-30", O::YearMonthDay, false, {}},
        {"2000-02-29", O::YearMonthDay, true, {29, 2, 2000}},
        {"1900-02-29", O::YearMonthDay, false, {}},
        {"12/31/1999", O::MonthDayYear, true, {31, 12, 1999}},
        {"12/31/1999", O::DayMonthYear, false, {}},
        {"03.01.24", O::DayMonthYear, true, {3, 1, 2024}},
        {"03.01.82", O::DayMonthYear, true, {3, 1, 1982}},
        {"1959-12-31", O::YearMonthDay, false, {}},
        {"20240103", O::YearMonthDay, true, {3, 1, 2024}},
        {"2024-01-03T20:00:00", O::YearMonthDay, true, {3, 1, 2024}},
        {"2024-01-03 20:00", O::YearMonthDay, true, {3, 1, 2024}},
        {"Wed, 03 Jan 2024", O::MonthDayYear, true, {3, 1, 2024}},
        {"Jan 3, 2024", O::DayMonthYear, true, {3, 1, 2024}},
        {"31-Apr-2024", O::DayMonthYear, false, {}},
        {"3/1", O::DayMonthYear, false, {}},
        {"003/01/2024", O::DayMonthYear, false, {}},
        {"", O::DayMonthYear, false, {}},
    };
    for (const auto& c : cases) {
        DateParts d;
        EXPECT_EQ(ParseResultDate(c.token, c.order, &d), c.ok) << c.token;
        if (c.ok) {
            EXPECT_EQ(std::tie(d.day, d.month, d.year), std::tie(c.date.day, c.date.month, c.date.year)) << c.token;
        }
    }
}

TEST(ResultFileImport, ColumnListsSeparatorsAndQuotes) {
    // A quoted field keeps its separator, a doubled quote inside quotes becomes one quote, blanks
    // around fields are trimmed, and a trailing separator gives a last empty field.
    EXPECT_EQ(SplitResultRow("a, \"b,c\" ,\"say \"\"x\"\"\",", ','),
              (std::vector<std::string>{"a", "b,c", "say \"x\"", ""}));
    // With blank as the separator, runs of blanks and tabs count as one break, and leading or
    // trailing blanks add no field.
    EXPECT_EQ(SplitResultRow("  1\t 2   3 ", ' '), (std::vector<std::string>{"1", "2", "3"}));
    // ';' is chosen even though the data rows hold commas inside amounts.
    EXPECT_EQ(DetectSeparator({"Datum;Zahl 1;Zahl 2", "01.02.2003;1,5;7", "02.02.2003;2,5;9"}), ';');
    EXPECT_EQ(DetectSeparator({"01/02/2003 1 2 3 4 5 6"}), ' ');

    // A name's place in the list is its column index, and "-" skips a column. So n1 sits in column
    // 3 and n2 in column 2, b1 in 9 with no b2 (-1), and the 5+1 winners and amount in columns 10
    // and 11, both kept at tier slot 15.
    const auto columns = ParseColumnList("draw,date,n2,n1,-,n3,n4,n5,n6,b1,w5+1,a5+1,jw,ja");
    ASSERT_TRUE(columns);
    EXPECT_EQ(columns->drawNumber, 0);
    EXPECT_EQ(columns->date, 1);
    EXPECT_EQ(columns->mains[0], 3);
    EXPECT_EQ(columns->mains[1], 2);
    EXPECT_EQ(columns->bonus[0], 9);
    EXPECT_EQ(columns->bonus[1], -1);
    EXPECT_EQ(columns->winners[15], 10);
    EXPECT_EQ(columns->amounts[15], 11);
    // Asked for 15 columns when 14 are named, the text pads the unused last column with "-".
    EXPECT_EQ(ColumnListText(*columns, 15), "draw,date,n2,n1,-,n3,n4,n5,n6,b1,w5+1,a5+1,jw,ja,-");
    // A repeated name, a main number past six and an unknown name each make the whole list fail.
    EXPECT_FALSE(ParseColumnList("date,n1,n1"));
    EXPECT_FALSE(ParseColumnList("date,n7"));
    EXPECT_FALSE(ParseColumnList("date,x"));

    ResultFileLayout layout;
    layout.separator = '\t';
    layout.skipRows = 2;
    layout.dateOrder = DateOrder::MonthDayYear;
    layout.columns = *columns;
    std::size_t count = 0;
    // The layout goes into settings text and comes back out, with the column count returned
    // through the pointer.
    const auto back = LayoutFromSettingsText(LayoutSettingsText(layout, 14), &count);
    ASSERT_TRUE(back);
    EXPECT_EQ(count, 14u);
    EXPECT_EQ(back->separator, '\t');
    EXPECT_EQ(back->skipRows, 2);
    EXPECT_EQ(back->dateOrder, DateOrder::MonthDayYear);
    EXPECT_EQ(back->columns, *columns);
    EXPECT_FALSE(LayoutFromSettingsText("comma|x|dmy|date", nullptr));
}

class ResultImportTest : public WorkspaceTest {
  protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        // The base SetUp has already made the workspace. The fake clock is then set, so imports
        // see Today as the present.
        clock.now = Today;
    }
    void OpenWith(const LotteryDef& d, const std::vector<DrawRecord>& draws) {
        Install(d, draws);
        // True when the history holds a draw.
        EXPECT_EQ(ws->OpenLottery(false, nullptr, false), !draws.empty());
        // Clears the messages raised by the open, so later checks see only those from the import.
        prompt.Clear();
    }
    ResultImportReport Import(const std::string& text) {
        const auto lines = ResultFileLines(text);
        // Imports with the layout exactly as guessed, with no date form chosen by hand.
        return ImportResultFile(*ws, lines, DetectResultLayout(lines, ws->Def()).layout);
    }
};

TEST_F(ResultImportTest, MixedRowsGiveTheExactReport) {
    OpenWith(def, {SampleDraw("20/01/2024", {11, 12, 13, 14, 15, 16}, {17})});
    const std::string file =
        "Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus\n"
        "2024-01-03,1,2,3,4,5,6,7\n"
        "2023-02-29,1,2,3,4,5,6,7\n"
        "2024-01-06,1,2,3,4,5,50,7\n"
        "2024-01-10,1,2,3,4,5,5,7\n"
        "2024-01-13,1,2,3,4,5,,7\n"
        "2024-01-03,9,10,11,12,13,14,15\n"
        "\n"
        "2024-01-17,1,2,3,4,5,6,6\n"
        "2024-01-20,11,12,13,14,15,16,17\n"
        "2024-01-24,6,5,4,3,2,1,7\n"
        "2031-01-01,1,2,3,4,5,6,7\n"
        "2024-01-27,1,2,3,4,5\n";
    const ResultImportReport report = Import(file);
    // Row numbers count the header as row 1. The blank line is row 8 and is passed over without
    // being reported. The bonus 6 in row 9 repeats a main number. Of the two rows dated
    // 2024-01-03, only the first is added. The row listing 6,5,4,3,2,1 is added once sorted. The
    // 2024-01-20 row matches the held draw.
    EXPECT_EQ(ImportReportText(report),
              "Draws added: 2\n"
              "Already held (left as they are): 1\n"
              "Rows skipped: 8\n"
              "  bad date: 2\n"
              "    row 3: 2023-02-29,1,2,3,4,5,6,7\n"
              "    row 12: 2031-01-01,1,2,3,4,5,6,7\n"
              "  number out of range: 1\n"
              "    row 4: 2024-01-06,1,2,3,4,5,50,7\n"
              "  repeated number: 2\n"
              "    row 5: 2024-01-10,1,2,3,4,5,5,7\n"
              "    row 9: 2024-01-17,1,2,3,4,5,6,6\n"
              "  too few numbers: 2\n"
              "    row 6: 2024-01-13,1,2,3,4,5,,7\n"
              "    row 13: 2024-01-27,1,2,3,4,5\n"
              "  duplicate date: 1\n"
              "    row 7: 2024-01-03,9,10,11,12,13,14,15\n");
    // Saved, and read back as a fresh open reads it.
    Remake();
    ASSERT_TRUE(ws->LoadLotteryDefinition(def.LotteryFileName()));
    ASSERT_TRUE(ws->OpenLottery(false, nullptr, false));
    // History positions are 1-based with the newest first: 24/01 is first, the held 20/01 second
    // and 03/01 third.
    ASSERT_EQ(ws->History().Count(), 3u);
    EXPECT_EQ(ws->History().At(1), SampleDraw("24/01/2024", {1, 2, 3, 4, 5, 6}, {7}));
    EXPECT_EQ(ws->History().At(3), SampleDraw("03/01/2024", {1, 2, 3, 4, 5, 6}, {7}));
}

TEST_F(ResultImportTest, NothingReadableWritesNothingAndSaysWhy) {
    const auto held = SampleDraw("20/01/2024", {11, 12, 13, 14, 15, 16}, {17});
    OpenWith(def, {held});
    // The bytes are taken before any import, so each failed import can be shown to have written
    // nothing.
    const auto before = ReadBytes(File("t649.hst"));
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"Date,N1,N2,N3,N4,N5,N6,B\n2023-02-29,1,2,3,4,5,6,7\n2024-01-06,1,2,3,4,5,50,7\n",
         "No row of the file could be read as a draw."},
        // Not one real date: every row is reported as a bad date, not as a question of the date form.
        {"Date,N1,N2,N3,N4,N5,N6,B\n31/04/2023,1,2,3,4,5,6,7\n", "No row of the file could be read as a draw."},
        {"Date,N1,N2,N3\n2024-01-03,1,2,3\n",
         "The file has too few columns of numbers: this lottery draws 6 numbers and 1 bonus numbers."},
        {"just some words\nand more words\n", "No column of the file holds draw dates."},
        {"", "No column of the file holds draw dates."},
    };
    for (const auto& c : cases) {
        const ResultImportReport report = Import(c.file);
        EXPECT_EQ(report.unreadable, c.reason) << c.file;
        EXPECT_EQ(report.added, 0);
        EXPECT_NE(ImportReportText(report).find("Nothing was imported; the history is unchanged."), std::string::npos);
    }
    EXPECT_EQ(ReadBytes(File("t649.hst")), before);
    EXPECT_EQ(ws->History().Count(), 1u);
    // Only draws already held: nothing new, nothing written, and that is no failure.
    const ResultImportReport held1 = Import("Date,N1,N2,N3,N4,N5,N6,B\n2024-01-20,16,15,14,13,12,11,17\n");
    EXPECT_EQ(held1.unreadable, "");
    EXPECT_EQ(held1.alreadyHeld, 1);
    EXPECT_EQ(ReadBytes(File("t649.hst")), before);
}

TEST_F(ResultImportTest, CsvExportImportsBackToTheSameDraws) {
    // Several draws a day, a separate set of two bonus balls and amounts in the 192-byte records.
    const LotteryDef euro = SampleDef("e550.hst", 50, 5, 2, true, 12, true);
    std::vector<DrawRecord> draws;
    for (const auto& d : MakeDraws(euro, 30)) {
        DrawRecord r = Expected(d);
        // The draw number is 1 or 2 by the parity of the day, and the prize fields are filled so
        // the export and import have to carry them too.
        r.drawNumber = 1 + d.date.day % 2;
        r.tiers[16] = {3, 70000 + d.date.day};
        r.tiers[0] = {100, 4};
        r.jackpotWinners = d.date.day % 3;
        r.jackpotAmount = 1000000 * d.date.month;
        draws.push_back(r);
    }
    OpenWith(euro, draws);
    const auto held = ws->History().Entries();
    ASSERT_EQ(held.size(), draws.size());
    FileError error;
    ASSERT_TRUE(ExportHistoryCsv(*ws, File("out.csv"), &error));
    const auto bytes = ReadBytes(File("out.csv"));
    const std::string text(bytes.begin(), bytes.end());
    // The header's first 53 characters name the date, draw number, five balls and the first bonus,
    // in that order.
    EXPECT_EQ(text.substr(0, 53), "Date,Draw,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Bonus 1,");

    // Reinstalls the same lottery with an empty history, so the import starts from nothing; the
    // open is expected to fail for lack of draws.
    OpenWith(euro, {});
    const ResultImportReport report = Import(text);
    EXPECT_EQ(report.added, static_cast<int>(draws.size())) << ImportReportText(report);
    EXPECT_EQ(report.SkippedCount(), 0);
    EXPECT_EQ(ws->History().Entries().size(), held.size());
    // Records are compared one by one in history order, prizes and draw numbers included.
    for (std::size_t i = 0; i < held.size() && i < ws->History().Count(); ++i)
        EXPECT_EQ(ws->History().Entries()[i].record, held[i].record) << i;
    // A second time every draw is already held.
    EXPECT_EQ(Import(text).alreadyHeld, static_cast<int>(draws.size()));
}

}  // namespace
}  // namespace tessor::test
