// The extended file forms of the wider lotteries: the classic shapes keep their files byte for byte, the
// wider ones round-trip byte for byte, and a reader that knows only the classic form (or an older version)
// refuses them with a message instead of misreading them.

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "lottery/bad_lottery_file.h"
#include "lottery/byte_io.h"
#include "lottery/edit_messages.h"
#include "lottery/history_file.h"
#include "lottery/history_store.h"
#include "lottery/lottery_file.h"
#include "lottery/messages.h"
#include "lottery_samples.h"

namespace tessor {
namespace {

using test::FakePrompt;
using test::ReadBytes;
using test::SampleDef;
using test::SampleDraw;
using test::WriteBytes;

// One lottery shape, with fields in the same order SampleDef takes them. The history name feeds
// the file names, and setSize is 0 whenever the bonus balls come from the main set.
struct Shape {
    const char* history;
    int highest, drawn, bonus;
    bool separate;
    int setSize;
};

// The wider games the extended form is for, and shapes at its edges.
const Shape kWideShapes[] = {
    {"p569.hst", 69, 5, 1, true, 26},   {"m570.hst", 70, 5, 1, true, 25}, {"s690.hst", 90, 6, 1, false, 0},
    {"e750.hst", 50, 7, 1, false, 0},   {"o747.hst", 47, 7, 3, false, 0}, {"a735.hst", 35, 7, 1, true, 20},
    {"l737.hst", 37, 7, 2, false, 0},   {"x527.hst", 27, 5, 0, false, 0}, {"x657.hst", 57, 6, 2, true, 50},
    {"x649.hst", 49, 6, 3, false, 0},
};

// A definition with every byte of the classic record and of the extension's reserved bytes set to noise,
// so that a round trip shows whether any byte is lost.
LotteryDef NoisyWideDef(const Shape& s) {
    // The noise covers exactly the classic definition block (LotteryDef::Size bytes). Every byte
    // that the later assignments leave alone keeps a value that a round trip must preserve.
    std::array<std::uint8_t, LotteryDef::Size> noise{};
    // The cast wraps i * 13 + 5 modulo 256. For example, byte 0 is 5 and byte 20 is 265, which
    // wraps to 9, so neighbouring bytes differ and a dropped or shifted byte shows up in the
    // comparison.
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(i * 13 + 5);
    // Starting from the noisy block, rather than from SampleDef, leaves junk in every field the
    // shape does not set.
    LotteryDef d = LotteryDef::FromBytes(noise);
    const LotteryDef sample = SampleDef(s.history, s.highest, s.drawn, s.bonus, s.separate, s.setSize);
    // The three names come from the sample so that LotteryFileName() and the history file name
    // derived from them stay usable by the workspace tests.
    d.Name = sample.Name;
    d.HistoryFileName = sample.HistoryFileName;
    d.FilterFileName = sample.FilterFileName;
    d.HighestNumber = s.highest;
    d.NumbersDrawn = s.drawn;
    d.BonusBallsDrawn = s.bonus;
    d.SeparateBonusSet = s.separate;
    d.BonusSetSize = s.setSize;
    // This sets three tiers: all drawn numbers with no bonus, one fewer with one bonus, and 3+0.
    // For a 7-number shape those are 7+0, 6+1 and 3+0.
    d.Extension.tierMask = prize::MaskBit(s.drawn, 0) | prize::MaskBit(s.drawn - 1, 1) | prize::MaskBit(3, 0);
    d.Extension.jackpotMask = prize::MaskBit(s.drawn, 0);
    d.Extension.outerGroupSize7 = s.drawn == 7 ? 1234 : 0;
    // The reserved bytes are set to 1, 2, 3 and so on, so each is non-zero and distinct from its
    // neighbours.
    for (std::size_t i = 0; i < d.Extension.reserved.size(); ++i)
        d.Extension.reserved[i] = static_cast<std::uint8_t>(i + 1);
    return d;
}

// Checks every supported highest number with 5 or 6 drawn numbers. Five-number shapes get 2 bonus
// balls and six-number shapes get 1, and the writer's output must equal the reference bytes built
// by test::LotteryBytes.
TEST(ExtendedLotteryFile, ClassicShapesKeepTheClassicFormByteForByte) {
    for (int highest : SupportedHighestNumbers) {
        for (int drawn : {5, 6}) {
            LotteryDef d = SampleDef("c.hst", highest, drawn, drawn == 5 ? 2 : 1);
            d.Extension.tierMask = 0xFFFF;  // means nothing to a classic lottery and is never written
            UserGroupRanges r;
            // A non-default width range makes the ranges section carry data, so it is part of the
            // byte comparison.
            r.width[0] = {5, 20};
            const std::vector<std::uint8_t> bytes = WriteLotteryFile(d, r);
            ASSERT_EQ(bytes, test::LotteryBytes(d, r)) << drawn << "/" << highest;
            const LotteryFileContents read = ReadLotteryFile(bytes);
            // A classic shape must read back as Classic with form version 0, even though an
            // extension field was set before writing.
            EXPECT_EQ(read.status, LotteryFileStatus::Classic);
            EXPECT_EQ(read.def.Extension.formVersion, 0);
        }
    }
}

// Each wide shape is written with noisy bytes, read back, checked, and written again.
TEST(ExtendedLotteryFile, WiderShapesRoundTripByteForByte) {
    for (const Shape& s : kWideShapes) {
        SCOPED_TRACE(s.history);
        const LotteryDef d = NoisyWideDef(s);
        // This guards against a shape silently falling back to the classic form, in which case the
        // size check below would test the wrong path.
        ASSERT_TRUE(d.UsesExtendedForm());
        UserGroupRanges r;
        // A sum range and one reserved range byte are set so that the range block, including its
        // reserved part, must also survive the round trip.
        r.sum[2] = {150, 200};
        r.reserved[100] = 7;
        const std::vector<std::uint8_t> bytes = WriteLotteryFile(d, r);
        // Every extended file has the same fixed size, whatever the shape.
        ASSERT_EQ(bytes.size(), lotteryfile::ExtendedFileSize);

        const LotteryFileContents read = ReadLotteryFile(bytes);
        ASSERT_EQ(read.status, LotteryFileStatus::Extended);
        EXPECT_EQ(read.def.HighestNumber, s.highest);
        EXPECT_EQ(read.def.NumbersDrawn, s.drawn);
        EXPECT_EQ(read.def.BonusBallsDrawn, s.bonus);
        EXPECT_EQ(read.def.BonusSetSize, s.setSize);
        EXPECT_EQ(read.def.Extension.tierMask, d.Extension.tierMask);
        EXPECT_EQ(read.def.Extension.jackpotMask, d.Extension.jackpotMask);
        EXPECT_EQ(read.def.OuterGroupSize(7), d.Extension.outerGroupSize7);
        EXPECT_EQ(read.ranges.sum[2].highest, 200);
        // The definition that was read must pass the definition check under its own file name, not
        // just compare field by field.
        EXPECT_TRUE(CheckLotteryDefinition(read.def, read.def.LotteryFileName()));
        // Writing what was read must give back the identical bytes. This covers the noise in the
        // classic block and in the reserved bytes.
        EXPECT_EQ(WriteLotteryFile(read.def, read.ranges), bytes);

        // The file as laid down in docs/file-formats.md, read independently of the reader.
        EXPECT_EQ(bytes::GetI32(bytes, 72), 0x58540001);
        // The classic highest-number field at offset 68 only has to hold a supported value, not
        // s.highest. The shape's own highest number is checked in the extension block at 19872 +
        // 12.
        EXPECT_TRUE(IsSupportedHighestNumber(bytes::GetI32(bytes, 68)));
        // The std::string constructor reads up to the first zero byte, so this also requires the
        // tag to be followed by a terminator.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[19872])), "TSX-LOT");
        // The extension block holds the form version at offset 8, then the highest number at 12
        // and the count of drawn numbers at 16.
        EXPECT_EQ(bytes::GetI32(bytes, 19872 + 8), 1);
        EXPECT_EQ(bytes::GetI32(bytes, 19872 + 12), s.highest);
        EXPECT_EQ(bytes::GetI32(bytes, 19872 + 16), s.drawn);
    }
}

// What a reader that knows only the classic form does with the file: the definition block goes through the
// classic check, which fails, and the set-aside step keeps the file as one it cannot use.
TEST(ExtendedLotteryFile, AClassicReaderRefusesItAndLeavesTheFile) {
    // For each wide shape, only the classic definition block of the extended file is given to the
    // classic check and to the set-aside step.
    for (const Shape& s : kWideShapes) {
        SCOPED_TRACE(s.history);
        test::TempDir dir;
        const LotteryDef d = NoisyWideDef(s);
        const std::string name = d.LotteryFileName();
        // Empty ranges are enough here, because only the definition block matters.
        const std::vector<std::uint8_t> bytes = WriteLotteryFile(d, {});
        WriteBytes(dir.path / name, bytes);

        // The first LotteryDef::Size bytes are copied and parsed alone, as a reader of the classic
        // form would parse them.
        std::array<std::uint8_t, LotteryDef::Size> block{};
        std::copy_n(bytes.begin(), block.size(), block.begin());
        const LotteryDef classic = LotteryDef::FromBytes(block);
        // A classic parse sees form version 0, so nothing in the block tells it about the
        // extension.
        ASSERT_EQ(classic.Extension.formVersion, 0);
        // The classic check must reject the block. Otherwise a classic reader would accept a wide
        // lottery with misread fields.
        EXPECT_FALSE(CheckLotteryDefinition(classic, name));
        FakePrompt prompt;
        // The set-aside step returns the file's own name and must show exactly one message, the
        // unusable-file text, formatted with that name.
        EXPECT_EQ(SetAsideBadLotteryFile(classic, name, dir.path.string(), prompt), name);
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].text, fmt::sprintf(msg::LotteryFileUnusable, name));
        // The file on disk must be byte-identical afterwards: it is refused, not rewritten or
        // removed.
        EXPECT_EQ(ReadBytes(dir.path / name), bytes);
    }
}

