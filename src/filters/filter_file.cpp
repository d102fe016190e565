/*
 * Reads and writes filter sets in a text file made of sections. Each section has a "[title]k.v"
 * header, an optional options line starting with N or F, item lines of the form "Category n, group
 * w,...", and an empty line that ends it; lines end in CRLF. Load checks the whole section first,
 * through ParseSection, ParseItem and Cursor, and only then applies the items to a copy of the
 * config with the FilterConfig Add functions, reporting drops afterwards. Save and Delete rebuild
 * the whole file under a lock and write it atomically, removing sections by title with
 * WithoutSections. FileCategoryNumber and CategoryFromFileNumber translate between file and
 * internal category numbers.
 */
#include "filters/filter_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/printf.h>
#include <unistd.h>
#include <cerrno>

#include <algorithm>
#include <cstring>
#include <system_error>

#include "filters/filter_catalogue.h"
#include "filters/messages.h"
#include "lottery/lottery_def.h"
#include "lottery/messages.h"
#include "lottery/ports.h"

namespace tessor {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Crlf = "\r\n";
// File numbers of categories 22..27; they match FileCategoryNumber for those categories.
constexpr int FileBankers = 17, FileNumberSets = 18, FilePairs = 19, FileTriads = 20, FileHistory = 21,
              FileBonus = 22;

// Reads the strict forms of the file: literal texts and unsigned decimal numbers.
class Cursor {
  public:
    // Holds only a view and a position, so copying a Cursor gives a cheap lookahead; the text must
    // outlive it.
    explicit Cursor(std::string_view text) : m_text(text) {}

    bool AtEnd() const { return m_pos >= m_text.size(); }
    char Peek() const { return AtEnd() ? '\0' : m_text[m_pos]; }
    bool PeekDigit() const { return Peek() >= '0' && Peek() <= '9'; }
    void Skip() { ++m_pos; }
    // The position is clamped, so Rest is empty past the end.
    std::string_view Rest() const { return m_text.substr(std::min(m_pos, m_text.size())); }

    // Compares exactly and moves only on a match, so a failed Literal leaves the cursor where it
    // was.
    bool Literal(std::string_view text) {
        if (m_text.substr(m_pos, text.size()) != text) return false;
        m_pos += text.size();
        return true;
    }
    // Up to nine digits, so that no value overflows.
    bool Number(int& value) {
        // Nine digits stay below 10^9 and fit in an int; a tenth digit, as in "1234567890", fails
        // the whole number. The digits read before a failure stay consumed.
        if (!PeekDigit()) return false;
        long long v = 0;
        int digits = 0;
        while (PeekDigit()) {
            if (++digits > 9) return false;
            v = v * 10 + (Peek() - '0');
            Skip();
        }
        value = static_cast<int>(v);
        return true;
    }
    // Blanks up to the end of the line.
    bool BlanksToEnd() {
        while (Peek() == ' ') Skip();
        // True only when nothing but spaces remains.
        return AtEnd();
    }

