// Draws typed in by hand, lottery definitions made in the settings dialog, and copies of working files.

#include <gtest/gtest.h>

#include <fmt/printf.h>

#include "lottery/draw_entry.h"
#include "lottery/edit_messages.h"
#include "lottery/lottery_settings.h"
#include "lottery/messages.h"
#include "lottery/working_file.h"
#include "lottery_samples.h"

namespace tessor::test {
namespace {

// Today is fixed at noon on 15 June 2024, so the future-date case (16/06/2024) gives the same
// result on any day the test runs.
const LocalDateTime Today{2024, 6, 15, 12, 0, 0};

// Fills a typed-in draw: date text, six main numbers, two bonus numbers (zero when absent) and a
// draw number that defaults to 0.
DrawEntry Entry(const char* date, std::array<int, 6> numbers, std::array<int, 2> bonus = {},
                int drawNumber = 0) {
    return DrawEntry{date, drawNumber, numbers, bonus};
}

// One entry check. An empty message means accepted, in which case the field is not looked at.
struct EntryCase {
    const char* what;
    LotteryDef def;
    DrawEntry entry;
    std::string message;  // empty: accepted
    EntryField field;
};

TEST(DrawEntry, EveryCheckGivesItsMessageAndField) {
    const LotteryDef d649 = SampleDef();                                // one bonus ball from the main set
    const LotteryDef d535 = SampleDef("t535.hst", 35, 5, 2, true, 12);  // two from a separate set of 12
    // Built with the final argument set to true, this definition is the one the draw-number cases
    // use.
    const LotteryDef multi = SampleDef("m649.hst", 49, 6, 0, false, 0, true);
    DrawHistory held;
    // One draw is held on 05/03/2005, which the duplicate case and the second-draw case run into.
    held.InsertDraw(SampleDraw("05/03/2005", {1, 2, 3, 4, 5, 6}, {7}), DateForm::DayFirst);
    const std::string exists = fmt::sprintf(msg::EntryExists, "05/03/2005");
    const EntryCase cases[] = {
        {"valid", d649, Entry("12/03/2005", {7, 3, 12, 44, 21, 9}, {8}), "", EntryField::Date},
        {"two-digit year", d649, Entry("05/03/05", {1, 2, 3, 4, 5, 6}, {7}), msg::YearFourDigits,
         EntryField::Date},
        {"before 1960", d649, Entry("31/12/1959", {1, 2, 3, 4, 5, 6}, {7}), msg::DateBefore1960,
         EntryField::Date},
        {"31 April", d649, Entry("31/04/2005", {1, 2, 3, 4, 5, 6}, {7}), msg::InvalidDate, EntryField::Date},
        {"29 February of a common year", d649, Entry("29/02/2005", {1, 2, 3, 4, 5, 6}, {7}), msg::InvalidDate,
         EntryField::Date},
        {"29 February of a leap year", d649, Entry("29/02/2004", {1, 2, 3, 4, 5, 6}, {7}), "",
         EntryField::Date},
        {"separator", d649, Entry("12-03-2005", {1, 2, 3, 4, 5, 6}, {7}), msg::InvalidDate, EntryField::Date},
        {"after 2038", d649, Entry("01/01/2039", {1, 2, 3, 4, 5, 6}, {7}), msg::InvalidDate,
         EntryField::Date},
        {"not a date", d649, Entry("", {1, 2, 3, 4, 5, 6}, {7}), msg::InvalidDate, EntryField::Date},
        {"future", d649, Entry("16/06/2024", {1, 2, 3, 4, 5, 6}, {7}), msg::FutureDate, EntryField::Date},
        {"duplicate", d649, Entry("05/03/2005", {1, 2, 3, 4, 5, 6}, {7}), exists, EntryField::Date},
        {"number above the highest", d649, Entry("12/03/2005", {1, 2, 50, 4, 5, 6}, {7}), msg::InvalidValue,
         EntryField::Number3},
        {"empty sixth number", d649, Entry("12/03/2005", {1, 2, 3, 4, 5, 0}, {7}), msg::InvalidValue,
         EntryField::Number6},
        {"missing bonus", d649, Entry("12/03/2005", {1, 2, 3, 4, 5, 6}, {0}), msg::InvalidValue,
         EntryField::Bonus1},
        {"same number twice", d649, Entry("12/03/2005", {1, 2, 3, 2, 5, 6}, {7}), msg::SameNumberTwice,
         EntryField::Number4},
        {"bonus equal to a main number", d649, Entry("12/03/2005", {1, 2, 3, 4, 5, 6}, {5}),
         msg::SameNumberTwice, EntryField::Bonus1},
        {"5/35: sixth field ignored", d535, Entry("12/03/2005", {1, 2, 3, 4, 5, 0}, {1, 2}), "",
         EntryField::Date},
        {"separate set: bonus may equal a main number", d535, Entry("12/03/2005", {1, 2, 3, 4, 5, 0}, {5, 2}),
         "", EntryField::Date},
        {"bonus above the bonus set", d535, Entry("12/03/2005", {1, 2, 3, 4, 5, 0}, {1, 13}),
         msg::InvalidValue, EntryField::Bonus2},
        {"two equal bonus balls", d535, Entry("12/03/2005", {1, 2, 3, 4, 5, 0}, {4, 4}), msg::SameNumberTwice,
         EntryField::Bonus2},
        {"draw number 0 of a multi-draw lottery", multi, Entry("12/03/2005", {1, 2, 3, 4, 5, 6}, {}, 0),
         msg::InvalidValue, EntryField::DrawNumber},
        {"second draw of a day held once", multi, Entry("05/03/2005", {1, 2, 3, 4, 5, 6}, {}, 2), "",
         EntryField::Date},
    };
    // Each case is checked against the same held history, the same day-first form and the same
    // fixed today.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DrawRecord out{};
        // std::nullopt means no held draw is being edited, so a clash with any held date counts.
        const auto error =
            CheckDrawEntry(c.entry, c.def, held, DateForm::DayFirst, Today, std::nullopt, &out);
        if (c.message.empty()) {
            // The streamed text is evaluated only when the expectation fails, which is exactly
            // when error holds a value.
            EXPECT_FALSE(error) << error->text;
        } else {
            // ASSERT stops the case before error is dereferenced when no error came back.
            ASSERT_TRUE(error);
            EXPECT_EQ(error->text, c.message);
            EXPECT_EQ(error->field, c.field);
        }
    }
}

TEST(DrawEntry, SortsTheNumbersAndLetsAnEditedDrawKeepItsDate) {
    const LotteryDef def = SampleDef();
    DrawHistory held;
    held.InsertDraw(SampleDraw("05/03/2005", {1, 2, 3, 4, 5, 6}, {7}), DateForm::DayFirst);
    DrawRecord out{};
    ASSERT_FALSE(CheckDrawEntry(Entry("12/03/2005", {7, 3, 12, 44, 21, 9}, {8}), def, held,
                                DateForm::DayFirst, Today, std::nullopt, &out));
    // The accepted numbers come back sorted ascending, whatever order they were typed in.
    EXPECT_EQ(out.numbers, (std::array<std::int16_t, 6>{3, 7, 9, 12, 21, 44}));
    EXPECT_EQ(out.DateText(), "12/03/2005");
    // The draw at position 1 may keep its own date; in the month-first form the same date reads 03/05.
    EXPECT_FALSE(CheckDrawEntry(Entry("5/3/2005", {1, 2, 3, 4, 5, 6}, {8}), def, held, DateForm::DayFirst,
                                Today, std::size_t{1}, &out));
    // The short form 5/3/2005 is written back with two-digit day and month.
    EXPECT_EQ(out.DateText(), "05/03/2005");
    // In the month-first form the same text reads as 12 March 2005, which is not held, and it is
    // written back as typed.
    ASSERT_FALSE(CheckDrawEntry(Entry("03/12/2005", {1, 2, 3, 4, 5, 6}, {8}), def, held, DateForm::MonthFirst,
                                Today, std::nullopt, &out));
    EXPECT_EQ(out.DateText(), "03/12/2005");
}

TEST(DrawEntry, AmountsReadTheirDigits) {
    LotteryDef def = SampleDef();
    def.CurrencySign.Set("$");
    def.CurrencyBeforeValue = 1;
    // Empty text and the word Rollover both read as zero.
    EXPECT_EQ(ParseAmount("", true, def), 0);
    EXPECT_EQ(ParseAmount("Rollover", true, def), 0);
    // The currency sign and thousands commas are skipped.
    EXPECT_EQ(ParseAmount("$1,234", true, def), 1234);
    // Reading and then formatting gives back the same text.
    EXPECT_EQ(FormatMoney(def, *ParseAmount("$1,234", true, def), true), "$1,234");
    // 2,000,000,000 is accepted and one more is refused.
    EXPECT_EQ(ParseAmount("2,000,000,000", false, def), 2000000000);
    EXPECT_FALSE(ParseAmount("2,000,000,001", false, def));
    // Eighteen digits are read in full, and refused.
    EXPECT_FALSE(ParseAmount("999999999999999999", false, def));
    // With this history file name and the second argument true, 1,234,500 reads as 12345. With
    // false it reads in full.
    def.HistoryFileName.Set("skr645.hst");
    EXPECT_EQ(ParseAmount("1,234,500", true, def), 12345);
    EXPECT_EQ(ParseAmount("1,234,500", false, def), 1234500);
}

TEST(DrawEntry, HistoryListForms) {
    LotteryDef def = SampleDef();
    def.CurrencySign.Set("$");
    def.CurrencyBeforeValue = 1;
    DrawRecord d = SampleDraw("05/03/2005", {1, 2, 3, 4, 5, 6}, {7});
    d.jackpotAmount = 2500000;
    // The line is the date padded with two spaces, then tab-separated two-digit numbers, the bonus
    // number, and the jackpot in money form.
    EXPECT_EQ(HistoryListLine(d, def), "05/03/2005  \t01\t02\t03\t04\t05\t06\t07\t$2,500,000");
    d.jackpotAmount = 0;
    d.tiers[14] = {2, 1000};  // 5+0 paid: a rollover
    EXPECT_EQ(HistoryListLine(d, def), "05/03/2005  \t01\t02\t03\t04\t05\t06\t07\tRollover");
    // With two bonus balls and draw number 2, the date gains -2, the bonus numbers share one
    // comma-joined column, and the amount column is empty.
    const LotteryDef two = SampleDef("t535.hst", 35, 5, 2, true, 12, true);
    DrawRecord t = SampleDraw("05/03/2005", {1, 2, 3, 4, 5}, {3, 9}, 2);
    EXPECT_EQ(HistoryListLine(t, two), "05/03/2005-2\t01\t02\t03\t04\t05\t03,09\t");
    // A zero bonus number is left out of the joined column.
    t.bonus[1] = 0;
    EXPECT_EQ(HistoryListLine(t, two), "05/03/2005-2\t01\t02\t03\t04\t05\t03\t");
    // With no bonus balls there is no bonus column, only the empty amount column.
    const LotteryDef none = SampleDef("t649.hst", 49, 6, 0);
    EXPECT_EQ(HistoryListLine(SampleDraw("05/03/2005", {1, 2, 3, 4, 5, 6}), none),
              "05/03/2005  \t01\t02\t03\t04\t05\t06\t");
}

TEST(LotterySettings, EveryCheckGivesItsMessage) {
    LotteryDef ok = NewLotteryDefaults();
    ok.Name.Set("My Lotto");
    LotteryDef unnamed = ok;
    unnamed.Name.Set("  ");
    LotteryDef noBonusPrize = ok;
    // These flags hold no tier with a bonus match, which the no-bonus-prize case needs.
    noBonusPrize.PrizeFlags = prize::Jackpot6p0 | prize::Tier3p0;
    LotteryDef bonusJackpot = noBonusPrize;
    // A definition whose only prize is the 6+1 jackpot still counts as having a bonus prize.
    bonusJackpot.PrizeFlags = prize::Jackpot6p1;
    // The names are compared without regard to case: "other lotto" clashes with "Other Lotto".
    const std::vector<std::string> others = {"Other Lotto", "my lotto 2"};
    struct Case {
        const char* what;
        LotteryDef def;
        std::string file;
        bool isNew, exists;
        std::string message;
    } cases[] = {
        {"valid", ok, "mylotto", true, false, ""},
        {"no name", unnamed, "mylotto", true, false, msg::EnterLotteryName},
        {"name in use",
         [&] {
             // A copy of the valid definition is renamed inside a lambda, so the case table can
             // hold it by value.
             LotteryDef d = ok;
             d.Name.Set("other lotto");
             return d;
         }(),
         "mylotto", true, false, msg::LotteryNameInUse},
        {"no file name", ok, "", true, false, msg::EnterLotteryFileName},
        {"path", ok, "../x", true, false, fmt::sprintf(msg::NotAFileName, "../x")},
        {"a dot of its own", ok, "a.b", true, false, fmt::sprintf(msg::NotAFileName, "a.b")},
        {"too long", ok, "ninechars", true, false, msg::LotteryFileNameTooLong},
        {"file exists", ok, "mylotto", true, true, fmt::sprintf(msg::LotteryFileExists, "mylotto.lot")},
        {"an existing lottery keeps its file", ok, "mylotto", false, true, ""},
        {"bonus balls without a bonus prize", noBonusPrize, "mylotto", true, false, msg::NoBonusPrizes},
        {"a bonus jackpot is a bonus prize", bonusJackpot, "mylotto", true, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto error = CheckLotterySettings(c.def, c.file, others, c.isNew, c.exists);
        // On failure the actual text is compared with an empty string when no error came back, so
        // a missing error shows up as a mismatch rather than a crash.
        if (c.message.empty())
            EXPECT_FALSE(error) << error->text;
        else
            EXPECT_EQ(error ? error->text : "", c.message);
    }
}

TEST(LotterySettings, OuterGroupSizesFollowTheFlags) {
    LotteryDef def = SampleDef();
    // Nine numbers are marked as outer: 1..7, 14 and 21.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 14, 21}) def.Coupon.outerFlags[n] = 1;
    def.Coupon.outerFlags[55] = 1;  // beyond the highest number: not counted
    // ComputeOuterGroupSizes counts only the outer flags up to the highest number, so the flag at
    // 55 changes nothing.
    ComputeOuterGroupSizes(def);
    std::int64_t total = 0;
    for (int k = 0; k <= 6; ++k) {
        // Group k holds C(9, k) * C(40, 6 - k) lines. For k = 0 that is 1 * 3,838,380.
        EXPECT_EQ(def.Coupon.OuterGroupSizes[k], Combinations(k, 9) * Combinations(6 - k, 40));
        total += def.Coupon.OuterGroupSizes[k];
    }
    // The groups together cover every line, C(49, 6) = 13,983,816.
    EXPECT_EQ(total, Combinations(6, 49));
    EXPECT_TRUE(def.Coupon.HasOuterInnerData());
}

TEST(CouponLayout, CoordinateTexts) {
    Point p;
    // "120, 45" gives x 120 and y 45. A single number reports MissingY, and empty text reports
    // Empty.
    EXPECT_EQ(ReadPair("120, 45", &p), PairStatus::Ok);
    EXPECT_EQ(p.x, 120);
    EXPECT_EQ(p.y, 45);
    EXPECT_EQ(ReadPair(" 7 ", &p), PairStatus::MissingY);
    EXPECT_EQ(ReadPair("", &p), PairStatus::Empty);

    std::array<std::int32_t, 200> positions{};
    // The third line "5" has no y, and the message names that line number, 3.
    EXPECT_EQ(ReadPositionLines("1, 2\n3, 4\n5", 1, 20, 3, positions),
              fmt::sprintf(msg::CoordinateMissing, 3));
    // CRLF line ends are accepted. Number 21's x lands at index 40 and number 23's y at index 45,
    // so each number n takes indexes 2*(n-1) and the one after.
    ASSERT_FALSE(ReadPositionLines("1, 2\r\n3, 4\r\n5, 6", 21, 20, 23, positions));
    EXPECT_EQ(positions[40], 1);
    EXPECT_EQ(positions[45], 6);
    // Formatting numbers 21 to 23 back gives the same pairs joined with LF.
    EXPECT_EQ(PositionLines(positions, 21, 3), "1, 2\n3, 4\n5, 6");
}

TEST(LotterySettings, DrawsThatNoLongerFitAreCounted) {
    const LotteryDef def = SampleDef();
    const auto bytes = HistoryBytes(def, {SampleDraw("12/03/2005", {1, 2, 3, 4, 5, 45}, {7}),
                                          SampleDraw("05/03/2005", {1, 2, 3, 4, 5, 6}, {7})});
    LotteryDef smaller = def;
    smaller.HighestNumber = 40;
    // Lowering the highest number to 40 leaves out the draw holding 45, which is one draw.
    EXPECT_EQ(DrawsNotFitting(bytes, def, smaller), 1);
    LotteryDef larger = def;
    larger.HighestNumber = 59;
    // Raising the highest number to 59 leaves both draws fitting.
    EXPECT_EQ(DrawsNotFitting(bytes, def, larger), 0);
    LotteryDef otherRecords = def;  // two bonus balls of their own: 192-byte records
    otherRecords.BonusBallsDrawn = 2;
    otherRecords.SeparateBonusSet = 1;
    otherRecords.BonusSetSize = 10;
    // A change of record layout makes every held draw count as not fitting.
    EXPECT_EQ(DrawsNotFitting(bytes, def, otherRecords), 2);
}

TEST(WorkingFile, PatternsAndSelectableNames) {
    const LotteryDef def = SampleDef();
    EXPECT_EQ(WorkingFileExtension(WorkingFileKind::Filter, def), ".f49");
    EXPECT_EQ(WorkingFileExtension(WorkingFileKind::Line, def), ".649");
    EXPECT_EQ(WorkingFileExtension(WorkingFileKind::Line, SampleDef("t.hst", 50, 5, 2, true, 10)), ".250");
    // Names longer than eight characters are dropped, and the extension is removed from those
    // kept.
    EXPECT_EQ(SelectableWorkingFiles({"tessor.f49", "eightchr.f49", "ninechars.f49"}),
              (std::vector<std::string>{"tessor", "eightchr"}));
}

TEST(WorkingFile, CopyIsExactAsksBeforeReplacingAndRefusesItself) {
    TempDir src, dst;
    FakePrompt prompt;
    std::vector<std::uint8_t> bytes(1000);
    // The byte values wrap modulo 256, giving a 1000-byte pattern that is not a run of equal
    // bytes.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
    WriteBytes(src.path / "tessor.f49", bytes);
    const auto target = dst.path / "copy.f49";
    // When the destination does not exist, the copy shows nothing and asks nothing.
    ASSERT_TRUE(CopyWorkingFile(src.path / "tessor.f49", target, prompt));
    EXPECT_EQ(ReadBytes(target), bytes);
    EXPECT_TRUE(prompt.shown.empty());

    // An existing destination is described and kept when the answer is No.
    WriteBytes(target, {1, 2, 3});
    prompt.answers = {Answer::No};
    EXPECT_FALSE(CopyWorkingFile(src.path / "tessor.f49", target, prompt));
    ASSERT_EQ(prompt.shown.size(), 1u);
    // The replacement question names the destination with its size, then the source with its size.
    EXPECT_NE(prompt.shown[0].text.find("Replace file:\t" + target.string() + "\n\t\t3 bytes  "),
              std::string::npos);
    EXPECT_NE(prompt.shown[0].text.find("With file:\t\t" + (src.path / "tessor.f49").string() +
                                        "?\n\t\t1000 bytes  "),
              std::string::npos);
    // Answering No leaves the three old bytes in place.
    EXPECT_EQ(ReadBytes(target), (std::vector<std::uint8_t>{1, 2, 3}));
    prompt.answers = {Answer::Yes};
    EXPECT_TRUE(CopyWorkingFile(src.path / "tessor.f49", target, prompt));
    EXPECT_EQ(ReadBytes(target), bytes);

    prompt.Clear();
    // A destination that differs only in letter case counts as the same file and is refused with
    // the copy-to-itself message.
    EXPECT_FALSE(CopyWorkingFile(src.path / "tessor.f49", src.path / "TESSOR.F49", prompt));
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{msg::CopyToItself});
    // The source is left unchanged by the refused copy.
    EXPECT_EQ(ReadBytes(src.path / "tessor.f49"), bytes);

    // A missing source is a reported file error, and nothing is written.
    prompt.Clear();
    EXPECT_FALSE(CopyWorkingFile(src.path / "none.f49", dst.path / "none.f49", prompt));
    // A missing source gives one beep, and no destination file is created.
    EXPECT_EQ(prompt.beeps, 1);
    EXPECT_FALSE(std::filesystem::exists(dst.path / "none.f49"));
}

class HistoryChangeTest : public WorkspaceTest {};

TEST_F(HistoryChangeTest, TheDrawsBarFollowsAnAddedDraw) {
    // Two draws are installed, then a third, later draw is inserted and saved.
    Install(def, {SampleDraw("12/03/2005", {1, 2, 3, 4, 5, 6}, {7}),
                  SampleDraw("05/03/2005", {1, 2, 3, 4, 5, 7}, {8})});
    ws->LoadHistory(false, false, true);
    ws->SetUpOpenedLottery(false, nullptr, false);
    ws->MutableHistory().InsertDraw(SampleDraw("19/03/2005", {1, 2, 3, 4, 5, 8}, {9}), ws->Form());
    ASSERT_TRUE(ws->SaveHistory());
    // HistoryChanged refreshes the draws bar from the saved history.
    ws->HistoryChanged();
    EXPECT_EQ(ws->Bar().totalDraws, 3);
    // The last entry of the use list names all three draws.
    EXPECT_EQ(ws->Bar().useEntries.back(), "All 3 Draws");
    ASSERT_EQ(ws->Bar().toList.size(), 3u);
    // The to list has one entry per draw, and the selected one is the added 19/03/2005 draw.
    EXPECT_EQ(ws->Bar().toList[static_cast<std::size_t>(ws->Bar().toSelected)].label, "19/03/2005");
}

}  // namespace
}  // namespace tessor::test
