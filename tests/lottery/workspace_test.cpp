/*
 * Tests the workspace against lottery and history files in a temporary folder. The lottery-file
 * tests cover names that would leave the folder, corrupt or unusable definitions that are reported
 * and set aside, and byte-exact saving. The history tests cover loading and saving in both record
 * sizes, with weekday and date-range selections and either date form. Further tests follow the
 * draws-in-use and winning-filter counts and the open sequence. Listener callbacks are recorded in
 * order, and the fake prompt logs each message and answers from queued answers, so tests can check
 * both what was said and what the workspace asked of the window side.
 */
#include "lottery/workspace.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "lottery/messages.h"
#include "lottery_samples.h"

namespace tessor::test {
namespace {

namespace fs = std::filesystem;

// Each callback is logged by name and in order. StopCount reports whether counting was running and
// turns it off, and RestartCount turns it on, so a test can check that a pause is paired with its
// restart. outerInner is what the listener answers when asked whether an outer/inner filter is
// selected.
struct RecordingListener : WorkspaceListener {
    std::vector<std::string> calls;
    bool counting = false;
    bool outerInner = false;

    bool StopCount() override {
        calls.push_back("StopCount");
        const bool was = counting;
        counting = false;
        return was;
    }
    void RestartCount() override {
        calls.push_back("RestartCount");
        counting = true;
    }
    void RefreshStatistics() override { calls.push_back("RefreshStatistics"); }
    void RepaintFilters() override { calls.push_back("RepaintFilters"); }
    void ClearWinningNumberSets() override { calls.push_back("ClearWinningNumberSets"); }
    bool OuterInnerFilterSelected() const override { return outerInner; }
    void DropFilterSelection() override { calls.push_back("DropFilterSelection"); }
    void DetachFilterSelection() override { calls.push_back("DetachFilterSelection"); }
    void RebuildForShape() override { calls.push_back("RebuildForShape"); }
    void ActivateFiltersWindow() override { calls.push_back("ActivateFiltersWindow"); }
    void FocusActiveChild() override { calls.push_back("FocusActiveChild"); }

    bool Called(const std::string& name) const {
        return std::find(calls.begin(), calls.end(), name) != calls.end();
    }
};

// Three Saturdays and a Wednesday of March 2005, most recent first.
std::vector<DrawRecord> MarchDraws() {
    return {SampleDraw("19/03/2005", {1, 2, 3, 4, 5, 6}, {7}),
            SampleDraw("12/03/2005", {8, 9, 10, 11, 12, 13}, {14}),
            SampleDraw("09/03/2005", {15, 16, 17, 18, 19, 20}, {21}),
            SampleDraw("05/03/2005", {22, 23, 24, 25, 26, 27}, {28})};
}

// n daily draws going back from 31/12/2009.
std::vector<DrawRecord> DailyDraws(int n) {
    // Steps back one day at a time. When the day reaches 0, it takes the last day of the month
    // before, so 01/12 is followed by 30/11 and 01/01 by 31/12 of the year before. Every draw
    // holds the same numbers, and only the dates differ.
    std::vector<DrawRecord> draws;
    int y = 2009, m = 12, d = 31;
    for (int i = 0; i < n; ++i) {
        draws.push_back(
            SampleDraw(fmt::format("{:02}/{:02}/{:04}", d, m, y).c_str(), {1, 2, 3, 4, 5, 6}, {7}));
        if (--d == 0) {
            if (--m == 0) {
                m = 12;
                --y;
            }
            d = DaysInMonth(m, y);
        }
    }
    return draws;
}

// Lists the dates in history order, newest first.
std::vector<std::string> Dates(const DrawHistory& h) {
    std::vector<std::string> out;
    for (const auto& e : h.Entries()) out.push_back(e.record.DateText());
    return out;
}

// ---- the lottery file ----

TEST_F(WorkspaceTest, DefinitionNamesThatCouldLeaveTheFolderAreRefusedAndTheFileKept) {
    Install(def, MarchDraws());
    EXPECT_TRUE(ws->Def().IsOpen());

    // A name with ".." is refused before any file is read, and the definition loaded before is
    // closed.
    EXPECT_FALSE(ws->LoadLotteryDefinition("../t649.lot"));
    EXPECT_FALSE(ws->Def().IsOpen());
    ASSERT_EQ(prompt.Texts(),
              std::vector<std::string>{"\"../t649.lot\" is not the name of a file in the working folder."});

    // The name check of the definition compares only the lottery file's stem: "t.lot" passes with these
    // history names, which must still not be used.
    const struct {
        const char* history;
        std::string message;
    } cases[] = {
        {"t/../x.hst", "\"t/../x.hst\" is not the name of a file in the working folder."},
        {"t.lot", "The lottery file t.lot names itself as its history file."},
    };
    for (const auto& c : cases) {
        prompt.Clear();
        LotteryDef bad = SampleDef("t.hst");
        bad.HistoryFileName.Set(c.history);
        // The bad definition is written under "t.lot", whose stem matches its "t.hst" style names,
        // so only the history-name checks can stop it.
        WriteBytes(File("t.lot"), LotteryBytes(bad));
        EXPECT_FALSE(ws->LoadLotteryDefinition("t.lot")) << c.history;
        EXPECT_EQ(prompt.Texts(), std::vector<std::string>{c.message});
        EXPECT_FALSE(ws->Def().IsOpen());
        // A refused name leaves the lottery file untouched.
        EXPECT_EQ(ReadBytes(File("t.lot")), LotteryBytes(bad)) << "the file is left as it was";
    }
}

TEST_F(WorkspaceTest, CorruptDefinitionIsReportedSetAsideAndZeroFilled) {
    Install(def, MarchDraws());
    LotteryDef bad = def;
    // A highest number of 55 is treated as corrupt data: the file is renamed to .bad and the
    // definition is zero-filled.
    bad.HighestNumber = 55;
    WriteLottery(bad);
    EXPECT_FALSE(ws->LoadLotteryDefinition("t649.lot"));
    EXPECT_EQ(prompt.Texts(),
              std::vector<std::string>{fmt::format(
                  "The data held in the lottery file t649.lot is corrupt.\nThe file has been renamed "
                  "t649.lot.bad and a fresh copy can\nbe obtained by selecting\n'Update Results', 'All "
                  "Lotteries'\nin the File menu.")});
    EXPECT_FALSE(fs::exists(File("t649.lot")));
    EXPECT_EQ(ReadBytes(File("t649.lot.bad")), LotteryBytes(bad));
    EXPECT_EQ(ws->Def().HighestNumber, 0);

    // A shape the program cannot use is refused, and the file stays where it is.
    prompt.Clear();
    LotteryDef sevenBalls = def;
    // Seven balls is a shape the program cannot use. This is refused with a different message, and
    // the file is not renamed.
    sevenBalls.NumbersDrawn = 7;
    WriteLottery(sevenBalls);
    EXPECT_FALSE(ws->LoadLotteryDefinition("t649.lot"));
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"The lottery file t649.lot describes a lottery that this "
                                                       "program cannot use.\nThe file has been left as it is."});
    EXPECT_EQ(ReadBytes(File("t649.lot")), LotteryBytes(sevenBalls));
    // A second bad file does not replace the first one set aside.
    WriteLottery(bad);
    EXPECT_FALSE(ws->LoadLotteryDefinition("t649.lot"));
    // The second corrupt file goes to .bad2, which keeps the first copy set aside.
    EXPECT_TRUE(fs::exists(File("t649.lot.bad2")));
    EXPECT_TRUE(fs::exists(File("t649.lot.bad")));

