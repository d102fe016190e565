#include "lottery/history_store.h"

#include <new>
#include <system_error>

#include "lottery/file_io.h"
#include "lottery/messages.h"

namespace tessor {

namespace fs = std::filesystem;

bool WriteHistoryChange(const fs::path& path, const LotteryDef& def, Prompt& prompt,
                        const HistoryChange& change) {
    try {
        auto lock = LockForChange(path, prompt);
        if (!lock) return false;
        FileError error;
        std::vector<std::uint8_t> bytes;
        if (auto data = ReadWholeFile(path, &error)) {
            bytes = std::move(*data);
        } else if (MayExist(path)) {
            // There but unreadable: writing what we hold would replace what we could not read.
            ReportFileError(prompt, error);
            return false;
        }
        const std::vector<std::uint8_t> out = change(SplitHistoryFile(bytes, def));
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
