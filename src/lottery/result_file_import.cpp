/*
 * Reads lottery results files of delimited text into the draw history, keeps the import layout as
 * a settings line, reports on each import and exports the history as comma separated text.
 * DetectResultLayout guesses a layout: DetectSeparator picks the separator, SplitResultFile makes
 * rows, the first date-shaped row marks where draws begin, and DetectResultColumns with
 * DetectDateOrder assign columns and a date order. ImportResultFile splits the lines with a
 * layout, ReadResultTable turns each row into a DrawRecord or a skip reason through ReadResultRow,
 * and the new draws are inserted and saved, with the history put back when saving fails.
 */
#include "lottery/result_file_import.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "lottery/history_text.h"
#include "lottery/result_import_messages.h"
#include "lottery/workspace.h"

namespace tessor {

namespace {

// Tests the same six characters that isspace accepts in the C locale, with no call that depends on
// the current locale.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Returns a view into s, so the caller's text must outlive the result; an all-blank string gives
// an empty view.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char keeps bytes above 0x7F from reaching tolower as negative values.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool AllDigits(std::string_view s) {
    // An empty string is not all digits; signs, points and spaces also fail, so "-3", "3.0" and "
    // 3" are rejected.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A whole field that is a small unsigned decimal number ("07" included).
std::optional<int> FieldNumber(std::string_view field) {
    // The 9-digit limit keeps every accepted value below one billion, inside int, which is why
    // from_chars needs no error check; "07" gives 7, "" or "7a" gives nullopt.
    field = Trim(field);
    if (!AllDigits(field) || field.size() > 9) return std::nullopt;
    int value = 0;
    std::from_chars(field.data(), field.data() + field.size(), value);
    return value;
}

int NumbersOf(const LotteryDef& def) {
    // The clamp keeps the count usable as a loop limit over the fixed mains array of the column
    // layout; a negative count gives 0.
    return std::clamp(def.NumbersDrawn, 0, ResultColumns::MaxMain);
}
int BonusOf(const LotteryDef& def) {
    return std::clamp(def.BonusBallsDrawn, 0, ResultColumns::MaxBonus);
}

// The tier slots the history file keeps for this lottery, as in the text export.
std::vector<int> AmountSlots(const LotteryDef& def) {
    // Records of the full size keep every tier slot 0..TierSlots-1; other record sizes keep only
    // the slots listed in PackedTierSlots. Import clears the others and export writes only these.
    if (def.HistoryRecordSize() == DrawRecord::Size) {
        std::vector<int> all(DrawRecord::TierSlots);
        for (int s = 0; s < DrawRecord::TierSlots; ++s) all[static_cast<std::size_t>(s)] = s;
        return all;
    }
    return {PackedTierSlots.begin(), PackedTierSlots.end()};
}

// "k+b" of a tier slot: 0+1, 0+2, then 1+0, 1+1, 1+2, ... 5+2, 6+0, 6+1.
std::string SlotName(int slot) {
    // Slots 0 and 1 are the two tiers with no main number: slot 0 gives "0+1" and slot 1 gives
    // "0+2".
    if (slot < 2) return fmt::format("0+{}", slot + 1);
    // From slot 2 on, three bonus counts per main count: slot 2 gives (0)/3+1 = 1 and 0%3 = 0,
    // "1+0"; slot 7 gives 5/3+1 = 2 and 5%3 = 2, "2+2".
    return fmt::format("{}+{}", (slot - 2) / 3 + 1, (slot - 2) % 3);
}
int SlotOfName(std::string_view name) {
    // A linear search through SlotName, so only names it produces match; "0+0" or an empty name
    // gives -1.
    for (int s = 0; s < DrawRecord::TierSlots; ++s)
        if (SlotName(s) == name) return s;
    return -1;
}

int MonthOfName(std::string_view part) {
    static constexpr const char* names[12] = {"jan", "feb", "mar", "apr", "may", "jun",
                                              "jul", "aug", "sep", "oct", "nov", "dec"};
    // Only the first three letters are compared, so "Jan", "January" and "janvier" all give 1 and
    // "Sept" gives 9; fewer than three letters gives 0.
    if (part.size() < 3) return 0;
    const std::string lower = Lower(part);
    for (int m = 0; m < 12; ++m)
        if (lower.compare(0, 3, names[m]) == 0) return m + 1;
    return 0;
}

bool IsWeekDayName(std::string_view part) {
    static constexpr const char* names[7] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
    // Matches on the first three letters as MonthOfName does, so "Wednesday" and "Wed" both count.
    if (part.size() < 3) return false;
    const std::string lower = Lower(part);
    return std::any_of(std::begin(names), std::end(names),
                       [&lower](const char* n) { return lower.compare(0, 3, n) == 0; });
}

int FullYear(std::string_view digits) {
    int year = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), year);
    // Two digits or fewer are a year of the century: 0..40 become 2000..2040 and 41..99 become
    // 1941..1999, so "24" gives 2024 and "85" gives 1985; four digits stay as written.
    if (digits.size() <= 2) year += year < 41 ? 2000 : 1900;
    return year;
}

bool ValidDate(const DateParts& d) {
    // The day limit comes from DaysInMonth for that year, so "29/02" passes only in years it
    // accepts.
    return d.year >= 1960 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= DaysInMonth(d.month, d.year);
}

bool IsToken(const std::string& name, std::string_view prefix, int* index) {
    // The name must be the prefix followed by exactly one digit: "n3" gives 3, while "n" and "n12"
    // are rejected.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string_view rest = std::string_view(name).substr(prefix.size());
    if (!AllDigits(rest) || rest.size() > 1) return false;
    *index = rest[0] - '0';
    return true;
}

}  // namespace

std::size_t ResultTable::ColumnCount() const {
    std::size_t n = 0;
    // Rows can differ in length, so the widest row sets the count; an empty table gives 0.
    for (const auto& row : rows) n = std::max(n, row.size());
    return n;
}

std::vector<std::string> ResultFileLines(std::string_view text) {
    // Drops a UTF-8 byte order mark so the first field of the first row does not begin with it.
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return SplitLines(text);
}

