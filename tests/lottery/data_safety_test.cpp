// Nothing the user has is lost: saves keep what they did not read, two programs saving one file keep
// each other's changes, a file that cannot be read is never deleted, failures are never reported as
// success.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "lottery/file_io.h"
#include "lottery/history_file.h"
#include "lottery/history_text.h"
#include "lottery/messages.h"
#include "lottery_samples.h"

namespace tessor::test {
namespace {

namespace fs = std::filesystem;

// Four 6/49 draws with a bonus ball, newest first and each with different numbers, so every
// 128-byte record in the file differs from the others.
std::vector<DrawRecord> MarchDraws() {
    return {SampleDraw("19/03/2005", {1, 2, 3, 4, 5, 6}, {7}),
            SampleDraw("12/03/2005", {8, 9, 10, 11, 12, 13}, {14}),
            SampleDraw("09/03/2005", {15, 16, 17, 18, 19, 20}, {21}),
            SampleDraw("05/03/2005", {22, 23, 24, 25, 26, 27}, {28})};
}

// Gives the date text of every entry in the history's own order; the tests compare these lists to
// check the order after merges and saves.
std::vector<std::string> Dates(const DrawHistory& h) {
    std::vector<std::string> out;
    for (const auto& e : h.Entries()) out.push_back(e.record.DateText());
    return out;
}

// Every record of `part` appears in `whole` as the same bytes.
bool HoldsEveryRecord(const std::vector<std::uint8_t>& whole, const std::vector<std::uint8_t>& part,
                      std::size_t size) {
    // Steps through `part` one whole record at a time and looks for it only at record boundaries
    // of `whole`, so bytes that straddle two records never count as a match. A tail of `part`
    // shorter than `size` is not checked, and an empty `part` gives true. For example, with 356
    // bytes and size 128, the records at 0 and 128 are checked and the last 100 bytes are not.
    for (std::size_t at = 0; at + size <= part.size(); at += size) {
        bool found = false;
        for (std::size_t w = 0; w + size <= whole.size() && !found; w += size)
            found = std::equal(part.begin() + at, part.begin() + at + size, whole.begin() + w);
        if (!found) return false;
    }
    return true;
}

// Runs every test against a workspace on a scratch folder, with a fake prompt that records what it
// shows and a settable clock.
class DataSafetyTest : public WorkspaceTest {
  protected:
    void SetUp() override {
        WorkspaceTest::SetUp();
        // Fixes the clock so that results do not depend on the day the tests run.
        clock.now = {2026, 12, 1, 12, 0, 0};
    }
    void WriteText(const std::string& name, const std::string& text) {
        WriteBytes(File(name), std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    // The two spaces before "for" are part of the message text being matched.
    std::string Imported(int n) { return fmt::format("Imported data  for {} lottery draws.", n); }
};

// A save writes what changed over the file as it is, and keeps, byte for byte, every record the load
// did not take: records from an invalid one on, duplicates, dates before 1960, a short last record.
TEST_F(DataSafetyTest, SavingKeepsEveryRecordTheLoadDidNotTake) {
    auto bad = SampleDraw("10/03/2005", {50, 2, 3, 4, 5, 6}, {7});  // 50 is above the highest number
    // `loaded` is how many draws the load must take from the file. In the first case only the two
    // draws before the invalid record load, and the two after it do not.
    const struct {
        const char* name;
        std::vector<DrawRecord> draws;
        std::size_t trailing;  // bytes of a part record at the end
        std::size_t loaded;
    } cases[] = {
        {"invalid record in the middle",
         {MarchDraws()[0], MarchDraws()[1], bad, MarchDraws()[2], MarchDraws()[3]},
         0,
         2},
        {"duplicate date",
         {MarchDraws()[0], SampleDraw("19/03/2005", {31, 32, 33, 34, 35, 36}, {37}), MarchDraws()[1]},
         0,
         2},
        {"date before 1960", {MarchDraws()[0], SampleDraw("31/12/1959", {1, 2, 3, 4, 5, 6}, {7})}, 0, 1},
        {"short last record", {MarchDraws()[0]}, 100, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is written as these draws, then padded with `trailing` bytes of 0xEE to make a
        // partial last record.
        Install(def, c.draws);
        auto original = ReadBytes(File("t649.hst"));
        original.resize(original.size() + c.trailing, 0xEE);
        WriteBytes(File("t649.hst"), original);
        ws->LoadHistory(false, false, false);
        // Confirms that the load really left records out before the save is tested.
        ASSERT_EQ(ws->History().Count(), c.loaded);

        const auto added = SampleDraw("26/03/2005", {41, 42, 43, 44, 45, 46}, {47});
        // 26/03/2005 is newer than every sample date, so it becomes the first draw.
        ASSERT_TRUE(ws->MutableHistory().InsertDraw(added, ws->Form()));
        ASSERT_TRUE(ws->SaveHistory());
        const auto saved = ReadBytes(File("t649.hst"));
        // The file must grow by exactly one 128-byte record. In the short-last-record case that is
        // 228 bytes before and 356 after, so nothing that was not loaded has been dropped or
        // rewritten.
        EXPECT_EQ(saved.size(), original.size() + 128);
        EXPECT_TRUE(HoldsEveryRecord(saved, original, 128));
        // The partial record's bytes must still end the file. With no trailing bytes, both ranges
        // are empty and the check passes.
        EXPECT_TRUE(std::equal(original.end() - static_cast<std::ptrdiff_t>(c.trailing), original.end(),
                               saved.end() - static_cast<std::ptrdiff_t>(c.trailing)));

        // Loading again shows the kept records still stop or skip the load as before, and that the
        // new draw is read.
        ws->LoadHistory(false, false, false);
        EXPECT_EQ(ws->History().Count(), c.loaded + 1) << "the same draws load, and the new one";
        EXPECT_TRUE(ws->History().Find(DrawKeyOf("26/03/2005", 0, DateForm::DayFirst)));
    }
}

// The import of issue's demo: a corrupt record must not make the import shorten the file.
TEST_F(DataSafetyTest, ImportIntoAHistoryWithACorruptRecordLosesNothing) {
    auto draws = MarchDraws();
    // The invalid record goes second, so a load stops after the first draw and three valid draws
    // sit beyond it in the file.
    draws.insert(draws.begin() + 1, SampleDraw("15/03/2005", {50, 2, 3, 4, 5, 6}, {7}));
    Install(def, draws);
    const auto original = ReadBytes(File("t649.hst"));
    ASSERT_TRUE(ws->OpenLottery(false, nullptr, false));
    // Drops the messages from opening, so that only the import's own messages are compared.
    prompt.Clear();
    WriteText("new.txt", "26/03/2005 01 02 03 04 05 06 07\r\n");
    const ImportResult result = ImportHistory(*ws, File("new.txt"));
    EXPECT_EQ(result.status, ImportResult::Status::Imported);
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{Imported(1)});
    const auto saved = ReadBytes(File("t649.hst"));
    // One record more than before: the import saved over the whole file instead of writing only
    // what it had loaded.
    EXPECT_EQ(saved.size(), original.size() + 128);
    EXPECT_TRUE(HoldsEveryRecord(saved, original, 128));
}

// Two programs on one folder: each saves only its own changes over what the other saved.
TEST_F(DataSafetyTest, TwoWorkspacesSavingInTurnKeepEachOthersChanges) {
    Install(def, MarchDraws());
    ws->LoadHistory(false, false, false);
    FakePrompt otherPrompt;
    // The second workspace shares the folder, settings and clock, and loads the same file before
    // the first one saves, so its copy lacks the first one's changes.
    Workspace other(dir.path, otherPrompt, settings, clock);
    ASSERT_TRUE(other.LoadLotteryDefinition("t649.lot"));
    other.LoadHistory(false, false, false);

    // Dereferences the result of Find, so it must only be asked for dates present in that
    // workspace's history.
    auto position = [](const Workspace& w, const char* date) {
        return *w.History().Find(DrawKeyOf(date, 0, DateForm::DayFirst));
    };
    ASSERT_TRUE(
        ws->MutableHistory().InsertDraw(SampleDraw("26/03/2005", {1, 2, 3, 4, 5, 6}, {7}), ws->Form()));
    // Changes the first number of 12/03/2005 in memory only; the save below must write it.
    ws->MutableHistory().At(position(*ws, "12/03/2005")).numbers[0] = 2;  // edited here
    ASSERT_TRUE(ws->SaveHistory());

    ASSERT_TRUE(
        other.MutableHistory().InsertDraw(SampleDraw("02/04/2005", {1, 2, 3, 4, 5, 6}, {7}), other.Form()));
    // Removes 05/03/2005 from the second copy, which still holds the old 12/03/2005; its save must
    // neither bring back the old numbers nor drop 26/03/2005.
    other.MutableHistory().RemoveAt(position(other, "05/03/2005"));  // removed there
    ASSERT_TRUE(other.SaveHistory());

    LotteryDef all = def;
    const auto read = ReadHistoryRecords(ReadBytes(File("t649.hst")), all, {});
    // The expected dates hold both inserted draws and lack only the removed one.
    EXPECT_EQ(Dates(read.history), (std::vector<std::string>{"02/04/2005", "26/03/2005", "19/03/2005",
                                                             "12/03/2005", "09/03/2005"}));
    // `At` counts from 1, so entry 4 is 12/03/2005.
    EXPECT_EQ(read.history.At(4).numbers[0], 2) << "the edit of the first program stays";
}

// While another program holds the file, the user is told and may retry or leave the file alone.
TEST_F(DataSafetyTest, ASaveWaitsForTheLockAndTellsTheUserWhenItStaysTaken) {
    Install(def, MarchDraws());
    ws->LoadHistory(false, false, false);
    const auto original = ReadBytes(File("t649.hst"));
    FileLock held;
    FileError error;
    // Takes the history file's lock here, as another program holding the file would.
    ASSERT_EQ(FileLock::Acquire(File("t649.hst"), 0, &held, &error), FileLock::Status::Locked);
    ASSERT_TRUE(
        ws->MutableHistory().InsertDraw(SampleDraw("26/03/2005", {1, 2, 3, 4, 5, 6}, {7}), ws->Form()));

    // Cancel answers the Retry/Cancel question, so the save gives up and reports failure.
    prompt.answers = {Answer::Cancel};
    EXPECT_FALSE(ws->SaveHistory());
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(
        prompt.shown[0].text,
        "The file t649.hst is being changed by another program.\nSelect Retry to try again or Cancel to "
        "leave it as it is.");
    EXPECT_EQ(prompt.shown[0].buttons, Buttons::RetryCancel);
    // The refused save left the file byte for byte as it was.
    EXPECT_EQ(ReadBytes(File("t649.hst")), original);

    held.Release();
    // The inserted draw is still pending in memory, so once the lock is released a second save
    // writes it.
    EXPECT_TRUE(ws->SaveHistory());
    EXPECT_EQ(ReadBytes(File("t649.hst")).size(), original.size() + 128);
}

TEST_F(DataSafetyTest, ALotteryFileThatCannotBeReadIsReportedAndKept) {
    // A folder in place of the lottery file stands for any file that cannot be read.
    fs::create_directory(File("t649.lot"));
    EXPECT_FALSE(ws->LoadLotteryDefinition("t649.lot"));
    // The message joins the file name with the system's error text.
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"t649.lot: File error: Is a directory"});
    EXPECT_TRUE(fs::is_directory(File("t649.lot")));

