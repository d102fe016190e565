#pragma once
// The container of every list of lines: a ring of 10000-line chunks. Appending touches one chunk and
// allocates only once per 10000 lines; a cleared list may keep its chunks for the next fill. A list that
// grows large takes its chunks from big pieces backed by huge pages (see LineSlab in the source).

#include <cstdint>
#include <iterator>
#include <span>

#include "build/line.h"

namespace tessor {

struct LineSlab;

struct LineChunk {
    static constexpr std::int32_t Capacity = 10000;

    // Only [first, end) are live; the other entries are not initialised.
    Line lines[Capacity];
    std::int32_t first;
    std::int32_t end;
    LineChunk* next;
    LineChunk* prev;
    LineSlab* slab;  // the big piece it was cut from; null for a chunk allocated on its own
};

// What an ordered insertion did.
enum class InsertResult { Inserted, Duplicate, OutOfMemory };

class LineList {
    template <bool Const>
    class Iter;

  public:
    using iterator = Iter<false>;
    using const_iterator = Iter<true>;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    LineList() = default;
    ~LineList();
    LineList(LineList&& other) noexcept;
    LineList& operator=(LineList&& other) noexcept;
    // Copies can fail for want of memory: use CopyFrom.
    LineList(const LineList&) = delete;
    LineList& operator=(const LineList&) = delete;

    std::int64_t Count() const { return m_count; }
    bool Empty() const { return m_count == 0; }

    // Empties the list. With keepCapacity the chunks stay allocated (and their pages touched) for the next
    // fill; otherwise they are freed.
    void Clear(bool keepCapacity = false);
    // Frees the chunks a cleared list kept.
    void ReleaseSpare();
    // Makes sure chunks for at least `lines` lines exist (held as spare until used); false when memory
    // ran out (what was allocated stays).
    bool Reserve(std::int64_t lines);

    // Adds a line at the end. False only when a new chunk was needed and could not be allocated (the
    // caller shows "Out of memory."); the list is then unchanged.
    [[nodiscard]] bool Append(const Line& line) {
        LineChunk* tail = m_tail;
        if (tail != nullptr) {
            const std::int32_t end = tail->end;
            if (end < LineChunk::Capacity) {
                // The byte store of the line may alias anything, so it comes last.
                tail->end = end + 1;
                ++m_count;
                tail->lines[end] = line;
                return true;
            }
        }
        return AppendToNewChunk(line);
    }

    // Removes the first line; nothing happens when the list is empty. A chunk emptied at the front is
    // unlinked when another chunk follows it.
    void PopFront();

    // Not on an empty list.
    const Line& Front() const { return m_head->lines[m_head->first]; }
    const Line& Back() const { return m_tail->lines[m_tail->end - 1]; }

    // Clears this list, then appends every line of other in order. False when memory ran out; the lines
    // copied so far stay.
    [[nodiscard]] bool CopyFrom(const LineList& other);
    // This list receives the other's chunks and count; the other is left empty. Lines held here before are
    // dropped.
    void TakeOver(LineList& other);

    // Ascending line order. Needs a temporary copy of the lines; when that cannot be had it falls back to
    // SortInPlace, which needs no memory.
    void Sort();
    void SortInPlace();
    bool IsSorted() const;

    // Inserts the line at its place in line order, searching from the newest line backward. An equal line
    // already present refuses the insertion; so does a failed allocation (list unchanged).
    [[nodiscard]] InsertResult InsertInOrder(const Line& line);

    // Lines up to this many chunks may be allocated at once (spare ones included); an allocation beyond it
    // fails as if memory had run out. Lets the out-of-memory paths be exercised; unlimited by default.
    void SetChunkLimit(std::int64_t chunks) { m_chunkLimit = chunks; }
    std::int64_t ChunkLimit() const { return m_chunkLimit; }
    std::int64_t ChunksAllocated() const { return m_allocated; }

