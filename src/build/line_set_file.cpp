#include "build/line_set_file.h"

#include <fmt/printf.h>

#include "build/messages.h"
#include "lottery/lottery_def.h"
#include "lottery/messages.h"
#include "lottery/ports.h"

namespace tessor {

namespace {

constexpr std::string_view Crlf = "\r\n";

// Calls f(line) for every line of text, without its LF or CR LF; a last line without an end counts.
// Stops early when f returns false.
template <class F>
void ForEachTextLine(std::string_view text, F&& f) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!f(line)) return;
        start = end + 1;
    }
}

// The file without the sections titled `title` (header up to the next header), with CR LF line ends.
// otherHeader tells whether a header of another title was met.
std::string WithoutSections(std::string_view text, std::string_view title, bool* otherHeader) {
    std::string kept;
    kept.reserve(text.size());
    bool inSection = false;
    bool other = false;
    ForEachTextLine(text, [&](std::string_view line) {
        if (auto t = LineSetHeaderTitle(line)) {
            inSection = *t == title;
            if (!inSection) other = true;
        }
        if (!inSection) {
            kept += line;
            kept += Crlf;
        }
        return true;
    });
    if (otherHeader) *otherHeader = other;
    return kept;
}

// How many of the eight bytes take part in the sequence check: the main number places, plus the bonus
// places the lottery draws.
int SequenceFields(const LineShape& shape) {
    if (shape.bonusBallsDrawn <= 0) return shape.numbersDrawn == 5 ? 5 : 6;
    return shape.bonusBallsDrawn == 1 ? 7 : 8;
}

}  // namespace

std::string LineSetFileName(const LotteryDef& def) {
    return fmt::format("Lotlines.{}{}", def.SeparateBonusSet ? def.BonusBallsDrawn : def.NumbersDrawn,
                       def.HighestNumber);
}

std::optional<std::string_view> LineSetHeaderTitle(std::string_view line) {
    if (line.empty() || line.front() != '[') return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return line.substr(1, close - 1);
}

std::vector<std::string> OfferedTitles(const std::vector<std::string>& titles) {
    std::vector<std::string> offered;
    for (const auto& t : titles) {
        if (t.size() <= MaxOfferedTitleLength) offered.push_back(t);
    }
    return offered;
}

SaveLineSetDefaults SaveDefaults(const std::string& currentTitle) {
    SaveLineSetDefaults d;
    std::string lower;
    for (char c : currentTitle) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    d.title = lower == "untitled" ? std::string() : currentTitle;
    d.updateEnabled = !d.title.empty();
    d.updateSelected = d.updateEnabled;
    return d;
}