    // The check of a file that was read deletes only a file, never a folder of that name.
    prompt.Clear();
    LotteryDef bad = def;
    // 55 does not fit this definition's shape, so the check fails, and a failed check is where a
    // file of that name could be removed.
    bad.HighestNumber = 55;
    EXPECT_FALSE(CheckLotteryDefinition(bad, "t649.lot", dir.path.string(), prompt));
    EXPECT_TRUE(fs::is_directory(File("t649.lot")));
}

TEST_F(DataSafetyTest, AFailedSaveOfAnImportIsNoSuccessAndChangesNothing) {
    Install(def, MarchDraws());
    ASSERT_TRUE(ws->OpenLottery(false, nullptr, false));
    prompt.Clear();
    // Putting a folder in place of the history file, after it has been loaded, makes only the
    // import's save fail.
    fs::remove(File("t649.hst"));
    fs::create_directory(File("t649.hst"));
    WriteText("new.txt", "26/03/2005 01 02 03 04 05 06 07\r\n");
    const ImportResult result = ImportHistory(*ws, File("new.txt"));
    EXPECT_EQ(result.status, ImportResult::Status::SaveFailed);
    EXPECT_EQ(result.imported, 0);
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"t649.hst: File error: Is a directory"});
    // The draw read from the text is taken out again, leaving the four loaded draws.
    EXPECT_EQ(ws->History().Count(), 4u) << "the history is as it was before the import";
}