    // A missing file is no fault of the data: nothing is said, and the open that follows fetches it.
    prompt.Clear();
    // A missing file is met with silence, and the definition stays zero-filled from the failure
    // before.
    EXPECT_FALSE(ws->LoadLotteryDefinition("gone.lot"));
    EXPECT_TRUE(prompt.Texts().empty());
    EXPECT_EQ(ws->Def().HighestNumber, 0);
}

TEST_F(WorkspaceTest, GroupRangesReadFromTheSecondBlockOrAsZerosWhenItIsShort) {
    UserGroupRanges ranges{};
    ranges.width[0] = {5, 20};
    ranges.sum[10] = {100, 150};
    Install(def, MarchDraws());
    WriteLottery(def, ranges);
    ws->LoadUserGroupRanges();
    EXPECT_EQ(ws->Ranges().width[0].highest, 20);
    EXPECT_EQ(ws->Ranges().sum[10].lowest, 100);

    // A file of only the definition (as the update server delivers it): ranges all empty.
    auto bytes = LotteryBytes(def);
    // Cut to the definition block only, the ranges read as all empty rather than keeping the
    // values loaded before.
    bytes.resize(LotteryDef::Size);
    WriteBytes(File("t649.lot"), bytes);
    ws->LoadUserGroupRanges();
    EXPECT_TRUE(ws->Ranges().width[0].IsEmpty());
    EXPECT_TRUE(ws->Ranges().sum[10].IsEmpty());

    // A file that cannot be opened leaves them as they were.
    ws->MutableRanges().width[3] = {7, 9};
    fs::remove(File("t649.lot"));
    ws->LoadUserGroupRanges();
    EXPECT_EQ(ws->Ranges().width[3].highest, 9);
}

TEST_F(WorkspaceTest, SavingWritesBothBlocksWithTheDrawsInUseAndTheSameBytesOtherwise) {
    def.DrawsInUse = 3;
    def.WinningFilterDraws = 2;
    // The reserved fields get a non-zero pattern, so any byte the save dropped or rewrote would
    // show in the comparison.
    for (std::size_t i = 0; i < def.reserved1.size(); ++i)
        def.reserved1[i] = static_cast<std::uint8_t>(i * 13 + 1);
    def.reserved3 = {9, 8, 7, 6};
    UserGroupRanges ranges{};
    ranges.width[2] = {10, 30};
    ranges.reserved[100] = 42;
    Install(def, MarchDraws());
    WriteLottery(def, ranges);
    const auto original = ReadBytes(File("t649.lot"));
    ASSERT_EQ(original.size(), LotteryFileSize);
    ASSERT_TRUE(ws->OpenLottery(false, nullptr, false));

    ASSERT_TRUE(ws->SaveLotteryFile());
    EXPECT_EQ(ReadBytes(File("t649.lot")), original);

    // The argument is an index into the use choices: index 0 is "Last Draw", which is one draw.
    // The stored count changes from 3 to 1 and the winning-filter count stays at 2, so exactly one
    // byte of the file differs.
    ws->SetDrawsInUse(0);
    ASSERT_TRUE(ws->SaveLotteryFile());
    const auto saved = ReadBytes(File("t649.lot"));
    ASSERT_EQ(saved.size(), LotteryFileSize);
    EXPECT_EQ(saved[2440], 1);  // DrawsInUse
    EXPECT_EQ(saved[2444], 2);  // WinningFilterDraws
    auto expected = original;
    expected[2440] = 1;
    EXPECT_EQ(saved, expected);
}

