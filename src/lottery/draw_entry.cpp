/*
 * Checks a draw typed into the history editor and turns it into a DrawRecord; also parses typed
 * amounts, builds the History list line and tidies typed dates. CheckDrawEntry runs the date, draw
 * number, duplicate key and number checks in that order and returns the first failure, whose field
 * gets the focus. *out is written only when every check passes. The key is built from the
 * normalized date with the same DateForm the date check used.
 */
#include "lottery/draw_entry.h"

#include <algorithm>
#include <cctype>

#include <fmt/printf.h>

#include "lottery/edit_messages.h"
#include "lottery/messages.h"

namespace tessor {

namespace {

// Reads an optionally signed decimal integer at pos, as "%d" does (leading blanks skipped).
bool ScanInt(std::string_view text, std::size_t& pos, long long& value) {
    // pos moves only on success, so a failed read leaves the caller's position where it was.
    std::size_t p = pos;
    while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p]))) ++p;
    bool negative = false;
    if (p < text.size() && (text[p] == '-' || text[p] == '+')) negative = text[p++] == '-';
    const std::size_t start = p;
    long long v = 0;
    while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
        // Digits are still consumed once v reaches 1000000000 but are no longer added, so v stays
        // at most 9999999999 and cannot overflow; such a year fails the 2038 bound.
        if (v < 1000000000LL) v = v * 10 + (text[p] - '0');
        ++p;
    }
    // A sign with no digits after it is not a number.
    if (p == start) return false;
    value = negative ? -v : v;
    pos = p;
    return true;
}

EntryError Error(std::string text, EntryField field) {
    return EntryError{std::move(text), field};
}

}  // namespace

std::optional<EntryError> CheckEntryDate(std::string_view text, DateForm form, const LocalDateTime& now,
                                         std::string* normalized) {
    // "%d%c%d%c%d": any character may stand between the fields here; only "/" passes below.
    std::size_t pos = 0;
    long long a = 0, b = 0, c = 0;
    char sep1 = 0, sep2 = 0;
    // Each separator is the one character right after a number, so a text that ends right after a
    // number fails here.
    bool read = ScanInt(text, pos, a) && pos < text.size();
    if (read) sep1 = text[pos++];
    read = read && ScanInt(text, pos, b) && pos < text.size();
    if (read) sep2 = text[pos++];
    read = read && ScanInt(text, pos, c);
    if (!read) return Error(msg::InvalidDate, EntryField::Date);
    // DayFirst reads day/month/year and the other form month/day/year; "03/04/2020" is 3 April in
    // DayFirst and 4 March otherwise.
    const long long day = form == DateForm::DayFirst ? a : b;
    const long long month = form == DateForm::DayFirst ? b : a;
    const long long year = c;
    // Years 0 to 99 get their own message asking for four digits.
    if (year < 1960) return Error(year < 100 ? msg::YearFourDigits : msg::DateBefore1960, EntryField::Date);
    // February 29 only in a leap year: the 29th of a common year would share its key with 1 March.
    if (sep1 != '/' || sep2 != '/' || year > 2038 || day < 1 || day > 31 || month < 1 || month > 12 ||
        !IsCalendarDate(static_cast<int>(day), static_cast<int>(month), static_cast<int>(year)))
        return Error(msg::InvalidDate, EntryField::Date);
    // Packs a date into one integer whose order is the date order: 2024, 5, 9 becomes 20240509.
    const auto ymd = [](long long y, long long m, long long d) { return (y * 100 + m) * 100 + d; };
    // Today itself passes; only a later date is refused.
    if (ymd(year, month, day) > ymd(now.year, now.month, now.day))
        return Error(msg::FutureDate, EntryField::Date);
    if (normalized)
        *normalized = FormatDate(
            DateParts{static_cast<int>(day), static_cast<int>(month), static_cast<int>(year)}, form);
    return std::nullopt;
}

std::optional<EntryError> CheckEntryDrawNumber(int drawNumber, const LotteryDef& def) {
    // A draw number is a tenth of the draw's key: beyond 9 it would run into the next day.
    const bool ok = def.MultipleDailyDraws ? drawNumber >= 1 && drawNumber <= 9 : drawNumber == 0;
    if (ok) return std::nullopt;
    return Error(msg::InvalidValue, EntryField::DrawNumber);
}

std::optional<EntryError> CheckEntryNumbers(const DrawEntry& entry, const LotteryDef& def) {
    const int m = def.HighestNumber;
    const int maxBonus = def.MaxBonusNumber();
    // The counts are clamped to DrawEntry's six numbers and two bonus fields so a bad definition
    // cannot index past them.
    const int drawn = std::clamp(def.NumbersDrawn, 0, 6);
    const int bonusBalls = std::clamp(def.BonusBallsDrawn, 0, 2);
    for (int i = 0; i < drawn; ++i)
        if (entry.numbers[i] < 1 || entry.numbers[i] > m) return Error(msg::InvalidValue, NumberField(i));
    for (int i = 0; i < bonusBalls; ++i)
        if (entry.bonus[i] < 1 || entry.bonus[i] > maxBonus) return Error(msg::InvalidValue, BonusField(i));
    // Ranges are checked first, so a duplicate is reported only with every number in bounds, and
    // the focus goes to the later of the two equal numbers.
    for (int i = 1; i < drawn; ++i)
        for (int j = 0; j < i; ++j)
            if (entry.numbers[i] == entry.numbers[j]) return Error(msg::SameNumberTwice, NumberField(i));
    if (bonusBalls == 2 && entry.bonus[0] == entry.bonus[1])
        return Error(msg::SameNumberTwice, EntryField::Bonus2);
    // With a separate bonus set, a bonus may equal a main number.
    if (!def.SeparateBonusSet) {
        for (int b = 0; b < bonusBalls; ++b)
            for (int i = 0; i < drawn; ++i)
                if (entry.bonus[b] == entry.numbers[i]) return Error(msg::SameNumberTwice, BonusField(b));
    }
    return std::nullopt;
}