bool IsUsableLineSetTitle(std::string_view title) {
    if (title.empty()) return false;
    for (char c : title) {
        if (c == ']' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    return true;
}

std::optional<std::string> LineSetFile::ReadText(FileError* error) const {
    auto bytes = ReadWholeFile(m_path, error);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<std::vector<std::string>> LineSetFile::Titles(FileError* error) const {
    auto text = ReadText(error);
    if (!text) return std::nullopt;
    std::vector<std::string> titles;
    ForEachTextLine(*text, [&](std::string_view line) {
        if (auto t = LineSetHeaderTitle(line)) titles.emplace_back(*t);
        return true;
    });
    return titles;
}

std::optional<std::vector<std::string>> LineSetFile::Titles(Prompt& prompt) const {
    FileError error;
    auto titles = Titles(&error);
    if (!titles) ReportFileError(prompt, error);
    return titles;
}

std::optional<std::vector<std::string>> LineSetFile::OpenForSave(Prompt& prompt) const {
    std::error_code ec;
    if (!std::filesystem::exists(m_path, ec)) {
        FileError error;
        if (!WriteFileAtomically(m_path, std::string_view(), &error)) {
            ReportFileError(prompt, error);
            return std::nullopt;
        }
    }
    return Titles(prompt);
}

SaveStatus LineSetFile::Save(const std::string& title, const LineList& lines, bool update,
                             const std::string& currentTitle, Prompt& prompt) const {
    if (title.empty()) return SaveStatus::EmptyTitle;
    if (!IsUsableLineSetTitle(title)) {
        prompt.Tell(msg::BadLineSetTitle, Icon::Warning);
        return SaveStatus::TitleRefused;
    }
    FileError error;
    std::string text;
    if (auto read = ReadText(&error)) {
        text = std::move(*read);
    } else {
        std::error_code ec;
        if (std::filesystem::exists(m_path, ec)) {
            ReportFileError(prompt, error);
            return SaveStatus::Failed;
        }
    }

    bool used = false;
    ForEachTextLine(text, [&](std::string_view line) {
        auto t = LineSetHeaderTitle(line);
        used = t && *t == title;
        return !used;
    });
    if (used && !(update && title == currentTitle)) {
        prompt.Tell(msg::TitleAlreadyUsed, Icon::Warning);
        return SaveStatus::TitleRefused;
    }

    std::string out;
    if (update && !currentTitle.empty()) {
        out = WithoutSections(text, currentTitle, nullptr);
    } else {
        out = std::move(text);
        if (!out.empty() && out.back() != '\n') out += Crlf;
    }
    if (out.empty()) out += Crlf;
    const int perLine = 3 * 8 + 4;
    out.reserve(out.size() + title.size() + 8 + static_cast<std::size_t>(lines.Count()) * perLine);
    out += '[';
    out += title;
    out += ']';
    out += Crlf;
    lines.ForEach([&](const Line& line) {
        AppendLineText(out, line, m_shape);
        out += Crlf;
    });
    out += Crlf;
    if (!WriteFileAtomically(m_path, out, &error)) {
        ReportFileError(prompt, error);
        return SaveStatus::Failed;
    }
    return SaveStatus::Saved;
}

LoadResult LineSetFile::ReadSet(std::string_view text, const std::string& title, LineList& into,
                                Prompt& prompt) const {
    LoadResult result;
    result.status = LoadStatus::NotFound;
    const int fields = SequenceFields(m_shape);
    bool inSet = false;
    int lineNo = 0;
    Line previous;
    ForEachTextLine(text, [&](std::string_view line) {
        if (!inSet) {
            auto t = LineSetHeaderTitle(line);
            inSet = t && *t == title;
            if (inSet) result.status = LoadStatus::Loaded;
            return true;
        }
        if (line.empty()) return false;
        ++lineNo;
        if (!IsValidLineText(line, m_shape)) {
            prompt.Tell(fmt::sprintf(msg::LineSetCorrupt, title, lineNo), Icon::Warning);
            result.status = LoadStatus::Corrupt;
            return false;
        }
        const Line read = ReadLineText(line, m_shape);
        bool inSequence = false;
        for (int i = 0; i < fields && !inSequence; ++i) inSequence = read[i] > previous[i];
        if (!inSequence) {
            prompt.Tell(fmt::sprintf(msg::LineOutOfSequence, std::string(line)), Icon::Warning);
            return false;
        }
        if (!into.Append(read)) {
            prompt.Tell(msg::OutOfMemory, Icon::Warning);
            return false;
        }
        ++result.linesRead;
        previous = read;
        return true;
    });
    return result;
}

LoadResult LineSetFile::Load(const std::string& title, LineList& lines, Prompt& prompt) const {
    FileError error;
    auto text = ReadText(&error);
    if (!text) {
        ReportFileError(prompt, error);
        return {};
    }
    bool found = false;
    ForEachTextLine(*text, [&](std::string_view line) {
        auto t = LineSetHeaderTitle(line);
        found = t && *t == title;
        return !found;
    });
    LoadResult result;
    if (!found) {
        result.status = LoadStatus::NotFound;
        return result;
    }
    if (!lines.Empty()) {
        const int choice = prompt.Choose(msg::LoadLinesQuestion,
                                         {msg::LoadLinesReplace, msg::LoadLinesAdd, msg::LoadLinesCancel}, 0);
        if (choice != 0 && choice != 1) {
            result.status = LoadStatus::Cancelled;
            return result;
        }
        result.replaced = choice == 0;
    }

    LineList read;
    read.SetChunkLimit(lines.ChunkLimit());
    const LoadResult set = ReadSet(*text, title, read, prompt);
    result.status = set.status;
    if (set.status != LoadStatus::Loaded) {
        result.replaced = false;
        return result;
    }
    if (result.replaced || lines.Empty()) {
        lines.TakeOver(read);
        result.linesRead = lines.Count();
    } else {
        bool ok = true;
        read.ForEach([&](const Line& line) {
            if (!ok) return;
            ok = lines.Append(line);
            if (ok) ++result.linesRead;
        });
        if (!ok) prompt.Tell(msg::OutOfMemory, Icon::Warning);
    }
    lines.Sort();
    return result;
}

DeleteStatus LineSetFile::Delete(const std::string& title, Prompt& prompt) const {
    FileError error;
    auto text = ReadText(&error);
    if (!text) {
        ReportFileError(prompt, error);
        return DeleteStatus::Failed;
    }
    if (prompt.Ask(fmt::sprintf(msg::DeleteLineSetQuestion, title), Buttons::OkCancel) != Answer::Ok) {
        return DeleteStatus::Cancelled;
    }
    bool otherHeader = false;
    std::string kept = WithoutSections(*text, title, &otherHeader);
    if (!otherHeader) kept.clear();
    if (!WriteFileAtomically(m_path, kept, &error)) {
        ReportFileError(prompt, error);
        return DeleteStatus::Failed;
    }
    return DeleteStatus::Deleted;
}

}  // namespace tessor
