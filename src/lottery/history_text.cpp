/*
 * Turns the draw history into plain text and reads such text back as draws. On export, each record
 * is written as one line: date, numbers, bonus numbers, then winners and amount for each tier slot
 * and the jackpot. On import, ParseImportLine classifies each line on its own. ReadAndCommitImport
 * then walks those results in file order, asking about bad lines and duplicates, and collects
 * accepted draws. Only after the last line does it change the workspace history and save it,
 * putting the old history back if the save fails.
 */
#include "lottery/history_text.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <new>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "lottery/messages.h"
#include "lottery/workspace.h"

namespace tessor {

namespace {

// The tier slots an import line or export line carries, winners then amount for each.
std::vector<int> AmountSlots(const LotteryDef& def) {
    // Records of the full size carry every tier slot, 0 to TierSlots-1, while the smaller record
    // carries only those listed in PackedTierSlots; export and import both use this list, so their
    // columns match.
    if (def.HistoryRecordSize() == DrawRecord::Size) {
        std::vector<int> all(DrawRecord::TierSlots);
        for (int s = 0; s < DrawRecord::TierSlots; ++s) all[s] = s;
        return all;
    }
    return {PackedTierSlots.begin(), PackedTierSlots.end()};
}

int NumbersOf(const LotteryDef& def) {
    // Clamped so the loops over a record's number arrays stay within six main and two bonus
    // entries whatever the definition holds.
    return std::clamp(def.NumbersDrawn, 0, 6);
}
int BonusOf(const LotteryDef& def) {
    return std::clamp(def.BonusBallsDrawn, 0, 2);
}

bool IsSpace(char c) {
    // The cast keeps bytes above 127 from reaching isspace as negative values.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Splits on runs of whitespace; leading, trailing and repeated blanks yield no empty fields, so "
// 12  7 " gives "12" and "7".
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t p = 0;
    while (p < line.size()) {
        while (p < line.size() && IsSpace(line[p])) ++p;
        const std::size_t start = p;
        while (p < line.size() && !IsSpace(line[p])) ++p;
        if (p > start) fields.push_back(line.substr(start, p - start));
    }
    return fields;
}

// An optionally signed decimal integer at pos (as "%d" reads it, leading blanks skipped); saturates far
// beyond any value that could be valid instead of overflowing.
bool ScanInt(std::string_view text, std::size_t& pos, std::int64_t& value) {
    std::size_t p = pos;
    while (p < text.size() && IsSpace(text[p])) ++p;
    bool negative = false;
    // A lone sign with no digits after it still fails below, because p then equals digits.
    if (p < text.size() && (text[p] == '-' || text[p] == '+')) negative = text[p++] == '-';
    const std::size_t digits = p;
    std::int64_t v = 0;
    while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
        // Digits past this bound are consumed but no longer added, so a long run of digits ends
        // the scan as one large value rather than overflowing.
        if (v < 100000000000LL) v = v * 10 + (text[p] - '0');
        ++p;
    }
    if (p == digits) return false;
    value = negative ? -v : v;
    // pos moves only on success, so a failed scan leaves the caller's position unchanged.
    pos = p;
    return true;
}

// A whole field that is a decimal integer.
bool FieldInt(std::string_view field, std::int64_t& value) {
    std::size_t pos = 0;
    // The whole field must be digits: "12a" or "1/2" fail because pos stops short of the end.
    return ScanInt(field, pos, value) && pos == field.size();
}

}  // namespace

// ---- export ----

std::string ExportFileNameFor(const LotteryDef& def) {
    std::string name = def.HistoryFileName.Text();
    // Cut at the first dot, so "abc.def.hst" proposes "abc.txt".
    const auto dot = name.find('.');
    if (dot != std::string::npos) name.resize(dot);
    return name + ".txt";
}