TEST_F(WorkspaceTest, FailedLotterySaveIsReportedAndChangesNothing) {
    Install(def, MarchDraws());
    ASSERT_TRUE(ws->OpenLottery(false, nullptr, false));
    // Something that cannot be replaced by a file stands where the lottery file goes.
    fs::remove(File("t649.lot"));
    fs::create_directory(File("t649.lot"));
    WriteBytes(File("t649.lot") / "keep", {1, 2, 3});
    prompt.Clear();
    EXPECT_FALSE(ws->SaveLotteryFile());
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Could not open file t649.lot to save lottery data."});
    EXPECT_EQ(ReadBytes(File("t649.lot") / "keep"), (std::vector<std::uint8_t>{1, 2, 3}));
    // The lottery, its history, the default filter file; the hidden lock file of the save stays by design.
    EXPECT_EQ(std::count_if(fs::directory_iterator(dir.path), fs::directory_iterator(),
                            [](const fs::directory_entry& e) { return e.path().extension() != ".lock"; }),
              3)
        << "no temporary file is left behind";
}

// ---- the history file ----

TEST_F(WorkspaceTest, MissingHistoryFileIsCreatedEmpty) {
    Install(def, {});
    fs::remove(File("t649.hst"));
    // The first flag asks for the selected date range, as in the range test; the last asks for a
    // corrupt record to be reported. With no draws, the date lists are disabled and nothing is
    // shown.
    ws->LoadHistory(false, false, true);
    EXPECT_TRUE(ws->History().Empty());
    EXPECT_TRUE(fs::exists(File("t649.hst")));
    EXPECT_EQ(fs::file_size(File("t649.hst")), 0u);
    EXPECT_FALSE(ws->Bar().datesEnabled);
    EXPECT_EQ(ws->Bar().totalDraws, 0);
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(WorkspaceTest, InvalidRecordEndsTheLoadAndIsReportedOnlyWhenAsked) {
    const LotteryDef five = SampleDef("t535.hst", 35, 5, 0);
    // A sixth main number makes the record invalid for a five-number lottery. Loading stops there,
    // so the valid 05/03 draw after it is not loaded either.
    auto bad = SampleDraw("09/03/2005", {1, 2, 3, 4, 5, 6});  // a sixth number in a 5-number lottery
    Install(five,
            {SampleDraw("19/03/2005", {1, 2, 3, 4, 5}), bad, SampleDraw("05/03/2005", {1, 2, 3, 4, 5})});
    const auto original = ReadBytes(File("t535.hst"));

    ws->LoadHistory(false, false, true);
    EXPECT_EQ(Dates(ws->History()), std::vector<std::string>{"19/03/2005"});
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"The history file is corrupt."});

    prompt.Clear();
    ws->LoadHistory(false, false, false);
    EXPECT_EQ(ws->History().Count(), 1u);
    EXPECT_TRUE(prompt.shown.empty());
    // Loading never rewrites the file, even when it stopped at a bad record.
    EXPECT_EQ(ReadBytes(File("t535.hst")), original);
}

TEST_F(WorkspaceTest, DuplicatesOldDatesAndATrailingPartRecordAreDropped) {
    Install(def, {SampleDraw("12/03/2005", {1, 2, 3, 4, 5, 6}, {7}),
                  SampleDraw("12/03/2005", {8, 9, 10, 11, 12, 13}, {14}),
                  SampleDraw("31/12/1959", {1, 2, 3, 4, 5, 6}, {7})});
    auto bytes = ReadBytes(File("t649.hst"));
    // The 100 extra bytes are fewer than one record, so they are dropped as a partial record. The
    // second 12/03 draw is dropped as a duplicate and the 1959 draw as too old, all without a
    // message.
    bytes.resize(bytes.size() + 100, 0xEE);
    WriteBytes(File("t649.hst"), bytes);
    ws->LoadHistory(false, false, true);
    ASSERT_EQ(ws->History().Count(), 1u);
    EXPECT_EQ(ws->History().At(1).numbers[0], 1) << "the first of two records with one date stays";
    EXPECT_TRUE(prompt.shown.empty());

    // With several draws a day both draws of a date stay, draw 2 ahead of draw 1.
    LotteryDef multi = SampleDef("m649.hst", 49, 6, 1, false, 0, true);
    Install(multi, {SampleDraw("12/03/2005", {1, 2, 3, 4, 5, 6}, {7}, 1),
                    SampleDraw("12/03/2005", {8, 9, 10, 11, 12, 13}, {14}, 2)});
    ws->LoadHistory(false, false, true);
    ASSERT_EQ(ws->History().Count(), 2u);
    EXPECT_EQ(ws->History().At(1).drawNumber, 2);
    EXPECT_EQ(ws->Bar().fromList.front().label, "12/03/2005-1");
}