std::vector<std::string> SplitResultRow(std::string_view line, char separator) {
    std::vector<std::string> fields;
    // With a space separator any run of blanks is one separator and blanks at both ends are
    // ignored; with any other separator every separator starts a new field, so "a,,b" gives three
    // fields.
    const bool blanks = separator == ' ';
    std::size_t p = 0;
    if (blanks)
        while (p < line.size() && IsBlank(line[p])) ++p;
    // A line that is empty, or all blanks in blank mode, gives no fields at all.
    if (p >= line.size()) return fields;
    for (;;) {
        std::string field;
        while (p < line.size() && line[p] == ' ') ++p;
        if (p < line.size() && line[p] == '"') {
            // Quoted: the separator and doubled quotes inside belong to the field.
            ++p;
            while (p < line.size()) {
                if (line[p] == '"') {
                    // A doubled quote inside a quoted field stands for one quote: "a""b" gives
                    // a"b.
                    if (p + 1 < line.size() && line[p + 1] == '"') {
                        field += '"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                field += line[p++];
            }
        }
        while (p < line.size() && !(blanks ? IsBlank(line[p]) : line[p] == separator)) field += line[p++];
        // Text after a closing quote up to the next separator joins the field, so "ab"cd gives
        // abcd; the trim also strips blanks that were inside the quotes.
        fields.emplace_back(Trim(field));
        if (p >= line.size()) break;
        // In blank mode trailing blanks end the row without adding an empty field.
        if (blanks) {
            while (p < line.size() && IsBlank(line[p])) ++p;
            if (p >= line.size()) break;
        } else {
            ++p;  // the separator; a field follows even when the line ends here
            if (p >= line.size()) {
                // "a,b," gives three fields, the last one empty, so positions after a trailing
                // separator still count.
                fields.emplace_back();
                break;
            }
        }
    }
    return fields;
}

ResultTable SplitResultFile(const std::vector<std::string>& lines, char separator) {
    // The three vectors of the table stay parallel: row i, its 1-based line number and its
    // original text, so a report can quote the line a skipped row came from.
    ResultTable table;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (Trim(lines[i]).empty()) continue;
        auto fields = SplitResultRow(lines[i], separator);
        // A row of empty fields (",,,,") is as blank as an empty line.
        if (std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return f.empty(); }))
            continue;
        table.rows.push_back(std::move(fields));
        // The index counts the blank lines left out as well, so the number matches the line in the
        // file.
        table.lineNumbers.push_back(static_cast<int>(i + 1));
        table.lines.push_back(lines[i]);
    }
    return table;
}

