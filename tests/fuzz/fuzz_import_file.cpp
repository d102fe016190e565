// A whole history text import: any file imports without faults, with the questions answered from the
// input. Afterwards the history file holds exactly what the workspace holds, and every draw passes the
// history file's record check.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "lottery/history_file.h"
#include "lottery/history_text.h"
#include "lottery/std_ports.h"
#include "lottery/workspace.h"

using namespace tessor;

namespace {

class Settings final : public SettingsStore {
  public:
    std::string GetString(const std::string&, const std::string&,
                          const std::string& fallback) const override {
        return fallback;
    }
    int GetInt(const std::string&, const std::string& key, int fallback) const override {
        return key == "DateFormat" ? dateFormat : fallback;
    }
    void SetString(const std::string&, const std::string&, const std::string&) override {}
    void SetInt(const std::string&, const std::string&, int) override {}
    int dateFormat = 1;
};

class FixedClock final : public Clock {
  public:
    LocalDateTime Now() const override { return {2026, 12, 1, 12, 0, 0}; }
    std::uint64_t TickMs() const override { return 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const LotteryDef def = fuzz::Shape(data[0]);
    Settings settings;
    settings.dateFormat = data[0] & 4 ? 2 : 1;
    const std::string_view choices(reinterpret_cast<const char*>(data + 1), 1);
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    const auto dir = fuzz::ScratchDir();
    std::filesystem::remove(dir / "fuzz.hst");
    fuzz::WriteFile(dir / "import.txt", text);

    fuzz::ScriptedPrompt prompt{choices};
    FixedClock clock;
    Workspace ws(dir, prompt, settings, clock);
    ws.MutableDef() = def;
    ws.LoadHistory(false, true, false);
    const ImportResult result = ImportHistory(ws, dir / "import.txt");
    if (result.status != ImportResult::Status::Imported && result.imported != 0) std::abort();
    if (static_cast<std::size_t>(result.imported) != ws.History().Count()) std::abort();

    // The saved file reads back as what the workspace holds.
    const auto bytes = ReadWholeFile(dir / "fuzz.hst", nullptr);
    if (!bytes) return 0;  // nothing was imported, so nothing was saved
    HistoryReadOptions options;
    options.form = ws.Form();
    options.allDays = true;
    const HistoryReadResult back = ReadHistoryRecords(*bytes, def, options);
    if (back.corrupt || back.history.Count() != ws.History().Count()) std::abort();
    for (std::size_t i = 1; i <= back.history.Count(); ++i)
        if (!(back.history.At(i) == ws.History().At(i))) std::abort();
    return 0;
}
