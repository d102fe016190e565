/*
 * Renders a line list as CR LF text with a title, a rule and a banner, then writes it atomically.
 */
#include "print/lines_file.h"

#include <fmt/printf.h>

#include "print/messages.h"
#include "stats/messages.h"

namespace tessor {

std::string LinesFileText(const LineList& lines, const LineShape& shape, char sep,
                          const std::string& listName) {
    std::string out;
    // Reserves about 20 bytes per line plus room for the header and banner, so that the string
    // rarely has to grow.
    out.reserve(static_cast<std::size_t>(lines.Count()) * 20 + 256);
    out += "\r\n";
    out += fmt::sprintf(msg::LinesTitle, listName);
    out += "\r\n";
    out += msg::ReportRule;
    out += "\r\n\r\n";
    // Five-number shapes pass one bonus value to AppendDelimitedLine, and every other shape passes
    // none.
    const int bonusValues = shape.numbersDrawn == 5 ? 1 : 0;
    lines.ForEach([&](const Line& line) {
        AppendDelimitedLine(out, line, shape, sep, bonusValues);
        out += "\r\n";
    });
    out += "\r\n";
    out += msg::ReportBanner;
    return out;
}

bool WriteLinesFile(const std::filesystem::path& path, const LineList& lines, const LineShape& shape,
                    char sep, const std::string& listName, FileError* error) {
    return WriteFileAtomically(path, LinesFileText(lines, shape, sep, listName), error);
}

}  // namespace tessor