std::optional<EntryError> CheckDrawEntry(const DrawEntry& entry, const LotteryDef& def,
                                         const DrawHistory& history, DateForm form, const LocalDateTime& now,
                                         std::optional<std::size_t> editing, DrawRecord* out) {
    std::string date;
    if (auto e = CheckEntryDate(entry.date, form, now, &date)) return e;
    if (auto e = CheckEntryDrawNumber(entry.drawNumber, def)) return e;
    // The key comes from the normalized date, so different ways of typing the same date give the
    // same key.
    const int key = DrawKeyOf(date, entry.drawNumber, form);
    // A draw found at the position being edited is the draw itself and may keep its date; any
    // other holder of the key is a clash.
    if (auto held = history.Find(key); held && held != editing) {
        std::string label = date;
        if (def.MultipleDailyDraws) label += fmt::sprintf("-%d", entry.drawNumber);
        return Error(fmt::sprintf(msg::EntryExists, label), EntryField::Date);
    }
    if (auto e = CheckEntryNumbers(entry, def)) return e;
    if (out) {
        out->SetDate(date);
        out->drawNumber = entry.drawNumber;
        // Only the drawn numbers are sorted, so the unused slots stay 0 after them.
        const int drawn = std::clamp(def.NumbersDrawn, 0, 6);
        std::array<int, 6> numbers{};
        std::copy_n(entry.numbers.begin(), drawn, numbers.begin());
        std::sort(numbers.begin(), numbers.begin() + drawn);
        for (int i = 0; i < 6; ++i) out->numbers[i] = static_cast<std::int16_t>(numbers[i]);
        for (int i = 0; i < 2; ++i)
            out->bonus[i] = static_cast<std::int16_t>(i < def.BonusBallsDrawn ? entry.bonus[i] : 0);
    }
    return std::nullopt;
}

std::optional<std::int32_t> ParseAmount(std::string_view text, bool winnings, const LotteryDef& def) {
    if (text.empty() || text == msg::Rollover) return 0;
    std::int64_t value = 0;
    // Only digits count, so "1,250" reads 1250, and at most 18 characters keep the value within
    // int64.
    for (char c : text.substr(0, 18))
        if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
    // The lottery stored in hundreds is recognised by its history file name, so there 12345
    // becomes 123.
    if (winnings && def.HistoryFileName.Text() == "skr645.hst") value /= 100;
    if (value > 2000000000) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string HistoryListLine(const DrawRecord& draw, const LotteryDef& def) {
    std::string line = fmt::sprintf("%-12s", DrawDateLabel(draw, def));
    // Any count other than 5 shows six number columns.
    const int drawn = def.NumbersDrawn == 5 ? 5 : 6;
    for (int i = 0; i < drawn; ++i) line += fmt::sprintf("\t%02d", draw.numbers[i]);
    // A bonus is shown only when positive; when the second is 0 only the first is shown.
    if (def.BonusBallsDrawn == 2 && draw.bonus[1] > 0)
        line += fmt::sprintf("\t%02d,%02d", draw.bonus[0], draw.bonus[1]);
    else if (def.BonusBallsDrawn >= 1 && draw.bonus[0] > 0)
        line += fmt::sprintf("\t%02d", draw.bonus[0]);
    std::string jackpot;
    if (IsRollover(draw, def))
        jackpot = msg::Rollover;
    else if (draw.jackpotAmount != 0)
        jackpot = FormatMoney(def, draw.jackpotAmount, true);
    return line + "\t" + jackpot;
}

std::string TidyTypedDate(std::string_view typed) {
    const auto space = [](char c) { return c == ' ' || c == '\t'; };
    while (!typed.empty() && space(typed.front())) typed.remove_prefix(1);
    while (!typed.empty() && space(typed.back())) typed.remove_suffix(1);
    const auto digits = [](std::string_view s) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string as(typed);
    if (digits(typed)) {
        // Only 8 or 6 digits are split after the first two and the next two: "02122026" becomes
        // "02/12/2026" and "021226" becomes "02/12/26", whose two-digit year then gets the
        // four-digit message.
        if (typed.size() != 8 && typed.size() != 6) return as;
        return as.substr(0, 2) + '/' + as.substr(2, 2) + '/' + as.substr(4);
    }
    const std::size_t first = typed.find('/');
    const std::size_t second = first == std::string_view::npos ? first : typed.find('/', first + 1);
    // Exactly two slashes are needed; none, one or three return the text as typed.
    if (second == std::string_view::npos || typed.find('/', second + 1) != std::string_view::npos) return as;
    const std::string_view parts[3] = {typed.substr(0, first), typed.substr(first + 1, second - first - 1),
                                       typed.substr(second + 1)};
    for (const std::string_view part : parts)
        if (!digits(part) || part.size() > 4) return as;
    // The last part may have up to four digits, the first two at most two.
    if (parts[0].size() > 2 || parts[1].size() > 2) return as;
    // Pads one digit with a leading zero, so "2" becomes "02".
    const auto two = [](std::string_view s) { return s.size() == 1 ? '0' + std::string(s) : std::string(s); };
    return two(parts[0]) + '/' + two(parts[1]) + '/' + std::string(parts[2]);
}

}  // namespace tessor
