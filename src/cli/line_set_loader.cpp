/*
 * Helpers around the open lottery's line-set file, whose name and line shape both come from the
 * workspace: loading a titled set, saving a new one, and reading a bounded whole number. A missing
 * title is reported here; other failures rely on messages already printed through the session's
 * prompt, so callers add none.
 */
#include "cli/line_set_loader.h"

#include <charconv>

#include "build/line_set_file.h"

namespace tessor::cli {

bool LoadLineSet(Session& session, const std::string& title, LineList& lines) {
    const Workspace& ws = *session.ws;
    // The shape is taken from the lottery definition, so the file is read as lines of this
    // lottery.
    const LineSetFile file(ws.PathOf(ws.LineSetFileName()), LineShape::Of(ws.Def()));
    const LoadResult result = file.Load(title, lines, session.prompt);
    switch (result.status) {
        case LoadStatus::Loaded:
            return true;
        case LoadStatus::NotFound:
            Fail("no line set \"" + title + "\" in " + ws.LineSetFileName());
            return false;
        default:
            return false;  // the message is already on stderr
    }
}

std::optional<long long> ReadNumber(const std::string& text, long long lo, long long hi) {
    long long v = 0;
    const char* end = text.data() + text.size();
    // from_chars takes no leading spaces or '+'; a value too large for long long gives an error
    // code.
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // The whole text must be consumed and lie in range: with 1 and 49, "12" gives 12, while "12x",
    // "" and "50" give none.
    if (ec != std::errc() || ptr != end || v < lo || v > hi) return std::nullopt;
    return v;
}

int SaveAsNewLineSet(Session& session, const std::string& title, const LineList& lines) {
    Workspace& ws = *session.ws;
    const LineSetFile file(ws.PathOf(ws.LineSetFileName()), LineShape::Of(ws.Def()));
    // A file that cannot be opened for saving ends with status 1 before Save is tried.
    if (!file.OpenForSave(session.prompt)) return 1;
    switch (file.Save(title, lines, false, std::string(), session.prompt)) {
        case SaveStatus::Saved:
            return 0;
        // An empty title is the only save failure given its own message here.
        case SaveStatus::EmptyTitle:
            return Fail("a line set needs a title");
        default:
            return 1;  // the message is already on stderr
    }
}

}  // namespace tessor::cli
