// tessor-cli lineset export LOTFILE TITLE FILE [--format comma|dash|space]: the set as a lines text file.
// tessor-cli lineset import LOTFILE TITLE FILE: any text with one line per row (a lines text file, a CSV
// from a spreadsheet, a list typed by hand) saved as a new line set. Rows without a number at their start
// (titles, headings, rule lines) are passed over; a row that starts with a number must be a line of the
// lottery, or nothing is saved and the row is named.

#include "cli/lineset_transfer.h"

#include <cstdio>
#include <string>

#include <fmt/format.h>

#include "build/delimited_lines.h"
#include "build/line_list.h"
#include "build/line_set_file.h"
#include "cli/cli_support.h"
#include "lottery/file_io.h"
#include "lottery/messages.h"
#include "print/lines_file.h"

namespace tessor::cli {

namespace {

bool StartsWithNumber(std::string_view row) {
    const std::size_t at = row.find_first_not_of(" \t");
    return at != std::string_view::npos && row[at] >= '0' && row[at] <= '9';
}

int Export(Session& session, const std::string& title, const std::string& file, LineFormat format) {
    const Workspace& ws = *session.ws;
    const LineShape shape = LineShape::Of(ws.Def());
    const LineSetFile sets(ws.PathOf(ws.LineSetFileName()), shape);
    LineList lines;
    const LoadResult result = sets.Load(title, lines, session.prompt);
    if (result.status == LoadStatus::NotFound) return Fail("no line set \"" + title + "\" in " + ws.LineSetFileName());
    if (result.status != LoadStatus::Loaded) return 1;
    FileError error;
    if (!WriteLinesFile(file, lines, shape, SeparatorOf(format), title, &error)) {
        ReportFileError(session.prompt, error);
        return 1;
    }
    std::printf("%lld lines written to %s\n", static_cast<long long>(lines.Count()), file.c_str());
    return 0;
}

int Import(Session& session, const std::string& title, const std::string& file) {
    if (title.empty()) return Fail("a line set needs a title; nothing was saved");
    // Read whole or not at all: a read cut short by an error or by want of memory (which throws, and ends
    // the command with "Out of memory.") must never be saved as a smaller set.
    FileError error;
    const auto bytes = ReadWholeFile(file, &error);
    if (!bytes) return Fail(FileErrorText(error) + "; nothing was saved");
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());

    const Workspace& ws = *session.ws;
    const LineShape shape = LineShape::Of(ws.Def());
    LineList lines;
    std::string bad;
    ForEachTextRow(text, [&](std::string_view row, std::int64_t number) {
        if (!StartsWithNumber(row)) return true;
        Line line;
        if (ReadPastedRow(row, shape, &line) != PastedRow::Valid) {
            bad = fmt::format("row {}: \"{}\" is not a line of this lottery", number, row);
            return false;
        }
        // A line given twice is kept once.
        if (lines.InsertInOrder(line) == InsertResult::OutOfMemory) {
            bad = msg::OutOfMemory;
            return false;
        }
        return true;
    });
    if (!bad.empty()) return Fail(file + ": " + bad + "; nothing was saved");
    if (lines.Empty()) return Fail(file + ": no lines found; nothing was saved");
    const LineSetFile sets(ws.PathOf(ws.LineSetFileName()), shape);
    if (!sets.OpenForSave(session.prompt)) return 1;
    if (sets.Save(title, lines, false, {}, session.prompt) != SaveStatus::Saved) return 1;
    std::printf("%lld lines saved as \"%s\"\n", static_cast<long long>(lines.Count()), title.c_str());
    return 0;
}

}  // namespace

int LineSetTransfer(Context& context) {
    const auto& args = context.args;
    const bool exporting = args[0] == "export";
    const std::string f = context.Value("--format").value_or("comma");
    const LineFormat format = f == "dash" ? LineFormat::Dash : f == "space" ? LineFormat::Space : LineFormat::Comma;
    Session session;
    if (!OpenLottery(session, context.dir, args[1])) return 1;
    return exporting ? Export(session, args[2], args[3], format) : Import(session, args[2], args[3]);
}

}  // namespace tessor::cli