TEST_F(DataSafetyTest, TheTwentyNinthOfFebruaryOfACommonYearIsNoDateAndTheFirstOfMarchStays) {
    Install(def, {});
    ASSERT_TRUE(ws->LoadLotteryDefinition("t649.lot"));
    ws->SetUpOpenedLottery(false, nullptr, false);
    // Ok on the invalid-date message lets the import go on to the next line.
    prompt.answers = {Answer::Ok};
    WriteText("new.txt", "29/02/2005 01 02 03 04 05 06 07\r\n01/03/2005 11 12 13 14 15 16 17\r\n");
    const ImportResult result = ImportHistory(*ws, File("new.txt"));
    // 2005 is not a leap year, so only the 01/03/2005 line is imported.
    EXPECT_EQ(result.imported, 1);
    ASSERT_EQ(ws->History().Count(), 1u);
    EXPECT_EQ(ws->History().At(1).DateText(), "01/03/2005");
    EXPECT_EQ(prompt.shown.front().text,
              "The line:\n\n29/02/2005 01 02 03 04 05 06 07\nhas an invalid date and will be ignored.\n"
              "Select OK to continue or Cancel to abort data import.");
}

TEST_F(DataSafetyTest, AControlCharacterInAQuotedLineDoesNotCutTheMessage) {
    Install(def, {});
    ASSERT_TRUE(ws->LoadLotteryDefinition("t649.lot"));
    ws->SetUpOpenedLottery(false, nullptr, false);
    prompt.answers = {Answer::Ok};
    // The length is given so that the string keeps the NUL byte and everything after it (34 bytes
    // in all).
    WriteText("new.txt", std::string("12/03/2005 01 02\0 03 04 05 06 07\r\n", 34));
    ImportHistory(*ws, File("new.txt"));
    ASSERT_FALSE(prompt.shown.empty());
    EXPECT_EQ(prompt.shown.front().text,
              "The line:\n\n12/03/2005 01 02? 03 04 05 06 07\ncontains invalid numbers and will be ignored.\n"
              "Select OK to continue or Cancel to abort data import.");
}

