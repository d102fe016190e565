/*
 * Applies a caller's change to a history file under its lock. The file is read again as it stands
 * now and split by the lottery definition. The caller's change turns that split into new bytes,
 * and those bytes replace the file atomically. Every failure path reports through the prompt and
 * returns false with the file left as it was.
 */
#include "lottery/history_store.h"

#include <new>
#include <system_error>

#include <fmt/printf.h>

#include "lottery/file_io.h"
#include "lottery/messages.h"

namespace tessor {

namespace fs = std::filesystem;

bool WriteHistoryChange(const fs::path& path, const LotteryDef& def, Prompt& prompt,
                        const HistoryChange& change) {
    try {
        auto lock = LockForChange(path, prompt);
        // A null lock means the lock was not taken, so nothing has been read or written yet.
        if (!lock) return false;
        FileError error;
        std::vector<std::uint8_t> bytes;
        // When the read fails but the file cannot exist, bytes stays empty and a missing history
        // is changed as an empty one.
        if (auto data = ReadWholeFile(path, &error)) {
            bytes = std::move(*data);
        } else if (MayExist(path)) {
            // There but unreadable: writing what we hold would replace what we could not read.
            ReportFileError(prompt, error);
            return false;
        }
        const HistoryFileContents contents = SplitHistoryFile(bytes, def);
        // A history this program cannot read is never written over.
        if (!contents.layout.Readable()) {
            const std::string name = path.filename().string();
            prompt.Tell(fmt::sprintf(contents.layout.newerVersion ? msg::HistoryFileNewer : msg::HistoryFileForeign,
                                     name),
                        Icon::Warning);
            return false;
        }
        // The change runs on the contents read under this lock, not on what the caller loaded
        // earlier.
        const std::vector<std::uint8_t> out = change(contents);
        if (!WriteFileAtomically(path, out, &error)) {
            ReportFileError(prompt, error);
            return false;
        }
        return true;
    } catch (const std::bad_alloc&) {
        prompt.Tell(msg::OutOfMemory, Icon::Warning);
        return false;
    }
}

}  // namespace tessor
