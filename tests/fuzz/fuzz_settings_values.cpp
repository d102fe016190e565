// Settings values are outside input too (the settings file can be edited by hand): any values for the
// keys the engine reads (the current lottery's file name, the date form) open, or refuse to open, a
// lottery without faults, and never name a file outside the working folder.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "lottery/workspace.h"

using namespace tessor;

namespace {

class Settings final : public SettingsStore {
  public:
    std::string GetString(const std::string&, const std::string& key,
                          const std::string& fallback) const override {
        return key == "CurrentLottery" ? lottery : fallback;
    }
    int GetInt(const std::string&, const std::string& key, int fallback) const override {
        return key == "DateFormat" ? dateFormat : fallback;
    }
    void SetString(const std::string&, const std::string& key, const std::string& value) override {
        if (key == "CurrentLottery") lottery = value;
    }
    void SetInt(const std::string&, const std::string& key, int value) override {
        if (key == "DateFormat") dateFormat = value;
    }
    std::string lottery;
    int dateFormat = 1;
};

class FixedClock final : public Clock {
  public:
    LocalDateTime Now() const override { return {2026, 12, 1, 12, 0, 0}; }
    std::uint64_t TickMs() const override { return 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    Settings settings;
    settings.dateFormat = static_cast<int>(data[0] | data[1] << 8 | data[2] << 16 | data[3] << 24);
    settings.lottery.assign(reinterpret_cast<const char*>(data + 4), size - 4);
    const auto dir = fuzz::ScratchDir() / "work";
    std::filesystem::create_directories(dir);
    // One lottery the values may name.
    LotteryDef def{};
    def.Name.Set("Fuzz");
    def.HistoryFileName.Set("fuzz.hst");
    def.HighestNumber = 49, def.NumbersDrawn = 6, def.BonusBallsDrawn = 1;
    def.FilterFileName.Set("tessor.f49");
    const auto block = def.ToBytes();
    std::string lot(block.begin(), block.end());
    lot.append(UserGroupRanges::Size, '\0');
    fuzz::WriteFile(dir / "fuzz.lot", lot);
    fuzz::ScriptedPrompt prompt;
    FixedClock clock;
    {
        Workspace ws(dir, prompt, settings, clock);
        if (ws.Form() != DateForm::DayFirst && ws.Form() != DateForm::MonthFirst) std::abort();
        const std::string name = ws.CurrentLotteryFile();
        if (ws.LoadLotteryDefinition(name) && !IsBareFileName(name)) std::abort();
        (void)ws.OpenLottery(false, nullptr, false);
    }
    // Nothing may have been made outside the working folder, nor anything but plain files in it.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file()) std::abort();
        std::filesystem::remove(entry.path());
    }
    return 0;
}