// Each case gives a shape and whether it is playable. SetFileForm picks the file form before the
// checks run.
TEST(ExtendedLotteryFile, ShapesOutsideTheWiderLimitsAreRefused) {
    struct Case {
        int highest, drawn, bonus;
        bool separate;
        int setSize;
        bool playable;
    } cases[] = {
        {90, 7, 3, false, 0, true},  {91, 6, 0, false, 0, false}, {24, 6, 0, false, 0, false},
        {49, 8, 0, false, 0, false}, {49, 4, 0, false, 0, false}, {49, 6, 4, false, 0, false},
        {57, 6, 2, true, 50, true},  {57, 6, 2, true, 51, false}, {49, 6, 3, true, 50, false},
        {49, 7, 1, true, 20, true},  {49, 7, 2, true, 20, false}, {49, 6, 2, true, 1, false},
    };
    // The expected refusals are: highest numbers 91 and 24, 8 or 4 drawn numbers, 4 bonus balls, a
    // separate set of 51 or of 1, three bonus balls from a separate set, and two from a separate
    // set in a 7-number game.
    for (const Case& c : cases) {
        LotteryDef d = SampleDef("w.hst", c.highest, c.drawn, c.bonus, c.separate, c.setSize);
        SetFileForm(d);
        EXPECT_EQ(d.IsPlayableShape(), c.playable) << c.drawn << "/" << c.highest << "+" << c.bonus;
        // CheckLotteryDefinition must agree with IsPlayableShape in every case, so the file check
        // and the shape rule cannot drift apart.
        EXPECT_EQ(CheckLotteryDefinition(d, "w.lot"), c.playable) << c.drawn << "/" << c.highest;
    }
}

