#include "build/line_set_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <functional>
#include <new>

#include <fmt/printf.h>
#include <unistd.h>

#include "build/line_merge.h"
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

// Reads one set's section from the file without holding the whole file: the header is looked for block by
// block, then the set's lines are read until the empty line that ends it.
class SectionReader {
  public:
    explicit SectionReader(const std::filesystem::path& path) : m_path(path) {}
    ~SectionReader() {
        if (m_file) std::fclose(m_file);
    }
    SectionReader(const SectionReader&) = delete;
    SectionReader& operator=(const SectionReader&) = delete;

    bool Open(FileError* error) {
        m_file = std::fopen(m_path.c_str(), "rb");
        if (!m_file) SetFailure(error, errno);
        return m_file != nullptr;
    }

    // Moves past the first header line of that title (a line "[title]..."); false when the file has none
    // or could not be read (Failed tells).
    bool FindHeader(std::string_view title, FileError* error) {
        if (title.find_first_of("]\n") != std::string_view::npos) {
            // No header reads so; the file is still read through, so an unreadable file is reported.
            while (Fill(error)) m_pos = m_buffer.size();
            return false;
        }
        const std::string needle = "\n[" + std::string(title) + "]";
        const std::string_view atStart = std::string_view(needle).substr(1);
        while (m_buffer.size() < atStart.size() && Fill(error)) {
        }
        if (m_failed) return false;
        if (std::string_view(m_buffer).starts_with(atStart)) return SkipLine(error);
        const std::boyer_moore_horspool_searcher searcher(needle.begin(), needle.end());
        for (;;) {
            const auto it = std::search(m_buffer.begin() + std::ptrdiff_t(m_pos), m_buffer.end(), searcher);
            if (it != m_buffer.end()) {
                m_pos = std::size_t(it - m_buffer.begin()) + 1;
                return SkipLine(error);
            }
            // A header may begin in this block and end in the next.
            m_pos = std::max(m_pos, m_buffer.size() - std::min(m_buffer.size(), needle.size() - 1));
            if (!Fill(error)) return false;
        }
    }

    // The next line without its LF or CR LF (a last line without an end counts); false at the end of the
    // file or on a failure. The view lasts until the next call.
    bool NextLine(std::string_view& line, FileError* error) {
        for (;;) {
            const std::size_t end = m_buffer.find('\n', m_pos);
            if (end != std::string::npos) {
                line = std::string_view(m_buffer).substr(m_pos, end - m_pos);
                m_pos = end + 1;
                break;
            }
            if (!Fill(error)) {
                if (m_failed || m_pos >= m_buffer.size()) return false;
                line = std::string_view(m_buffer).substr(m_pos);
                m_pos = m_buffer.size();
                break;
            }
        }
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return true;
    }

    bool Failed() const { return m_failed; }

  private:
    static constexpr std::size_t Block = std::size_t{1} << 20;

    bool SkipLine(FileError* error) {
        std::string_view header;
        return NextLine(header, error) || !m_failed;
    }
    // Drops what has been read and appends the next block; false at the end of the file or on a failure.
    bool Fill(FileError* error) {
        if (m_eof || m_failed) return false;
        m_buffer.erase(0, m_pos);
        m_pos = 0;
        const std::size_t had = m_buffer.size();
        m_buffer.resize(had + Block);
        const std::size_t n = std::fread(m_buffer.data() + had, 1, Block, m_file);
        m_buffer.resize(had + n);
        if (n < Block) {
            if (std::ferror(m_file)) {
                SetFailure(error, errno);
                return false;
            }
            m_eof = true;
        }
        return n > 0;
    }
    void SetFailure(FileError* error, int err) {
        m_failed = true;
        if (error) *error = {err ? std::strerror(err) : "", m_path.filename().string()};
    }

    std::filesystem::path m_path;
    std::FILE* m_file = nullptr;
    std::string m_buffer;
    std::size_t m_pos = 0;
    bool m_eof = false, m_failed = false;
};