TEST(DrawHistoryInsertDraws, MergesInKeyOrderAndLeavesOutKeylessAndRepeatedDraws) {
    // The history already holds 12/03/2005 before the merge.
    DrawHistory h;
    ASSERT_TRUE(h.InsertDraw(SampleDraw("12/03/2005", {1, 2, 3, 4, 5, 6}), DateForm::DayFirst));
    // Oldest first, as many import files are, with a repeat, a held date and a date before 1960.
    const std::vector<DrawRecord> records = {
        SampleDraw("01/01/1959", {1, 2, 3, 4, 5, 6}), SampleDraw("05/03/2005", {1, 2, 3, 4, 5, 6}),
        SampleDraw("12/03/2005", {7, 8, 9, 10, 11, 12}), SampleDraw("19/03/2005", {1, 2, 3, 4, 5, 6}),
        SampleDraw("19/03/2005", {7, 8, 9, 10, 11, 12})};
    // Of the five records, only 05/03/2005 and the first 19/03/2005 are added. The 1959 date has
    // no key, 12/03/2005 is already held, and the second 19/03/2005 repeats one just added.
    EXPECT_EQ(h.InsertDraws(records, DateForm::DayFirst), 2u);
    // The merge puts the draws newest first, whatever order the input had.
    EXPECT_EQ(Dates(h), (std::vector<std::string>{"19/03/2005", "12/03/2005", "05/03/2005"}));
    EXPECT_EQ(h.At(1).numbers[0], 1) << "the first of two new draws of one date is taken";
    EXPECT_EQ(h.At(2).numbers[0], 1) << "a held draw is not replaced";
}

TEST(FileIo, ASaveWritesThroughASymbolicLinkAndKeepsTheMode) {
    TempDir dir;
    const fs::path target = dir.path / "real.hst";
    WriteBytes(target, {1, 2, 3});
    ::chmod(target.c_str(), 0640);
    fs::create_symlink("real.hst", dir.path / "t649.hst");
    FileError error;
    ASSERT_TRUE(WriteFileAtomically(dir.path / "t649.hst", std::string_view("new"), &error));
    // The save replaced the target's contents and left the link itself in place.
    EXPECT_TRUE(fs::is_symlink(dir.path / "t649.hst"));
    EXPECT_EQ(ReadBytes(target), (std::vector<std::uint8_t>{'n', 'e', 'w'}));
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The target's permission bits stay as they were before the save.
    EXPECT_EQ(st.st_mode & 0777, 0640u | S_IWUSR);
}