    // The live lines as contiguous runs, first to last.
    template <class F>
    void ForEachRun(F&& f) const {
        if (m_count == 0) return;
        const LineChunk* c = m_head;
        do {
            if (c->end > c->first) f(std::span<const Line>(c->lines + c->first, c->lines + c->end));
            c = c->next;
        } while (c != m_head);
    }
    template <class F>
    void ForEachRun(F&& f) {
        if (m_count == 0) return;
        LineChunk* c = m_head;
        do {
            if (c->end > c->first) f(std::span<Line>(c->lines + c->first, c->lines + c->end));
            c = c->next;
        } while (c != m_head);
    }
    // Every line from the first to the last.
    template <class F>
    void ForEach(F&& f) const {
        ForEachRun([&](std::span<const Line> run) {
            for (const Line& line : run) f(line);
        });
    }
    // Every line from the last to the first.
    template <class F>
    void ForEachBackward(F&& f) const {
        if (m_count == 0) return;
        const LineChunk* c = m_tail;
        for (;;) {
            for (std::int32_t i = c->end; i-- > c->first;) f(c->lines[i]);
            if (c == m_head) break;
            c = c->prev;
        }
    }

    iterator begin() { return iterator(this, m_count ? m_head : nullptr, m_count ? m_head->first : 0); }
    iterator end() { return iterator(this, nullptr, 0); }
    const_iterator begin() const {
        return const_iterator(this, m_count ? m_head : nullptr, m_count ? m_head->first : 0);
    }
    const_iterator end() const { return const_iterator(this, nullptr, 0); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    reverse_iterator rend() { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

  private:
    // A bidirectional iterator over the live slots. The end position has no chunk; stepping back from it
    // reaches the tail's last line.
    template <bool Const>
    class Iter {
        using ListPtr = std::conditional_t<Const, const LineList*, LineList*>;

      public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = Line;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<Const, const Line*, Line*>;
        using reference = std::conditional_t<Const, const Line&, Line&>;

        Iter() = default;
        Iter(ListPtr list, LineChunk* chunk, std::int32_t index)
            : m_list(list), m_chunk(chunk), m_index(index) {}
        operator Iter<true>() const { return Iter<true>(m_list, m_chunk, m_index); }

        reference operator*() const { return m_chunk->lines[m_index]; }
        pointer operator->() const { return &m_chunk->lines[m_index]; }
        Iter& operator++() {
            if (++m_index == m_chunk->end) {
                m_chunk = m_chunk->next;
                if (m_chunk == m_list->m_head) {
                    m_chunk = nullptr;
                    m_index = 0;
                } else {
                    m_index = m_chunk->first;
                }
            }
            return *this;
        }
        Iter operator++(int) {
            Iter old = *this;
            ++*this;
            return old;
        }
        Iter& operator--() {
            if (m_chunk == nullptr) {
                m_chunk = m_list->m_tail;
                m_index = m_chunk->end - 1;
            } else if (m_index == m_chunk->first) {
                m_chunk = m_chunk->prev;
                m_index = m_chunk->end - 1;
            } else {
                --m_index;
            }
            return *this;
        }
        Iter operator--(int) {
            Iter old = *this;
            --*this;
            return old;
        }
        friend bool operator==(const Iter& a, const Iter& b) {
            return a.m_chunk == b.m_chunk && a.m_index == b.m_index;
        }

      private:
        ListPtr m_list = nullptr;
        LineChunk* m_chunk = nullptr;
        std::int32_t m_index = 0;
    };

    LineChunk* NewChunk();            // from the spare chunks or the system; null when memory ran out
    LineChunk* AllocateChunk();       // from the system (a big list takes a slab, the rest goes spare)
    void RecycleChunk(LineChunk* c);  // to the spare chunks
    void FreeChunk(LineChunk* c);
    bool AppendToNewChunk(const Line& line);
    void LinkAfter(LineChunk* c, LineChunk* where);
    bool InsertAt(LineChunk* c, std::int32_t at, const Line& line);

    LineChunk* m_head = nullptr;  // first chunk of the ring; its prev is the tail
    LineChunk* m_tail = nullptr;  // receives appended lines
    std::int64_t m_count = 0;
    LineChunk* m_spare = nullptr;  // chunks kept by Clear(true) or Reserve, linked through next
    std::int64_t m_spareCount = 0;
    std::int64_t m_allocated = 0;  // chunks owned, spare ones included
    std::int64_t m_chunkLimit = -1;
};

}  // namespace tessor
