/*
 * Builds a small sample lottery definition and its draw records, turns them into the byte forms of
 * the lottery and history files, and writes them into a fresh temporary folder that is removed
 * again when the test ends. WorkspaceTest ties these together: it owns the folder, the fake
 * prompt, settings and clock, and a Workspace made over them in SetUp. Install writes both files
 * for a definition, names the lottery file as the current lottery in the settings and loads its
 * definition. Remake replaces the workspace over the same folder and fakes, so a test can check
 * what a fresh workspace reads back from the files.
 */
#pragma once
// Small lotteries and histories in a temporary working folder, for the workspace and import tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "lottery/draw_record.h"
#include "lottery/lottery_def.h"
#include "lottery/workspace.h"
#include "support/fake_ports.h"

namespace tessor::test {

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        // mkdtemp writes the unique characters into the buffer it is given, so the template is
        // held in a std::string and passed through the writable data() pointer; the template has
        // to end in exactly six X characters.
        std::string tmpl = (std::filesystem::temp_directory_path() / "tessor-ws-XXXXXX").string();
        path = ::mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of a destructor; such a
        // failure is simply ignored.
        std::filesystem::remove_all(path, ec);
    }
};

// With the defaults this is a 6-from-49 lottery with one bonus ball drawn from the same numbers
// and one draw a day. The filter name comes from the highest number with at least two digits: 49
// gives "tessor.f49" and 5 would give "tessor.f05". Sixteen bytes hold the eight-character prefix,
// up to three digits and the terminating null.
inline LotteryDef SampleDef(const char* history = "t649.hst", int highest = 49, int drawn = 6, int bonus = 1,
                            bool separate = false, int bonusSetSize = 0, bool multi = false) {
    LotteryDef d{};
    d.Name.Set("Test Lotto");
    d.HistoryFileName.Set(history);
    d.PrizeFlags = prize::Tier3p0 | prize::Tier4p0 | prize::Tier5p0 | prize::Tier5p1 | prize::Jackpot6p0;
    d.HighestNumber = highest;
    d.NumbersDrawn = drawn;
    d.BonusBallsDrawn = bonus;
    // The flag fields hold 0 or 1 rather than bool.
    d.SeparateBonusSet = separate ? 1 : 0;
    d.BonusSetSize = bonusSetSize;
    d.MultipleDailyDraws = multi ? 1 : 0;
    char filter[16];
    std::snprintf(filter, sizeof filter, "tessor.f%02d", highest);
    d.FilterFileName.Set(filter);
    return d;
}

// At most six main numbers and two bonus numbers are copied, and any beyond those are dropped.
// Slots left unset stay zero from the value-initialised record, so a five-number draw has
// numbers[5] == 0. Extra numbers can be used to build a record that is invalid for a smaller
// lottery. Each value is narrowed to int16_t.
inline DrawRecord SampleDraw(const char* date, std::vector<int> numbers, std::vector<int> bonus = {},
                             int drawNumber = 0) {
    DrawRecord r{};
    r.SetDate(date);
    r.drawNumber = drawNumber;
    for (std::size_t i = 0; i < numbers.size() && i < 6; ++i)
        r.numbers[i] = static_cast<std::int16_t>(numbers[i]);
    for (std::size_t i = 0; i < bonus.size() && i < 2; ++i) r.bonus[i] = static_cast<std::int16_t>(bonus[i]);
    return r;
}

// If the file cannot be opened, the stream buffer yields end-of-file at once and the result is
// empty, so a missing file reads as no bytes.
inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates any earlier content, so the file ends up holding exactly these bytes.
inline void WriteBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A lottery file is the definition block followed directly by the user group ranges block. Default
// ranges are value-initialised, so the second block is all zeros unless the test fills it.
inline std::vector<std::uint8_t> LotteryBytes(const LotteryDef& def, const UserGroupRanges& ranges = {}) {
    std::vector<std::uint8_t> out;
    auto a = def.ToBytes();
    auto b = ranges.ToBytes();
    out.insert(out.end(), a.begin(), a.end());
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

// Records in file form (dates DD/MM/YYYY), written in the order given.
inline std::vector<std::uint8_t> HistoryBytes(const LotteryDef& def, const std::vector<DrawRecord>& draws) {
    std::vector<std::uint8_t> out;
    for (const auto& d : draws) {
        // The lottery's record size picks the form. In the round-trip test, two 6/49 draws come to
        // 256 bytes of packed records, while one 5/50+2 draw from a separate bonus set takes a
        // full 192-byte record.
        if (def.HistoryRecordSize() == DrawRecord::Size) {
            auto b = d.ToBytes();
            out.insert(out.end(), b.begin(), b.end());
        } else {
            auto b = d.ToPackedBytes();
            out.insert(out.end(), b.begin(), b.end());
        }
    }
    return out;
}

// A working folder with one lottery, and a workspace on it.
class WorkspaceTest : public ::testing::Test {
  protected:
    // Members are destroyed in reverse order of declaration, so ws goes before the fakes and
    // before dir removes the folder.
    TempDir dir;
    FakePrompt prompt;
    MemorySettings settings;
    FixedClock clock;
    std::unique_ptr<Workspace> ws;
    // Holds the definition last installed. Install overwrites it, and tests may change it before
    // calling Install.
    LotteryDef def = SampleDef();

    void SetUp() override { Remake(); }
    // Only the in-memory workspace is replaced. Files and settings stay as they are, so the new
    // workspace sees whatever the old one saved.
    void Remake() { ws = std::make_unique<Workspace>(dir.path, prompt, settings, clock); }

    std::filesystem::path File(const std::string& name) const { return dir.path / name; }
    // The file name is derived by the definition: SampleDef() with "t649.hst" gives "t649.lot".
    void WriteLottery(const LotteryDef& d, const UserGroupRanges& r = {}) {
        WriteBytes(File(d.LotteryFileName()), LotteryBytes(d, r));
    }
    void WriteHistory(const LotteryDef& d, const std::vector<DrawRecord>& draws) {
        WriteBytes(File(d.HistoryFileName.Text()), HistoryBytes(d, draws));
    }
    // Writes the files, names the lottery in the settings and loads its definition.
    void Install(const LotteryDef& d, const std::vector<DrawRecord>& draws) {
        def = d;
        WriteLottery(d);
        WriteHistory(d, draws);
        // Setting the current lottery is what lets OpenLottery find this lottery later without
        // being given a name.
        settings.SetString("Settings", "CurrentLottery", d.LotteryFileName());
        // A fatal assertion inside a helper returns only from Install. The calling test goes on
        // unless it checks for the failure itself.
        ASSERT_TRUE(ws->LoadLotteryDefinition(d.LotteryFileName()));
    }
};

}  // namespace tessor::test