// The fixture adds nothing. It reuses the workspace, prompt, settings and File helper of
// test::WorkspaceTest.
class ExtendedWorkspaceTest : public test::WorkspaceTest {};

// Declared here because the workspace tests below use it before its definition in the history
// section.
DrawRecord WideDraw(const char* date, const LotteryDef& d, int seed);

TEST_F(ExtendedWorkspaceTest, OpensAndSavesAnExtendedLotteryUnchanged) {
    LotteryDef d = NoisyWideDef(kWideShapes[8]);  // 6 from 57 with 2 bonus balls from a separate 50
    d.DrawsInUse = d.WinningFilterDraws = 1;  // what opening it with its one draw sets
    d.DrawDays = 0;
    UserGroupRanges r;
    r.width[1] = {20, 30};
    const std::vector<std::uint8_t> bytes = WriteLotteryFile(d, r);
    WriteBytes(File(d.LotteryFileName()), bytes);
    DrawHistory history;
    // A single draw is written into a history file so that opening the lottery finds the history
    // it names.
    history.InsertDraw(WideDraw("05/03/2005", d, 1), DateForm::DayFirst);
    WriteBytes(File(d.HistoryFileName.Text()), WriteHistoryRecords(history, d, DateForm::DayFirst));
    // The lottery is made the current one in the settings before the workspace loads it.
    settings.SetString("Settings", "CurrentLottery", d.LotteryFileName());
    ASSERT_TRUE(ws->LoadLotteryDefinition(d.LotteryFileName()));
    EXPECT_EQ(ws->Def().NumbersDrawn, 6);
    EXPECT_EQ(ws->Def().HighestNumber, 57);
    // The lottery is opened and then saved, so that the save writes whatever the workspace holds
    // after opening.
    ASSERT_TRUE(ws->OpenLottery(false, nullptr, false));
    ASSERT_TRUE(ws->SaveLotteryFile());
    const std::vector<std::uint8_t> saved = ReadBytes(File(d.LotteryFileName()));
    ASSERT_EQ(saved.size(), bytes.size());
    // Comparing byte by byte reports the first offset that differs, which a whole-vector
    // comparison would not show.
    for (std::size_t i = 0; i < bytes.size(); ++i) ASSERT_EQ(saved[i], bytes[i]) << "offset " << i;
    // Neither opening nor saving may show any message.
    EXPECT_TRUE(prompt.shown.empty());
}