std::string ExportLine(const DrawRecord& draw, const LotteryDef& def) {
    std::string line = draw.DateText();
    // Only lotteries with several daily draws append "-N", the form ParseImportDate reads back.
    if (def.MultipleDailyDraws) line += fmt::format("-{}", draw.drawNumber);
    line += ' ';
    // Numbers are zero-padded to two digits, so 7 is written as "07 ".
    for (int i = 0; i < NumbersOf(def); ++i) line += fmt::sprintf("%02hd ", draw.numbers[i]);
    for (int i = 0; i < BonusOf(def); ++i) line += fmt::sprintf("%02hd ", draw.bonus[i]);
    // Winners and amount alternate for each slot in AmountSlots order, and the jackpot pair comes
    // last; ParseImportLine reads them in the same order.
    std::vector<std::int32_t> amounts;
    for (int s : AmountSlots(def)) {
        amounts.push_back(draw.tiers[s].winners);
        amounts.push_back(draw.tiers[s].amount);
    }
    amounts.push_back(draw.jackpotWinners);
    amounts.push_back(draw.jackpotAmount);
    line += fmt::format("{}", fmt::join(amounts, " "));
    return line;
}

bool ExportHistory(const Workspace& ws, const std::filesystem::path& file, FileError* error) {
    std::string text;
    for (const auto& e : ws.History().Entries()) {
        text += ExportLine(e.record, ws.Def());
        // Every line, the last one included, ends with CR LF.
        text += "\r\n";
    }
    return WriteFileAtomically(file, text, error);
}

// ---- import ----

ImportDateStatus ParseImportDate(std::string_view token, const LotteryDef& def, DateForm form,
                                 const LocalDateTime& now, ImportDate* out) {
    int drawNumber = 0;
    if (def.MultipleDailyDraws) {
        // The draw number is the single digit right after the first dash; "12/03/07-2" gives draw
        // 2 and leaves "12/03/07" for the date.
        const auto dash = token.find('-');
        if (dash == std::string_view::npos || dash + 1 >= token.size() || token[dash + 1] < '1' ||
            token[dash + 1] > '9')
            return ImportDateStatus::Invalid;
        drawNumber = token[dash + 1] - '0';
        token = token.substr(0, dash);
    }
    // "%d%c%d%c%d"
    std::size_t pos = 0;
    std::int64_t a = 0, b = 0, year = 0;
    char sep1 = 0, sep2 = 0;
    // Each number must be followed by one more character, which is taken as a separator and
    // checked to be "/" further down.
    if (!ScanInt(token, pos, a) || pos >= token.size()) return ImportDateStatus::Invalid;
    sep1 = token[pos++];
    if (!ScanInt(token, pos, b) || pos >= token.size()) return ImportDateStatus::Invalid;
    sep2 = token[pos++];
    if (!ScanInt(token, pos, year)) return ImportDateStatus::Invalid;
    // With DayFirst, "12/03/07" is day 12 of month 3; otherwise it is 3 December.
    const std::int64_t day = form == DateForm::DayFirst ? a : b;
    const std::int64_t month = form == DateForm::DayFirst ? b : a;
    // Two-digit years map to 2000 to 2040 for 00 to 40 and 1941 to 1999 for 41 to 99; years 41 to
    // 59 then fall below 1960 and are rejected next.
    if (year >= 0 && year < 100) year += year < 41 ? 2000 : 1900;
    if (sep1 != '/' || sep2 != '/' || month < 1 || month > 12 || year < 1960 || year > 9999)
        return ImportDateStatus::Invalid;
    // Only real dates: 29 February of a common year would share its key with 1 March.
    if (day < 1 || day > 31 || !IsCalendarDate(static_cast<int>(day), static_cast<int>(month), static_cast<int>(year)))
        return ImportDateStatus::Invalid;

    const DateParts parts{static_cast<int>(day), static_cast<int>(month), static_cast<int>(year)};
    // Comparing (year, month, day) tuples orders dates by calendar; today itself is accepted and
    // only later days are Future.
    if (std::make_tuple(parts.year, parts.month, parts.day) > std::make_tuple(now.year, now.month, now.day))
        return ImportDateStatus::Future;
    // The stored date is rebuilt by FormatDate, so "1/3/7" and "01/03/2007" give the same date
    // text and key.
    out->date = FormatDate(parts, form);
    out->drawNumber = drawNumber;
    out->text = def.MultipleDailyDraws ? fmt::format("{}-{}", out->date, drawNumber) : out->date;
    return ImportDateStatus::Ok;
}