TEST_F(WorkspaceTest, LoadSaveRoundTripGivesTheSameBytesInBothRecordSizes) {
    // Packed records keep only the tier slots in PackedTierSlots, so the packed case fills only
    // those and can compare bytes exactly after a save. Slot s gets s+1 winners and 1000*(s+1), so
    // slot 16 holds 17 winners and 17000.
    auto withPrizes = [](DrawRecord r, bool full) {
        for (int s = 0; s < DrawRecord::TierSlots; ++s)
            if (full || std::find(PackedTierSlots.begin(), PackedTierSlots.end(), s) != PackedTierSlots.end())
                r.tiers[s] = {s + 1, 1000 * (s + 1)};
        r.jackpotWinners = 1;
        r.jackpotAmount = 123456789;
        return r;
    };
    Install(def, {withPrizes(SampleDraw("12/03/2005", {1, 2, 3, 4, 5, 6}, {7}), false),
                  withPrizes(SampleDraw("05/03/2005", {11, 12, 13, 14, 15, 16}, {17}), false)});
    const auto packed = ReadBytes(File("t649.hst"));
    // Two packed records make 256 bytes, 128 each. The single full record below is 192 bytes.
    ASSERT_EQ(packed.size(), 256u);
    ws->LoadHistory(false, false, true);
    ASSERT_TRUE(ws->SaveHistory());
    EXPECT_EQ(ReadBytes(File("t649.hst")), packed);

    const LotteryDef euro = SampleDef("e550.hst", 50, 5, 2, true, 12);
    Install(euro, {withPrizes(SampleDraw("11/03/2005", {1, 2, 3, 4, 5}, {11, 12}), true)});
    const auto full = ReadBytes(File("e550.hst"));
    ASSERT_EQ(full.size(), 192u);
    ws->LoadHistory(false, false, true);
    ASSERT_EQ(ws->History().Count(), 1u);
    EXPECT_EQ(ws->History().At(1).tiers[16].amount, 17000) << "the 5+2 slot is kept in 192-byte records";
    ASSERT_TRUE(ws->SaveHistory());
    EXPECT_EQ(ReadBytes(File("e550.hst")), full);
}

TEST_F(WorkspaceTest, WeekDaySelectionLoadsSomeDrawsButSavingKeepsTheOthersAndTheChanges) {
    // DrawDays is a bit mask with Sunday at bit 0, so 0x40 is Saturday alone. The Wednesday 09/03
    // draw is left out of memory but kept in the date lists.
    def.DrawDays = 0x40;  // Saturday
    Install(def, MarchDraws());
    const auto original = ReadBytes(File("t649.hst"));
    ws->LoadHistory(false, false, true);
    EXPECT_EQ(Dates(ws->History()), (std::vector<std::string>{"19/03/2005", "12/03/2005", "05/03/2005"}));
    EXPECT_EQ(ws->Bar().fromList.size(), 4u) << "the date lists hold every draw read";

    ASSERT_TRUE(ws->SaveHistory());
    // Saving writes the hidden Wednesday back as well, so an unchanged history saves to identical
    // bytes.
    EXPECT_EQ(ReadBytes(File("t649.hst")), original);

    // A draw added in memory is saved along with the Wednesday the selection hides.
    ws->MutableHistory().InsertDraw(SampleDraw("26/03/2005", {31, 32, 33, 34, 35, 36}, {37}), ws->Form());
    ws->MutableHistory().RemoveAt(*ws->MutableHistory().Find(DrawKeyOf("05/03/2005", 0, DateForm::DayFirst)));
    ASSERT_TRUE(ws->SaveHistory());
    LotteryDef all = def;
    all.DrawDays = 0;
    auto written = ReadHistoryRecords(ReadBytes(File("t649.hst")), all, {});
    EXPECT_EQ(Dates(written.history),
              (std::vector<std::string>{"26/03/2005", "19/03/2005", "12/03/2005", "09/03/2005"}));
    EXPECT_EQ(Dates(ws->History()), (std::vector<std::string>{"26/03/2005", "19/03/2005", "12/03/2005"}));
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(WorkspaceTest, MonthFirstFormInMemoryWhileTheFileKeepsDayFirst) {
    // DateFormat 2 selects month first and 1 day first, as the stored value after the swap shows.
    // Remake makes a workspace that reads the new setting.
    settings.SetInt("Settings", "DateFormat", 2);
    Remake();
    Install(def, MarchDraws());
    const auto original = ReadBytes(File("t649.hst"));
    ws->LoadHistory(false, false, true);
    EXPECT_EQ(ws->Form(), DateForm::MonthFirst);
    // The second draw, 12 March, is shown month first in both the history and the date list, while
    // the file keeps day first.
    EXPECT_EQ(ws->History().At(2).DateText(), "03/12/2005");
    EXPECT_EQ(ws->Bar().toList[1].label, "03/12/2005");
    ASSERT_TRUE(ws->SaveHistory());
    EXPECT_EQ(ReadBytes(File("t649.hst")), original);

    ws->SwapDateForm();
    EXPECT_EQ(ws->History().At(2).DateText(), "12/03/2005");
    EXPECT_EQ(ws->Bar().toList[1].label, "12/03/2005");
    // After the swap, the day-first key finds the same draw again at position 2.
    EXPECT_EQ(ws->History().Find(DrawKeyOf("12/03/2005", 0, DateForm::DayFirst)), 2u);
    ws->StoreDateForm();
    EXPECT_EQ(settings.GetInt("Settings", "DateFormat", 0), 1);
}

TEST_F(WorkspaceTest, FailedHistorySaveIsReportedAndTheDrawsStayInMemory) {
    Install(def, MarchDraws());
    ws->LoadHistory(false, false, true);
    fs::remove(File("t649.hst"));
    fs::create_directory(File("t649.hst"));
    EXPECT_FALSE(ws->SaveHistory());
    // The failed save beeps once and shows the file name with the system's error text. The draws
    // stay in memory.
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"t649.hst: File error: Is a directory"});
    EXPECT_EQ(prompt.beeps, 1);
    EXPECT_EQ(ws->History().Count(), 4u);
}

