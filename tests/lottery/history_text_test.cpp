/*
 * Tests reading and writing draw history as plain text. ParseImportDate and ParseImportLine are
 * checked against tables of tokens and lines with the status or kind each must yield, and
 * ImportFormatText against its exact wording. The HistoryTextTest fixture opens a workspace on
 * sample draws and drives ExportHistory and ImportHistory through it. Its prompt replays scripted
 * choices and answers and records every message shown, so each test can assert both the dialog
 * sequence and the exact bytes of the history file. The clock is pinned to Today, which decides
 * which dates count as future.
 */
#include "lottery/history_text.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "lottery/messages.h"
#include "lottery_samples.h"

namespace tessor::test {
namespace {

namespace fs = std::filesystem;

// Noon on 15 June 2024: the parsers and the fixture clock compare dates against it, so 15/06/2024
// is accepted and 16/06/2024 is Future.
const LocalDateTime Today{2024, 6, 15, 12, 0, 0};

// The two-digit year cases show 60 read as 1960 and accepted, 41 read as 1941 and rejected as
// Invalid, and 40 read as 2040 and so Future.
TEST(ParseImportDate, FormsYearsAndLimits) {
    const LotteryDef plain = SampleDef();
    // The trailing true gives the form with several draws a day, whose tokens must carry a "-n"
    // draw number of at least 1, as the last four cases require.
    const LotteryDef multi = SampleDef("m649.hst", 49, 6, 1, false, 0, true);
    using S = ImportDateStatus;
    // text is the normalised token, with zero-padded day and month and a four-digit year, and
    // drawNumber is the "-n" suffix; both are checked only when status is Ok.
    const struct {
        const char* token;
        DateForm form;
        bool multi;
        S status;
        const char* text;
        int drawNumber;
    } cases[] = {
        {"12/03/2005", DateForm::DayFirst, false, S::Ok, "12/03/2005", 0},
        {"3/12/2005", DateForm::MonthFirst, false, S::Ok, "03/12/2005", 0},
        {"12/3/05", DateForm::DayFirst, false, S::Ok, "12/03/2005", 0},
        {"01/01/60", DateForm::DayFirst, false, S::Ok, "01/01/1960", 0},
        {"01/01/41", DateForm::DayFirst, false, S::Invalid, "", 0},  // 1941
        {"01/01/40", DateForm::DayFirst, false, S::Future, "", 0},   // 2040
        {"16/06/2024", DateForm::DayFirst, false, S::Future, "", 0},
        {"15/06/2024", DateForm::DayFirst, false, S::Ok, "15/06/2024", 0},
        {"31/04/2005", DateForm::DayFirst, false, S::Invalid, "", 0},
        // Only real dates: 29/02/2005 would share its draw key with 01/03/2005.
        {"29/02/2005", DateForm::DayFirst, false, S::Invalid, "", 0},
        {"29/02/2004", DateForm::DayFirst, false, S::Ok, "29/02/2004", 0},
        {"30/02/2004", DateForm::DayFirst, false, S::Invalid, "", 0},
        {"12-03-2005", DateForm::DayFirst, false, S::Invalid, "", 0},
        {"12/13/2005", DateForm::DayFirst, false, S::Invalid, "", 0},
        {"12/03", DateForm::DayFirst, false, S::Invalid, "", 0},
        {"12/03/-5", DateForm::DayFirst, false, S::Invalid, "", 0},
        {"99999999999/03/2005", DateForm::DayFirst, false, S::Invalid, "", 0},
        {"05/03/2005-2", DateForm::DayFirst, true, S::Ok, "05/03/2005-2", 2},
        {"05/03/2005", DateForm::DayFirst, true, S::Invalid, "", 0},
        {"05/03/2005-0", DateForm::DayFirst, true, S::Invalid, "", 0},
        {"05/03/2005-", DateForm::DayFirst, true, S::Invalid, "", 0},
    };
    // out is compared only for Ok cases, so a failed parse may leave it in any state.
    for (const auto& c : cases) {
        ImportDate out;
        EXPECT_EQ(ParseImportDate(c.token, c.multi ? multi : plain, c.form, Today, &out), c.status)
            << c.token;
        if (c.status == S::Ok) {
            EXPECT_EQ(out.text, c.text) << c.token;
            EXPECT_EQ(out.drawNumber, c.drawNumber) << c.token;
        }
    }
}

TEST(ParseImportLine, NumbersAmountsAndLinesThatAreNotDraws) {
    const LotteryDef def = SampleDef();  // 6 from 49 with one bonus ball from the main set
    using K = ImportLine::Kind;
    // 23 zero amounts: with " 5" appended they make the 24 amounts a one-bonus lottery takes,
    // while 23 alone, or 3, is InvalidPayout, so the amount list must be absent or complete.
    const std::string zeros23 = " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
    const struct {
        std::string line;
        K kind;
    } cases[] = {
        {"12/03/2005 03 11 17 25 33 41 07", K::Draw},
        {"12/03/2005 03 11 17 25 33 50 07", K::InvalidNumbers},
        {"12/03/2005 03 11 17 25 33 41", K::InvalidNumbers},
        {"12/03/2005 03 11 17 25 33 41 0", K::InvalidNumbers},
        {"12/03/2005 03 11 17 25 x 41 07", K::InvalidNumbers},
        {"12/03/2005 03 03 17 25 33 41 07", K::InvalidNumbers},
        {"12/03/2005 03 11 17 25 33 41 07" + zeros23 + " 5", K::Draw},
        {"12/03/2005 03 11 17 25 33 41 07" + zeros23, K::InvalidPayout},
        {"12/03/2005 03 11 17 25 33 41 07 1 2 3", K::InvalidPayout},
        {"12/03/2005 03 11 17 25 33 41 07" + zeros23 + " -5", K::InvalidPayout},
        {"12/03/2005 03 11 17 25 33 41 07" + zeros23 + " 9999999999", K::InvalidPayout},
        {"31/04/2005 03 11 17 25 33 41 07", K::InvalidDate},
        {"12/03/2030 03 11 17 25 33 41 07", K::FutureDate},
        {"Date       Numbers", K::NotADraw},
        {"0/03/2005 03 11 17 25 33 41 07", K::NotADraw},
        {"12/3/05 1 2", K::InvalidNumbers},
        {"12/3/05 1", K::NotADraw},  // shorter than 10 characters
        {"12/3/05", K::NotADraw},
        {"", K::NotADraw},
    };
    // Each line is judged on its own, so the whole table shares one definition and the fixed
    // Today; "0/03/2005" counts as NotADraw rather than InvalidDate, while "12/3/05 1 2", at 11
    // characters, is long enough to be read as a draw with bad numbers.
    for (const auto& c : cases)
        EXPECT_EQ(ParseImportLine(c.line, def, DateForm::DayFirst, Today).kind, c.kind) << c.line;

    // Numbers in any order are stored sorted; the 24 amounts fill the packed tier slots in order.
    std::string amounts;
    // Amounts 10, 20, ... 240 pair up as winners then amount. The first eleven pairs fill the tier
    // slots this shape uses: pair 0 goes to slot 0, pair 1 to slot 2, and pair 10 (210, 220) to
    // slot 15. The twelfth pair (230, 240) is the jackpot.
    for (int i = 1; i <= 24; ++i) amounts += fmt::format(" {}", i * 10);
    const ImportLine line =
        ParseImportLine("\t12/03/2005  41 03 33 17 25 11 07" + amounts, def, DateForm::DayFirst, Today);
    ASSERT_EQ(line.kind, K::Draw);
    EXPECT_EQ(line.record.DateText(), "12/03/2005");
    EXPECT_EQ(line.record.numbers, (std::array<std::int16_t, 6>{3, 11, 17, 25, 33, 41}));
    // The bonus array always has two entries; with one bonus ball the second stays 0.
    EXPECT_EQ(line.record.bonus, (std::array<std::int16_t, 2>{7, 0}));
    EXPECT_EQ(line.record.tiers[0].winners, 10);
    EXPECT_EQ(line.record.tiers[2].amount, 40);
    EXPECT_EQ(line.record.tiers[15].amount, 220);
    EXPECT_EQ(line.record.jackpotWinners, 230);
    EXPECT_EQ(line.record.jackpotAmount, 240);
    // The key is derived from the date text and draw number 0, the value a lottery with one draw a
    // day uses.
    EXPECT_EQ(line.key, DrawKeyOf("12/03/2005", 0, DateForm::DayFirst));

    // A separate set of bonus balls has its own bound.
    const LotteryDef euro = SampleDef("e550.hst", 50, 5, 2, true, 12);
    EXPECT_EQ(ParseImportLine("11/03/2005 01 02 03 04 50 11 12", euro, DateForm::DayFirst, Today).kind,
              K::Draw);
    EXPECT_EQ(ParseImportLine("11/03/2005 01 02 03 04 50 11 13", euro, DateForm::DayFirst, Today).kind,
              K::InvalidNumbers);
}

// The wording changes with the bonus count and with the "-d" draw-number form, and each message is
// compared character for character, punctuation included.
TEST(ImportFormatText, ByShapeAndDateForm) {
    EXPECT_EQ(
        ImportFormatText(SampleDef(), DateForm::DayFirst),
        "Lottery data can be imported from a text file using the following format:\n\nDD/MM/YYYY n1 n2 n3 n4 "
        "n5 "
        "n6 Bn\n\nwhere DD/MM/YYYY is the date of the draw,\nn1, n2... are the numbers drawn,\nand Bn is the "
        "bonus number.");
    EXPECT_EQ(
        ImportFormatText(SampleDef("m535.hst", 35, 5, 0, false, 0, true), DateForm::MonthFirst),
        "Lottery data can be imported from a text file using the following format:\n\nMM/DD/YYYY-d n1 n2 n3 "
        "n4 "
        "n5\n\nwhere MM/DD/YYYY is the date of the draw,\nd is the daily draw number,\nand n1, n2... are the "
        "numbers drawn.");
    EXPECT_EQ(ImportFormatText(SampleDef("e550.hst", 50, 5, 2, true, 12), DateForm::DayFirst),
              "Lottery data can be imported from a text file using the following format:\n\nDD/MM/YYYY n1 n2 "
              "n3 n4 n5 "
              "B1 B2\n\nwhere DD/MM/YYYY is the date of the draw,\nn1, n2... are the numbers drawn\nand B1 "
              "and B2 are "
              "the bonus numbers.");
}

// Workspace fixture whose prompt fake records shown texts, options, icons, buttons and beeps, and
// answers from the scripted lists choices and answers.
class HistoryTextTest : public WorkspaceTest {
  protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        // Pinning the clock makes the future-date checks in ImportHistory deterministic.
        clock.now = Today;
    }
    // Install writes the definition and draws, then the lottery is opened. prompt.Clear drops
    // anything shown while opening, so each test counts only the messages its own calls produce.
    void OpenWith(const LotteryDef& d, const std::vector<DrawRecord>& draws) {
        Install(d, draws);
        ASSERT_TRUE(ws->OpenLottery(false, nullptr, false));
        prompt.Clear();
    }
    // Writes raw bytes so tests control line endings exactly: CRLF, bare LF or no final newline.
    void WriteText(const std::string& name, const std::string& text) {
        WriteBytes(File(name), std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    std::string ReadText(const std::string& name) {
        auto b = ReadBytes(File(name));
        return {b.begin(), b.end()};
    }
    // The 12/03 draw carries tier slot 2 and a jackpot and the 05/03 draw has no amounts, so an
    // export must show both a filled and an empty amount list.
    std::vector<DrawRecord> TwoDraws() {
        auto a = SampleDraw("12/03/2005", {3, 11, 17, 25, 33, 41}, {7});
        a.tiers[2] = {1000, 5};
        a.jackpotWinners = 1;
        a.jackpotAmount = 2500000;
        return {a, SampleDraw("05/03/2005", {1, 2, 3, 4, 5, 6}, {9})};
    }
    // Summary text shown after every import that completes; the double space is part of the
    // expected string.
    std::string Imported(int n) { return fmt::format("Imported data  for {} lottery draws.", n); }
};

TEST_F(HistoryTextTest, ExportWritesTheImportFormWithCrLf) {
    OpenWith(def, TwoDraws());
    EXPECT_EQ(ExportFileNameFor(ws->Def()), "t649.txt");
    FileError error;
    ASSERT_TRUE(ExportHistory(*ws, File("out.txt"), &error));
    auto zeros = [](int n) {
        std::string z;
        for (int i = 0; i < n; ++i) z += " 0";
        return z;
    };
    // First draw: slot 0 gives "0 0", slot 2 gives "1000 5", then 18 zeros (nine empty pairs) and
    // the jackpot pair, 24 values in all. The second draw has 24 zeros. Each line ends in CRLF.
    EXPECT_EQ(ReadText("out.txt"), "12/03/2005 03 11 17 25 33 41 07 0 0 1000 5" + zeros(18) +
                                       " 1 2500000\r\n" + "05/03/2005 01 02 03 04 05 06 09" + zeros(24) +
                                       "\r\n");

    // Several draws a day carry "-n"; a separate set of two bonus balls has 40 amounts.
    LotteryDef euro = SampleDef("e550.hst", 50, 5, 2, true, 12, true);
    auto d = SampleDraw("11/03/2005", {1, 2, 3, 4, 50}, {11, 12}, 2);
    d.tiers[16] = {3, 70000};
    // With two bonus balls there are 20 pairs. The 32 zeros are the 16 pairs before slot 16, and
    // the final 6 are three more pairs. ExportLine returns a single line with no line ending.
    EXPECT_EQ(ExportLine(d, euro), "11/03/2005-2 01 02 03 04 50 11 12" + zeros(32) + " 3 70000" + zeros(6));
}

TEST_F(HistoryTextTest, ReimportingAnExportMeetsEveryLineAsADuplicate) {
    OpenWith(def, TwoDraws());
    FileError error;
    ASSERT_TRUE(ExportHistory(*ws, File("out.txt"), &error));
    const auto history = ReadBytes(File("t649.hst"));

    // Choice index 2 is "Reject all duplicate entries" in the option list below. It covers the
    // second duplicate as well, so only one question appears before the summary.
    prompt.choices = {2};  // reject all
    const ImportResult r = ImportHistory(*ws, File("out.txt"));
    EXPECT_EQ(r.status, ImportResult::Status::Imported);
    EXPECT_EQ(r.imported, 0);
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[0].text, "An entry for 12/03/2005 already exists.");
    EXPECT_EQ(prompt.shown[0].options,
              (std::vector<std::string>{"&Accept the new entry", "Accept all &duplicate entries",
                                        "&Reject all duplicate entrties", "&Cancel history import"}));
    EXPECT_EQ(prompt.shown[1].text, Imported(0));
    EXPECT_EQ(prompt.shown[1].icon, Icon::Information);
    // When nothing is imported, the history file is left byte for byte as it was.
    EXPECT_EQ(ReadBytes(File("t649.hst")), history);
    EXPECT_EQ(ws->History().Count(), 2u);

    // Accepting all replaces the draws with their exported copies: the file comes out the same.
    prompt.Clear();
    // Choice 1 accepts every duplicate after a single question. The identical file afterwards
    // shows export then import loses nothing from either draw.
    prompt.choices = {1};
    EXPECT_EQ(ImportHistory(*ws, File("out.txt")).imported, 2);
    EXPECT_EQ(prompt.Texts(),
              (std::vector<std::string>{"An entry for 12/03/2005 already exists.", Imported(2)}));
    EXPECT_EQ(ReadBytes(File("t649.hst")), history);
}

// The header and blank lines are NotADraw and are passed over without a question, and mixed CRLF
// and LF endings plus a missing final newline are all read.
TEST_F(HistoryTextTest, AcceptedLinesAreSavedSortedAndReplaceTheirDuplicates) {
    OpenWith(def, TwoDraws());
    WriteText("in.txt",
              "Draw results\r\n"
              "\r\n"
              "19/03/2005 41 33 25 17 11 03 07\r\n"
              "12/03/2005 01 02 03 04 05 06 08\n"
              "26/03/2005 10 20 30 40 45 49 01");
    // Choice 0 accepts just this duplicate. The replaced draw counts toward the 3 imported.
    prompt.choices = {0};  // accept the new 12/03
    const ImportResult r = ImportHistory(*ws, File("in.txt"));
    EXPECT_EQ(r.status, ImportResult::Status::Imported);
    EXPECT_EQ(r.imported, 3);
    EXPECT_EQ(prompt.Texts(),
              (std::vector<std::string>{"An entry for 12/03/2005 already exists.", Imported(3)}));

    // Rebuilding the workspace and reloading from disk proves the accepted draws were written to
    // the file, not only kept in memory.
    Remake();
    ASSERT_TRUE(ws->LoadLotteryDefinition("t649.lot"));
    ws->LoadHistory(false, false, true);
    // At counts from 1 with the latest date first: 26/03, 19/03 (its numbers stored sorted), then
    // the replaced 12/03, and 05/03 last.
    ASSERT_EQ(ws->History().Count(), 4u);
    EXPECT_EQ(ws->History().At(1).DateText(), "26/03/2005");
    EXPECT_EQ(ws->History().At(2).numbers, (std::array<std::int16_t, 6>{3, 11, 17, 25, 33, 41}));
    EXPECT_EQ(ws->History().At(3).bonus[0], 8) << "the accepted duplicate replaced the old draw";
    // The replacing line had no amounts, so the old jackpot is gone rather than merged.
    EXPECT_EQ(ws->History().At(3).jackpotAmount, 0);
}

TEST_F(HistoryTextTest, BadLinesAreAskedAboutAndSkippedOrEndTheImportWithNothingChanged) {
    OpenWith(def, TwoDraws());
    const auto history = ReadBytes(File("t649.hst"));
    // Five lines: four bad ones, each asked about in turn, and a good 02/04 line last, which is
    // the only one that can be imported.
    const std::string badDate = "31/04/2005 03 11 17 25 33 41 07";
    const std::string future = "16/06/2024 03 11 17 25 33 41 07";
    const std::string badNumbers = "19/03/2005 03 11 17 25 33 50 07";
    const std::string badPayout = "26/03/2005 03 11 17 25 33 41 07 1 2 3";
    WriteText("in.txt", badDate + "\r\n" + future + "\r\n" + badNumbers + "\r\n" + badPayout +
                            "\r\n02/04/2005 03 11 17 25 33 41 07\r\n");

    // The future line produces two messages: the notice, which takes no scripted answer, and then
    // the OK/Cancel question.
    const std::string tail = "\nSelect OK to continue or Cancel to abort data import.";
    const std::vector<std::string> questions = {
        "The line:\n\n" + badDate + "\nhas an invalid date and will be ignored." + tail,
        "You cannot enter a result for a future date.",
        "The line:\n\n" + future + "\nhas an invalid date and will be ignored." + tail,
        "The line:\n\n" + badNumbers + "\ncontains invalid numbers and will be ignored." + tail,
        "The line:\n\n" + badPayout + "\ncontains invalid payout values and will be ignored." + tail,
    };
    // Cancel at each question in turn: the import ends and nothing changes.
    for (std::size_t cancelAt = 0; cancelAt < 4; ++cancelAt) {
        prompt.Clear();
        prompt.answers.assign(cancelAt, Answer::Ok);
        prompt.answers.push_back(Answer::Cancel);
        const ImportResult r = ImportHistory(*ws, File("in.txt"));
        EXPECT_EQ(r.status, ImportResult::Status::Aborted);
        // Questions shown up to the cancel, plus the notice once the future line is reached. For
        // example, cancelAt 1 gives the bad-date question (Ok), the notice, and the future
        // question (Cancel): 3 texts.
        const std::size_t shown = cancelAt + 1 + (cancelAt >= 1 ? 1 : 0);
        EXPECT_EQ(prompt.Texts(), std::vector<std::string>(questions.begin(), questions.begin() + shown));
        EXPECT_EQ(ws->History().Count(), 2u);
        EXPECT_EQ(ReadBytes(File("t649.hst")), history);
    }
    prompt.Clear();
    // Answering Ok to everything skips all four bad lines. Only 02/04 is imported, and the summary
    // follows the five earlier texts.
    prompt.fallbackAnswer = Answer::Ok;
    const ImportResult r = ImportHistory(*ws, File("in.txt"));
    EXPECT_EQ(r.imported, 1);
    auto texts = prompt.Texts();
    ASSERT_EQ(texts.size(), questions.size() + 1);
    EXPECT_EQ(texts.back(), Imported(1));
    EXPECT_EQ(prompt.shown[0].buttons, Buttons::OkCancel);
}

TEST_F(HistoryTextTest, CancelAtALaterDuplicateKeepsTheEarlierAcceptedOneAsItWas) {
    OpenWith(def, TwoDraws());
    const auto history = ReadBytes(File("t649.hst"));
    WriteText("in.txt", "12/03/2005 01 02 03 04 05 06 08\r\n05/03/2005 01 02 03 04 05 06 08\r\n");
    // Accept the first duplicate, then choose 3 (cancel) at the second. The earlier acceptance
    // must not be applied: 12/03 keeps bonus 7 and the file is unchanged.
    prompt.choices = {0, 3};
    EXPECT_EQ(ImportHistory(*ws, File("in.txt")).status, ImportResult::Status::Aborted);
    EXPECT_EQ(ws->History().At(1).bonus[0], 7);
    EXPECT_EQ(ReadBytes(File("t649.hst")), history);

    // Closing the dialog is a cancel too.
    prompt.Clear();
    // No choice is scripted after Clear; the import ends at the first duplicate question, which
    // the test treats as a closed dialog.
    EXPECT_EQ(ImportHistory(*ws, File("in.txt")).status, ImportResult::Status::Aborted);
    EXPECT_EQ(prompt.shown.size(), 1u);
}

// A lottery with several draws a day, where one date can hold several keys; only a key repeated
// within the file itself is refused.
TEST_F(HistoryTextTest, TwoEntriesForOneDateAbortTheImport) {
    OpenWith(SampleDef("m649.hst", 49, 6, 1, false, 0, true),
             {SampleDraw("12/03/2005", {1, 2, 3, 4, 5, 6}, {7}, 1)});
    const auto history = ReadBytes(File("m649.hst"));
    WriteText("twice.txt",
              "19/03/2005-1 01 02 03 04 05 06 07\r\n19/03/2005-2 01 02 03 04 05 06 07\r\n19/03/2005-1 01 02 "
              "03 04 05 "
              "06 08\r\n");
    // The repeated 19/03/2005-1 stops the whole import with a single message naming the file and
    // the key, before any line is applied.
    EXPECT_EQ(ImportHistory(*ws, File("twice.txt")).status, ImportResult::Status::Aborted);
    EXPECT_EQ(prompt.Texts(),
              std::vector<std::string>{
                  "File twice.txt contains two entries for\n\n19/03/2005-1\n\nPlease correct this error "
                  "and then try again."});
    EXPECT_EQ(ws->History().Count(), 1u);
    EXPECT_EQ(ReadBytes(File("m649.hst")), history);
}

TEST_F(HistoryTextTest, MonthFirstFormReadsAndWritesMonthFirstText) {
    // DateFormat 2 selects month-first text. Remake rebuilds the workspace so the setting takes
    // effect before opening.
    settings.SetInt("Settings", "DateFormat", 2);
    Remake();
    OpenWith(def, TwoDraws());
    WriteText("in.txt", "03/19/2005 01 02 03 04 05 06 08\r\n");
    EXPECT_EQ(ImportHistory(*ws, File("in.txt")).imported, 1);
    FileError error;
    ASSERT_TRUE(ExportHistory(*ws, File("out.txt"), &error));
    // Export writes dates back in the month-first form.
    EXPECT_EQ(ReadText("out.txt").substr(0, 11), "03/19/2005 ");
    LotteryDef all = def;
    auto written = ReadHistoryRecords(ReadBytes(File("t649.hst")), all, {});
    // The history file itself holds day-first date text whatever the display form; At(1) is the
    // newest draw, the imported 19/03.
    EXPECT_EQ(written.history.At(1).DateText(), "19/03/2005");
}

TEST_F(HistoryTextTest, ImportFromAFileThatCannotBeReadIsReported) {
    OpenWith(def, TwoDraws());
    // An unreadable file yields FileError, one message carrying the system error text, and a
    // single beep.
    EXPECT_EQ(ImportHistory(*ws, File("missing.txt")).status, ImportResult::Status::FileError);
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"missing.txt: File error: No such file or directory"});
    EXPECT_EQ(prompt.beeps, 1);
}