ImportLine ParseImportLine(std::string_view line, const LotteryDef& def, DateForm form,
                           const LocalDateTime& now) {
    ImportLine result;
    // Headings and blank lines: shorter than 10 characters or not starting with a non-zero number.
    std::size_t pos = 0;
    std::int64_t first = 0;
    // Lines such as headings are skipped this way: "Date Nos" fails the scan and "0 1 2 ..."
    // starts with zero; both stay NotADraw. Otherwise the scan found a digit, so fields holds at
    // least one field and at(0) cannot throw.
    if (line.size() < 10 || !ScanInt(line, pos, first) || first == 0) return result;

    const auto fields = Fields(line);
    switch (ParseImportDate(fields.at(0), def, form, now, &result.date)) {
        case ImportDateStatus::Invalid:
            result.kind = ImportLine::Kind::InvalidDate;
            return result;
        case ImportDateStatus::Future:
            result.kind = ImportLine::Kind::FutureDate;
            return result;
        case ImportDateStatus::Ok:
            break;
    }
    // The key is set before any number is checked, so a line later found invalid still has a date
    // and key for the duplicate question.
    result.key = DrawKeyOf(result.date.date, result.date.drawNumber, form);

    // The numbers: reading stops at the first value out of bounds or the end of the line.
    const int drawn = def.NumbersDrawn, bonus = def.BonusBallsDrawn;
    // Set here so every early return below reports InvalidNumbers.
    result.kind = ImportLine::Kind::InvalidNumbers;
    if ((drawn != 5 && drawn != 6) || bonus < 0 || bonus > 2) return result;
    // Numbers are held in 16 bits.
    const std::int64_t maxMain = std::clamp(def.HighestNumber, 0, int{INT16_MAX});
    const std::int64_t maxBonus = std::clamp(def.MaxBonusNumber(), 0, int{INT16_MAX});
    std::vector<std::int64_t> values;
    std::size_t f = 1;
    // f ends on the first field not taken as a number, which is where the amounts begin.
    for (; f < fields.size() && static_cast<int>(values.size()) < drawn + bonus; ++f) {
        std::int64_t v = 0;
        // The first drawn values are main numbers checked against HighestNumber; the rest are
        // bonus numbers checked against MaxBonusNumber.
        const std::int64_t max = static_cast<int>(values.size()) < drawn ? maxMain : maxBonus;
        if (!FieldInt(fields[f], v) || v < 1 || v > max) break;
        values.push_back(v);
    }
    // A line with 6 main and 1 bonus number needs 7 valid values in a row; a bad one among them
    // ends reading early and lands here.
    if (static_cast<int>(values.size()) < drawn + bonus) return result;
    // A number drawn twice cannot be a draw.
    std::vector<std::int64_t> mains(values.begin(), values.begin() + drawn);
    std::sort(mains.begin(), mains.end());
    // Only the main numbers are checked for repeats; bonus numbers are not compared with them or
    // with each other.
    if (std::adjacent_find(mains.begin(), mains.end()) != mains.end()) return result;

    DrawRecord& r = result.record;
    r.SetDate(result.date.date);
    r.drawNumber = result.date.drawNumber;
    // Main numbers are stored in ascending order, while bonus numbers keep their order on the
    // line.
    for (int i = 0; i < drawn; ++i) r.numbers[i] = static_cast<std::int16_t>(mains[i]);
    for (int i = 0; i < bonus; ++i) r.bonus[i] = static_cast<std::int16_t>(values[drawn + i]);

    // The amounts, when the line goes on: all of them or none.
    if (f < fields.size()) {
        const std::vector<int> slots = AmountSlots(def);
        // Two values per slot and two for the jackpot; with 19 slots, 40 amounts are needed.
        const std::size_t needed = 2 * slots.size() + 2;
        std::vector<std::int32_t> amounts;
        // Reading stops once enough amounts are taken, so any further fields on the line are
        // ignored.
        for (; f < fields.size() && amounts.size() < needed; ++f) {
            std::int64_t v = 0;
            if (!FieldInt(fields[f], v) || v < 0 || v > INT32_MAX) break;
            amounts.push_back(static_cast<std::int32_t>(v));
        }
        // A line that ends without amounts keeps the zeroed amounts of the value-initialized
        // record, but a line with only some of them is rejected.
        if (amounts.size() < needed) {
            result.kind = ImportLine::Kind::InvalidPayout;
            return result;
        }
        for (std::size_t i = 0; i < slots.size(); ++i)
            r.tiers[slots[i]] = {amounts[2 * i], amounts[2 * i + 1]};
        r.jackpotWinners = amounts[needed - 2];
        r.jackpotAmount = amounts[needed - 1];
    }
    result.kind = ImportLine::Kind::Draw;
    return result;
}

