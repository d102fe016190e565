#pragma once
// Reading and writing the history file's bytes: the record loop of a history load (week-day selection,
// range mode, validation) and the packing of a history for a save. No files are touched here.

#include <climits>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "lottery/draw_history.h"
#include "lottery/draw_record.h"
#include "lottery/lottery_def.h"

namespace tessor {

// The extended form of the history file, for lotteries of the wider shapes: a 16-byte header (this magic,
// the version, the record size) and then records of DrawRecord::ExtendedSize bytes. A classic reader takes
// the header for a record whose date is no date and stops there.
namespace historyfile {
inline constexpr char Magic[8] = {'T', 'S', 'X', '-', 'H', 'S', 'T', '\0'};
inline constexpr int Version = 1;
inline constexpr std::size_t HeaderSize = 16;
}  // namespace historyfile

// Where the records of a history file lie and how big each is, by the lottery's form and the file's header.
struct HistoryLayout {
    std::size_t start = 0;       // the first record's offset
    std::size_t recordSize = 0;  // 128, 192 or DrawRecord::ExtendedSize
    bool extended = false;
    bool newerVersion = false;   // an extended file of a later version: nothing is read or written
    bool foreign = false;        // not an extended file, though the lottery needs one: likewise
    bool Readable() const { return !newerVersion && !foreign; }
};
HistoryLayout HistoryLayoutOf(std::span<const std::uint8_t> bytes, const LotteryDef& def);

struct HistoryReadOptions {
    DateForm form = DateForm::DayFirst;  // the form dates are held in memory
    bool allDays = false;                // ignore DrawDays
    bool rangeMode = false;              // load only the draws from fromKey to toKey
    int fromKey = INT_MIN;
    int toKey = INT_MAX;
};

// One entry of the "Draws from" or "to" list of the draws bar.
struct DateListEntry {
    std::string label;  // the date in the memory form, with "-n" for several draws a day
    int key = -1;
    friend bool operator==(const DateListEntry&, const DateListEntry&) = default;
};

struct HistoryReadResult {
    DrawHistory history;
    std::vector<DateListEntry> fromList, toList;
    int fromSelected = -1;  // in range mode: where the chosen keys were met, -1 when not
    int toSelected = -1;
    bool corrupt = false;      // reading ended at an invalid record
    bool outOfMemory = false;  // reading ended for want of memory
    bool newerVersion = false; // nothing read: the file is of a later extended version
    bool foreign = false;      // nothing read: the lottery needs the extended form and the file is not in it
};

// Reads the records of a history file (128 or 192 bytes each, as the definition says) until the bytes run
// short. Invalid records end the reading; duplicates and dates before 1960 are dropped.
HistoryReadResult ReadHistoryRecords(std::span<const std::uint8_t> bytes, const LotteryDef& def,
                                     const HistoryReadOptions& options);

// The history file's bytes for a history held in the given form: most recent first, dates DD/MM/YYYY.
std::vector<std::uint8_t> WriteHistoryRecords(const DrawHistory& history, const LotteryDef& def,
                                              DateForm form);

// A history file as a save sees it: the draws a full load takes (by key, dates DD/MM/YYYY), and the bytes
// of every record a load would not take, kept as they are so that a save never drops what it did not
// understand: duplicates and records without a key, then everything from the first invalid record on
// (including a short last record).
struct HistoryFileContents {
    std::vector<DrawHistory::Entry> draws;  // key descending
    std::vector<std::uint8_t> kept;
    HistoryLayout layout;  // when not Readable(), draws is empty, kept holds the whole file and no
                           // change may be written over it
};
HistoryFileContents SplitHistoryFile(std::span<const std::uint8_t> bytes, const LotteryDef& def);

// The changes made to a history since it was loaded, laid over the file as it is now: draws removed
// since the load are removed, draws added or changed are written, everything else in the file (draws
// another program added, draws the load did not take) stays. baseline and current are keyed draws in
// DD/MM/YYYY, key descending.
std::vector<std::uint8_t> MergeHistoryChanges(const HistoryFileContents& file,
                                              const std::vector<DrawHistory::Entry>& baseline,
                                              const std::vector<DrawHistory::Entry>& current,
                                              const LotteryDef& def);

// Downloaded draws (keyed, DD/MM/YYYY) added to the file as it is: a draw whose key the file holds is not
// added again, everything else in the file stays. *added receives how many were added.
std::vector<std::uint8_t> AddDrawsToHistoryFile(const HistoryFileContents& file,
                                                const std::vector<DrawHistory::Entry>& draws,
                                                const LotteryDef& def, int* added);

// Week day (0 Sunday .. 6 Saturday) of a date text in the given form; -1 when it does not read as a date.
int WeekDayOfDate(const std::string& date, DateForm form);

// True when DrawDays lets this week day's draws be used (DrawDays 0 uses every draw).
inline bool DrawDaySelected(int drawDays, int weekDay) {
    return drawDays == 0 || (weekDay >= 0 && weekDay < 7 && (drawDays >> weekDay & 1) != 0);
}

}  // namespace tessor