// Only shapes the program cannot open are tried. Openable ones are skipped with continue.
TEST_F(ExtendedWorkspaceTest, AShapeTheProgramCannotPlayYetIsNotOpenedAndLeftAsItIs) {
    for (const Shape& s : kWideShapes) {
        LotteryDef d = NoisyWideDef(s);
        if (d.IsOpenableShape()) continue;
        SCOPED_TRACE(s.history);
        const std::vector<std::uint8_t> bytes = WriteLotteryFile(d, {});
        WriteBytes(File(d.LotteryFileName()), bytes);
        // The prompt is cleared for each shape, so the count of one message applies to that shape
        // alone.
        prompt.shown.clear();
        EXPECT_FALSE(ws->LoadLotteryDefinition(d.LotteryFileName()));
        ASSERT_EQ(prompt.shown.size(), 1u);
        // The message carries the file name, the count of drawn numbers, the highest number and
        // the count of bonus balls, in that order.
        EXPECT_EQ(prompt.shown[0].text, fmt::sprintf(msg::LotteryNotPlayableYet, d.LotteryFileName(), s.drawn,
                                                     s.highest, s.bonus));
        // The refused file must stay byte-identical, and no lottery may be left open.
        EXPECT_EQ(ReadBytes(File(d.LotteryFileName())), bytes);
        EXPECT_FALSE(ws->Def().IsOpen());
    }
}

// Covers every supported highest number with 5 or 6 drawn numbers, each with no bonus, two from
// the main set, or two from a separate set of 100.
TEST(ExtendedLotteryFile, EveryClassicShapeStillOpens) {
    // Including a separate bonus set larger than the wider shapes allow: the classic form knows no such limit.
    for (int n : SupportedHighestNumbers)
        for (int k : {5, 6})
            for (const auto& [bonus, separate, size] : {std::tuple{0, false, 0}, {2, false, 0}, {2, true, 100}}) {
                // A separate set of 100 is over the limit of 50 that the wider shapes allow, yet
                // the classic shape must still open.
                const LotteryDef d = SampleDef("c.hst", n, k, bonus, separate, size);
                EXPECT_TRUE(d.IsOpenableShape()) << k << "/" << n;
                // None of these classic shapes may switch to the extended form.
                EXPECT_FALSE(d.UsesExtendedForm());
            }
}