char DetectSeparator(const std::vector<std::string>& lines) {
    // The separator that splits most of the first rows into the same number (3 or more) of fields.
    constexpr std::size_t Sample = 60;
    char best = ' ';
    std::size_t bestScore = 0;
    for (char candidate : {'\t', ';', ','}) {
        std::map<std::size_t, std::size_t> counts;
        std::size_t seen = 0;
        for (const auto& line : lines) {
            if (Trim(line).empty()) continue;
            if (++seen > Sample) break;
            const std::size_t n = SplitResultRow(line, candidate).size();
            // Rows that split into fewer than three fields do not vote, so a separator that never
            // splits a row scores 0.
            if (n >= 3) ++counts[n];
        }
        std::size_t score = 0;
        for (const auto& [n, count] : counts) score = std::max(score, count);
        // The strict comparison keeps the earlier candidate on a tie, so tab beats semicolon and
        // semicolon beats comma; when no candidate scores, the result stays a space. Example: 40
        // rows with 8 comma fields give comma a score of 40.
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

namespace {

// The parts of a date between its separators; a weekday name before it and a time of day after it are
// left out.
std::vector<std::string_view> DateTokens(std::string_view token) {
    token = Trim(token);
    // An ISO time after the date ("2024-01-03T20:00") is not part of it.
    if (const auto t = token.find('T'); t != std::string_view::npos && token.find(':', t) != std::string_view::npos)
        token = token.substr(0, t);
    std::vector<std::string_view> parts;
    std::size_t p = 0;
    // Runs of the separators / . - , and space count as one, so "03.01.2024" gives 03, 01, 2024
    // and "Jan 3, 2024" gives Jan, 3, 2024.
    while (p < token.size()) {
        while (p < token.size() && std::string_view("/.-, ").find(token[p]) != std::string_view::npos) ++p;
        const std::size_t start = p;
        while (p < token.size() && std::string_view("/.-, ").find(token[p]) == std::string_view::npos) ++p;
        if (p > start) parts.push_back(token.substr(start, p - start));
    }
    // "Wed, 03 Jan 2024 20:00" ends as 03, Jan, 2024: the weekday in front and the parts holding a
    // colon at the end are dropped.
    if (!parts.empty() && !AllDigits(parts[0]) && IsWeekDayName(parts[0]) && MonthOfName(parts[0]) == 0)
        parts.erase(parts.begin());
    while (!parts.empty() && parts.back().find(':') != std::string_view::npos) parts.pop_back();
    return parts;
}

// Shaped like a date, whether or not it is a real one: where the draws of a file begin.
bool LooksLikeDate(std::string_view token) {
    const auto parts = DateTokens(token);
    // One part must be eight digits, as in "20240103"; otherwise three parts each of at most four
    // digits or a month name, so "99/99/99" looks like a date although it is not one.
    if (parts.size() == 1) return parts[0].size() == 8 && AllDigits(parts[0]);
    return parts.size() == 3 && std::all_of(parts.begin(), parts.end(), [](std::string_view part) {
               return (AllDigits(part) && part.size() <= 4) || MonthOfName(part) != 0;
           });
}

}  // namespace

bool ParseResultDate(std::string_view token, DateOrder order, DateParts* out) {
    // On any failure false is returned and *out is left as it was.
    auto parts = DateTokens(token);
    DateParts d;
    // The eight-digit form is read only for a year-first order: "20240103" gives day 03, month 01,
    // year 2024.
    if (parts.size() == 1 && parts[0].size() == 8 && AllDigits(parts[0]) && order == DateOrder::YearMonthDay) {
        const std::string s(parts[0]);
        d = {std::stoi(s.substr(6, 2)), std::stoi(s.substr(4, 2)), std::stoi(s.substr(0, 4))};
        if (!ValidDate(d)) return false;
        *out = d;
        return true;
    }
    if (parts.size() != 3) return false;

    // A month written as a name settles the order by itself.
    for (int named = 0; named < 3; ++named) {
        const int month = MonthOfName(parts[static_cast<std::size_t>(named)]);
        if (month == 0) continue;
        std::string_view dayPart, yearPart;
        // A named month in the middle takes the year from a four-digit first part ("2024-Jan-03"),
        // otherwise from the last part ("03 Jan 2024"); the order argument plays no part in this
        // branch.
        if (named == 1 && parts[0].size() == 4) {
            yearPart = parts[0];
            dayPart = parts[2];
        } else if (named == 1) {
            dayPart = parts[0];
            yearPart = parts[2];
        } else if (named == 0) {
            // A named month first means month, day, year: "Jan 3, 2024".
            dayPart = parts[1];
            yearPart = parts[2];
        } else {
            // A month name in last place is rejected, whatever the other parts hold.
            return false;
        }
        // The day has at most two digits and the year two or four.
        if (!AllDigits(dayPart) || dayPart.size() > 2 || !AllDigits(yearPart) ||
            (yearPart.size() != 2 && yearPart.size() != 4))
            return false;
        d = {std::stoi(std::string(dayPart)), month, FullYear(yearPart)};
        if (!ValidDate(d)) return false;
        *out = d;
        return true;
    }

    // Without a month name every part must be digits, and the order argument decides what each
    // part means.
    for (const auto& part : parts)
        if (!AllDigits(part)) return false;
    std::string_view day, month, year;
    switch (order) {
        case DateOrder::DayMonthYear:
            std::tie(day, month, year) = std::tie(parts[0], parts[1], parts[2]);
            break;
        case DateOrder::MonthDayYear:
            std::tie(month, day, year) = std::tie(parts[0], parts[1], parts[2]);
            break;
        case DateOrder::YearMonthDay:
            std::tie(year, month, day) = std::tie(parts[0], parts[1], parts[2]);
            break;
        // Without a known order an all-digit date cannot be read.
        case DateOrder::Unknown:
            return false;
    }
    // A year first is always written in full: "01/02/03" is never read as 2001.
    if (day.size() > 2 || month.size() > 2 || (year.size() != 2 && year.size() != 4) ||
        (order == DateOrder::YearMonthDay && year.size() != 4))
        return false;
    // "03/01/24" gives 3 January 2024 day-first and 1 March 2024 month-first, and is rejected
    // year-first because its first part has two digits.
    d = {std::stoi(std::string(day)), std::stoi(std::string(month)), FullYear(year)};
    if (!ValidDate(d)) return false;
    *out = d;
    return true;
}

DateOrderGuess DetectDateOrder(const ResultTable& table, int skipRows, int dateColumn) {
    DateOrderGuess guess;
    // Without a date column the default guess is returned unchanged.
    if (dateColumn < 0) return guess;
    static constexpr DateOrder orders[3] = {DateOrder::YearMonthDay, DateOrder::DayMonthYear,
                                            DateOrder::MonthDayYear};
    int valid[3] = {0, 0, 0};
    bool differ = false;  // some date reads as two different days in the two orders
    // Every row after the skipped ones is tried in all three orders; rows too short to have the
    // date column are passed over.
    for (std::size_t r = static_cast<std::size_t>(std::max(skipRows, 0)); r < table.rows.size(); ++r) {
        const auto& row = table.rows[r];
        if (static_cast<std::size_t>(dateColumn) >= row.size()) continue;
        DateParts parts[3];
        bool ok[3];
        for (int o = 0; o < 3; ++o) {
            ok[o] = ParseResultDate(row[static_cast<std::size_t>(dateColumn)], orders[o], &parts[o]);
            valid[o] += ok[o] ? 1 : 0;
        }
        // Records whether some date reads as two different days day-first and month-first:
        // "03/01/2024" does, "01/01/2024" does not.
        if (ok[1] && ok[2] && (parts[1].day != parts[2].day || parts[1].month != parts[2].month)) differ = true;
    }
    const int best = std::max({valid[0], valid[1], valid[2]});
    if (best == 0) {
        // Not one real date: read them anyway (a year first when it is written so), so that the report
        // lists every row as a bad date instead of asking for a date form that would change nothing.
        for (std::size_t r = static_cast<std::size_t>(std::max(skipRows, 0)); r < table.rows.size(); ++r) {
            const auto& row = table.rows[r];
            if (static_cast<std::size_t>(dateColumn) >= row.size() || !LooksLikeDate(row[static_cast<std::size_t>(dateColumn)]))
                continue;
            const auto parts = DateTokens(row[static_cast<std::size_t>(dateColumn)]);
            // The first date-shaped row decides: a first part of four or more characters means
            // year first, anything else day first.
            guess.order = parts.front().size() >= 4 ? DateOrder::YearMonthDay : DateOrder::DayMonthYear;
            break;
        }
        return guess;
    }
    // Year first wins any tie at the top. All-digit dates cannot be read both year-first and
    // day-first, since one needs a four-digit first part and the other at most two digits;
    // named-month dates read the same in every order, so a tie costs nothing.
    if (valid[0] == best) {
        guess.order = DateOrder::YearMonthDay;
    } else if (valid[1] == best && valid[2] == best && differ) {
        guess.ambiguous = true;
    } else {
        // Example: "03/01/2024" and "15/01/2024" give day-first 2 and month-first 1, so day-first.
        guess.order = valid[1] == best ? DateOrder::DayMonthYear : DateOrder::MonthDayYear;
    }
    return guess;
}

namespace {

// What a header name says a column holds.
enum class HeaderKind { Unknown, Date, Draw, Main, Bonus, Winners, Amount, JackpotWinners, JackpotAmount, Other };
struct HeaderMeaning {
    HeaderKind kind = HeaderKind::Unknown;
    int index = 0;  // the ball's number in the name (1-based), or the tier slot
};

HeaderMeaning MeaningOf(std::string_view header) {
    std::string name;
    // Letters, digits and '+' are kept, lowered: "Ball 1" becomes "ball1", and "Winners 2+1"
    // becomes "winners2+1".
    for (char c : Lower(header))
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '+') name += c;
    HeaderMeaning m;
    if (name.empty()) return m;
    // Trailing digits number the ball.
    std::size_t end = name.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
    const std::string stem = name.substr(0, end);
    // Only one or two trailing digits give the ball's number; "ball123" keeps index 0.
    if (end < name.size() && name.size() - end <= 2) m.index = std::stoi(name.substr(end));
    auto has = [&name](const char* word) { return name.find(word) != std::string::npos; };

    // rfind with position 0 is a prefix test; the rest after "winners" or "amount" must be a slot
    // name such as "1+0".
    if (name.rfind("winners", 0) == 0 && SlotOfName(name.substr(7)) >= 0)
        return {HeaderKind::Winners, SlotOfName(name.substr(7))};
    if (name.rfind("amount", 0) == 0 && SlotOfName(name.substr(6)) >= 0)
        return {HeaderKind::Amount, SlotOfName(name.substr(6))};
    if (name == "jackpotwinners") return {HeaderKind::JackpotWinners, 0};
    if (name == "jackpotamount") return {HeaderKind::JackpotAmount, 0};
    // The date test comes before the ball tests, so "Draw Date" is a date column.
    if (has("date") || name == "datum" || name == "fecha" || name == "data") return {HeaderKind::Date, 0};
    // Bonus words are checked before the main-ball words, so "Bonus Ball" and "Euro Number 1" are
    // bonus columns.
    for (const char* word : {"bonus", "extra", "star", "lucky", "power", "mega", "euro", "supp", "additional",
                             "special", "thunder", "chance", "zusatz"})
        if (has(word)) {
            m.kind = HeaderKind::Bonus;
            return m;
        }
    // Short stems mark bonus balls only when the whole stem matches: "PB", "S1" and "E2" are
    // bonus, "Set" is not matched here.
    if (stem == "pb" || stem == "mb" || stem == "bb" || stem == "s" || stem == "ls" || stem == "e") {
        m.kind = HeaderKind::Bonus;
        return m;
    }
    // Columns of prizes, days and the like are marked Other so their small numbers are never taken
    // as balls; "Draw Day" lands here before the draw test below.
    for (const char* word : {"prize", "jackpot", "winner", "amount", "payout", "sales", "machine", "set",
                             "total", "sum", "day", "week", "odds", "pool", "tier", "match", "rollover"})
        if (has(word)) return {HeaderKind::Other, 0};
    if (has("draw")) return {HeaderKind::Draw, 0};
    // A numbered name with one of these stems, or digits alone such as "1", is ball number
    // m.index.
    if (m.index > 0 && (stem.empty() || stem == "n" || stem == "b" || stem == "no" || stem == "nr" ||
                        stem == "num" || stem == "number" || stem == "ball" || stem == "main" ||
                        stem == "winningnumber" || stem == "zahl" || stem == "numero"))
        return {HeaderKind::Main, m.index};
    // Ball words without a number give index 0, which sorts before the numbered names.
    for (const char* word : {"ball", "number", "num", "main", "winning"})
        if (has(word)) return {HeaderKind::Main, m.index};
    return m;
}

}  // namespace

LayoutGuess DetectResultColumns(const ResultTable& table, int skipRows, const LotteryDef& def) {
    // Columns are settled in two passes, header names first and then the values of up to 400 rows
    // after the header; used marks each column already claimed so the second pass never assigns it
    // twice.
    LayoutGuess guess;
    ResultFileLayout& layout = guess.layout;
    layout.skipRows = std::max(skipRows, 0);
    ResultColumns& cols = layout.columns;
    const std::size_t columnCount = table.ColumnCount();
    const std::size_t first = static_cast<std::size_t>(layout.skipRows);
    const std::size_t last = std::min(table.rows.size(), first + 400);
    const int drawn = NumbersOf(def), bonus = BonusOf(def);
    std::vector<bool> used(columnCount, false);

    // 1. The header row's names.
    if (first > 0 && first <= table.rows.size()) {
        guess.header = table.rows[first - 1];
        std::vector<std::pair<int, int>> mains, bonuses;  // (number in the name, column)
        for (std::size_t c = 0; c < guess.header.size() && c < columnCount; ++c) {
            const HeaderMeaning m = MeaningOf(guess.header[c]);
            const int col = static_cast<int>(c);
            switch (m.kind) {
                case HeaderKind::Date:
                    // The first column named as a date wins; later ones are left for the value
                    // pass.
                    if (cols.date < 0) cols.date = col, used[c] = true;
                    break;
                case HeaderKind::Draw:
                    // A draw column is claimed even for a lottery with one draw a day, so its
                    // values are never taken as balls, but it is recorded only when the lottery
                    // draws several times a day.
                    if (cols.drawNumber < 0) {
                        used[c] = true;
                        if (def.MultipleDailyDraws) cols.drawNumber = col;
                    }
                    break;
                case HeaderKind::Main:
                    mains.emplace_back(m.index, col);
                    break;
                case HeaderKind::Bonus:
                    bonuses.emplace_back(m.index, col);
                    break;
                case HeaderKind::Winners:
                    // For Winners and Amount the index is a slot found by SlotOfName, always
                    // 0..TierSlots-1.
                    cols.winners[static_cast<std::size_t>(m.index)] = col, used[c] = true;
                    break;
                case HeaderKind::Amount:
                    cols.amounts[static_cast<std::size_t>(m.index)] = col, used[c] = true;
                    break;
                case HeaderKind::JackpotWinners:
                    cols.jackpotWinners = col, used[c] = true;
                    break;
                case HeaderKind::JackpotAmount:
                    cols.jackpotAmount = col, used[c] = true;
                    break;
                case HeaderKind::Other:
                    used[c] = true;
                    break;
                case HeaderKind::Unknown:
                    break;
            }
        }
        // Named balls in the order of their numbers (file order where they carry none).
        std::stable_sort(mains.begin(), mains.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // Only the first drawn named balls get columns; further named ones stay unclaimed, and the
        // value pass below may still pick them.
        for (std::size_t i = 0; i < mains.size() && i < static_cast<std::size_t>(drawn); ++i) {
            cols.mains[i] = mains[i].second;
            used[static_cast<std::size_t>(mains[i].second)] = true;
        }
        std::stable_sort(bonuses.begin(), bonuses.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < bonuses.size() && i < static_cast<std::size_t>(bonus); ++i) {
            cols.bonus[i] = bonuses[i].second;
            used[static_cast<std::size_t>(bonuses[i].second)] = true;
        }
        // Named bonus columns beyond what the lottery draws are not read (extra named balls may still be
        // the bonus of a lottery that draws it from the main set).
        for (const auto& [n, col] : bonuses) used[static_cast<std::size_t>(col)] = true;
    }

    // 2. The values, for what the header did not settle.
    const double rows = static_cast<double>(std::max<std::size_t>(last - first, 1));
    // Each share is the fraction of read rows where the column holds a date in any order, a number
    // 1..HighestNumber, or a number 1..MaxBonusNumber(); the divisor is at least 1.
    std::vector<double> dateShare(columnCount), mainShare(columnCount), bonusShare(columnCount);
    std::vector<bool> counting(columnCount, true);  // a running draw number counts up or down by one
    std::vector<int> previous(columnCount, -1);
    // steps counts the neighbouring rows whose numbers in the column differ by exactly one.
    std::vector<int> steps(columnCount, 0);
    for (std::size_t r = first; r < last; ++r) {
        const auto& row = table.rows[r];
        for (std::size_t c = 0; c < row.size(); ++c) {
            DateParts d;
            if (ParseResultDate(row[c], DateOrder::DayMonthYear, &d) ||
                ParseResultDate(row[c], DateOrder::MonthDayYear, &d) ||
                ParseResultDate(row[c], DateOrder::YearMonthDay, &d))
                dateShare[c] += 1;
            const auto n = FieldNumber(row[c]);
            if (n && *n >= 1 && *n <= def.HighestNumber) mainShare[c] += 1;
            if (n && *n >= 1 && *n <= def.MaxBonusNumber()) bonusShare[c] += 1;
            if (n && previous[c] >= 0 && std::abs(*n - previous[c]) == 1) ++steps[c];
            // A field that is not a number sets previous to -1, so the chain of steps starts
            // again.
            previous[c] = n ? *n : -1;
        }
    }
    for (std::size_t c = 0; c < columnCount; ++c) {
        dateShare[c] /= rows;
        mainShare[c] /= rows;
        bonusShare[c] /= rows;
        // A column counts when there are at least three rows and at least 90% of the neighbouring
        // pairs step by one: 100 rows give 99 pairs, so 89 steps are needed.
        counting[c] = last - first >= 3 && steps[c] >= static_cast<int>(0.9 * static_cast<double>(last - first - 1));
    }
    if (cols.date < 0) {
        // A date column needs more than half the rows to read as dates; the highest share wins and
        // a tie goes to the leftmost column.
        double best = 0.5;
        for (std::size_t c = 0; c < columnCount; ++c)
            if (!used[c] && dateShare[c] > best) best = dateShare[c], cols.date = static_cast<int>(c);
        if (cols.date >= 0) used[static_cast<std::size_t>(cols.date)] = true;
    }
    int lastMain = -1;
    for (int i = 0; i < drawn; ++i) lastMain = std::max(lastMain, cols.mains[static_cast<std::size_t>(i)]);
    // Each ball still without a column takes the leftmost unclaimed, non-counting column where at
    // least 90% of the rows hold a number in the main range.
    for (int i = 0; i < drawn; ++i) {
        if (cols.mains[static_cast<std::size_t>(i)] >= 0) continue;
        for (std::size_t c = 0; c < columnCount; ++c)
            if (!used[c] && !counting[c] && mainShare[c] >= 0.9) {
                cols.mains[static_cast<std::size_t>(i)] = static_cast<int>(c);
                used[c] = true;
                lastMain = std::max(lastMain, static_cast<int>(c));
                break;
            }
    }
    for (int i = 0; i < bonus; ++i) {
        if (cols.bonus[static_cast<std::size_t>(i)] >= 0) continue;
        // Bonus columns are sought only right of the rightmost main column, or from column 0 when
        // no main column is known.
        for (std::size_t c = static_cast<std::size_t>(lastMain + 1); c < columnCount; ++c)
            if (!used[c] && !counting[c] && bonusShare[c] >= 0.9) {
                cols.bonus[static_cast<std::size_t>(i)] = static_cast<int>(c);
                used[c] = true;
                break;
            }
    }
    // The date order is detected only once the date column is chosen.
    const DateOrderGuess order = DetectDateOrder(table, layout.skipRows, cols.date);
    layout.dateOrder = order.order;
    guess.dateAmbiguous = order.ambiguous;
    return guess;
}

LayoutGuess DetectResultLayout(const std::vector<std::string>& lines, const LotteryDef& def) {
    const char separator = DetectSeparator(lines);
    const ResultTable table = SplitResultFile(lines, separator);
    // The rows before the first with a date in it are titles and the header.
    int skip = -1;
    // The first row among the first 50 holding a date-shaped field starts the draws; with none,
    // skip is 0. A title row and a header row before the data give skip 2.
    const std::size_t look = std::min<std::size_t>(table.rows.size(), 50);
    for (std::size_t r = 0; r < look && skip < 0; ++r)
        if (std::any_of(table.rows[r].begin(), table.rows[r].end(), [](const std::string& f) { return LooksLikeDate(f); }))
            skip = static_cast<int>(r);
    skip = std::max(skip, 0);
    LayoutGuess guess = DetectResultColumns(table, skip, def);
    guess.layout.separator = separator;
    return guess;
}

bool IsOwnHistoryTextForm(std::string_view text, const LotteryDef& def, DateForm form, const LocalDateTime& now) {
    // Decides whether the text goes to the program's own history-text reader rather than to the
    // results-file reader; candidates are the lines ParseImportLine treats as some kind of draw
    // line.
    int candidates = 0, draws = 0, ownShaped = 0;
    const std::vector<std::string> lines = ResultFileLines(text);
    for (const std::string& line : lines) {
        const ImportLine parsed = ParseImportLine(line, def, form, now);
        using Kind = ImportLine::Kind;
        if (parsed.kind == Kind::NotADraw) continue;
        ++candidates;
        if (parsed.kind == Kind::Draw) ++draws;
        // A line of the own form with wrong numbers: blanks between fields and a date alone in the first.
        const std::string_view first = Trim(line).substr(0, Trim(line).find_first_of(" \t"));
        if ((parsed.kind == Kind::InvalidNumbers || parsed.kind == Kind::InvalidPayout) &&
            line.find_first_of(",;\t") == std::string::npos &&
            first.find_first_not_of("0123456789/-") == std::string_view::npos)
            ++ownShaped;
    }
    // At least half the candidates must read as draws: 10 candidates with 5 draws choose the own
    // reader.
    if (draws > 0 && 2 * draws >= candidates) return true;
    // Lines of the own form that the result reader cannot make sense of either keep the own reader, which
    // says line by line what is wrong with them.
    if (draws + ownShaped == 0 || 2 * (draws + ownShaped) < candidates) return false;
    const LayoutGuess guess = DetectResultLayout(lines, def);
    // With enough own-shaped lines the own reader keeps the text only when the results reader
    // could not read it either: not ambiguous, and some layout problem.
    return !guess.dateAmbiguous && !LayoutProblem(guess.layout, def).empty();
}

// ---- column lists and settings ----

std::string ColumnListText(const ResultColumns& columns, std::size_t columnCount) {
    // One name per column, "-" where nothing is read; columns beyond columnCount are dropped. A
    // date in column 0 and six balls in columns 1..6 of 8 give "date,n1,n2,n3,n4,n5,n6,-".
    std::vector<std::string> names(columnCount, "-");
    auto put = [&names](int col, std::string name) {
        if (col >= 0 && static_cast<std::size_t>(col) < names.size()) names[static_cast<std::size_t>(col)] = std::move(name);
    };
    put(columns.date, "date");
    put(columns.drawNumber, "draw");
    for (int i = 0; i < ResultColumns::MaxMain; ++i) put(columns.mains[static_cast<std::size_t>(i)], fmt::format("n{}", i + 1));
    for (int i = 0; i < ResultColumns::MaxBonus; ++i) put(columns.bonus[static_cast<std::size_t>(i)], fmt::format("b{}", i + 1));
    for (int s = 0; s < DrawRecord::TierSlots; ++s) {
        put(columns.winners[static_cast<std::size_t>(s)], "w" + SlotName(s));
        put(columns.amounts[static_cast<std::size_t>(s)], "a" + SlotName(s));
    }
    put(columns.jackpotWinners, "jw");
    put(columns.jackpotAmount, "ja");
    // Joined with commas, the form ParseColumnList reads back.
    return fmt::format("{}", fmt::join(names, ","));
}

std::optional<ResultColumns> ParseColumnList(std::string_view list) {
    // Names are case-insensitive; "-", "skip" and empty names pass a column over, while a repeated
    // or unknown name, or an empty list, rejects the whole list.
    ResultColumns columns;
    std::set<std::string> seen;
    const auto names = SplitResultRow(list, ',');
    if (names.empty()) return std::nullopt;
    for (std::size_t c = 0; c < names.size(); ++c) {
        const std::string name = Lower(names[c]);
        const int col = static_cast<int>(c);
        int index = 0;
        if (name.empty() || name == "-" || name == "skip") continue;
        if (!seen.insert(name).second) return std::nullopt;
        if (name == "date") {
            columns.date = col;
        } else if (name == "draw") {
            columns.drawNumber = col;
        } else if (IsToken(name, "n", &index) && index >= 1 && index <= ResultColumns::MaxMain) {
            columns.mains[static_cast<std::size_t>(index - 1)] = col;
        } else if (IsToken(name, "b", &index) && index >= 1 && index <= ResultColumns::MaxBonus) {
            columns.bonus[static_cast<std::size_t>(index - 1)] = col;
        } else if (name == "jw") {
            columns.jackpotWinners = col;
        } else if (name == "ja") {
            columns.jackpotAmount = col;
        } else if ((name[0] == 'w' || name[0] == 'a') && SlotOfName(name.substr(1)) >= 0) {
            auto& list = name[0] == 'w' ? columns.winners : columns.amounts;
            list[static_cast<std::size_t>(SlotOfName(name.substr(1)))] = col;
        } else {
            return std::nullopt;
        }
    }
    return columns;
}

std::optional<DateOrder> ParseDateOrderName(std::string_view name) {
    const std::string n = Lower(name);
    // The lowered name is compared, so "DMY" and "DD/MM/YYYY" both give day-first.
    if (n == "dd/mm/yyyy" || n == "dmy" || n == "dd.mm.yyyy" || n == "dd-mm-yyyy") return DateOrder::DayMonthYear;
    if (n == "mm/dd/yyyy" || n == "mdy" || n == "mm-dd-yyyy") return DateOrder::MonthDayYear;
    if (n == "yyyy-mm-dd" || n == "ymd" || n == "yyyy/mm/dd") return DateOrder::YearMonthDay;
    return std::nullopt;
}

const char* DateOrderName(DateOrder order) {
    // The names shown to the user; an unknown order gives an empty string.
    switch (order) {
        case DateOrder::DayMonthYear:
            return "DD/MM/YYYY";
        case DateOrder::MonthDayYear:
            return "MM/DD/YYYY";
        case DateOrder::YearMonthDay:
            return "YYYY-MM-DD";
        case DateOrder::Unknown:
            break;
    }
    return "";
}

namespace {
// Both LayoutSettingsText and LayoutFromSettingsText look up separators here.
constexpr std::pair<char, const char*> SeparatorNames[] = {
    {',', "comma"}, {';', "semicolon"}, {'\t', "tab"}, {' ', "space"}};
}

std::string LayoutSettingsText(const ResultFileLayout& layout, std::size_t columnCount) {
    // A separator missing from the table is written as a comma.
    const char* separator = "comma";
    for (const auto& [c, name] : SeparatorNames)
        if (c == layout.separator) separator = name;
    // An unknown order is written as "-", which ParseDateOrderName does not accept, so it reads
    // back as Unknown.
    const char* order = layout.dateOrder == DateOrder::DayMonthYear   ? "dmy"
                        : layout.dateOrder == DateOrder::MonthDayYear ? "mdy"
                        : layout.dateOrder == DateOrder::YearMonthDay ? "ymd"
                                                                      : "-";
    // Four fields joined by '|', e.g. "comma|1|dmy|date,n1,n2,n3,n4,n5,n6".
    return fmt::format("{}|{}|{}|{}", separator, layout.skipRows, order, ColumnListText(layout.columns, columnCount));
}

std::optional<ResultFileLayout> LayoutFromSettingsText(std::string_view text, std::size_t* columnCount) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Every '|' splits, so exactly four parts are needed; the column list never holds a '|'.
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == '|') {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    if (parts.size() != 4) return std::nullopt;
    ResultFileLayout layout;
    bool known = false;
    for (const auto& [c, name] : SeparatorNames)
        if (parts[0] == name) layout.separator = c, known = true;
    const auto skip = FieldNumber(parts[1]);
    const auto columns = ParseColumnList(parts[3]);
    // An unknown separator name, a skip that is not a number or is above 1000, or a bad column
    // list rejects the line; an unknown date order does not.
    if (!known || !skip || *skip > 1000 || !columns) return std::nullopt;
    layout.skipRows = *skip;
    layout.dateOrder = ParseDateOrderName(parts[2]).value_or(DateOrder::Unknown);
    layout.columns = *columns;
    // When asked, the column count is the number of names in the list, "-" entries included.
    if (columnCount) *columnCount = SplitResultRow(parts[3], ',').size();
    return layout;
}

// ---- reading ----

ResultRow ReadResultRow(const std::vector<std::string>& fields, const ResultFileLayout& layout,
                        const LotteryDef& def, DateForm form, const LocalDateTime& now) {
    // The checks run in a fixed order, date, draw number, numbers, repeats, amounts, and the first
    // failure sets the skip reason and returns at once.
    ResultRow row;
    const ResultColumns& cols = layout.columns;
    // A column that is not mapped, or lies beyond the end of the row, reads as an empty field.
    auto field = [&fields](int col) -> std::string_view {
        if (col < 0 || static_cast<std::size_t>(col) >= fields.size()) return {};
        return fields[static_cast<std::size_t>(col)];
    };

    DateParts date;
    // The tuple compares year, then month, then day, so any draw dated after now's date is a bad
    // date.
    if (!ParseResultDate(field(cols.date), layout.dateOrder, &date) ||
        std::make_tuple(date.year, date.month, date.day) > std::make_tuple(now.year, now.month, now.day)) {
        row.skipped = SkipReason::BadDate;
        return row;
    }
    int drawNumber = 0;
    if (def.MultipleDailyDraws) {
        // Without a draw column every row is draw 1; a draw field outside 1..9 counts the row as a
        // bad date.
        drawNumber = 1;
        if (cols.drawNumber >= 0) {
            const auto n = FieldNumber(field(cols.drawNumber));
            if (!n || *n < 1 || *n > 9) {
                row.skipped = SkipReason::BadDate;
                return row;
            }
            drawNumber = *n;
        }
    }

    const int drawn = NumbersOf(def), bonus = BonusOf(def);
    std::vector<int> mains, bonuses;
    bool tooFew = false, outOfRange = false;
    // Only good values are pushed, so mains may hold fewer than drawn entries when a flag is set;
    // that case always returns below.
    auto take = [&](int col, int max, std::vector<int>& into) {
        const std::string_view text = Trim(field(col));
        if (text.empty()) {
            tooFew = true;
            return;
        }
        const auto n = FieldNumber(text);
        if (!n || *n < 1 || *n > max) {
            outOfRange = true;
            return;
        }
        into.push_back(*n);
    };
    // Capped at INT16_MAX because the record keeps each number in 16 bits.
    const int maxMain = std::clamp(def.HighestNumber, 0, int{INT16_MAX});
    const int maxBonus = std::clamp(def.MaxBonusNumber(), 0, int{INT16_MAX});
    for (int i = 0; i < drawn; ++i) take(cols.mains[static_cast<std::size_t>(i)], maxMain, mains);
    for (int i = 0; i < bonus; ++i) take(cols.bonus[static_cast<std::size_t>(i)], maxBonus, bonuses);
    // A lottery drawing fewer than five numbers has every row skipped; a row with empty and
    // out-of-range fields both counts as too few numbers.
    if (tooFew || drawn < 5) {
        row.skipped = SkipReason::TooFewNumbers;
        return row;
    }
    if (outOfRange) {
        row.skipped = SkipReason::OutOfRange;
        return row;
    }
    // Sorting lets adjacent_find find repeats and binary_search test the bonus balls, and the
    // record keeps the numbers in ascending order: 7, 3, 7 become 3, 7, 7, a repeat.
    std::sort(mains.begin(), mains.end());
    bool repeated = std::adjacent_find(mains.begin(), mains.end()) != mains.end();
    // Only two bonus balls are compared with each other; bonus balls are checked against the main
    // ones only when the lottery draws them from the same set.
    if (bonus == 2 && bonuses[0] == bonuses[1]) repeated = true;
    if (!def.SeparateBonusSet)
        for (int b : bonuses)
            if (std::binary_search(mains.begin(), mains.end(), b)) repeated = true;
    if (repeated) {
        row.skipped = SkipReason::RepeatedNumber;
        return row;
    }

    DrawRecord& r = row.record;
    // Amounts are whole, not negative, and fit the record's 32 bits; an empty field is 0.
    auto amount = [&](int col, std::int32_t* into) {
        const std::string_view text = Trim(field(col));
        if (col < 0 || text.empty()) return true;
        std::int64_t v = 0;
        // Ten digits are read into 64 bits and then bounded: "2147483647" fits, "2147483648",
        // "12,000" and "1.5" fail.
        if (!AllDigits(text) || text.size() > 10) return false;
        std::from_chars(text.data(), text.data() + text.size(), v);
        // A value above INT32_MAX fails the amount rather than wrapping in the cast below.
        if (v > INT32_MAX) return false;
        *into = static_cast<std::int32_t>(v);
        return true;
    };
    bool amountsOk = true;
    for (int s = 0; s < DrawRecord::TierSlots; ++s) {
        // The call comes before && so one failure does not stop later fields being read; any
        // failure makes the whole row a bad amount.
        amountsOk = amount(cols.winners[static_cast<std::size_t>(s)], &r.tiers[static_cast<std::size_t>(s)].winners) && amountsOk;
        amountsOk = amount(cols.amounts[static_cast<std::size_t>(s)], &r.tiers[static_cast<std::size_t>(s)].amount) && amountsOk;
    }
    amountsOk = amount(cols.jackpotWinners, &r.jackpotWinners) && amountsOk;
    amountsOk = amount(cols.jackpotAmount, &r.jackpotAmount) && amountsOk;
    if (!amountsOk) {
        row.skipped = SkipReason::BadAmount;
        return row;
    }
    // Amounts the history file does not keep for this lottery would be lost at the next save.
    const std::vector<int> kept = AmountSlots(def);
    // Slots that AmountSlots does not list are cleared here, so the stored record holds only what
    // a save keeps.
    for (int s = 0; s < DrawRecord::TierSlots; ++s)
        if (std::find(kept.begin(), kept.end(), s) == kept.end()) r.tiers[static_cast<std::size_t>(s)] = {};

    // The date is rewritten in the program's own date form, and the key is built from that text,
    // so the same draw is matched however the file spelled its date.
    const std::string text = FormatDate(date, form);
    r.SetDate(text);
    r.drawNumber = drawNumber;
    for (int i = 0; i < drawn; ++i) r.numbers[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(mains[static_cast<std::size_t>(i)]);
    for (int i = 0; i < bonus; ++i) r.bonus[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(bonuses[static_cast<std::size_t>(i)]);
    row.key = DrawKeyOf(text, drawNumber, form);
    return row;
}

int ResultImportReport::SkippedCount() const {
    int n = 0;
    // Counts every skipped row, not only the rows each kind lists.
    for (const auto& s : skipped) n += s.count;
    return n;
}

std::string LayoutProblem(const ResultFileLayout& layout, const LotteryDef& def) {
    const ResultColumns& cols = layout.columns;
    // The first problem found is returned: no date column, then a missing ball or bonus column,
    // then an unknown date order; an empty string means the layout can be read.
    if (cols.date < 0) return msg::UnreadableNoDate;
    for (int i = 0; i < NumbersOf(def); ++i)
        if (cols.mains[static_cast<std::size_t>(i)] < 0)
            return fmt::sprintf(msg::UnreadableColumns, def.NumbersDrawn, def.BonusBallsDrawn);
    for (int i = 0; i < BonusOf(def); ++i)
        if (cols.bonus[static_cast<std::size_t>(i)] < 0)
            return fmt::sprintf(msg::UnreadableColumns, def.NumbersDrawn, def.BonusBallsDrawn);
    if (layout.dateOrder == DateOrder::Unknown) return msg::UnreadableDateForm;
    return {};
}

ResultImportReport ReadResultTable(const ResultTable& table, const ResultFileLayout& layout,
                                   const LotteryDef& def, DateForm form, const LocalDateTime& now,
                                   const DrawHistory& history, std::vector<DrawRecord>* newDraws) {
    ResultImportReport report;
    report.unreadable = LayoutProblem(layout, def);
    if (!report.unreadable.empty()) return report;
    // A table holding only title and header rows is empty.
    if (table.rows.size() <= static_cast<std::size_t>(std::max(layout.skipRows, 0))) {
        report.unreadable = msg::UnreadableEmpty;
        return report;
    }
    std::set<int> keys;
    // Rows start after the skipped ones; a draw already in the history is counted as held and
    // never added.
    for (std::size_t r = static_cast<std::size_t>(layout.skipRows); r < table.rows.size(); ++r) {
        ResultRow row = ReadResultRow(table.rows[r], layout, def, form, now);
        if (!row.skipped && history.Find(row.key)) {
            ++report.alreadyHeld;
            continue;
        }
        // Within the file the first row of a key is kept and any later row with that key is a
        // duplicate date.
        if (!row.skipped && !keys.insert(row.key).second) row.skipped = SkipReason::DuplicateDate;
        if (row.skipped) {
            auto& kind = report.skipped[static_cast<std::size_t>(*row.skipped)];
            ++kind.count;
            // Each reason keeps its count and the first ReportRowsPerKind line numbers and texts.
            if (kind.first.size() < ReportRowsPerKind) kind.first.emplace_back(table.lineNumbers[r], table.lines[r]);
            continue;
        }
        newDraws->push_back(row.record);
        ++report.added;
    }
    // Nothing new and nothing already held is unreadable even when rows were skipped;
    // ImportReportText then still lists them.
    if (report.added == 0 && report.alreadyHeld == 0) report.unreadable = msg::UnreadableNoDraw;
    return report;
}

ResultImportReport ImportResultFile(Workspace& ws, const std::vector<std::string>& lines,
                                    const ResultFileLayout& layout) {
    // The lines are split with the layout's separator as given, not a detected one.
    const ResultTable table = SplitResultFile(lines, layout.separator);
    std::vector<DrawRecord> draws;
    ResultImportReport report =
        ReadResultTable(table, layout, ws.Def(), ws.Form(), ws.GetClock().Now(), ws.History(), &draws);
    // With nothing new the history is left as it was and nothing is saved.
    if (draws.empty()) return report;

    // Saved through the history's own save; a failed save puts the history back as it was.
    Workspace::CountPause pause(ws);
    DrawHistory& history = ws.MutableHistory();
    // The copy is taken before the insert so a failed save can restore it.
    DrawHistory before = history;
    // The count InsertDraws gives replaces the count of draws read.
    report.added = static_cast<int>(history.InsertDraws(draws, ws.Form()));
    if (!ws.SaveHistory()) {
        history = std::move(before);
        report.added = 0;
        report.saveFailed = true;
    }
    // Called after both a good and a failed save.
    ws.HistoryChanged();
    return report;
}

const char* SkipReasonText(SkipReason reason) {
    static constexpr const char* reasons[SkipReasonCount] = {msg::SkipBadDate,       msg::SkipOutOfRange,
                                                             msg::SkipRepeated,      msg::SkipTooFew,
                                                             msg::SkipDuplicateDate, msg::SkipBadAmount};
    // The table is indexed by the reason's value, so reason must be below SkipReasonCount and the
    // messages keep the order of SkipReason.
    return reasons[static_cast<int>(reason)];
}

std::string ImportReportText(const ResultImportReport& report) {
    std::string text;
    // An unreadable file with nothing skipped gives only its message and the nothing-written line.
    if (!report.unreadable.empty() && report.SkippedCount() == 0) return report.unreadable + "\n" + msg::ReportNothingWritten + "\n";
    if (!report.unreadable.empty()) text += report.unreadable + "\n\n";
    text += fmt::sprintf(msg::ReportAdded, report.added) + "\n";
    text += fmt::sprintf(msg::ReportAlreadyHeld, report.alreadyHeld) + "\n";
    text += fmt::sprintf(msg::ReportSkipped, report.SkippedCount()) + "\n";
    for (int k = 0; k < SkipReasonCount; ++k) {
        const auto& kind = report.skipped[static_cast<std::size_t>(k)];
        if (kind.count == 0) continue;
        text += fmt::sprintf(msg::ReportKind, SkipReasonText(static_cast<SkipReason>(k)), kind.count) + "\n";
        for (const auto& [line, row] : kind.first) {
            std::string shown = row;
            for (char& c : shown)
                if (static_cast<unsigned char>(c) < 0x20) c = ' ';
            // A row over 80 characters keeps 77 and gains "...", 80 in all.
            if (shown.size() > 80) shown = shown.substr(0, 77) + "...";
            text += fmt::sprintf(msg::ReportRow, line, shown) + "\n";
        }
        // The rows past those listed are summed on one line.
        if (kind.count > static_cast<int>(kind.first.size()))
            text += fmt::sprintf(msg::ReportMore, kind.count - static_cast<int>(kind.first.size())) + "\n";
    }
    if (report.saveFailed)
        text += std::string(msg::ReportSaveFailed) + "\n";
    else if (report.added == 0)
        text += std::string(msg::ReportNothingWritten) + "\n";
    return text;
}

// ---- export ----

std::string HistoryCsvText(const DrawHistory& history, const LotteryDef& def, DateForm form) {
    // Header names follow MeaningOf, so DetectResultColumns reads the file back: "Ball 1" is ball
    // 1, "Bonus 1" a bonus, "Winners 1+0" slot 2, "Jackpot Winners" the jackpot winners, "Draw"
    // the draw number.
    const std::vector<int> slots = AmountSlots(def);
    std::string text = "Date";
    if (def.MultipleDailyDraws) text += ",Draw";
    for (int i = 0; i < NumbersOf(def); ++i) text += fmt::format(",Ball {}", i + 1);
    for (int i = 0; i < BonusOf(def); ++i) text += fmt::format(",Bonus {}", i + 1);
    for (int s : slots) text += fmt::format(",Winners {0},Amount {0}", SlotName(s));
    text += ",Jackpot Winners,Jackpot Amount\r\n";
    for (const auto& e : history.Entries()) {
        const DrawRecord& r = e.record;
        DateParts d;
        ReadDate(r.DateText(), form, &d);
        // Dates are always written year first with four digits, which DetectDateOrder takes as the
        // year-first order; lines end with CR LF.
        text += fmt::format("{:04d}-{:02d}-{:02d}", d.year, d.month, d.day);
        if (def.MultipleDailyDraws) text += fmt::format(",{}", r.drawNumber);
        for (int i = 0; i < NumbersOf(def); ++i) text += fmt::format(",{}", r.numbers[static_cast<std::size_t>(i)]);
        for (int i = 0; i < BonusOf(def); ++i) text += fmt::format(",{}", r.bonus[static_cast<std::size_t>(i)]);
        for (int s : slots)
            text += fmt::format(",{},{}", r.tiers[static_cast<std::size_t>(s)].winners, r.tiers[static_cast<std::size_t>(s)].amount);
        text += fmt::format(",{},{}\r\n", r.jackpotWinners, r.jackpotAmount);
    }
    return text;
}

bool ExportHistoryCsv(const Workspace& ws, const std::filesystem::path& file, FileError* error) {
    // The whole text is built first and handed to WriteFileAtomically, whose result is returned.
    return WriteFileAtomically(file, HistoryCsvText(ws.History(), ws.Def(), ws.Form()), error);
}

}  // namespace tessor
