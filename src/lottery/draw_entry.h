#pragma once
// A draw typed in by hand: the checks of the history editor (and of tessor-cli history add), the amount
// reader, and the line the "History" list shows for a draw.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lottery/draw_history.h"
#include "lottery/draw_record.h"
#include "lottery/lottery_def.h"
#include "lottery/ports.h"

namespace tessor {

// The fields of the editor a failed check puts the focus on.
enum class EntryField {
    Date,
    DrawNumber,
    Number1,
    Number2,
    Number3,
    Number4,
    Number5,
    Number6,
    Bonus1,
    Bonus2
};

inline EntryField NumberField(int index) {
    return static_cast<EntryField>(static_cast<int>(EntryField::Number1) + index);
}
inline EntryField BonusField(int index) {
    return static_cast<EntryField>(static_cast<int>(EntryField::Bonus1) + index);
}

struct EntryError {
    std::string text;  // the message shown
    EntryField field = EntryField::Date;
};

// What was typed: the numbers as read from their fields (0 for an empty or hidden field).
struct DrawEntry {
    std::string date;
    int drawNumber = 0;
    std::array<int, 6> numbers{};
    std::array<int, 2> bonus{};
};

// The date check: a date in the current form from 1 January 1960 to today (and not after 2038), rewritten
// "%02d/%02d/%04d" into *normalized.
std::optional<EntryError> CheckEntryDate(std::string_view text, DateForm form, const LocalDateTime& now,
                                         std::string* normalized);
// The draw number: 1 to 9 for lotteries with several draws a day, else 0.
std::optional<EntryError> CheckEntryDrawNumber(int drawNumber, const LotteryDef& def);
// Numbers and bonus numbers within the lottery's bounds, none twice, and no bonus equal to a main number
// when the bonus balls come from the main set.
std::optional<EntryError> CheckEntryNumbers(const DrawEntry& entry, const LotteryDef& def);

// Every check in the editor's order; on success *out holds the date (normalized), draw number, sorted
// numbers and bonus numbers (its amounts are left as they were). `editing` is the list position of the draw
// being changed (it may keep its own date), or none for a new draw.
std::optional<EntryError> CheckDrawEntry(const DrawEntry& entry, const LotteryDef& def,
                                         const DrawHistory& history, DateForm form, const LocalDateTime& now,
                                         std::optional<std::size_t> editing, DrawRecord* out);

// An amount typed into the editor: empty or "Rollover" is 0, otherwise the digits among the first 18
// characters. Winnings of the lottery whose amounts are stored in hundreds are divided by 100. None for a
// value above 2,000,000,000 (msg::AmountTooLarge).
std::optional<std::int32_t> ParseAmount(std::string_view text, bool winnings, const LotteryDef& def);

// The line of the "History" list for a draw (tab-separated fields).
std::string HistoryListLine(const DrawRecord& draw, const LotteryDef& def);

// A date as typed into the editor, put into the form the date check reads: eight digits ("02122026") or
// six ("021226") get their "/" after the day and the month, and a day or month of one digit between "/"
// gets its leading 0 ("2/12/2026" becomes "02/12/2026"). Anything else comes back as typed (trimmed), for
// the check to refuse with its message.
std::string TidyTypedDate(std::string_view typed);

}  // namespace tessor