// How many of the eight bytes take part in the sequence check: the main number places, plus the bonus
// places the lottery draws.
int SequenceFields(const LineShape& shape) {
    if (shape.bonusBallsDrawn <= 0) return shape.MainCount();
    return std::min(8, shape.FirstBonusByte() + std::min(shape.bonusBallsDrawn, 2));
}

}  // namespace

std::string LineSetFileName(const LotteryDef& def) {
    // The extended form names the whole shape of a line, so that no classic reader and no lottery of
    // another shape takes the file for its own.
    if (def.UsesExtendedForm()) {
        if (def.SeparateBonusSet && def.BonusBallsDrawn > 0)
            return fmt::format("Lotlines.{}-{}+{}-{}", def.NumbersDrawn, def.HighestNumber, def.BonusBallsDrawn,
                               def.BonusSetSize);
        return fmt::format("Lotlines.{}-{}", def.NumbersDrawn, def.HighestNumber);
    }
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

ExtendedLineSetCheck CheckExtendedLineSetText(std::string_view text) {
    if (text.empty()) return ExtendedLineSetCheck::Readable;
    std::string_view first = text.substr(0, text.find('\n'));
    if (!first.empty() && first.back() == '\r') first.remove_suffix(1);
    const std::string_view prefix = ExtendedLineSetPrefix;
    if (!first.starts_with(prefix)) return ExtendedLineSetCheck::Foreign;
    const std::string_view number = first.substr(prefix.size());
    int version = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), version);
    if (ec != std::errc() || end != number.data() + number.size() || version < 1)
        return ExtendedLineSetCheck::Foreign;
    return version > ExtendedLineSetVersion ? ExtendedLineSetCheck::Newer : ExtendedLineSetCheck::Readable;
}

std::string ExtendedLineSetFirstLine() {
    return fmt::format("{}{}", ExtendedLineSetPrefix, ExtendedLineSetVersion);
}