TEST_F(ExtendedWorkspaceTest, ALaterVersionIsRefusedAndLeftAsItIs) {
    const LotteryDef d = NoisyWideDef(kWideShapes[0]);
    std::vector<std::uint8_t> bytes = WriteLotteryFile(d, {});
    // The marker at offset 72 is rewritten with version 2 and the block's version field at +8 is
    // raised to 2, making the file look like a later version.
    bytes::PutI32(bytes, 72, static_cast<std::int32_t>(lotteryfile::ExtendedMarker | 2));
    bytes::PutI32(bytes, 19872 + 8, 2);
    // The extra 100 bytes of 9 mean the file is longer than ExtendedFileSize. It must still be
    // reported as a newer version, not as damaged.
    bytes.resize(bytes.size() + 100, 9);  // a later version may hold more
    WriteBytes(File(d.LotteryFileName()), bytes);
    // The status comes from the reader alone, before the workspace is involved.
    EXPECT_EQ(ReadLotteryFile(bytes).status, LotteryFileStatus::NewerVersion);
    // The workspace must refuse the file with one newer-file message, leave the bytes alone and
    // open nothing.
    EXPECT_FALSE(ws->LoadLotteryDefinition(d.LotteryFileName()));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, fmt::sprintf(msg::LotteryFileNewer, d.LotteryFileName()));
    EXPECT_EQ(ReadBytes(File(d.LotteryFileName())), bytes);
    EXPECT_FALSE(ws->Def().IsOpen());
}

TEST_F(ExtendedWorkspaceTest, AnExtendedFileCutShortIsDamagedNotMisread) {
    const LotteryDef d = NoisyWideDef(kWideShapes[2]);
    std::vector<std::uint8_t> bytes = WriteLotteryFile(d, {});
    // The three lengths are the classic definition size, the classic file size, and one byte short
    // of the full file. None of them may be taken as a classic file or as a shorter valid one.
    for (std::size_t size : {std::size_t(LotteryDef::Size), std::size_t(LotteryFileSize), bytes.size() - 1}) {
        const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + std::ptrdiff_t(size));
        EXPECT_EQ(ReadLotteryFile(cut).status, LotteryFileStatus::Damaged) << size;
    }
    // Changing the first byte of the extension tag must also make the file Damaged, even at full
    // length.
    std::vector<std::uint8_t> badMagic = bytes;
    badMagic[19872] = 'X';
    EXPECT_EQ(ReadLotteryFile(badMagic).status, LotteryFileStatus::Damaged);
}

// ---- the history file ----

DrawRecord WideDraw(const char* date, const LotteryDef& d, int seed) {
    // Builds a draw from a seed, using the shape's counts so that only slots the shape uses are
    // filled.
    DrawRecord r = SampleDraw(date, {});
    // Numbers are 1 + (seed * 7 + i * 5) % highest, which always falls in 1..highest. For seed 1
    // and highest 47 they are 8, 13, 18, 23, 28, 33, 38.
    for (int i = 0; i < d.NumbersDrawn; ++i) r.SetNumber(i, 1 + (seed * 7 + i * 5) % d.HighestNumber);
    // Bonus balls are consecutive values in 1..MaxBonusNumber(), starting from the seed times 3.
    for (int i = 0; i < d.BonusBallsDrawn; ++i) r.SetBonus(i, 1 + (seed * 3 + i) % d.MaxBonusNumber());
    // Every tier slot, including the extended ones, gets winners s + seed and amount 1000 * s +
    // seed. A slot written to or read from the wrong place therefore changes the record.
    for (int s = 0; s < DrawRecord::AllTierSlots; ++s) r.tiers[std::size_t(s)] = {s + seed, 1000 * s + seed};
    r.jackpotWinners = seed % 2;
    r.jackpotAmount = 5000000 + seed;
    return r;
}