TEST_F(HistoryTextTest, FormatDescriptionComesFirstAndCancelStops) {
    OpenWith(def, TwoDraws());
    prompt.answers = {Answer::Cancel};
    // ConfirmImportFormat shows the format description with OK/Cancel and returns false on Cancel
    // and true on Ok.
    EXPECT_FALSE(ConfirmImportFormat(*ws));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, ImportFormatText(def, DateForm::DayFirst));
    EXPECT_EQ(prompt.shown[0].buttons, Buttons::OkCancel);
    prompt.answers = {Answer::Ok};
    EXPECT_TRUE(ConfirmImportFormat(*ws));
}

TEST_F(HistoryTextTest, LongExportLinesOfTwoBonusLotteriesReadBack) {
    const LotteryDef euro = SampleDef("e550.hst", 50, 5, 2, true, 12);
    auto d = SampleDraw("11/03/2005", {1, 2, 3, 4, 50}, {11, 12});
    // Fills every tier slot with large winners and amounts, and sets the jackpot to the largest
    // 32-bit value, to test that none is cut short on the way out or back.
    for (int s = 0; s < DrawRecord::TierSlots; ++s) d.tiers[s] = {1234567 + s, 2000000000 - s};
    d.jackpotWinners = 2;
    d.jackpotAmount = 2147483647;
    OpenWith(euro, {d});
    FileError error;
    ASSERT_TRUE(ExportHistory(*ws, File("out.txt"), &error));
    // Two bonus balls give 40 amounts, so the line runs past 239 characters.
    ASSERT_GT(ReadText("out.txt").size(), 239u);
    const auto history = ReadBytes(File("e550.hst"));
    prompt.choices = {0};
    EXPECT_EQ(ImportHistory(*ws, File("out.txt")).imported, 1);
    // Accepting the duplicate rewrites the draw from the text; identical bytes mean every amount
    // survived the round trip.
    EXPECT_EQ(ReadBytes(File("e550.hst")), history) << "every amount came back";
}

}  // namespace
}  // namespace tessor::test
