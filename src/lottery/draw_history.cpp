/*
 * Keeps the held draws in a vector sorted by descending draw key, so position 1 is the entry with
 * the highest key and each lookup is a binary search through LowerBound. A single insert places
 * one entry at its search position. A batch insert filters, sorts and de-duplicates the new
 * entries, then merges them with the held ones in one pass. Positions returned and taken are
 * 1-based.
 */
#include "lottery/draw_history.h"

#include <algorithm>
#include <iterator>

namespace tessor {

namespace {
// Entries are held by key descending.
auto LowerBound(const std::vector<DrawHistory::Entry>& entries, int key) {
    // The comparator is inverted for the descending order, so the result is the first entry whose
    // key is not greater than key: the entry holding key, or the place where it would be inserted.
    return std::lower_bound(entries.begin(), entries.end(), key,
                            [](const DrawHistory::Entry& e, int k) { return e.key > k; });
}
}  // namespace

std::optional<std::size_t> DrawHistory::InsertDraw(const DrawRecord& record, DateForm form) {
    const int key = DrawKeyOf(record.DateText(), record.drawNumber, form);
    if (key < 0) return std::nullopt;
    auto it = LowerBound(m_entries, key);
    if (it != m_entries.end() && it->key == key) return std::nullopt;
    it = m_entries.insert(it, Entry{record, key});
    // The position is 1-based, as At and KeyAt expect.
    return static_cast<std::size_t>(it - m_entries.begin()) + 1;
}

std::size_t DrawHistory::InsertDraws(const std::vector<DrawRecord>& records, DateForm form) {
    std::vector<Entry> added;
    added.reserve(records.size());
    for (const auto& r : records) {
        const int key = DrawKeyOf(r.DateText(), r.drawNumber, form);
        // Find looks only at the held entries, which do not change during this loop, so repeats
        // within records itself are removed by the unique step below.
        if (key >= 0 && !Find(key)) added.push_back({r, key});
    }
    std::stable_sort(added.begin(), added.end(),
                     [](const Entry& a, const Entry& b) { return a.key > b.key; });
    // After the stable sort, equal keys keep their input order and unique keeps the first of them,
    // so a later repeat within records is the one dropped.
    added.erase(std::unique(added.begin(), added.end(),
                            [](const Entry& a, const Entry& b) { return a.key == b.key; }),
                added.end());
    std::vector<Entry> merged;
    merged.reserve(m_entries.size() + added.size());
    std::merge(m_entries.begin(), m_entries.end(), added.begin(), added.end(), std::back_inserter(merged),
               [](const Entry& a, const Entry& b) { return a.key > b.key; });
    m_entries = std::move(merged);
    return added.size();
}

std::optional<std::size_t> DrawHistory::Find(int key) const {
    auto it = LowerBound(m_entries, key);
    if (it == m_entries.end() || it->key != key) return std::nullopt;
    return static_cast<std::size_t>(it - m_entries.begin()) + 1;
}

void DrawHistory::RemoveAt(std::size_t position) {
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(position - 1));
}

void DrawHistory::SwapDateForm() {
    for (auto& e : m_entries) e.record.SetDate(SwapDayMonth(e.record.DateText()));
}

}  // namespace tessor