TEST_F(WorkspaceTest, RangeModeLoadsTheChosenDatesAndKeepsTheListsUsable) {
    RecordingListener listener;
    ws->AddListener(&listener);
    Install(def, DailyDraws(6));  // 31/12/2009 .. 26/12/2009
    ws->LoadHistory(false, false, true);
    const DrawsBar& bar = ws->Bar();
    ASSERT_EQ(bar.fromList.size(), 6u);
    // The date lists run newest first, so index 5 is the oldest draw (26/12) and index 0 the
    // newest (31/12).
    EXPECT_EQ(bar.fromSelected, 5);
    EXPECT_EQ(bar.toSelected, 0);
    EXPECT_EQ(bar.totalDraws, 6);
    EXPECT_FALSE(bar.datesEnabled);

    // These are indices in the lists shown above.
    ws->SelectDrawsFrom(3);  // 28/12
    ws->SelectDrawsTo(1);    // 30/12
    listener.calls.clear();
    // Passing true loads only the draws from 28/12 to 30/12, and the draws in use follow that
    // count of 3.
    ws->LoadHistory(true, false, true);
    EXPECT_EQ(Dates(ws->History()), (std::vector<std::string>{"30/12/2009", "29/12/2009", "28/12/2009"}));
    EXPECT_TRUE(bar.datesEnabled);
    EXPECT_EQ(bar.totalDraws, 3);
    EXPECT_EQ(ws->DrawsInUse(), 3);
    EXPECT_EQ(bar.useEntries.size(), 3u);
    // "to" offers the dates not older than "from"; "Draws from" the dates not newer than "to".
    ASSERT_EQ(bar.toList.size(), 4u);
    EXPECT_EQ(bar.toList[bar.toSelected].label, "30/12/2009");
    ASSERT_EQ(bar.fromList.size(), 5u);
    EXPECT_EQ(bar.fromList.back().label, "26/12/2009");
    EXPECT_EQ(bar.fromList[bar.fromSelected].label, "28/12/2009");
    EXPECT_TRUE(listener.Called("RefreshStatistics"));

    // Saving while a range is loaded keeps the draws outside it, and the change made inside it.
    ws->MutableHistory().At(2).bonus[0] = 40;  // 29/12
    ASSERT_TRUE(ws->SaveHistory());
    auto written = ReadHistoryRecords(ReadBytes(File("t649.hst")), def, {});
    EXPECT_EQ(written.history.Count(), 6u);
    EXPECT_EQ(written.history.At(3).bonus[0], 40);

    // Widening the range to the oldest draw.
    ws->SelectDrawsFrom(static_cast<int>(bar.fromList.size()) - 1);
    ws->LoadHistory(true, false, true);
    EXPECT_EQ(ws->History().Count(), 5u);
}

// ---- draws in use ----

TEST_F(WorkspaceTest, UseSelectorEntries) {
    Install(def, DailyDraws(3));
    ASSERT_TRUE(ws->OpenLottery(false, nullptr, false));
    EXPECT_TRUE(ws->Bar().useEnabled);
    // One choice is offered per count up to all draws, with the middle entries padded. Index 2 is
    // "All 3 Draws", which the open selects here.
    EXPECT_EQ(ws->Bar().useEntries, (std::vector<std::string>{"Last Draw", "Last   2 Draws", "All 3 Draws"}));
    EXPECT_EQ(ws->Bar().useSelected, 2);

    ws->MutableHistory().Clear();
    ws->HistoryChanged();
    EXPECT_FALSE(ws->Bar().useEnabled);
    EXPECT_TRUE(ws->Bar().useEntries.empty());
}

TEST_F(WorkspaceTest, NewUseChoicePausesTheCountAndRefreshes) {
    RecordingListener listener;
    ws->AddListener(&listener);
    Install(def, DailyDraws(5));
    ASSERT_TRUE(ws->OpenLottery(false, nullptr, false));
    listener.counting = true;
    listener.calls.clear();
    // Index 1 means two draws. The pinned call order pauses counting first and restarts it last,
    // with the refreshes in between.
    ws->SetDrawsInUse(1);
    EXPECT_EQ(ws->DrawsInUse(), 2);
    EXPECT_EQ(ws->Def().DrawsInUse, 2);
    EXPECT_EQ(listener.calls,
              (std::vector<std::string>{"StopCount", "ClearWinningNumberSets", "RefreshStatistics",
                                        "RepaintFilters", "FocusActiveChild", "RestartCount"}));
    listener.calls.clear();
    // With five draws, the indices run from 0 to 4, so 5 is ignored without any callback.
    ws->SetDrawsInUse(5);  // no such entry
    EXPECT_EQ(ws->DrawsInUse(), 2);
    EXPECT_TRUE(listener.calls.empty());
}