// Three draws per wide shape are written, read back, compared and rewritten.
TEST(ExtendedHistoryFile, RoundTripsEveryFieldByteForByte) {
    for (const Shape& s : kWideShapes) {
        SCOPED_TRACE(s.history);
        LotteryDef d = SampleDef(s.history, s.highest, s.drawn, s.bonus, s.separate, s.setSize);
        SetFileForm(d);
        DrawHistory history;
        const char* dates[] = {"05/03/2005", "12/03/2005", "19/03/2005"};
        for (int i = 0; i < 3; ++i) history.InsertDraw(WideDraw(dates[i], d, i + 1), DateForm::DayFirst);
        const std::vector<std::uint8_t> bytes = WriteHistoryRecords(history, d, DateForm::DayFirst);
        // An extended history is one header followed by one ExtendedSize record per draw.
        ASSERT_EQ(bytes.size(), historyfile::HeaderSize + 3 * DrawRecord::ExtendedSize);
        // The file opens with the nul-terminated tag, read here through std::string up to the zero
        // byte.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data())), "TSX-HST");

        const HistoryReadResult read = ReadHistoryRecords(bytes, d, {});
        ASSERT_FALSE(read.corrupt);
        ASSERT_EQ(read.history.Count(), 3u);
        // Position 1 after reading holds the 19/03/2005 draw, seed 3, and must equal a freshly
        // built one in every field.
        EXPECT_EQ(read.history.At(1), WideDraw("19/03/2005", d, 3));
        // Only seven-number shapes keep a seventh number; every other shape must read 0 in that
        // slot.
        EXPECT_EQ(read.history.At(1).Number(6), s.drawn == 7 ? WideDraw("", d, 3).Number(6) : 0);
        // Writing the read history must reproduce the file exactly.
        EXPECT_EQ(WriteHistoryRecords(read.history, d, DateForm::DayFirst), bytes);

        // A reader of the classic form takes the header for a record with no date: corrupt, nothing read.
        const HistoryReadResult classic = ReadHistoryRecords(bytes, SampleDef(), {});
        EXPECT_TRUE(classic.corrupt);
        EXPECT_EQ(classic.history.Count(), 0u);
    }
}

TEST(ExtendedHistoryFile, RecordsOutsideTheShapeAreInvalid) {
    // The shape is 7 from 47 with three bonus balls from the main set, so every extended field is
    // in use.
    LotteryDef d = SampleDef("e747.hst", 47, 7, 3);
    SetFileForm(d);
    const DrawRecord good = WideDraw("05/03/2005", d, 1);
    // The untouched record must pass, so each failure below comes from its single fault alone.
    ASSERT_TRUE(CheckDrawRecord(good, d));
    // Each fault names what it breaks and spoils one field of a copy of the good record.
    struct Fault {
        const char* what;
        void (*apply)(DrawRecord&);
    } faults[] = {
        {"seventh number missing", [](DrawRecord& r) { r.SetNumber(6, 0); }},
        {"number above 47", [](DrawRecord& r) { r.SetNumber(2, 48); }},
        {"third bonus missing", [](DrawRecord& r) { r.SetBonus(2, 0); }},
        {"negative 7+3 amount", [](DrawRecord& r) { r.tiers[std::size_t(prize::ExtendedTierSlot(7, 3))].amount = -1; }},
    };
    for (const Fault& f : faults) {
        // Each fault is applied to a fresh copy, so faults never add up.
        DrawRecord r = good;
        f.apply(r);
        EXPECT_FALSE(CheckDrawRecord(r, d)) << f.what;
    }
    // A 5-number shape with a separate bonus set checks the other direction: a number in a slot
    // the shape does not use.
    LotteryDef five = SampleDef("e569.hst", 69, 5, 1, true, 26);
    DrawRecord r = WideDraw("05/03/2005", five, 2);
    ASSERT_TRUE(CheckDrawRecord(r, five));
    r.SetNumber(5, 3);  // a sixth number in a 5-number lottery
    EXPECT_FALSE(CheckDrawRecord(r, five));
}

