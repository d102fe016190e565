#include "stats/winning_filters.h"

#include <algorithm>
#include <bit>
#include <new>
#include <unordered_set>

#include <fmt/printf.h>

#include "lottery/messages.h"
#include "lottery/popcount.h"
#include "stats/messages.h"

namespace tessor {

namespace {

// A signature as a bit set over (category, group slot): two signatures agree in a category exactly
// where both have the same bit, so a candidate is the AND of two draws and its matches with a draw are
// the bits it shares with it.
struct GroupBits {
    std::array<std::uint64_t, 4> w{};
    friend bool operator==(const GroupBits&, const GroupBits&) = default;
};

struct GroupBitsHash {
    std::size_t operator()(const GroupBits& b) const {
        std::uint64_t h = 0x9e3779b97f4a7c15ull;
        for (std::uint64_t x : b.w) h = (h ^ x) * 0x100000001b3ull + (h >> 29);
        return static_cast<std::size_t>(h);
    }
};

GroupBits BitsOf(const DrawSignature& sig) {
    GroupBits bits;
    for (int c = 0; c < GroupCategoryCount; ++c) {
        if (sig[c] < 0) continue;
        const int slot = GroupSlot(c, sig[c]);
        if (slot < 0 || slot >= MaxGroups) continue;
        const int bit = c * MaxGroups + slot;
        bits.w[bit / 64] |= std::uint64_t{1} << (bit % 64);
    }
    return bits;
}

GroupBits And(const GroupBits& a, const GroupBits& b) {
    GroupBits r;
    for (int i = 0; i < 4; ++i) r.w[i] = a.w[i] & b.w[i];
    return r;
}

int Count(const GroupBits& b) {
    return std::popcount(b.w[0]) + std::popcount(b.w[1]) + std::popcount(b.w[2]) + std::popcount(b.w[3]);
}

// Larger sets first, then larger coverage, then the covered positions in order, smaller first.
bool GoesBefore(const WinningFilterSet& a, const WinningFilterSet& b) {
    if (a.filterCount != b.filterCount) return a.filterCount > b.filterCount;
    if (a.covered != b.covered) return a.covered > b.covered;
    return a.positions < b.positions;
}

// The draws as columns: for each (category, group slot) bit, the set of draws (bit d = the draw at position
// d + 1) in that group. A candidate's matches with every draw at once are then the sum of its columns,
// added bit-sliced: five planes hold each draw's count (at most 22) in binary.
class DrawColumns {
  public:
    explicit DrawColumns(const std::vector<GroupBits>& draws)
        : m_draws(static_cast<int>(draws.size())),
          m_words((draws.size() + 63) / 64),
          m_columns(static_cast<std::size_t>(GroupCategoryCount * MaxGroups) * m_words, 0),
          m_planes(5 * m_words, 0),
          m_through(m_words, 0) {
        for (std::size_t d = 0; d < draws.size(); ++d)
            for (int bit = 0; bit < GroupCategoryCount * MaxGroups; ++bit)
                if (draws[d].w[bit / 64] >> (bit % 64) & 1)
                    m_columns[bit * m_words + d / 64] |= std::uint64_t{1} << (d % 64);
    }