TEST_F(WorkspaceTest, HistoryChangeFollowsAllDrawsOrKeepsAFixedChoice) {
    Install(def, DailyDraws(3));
    ASSERT_TRUE(ws->OpenLottery(false, nullptr, false));
    ASSERT_EQ(ws->DrawsInUse(), 3);
    ws->MutableHistory().InsertDraw(SampleDraw("01/01/2010", {1, 2, 3, 4, 5, 6}, {7}), ws->Form());
    ws->HistoryChanged();
    EXPECT_EQ(ws->DrawsInUse(), 4) << "\"All\" was chosen";
    EXPECT_EQ(ws->Bar().useEntries.back(), "All 4 Draws");
    EXPECT_EQ(ws->Bar().useSelected, 3);

    ws->SetDrawsInUse(1);
    ws->MutableHistory().InsertDraw(SampleDraw("02/01/2010", {1, 2, 3, 4, 5, 6}, {7}), ws->Form());
    ws->HistoryChanged();
    EXPECT_EQ(ws->DrawsInUse(), 2);

    // Index 3 chooses 4 of the 5 draws held. After two removals only 3 remain, and the choice is
    // cut to 3. Then, with 2 held, index 0 chooses 1, and after one more removal that 1 still
    // fits.
    ws->SetDrawsInUse(3);
    ws->MutableHistory().RemoveAt(1);
    ws->MutableHistory().RemoveAt(1);
    ws->HistoryChanged();
    EXPECT_EQ(ws->DrawsInUse(), 3) << "never more than the draws held";
    ws->MutableHistory().RemoveAt(1);
    ws->SetDrawsInUse(0);
    ws->MutableHistory().RemoveAt(1);
    ws->HistoryChanged();
    EXPECT_EQ(ws->DrawsInUse(), 1);
}

TEST_F(WorkspaceTest, WinningFilterDrawsNeverExceedTheDrawsAfterARefresh) {
    Install(def, DailyDraws(3));
    ASSERT_TRUE(ws->OpenLottery(false, nullptr, false));
    // A refresh cuts the stored 10 down to the 3 draws held.
    ws->SetWinningFilterDraws(10);
    ws->RefreshStatistics();
    EXPECT_EQ(ws->WinningFilterDraws(), 3);
}

// ---- opening ----

TEST_F(WorkspaceTest, OpenFailsQuietlyWithoutALotteryOrWithoutDraws) {
    // Both the absence of a current lottery and a lottery with no draws fail without a message. A
    // name that leaves the folder is reported.
    EXPECT_FALSE(ws->OpenLottery(false, nullptr, true));
    EXPECT_TRUE(prompt.shown.empty());

    Install(def, {});
    EXPECT_FALSE(ws->OpenLottery(false, nullptr, true));
    EXPECT_TRUE(prompt.shown.empty());

    settings.SetString("Settings", "CurrentLottery", "../t649.lot");
    EXPECT_FALSE(ws->OpenLottery(false, nullptr, true));
    EXPECT_EQ(prompt.Texts(),
              std::vector<std::string>{"\"../t649.lot\" is not the name of a file in the working folder."});
}

TEST_F(WorkspaceTest, DrawsInUseOnOpen) {
    const struct {
        int stored;
        int requested;  // -1: none
        int expected;
    } cases[] = {{0, -1, 5}, {2, -1, 2}, {9, -1, 5}, {-3, -1, 5}, {2, 1, 1}, {2, 0, 5}, {2, 7, 5}};
    for (const auto& c : cases) {
        LotteryDef d = SampleDef();
        d.DrawsInUse = c.stored;
        Install(d, DailyDraws(5));
        int requested = c.requested;
        ASSERT_TRUE(ws->OpenLottery(false, c.requested >= 0 ? &requested : nullptr, false));
        EXPECT_EQ(ws->DrawsInUse(), c.expected) << c.stored << " " << c.requested;
        if (c.requested >= 0) {
            EXPECT_EQ(requested, c.expected) << "handed back";
        }
        EXPECT_EQ(ws->Bar().useSelected, c.expected - 1);
    }
}

TEST_F(WorkspaceTest, WinningFilterDrawsOnOpenAndTheLongCalculationQuestion) {
    const struct {
        int draws, stored;
        std::vector<Answer> answers;
        int expected;
        bool asked;
    } cases[] = {{40, 1, {}, 40, false},
                 {120, 1, {}, 50, false},
                 {3, 2, {}, 2, false},
                 {500, 400, {Answer::No}, 400, true},
                 {500, 400, {Answer::Yes}, 50, true},
                 {500, 300, {}, 300, false},
                 {1, 5, {}, 1, false}};
    for (const auto& c : cases) {
        LotteryDef d = SampleDef();
        d.WinningFilterDraws = c.stored;
        Install(d, DailyDraws(c.draws));
        prompt.Clear();
        // Queued answers are used in order by the questions the fake prompt is asked.
        prompt.answers.assign(c.answers.begin(), c.answers.end());
        ASSERT_TRUE(ws->OpenLottery(false, nullptr, false));
        EXPECT_EQ(ws->WinningFilterDraws(), c.expected) << c.draws << " " << c.stored;
        if (c.asked) {
            ASSERT_EQ(prompt.shown.size(), 1u);
            EXPECT_EQ(prompt.shown[0].text,
                      "Winning filters for this lottery will be calculated using\nthe last 400 draws. This "
                      "calculation "
                      "could take a\nlong time to perform.\n\nDo you want to reset the basis for this "
                      "calculation\nto "
                      "the last 50 draws?");
            EXPECT_EQ(prompt.shown[0].buttons, Buttons::YesNo);
            EXPECT_EQ(prompt.shown[0].icon, Icon::Information);
        } else {
            EXPECT_TRUE(prompt.shown.empty());
        }
    }
}

