/*
 * Merges two line lists in ascending order into a fresh list, then gives that list's chunks to
 * `into` only when every append succeeded.
 */
#include "build/line_merge.h"

namespace tessor {

bool MergeLines(LineList& into, LineList& added, std::int64_t* linesAdded) {
    if (!into.IsSorted()) into.Sort();
    if (!added.IsSorted()) added.Sort();
    LineList merged;
    merged.SetChunkLimit(into.ChunkLimit());
    bool ok = true;
    auto take = [&](const Line& line) {
        // Both inputs are sorted, so comparing with the last kept line drops repeats from either
        // side.
        if (ok && (merged.Empty() || merged.Back() != line)) ok = merged.Append(line);
    };
    auto a = into.cbegin(), aEnd = into.cend();
    auto b = added.cbegin(), bEnd = added.cend();
    while (ok && a != aEnd && b != bEnd) {
        if (*b < *a)
            take(*b++);
        else
            take(*a++);
    }
    for (; ok && a != aEnd; ++a) take(*a);
    for (; ok && b != bEnd; ++b) take(*b);
    if (!ok) return false;
    // Computed before TakeOver, which replaces into's count.
    if (linesAdded) *linesAdded = merged.Count() - into.Count();
    into.TakeOver(merged);
    return true;
}

}  // namespace tessor
