#include "build/line_list.h"

#include <sys/mman.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace tessor {

// A big piece of memory cut into chunks. A fresh list of millions of lines otherwise takes one page fault
// per 4 KB it fills, which costs many times the filling itself; a slab is asked for in huge pages, so a
// build faults once per 2 MB. The slab goes back to the system with its last chunk; the pages of a chunk
// freed before that are given back at once, so a list holds little more than 8 bytes per line.
struct LineSlab {
    std::atomic<int> live{0};  // chunks not yet freed
    void* base = nullptr;
    std::size_t bytes = 0;
};

namespace {
constexpr std::int32_t Cap = LineChunk::Capacity;

constexpr std::size_t HugePage = std::size_t{1} << 21;
constexpr std::size_t SlabBytes = 4 * HugePage;
constexpr int ChunksPerSlab = int(SlabBytes / sizeof(LineChunk));
// A list takes slabs once it holds this many chunks: small lists keep to single chunks.
constexpr std::int64_t SlabFromChunks = 16;
constexpr std::size_t PageSize = 4096;

// A slab of ChunksPerSlab chunks (their links not set), aligned to huge pages; null when the system
// has no memory for it.
LineSlab* NewSlab() {
    auto* slab = new (std::nothrow) LineSlab;
    if (slab == nullptr) return nullptr;
    // Room to align the start to a huge page; what is left over on either side is handed back.
    void* raw =
        ::mmap(nullptr, SlabBytes + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) {
        delete slab;
        return nullptr;
    }
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + HugePage - 1) & ~(HugePage - 1);
    if (aligned > start) ::munmap(raw, aligned - start);
    const std::uintptr_t tail = aligned + SlabBytes, end = start + SlabBytes + HugePage;
    if (end > tail) ::munmap(reinterpret_cast<void*>(tail), end - tail);
    slab->base = reinterpret_cast<void*>(aligned);
    slab->bytes = SlabBytes;
#ifdef MADV_HUGEPAGE
    ::madvise(slab->base, slab->bytes, MADV_HUGEPAGE);
#endif
    return slab;
}

LineChunk* SlabChunk(LineSlab* slab, int i) {
    return reinterpret_cast<LineChunk*>(static_cast<char*>(slab->base) + std::size_t(i) * sizeof(LineChunk));
}

bool KeyLess(const Line& a, const Line& b) {
    return a.Key() < b.Key();
}

// Room for n keys. Large buffers are asked for in huge pages where the system offers them: a sort of a
// few million lines otherwise spends most of its time faulting in fresh pages.
class KeyBuffer {
  public:
    explicit KeyBuffer(std::size_t n) {
        if (n == 0) return;
        constexpr std::size_t huge = std::size_t{1} << 21;
        const std::size_t bytes = n * sizeof(std::uint64_t);
        if (bytes >= huge) {
            m_keys = static_cast<std::uint64_t*>(std::aligned_alloc(huge, (bytes + huge - 1) / huge * huge));
#ifdef MADV_HUGEPAGE
            if (m_keys) ::madvise(m_keys, bytes, MADV_HUGEPAGE);
#endif
        } else {
            m_keys = static_cast<std::uint64_t*>(std::malloc(bytes));
        }
    }
    KeyBuffer(const KeyBuffer&) = delete;
    KeyBuffer& operator=(const KeyBuffer&) = delete;
    ~KeyBuffer() {
        Release();
    }
    void Release() {
        std::free(m_keys);
        m_keys = nullptr;
    }

    explicit operator bool() const {
        return m_keys != nullptr;
    }
    std::uint64_t* get() const {
        return m_keys;
    }
    std::uint64_t& operator[](std::size_t i) const {
        return m_keys[i];
    }

  private:
    std::uint64_t* m_keys = nullptr;
};