  private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

// sets and categories tell whether the N and F parts were present; Load uses them so that adding
// to existing filters overwrites only the options the file gives.
struct FileOptions {
    bool sets = false, categories = false;
    int allowFailSets = 0, minFailSets = 0;
    int allowFailCategories = 0, minFailCategories = 0;
    std::array<std::int32_t, GroupCategoryCount> mustPass{};
};

struct FileItem {
    int category = 0;  // internal number
    // For Bankers this is the first banker and for History Filter the mode, not a group.
    int w = 0;         // the number after ", group " (none for Bonus Balls)
    std::vector<int> numbers;
    bool locked = false;
    int ballPosition = 0;
};

struct FileSection {
    FilterSetHeader header;
    FileOptions options;
    std::vector<FileItem> items;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// One must-pass flag: a comma and exactly 0 or 1.
bool ReadFlag(Cursor& in, std::int32_t& flag) {
    // Works on a copy so a failed flag consumes nothing; ",10" is refused because a digit follows
    // the 1.
    Cursor probe = in;
    if (!probe.Literal(",")) return false;
    const char c = probe.Peek();
    if (c != '0' && c != '1') return false;
    probe.Skip();
    if (IsDigit(probe.Peek())) return false;
    flag = c - '0';
    in = probe;
    return true;
}

bool ParseCategoryOptions(Cursor& in, int v, int definedCategories, FileOptions& options) {
    // The allowed failures must be 1..definedCategories.
    if (!in.Literal("F,") || !in.Number(options.allowFailCategories)) return false;
    if (options.allowFailCategories < 1 || options.allowFailCategories > definedCategories) return false;
    options.minFailCategories = 0;
    const auto rest = in.Rest();
    // The form without a minimum is followed by exactly 22 flag commas; any other count means
    // ",min" comes first. After "F,3", the text ",1" plus 22 flags has 23 commas, so 1 is read as
    // the minimum.
    if (std::count(rest.begin(), rest.end(), ',') != GroupCategoryCount) {
        if (!in.Literal(",") || !in.Number(options.minFailCategories)) return false;
        if (options.minFailCategories > options.allowFailCategories) return false;
    }
    // Older sections hold the flags of the first v + 15 categories only; every flag written is restored.
    const int required = std::min(v + 15, GroupCategoryCount);
    options.mustPass.fill(0);
    int read = 0;
    while (read < GroupCategoryCount && ReadFlag(in, options.mustPass[read])) ++read;
    options.categories = true;
    return read >= required;
}

// Either "N,allow[,min]" followed by ",F..." or blanks, or a line that is wholly in the F form.
std::optional<FileOptions> ParseOptions(std::string_view line, int v, int definedCategories) {
    FileOptions options;
    Cursor in(line);
    if (in.Literal("N,")) {
        if (!in.Number(options.allowFailSets)) return std::nullopt;
        // The allowed set failures must lie in 1..MaxAllowFailSetsInFile.
        if (options.allowFailSets < 1 || options.allowFailSets > MaxAllowFailSetsInFile) return std::nullopt;
        Cursor probe = in;
        // A comma followed by a digit is the minimum; a comma followed by F is left for the
        // category part.
        if (probe.Literal(",") && probe.PeekDigit()) {
            in = probe;
            in.Number(options.minFailSets);
            if (options.minFailSets > options.allowFailSets) return std::nullopt;
        }
        options.sets = true;
        if (in.Literal(",")) {
            if (!ParseCategoryOptions(in, v, definedCategories, options)) return std::nullopt;
        } else if (!in.BlanksToEnd()) {
            return std::nullopt;
        }
        return options;
    }
    if (!ParseCategoryOptions(in, v, definedCategories, options)) return std::nullopt;
    return options;
}

// The rest of an item line after its first number: ",n" numbers, then optionally "L" and "B%d" (with or
// without a comma before them), then blanks to the end. trailingComma tells a line that ends in ",".
bool ParseItemTail(Cursor& in, FileItem& item, bool& trailingComma) {
    // After an L or B suffix, no more numbers are taken: ",3,4,L,B2" gives numbers 3 and 4,
    // locked, ball position 2, while ",L,5" fails.
    bool suffix = false;
    trailingComma = false;
    auto readSuffix = [&]() {
        suffix = true;
        if (in.Literal("L")) {
            item.locked = true;
            return true;
        }
        return in.Literal("B") && in.Number(item.ballPosition);
    };
    while (!in.AtEnd()) {
        const char c = in.Peek();
        if (c == ',') {
            in.Skip();
            // A comma at the very end stops reading; ParseItem decides whether that is allowed.
            if (in.AtEnd()) {
                trailingComma = true;
                return true;
            }
            if (in.PeekDigit() && !suffix) {
                int n = 0;
                if (!in.Number(n)) return false;
                item.numbers.push_back(n);
                continue;
            }
            if (in.Peek() == 'L' || in.Peek() == 'B') {
                if (!readSuffix()) return false;
                continue;
            }
            return false;
        }
        if (c == 'L' || c == 'B') {
            if (!readSuffix()) return false;
            continue;
        }
        // Any other character ends the tail, and only spaces may follow it.
        return in.BlanksToEnd();
    }
    return true;
}

// Checks numbers from index `from` on; an empty range passes.
bool AllWithin(const std::vector<int>& numbers, std::size_t from, int low, int high) {
    for (std::size_t i = from; i < numbers.size(); ++i) {
        if (numbers[i] < low || numbers[i] > high) return false;
    }
    return true;
}

// Reads and checks one item line; none when the section is not valid for the lottery.
std::optional<FileItem> ParseItem(std::string_view line, const FilterSetHeader& header,
                                  const FilterFileLottery& lottery) {
    // Numbers index tables of 101 entries.
    const int n = std::min<int>(lottery.def.HighestNumber, 100), k = lottery.def.NumbersDrawn;
    Cursor in(line);
    int fileNumber = 0;
    if (!in.Literal("Category ") || !in.Number(fileNumber)) return std::nullopt;
    // The category depends on the section's version v.
    const auto category = CategoryFromFileNumber(fileNumber, header.v);
    if (!category) return std::nullopt;
    FileItem item;
    item.category = *category;
    bool trailingComma = false;

    // "Category 22" with nothing after it is a valid empty item; otherwise comma-separated values
    // each in 0..MaxBonusNumber, with no trailing comma.
    if (item.category == category::BonusBalls) {
        while (in.Peek() == ' ') in.Skip();
        if (in.AtEnd()) return item;
        int value = 0;
        if (!in.Number(value)) return std::nullopt;
        item.numbers.push_back(value);
        if (!ParseItemTail(in, item, trailingComma) || trailingComma) return std::nullopt;
        if (!AllWithin(item.numbers, 0, 0, lottery.def.MaxBonusNumber())) return std::nullopt;
        return item;
    }

    if (!in.Literal(", group ") || !in.Number(item.w)) return std::nullopt;
    if (!ParseItemTail(in, item, trailingComma)) return std::nullopt;
    const int c = item.category;
    const std::size_t count = item.numbers.size();

    if (c < GroupCategoryCount) {
        // Group items carry no numbers.
        if (count > 0 || trailingComma) return std::nullopt;
        // Sections without k number the groups in an older way that is not converted.
        if (header.k == 0) return std::nullopt;
        // These pass without a label check here; Load skips Outer-Inner without data and checks
        // every label then.
        if (c >= category::FirstSpacing) return item;  // checked when added
        if (c == category::OuterInner && !lottery.catalogue.IsOuterInnerAvailable()) return item;
        if (!lottery.catalogue.HasLabel(c, item.w)) return std::nullopt;
        return item;
    }

    if (trailingComma && c != category::HistoryFilter) return std::nullopt;
    switch (c) {
        case category::Bankers:
            // w is the first banker and the numbers are the rest; together they may number at most
            // k - 1, so five for k = 6 and four for k = 5.
            if (item.w < 1 || item.w > n || !AllWithin(item.numbers, 0, 0, n)) return std::nullopt;
            if (int(count) + 1 > k - 1) return std::nullopt;
            return item;
        case category::NumberSets:
            // numbers[0] and numbers[1] are the maximum and minimum counts and the rest are
            // members; the maximum and the ball position may not exceed k.
            if (item.w == 0 || count < 2 || !AllWithin(item.numbers, 0, 0, n)) return std::nullopt;
            if (item.numbers[0] > k || item.ballPosition > k) return std::nullopt;
            return item;
        case category::NumberPairs:
        case category::NumberTriads: {
            const std::size_t size = c == category::NumberPairs ? 2 : 3;
            if (item.w == 0 || count < 2 || !AllWithin(item.numbers, 0, 0, n)) return std::nullopt;
            // After the two counts the numbers come in whole pairs or triads, at most MaxCombos of
            // them: eight pair numbers give three pairs.
            if ((count - 2) % size != 0 || (count - 2) / size > std::size_t(MaxCombos)) return std::nullopt;
            return item;
        }
        case category::HistoryFilter:
            // The mode and the match counts index a seven-entry table.
            if (item.w > 1 || !AllWithin(item.numbers, 0, 2, 6)) return std::nullopt;
            return item;
        default:
            return std::nullopt;
    }
}

bool IsEmptyLine(std::string_view line) {
    return line.empty();
}

// Reads the section of that title from the lines of the file. found tells whether a header of that title
// exists; the result is none when the section fails a check.
std::optional<FileSection> ParseSection(const std::vector<std::string>& lines, const std::string& title,
                                        const FilterFileLottery& lottery, bool& found) {
    // Only the first header of that title is used; the section ends at an empty line or at the
    // next header, and one bad item makes the whole section invalid.
    found = false;
    std::size_t at = 0;
    FileSection section;
    for (; at < lines.size(); ++at) {
        auto header = ParseFilterSetHeader(lines[at]);
        if (header && header->title == title) {
            section.header = std::move(*header);
            found = true;
            break;
        }
    }
    if (!found) return std::nullopt;
    // A section without k (k = 0) fits only six-number lotteries.
    if (!HeaderFitsLottery(section.header, lottery.def.NumbersDrawn)) return std::nullopt;
    ++at;
    // An options line is recognised by its first letter.
    if (at < lines.size() && (lines[at].starts_with('N') || lines[at].starts_with('F'))) {
        auto options = ParseOptions(lines[at], section.header.v, DefinedCategoryCount(lottery.catalogue));
        if (!options) return std::nullopt;
        section.options = *options;
        ++at;
    }
    for (; at < lines.size() && !IsEmptyLine(lines[at]); ++at) {
        // A following header ends a section that lost its empty line.
        if (ParseFilterSetHeader(lines[at])) break;
        auto item = ParseItem(lines[at], section.header, lottery);
        if (!item) return std::nullopt;
        section.items.push_back(std::move(*item));
    }
    return section;
}

template <class Filter>
Filter ComboFilterOf(const FileItem& item) {
    Filter filter;
    // Relies on ParseItem's checks: at least two numbers and whole combos within MaxCombos.
    filter.maxCount = item.numbers[0];
    filter.minCount = item.numbers[1];
    const std::size_t combos = (item.numbers.size() - 2) / Filter::Size;
    for (std::size_t i = 0; i < combos; ++i) {
        const std::size_t at = 2 + i * Filter::Size;
        filter.first[i] = item.numbers[at];
        filter.second[i] = item.numbers[at + 1];
        if constexpr (Filter::Size == 3) filter.third[i] = item.numbers[at + 2];
    }
    return filter;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    std::size_t size = 0;
    // Each line gets a CRLF, including the last; the reserve covers exactly that.
    for (const auto& l : lines) size += l.size() + 2;
    text.reserve(size);
    for (const auto& l : lines) {
        text += l;
        text += Crlf;
    }
    return text;
}

// The lines without every section of that title (its header and the lines up to the next header).
std::vector<std::string> WithoutSections(const std::vector<std::string>& lines, std::string_view title) {
    std::vector<std::string> kept;
    kept.reserve(lines.size());
    bool inSection = false;
    for (const auto& line : lines) {
        // Each header switches the state, so every section of that title is dropped up to the next
        // header of another title, while lines before the first header are kept.
        if (auto header = ParseFilterSetHeader(line)) inSection = header->title == title;
        if (!inSection) kept.push_back(line);
    }
    return kept;
}

}  // namespace

std::string DefaultFilterFileName(int highest) {
    return fmt::sprintf(msg::DefaultFilterFile, highest);
}

std::string FilterFileSuffix(int highest) {
    return fmt::sprintf(msg::FilterFileSuffix, highest);
}

// "[A]5.3" gives title A, k 5 and v 3. A missing k gives 0, a "." without a number gives v 0, and
// anything after is ignored.
std::optional<FilterSetHeader> ParseFilterSetHeader(std::string_view line) {
    if (line.empty() || line.front() != '[') return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    FilterSetHeader header;
    header.title = std::string(line.substr(1, close - 1));
    Cursor in(line.substr(close + 1));
    if (!in.Number(header.k)) header.k = 0;
    if (in.Literal(".") && !in.Number(header.v)) header.v = 0;
    return header;
}

bool HeaderFitsLottery(const FilterSetHeader& header, int numbersDrawn) {
    return header.k == numbersDrawn || (header.k == 0 && numbersDrawn == 6);
}

// File numbers 0..14 are kept. 15..22 add 5 and 23..27 subtract 8, then the result is shifted by 2
// - v; with v = 2 this undoes FileCategoryNumber, so file 17 gives 22 and file 23 gives 15.
std::optional<int> CategoryFromFileNumber(int fileNumber, int v) {
    if (fileNumber < 0) return std::nullopt;
    if (fileNumber < 15) return fileNumber;
    int c = 0;
    if (fileNumber <= 22) {
        c = fileNumber + 5;
    } else if (fileNumber <= 27) {
        c = fileNumber - 8;
    } else {
        return std::nullopt;
    }
    c += 2 - v;
    if (v < 2 && c == 26) c = 27;
    if (c < 0 || c >= CategoryCount) return std::nullopt;
    return c;
}

// Counts the named categories from 0 up to the first empty name, at most 22; this caps the allowed
// category failures.
int DefinedCategoryCount(const FilterCatalogue& catalogue) {
    if (catalogue.Empty()) return 0;
    int count = 0;
    while (count < GroupCategoryCount && !catalogue.CategoryName(count).empty()) ++count;
    return count;
}

bool IsUsableFilterSetTitle(std::string_view title) {
    if (title.empty()) return false;
    for (char c : title) {
        // A ']' would end the header early, and control characters would break the line.
        if (c == ']' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    return true;
}

// Writes in the order the reader expects: header, options, group items, bankers, pairs, triads,
// history, bonus, number sets, then the empty line that closes the section.
std::string FilterSetSectionText(std::string_view title, const FilterConfig& config, int numbersDrawn) {
    std::string out;
    auto line = [&](const std::string& text) {
        out += text;
        out += Crlf;
    };
    line(fmt::format("[{}]{}.{}.0", title, numbersDrawn, FilterFileFormat));

    if (config.allowFailSets > 0) {
        out += fmt::sprintf("N,%d,%d", config.allowFailSets, config.minFailSets);
        // When category failures are also set, the F part continues on the same line:
        // "N,2,0,F,1,0,..." followed by the 22 flags, matching ParseOptions.
        out += config.allowFailCategories > 0 ? std::string_view(",") : Crlf;
    }
    if (config.allowFailCategories > 0) {
        out += fmt::sprintf("F,%d,%d", config.allowFailCategories, config.minFailCategories);
        for (auto flag : config.mustPass) out += flag ? ",1" : ",0";
        out += Crlf;
    }

    for (int c = 0; c < GroupCategoryCount; ++c) {
        for (int g = 0; g < MaxGroups; ++g) {
            // Groups are written at their stored index, so user groups go out as j - 1.
            if (config.selected[c][g]) line(fmt::sprintf("Category %d, group %d", FileCategoryNumber(c), g));
        }
    }
    if (config.BankerCount() > 0) {
        // The first banker takes the group position and the rest follow after commas, as ParseItem
        // reads them back.
        std::string text = fmt::sprintf("Category %d, group ", FileBankers);
        bool first = true;
        for (int n = 1; n < int(config.bankerFlags.size()); ++n) {
            if (!config.bankerFlags[n]) continue;
            if (!first) text += ',';
            text += std::to_string(n);
            first = false;
        }
        line(text);
    }
    auto comboLines = [&](const auto& filters, int fileNumber) {
        for (int f = 0; f < MaxComboFilters; ++f) {
            const auto& filter = filters[f];
            if (!filter.active) continue;
            // The group is the place number f + 1, followed by the maximum and minimum counts and
            // the combos.
            std::string text = fmt::sprintf("Category %d, group %d,%d,%d", fileNumber, f + 1, filter.maxCount,
                                            filter.minCount);
            for (int i = 0; i < filter.Count(); ++i) {
                for (int n : filter.At(i)) text += fmt::format(",{}", n);
            }
            line(text);
        }
    };
    comboLines(config.pairFilters, FilePairs);
    comboLines(config.triadFilters, FileTriads);
    if (config.selected[category::HistoryFilter][0]) {
        std::string counts;
        for (int m = 2; m <= 6; ++m) {
            if (!config.historyFlags[m]) continue;
            if (!counts.empty()) counts += ',';
            counts += std::to_string(m);
        }
        // The mode is the group; with no counts ticked the line ends in ",", which ParseItem
        // accepts only for this category.
        line(fmt::sprintf("Category %d, group %d,%s", FileHistory, config.historyFlags[1] ? 1 : 0, counts));
    }
    if (!config.bonusChoice.empty()) {
        // Bonus values follow after a space, with no group.
        std::string text = fmt::sprintf("Category %d", FileBonus);
        bool first = true;
        for (int value : config.bonusChoice) {
            if (value <= 0) continue;
            text += first ? ' ' : ',';
            text += std::to_string(value);
            first = false;
        }
        line(text);
    }
    int setNumber = 0;
    for (const NumberSet& set : config.numberSets) {
        std::string text = fmt::sprintf("Category %d, group %d,%d,%d", FileNumberSets, ++setNumber,
                                        set.maxCount, set.minCount);
        for (int n = 1; n < int(set.members.size()); ++n) {
            if (set.members[n]) text += fmt::format(",{}", n);
        }
        // The L and B suffixes come after the members, where ParseItemTail expects them.
        if (set.locked) text += ",L";
        if (set.ballPosition > 0) text += fmt::format(",B{}", set.ballPosition);
        line(text);
    }
    out += Crlf;
    return out;
}

std::optional<std::string> FilterFile::ReadText(FileError* error) const {
    auto bytes = ReadWholeFile(m_path, error);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool FilterFile::HoldsText() const {
    std::error_code ec;
    // A missing file or a size error counts as holding no text.
    const auto size = fs::file_size(m_path, ec);
    return !ec && size > 0;
}

std::optional<std::vector<FilterSetHeader>> FilterFile::Headers(FileError* error) const {
    auto text = ReadText(error);
    if (!text) return std::nullopt;
    std::vector<FilterSetHeader> headers;
    for (const auto& line : SplitLines(*text)) {
        if (auto header = ParseFilterSetHeader(line)) headers.push_back(std::move(*header));
    }
    return headers;
}

// Keeps only titles whose k fits this lottery and tells the user when none is left; returns none
// only when reading fails.
std::optional<std::vector<std::string>> FilterFile::LoadableTitles(int numbersDrawn, Prompt& prompt) const {
    FileError error;
    auto headers = Headers(&error);
    if (!headers) {
        ReportFileError(prompt, error);
        return std::nullopt;
    }
    std::vector<std::string> titles;
    for (auto& header : *headers) {
        if (HeaderFitsLottery(header, numbersDrawn)) titles.push_back(std::move(header.title));
    }
    if (titles.empty()) prompt.Tell(msg::NoUsableFilterSets, Icon::Information);
    return titles;
}

std::optional<std::vector<std::string>> FilterFile::AllTitles(Prompt& prompt) const {
    FileError error;
    auto headers = Headers(&error);
    if (!headers) {
        ReportFileError(prompt, error);
        return std::nullopt;
    }
    std::vector<std::string> titles;
    for (auto& header : *headers) titles.push_back(std::move(header.title));
    return titles;
}

FilterSaveStatus FilterFile::Save(FilterSet& set, std::string_view enteredTitle, bool update,
                                  int numbersDrawn, Prompt& prompt) const {
    // The title is shortened before checking, so the stored title is the shortened one.
    const std::string title = LimitFilterSetTitle(enteredTitle);
    if (title.empty()) return FilterSaveStatus::EmptyTitle;
    if (!IsUsableFilterSetTitle(title)) {
        prompt.Tell(msg::BadFilterSetTitle, Icon::Warning);
        return FilterSaveStatus::TitleRefused;
    }
    // Read under the lock, so a set another program saved meanwhile stays.
    auto lock = LockForChange(m_path, prompt);
    if (!lock) return FilterSaveStatus::Failed;
    FileError error;
    std::string text;
    if (auto read = ReadText(&error)) {
        text = std::move(*read);
    } else {
        std::error_code ec;
        // A missing file is read as empty text, but an existing unreadable file, or an error while
        // checking, fails the save.
        if (fs::exists(m_path, ec) || ec) {
            ReportFileError(prompt, error);
            return FilterSaveStatus::Failed;
        }
    }
    std::vector<std::string> lines = SplitLines(text);

    // Only a set that was saved or loaded under a title has a section to update.
    const bool updating = update && set.HasTitle();
    bool used = false;
    for (const auto& line : lines) {
        auto header = ParseFilterSetHeader(line);
        if (header && header->title == title) used = true;
    }
    // A used title is refused unless it is the set's own title being updated: updating "A" as "A"
    // is allowed, while saving as "B" when a "B" section exists is refused.
    if (used && !(updating && title == set.Title())) {
        prompt.Tell(msg::FilterTitleAlreadyUsed, Icon::Warning);
        return FilterSaveStatus::TitleRefused;
    }
    if (updating) lines = WithoutSections(lines, set.Title());
    // The new section follows an empty line: the first line of a new file, or the end of the last section.
    if (lines.empty() || !lines.back().empty()) lines.emplace_back();

    std::string out = Joined(lines);
    out += FilterSetSectionText(title, set.Config(), numbersDrawn);
    if (!WriteFileAtomically(m_path, out, &error)) {
        ReportFileError(prompt, error);
        return FilterSaveStatus::Failed;
    }
    // Title and modified state change only after the write succeeded.
    set.SetTitle(title);
    set.SetModified(false);
    return FilterSaveStatus::Saved;
}

FilterLoadResult FilterFile::Load(const std::string& title, FilterLoadMode mode, FilterSet& set,
                                  const FilterFileLottery& lottery, Prompt& prompt) const {
    FilterLoadResult result;
    FileError error;
    auto text = ReadText(&error);
    if (!text) {
        ReportFileError(prompt, error);
        return result;
    }
    const std::vector<std::string> lines = SplitLines(*text);
    // Checked before asking, so a missing title never raises the question.
    const bool exists = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        auto header = ParseFilterSetHeader(line);
        return header && header->title == title;
    });
    if (!exists) {
        result.status = FilterLoadStatus::NotFound;
        return result;
    }

    bool replace = true;
    if (set.HasItems()) {
        if (mode == FilterLoadMode::Ask) {
            // Enter gives "Cancel": no filters are replaced by a key press.
            const int choice =
                prompt.Choose(msg::LoadedFiltersQuestion,
                              {msg::LoadFiltersReplace, msg::LoadFiltersAdd, msg::LoadFiltersCancel}, 2);
            // Any choice other than Replace (0) or Add (1), including the default, cancels before
            // anything changes.
            if (choice != 0 && choice != 1) {
                result.status = FilterLoadStatus::Cancelled;
                return result;
            }
            replace = choice == 0;
        } else {
            replace = mode == FilterLoadMode::Replace;
        }
    }

    bool found = false;
    const auto section = ParseSection(lines, title, lottery, found);
    if (!section) {
        prompt.Tell(fmt::sprintf(msg::FilterSetNotValid, title, FileName()), Icon::Warning);
        result.status = FilterLoadStatus::NotValid;
        return result;
    }

    // Everything is checked: the filters change from here on, on a copy that replaces them at the end.
    FilterConfig config = replace ? FilterConfig() : set.Config();
    const FileOptions& options = section->options;
    // When adding, only the option parts that the file holds overwrite the current ones.
    if (replace || options.sets) {
        config.allowFailSets = options.allowFailSets;
        config.minFailSets = options.minFailSets;
    }
    if (replace || options.categories) {
        config.allowFailCategories = options.allowFailCategories;
        config.minFailCategories = options.minFailCategories;
        config.mustPass = options.mustPass;
    }

    const FilterCatalogue& catalogue = lottery.catalogue;
    int innerOuterSkipped = 0, pairsDropped = 0, triadsDropped = 0;
    bool bankersRefused = false, bonusRefused = false;
    std::string bonusMessage;
    for (const FileItem& item : section->items) {
        const int c = item.category;
        if (c < GroupCategoryCount) {
            if (c == category::OuterInner && !catalogue.IsOuterInnerAvailable()) {
                ++innerOuterSkipped;
                continue;
            }
            // User items are stored at w but their label is looked up at w + 1, the user group
            // number.
            const int group = IsUserCategory(c) ? item.w + 1 : item.w;
            if (!catalogue.HasLabel(c, group)) {
                prompt.Tell(fmt::sprintf(msg::UserFilterNotDefined, catalogue.CategoryName(c)),
                            Icon::Warning);
                continue;
            }
            config.selected[c][item.w] = 1;
            continue;
        }
        switch (c) {
            case category::Bankers: {
                if (config.BankerCount() > 0) {
                    bankersRefused = true;
                    break;
                }
                // The group number is the first banker; AddBankers then drops zeros, repeats and
                // anything past five.
                std::vector<int> bankers{item.w};
                bankers.insert(bankers.end(), item.numbers.begin(), item.numbers.end());
                AddBankers(config, bankers);
                break;
            }
            case category::NumberSets: {
                NumberSet numberSet;
                numberSet.maxCount = item.numbers[0];
                numberSet.minCount = item.numbers[1];
                // Members come from numbers[2..]; zeros are skipped.
                for (std::size_t i = 2; i < item.numbers.size(); ++i) {
                    if (item.numbers[i] > 0) numberSet.members[item.numbers[i]] = 1;
                }
                numberSet.locked = item.locked ? 1 : 0;
                numberSet.ballPosition = item.ballPosition;
                AddNumberSet(config, numberSet);
                break;
            }
            case category::NumberPairs:
                if (!AddPairFilter(config, ComboFilterOf<PairFilter>(item)).added) ++pairsDropped;
                break;
            case category::NumberTriads:
                if (!AddTriadFilter(config, ComboFilterOf<TriadFilter>(item)).added) ++triadsDropped;
                break;
            case category::HistoryFilter:
                SetHistoryFilter(config, item.w == 1, item.numbers);
                break;
            case category::BonusBalls: {
                // A lottery without bonus balls has no bonus choice to take the values.
                if (lottery.def.BonusBallsDrawn <= 0) break;
                if (!config.bonusChoice.empty()) {
                    bonusRefused = true;
                    break;
                }
                const AddResult added = AddBonusBalls(config, item.numbers, lottery.def.BonusBallsDrawn);
                if (!added.added && !added.message.empty()) bonusMessage = added.message;
                break;
            }
            default:
                break;
        }
    }

    // The set's filters are replaced in one step, and the set takes the section's title as
    // unmodified.
    set.Config() = std::move(config);
    set.SetTitle(section->header.title);
    set.SetModified(false);
    result.status = FilterLoadStatus::Loaded;
    result.replaced = replace;

    // Drops and refusals are reported after loading, one message per kind.
    if (innerOuterSkipped > 0)
        prompt.Tell(fmt::sprintf(msg::InnerOuterSkipped, innerOuterSkipped), Icon::Information);
    if (pairsDropped > 0) prompt.Tell(fmt::sprintf(msg::PairFiltersDropped, pairsDropped), Icon::Information);
    if (triadsDropped > 0)
        prompt.Tell(fmt::sprintf(msg::TriadFiltersDropped, triadsDropped), Icon::Information);
    if (bankersRefused) prompt.Tell(msg::BankersExist, Icon::Information);
    if (bonusRefused) prompt.Tell(msg::BonusBallsExist, Icon::Information);
    if (!bonusMessage.empty()) prompt.Tell(bonusMessage, Icon::Information);
    return result;
}

FilterDeleteStatus FilterFile::Delete(const std::string& title, FilterSet& current, Prompt& prompt) const {
    FileError error;
    auto text = ReadText(&error);
    if (!text) {
        ReportFileError(prompt, error);
        return FilterDeleteStatus::Failed;
    }
    const std::vector<std::string> lines = SplitLines(*text);
    const bool exists = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        auto header = ParseFilterSetHeader(line);
        return header && header->title == title;
    });
    if (!exists) return FilterDeleteStatus::NotFound;
    if (prompt.Ask(fmt::sprintf(msg::DeleteFilterSetQuestion, title), Buttons::OkCancel) != Answer::Ok)
        return FilterDeleteStatus::Cancelled;
    // Read again under the lock: the file may have changed while the question was open.
    auto lock = LockForChange(m_path, prompt);
    if (!lock) return FilterDeleteStatus::Failed;
    text = ReadText(&error);
    if (!text) {
        ReportFileError(prompt, error);
        return FilterDeleteStatus::Failed;
    }
    if (!WriteFileAtomically(m_path, Joined(WithoutSections(SplitLines(*text), title)), &error)) {
        ReportFileError(prompt, error);
        return FilterDeleteStatus::Failed;
    }
    // The current set loses its title only if it was this one.
    if (current.Title() == title) current.SetTitle(msg::UntitledFilterSet);
    return FilterDeleteStatus::Deleted;
}

namespace {

// A name the lottery's FilterFileName can hold for a filter file of this lottery.
bool IsFilterFileNameOf(std::string_view name, int highest) {
    const std::string suffix = FilterFileSuffix(highest);
    // The name must be bare, within the length limit, and end in the suffix with something before
    // it, so the suffix alone is refused.
    return IsBareFileName(name) && name.size() <= MaxFilterFileNameLength && name.size() > suffix.size() &&
           name.ends_with(suffix);
}

}  // namespace

NewFilterFileResult NewFilterFile(const fs::path& dir, std::string_view typedName, LotteryDef& def,
                                  Prompt& prompt) {
    NewFilterFileResult result;
    // The typed name always gets the lottery's suffix appended.
    result.fileName = std::string(typedName) + FilterFileSuffix(def.HighestNumber);
    // A typed name is only ever a name in the working folder, never a path.
    if (typedName.empty() || !IsFilterFileNameOf(result.fileName, def.HighestNumber)) {
        prompt.Tell(msg::InvalidFilterFileName, Icon::Warning);
        result.status = NewFilterFileStatus::InvalidName;
        return result;
    }
    const fs::path path = dir / result.fileName;
    std::error_code ec;
    if (fs::exists(path, ec)) {
        prompt.Tell(msg::FilterFileNameInUse, Icon::Warning);
        result.status = NewFilterFileStatus::NameInUse;
        return result;
    }
    // O_EXCL: a file that appeared meanwhile is never replaced.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int err = errno;
        if (err == EEXIST) {
            prompt.Tell(msg::FilterFileNameInUse, Icon::Warning);
            result.status = NewFilterFileStatus::NameInUse;
        } else if (err == EINVAL || err == ENAMETOOLONG || err == EILSEQ) {
            prompt.Tell(msg::InvalidFilterFileName, Icon::Warning);
            result.status = NewFilterFileStatus::InvalidName;
        } else {
            ReportFileError(prompt, FileError{std::strerror(err), result.fileName});
            result.status = NewFilterFileStatus::Failed;
        }
        return result;
    }
    ::close(fd);
    // The lottery records the name only once the file exists.
    def.FilterFileName.Set(result.fileName);
    result.status = NewFilterFileStatus::Created;
    return result;
}

std::vector<std::string> ListFilterFiles(const fs::path& dir, int highest) {
    std::vector<std::string> names;
    std::error_code ec;
    // A directory error ends the listing silently with the names found so far; only regular files
    // whose names fit are kept, sorted.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::string name = it->path().filename().string();
        if (IsFilterFileNameOf(name, highest)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool OpenFilterFile(const fs::path& dir, const std::string& name, LotteryDef& def, Prompt& prompt) {
    if (!IsFilterFileNameOf(name, def.HighestNumber)) {
        prompt.Tell(msg::InvalidFilterFileName, Icon::Warning);
        return false;
    }
    FileError error;
    // Reads zero bytes to prove the file can be opened before its name is recorded.
    if (!ReadFilePart(dir / name, 0, 0, &error)) {
        ReportFileError(prompt, error);
        return false;
    }
    def.FilterFileName.Set(name);
    return true;
}

}  // namespace tessor
