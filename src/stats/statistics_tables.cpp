/*
 * Builds the counts behind the statistics. ComputeStatisticsTables clears every table, then walks
 * all held draws: counts come only from the first N (most recent), but history positions are
 * recorded over the whole history. It then derives each group's percentage and builds the pair and
 * triad tables. BuildTupleTable tallies each tuple in a flat counter array, keeps those drawn at
 * least twice, orders them by count, and looks up their history through per-draw number bit masks.
 * It orders each equal-count run by that history.
 */
#include "stats/statistics_tables.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <new>

#include <fmt/printf.h>

#include "stats/draw_signature.h"
#include "stats/messages.h"

namespace tessor {

std::string HistoryString(const DrawHistoryPositions& history) {
    std::string text;
    // Stops at Depth fields or at the first empty place. For example, {1, 4, 0, 0, 0} gives two
    // fields.
    for (int i = 0; i < DrawHistoryPositions::Depth && history.positions[i] != 0; ++i) {
        if (i) text += ' ';
        text += fmt::sprintf(msg::HistoryField, history.positions[i]);
    }
    return text;
}

const GroupStat& StatisticsTables::Group(int c, int group) const {
    // An out-of-range category or slot yields a shared zeroed entry instead of indexing past the
    // arrays.
    static const GroupStat none;
    const int slot = GroupSlot(c, group);
    if (c < 0 || c >= GroupCategoryCount || slot < 0 || slot >= MaxGroups) return none;
    return groups[c][slot];
}

namespace {

// The main numbers of a draw that can take part in a tuple: distinct, 1..highest, ascending.
int TupleNumbers(const DrawRecord& draw, int drawn, int highest, std::array<int, 6>& out) {
    int n = 0;
    for (int i = 0; i < std::clamp(drawn, 0, 6); ++i) {
        const int v = draw.numbers[i];
        // Numbers above 63 are dropped because tuple numbers become bit positions in 64-bit masks.
        if (v < 1 || v > highest || v > 63) continue;
        // Insertion into the sorted prefix, dropping a repeated number.
        int j = n;
        while (j > 0 && out[j - 1] > v) --j;
        // A repeated number would pair with itself, so it is skipped.
        if (j > 0 && out[j - 1] == v) continue;
        for (int m = n; m > j; --m) out[m] = out[m - 1];
        out[j] = v;
        ++n;
    }
    return n;
}

std::int64_t PairIndex(int x, int y) {
    // Numbers the pairs x < y from 1 upward: (1,2)=1, (1,3)=2, (2,3)=3, (1,4)=4. Index 0 stays
    // unused, which is why the counters get one extra entry.
    return x + std::int64_t(y - 1) * (y - 2) / 2;
}
std::int64_t TriadIndex(int x, int y, int z) {
    // Same scheme for x < y < z: (1,2,3)=1, (1,2,4)=2, (1,3,4)=3, (2,3,4)=4.
    return x + std::int64_t(y - 1) * (y - 2) / 2 + std::int64_t(z - 1) * (z - 2) * (z - 3) / 6;
}

struct Candidate {
    std::int32_t count;
    std::array<std::int32_t, 3> numbers;
};

// Missing positions sort after every present one.
int SortKey(int position) {
    return position == 0 ? INT_MAX : position;
}

bool EarlierHistory(const TupleStat& a, const TupleStat& b) {
    // Only the first four positions are compared. Full equality returns false, so the stable sort
    // keeps the earlier counter order.
    for (int i = 0; i < 4; ++i) {
        const int x = SortKey(a.history.positions[i]), y = SortKey(b.history.positions[i]);
        if (x != y) return x < y;
    }
    return false;
}

}  // namespace

bool BuildTupleTable(std::vector<TupleStat>& table, int size, const DrawHistory& history, int drawsInUse,
                     int highestNumber, int numbersDrawn, int limit, std::pmr::memory_resource* memory) {
    // Capped at 63 so every number fits a bit of a 64-bit mask.
    const int highest = std::clamp(highestNumber, 0, 63);
    drawsInUse = std::clamp(drawsInUse, 0, static_cast<int>(history.Count()));
    std::pmr::vector<std::int32_t> counters(memory);
    try {
        // A failure here returns before table.clear(), so the previous table survives.
        counters.assign(static_cast<std::size_t>(Combinations(size, highest) + 1), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // From here on a failure leaves only the entries already placed.
    table.clear();
    try {
        std::array<int, 6> nums{};
        for (int p = 1; p <= drawsInUse; ++p) {
            const int n = TupleNumbers(history.At(p), numbersDrawn, highest, nums);
            // nums is ascending, so b < c and a < b always give x < y < z as the index functions
            // need. Only the first drawsInUse draws are counted.
            for (int c = 1; c < n; ++c) {
                for (int b = 0; b < c; ++b) {
                    if (size == 2) {
                        ++counters[PairIndex(nums[b], nums[c])];
                        continue;
                    }
                    for (int a = 0; a < b; ++a) ++counters[TriadIndex(nums[a], nums[b], nums[c])];
                }
            }
        }

        // Every tuple drawn at least twice, by count and then in counter order (ascending index).
        std::pmr::vector<Candidate> candidates(memory);
        // Candidates are produced in ascending index order, and the stable sort by count keeps
        // that order within each count.
        if (size == 2) {
            for (int y = 2; y <= highest; ++y)
                for (int x = 1; x < y; ++x)
                    if (const int c = counters[PairIndex(x, y)]; c >= 2) candidates.push_back({c, {x, y, 0}});
        } else {
            for (int z = 3; z <= highest; ++z)
                for (int y = 2; y < z; ++y)
                    for (int x = 1; x < y; ++x)
                        if (const int c = counters[TriadIndex(x, y, z)]; c >= 2)
                            candidates.push_back({c, {x, y, z}});
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.count > b.count; });

        // Masks cover every draw held, not just those in use, because history positions span the
        // whole history.
        std::pmr::vector<std::uint64_t> masks(memory);
        masks.reserve(history.Count());
        for (std::size_t p = 1; p <= history.Count(); ++p)
            masks.push_back(NumberMask(history.At(p), numbersDrawn));

        table.reserve(static_cast<std::size_t>(std::max(0, limit)));
        std::pmr::vector<TupleStat> level(memory);
        std::size_t i = 0;
        // Each run of equal counts gets its histories and its EarlierHistory order before it is
        // placed, so the limit can cut a run part way.
        while (i < candidates.size() && static_cast<int>(table.size()) < limit) {
            const int count = candidates[i].count;
            level.clear();
            for (; i < candidates.size() && candidates[i].count == count; ++i) {
                TupleStat t;
                t.numbers = candidates[i].numbers;
                t.count = count;
                std::uint64_t want = 0;
                // Only the first `size` numbers enter the mask, so the 0 in a pair's third place
                // adds no bit.
                for (int k = 0; k < size; ++k) want |= std::uint64_t{1} << t.numbers[k];
                // Scans from the most recent draw (p 0 is position 1) until five positions are
                // found.
                for (std::size_t p = 0; p < masks.size() && !t.history.Full(); ++p)
                    if ((masks[p] & want) == want) t.history.Append(static_cast<int>(p + 1));
                level.push_back(t);
            }
            std::stable_sort(level.begin(), level.end(), EarlierHistory);
            for (const TupleStat& t : level) {
                if (static_cast<int>(table.size()) >= limit) break;
                table.push_back(t);
            }
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

TablesOutcome ComputeStatisticsTables(StatisticsTables& tables, const LotteryDef& def,
                                      const FilterCatalogue& catalogue, const DrawHistory& history,
                                      int drawsInUse, std::pmr::memory_resource* memory) {
    const int held = static_cast<int>(history.Count());
    // N is clamped; for example, 500 requested with 300 held gives 300.
    const int n = std::clamp(drawsInUse, 0, held);
    tables.drawsInUse = n;
    tables.drawsHeld = held;
    tables.numbers = {};
    tables.bonus = {};
    tables.groups = {};
    tables.pairs.clear();
    tables.triads.clear();
    TablesOutcome outcome;
    // With no draws in use every table stays empty and no tuple table is built, so no
    // out-of-memory flag is set.
    if (n == 0) return outcome;

    const int drawn = std::clamp(def.NumbersDrawn, 0, 6);
    // At most two bonus balls are read per draw.
    const int bonusBalls = std::clamp(def.BonusBallsDrawn, 0, 2);
    for (int i = 1; i <= held; ++i) {
        const DrawRecord& draw = history.At(i);
        // Only the first n draws add to counts, but every draw held adds a history position.
        const bool inUse = i <= n;
        const auto note = [&](NumberStat& s) {
            if (inUse) ++s.count;
            s.history.Append(i);
        };
        for (int j = 0; j < drawn; ++j) {
            const int v = draw.numbers[j];
            if (v >= 1 && v <= 100) note(tables.numbers[v]);
        }
        for (int j = 0; j < bonusBalls; ++j) {
            const int v = draw.bonus[j];
            if (v >= 1 && v <= 100) note(tables.bonus[v]);
        }
        const DrawSignature sig = SignatureOf(catalogue, history, static_cast<std::size_t>(i));
        for (int c = 0; c < GroupCategoryCount; ++c) {
            // A negative signature entry means the draw falls in no group of that category.
            const int slot = sig[c] < 0 ? -1 : GroupSlot(c, sig[c]);
            if (slot < 0 || slot >= MaxGroups) continue;
            GroupStat& g = tables.groups[c][slot];
            if (inUse) ++g.count;
            g.history.Append(i);
        }
    }
    for (auto& row : tables.groups)
        for (GroupStat& g : row) g.percent = static_cast<float>(g.count * 100) / static_cast<float>(n);

    // The triad table is built even when the pair table ran out of memory; each failure is
    // reported on its own.
    outcome.pairsOutOfMemory =
        !BuildTupleTable(tables.pairs, 2, history, n, def.HighestNumber, drawn, TupleTableLimit, memory);
    outcome.triadsOutOfMemory =
        !BuildTupleTable(tables.triads, 3, history, n, def.HighestNumber, drawn, TupleTableLimit, memory);
    return outcome;
}

}  // namespace tessor