// LSD radix sort of n keys, one byte per pass; bytes that all keys share are skipped (the bonus bytes of
// a freshly built list, byte 5 of a 5-number lottery). Returns the buffer that holds the result.
std::uint64_t* RadixSort(std::uint64_t* keys, std::uint64_t* scratch, std::size_t n) {
    std::array<std::array<std::size_t, 256>, 8> counts{};
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t k = keys[i];
        for (int b = 0; b < 8; ++b) ++counts[b][(k >> (8 * b)) & 0xff];
    }
    std::uint64_t* from = keys;
    std::uint64_t* to = scratch;
    for (int b = 0; b < 8; ++b) {
        auto& c = counts[b];
        if (c[(from[0] >> (8 * b)) & 0xff] == n) continue;
        std::size_t sum = 0;
        for (auto& slot : c) {
            const std::size_t v = slot;
            slot = sum;
            sum += v;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t k = from[i];
            to[c[(k >> (8 * b)) & 0xff]++] = k;
        }
        std::swap(from, to);
    }
    return from;
}
}  // namespace

LineList::~LineList() {
    Clear(false);
    ReleaseSpare();
}

LineList::LineList(LineList&& other) noexcept {
    *this = std::move(other);
}

LineList& LineList::operator=(LineList&& other) noexcept {
    if (this == &other) return *this;
    Clear(false);
    ReleaseSpare();
    m_head = std::exchange(other.m_head, nullptr);
    m_tail = std::exchange(other.m_tail, nullptr);
    m_count = std::exchange(other.m_count, 0);
    m_spare = std::exchange(other.m_spare, nullptr);
    m_spareCount = std::exchange(other.m_spareCount, 0);
    m_allocated = std::exchange(other.m_allocated, 0);
    m_chunkLimit = other.m_chunkLimit;
    return *this;
}

LineChunk* LineList::NewChunk() {
    LineChunk* c = m_spare;
    if (c != nullptr) {
        m_spare = c->next;
        --m_spareCount;
    } else {
        c = AllocateChunk();
        if (c == nullptr) return nullptr;
    }
    c->first = 0;
    c->end = 0;
    c->next = c;
    c->prev = c;
    return c;
}

LineChunk* LineList::AllocateChunk() {
    if (m_chunkLimit >= 0 && m_allocated >= m_chunkLimit) return nullptr;
    if (m_chunkLimit < 0 && m_allocated >= SlabFromChunks) {
        if (LineSlab* slab = NewSlab()) {
            slab->live = ChunksPerSlab;
            m_allocated += ChunksPerSlab;
            for (int i = ChunksPerSlab - 1; i >= 1; --i) {
                LineChunk* spare = SlabChunk(slab, i);
                spare->slab = slab;
                RecycleChunk(spare);
            }
            LineChunk* c = SlabChunk(slab, 0);
            c->slab = slab;
            return c;
        }
        // No slab to be had: a single chunk may still fit.
    }
    // Raw storage: the slots are written before they are read, so nothing is cleared here (clearing
    // would touch every page of the chunk twice).
    auto* c = static_cast<LineChunk*>(std::malloc(sizeof(LineChunk)));
    if (c == nullptr) return nullptr;
    c->slab = nullptr;
    ++m_allocated;
    return c;
}

void LineList::RecycleChunk(LineChunk* c) {
    c->next = m_spare;
    m_spare = c;
    ++m_spareCount;
}