    // Counts the draws that miss between minFail and allowFail of the candidate's `size` categories and notes
    // the first five of them.
    void Cover(const GroupBits& candidate, int size, int minFail, int allowFail, WinningFilterSet& set) {
        const int low = std::max(size - allowFail, 0), high = size - minFail;  // matches let through
        if (low > high) return;
        std::fill(m_planes.begin(), m_planes.end(), 0);
        if (low == size) {
            // Every category must match: the draws in all of the candidate's columns.
            std::fill(m_through.begin(), m_through.end(), ~std::uint64_t{0});
            ForEachColumn(candidate, [&](const std::uint64_t* column) {
                for (std::size_t i = 0; i < m_words; ++i) m_through[i] &= column[i];
            });
        } else {
            ForEachColumn(candidate, [&](const std::uint64_t* column) {
                for (std::size_t i = 0; i < m_words; ++i) {
                    std::uint64_t carry = column[i];
                    for (int j = 0; j < 5 && carry; ++j) {
                        std::uint64_t& plane = m_planes[j * m_words + i];
                        const std::uint64_t next = plane & carry;
                        plane ^= carry;
                        carry = next;
                    }
                }
            });
            for (std::size_t i = 0; i < m_words; ++i)
                m_through[i] = ~LessThan(low, i) & LessThan(high + 1, i);
        }
        if (m_draws % 64) m_through[m_words - 1] &= (std::uint64_t{1} << (m_draws % 64)) - 1;
        for (std::size_t i = 0; i < m_words; ++i) {
            std::uint64_t word = m_through[i];
            set.covered += std::popcount(word);
            for (; word && set.positions[4] == 0; word &= word - 1) {
                const int position = static_cast<int>(i * 64) + std::countr_zero(word) + 1;
                *std::find(set.positions.begin(), set.positions.end(), 0) = position;
            }
        }
    }

  private:
    template <class Fn>
    void ForEachColumn(const GroupBits& candidate, Fn fn) const {
        for (int w = 0; w < 4; ++w)
            for (std::uint64_t word = candidate.w[w]; word; word &= word - 1)
                fn(&m_columns[static_cast<std::size_t>(w * 64 + std::countr_zero(word)) * m_words]);
    }

    // The draws of word i whose count is below k.
    std::uint64_t LessThan(int k, std::size_t i) const {
        if (k <= 0) return 0;
        if (k >= 32) return ~std::uint64_t{0};
        std::uint64_t less = 0, equal = ~std::uint64_t{0};
        for (int j = 4; j >= 0; --j) {
            const std::uint64_t plane = m_planes[j * m_words + i];
            if (k >> j & 1) {
                less |= equal & ~plane;
                equal &= plane;
            } else {
                equal &= ~plane;
            }
        }
        return less;
    }