std::string ImportFormatText(const LotteryDef& def, DateForm form) {
    static constexpr const char* formats[3][2] = {{msg::ImportFormat0x5, msg::ImportFormat0x6},
                                                  {msg::ImportFormat1x5, msg::ImportFormat1x6},
                                                  {msg::ImportFormat2x5, msg::ImportFormat2x6}};
    // Rows follow the clamped bonus count; column 0 serves 5 numbers drawn and column 1 any other
    // count.
    const char* format = formats[BonusOf(def)][def.NumbersDrawn == 5 ? 0 : 1];
    const char* dateForm = form == DateForm::DayFirst ? msg::DateFormDayFirst : msg::DateFormMonthFirst;
    const bool multi = def.MultipleDailyDraws != 0;
    // The four arguments fill the format in order: date form, draw suffix, date form again, draw
    // note; the last two are empty for single daily draws.
    return fmt::sprintf(format, dateForm, multi ? msg::ImportDrawSuffix : "", dateForm,
                        multi ? msg::ImportDrawNote : "");
}

bool ConfirmImportFormat(Workspace& ws) {
    return ws.GetPrompt().Ask(ImportFormatText(ws.Def(), ws.Form()), Buttons::OkCancel, Icon::Information) ==
           Answer::Ok;
}

namespace {

// A line quoted in a message: control characters (a NUL would end the text where it is shown) become "?".
std::string Quoted(const std::string& line) {
    std::string out = line;
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t') c = '?';
    return out;
}

ImportResult ReadAndCommitImport(Workspace& ws, const std::filesystem::path& file);

}  // namespace

ImportResult ImportHistory(Workspace& ws, const std::filesystem::path& file) {
    try {
        // Every change to the history happens inside the commit at the end of ReadAndCommitImport,
        // so an allocation failure during reading leaves nothing to undo.
        return ReadAndCommitImport(ws, file);
    } catch (const std::bad_alloc&) {
        // Nothing was committed: the history and its file are as they were.
        ws.GetPrompt().Tell(msg::OutOfMemory, Icon::Warning);
        ImportResult result;
        result.status = ImportResult::Status::OutOfMemory;
        return result;
    }
}

