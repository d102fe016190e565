/*
 * Lists and copies the program's working files. An extension is derived from a file kind and the
 * lottery definition. FindWorkingFiles collects the regular, non-hidden files in a folder that
 * carry that extension, and SelectableWorkingFiles trims them to stems of at most eight
 * characters. WorkingFileDescription formats a file's size and change time for the replace
 * confirmation. CopyWorkingFile refuses a self-copy, confirms overwrites, then reads the whole
 * source and writes it atomically under the destination's lock, carrying the change time over.
 */
#include "lottery/working_file.h"

#include <algorithm>
#include <cctype>
#include <ctime>

#include <sys/stat.h>

#include <fmt/printf.h>

#include "lottery/edit_messages.h"
#include "lottery/file_io.h"

namespace tessor {

namespace fs = std::filesystem;

std::string WorkingFileExtension(WorkingFileKind kind, const LotteryDef& def) {
    switch (kind) {
        case WorkingFileKind::Filter:
            // %02d pads to two digits: HighestNumber 49 gives ".f49", and 7 gives ".f07".
            return fmt::sprintf(".f%02d", def.HighestNumber);
        case WorkingFileKind::History:
            return ".hst";
        case WorkingFileKind::Lottery:
            return ".lot";
        // Six numbers from 49 give ".649"; with a separate bonus set of 2 balls and HighestNumber
        // 49, the bonus count is used instead, giving ".249".
        case WorkingFileKind::Line:
            // The line-set file's own name, so that a lottery with a separate set of bonus balls finds it
            // too.
            return fmt::sprintf(".%d%d", def.SeparateBonusSet ? def.BonusBallsDrawn : def.NumbersDrawn,
                                def.HighestNumber);
    }
    // Reached only for a value outside the four named kinds, which gets an empty extension.
    return {};
}

std::vector<std::string> FindWorkingFiles(const fs::path& dir, const std::string& extension) {
    std::vector<std::string> names;
    std::error_code ec;
    // With an error code, a missing or unreadable folder yields no entries instead of throwing, so
    // the result is just empty.
    for (const auto& item : fs::directory_iterator(dir, ec)) {
        const std::string name = item.path().filename().string();
        // Names starting with a dot are skipped, as are entries that are not regular files or
        // whose type cannot be read.
        if (name.empty() || name[0] == '.' || !item.is_regular_file(ec)) continue;
        // The comparison is case-sensitive and includes the dot.
        if (item.path().extension().string() == extension) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> SelectableWorkingFiles(const std::vector<std::string>& files) {
    std::vector<std::string> names;
    for (const auto& f : files) {
        const std::string stem = fs::path(f).stem().string();
        // Stems that are empty or longer than eight characters are dropped; the input order is
        // kept.
        if (!stem.empty() && stem.size() <= 8) names.push_back(stem);
    }
    return names;
}

std::string WorkingFileDescription(const fs::path& file) {
    struct stat st {};
    // When stat fails, a zeroed stat is used, so the text shows 0 bytes and the local time of a
    // zero st_mtime.
    if (::stat(file.c_str(), &st) != 0) st = {};
    std::tm tm{};
    const std::time_t t = st.st_mtime;
    localtime_r(&t, &tm);
    return fmt::sprintf(msg::FileDescription, static_cast<long>(st.st_size), tm.tm_mday, tm.tm_mon + 1,
                        tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

namespace {
bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // equivalent needs both paths to exist; when the destination is not there yet it gives false,
    // and the lexical check below decides.
    if (fs::equivalent(a, b, ec)) return true;
    const auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    };
    // Compared as normalized absolute paths in lower case, so names that differ only in case or in
    // "." and ".." parts count as the same file.
    return lower(fs::absolute(a, ec).lexically_normal().string()) ==
           lower(fs::absolute(b, ec).lexically_normal().string());
}
}  // namespace

bool CopyWorkingFile(const fs::path& source, const fs::path& destination, Prompt& prompt) {
    if (SameFile(source, destination)) {
        prompt.Tell(msg::CopyToItself, Icon::Warning);
        return false;
    }
    std::error_code ec;
    // Only when both files exist is there anything to confirm; a missing destination is written
    // without asking.
    if (fs::exists(source, ec) && fs::exists(destination, ec)) {
        const std::string text = fmt::sprintf(msg::ConfirmReplace, msg::ReplaceFile, destination.string(),
                                              WorkingFileDescription(destination), msg::WithFile,
                                              source.string(), WorkingFileDescription(source));
        // Any answer but Yes cancels without writing.
        if (prompt.Ask(text, Buttons::YesNo, Icon::Warning) != Answer::Yes) return false;
    }
    // Under the destination's lock, as every other writer of a data file: a save running meanwhile in
    // another program neither interleaves with the copy nor writes over it unseen.
    auto lock = LockForChange(destination, prompt);
    // Without the lock nothing is read or written.
    if (!lock) return false;
    FileError error;
    const auto bytes = ReadWholeFile(source, &error);
    if (!bytes) {
        // The error is given the name of the file that failed before it is reported.
        error.fileName = source.string();
        ReportFileError(prompt, error);
        return false;
    }
    if (!WriteFileAtomically(destination, *bytes, &error)) {
        error.fileName = destination.string();
        ReportFileError(prompt, error);
        return false;
    }
    // A failure to read or set the change time is ignored; the copy still counts as done.
    const auto changed = fs::last_write_time(source, ec);
    if (!ec) fs::last_write_time(destination, changed, ec);
    return true;
}

}  // namespace tessor