void LineList::FreeChunk(LineChunk* c) {
    --m_allocated;
    LineSlab* slab = c->slab;
    if (slab == nullptr) {
        std::free(c);
        return;
    }
    if (slab->live.fetch_sub(1) == 1) {
        ::munmap(slab->base, slab->bytes);
        delete slab;
        return;
    }
    // The whole pages inside the chunk go back now (its first and last page may hold neighbours).
    const auto from = (reinterpret_cast<std::uintptr_t>(c) + PageSize - 1) & ~(PageSize - 1);
    const auto to = (reinterpret_cast<std::uintptr_t>(c) + sizeof(LineChunk)) & ~(PageSize - 1);
    if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

void LineList::LinkAfter(LineChunk* c, LineChunk* where) {
    c->prev = where;
    c->next = where->next;
    where->next->prev = c;
    where->next = c;
    if (where == m_tail) m_tail = c;
}

void LineList::Clear(bool keepCapacity) {
    if (m_head != nullptr) {
        LineChunk* c = m_head;
        do {
            LineChunk* next = c->next;
            if (keepCapacity) {
                RecycleChunk(c);
            } else {
                FreeChunk(c);
            }
            c = next;
        } while (c != m_head);
    }
    m_head = m_tail = nullptr;
    m_count = 0;
}

void LineList::ReleaseSpare() {
    while (m_spare != nullptr) {
        LineChunk* next = m_spare->next;
        FreeChunk(m_spare);
        m_spare = next;
    }
    m_spareCount = 0;
}

bool LineList::Reserve(std::int64_t lines) {
    std::int64_t room = m_spareCount * Cap + (m_tail != nullptr ? Cap - m_tail->end : 0);
    while (m_count + room < lines) {
        const std::int64_t spareBefore = m_spareCount;
        LineChunk* c = AllocateChunk();
        if (c == nullptr) return false;
        RecycleChunk(c);
        room += (m_spareCount - spareBefore) * Cap;
    }
    return true;
}

bool LineList::AppendToNewChunk(const Line& line) {
    LineChunk* c = NewChunk();
    if (c == nullptr) return false;
    if (m_head == nullptr) {
        m_head = m_tail = c;
    } else {
        LinkAfter(c, m_tail);
    }
    c->lines[0] = line;
    c->end = 1;
    ++m_count;
    return true;
}

void LineList::PopFront() {
    if (m_count == 0) return;
    LineChunk* h = m_head;
    ++h->first;
    --m_count;
    if (h->first < h->end) return;
    if (h->next != h) {
        // The next chunk becomes the first one; the tail stays where it was.
        LineChunk* next = h->next;
        next->prev = m_tail;
        m_tail->next = next;
        m_head = next;
        FreeChunk(h);
    } else {
        h->first = h->end = 0;
    }
}

bool LineList::CopyFrom(const LineList& other) {
    if (&other == this) return true;
    Clear(true);
    bool ok = true;
    other.ForEachRun([&](std::span<const Line> run) {
        for (const Line& line : run) {
            if (!ok) return;
            ok = Append(line);
        }
    });
    return ok;
}

void LineList::TakeOver(LineList& other) {
    if (&other == this) return;
    Clear(false);
    std::int64_t chunks = 0;
    if (other.m_head != nullptr) {
        const LineChunk* c = other.m_head;
        do {
            ++chunks;
            c = c->next;
        } while (c != other.m_head);
    }
    m_head = std::exchange(other.m_head, nullptr);
    m_tail = std::exchange(other.m_tail, nullptr);
    m_count = std::exchange(other.m_count, 0);
    m_allocated += chunks;
    other.m_allocated -= chunks;
}

bool LineList::IsSorted() const {
    if (m_count < 2) return true;
    bool sorted = true;
    std::uint64_t previous = 0;
    ForEachRun([&](std::span<const Line> run) {
        if (!sorted) return;
        for (const Line& line : run) {
            const std::uint64_t k = line.Key();
            if (k < previous) {
                sorted = false;
                return;
            }
            previous = k;
        }
    });
    return sorted;
}

void LineList::Sort() {
    if (m_count < 2) return;
    // Lists to be sorted are often made of a few ascending runs (a loaded set added to the lines held, the
    // passes of a reduced build): those are merged; anything else is radix sorted.
    constexpr std::size_t MaxRuns = 64;
    std::array<std::size_t, MaxRuns + 1> runStart{};
    std::size_t runs = 1;
    {
        std::size_t i = 0;
        std::uint64_t previous = 0;
        ForEachRun([&](std::span<const Line> run) {
            if (runs > MaxRuns) return;
            for (const Line& line : run) {
                const std::uint64_t k = line.Key();
                if (k < previous) {
                    if (runs == MaxRuns) {
                        ++runs;
                        return;
                    }
                    runStart[runs++] = i;
                }
                previous = k;
                ++i;
            }
        });
    }
    if (runs == 1) return;

    const auto n = static_cast<std::size_t>(m_count);
    KeyBuffer keys(n);
    KeyBuffer scratch(keys ? n : 0);
    if (!keys || !scratch) {
        // Without room for the keys, the sort that needs none.
        keys.Release();
        SortInPlace();
        return;
    }
    std::size_t i = 0;
    ForEachRun([&](std::span<const Line> run) {
        for (const Line& line : run) keys[i++] = line.Key();
    });
    const std::uint64_t* sorted;
    if (runs <= MaxRuns) {
        std::uint64_t* from = keys.get();
        std::uint64_t* to = scratch.get();
        runStart[runs] = n;
        while (runs > 1) {
            std::size_t merged = 0;
            for (std::size_t r = 0; r < runs; r += 2) {
                const std::size_t a = runStart[r];
                const std::size_t b = runStart[std::min(r + 1, runs)];
                const std::size_t c = runStart[std::min(r + 2, runs)];
                std::merge(from + a, from + b, from + b, from + c, to + a);
                runStart[merged++] = a;
            }
            runStart[merged] = n;
            runs = merged;
            std::swap(from, to);
        }
        sorted = from;
    } else {
        sorted = RadixSort(keys.get(), scratch.get(), n);
    }
    i = 0;
    ForEachRun([&](std::span<Line> run) {
        for (Line& line : run) line = Line::FromKey(sorted[i++]);
    });
}

void LineList::SortInPlace() {
    if (m_count < 2) return;
    // Each chunk is sorted where it lies, then neighbouring runs of chunks are merged, doubling the run
    // length each round. std::inplace_merge uses a buffer when it can get one and merges without one
    // otherwise, so this never needs memory to succeed.
    std::int64_t chunks = 0;
    LineChunk* c = m_head;
    do {
        std::sort(c->lines + c->first, c->lines + c->end, KeyLess);
        ++chunks;
        c = c->next;
    } while (c != m_head);
    // Chunks past the end of the ring are shown as null, the end of iteration.
    auto advance = [&](LineChunk* from, std::int64_t steps) -> LineChunk* {
        for (; from != nullptr && steps > 0; --steps) from = from->next == m_head ? nullptr : from->next;
        return from;
    };
    auto at = [&](LineChunk* chunk) { return chunk ? iterator(this, chunk, chunk->first) : end(); };
    for (std::int64_t width = 1; width < chunks; width *= 2) {
        LineChunk* left = m_head;
        while (left != nullptr) {
            LineChunk* middle = advance(left, width);
            if (middle == nullptr) break;
            LineChunk* right = advance(middle, width);
            std::inplace_merge(at(left), at(middle), at(right), KeyLess);
            left = right;
        }
    }
}

InsertResult LineList::InsertInOrder(const Line& line) {
    if (m_count == 0) return Append(line) ? InsertResult::Inserted : InsertResult::OutOfMemory;
    const std::uint64_t key = line.Key();
    LineChunk* c = m_tail;
    std::int32_t i = c->end - 1;
    for (;;) {
        const std::uint64_t k = c->lines[i].Key();
        if (k == key) return InsertResult::Duplicate;
        if (k < key) break;
        if (i > c->first) {
            --i;
        } else if (c != m_head) {
            c = c->prev;
            i = c->end - 1;
        } else {
            // Smaller than every line: it goes first.
            return InsertAt(m_head, m_head->first, line) ? InsertResult::Inserted : InsertResult::OutOfMemory;
        }
    }
    if (c == m_tail && i + 1 == c->end) {
        return Append(line) ? InsertResult::Inserted : InsertResult::OutOfMemory;
    }
    return InsertAt(c, i + 1, line) ? InsertResult::Inserted : InsertResult::OutOfMemory;
}

bool LineList::InsertAt(LineChunk* c, std::int32_t at, const Line& line) {
    if (at == c->first && c->first > 0) {
        c->lines[--c->first] = line;
    } else if (c->end < Cap) {
        std::memmove(c->lines + at + 1, c->lines + at, sizeof(Line) * static_cast<std::size_t>(c->end - at));
        c->lines[at] = line;
        ++c->end;
    } else if (c->first > 0) {
        std::memmove(c->lines + c->first - 1, c->lines + c->first,
                     sizeof(Line) * static_cast<std::size_t>(at - c->first));
        --c->first;
        c->lines[at - 1] = line;
    } else {
        // A full chunk: a new chunk after it takes its upper half, and the line goes into whichever half
        // its place lies in.
        LineChunk* n = NewChunk();
        if (n == nullptr) return false;
        LinkAfter(n, c);
        constexpr std::int32_t half = Cap / 2;
        std::memcpy(n->lines, c->lines + half, sizeof(Line) * (Cap - half));
        n->end = Cap - half;
        c->end = half;
        return at <= half ? InsertAt(c, at, line) : InsertAt(n, at - half, line);
    }
    ++m_count;
    return true;
}

}  // namespace tessor
