#include "lottery/bad_lottery_file.h"

#include <cerrno>
#include <filesystem>

#include <unistd.h>

#include <fmt/printf.h>

#include "lottery/edit_messages.h"
#include "lottery/file_io.h"

namespace tessor {

namespace fs = std::filesystem;

std::string SetAsideBadLotteryFile(const LotteryDef& def, const std::string& fileName, const std::string& dir,
                                   Prompt& prompt, bool truncated) {
    // The name, length and highest-number checks are the file's own; with a shape the program can use in
    // place of the stored one, does the definition still fail?
    LotteryDef usableShape = def;
    usableShape.NumbersDrawn = 6;
    usableShape.BonusBallsDrawn = 0;
    const bool corrupt = truncated || !CheckLotteryDefinition(usableShape, fileName);
    std::error_code ec;
    const fs::path path = fs::path(dir) / fileName;
    if (!corrupt || !IsBareFileName(fileName) || !fs::is_regular_file(fs::symlink_status(path, ec))) {
        prompt.Tell(fmt::sprintf(msg::LotteryFileUnusable, fileName), Icon::Warning);
        return fileName;
    }
    // NAME.lot.bad, or NAME.lot.bad2 ... when an earlier one is there: none replaces another. A hard link
    // made and the old name dropped is a rename that fails rather than replace a name taken meanwhile.
    for (int n = 1; n < 100000; ++n) {
        const std::string aside = fileName + ".bad" + (n == 1 ? std::string() : std::to_string(n));
        const fs::path target = fs::path(dir) / aside;
        if (::link(path.c_str(), target.c_str()) == 0) {
            ::unlink(path.c_str());
            prompt.Tell(fmt::sprintf(msg::LotteryFileSetAside, fileName, aside), Icon::Warning);
            return aside;
        }
        if (errno == EEXIST) continue;
        // A file system without hard links: a rename into a name that is free now.
        if (fs::symlink_status(target, ec).type() != fs::file_type::not_found) continue;
        fs::rename(path, target, ec);
        if (ec) break;
        prompt.Tell(fmt::sprintf(msg::LotteryFileSetAside, fileName, aside), Icon::Warning);
        return aside;
    }
    prompt.Tell(fmt::sprintf(msg::LotteryFileUnusable, fileName), Icon::Warning);
    return fileName;
}

}  // namespace tessor