TEST_F(WorkspaceTest, ShapeDecidesFileNamesTextsAndDerivedValues) {
    const struct {
        LotteryDef def;
        const char* lineSet;
        const char* filter;
        const char* shape;
        // The line counts are the number of ways to choose the mains: C(49,6) = 13983816, C(50,5)
        // = 2118760 and C(35,5) = 324632. The bonus balls do not change them.
        std::int64_t lines;
    } cases[] = {
        {SampleDef("t649.hst", 49, 6, 1), "Lotlines.649", "tessor.f49", "6 balls + 1 bonus ball, 49 numbers",
         13983816},
        {SampleDef("e550.hst", 50, 5, 2, true, 12), "Lotlines.250", "tessor.f50",
         "5 balls + 2 bonus balls, 50 numbers", 2118760},
        {SampleDef("t535.hst", 35, 5, 0), "Lotlines.535", "tessor.f35", "5 balls, 35 numbers", 324632},
    };
    for (const auto& c : cases) {
        std::vector<DrawRecord> draws = {SampleDraw("12/03/2005",
                                                    {1, 2, 3, 4, 5, c.def.NumbersDrawn == 6 ? 6 : 0},
                                                    std::vector<int>(c.def.BonusBallsDrawn, 7))};
        draws[0].bonus[1] = c.def.BonusBallsDrawn == 2 ? 8 : 0;
        Install(c.def, draws);
        ASSERT_TRUE(ws->OpenLottery(false, nullptr, false)) << c.lineSet;
        EXPECT_EQ(ws->LineSetFileName(), c.lineSet);
        EXPECT_EQ(ws->DefaultFilterFileName(), c.filter);
        EXPECT_TRUE(fs::exists(File(c.filter)));
        EXPECT_EQ(ws->StatusShapeText(), c.shape);
        EXPECT_EQ(ws->StatusFilterText(), c.filter);
        EXPECT_EQ(ws->TitleText(), "Tessor - Test Lotto");
        EXPECT_EQ(ws->Derived().LineCount, c.lines);
    }
    EXPECT_EQ(fs::file_size(File("tessor.f49")), 0u) << "the default filter file is created empty";
    const DerivedValues& v = ws->Derived();
    // The last lottery opened in the loop is the 5/35 one with no bonus, whose maximum bonus
    // number is 35.
    EXPECT_EQ(v.maxBonusNumber, 35);

    Install(SampleDef(), DailyDraws(2));
    ASSERT_TRUE(ws->OpenLottery(false, nullptr, false));
    EXPECT_EQ(ws->Derived().T1, 2);
    EXPECT_EQ(ws->Derived().T2, 5);
    EXPECT_EQ(ws->Derived().T3, 10);
}

// A stored filter name is kept only when its file exists inside the folder. Otherwise the open
// falls back to the default name, and an existing default file is not replaced.
TEST_F(WorkspaceTest, FilterFileNameStaysOnlyWhileItsFileExists) {
    WriteBytes(File("tessor.f49"), {'x'});
    WriteBytes(File("mine.f49"), {});
    const struct {
        const char* stored;
        const char* expected;
    } cases[] = {{"mine.f49", "mine.f49"},
                 {"gone.f49", "tessor.f49"},
                 {"", "tessor.f49"},
                 {"../mine.f49", "tessor.f49"}};
    for (const auto& c : cases) {
        LotteryDef d = SampleDef();
        d.FilterFileName.Set(c.stored);
        Install(d, DailyDraws(1));
        ASSERT_TRUE(ws->OpenLottery(false, nullptr, false));
        EXPECT_EQ(ws->Def().FilterFileName.Text(), c.expected) << c.stored;
    }
    EXPECT_EQ(ReadBytes(File("tessor.f49")), std::vector<std::uint8_t>{'x'})
        << "an existing default file is kept";
}

TEST_F(WorkspaceTest, TitleNamesTheSelectedWeekDays) {
    const struct {
        int days;
        // Bits name the days with Sunday at bit 0: 0x48 sets bits 3 and 6, which give Wed and Sat.
        const char* title;
    } cases[] = {{0x40, "Tessor - Test Lotto <Sat only>"},
                 {0x48, "Tessor - Test Lotto <Wed Sat only>"},
                 {0x7F, "Tessor - Test Lotto <Sun Mon Tue Wed Thu Fri Sat only>"}};
    for (const auto& c : cases) {
        LotteryDef d = SampleDef();
        d.DrawDays = c.days;
        Install(d, MarchDraws());
        ASSERT_TRUE(ws->OpenLottery(false, nullptr, false));
        EXPECT_EQ(ws->TitleText(), c.title);
    }
    ws->SetDayNameProvider(
        [](int day) { return std::string("Sun Mon Tue Mer Thu Fri Sam").substr(4 * day, 3); });
    EXPECT_EQ(ws->TitleText(), "Tessor - Test Lotto <Sun Mon Tue Mer Thu Fri Sam only>");
}

