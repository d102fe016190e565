#pragma once
// Lines as plain delimited text: "01,02,03,04,05,06" rows, as the line editor copies them to the clipboard
// and the lines text file holds them, and the paste rules that read such rows back from any text (the
// clipboard, a lines file, a spreadsheet's CSV, a list typed by hand).

#include <cstdint>
#include <string>
#include <string_view>

#include "build/line.h"
#include "build/line_list.h"

namespace tessor {

// "Select Line Format": "&Comma delimited", "&Dash delimited", "&Space delimited".
enum class LineFormat { Comma = 0, Dash = 1, Space = 2 };
char SeparatorOf(LineFormat format);

// The main numbers as "%02d" joined by sep, then, with a separate bonus set, the first bonusValues bonus
// numbers (at most the number the lottery draws).
void AppendDelimitedLine(std::string& out, const Line& line, const LineShape& shape, char sep, int bonusValues);
// The clipboard form: every bonus number of a separate bonus set follows the main numbers.
std::string DelimitedLine(const Line& line, const LineShape& shape, char sep);

enum class PastedRow {
    Valid,     // a line of the lottery, main numbers sorted
    Invalid,   // a value 0 or not a number, too many values, a number too high, a repeated main number
    Short,     // fewer values than the lottery's line has
};
// Reads one row of pasted text: leading white space skipped, then decimal values each followed by any mix
// of white space, commas and dashes. The expected values are the main numbers and, with a separate bonus
// set, the bonus numbers directly after them.
PastedRow ReadPastedRow(std::string_view row, const LineShape& shape, Line* line);

// Splits text into rows at CR, LF or the end, calling f(row, rowNumber from 1) until f returns false.
template <typename F>
void ForEachTextRow(std::string_view text, F&& f) {
    std::int64_t number = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos) end = text.size();
        ++number;
        if (!f(text.substr(at, end - at), number)) return;
        at = end;
        // CR LF ends one row, not two.
        if (at < text.size() && text[at] == '\r') ++at;
        if (at < text.size() && text[at] == '\n') ++at;
    }
}

struct PasteResult {
    std::int64_t added = 0;
    bool duplicate = false;    // a line already present ended the paste
    bool outOfMemory = false;  // an insertion failed for lack of memory and ended the paste
};
// The line editor's paste: valid rows are inserted in line order into list while it holds fewer than
// limit lines; invalid and short rows are skipped; a line already present ends the paste.
PasteResult PasteLines(std::string_view text, const LineShape& shape, LineList& list, std::int64_t limit);

}  // namespace tessor