TEST_F(ExtendedWorkspaceTest, AHistoryOfALaterVersionIsNeitherReadNorWrittenOver) {
    // The shape is 6 from 55 with one bonus ball. SetFileForm gives it the extended form, which a
    // classic 6-number shape would not get.
    LotteryDef d = SampleDef("e655.hst", 55, 6, 1);
    SetFileForm(d);
    WriteBytes(File(d.LotteryFileName()), WriteLotteryFile(d, {}));
    DrawHistory history;
    history.InsertDraw(WideDraw("05/03/2005", d, 1), DateForm::DayFirst);
    std::vector<std::uint8_t> bytes = WriteHistoryRecords(history, d, DateForm::DayFirst);
    // This raises the version field at offset 8 of the history header to 2.
    bytes::PutI32(bytes, 8, 2);
    WriteBytes(File("e655.hst"), bytes);
    ASSERT_TRUE(ws->LoadLotteryDefinition(d.LotteryFileName()));
    // Loading must read no draws and end with the newer-file message.
    ws->LoadHistory(false, false, true);
    EXPECT_EQ(ws->History().Count(), 0u);
    ASSERT_FALSE(prompt.shown.empty());
    EXPECT_EQ(prompt.shown.back().text, fmt::sprintf(msg::HistoryFileNewer, "e655.hst"));

    prompt.shown.clear();
    // The builder would return three bytes. WriteHistoryChange must refuse before calling on it,
    // so the newer file is never overwritten.
    const bool written = WriteHistoryChange(File("e655.hst"), d, prompt, [](const HistoryFileContents&) {
        return std::vector<std::uint8_t>{1, 2, 3};
    });
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadBytes(File("e655.hst")), bytes);
    // The refusal shows exactly one message, the same newer-file text.
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, fmt::sprintf(msg::HistoryFileNewer, "e655.hst"));
}

TEST_F(ExtendedWorkspaceTest, DrawsAddedToANewExtendedHistoryKeepTheForm) {
    // No history file exists yet, so WriteHistoryChange starts from an empty file.
    LotteryDef d = SampleDef("e690.hst", 90, 6, 1);
    SetFileForm(d);
    std::vector<DrawHistory::Entry> draws;
    for (int i = 0; i < 2; ++i) {
        // Seeds 0 and 1 are given with the later date first, so the stored order does not depend
        // on the order of insertion.
        DrawRecord r = WideDraw(i == 0 ? "12/03/2005" : "05/03/2005", d, i);
        // Each entry's key is built from its date text with draw number 0.
        draws.push_back({r, DrawKeyOf(r.DateText(), 0, DateForm::DayFirst)});
    }
    // The builder adds the draws to whatever file contents it is given. The added count is not
    // checked here.
    const bool written = WriteHistoryChange(File("e690.hst"), d, prompt, [&](const HistoryFileContents& file) {
        int added = 0;
        return AddDrawsToHistoryFile(file, draws, d, &added);
    });
    ASSERT_TRUE(written);
    const std::vector<std::uint8_t> bytes = ReadBytes(File("e690.hst"));
    const HistoryReadResult read = ReadHistoryRecords(bytes, d, {});
    ASSERT_EQ(read.history.Count(), 2u);
    // Reading back, position 1 is the 12/03/2005 draw, which is draws[0].
    EXPECT_EQ(read.history.At(1), draws[0].record);
}

// ---- prize tiers of the wider games ----

