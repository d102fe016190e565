#include "lottery/bad_lottery_file.h"

#include <filesystem>

#include <fmt/printf.h>

#include "lottery/edit_messages.h"
#include "lottery/file_io.h"

namespace tessor {

namespace fs = std::filesystem;

std::string SetAsideBadLotteryFile(const LotteryDef& def, const std::string& fileName, const std::string& dir,
                                   Prompt& prompt) {
    // The name, length and highest-number checks are the file's own; with a shape the program can use in
    // place of the stored one, does the definition still fail?
    LotteryDef usableShape = def;
    usableShape.NumbersDrawn = 6;
    usableShape.BonusBallsDrawn = 0;
    const bool corrupt = !CheckLotteryDefinition(usableShape, fileName);
    std::error_code ec;
    const fs::path path = fs::path(dir) / fileName;
    if (!corrupt || !IsBareFileName(fileName) || !fs::is_regular_file(fs::symlink_status(path, ec))) {
        prompt.Tell(fmt::sprintf(msg::LotteryFileUnusable, fileName), Icon::Warning);
        return fileName;
    }
    // NAME.lot.bad, or NAME.lot.bad2 ... when an earlier one is there: none replaces another.
    std::string aside = fileName + ".bad";
    for (int n = 2; fs::exists(fs::symlink_status(fs::path(dir) / aside, ec)) && n < 1000; ++n)
        aside = fileName + ".bad" + std::to_string(n);
    fs::rename(path, fs::path(dir) / aside, ec);
    if (ec) {
        prompt.Tell(fmt::sprintf(msg::LotteryFileUnusable, fileName), Icon::Warning);
        return fileName;
    }
    prompt.Tell(fmt::sprintf(msg::LotteryFileSetAside, fileName, aside), Icon::Warning);
    return aside;
}

}  // namespace tessor