// Only names this program makes are ever removed: the user's own hidden files with digits in their
// names stay, whatever process ids the digits would name.
TEST(FileIo, TemporaryFilesOfKilledSavesAreRemovedAndOthersKept) {
    TempDir dir;
    // Process ids above the kernel's limit belong to no process.
    const std::vector<std::string> stale = {".tessor-tmp.99999999.t649.hst.AbC123",
                                            ".tessor-tmp.99999998.Lotlines.649.x1y2z3"};
    const std::vector<std::string> kept = {
        fmt::format(".tessor-tmp.{}.t649.hst.AbC123", ::getpid()),  // a save of ours, still running
        ".notes.2024.backup", ".t649.hst.99999999.AbC123", ".t649.hst.lock", ".profile.99999999.toolong1",
        ".tessor-tmp.99999999.AbC123", ".tessor-tmp.x9999999.t649.hst.AbC123",
        ".tessor-tmp.99999999.t649.hst.AbC12!", "tessor-tmp.99999999.t649.hst.AbC123"};
    for (const auto& name : stale) WriteBytes(dir.path / name, {1});
    for (const auto& name : kept) WriteBytes(dir.path / name, {1});
    fs::create_directory(dir.path / ".tessor-tmp.99999997.dir.AbC123");
    // The count is of removed files: the two stale ones and not the folder of the same form.
    EXPECT_EQ(RemoveStaleTemporaryFiles(dir.path), 2);
    for (const auto& name : stale) EXPECT_FALSE(fs::exists(dir.path / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(dir.path / name)) << name;
    EXPECT_TRUE(fs::exists(dir.path / ".tessor-tmp.99999997.dir.AbC123"));
}

TEST(FileIo, ASaveNamesItsTemporaryFileAsOnlyThisProgramDoes) {
    TempDir dir;
    AtomicFileWriter writer(dir.path / "t649.hst");
    FileError error;
    // Opening the writer makes its temporary file at once, and it is the only entry in the folder.
    ASSERT_TRUE(writer.Open(&error));
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(dir.path)) names.push_back(item.path().filename().string());
    ASSERT_EQ(names.size(), 1u);
    // The owner's process id is read back from the name, so the cleanup above can tell it is a
    // save still running.
    EXPECT_EQ(TemporaryFileOwner(names[0]), ::getpid()) << names[0];
    // Abandoning removes the temporary file, leaving the folder empty.
    writer.Abandon();
    EXPECT_TRUE(fs::is_empty(dir.path));
}

TEST(FileIo, AnEmptyFileIsMadeOnlyWhereNoneIs) {
    TempDir dir;
    WriteBytes(dir.path / "held.hst", {1, 2});
    fs::create_symlink("outside/target.hst", dir.path / "link.hst");
    FileError error;
    EXPECT_TRUE(CreateEmptyFile(dir.path / "new.hst", &error));
    // Each call reports success, but only `new.hst` is made; a file already present keeps its
    // bytes.
    EXPECT_TRUE(CreateEmptyFile(dir.path / "held.hst", &error));
    EXPECT_TRUE(CreateEmptyFile(dir.path / "link.hst", &error));
    EXPECT_EQ(fs::file_size(dir.path / "new.hst"), 0u);
    EXPECT_EQ(ReadBytes(dir.path / "held.hst"), (std::vector<std::uint8_t>{1, 2}));
    EXPECT_FALSE(fs::exists(dir.path / "outside")) << "a dangling link is not followed";
}

TEST(CouponLayout, NegativeOuterGroupSizesAreNoOuterInnerData) {
    CouponLayout layout;
    // With all sizes zero or positive, the layout counts as having outer/inner data.
    layout.OuterGroupSizes = {0, 10, 20, 9, 0, 0, 0};
    EXPECT_TRUE(layout.HasOuterInnerData());
    // A single negative size is enough to make the layout count as having none.
    layout.OuterGroupSizes[2] = -7607;
    EXPECT_FALSE(layout.HasOuterInnerData());
}

}  // namespace
}  // namespace tessor::test