std::optional<std::string> LineSetFile::ReadText(FileError* error) const {
    auto bytes = ReadWholeFile(m_path, error);
    if (!bytes) return std::nullopt;
    std::string text(bytes->begin(), bytes->end());
    if (m_shape.extendedForm) {
        // A file this program cannot read is neither read nor written over.
        const ExtendedLineSetCheck check = CheckExtendedLineSetText(text);
        if (check != ExtendedLineSetCheck::Readable) {
            if (error)
                *error = {check == ExtendedLineSetCheck::Newer ? msg::LineSetFileNewer : msg::LineSetFileForeign,
                          m_path.filename().string()};
            return std::nullopt;
        }
    }
    return text;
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
    // A file that does not exist yet is made by the save itself; creating it empty here would leave an
    // empty file behind whenever the save does not happen. What matters now is that it could be made.
    if (!MayExist(m_path)) {
        const std::filesystem::path dir = m_path.has_parent_path() ? m_path.parent_path() : ".";
        if (::access(dir.c_str(), W_OK) != 0) {
            ReportFileError(prompt, {std::strerror(errno), m_path.filename().string()});
            return std::nullopt;
        }
        return std::vector<std::string>{};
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
    try {
        return SaveLocked(title, lines, update, currentTitle, prompt);
    } catch (const std::bad_alloc&) {
        prompt.Tell(msg::OutOfMemory, Icon::Warning);
        return SaveStatus::Failed;
    }
}

SaveStatus LineSetFile::SaveLocked(const std::string& title, const LineList& lines, bool update,
                                   const std::string& currentTitle, Prompt& prompt) const {
    // The file is read under the lock, so a set another program saved meanwhile stays.
    auto lock = LockForChange(m_path, prompt);
    if (!lock) return SaveStatus::Failed;
    FileError error;
    std::string text;
    if (auto read = ReadText(&error)) {
        text = std::move(*read);
    } else if (MayExist(m_path)) {
        ReportFileError(prompt, error);
        return SaveStatus::Failed;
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

    // The set must load back whole: lines go out in ascending order of what their texts read back as,
    // each once. A list that is not already so (a repeated line, lines differing only in bonus bytes the
    // text does not show) is written from a sorted copy without repeats.
    const LineList* toWrite = &lines;
    LineList normalised;
    if (!WritesInSequence(lines)) {
        normalised.SetChunkLimit(lines.ChunkLimit());
        bool ok = true;
        lines.ForEach([&](const Line& line) { ok = ok && normalised.Append(AsWritten(line)); });
        if (!ok) {
            prompt.Tell(msg::OutOfMemory, Icon::Warning);
            return SaveStatus::Failed;
        }
        normalised.Sort();
        LineList unique;
        unique.SetChunkLimit(lines.ChunkLimit());
        normalised.ForEach([&](const Line& line) {
            if (ok && (unique.Empty() || unique.Back() != line)) ok = unique.Append(line);
        });
        if (!ok) {
            prompt.Tell(msg::OutOfMemory, Icon::Warning);
            return SaveStatus::Failed;
        }
        normalised.TakeOver(unique);
        toWrite = &normalised;
    }

    std::string head;
    if (update && !currentTitle.empty()) {
        head = WithoutSections(text, currentTitle, nullptr);
    } else {
        head = std::move(text);
        if (!head.empty() && head.back() != '\n') head += Crlf;
    }
    // The extended form begins with its version line where the classic form has its empty line.
    if (head.empty()) head += m_shape.extendedForm ? ExtendedLineSetFirstLine() + std::string(Crlf) : std::string(Crlf);
    head += '[';
    head += title;
    head += ']';
    head += Crlf;

    AtomicFileWriter writer(m_path);
    if (!writer.Open(&error) || !writer.Write(head, &error)) {
        ReportFileError(prompt, error);
        return SaveStatus::Failed;
    }
    std::string lineText;
    lineText.reserve(64);
    bool readsBack = true;
    std::int64_t lineNo = 0;
    Line refused;
    bool writing = true;
    toWrite->ForEach([&](const Line& line) {
        if (!writing) return;
        ++lineNo;
        lineText.clear();
        AppendLineText(lineText, line, m_shape);
        // Checked by the reader itself: what cannot be read back is not written.
        if (!IsValidLineText(lineText, m_shape) || ReadLineText(lineText, m_shape) != AsWritten(line)) {
            readsBack = false;
            refused = line;
            writing = false;
            return;
        }
        lineText += Crlf;
        writing = writer.Write(lineText, &error);
    });
    if (!readsBack) {
        writer.Abandon();
        const bool noBonus = m_shape.separateBonusSet && m_shape.bonusBallsDrawn > 0 && refused[6] == 0;
        prompt.Tell(noBonus ? std::string(msg::LinesWithoutBonus)
                            : fmt::sprintf(msg::LineCannotBeSaved, LineText(refused, m_shape)),
                    Icon::Warning);
        return SaveStatus::Failed;
    }
    if (!writing || !writer.Write(Crlf, &error) || !writer.Commit(&error)) {
        ReportFileError(prompt, error);
        return SaveStatus::Failed;
    }
    return SaveStatus::Saved;
}

Line LineSetFile::AsWritten(const Line& line) const {
    // Only what the text shows: five or six numbers, and the bonus numbers the table of formats prints.
    Line shown = line;
    if (m_shape.numbersDrawn == 5) shown[5] = 0;
    if (m_shape.FirstBonusByte() == 7) {
        if (m_shape.bonusBallsDrawn <= 0) shown[7] = 0;
        return shown;
    }
    const bool two = line[7] > 0 && m_shape.bonusBallsDrawn == 2;
    const bool one = !two && line[6] > 0 && m_shape.bonusBallsDrawn > 0;
    if (!two) shown[7] = 0;
    if (!two && !one) shown[6] = 0;
    return shown;
}

bool LineSetFile::WritesInSequence(const LineList& lines) const {
    bool first = true, ascending = true;
    std::uint64_t previous = 0;
    lines.ForEach([&](const Line& line) {
        const std::uint64_t key = AsWritten(line).Key();
        if (!first && key <= previous) ascending = false;
        previous = key;
        first = false;
    });
    return ascending;
}

LoadResult LineSetFile::ReadSet(const std::function<bool(std::string_view&)>& nextLine,
                                const std::string& title, LineList& into, Prompt& prompt) const {
    LoadResult result;
    result.status = LoadStatus::Loaded;
    const int fields = SequenceFields(m_shape);
    int lineNo = 0;
    Line previous;
    std::string_view line;
    while (nextLine(line)) {
        if (line.empty()) break;
        ++lineNo;
        if (!IsValidLineText(line, m_shape)) {
            prompt.Tell(fmt::sprintf(msg::LineSetCorrupt, title, lineNo), Icon::Warning);
            result.status = LoadStatus::Corrupt;
            break;
        }
        const Line read = ReadLineText(line, m_shape);
        bool inSequence = false;
        for (int i = 0; i < fields && !inSequence; ++i) inSequence = read[i] > previous[i];
        if (!inSequence) {
            prompt.Tell(fmt::sprintf(msg::LineOutOfSequence, std::string(line)), Icon::Warning);
            break;
        }
        if (!into.Append(read)) {
            prompt.Tell(msg::OutOfMemory, Icon::Warning);
            break;
        }
        ++result.linesRead;
        previous = read;
    }
    return result;
}

LoadResult LineSetFile::Load(const std::string& title, LineList& lines, Prompt& prompt) const {
    try {
        return LoadSet(title, lines, prompt);
    } catch (const std::bad_alloc&) {
        // Only reading the file can run out here; the list has not changed.
        prompt.Tell(msg::OutOfMemory, Icon::Warning);
        return {};
    }
}

LoadResult LineSetFile::LoadSet(const std::string& title, LineList& lines, Prompt& prompt) const {
    // Only the set's own section is read: a small set beside a large one loads as fast as alone.
    FileError error;
    if (m_shape.extendedForm) {
        // The version line is checked first; the whole text is small next to the lines a load builds.
        if (!ReadText(&error)) {
            ReportFileError(prompt, error);
            return {};
        }
    }
    SectionReader reader(m_path);
    if (!reader.Open(&error)) {
        ReportFileError(prompt, error);
        return {};
    }
    const bool found = reader.FindHeader(title, &error);
    if (reader.Failed()) {
        ReportFileError(prompt, error);
        return {};
    }
    LoadResult result;
    if (!found) {
        result.status = LoadStatus::NotFound;
        return result;
    }
    if (!lines.Empty()) {
        // Enter gives "Cancel": no lines are replaced by a key press.
        const int choice = prompt.Choose(msg::LoadLinesQuestion,
                                         {msg::LoadLinesReplace, msg::LoadLinesAdd, msg::LoadLinesCancel}, 2);
        if (choice != 0 && choice != 1) {
            result.status = LoadStatus::Cancelled;
            return result;
        }
        result.replaced = choice == 0;
    }

    LineList read;
    read.SetChunkLimit(lines.ChunkLimit());
    const LoadResult set = ReadSet([&](std::string_view& line) { return reader.NextLine(line, &error); }, title,
                                   read, prompt);
    if (reader.Failed()) {
        ReportFileError(prompt, error);
        return {};
    }
    result.status = set.status;
    if (set.status != LoadStatus::Loaded) {
        result.replaced = false;
        return result;
    }
    if (result.replaced || lines.Empty()) {
        lines.TakeOver(read);
        result.linesRead = lines.Count();
        lines.Sort();
    } else {
        // "&Add": a line the list already holds is not added twice.
        std::int64_t added = 0;
        if (MergeLines(lines, read, &added))
            result.linesRead = added;
        else
            prompt.Tell(msg::OutOfMemory, Icon::Warning);
    }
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
    // Read again under the lock: the file may have changed while the question was open.
    auto lock = LockForChange(m_path, prompt);
    if (!lock) return DeleteStatus::Failed;
    text = ReadText(&error);
    if (!text) {
        ReportFileError(prompt, error);
        return DeleteStatus::Failed;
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
