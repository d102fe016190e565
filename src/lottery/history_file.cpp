/*
 * Turns the bytes of a history file into draws and date-list entries, and draws back into bytes,
 * without touching any file. HistoryLayoutOf decides where the records start and how big each one
 * is. ReadHistoryRecords (for a load) and SplitHistoryFile (for a save) both decode records with
 * DecodeRecord and key them from the file's DD/MM/YYYY date. MergeHistoryChanges and
 * AddDrawsToHistoryFile take SplitHistoryFile's result and rebuild the file with WriteEntries,
 * then append the kept bytes unchanged. Every entry list handled here is key descending, which the
 * binary searches and merges rely on.
 */
#include "lottery/history_file.h"

#include <algorithm>
#include <iterator>
#include <new>

#include <fmt/format.h>

#include "lottery/byte_io.h"

namespace tessor {

namespace {

// File dates are DD/MM/YYYY; a month-first memory form gets day and month swapped.
std::string MemoryDate(const DrawRecord& fileRecord, DateForm form) {
    std::string date = fileRecord.DateText();
    return form == DateForm::MonthFirst ? SwapDayMonth(date) : date;
}

DateListEntry ListEntry(const DrawRecord& fileRecord, const LotteryDef& def, DateForm form, int key) {
    std::string label = MemoryDate(fileRecord, form);
    // With several draws a day the draw number tells entries of one date apart, e.g. drawNumber 2
    // gives "<date>-2".
    if (def.MultipleDailyDraws) label += fmt::format("-{}", fileRecord.drawNumber);
    return {std::move(label), key};
}

// The caller passes exactly layout.recordSize bytes. first<N> needs at least N of them, so the
// record size must match the decoder chosen: extended first, then the full size, and otherwise
// packed.
DrawRecord DecodeRecord(std::span<const std::uint8_t> raw, const HistoryLayout& layout) {
    if (layout.extended) return DrawRecord::FromExtendedBytes(raw.first<DrawRecord::ExtendedSize>());
    if (layout.recordSize == DrawRecord::Size) return DrawRecord::FromBytes(raw.first<DrawRecord::Size>());
    return DrawRecord::FromPackedBytes(raw.first<DrawRecord::PackedSize>());
}

}  // namespace

HistoryLayout HistoryLayoutOf(std::span<const std::uint8_t> bytes, const LotteryDef& def) {
    HistoryLayout layout;
    // Classic forms have no header, so records start at offset 0.
    if (!def.UsesExtendedForm()) {
        layout.recordSize = def.HistoryRecordSize();
        return layout;
    }
    layout.extended = true;
    layout.recordSize = DrawRecord::ExtendedSize;
    layout.start = historyfile::HeaderSize;
    // An empty file counts as readable, so a new history can be started and saved in the extended
    // form.
    if (bytes.empty()) return layout;  // a new history: nothing to read yet
    if (bytes.size() < historyfile::HeaderSize ||
        !std::equal(std::begin(historyfile::Magic), std::end(historyfile::Magic), bytes.begin())) {
        layout.foreign = true;
        return layout;
    }
    // The header holds the magic at bytes 0..7, the version at 8 and the record size at 12. A
    // later version is reported as newer before the record size is checked, so its size may
    // differ.
    const int version = bytes::GetI32(bytes, 8);
    if (version > historyfile::Version) {
        layout.newerVersion = true;
        return layout;
    }
    if (version < 1 || bytes::GetI32(bytes, 12) != static_cast<std::int32_t>(DrawRecord::ExtendedSize))
        layout.foreign = true;
    return layout;
}

int WeekDayOfDate(const std::string& date, DateForm form) {
    DateParts parts;
    if (!ReadDate(date, form, &parts)) return -1;
    if (parts.month < 1 || parts.month > 12 || parts.day < 1 || parts.day > 31 || parts.year < 0) return -1;
    // Two-digit years are read as the draw key reads them.
    if (parts.year < 100) parts.year += parts.year >= 60 ? 1900 : 2000;
    return WeekDay(parts);
}

HistoryReadResult ReadHistoryRecords(std::span<const std::uint8_t> bytes, const LotteryDef& def,
                                     const HistoryReadOptions& options) {
    HistoryReadResult result;
    const HistoryLayout layout = HistoryLayoutOf(bytes, def);
    result.newerVersion = layout.newerVersion;
    result.foreign = layout.foreign;
    if (!layout.Readable()) return result;
    const std::size_t recordSize = layout.recordSize;
    const bool range = options.rangeMode;
    // In range mode the reading goes on past the first draw older than the range only to fill the
    // "Draws from" list, so the user can still widen the range in one step.
    bool loading = true;
    try {
        for (std::size_t offset = layout.start; offset + recordSize <= bytes.size(); offset += recordSize) {
            DrawRecord record = DecodeRecord(bytes.subspan(offset, recordSize), layout);
            // Keys are always taken from the file's DD/MM/YYYY date, whatever the memory form is.
            const int key = DrawKeyOf(record.DateText(), record.drawNumber, DateForm::DayFirst);

            // A date that does not read as one has no place in the lists; the check below ends the load.
            if (key >= 0) {
                // Example with fromKey 100 and toKey 200: a draw of key 250 goes only to toList,
                // 150 goes to both lists, and 50 goes only to fromList. The selected indexes are
                // set only where a key equals a bound exactly.
                if (range) {
                    if (key >= options.fromKey) {
                        if (key == options.toKey) result.toSelected = static_cast<int>(result.toList.size());
                        result.toList.push_back(ListEntry(record, def, options.form, key));
                    }
                    // Draws newer than the range stop here, so they are never validated or loaded.
                    if (key > options.toKey) continue;
                    if (key == options.fromKey)
                        result.fromSelected = static_cast<int>(result.fromList.size());
                    result.fromList.push_back(ListEntry(record, def, options.form, key));
                } else {
                    DateListEntry entry = ListEntry(record, def, options.form, key);
                    result.fromList.push_back(entry);
                    result.toList.push_back(std::move(entry));
                }
            }
            // Once loading has stopped, later records only feed the lists; they are not validated,
            // so corrupt is not set for them.
            if (!loading) continue;

            if (!options.allDays && def.DrawDays != 0) {
                const int day = WeekDayOfDate(record.DateText(), DateForm::DayFirst);
                // A date that does not read as one gives -1 and is not skipped, so such a record
                // still goes through validation.
                if (day >= 0 && !DrawDaySelected(def.DrawDays, day)) continue;
            }
            // The first invalid record ends the whole loop; draws already inserted stay in the
            // result.
            if (!CheckDrawRecord(record, def)) {
                result.corrupt = true;
                break;
            }
            // Loading stops at the first draw older than fromKey, and any later record, even one
            // inside the range, is not loaded.
            if (range && key < options.fromKey) {
                loading = false;
                continue;
            }
            if (options.form == DateForm::MonthFirst) record.SetDate(MemoryDate(record, options.form));
            result.history.InsertDraw(record, options.form);
        }
    } catch (const std::bad_alloc&) {
        // The partial history and lists read so far are returned along with the flag.
        result.outOfMemory = true;
    }
    return result;
}

namespace {

// Sorts and merges with this comparator put keys in descending order.
bool KeyAfter(const DrawHistory::Entry& a, const DrawHistory::Entry& b) {
    return a.key > b.key;
}

// form is the form the entries' dates are held in; month-first dates are swapped back so the file
// always holds DD/MM/YYYY. The header written here is what HistoryLayoutOf checks.
std::vector<std::uint8_t> WriteEntries(const std::vector<DrawHistory::Entry>& entries, const LotteryDef& def,
                                       DateForm form) {
    const bool full = def.HistoryRecordSize() == DrawRecord::Size;
    const bool extended = def.UsesExtendedForm();
    std::vector<std::uint8_t> out;
    if (extended) {
        out.reserve(historyfile::HeaderSize + entries.size() * DrawRecord::ExtendedSize);
        out.resize(historyfile::HeaderSize);
        std::copy(std::begin(historyfile::Magic), std::end(historyfile::Magic), out.begin());
        bytes::PutI32(out, 8, historyfile::Version);
        bytes::PutI32(out, 12, static_cast<std::int32_t>(DrawRecord::ExtendedSize));
    } else {
        out.reserve(entries.size() * (full ? DrawRecord::Size : DrawRecord::PackedSize));
    }
    for (const auto& entry : entries) {
        DrawRecord record = entry.record;
        if (form == DateForm::MonthFirst) record.SetDate(SwapDayMonth(record.DateText()));
        if (extended) {
            auto b = record.ToExtendedBytes();
            out.insert(out.end(), b.begin(), b.end());
        } else if (full) {
            auto b = record.ToBytes();
            out.insert(out.end(), b.begin(), b.end());
        } else {
            auto b = record.ToPackedBytes();
            out.insert(out.end(), b.begin(), b.end());
        }
    }
    return out;
}

}  // namespace

// An unreadable layout keeps the whole file as bytes and gives no draws, so nothing can be merged
// over it. Unlike a load, there is no week-day filter here: only the first invalid record stops
// the loop.
HistoryFileContents SplitHistoryFile(std::span<const std::uint8_t> bytes, const LotteryDef& def) {
    HistoryFileContents contents;
    contents.layout = HistoryLayoutOf(bytes, def);
    if (!contents.layout.Readable()) {
        contents.kept.assign(bytes.begin(), bytes.end());
        return contents;
    }
    const HistoryLayout& layout = contents.layout;
    const std::size_t recordSize = layout.recordSize;
    struct Read {
        DrawHistory::Entry entry;
        std::size_t offset;
    };
    std::vector<Read> read;
    std::size_t offset = layout.start;
    for (; offset + recordSize <= bytes.size(); offset += recordSize) {
        const DrawRecord record = DecodeRecord(bytes.subspan(offset, recordSize), layout);
        if (!CheckDrawRecord(record, def)) break;
        read.push_back(
            {{record, DrawKeyOf(record.DateText(), record.drawNumber, DateForm::DayFirst)}, offset});
    }
    // The first record of a key is the one a load takes; later ones and keyless ones are kept as bytes.
    std::stable_sort(read.begin(), read.end(),
                     [](const Read& a, const Read& b) { return KeyAfter(a.entry, b.entry); });
    // Example with keys 300, 200, 300 at offsets 0, 128 and 256: the stable sort gives 300@0,
    // 300@256, 200@128. The draws are then 300@0 and 200, and offset 256 becomes an extra. Keyless
    // records (-1) sort last and all become extras.
    std::vector<std::size_t> extras;
    contents.draws.reserve(read.size());
    for (const Read& r : read) {
        if (r.entry.key < 0 || (!contents.draws.empty() && contents.draws.back().key == r.entry.key))
            extras.push_back(r.offset);
        else
            contents.draws.push_back(r.entry);
    }
    // Sorting by offset keeps the extras in their file order.
    std::sort(extras.begin(), extras.end());
    for (std::size_t at : extras) {
        const auto raw = bytes.subspan(at, recordSize);
        contents.kept.insert(contents.kept.end(), raw.begin(), raw.end());
    }
    // An empty extended file leaves offset at the header size, 16, past a size of 0; the clamp
    // keeps the tail copy in bounds.
    offset = std::min(offset, bytes.size());
    contents.kept.insert(contents.kept.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                         bytes.end());
    return contents;
}

// Draws left unchanged since the load are not in changed, so the file's current version of them
// stays, even where another program has edited it.
std::vector<std::uint8_t> MergeHistoryChanges(const HistoryFileContents& file,
                                              const std::vector<DrawHistory::Entry>& baseline,
                                              const std::vector<DrawHistory::Entry>& current,
                                              const LotteryDef& def) {
    // All lists are key descending.
    auto find = [](const std::vector<DrawHistory::Entry>& list, int key) -> const DrawHistory::Entry* {
        // lower_bound with e.key > k searches a list in descending key order.
        auto it = std::lower_bound(list.begin(), list.end(), key,
                                   [](const DrawHistory::Entry& e, int k) { return e.key > k; });
        return it != list.end() && it->key == key ? &*it : nullptr;
    };
    std::vector<DrawHistory::Entry> changed;
    for (const auto& e : current) {
        const DrawHistory::Entry* before = find(baseline, e.key);
        if (!before || !(before->record == e.record)) changed.push_back(e);
    }
    std::vector<DrawHistory::Entry> out;
    out.reserve(file.draws.size() + changed.size());
    auto c = changed.begin();
    for (const auto& e : file.draws) {
        while (c != changed.end() && c->key > e.key) out.push_back(*c++);
        // A changed draw replaces the file's draw of the same key.
        if (c != changed.end() && c->key == e.key) {
            out.push_back(*c++);
            continue;
        }
        // Removed here since the load.
        if (find(baseline, e.key) && !find(current, e.key)) continue;
        out.push_back(e);
    }
    // Changed draws older than every file draw go at the end.
    out.insert(out.end(), c, changed.end());
    // The entries are already in DD/MM/YYYY, so no swap is wanted here.
    std::vector<std::uint8_t> bytes = WriteEntries(out, def, DateForm::DayFirst);
    bytes.insert(bytes.end(), file.kept.begin(), file.kept.end());
    return bytes;
}

std::vector<std::uint8_t> AddDrawsToHistoryFile(const HistoryFileContents& file,
                                                const std::vector<DrawHistory::Entry>& draws,
                                                const LotteryDef& def, int* added) {
    std::vector<DrawHistory::Entry> fresh;
    for (const auto& d : draws) {
        // Draws without a key are never added.
        if (d.key < 0) continue;
        const auto at = std::lower_bound(file.draws.begin(), file.draws.end(), d.key,
                                         [](const DrawHistory::Entry& e, int k) { return e.key > k; });
        if (at == file.draws.end() || at->key != d.key) fresh.push_back(d);
    }
    // The first of several draws of one key is the one taken.
    std::stable_sort(fresh.begin(), fresh.end(), KeyAfter);
    // Example: downloaded keys 5, 7, 5 with a file that holds 7 give fresh = 5, 5 and then just 5,
    // so *added is 1. The stable sort keeps the first 5 met.
    fresh.erase(std::unique(fresh.begin(), fresh.end(), [](const auto& a, const auto& b) { return a.key == b.key; }),
                fresh.end());
    if (added) *added = static_cast<int>(fresh.size());
    std::vector<DrawHistory::Entry> out;
    out.reserve(file.draws.size() + fresh.size());
    // fresh holds no key the file has, so the merge meets no ties and both inputs stay descending.
    std::merge(file.draws.begin(), file.draws.end(), fresh.begin(), fresh.end(), std::back_inserter(out), KeyAfter);
    std::vector<std::uint8_t> bytes = WriteEntries(out, def, DateForm::DayFirst);
    bytes.insert(bytes.end(), file.kept.begin(), file.kept.end());
    return bytes;
}

// Writes the whole history as held in memory: nothing from the current file is merged in, and no
// kept bytes are added.
std::vector<std::uint8_t> WriteHistoryRecords(const DrawHistory& history, const LotteryDef& def,
                                              DateForm form) {
    return WriteEntries(history.Entries(), def, form);
}

}  // namespace tessor