TEST(ExtendedPrizes, SevenNumberTiersTakeTheMostBonusMatchesTheLotteryPays) {
    // 7 from 35 plus 1 from a separate 20: jackpot 7+0, tiers 6+1 ... 3+1, 6+0 and 5+0.
    LotteryDef d = SampleDef("a735.hst", 35, 7, 1, true, 20);
    // SetFileForm comes first so the tier masks set below apply to an extended definition.
    SetFileForm(d);
    auto& x = d.Extension;
    // Only 7+0 is the jackpot, so a full match wins it whatever the bonus ball is.
    x.jackpotMask = prize::MaskBit(7, 0);
    for (int k = 3; k <= 6; ++k) x.tierMask |= prize::MaskBit(k, 1);
    x.tierMask |= prize::MaskBit(6, 0) | prize::MaskBit(5, 0);
    DrawRecord draw = SampleDraw("05/03/2005", {});
    const int drawn[7] = {2, 9, 14, 20, 25, 31, 35};
    for (int i = 0; i < 7; ++i) draw.SetNumber(i, drawn[i]);
    draw.SetBonus(0, 11);
    draw.jackpotAmount = 0;
    for (int s = 0; s < DrawRecord::AllTierSlots; ++s) draw.tiers[std::size_t(s)] = {1, 100 + s};

    // Each case is a played line with its bonus number, the expected tier slot (-1 for no prize),
    // and whether the prize is the jackpot.
    struct Case {
        std::vector<int> line;
        int bonus;
        int slot;
        bool jackpot;
    } cases[] = {
        {{2, 9, 14, 20, 25, 31, 35}, 11, prize::ExtendedTierSlot(7, 0), true},  // the jackpot needs no bonus
        {{2, 9, 14, 20, 25, 31, 35}, 12, prize::ExtendedTierSlot(7, 0), true},
        {{2, 9, 14, 20, 25, 31, 1}, 11, prize::ExtendedTierSlot(6, 1), false},
        {{2, 9, 14, 20, 25, 31, 1}, 12, prize::ExtendedTierSlot(6, 0), false},
        {{2, 9, 14, 20, 3, 4, 1}, 11, prize::ExtendedTierSlot(4, 1), false},
        {{2, 9, 14, 20, 3, 4, 1}, 12, -1, false},  // 4+0 is not paid
        {{2, 9, 14, 5, 3, 4, 1}, 11, prize::ExtendedTierSlot(3, 1), false},
    };
    for (const Case& c : cases) {
        const int bonus[1] = {c.bonus};
        // PrizeOf gets the played bonus as a one-element array, matching the single separate bonus
        // ball.
        const Prize p = PrizeOf(c.line, bonus, draw, d);
        EXPECT_EQ(p.result, c.slot) << c.line[4] << " " << c.line[6] << "+" << c.bonus;
        EXPECT_EQ(p.jackpot, c.jackpot);
        if (c.slot >= 0) {
            // A jackpot shows the jackpot text instead of a money amount; any other prize shows
            // its slot's amount through FormatMoney.
            EXPECT_EQ(p.amountText, c.jackpot ? std::string(msg::Jackpot) : FormatMoney(d, 100 + c.slot, true));
        }
    }
}

TEST(ExtendedPrizes, SupplementaryNumbersFromTheMainSetCountEachDrawnBallOnce) {
    // 7 from 47 with 3 supplementary numbers: a seventh number that is a supplementary one wins 6+1.
    LotteryDef d = SampleDef("o747.hst", 47, 7, 3);
    // Tiers 6+0 to 6+3 are paid, so the result reveals how many supplementary numbers were
    // counted.
    SetFileForm(d);
    for (int b = 0; b <= 3; ++b) d.Extension.tierMask |= prize::MaskBit(6, b);
    DrawRecord draw = SampleDraw("05/03/2005", {});
    // The main numbers are 10..16 and the supplementary numbers are 1, 2 and 3.
    for (int i = 0; i < 7; ++i) draw.SetNumber(i, 10 + i);
    draw.SetBonus(0, 1);
    draw.SetBonus(1, 2);
    draw.SetBonus(2, 3);
    const std::vector<int> none;
    const struct {
        std::vector<int> line;
        int bonusMatches;
    } cases[] = {{{10, 11, 12, 13, 14, 15, 40}, 0}, {{10, 11, 12, 13, 14, 15, 1}, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(PrizeOf(c.line, none, draw, d).result, prize::ExtendedTierSlot(6, c.bonusMatches));
    // Every tier of the wider shapes has a slot of its own; the classic tiers keep theirs.
    std::set<int> slots;
    // Every valid slot for 0..7 main matches and 0..3 bonus matches is collected.
    for (int k = 0; k <= 7; ++k)
        for (int b = 0; b <= 3; ++b)
            if (prize::ExtendedTierSlot(k, b) >= 0) slots.insert(prize::ExtendedTierSlot(k, b));
    // The valid pairs give 31 distinct slots, so no two tiers share a slot.
    EXPECT_EQ(slots.size(), 31u);
    // The highest slot is the last one a DrawRecord holds, so no slot falls outside the tiers
    // array.
    EXPECT_EQ(*slots.rbegin(), DrawRecord::AllTierSlots - 1);
    // Within the classic range of 0..6 main and 0..2 bonus matches, every valid classic slot must
    // stay where it was, so classic records keep their layout.
    for (int k = 0; k <= 6; ++k)
        for (int b = 0; b <= 2; ++b)
            if (prize::TierSlot(k, b) >= 0) {
                EXPECT_EQ(prize::ExtendedTierSlot(k, b), prize::TierSlot(k, b));
            }
}

}  // namespace
}  // namespace tessor