TEST_F(WorkspaceTest, InteractiveOpenDropsFiltersThatNoLongerFit) {
    RecordingListener listener;
    ws->AddListener(&listener);
    Install(def, DailyDraws(2));  // no outer/inner data

    // The sample lottery has no outer/inner data. A selected outer/inner filter is dropped only on
    // an interactive open, but the selection is detached and the filters rebuilt on every open.
    listener.outerInner = true;
    ASSERT_TRUE(ws->OpenLottery(false, nullptr, false));
    EXPECT_FALSE(listener.Called("DropFilterSelection")) << "only an interactive open drops";
    EXPECT_TRUE(listener.Called("DetachFilterSelection"));
    EXPECT_TRUE(listener.Called("RebuildForShape"));

    listener.calls.clear();
    ASSERT_TRUE(ws->OpenLottery(true, nullptr, false));
    EXPECT_TRUE(listener.Called("DropFilterSelection"));

    listener.outerInner = false;
    listener.calls.clear();
    ASSERT_TRUE(ws->OpenLottery(true, nullptr, false));
    EXPECT_FALSE(listener.Called("DropFilterSelection"));

    // A shape change also makes an interactive open drop the selection, and the open clears the
    // flag afterwards.
    ws->SetShapeChanged(true);
    ASSERT_TRUE(ws->OpenLottery(true, nullptr, false));
    EXPECT_TRUE(listener.Called("DropFilterSelection"));
    EXPECT_FALSE(ws->ShapeChanged());

    // A lottery with outer/inner data keeps an "Outer - Inner" selection.
    LotteryDef outer = def;
    // A non-zero outer group size gives the lottery outer/inner data, so the selection is kept.
    outer.Coupon.OuterGroupSizes[2] = 100;
    Install(outer, DailyDraws(2));
    listener.outerInner = true;
    listener.calls.clear();
    ASSERT_TRUE(ws->OpenLottery(true, nullptr, false));
    EXPECT_FALSE(listener.Called("DropFilterSelection"));
}

TEST_F(WorkspaceTest, UpdateServiceIsAskedFirstAndAMissingHistoryCanBeDownloaded) {
    // The fake service reloads through the same workspace. ChooseLottery switches the current
    // lottery to t535.lot and marks the shape as changed, as a real choice of a different lottery
    // would.
    struct Updates : LotteryUpdates {
        Workspace* ws = nullptr;
        std::vector<std::string> calls;
        bool RefreshLottery(const std::string& name) override {
            calls.push_back("Refresh " + name);
            ws->LoadHistory(false, false, true);
            return !ws->History().Empty();
        }
        void DownloadCurrentLottery() override { calls.push_back("Download"); }
        bool ChooseLottery() override {
            calls.push_back("Choose");
            ws->SetCurrentLotteryFile("t535.lot");
            ws->LoadLotteryDefinition("t535.lot");
            ws->SetShapeChanged(true);
            ws->LoadHistory(false, false, true);
            return !ws->History().Empty();
        }
    } updates;
    updates.ws = ws.get();
    ws->SetUpdates(&updates);
    RecordingListener listener;
    ws->AddListener(&listener);

    Install(def, DailyDraws(2));
    // With the last argument true, the open asks the service to refresh the lottery before using
    // it, and no message follows.
    ASSERT_TRUE(ws->OpenLottery(false, nullptr, true));
    EXPECT_EQ(updates.calls, std::vector<std::string>{"Refresh t649.lot"});
    EXPECT_TRUE(prompt.shown.empty());

    // With no draws the open offers the download.
    ws->MutableHistory().Clear();
    // Choice 0 picks the first option, "Download History Data Now", which calls the service's
    // download. With no draws, the use selector stays disabled at 0.
    prompt.choices = {0};
    ws->SetUpOpenedLottery(false, nullptr, true);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "The history data for this lottery is missing. It can be downloaded");
    EXPECT_EQ(prompt.shown[0].options,
              (std::vector<std::string>{"&Download History Data Now", "Download &Later"}));
    EXPECT_EQ(updates.calls.back(), "Download");
    EXPECT_TRUE(listener.Called("ActivateFiltersWindow"));
    EXPECT_EQ(ws->DrawsInUse(), 0);
    EXPECT_FALSE(ws->Bar().useEnabled);

    // "Open Lottery": the service's choice is opened interactively, with the count paused meanwhile.
    const LotteryDef five = SampleDef("t535.hst", 35, 5, 0);
    WriteLottery(five);
    WriteHistory(five, {SampleDraw("12/03/2005", {1, 2, 3, 4, 5})});
    updates.calls.clear();
    listener.calls.clear();
    listener.counting = true;
    // The service chooses first and the chosen lottery is then refreshed. The whole open runs
    // between a StopCount and a RestartCount.
    ASSERT_TRUE(ws->OpenAnotherLottery());
    EXPECT_EQ(updates.calls, (std::vector<std::string>{"Choose", "Refresh t535.lot"}));
    EXPECT_EQ(ws->StatusShapeText(), "5 balls, 35 numbers");
    EXPECT_TRUE(listener.Called("DropFilterSelection")) << "the shape changed";
    EXPECT_EQ(listener.calls.front(), "StopCount");
    EXPECT_EQ(listener.calls.back(), "RestartCount");
}

}  // namespace
}  // namespace tessor::test