namespace {

ImportResult ReadAndCommitImport(Workspace& ws, const std::filesystem::path& file) {
    Prompt& prompt = ws.GetPrompt();
    ImportResult result;
    FileError error;
    auto bytes = ReadWholeFile(file, &error);
    if (!bytes) {
        ReportFileError(prompt, error);
        result.status = ImportResult::Status::FileError;
        return result;
    }
    // Bytes are taken as they are, with no decoding of the text.
    const std::string text(bytes->begin(), bytes->end());
    const LotteryDef& def = ws.Def();
    const DateForm form = ws.Form();
    const LocalDateTime now = ws.GetClock().Now();
    const std::string fileName = file.filename().string();

    struct NewDraw {
        DrawRecord record;
        int key;
        bool replaces;
    };
    std::vector<NewDraw> newDraws;
    std::set<std::pair<std::string, int>> newDates;
    // acceptAll and rejectAll stick for the rest of the file once chosen in the duplicate
    // question.
    bool acceptAll = false, rejectAll = false;
    // True means skip this line and go on; false means the whole import stops with the Aborted
    // status result starts with.
    auto skipOrAbort = [&](const char* question, const std::string& line) {
        return prompt.Ask(fmt::sprintf(question, Quoted(line)), Buttons::OkCancel, Icon::Warning) ==
               Answer::Ok;
    };

    for (const std::string& line : SplitLines(text)) {
        const ImportLine parsed = ParseImportLine(line, def, form, now);
        using Kind = ImportLine::Kind;
        // Headings and blank lines are passed over without any question.
        if (parsed.kind == Kind::NotADraw) continue;
        // A future date gets its own warning and then the same skip-or-abort question as an
        // invalid one.
        if (parsed.kind == Kind::FutureDate) prompt.Tell(msg::FutureDate, Icon::Warning);
        if (parsed.kind == Kind::InvalidDate || parsed.kind == Kind::FutureDate) {
            if (skipOrAbort(msg::ImportInvalidDate, line)) continue;
            return result;
        }
        // Duplicates are found against the history as it was before this import, and before the
        // numbers are checked, so the duplicate question can come for a line later rejected for
        // its numbers.
        const bool duplicate = ws.History().Find(parsed.key).has_value();
        if (duplicate) {
            if (rejectAll) continue;
            if (!acceptAll) {
                const int choice = prompt.Choose(fmt::sprintf(msg::DuplicateDate, parsed.date.text),
                                                 {msg::DuplicateAccept, msg::DuplicateAcceptAll,
                                                  msg::DuplicateRejectAll, msg::DuplicateCancel},
                                                 0);
                // Choice 0 accepts this line only, 1 accepts this and every later duplicate, 2
                // rejects this and every later one, and any other answer aborts.
                if (choice == 1) {
                    acceptAll = true;
                } else if (choice == 2) {
                    rejectAll = true;
                    continue;
                } else if (choice != 0) {
                    return result;
                }
            }
        }
        if (parsed.kind == Kind::InvalidNumbers) {
            if (skipOrAbort(msg::ImportInvalidNumbers, line)) continue;
            return result;
        }
        if (parsed.kind == Kind::InvalidPayout) {
            if (skipOrAbort(msg::ImportInvalidPayout, line)) continue;
            return result;
        }
        // The same date and draw number twice in the file aborts the whole import instead of
        // letting one line win.
        if (!newDates.insert({parsed.date.date, parsed.date.drawNumber}).second) {
            prompt.Tell(fmt::sprintf(msg::ImportTwoEntries, fileName, parsed.date.text), Icon::Warning);
            return result;
        }
        // An accepted duplicate replaces the draw held only when its line is taken.
        newDraws.push_back({parsed.record, parsed.key, duplicate});
    }

    // Commit. A failed save puts the history back as it was: nothing was imported.
    result.status = ImportResult::Status::Imported;
    // An import with no accepted lines changes nothing and saves nothing, yet still reports a
    // count of 0.
    if (!newDraws.empty()) {
        Workspace::CountPause pause(ws);
        DrawHistory& history = ws.MutableHistory();
        // A full copy taken before any removal, so a failed save can restore the removed draws as
        // well as drop the inserted ones.
        DrawHistory before = history;
        std::vector<DrawRecord> records;
        records.reserve(newDraws.size());
        for (const auto& d : newDraws) {
            if (d.replaces)
                if (auto pos = history.Find(d.key)) history.RemoveAt(*pos);
            records.push_back(d.record);
        }
        // The count is what InsertDraws reports, which may differ from the number of accepted
        // lines.
        result.imported = static_cast<int>(history.InsertDraws(records, form));
        if (!ws.SaveHistory()) {
            history = std::move(before);
            result.imported = 0;
            result.status = ImportResult::Status::SaveFailed;
        }
        // Called after both outcomes, so the rest of the workspace sees the history whether it was
        // kept or restored.
        ws.HistoryChanged();
    }
    if (result.status == ImportResult::Status::Imported)
        prompt.Tell(fmt::sprintf(msg::Imported, result.imported), Icon::Information);
    return result;
}

}  // namespace

}  // namespace tessor