    int m_draws;
    std::size_t m_words;
    std::vector<std::uint64_t> m_columns, m_planes, m_through;
};

}  // namespace

int WinningFilterThreshold(int filterCount, int draws) {
    int t = (11 - filterCount) + draws / 101 + 2;
    switch (filterCount) {
        case 3:
            t += draws / 21;
            break;
        case 4:
            t += draws / 31;
            break;
        case 5:
            t += draws / 51;
            break;
        case 6:
            t += draws / 81;
            break;
        case 7:
            t += draws / 121;
            break;
        case 8:
            t += draws / 171;
            break;
        default:
            break;
    }
    return t;
}

namespace {

WinningFilterResult SearchWinningFilterSets(std::span<const DrawSignature> signatures, int allowFail,
                                            int minFail) {
    WinningFilterResult result;
    const int w = static_cast<int>(signatures.size());
    if (w < 2) return result;
    try {
        std::vector<GroupBits> bits;
        bits.reserve(signatures.size());
        for (const DrawSignature& s : signatures) bits.push_back(BitsOf(s));
        // The size of every pair's candidate, pair (a, b) of a < b in the order the pairs are taken.
        std::vector<std::uint8_t> pairSize;
        pairSize.reserve(static_cast<std::size_t>(w) * (w - 1) / 2);
        for (int a = 0; a < w; ++a)
            for (int b = a + 1; b < w; ++b)
                pairSize.push_back(static_cast<std::uint8_t>(Count(And(bits[a], bits[b]))));

        DrawColumns columns(bits);
        std::unordered_set<GroupBits, GroupBitsHash> seen;
        for (int size = std::max(allowFail + 3, 3); size <= 21; ++size) {
            const int threshold = WinningFilterThreshold(size, w);
            std::array<int, 100> histogram{};
            // A candidate met again is skipped: it is either held already or was refused, and the reasons
            // for refusing it (too little coverage, a full histogram cell) still hold.
            seen.clear();
            std::size_t pair = 0;
            for (int a = 0; a < w; ++a) {
                for (int b = a + 1; b < w; ++b, ++pair) {
                    if (pairSize[pair] != size) continue;
                    const GroupBits candidate = And(bits[a], bits[b]);
                    if (!seen.insert(candidate).second) continue;
                    WinningFilterSet set;
                    set.filterCount = size;
                    columns.Cover(candidate, size, minFail, allowFail, set);
                    if (set.covered < threshold) continue;
                    const int margin = set.covered - threshold;
                    if (margin < 100) {
                        if (histogram[margin] >= 10) continue;
                        ++histogram[margin];
                    }
                    for (int c = 0; c < GroupCategoryCount; ++c) {
                        const int g = signatures[a][c];
                        const int slot = g < 0 ? -1 : GroupSlot(c, g);
                        set.groups[c] = slot >= 0 && slot < MaxGroups && g == signatures[b][c] ? g : -1;
                    }
                    const auto at = std::upper_bound(result.sets.begin(), result.sets.end(), set, GoesBefore);
                    result.sets.insert(at, set);
                }
            }
        }
    } catch (const std::bad_alloc&) {
        result.outOfMemory = true;
    }
    return result;
}

}  // namespace

WinningFilterResult ComputeWinningFilterSets(std::span<const DrawSignature> signatures, int allowFail,
                                             int minFail) {
    return WithPopcount([&] { return SearchWinningFilterSets(signatures, allowFail, minFail); });
}

std::vector<WinningFilterSet> ComputeWinningFilterSets(const FilterCatalogue& catalogue,
                                                       const DrawHistory& history, int winningFilterDraws,
                                                       int allowFail, int minFail, Prompt& prompt) {
    const int w = std::min(winningFilterDraws, static_cast<int>(history.Count()));
    if (w < 2) return {};
    WinningFilterResult result;
    try {
        const std::vector<DrawSignature> signatures =
            Signatures(catalogue, history, static_cast<std::size_t>(w));
        result = ComputeWinningFilterSets(signatures, allowFail, minFail);
    } catch (const std::bad_alloc&) {
        result.outOfMemory = true;
    }
    if (result.outOfMemory) prompt.Tell(msg::OutOfMemory, Icon::Warning);
    return std::move(result.sets);
}

std::string WinningFilterSetsTitle(int winningFilterDraws) {
    return fmt::sprintf(msg::WinningFilterSetsTitle, winningFilterDraws);
}

std::string WinningFilterRow(const WinningFilterSet& set) {
    std::string row = fmt::sprintf(msg::WinningFilterRowStart, set.filterCount, set.covered);
    for (int p : set.positions)
        row += p ? fmt::sprintf(msg::WinningFilterPosition, p) : msg::WinningFilterNoPosition;
    return row;
}

std::string WinningFilterSummary(std::size_t sets, int minFail, int allowFail) {
    return fmt::format("{} {} {} {} {} {}", sets, msg::WinningFilterSummary, minFail,
                       msg::WinningFilterSummaryAnd, allowFail, msg::WinningFilterSummaryEnd);
}

std::vector<std::string> WinningFilterSetUpEntries(int drawsHeld) {
    std::vector<std::string> entries;
    for (int w = 2; w <= std::min(drawsHeld, MaxWinningFilterDraws); ++w)
        entries.push_back(fmt::sprintf(msg::WinningFilterSetUpEntry, w));
    return entries;
}

void SelectWinningFilterSet(FilterConfig& config, const WinningFilterSet& set) {
    for (int c = 0; c < GroupCategoryCount; ++c) {
        if (set.groups[c] < 0) continue;
        const int slot = GroupSlot(c, set.groups[c]);
        if (slot >= 0 && slot < MaxGroups) config.selected[c][slot] = 1;
    }
}

}  // namespace tessor
