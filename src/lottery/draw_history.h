#pragma once
// The draws held for the current lottery, most recent first, ordered by DrawKey.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "lottery/draw_record.h"

namespace tessor {

class DrawHistory {
public:
    struct Entry {
        DrawRecord record;
        int key = -1;
    };

    std::size_t Count() const { return m_entries.size(); }
    bool Empty() const { return m_entries.empty(); }
    // Position 1 is the most recent draw.
    const DrawRecord& At(std::size_t position) const { return m_entries.at(position - 1).record; }
    DrawRecord& At(std::size_t position) { return m_entries.at(position - 1).record; }
    int KeyAt(std::size_t position) const { return m_entries.at(position - 1).key; }
    const std::vector<Entry>& Entries() const { return m_entries; }

    // Inserts at its place by key; none (list unchanged) without a key or when the key is already held.
    std::optional<std::size_t> InsertDraw(const DrawRecord& record, DateForm form);
    // Inserts many draws at once (one merge instead of a shift per draw); draws without a key, with a key
    // already held, or repeating a key of an earlier draw of the list are left out. Returns how many
    // were inserted.
    std::size_t InsertDraws(const std::vector<DrawRecord>& records, DateForm form);
    // Position of the draw with this key, if held.
    std::optional<std::size_t> Find(int key) const;
    void RemoveAt(std::size_t position);
    void Clear() { m_entries.clear(); }

    // Rewrites every date from one form to the other (the keys stay as they are).
    void SwapDateForm();

private:
    std::vector<Entry> m_entries;  // key descending
};

}  // namespace tessor
