#pragma once
// What the file-reading fuzz targets share: the lottery shapes, a scratch folder for the file under test, and a Prompt whose
// answers come from the input, so every question's branches are explored.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "lottery/lottery_def.h"
#include "lottery/ports.h"

namespace tessor::fuzz {

// The lottery shapes the readers are fuzzed with, picked by an input byte: 6/49 with a bonus ball from the
// main set, 5/35, 5/50 with 2 from 12 (192-byte history records), 6/59 with several draws a day; with
// `ShapesWithExtended`, also two shapes of the extended files: 7/47 with 3 supplementary numbers and
// 5/69 with 1 from 26.
inline constexpr int ClassicShapes = 4;
inline constexpr int ShapesWithExtended = 6;

inline LotteryDef Shape(std::uint8_t pick, int shapes = ClassicShapes) {
    LotteryDef d{};
    d.Name.Set("Fuzz");
    d.HistoryFileName.Set("fuzz.hst");
    d.PrizeFlags = 0x1FFFFFF;
    switch (pick % shapes) {
        case 0:
            d.HighestNumber = 49, d.NumbersDrawn = 6, d.BonusBallsDrawn = 1;
            break;
        case 1:
            d.HighestNumber = 35, d.NumbersDrawn = 5;
            break;
        case 2:
            d.HighestNumber = 50, d.NumbersDrawn = 5, d.BonusBallsDrawn = 2, d.SeparateBonusSet = 1,
            d.BonusSetSize = 12;
            break;
        case 3:
            d.HighestNumber = 59, d.NumbersDrawn = 6, d.MultipleDailyDraws = 1;
            break;
        case 4:
            d.HighestNumber = 47, d.NumbersDrawn = 7, d.BonusBallsDrawn = 3;
            break;
        default:
            d.HighestNumber = 69, d.NumbersDrawn = 5, d.BonusBallsDrawn = 1, d.SeparateBonusSet = 1,
            d.BonusSetSize = 26;
            break;
    }
    return d;
}

inline const std::filesystem::path& ScratchDir() {
    static const std::filesystem::path dir = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tessor-fuzz-XXXXXX").string();
        const char* made = ::mkdtemp(tmpl.data());
        if (!made) std::abort();
        return std::filesystem::path(made);
    }();
    return dir;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Answers taken one byte at a time from a choice string; "Ok"/first option once it runs out.
class ScriptedPrompt final : public Prompt {
  public:
    explicit ScriptedPrompt(std::string_view choices = {}) : m_choices(choices) {}
    void Tell(const std::string&, Icon) override {}
    Answer Ask(const std::string&, Buttons buttons, Icon) override {
        const bool second = Next() & 1;
        switch (buttons) {
            case Buttons::OkCancel:
                return second ? Answer::Cancel : Answer::Ok;
            case Buttons::YesNo:
            case Buttons::YesNoCancel:
                return second ? Answer::No : Answer::Yes;
            case Buttons::RetryCancel:
                return Answer::Cancel;
            case Buttons::Ok:
                return Answer::Ok;
        }
        return Answer::Ok;
    }
    int Choose(const std::string&, const std::vector<std::string>& options, int) override {
        return options.empty() ? -1 : static_cast<int>(Next() % (options.size() + 1)) - 1;
    }

  private:
    std::uint8_t Next() { return m_at < m_choices.size() ? static_cast<std::uint8_t>(m_choices[m_at++]) : 1; }
    std::string_view m_choices;
    std::size_t m_at = 0;
};

}  // namespace tessor::fuzz
