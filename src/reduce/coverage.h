#pragma once
// How a reduced list covers a full list: the numbers two lines share, the reduced check, and the coverage
// counters of the reduction and of the line set statistics.
//
// Coverage is the hot path (every full-list line against every reduced line, up to all 13,983,816 lines
// of a 6/49 lottery against a list), so a line is a 64-bit mask of its main numbers and the reduced list
// is held "bit-sliced" in a CoverageIndex: one bit row per number, one bit per reduced line. Adding the
// six rows of a line's numbers as 3-bit counters gives, 64 reduced lines at a time, how many numbers each
// shares with the line; a popcount per level turns that into the histogram. Nothing is allocated per line.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "build/line.h"
#include "build/line_list.h"

namespace tessor {

// Bit x set for each main number x of the line (bytes 0..5; the 0 pad of a 5-number line is no number).
inline std::uint64_t NumberMask(const Line& line) {
    const auto bit = [](unsigned b) { return std::uint64_t(b < 64) << (b & 63); };
    return (bit(line[0]) | bit(line[1]) | bit(line[2]) | bit(line[3]) | bit(line[4]) | bit(line[5])) &
           ~std::uint64_t{1};
}

// How many main numbers of line a also occur in line b.
inline int CommonNumbers(const Line& a, const Line& b) {
    return std::popcount(NumberMask(a) & NumberMask(b));
}

// Per number correct j (0..6): how many lines of a reduced list share exactly j numbers with one line.
using MatchHistogram = std::array<std::int32_t, 7>;

// The counters that describe how a reduced list R covers a full list F. Index i stands for i + 2 correct.
struct CoverageStats {
    // Lines of F whose best match with R is i + 2.
    std::array<std::int32_t, 5> bestMatchCount{};
    // The largest number, over the lines of F, of lines of R sharing exactly i + 2 numbers with one of them.
    std::array<std::int32_t, 5> maxEntries{};
    // The match counts of the worst-covered line of F (the accumulation rule below).
    std::array<std::int32_t, 5> worstEntries{};
    // The smallest best match seen; 7 before the first line.
    std::int32_t bestMatch = 7;
    // The smallest number, over the lines of F, of lines of R sharing at least i + 2 numbers with one of
    // them (what "Guaranteed minimum win" states); meaningless before the first line.
    std::array<std::int32_t, 5> fewestAtLeast{};

    // Zeroed, bestMatch 7.
    void Reset();

    // What holds for every line of F: t, the highest number correct every line reaches with at least one
    // entry, and the smallest number of entries with at least t correct over all lines. None when some
    // line shares fewer than 2 numbers with every line of R, or nothing was accumulated.
    struct Guarantee {
        int correct = 0;
        std::int32_t entries = 0;
    };
    std::optional<Guarantee> Guaranteed() const;

    friend bool operator==(const CoverageStats&, const CoverageStats&) = default;
};

// A reduced list, bit-sliced for coverage: row x holds bit r for each line r that contains number x.
class CoverageIndex {
  public:
    static constexpr int Rows = 64;

    CoverageIndex() = default;
    explicit CoverageIndex(std::span<const std::uint64_t> masks) { Assign(masks); }

    // Room for so many lines without further allocation (throws std::bad_alloc).
    void Reserve(std::size_t lines);
    // No lines; the memory stays.
    void Clear();
    // The lines, in order (allocates when the room is too small).
    void Assign(std::span<const std::uint64_t> masks);
    void Assign(const LineList& lines);
    // One more line at the end (allocates when the room is too small).
    void Add(std::uint64_t mask);

    std::size_t Size() const { return m_size; }
    // Words that hold lines.
    std::size_t Words() const { return (m_size + 63) / 64; }

    // How many lines share exactly j numbers with the line, for j = 2..6; best is the largest number of
    // numbers any line shares with it (0 when the index is empty).
    void Histogram(std::uint64_t mask, MatchHistogram& hist, int& best) const;
    // How many lines share at least k numbers with the line.
    std::int64_t CountAtLeast(std::uint64_t mask, int k) const;
    // Words() words: bit r set for each line r sharing at least k numbers with the line.
    void AtLeastBits(std::uint64_t mask, int k, std::uint64_t* out) const;

    // The reduced check against the lines of the index (oldest first): refused when a line shares more
    // than g numbers with the line, or when m lines share exactly g (g from 1 to 6, m from 1). The words
    // are visited from the newest lines on and the check ends at the word that refuses.
    bool ReduceCheck(std::uint64_t mask, int g, int m) const;
    // The same three for a line given by its bytes (saves finding the numbers in a mask).
    bool ReduceCheck(const Line& line, int g, int m) const;
    std::int64_t CountAtLeast(const Line& line, int k) const;
    void AtLeastBits(const Line& line, int k, std::uint64_t* out) const;

    // The same histogram for many lines that share all numbers but the highest (the order of an
    // enumeration): SetPrefix once per prefix, then HistogramWithLast per line. The prefix planes live
    // in the index's scratch space, so one index serves one thread at a time this way.
    void SetPrefix(std::uint64_t prefixMask);
    std::uint64_t Prefix() const { return m_prefix; }
    void HistogramWithLast(int lastNumber, MatchHistogram& hist, int& best) const;

  private:
    const std::uint64_t* Row(int x) const { return m_bits.data() + std::size_t(x) * m_capacityWords; }
    void Grow(std::size_t words);

    std::size_t m_size = 0;
    std::size_t m_capacityWords = 0;
    std::vector<std::uint64_t> m_bits;    // Rows rows of m_capacityWords words
    std::vector<std::uint64_t> m_planes;  // prefix planes: 3 x m_capacityWords
    std::uint64_t m_prefix = ~std::uint64_t{0};
};

// Adds one line of a full list, given its histogram against R and its best match, to the counters:
// best > 1 counts in bestMatchCount; maxEntries keeps the largest counts; a line with a smaller best
// match than any before becomes the worst-covered line; on an equal best match (2 or more) the levels
// from the first one (counting down from the best) at which the worst line has more entries take this
// line's counts. (The worst-covered line's part is out of line: it runs only for lines whose best match
// is not above the smallest seen.)
void AccumulateWorstCoverage(CoverageStats& stats, const MatchHistogram& hist, int best);
inline void AccumulateCoverage(CoverageStats& stats, const MatchHistogram& hist, int best) {
    if (best > 1) ++stats.bestMatchCount[std::size_t(best - 2)];
    std::int32_t atLeast = 0;
    for (std::size_t j = 6; j >= 2; --j) {
        stats.maxEntries[j - 2] = std::max(stats.maxEntries[j - 2], hist[j]);
        atLeast += hist[j];
        stats.fewestAtLeast[j - 2] = std::min(stats.fewestAtLeast[j - 2], atLeast);
    }
    if (best <= stats.bestMatch) AccumulateWorstCoverage(stats, hist, best);
}
// The same for a line against a reduced list.
void AccumulateCoverage(CoverageStats& stats, const Line& line, const CoverageIndex& reduced);

// Zeroes stats, sets bestMatch to 7, and accumulates every line of full in list order against reduced.
// Throws std::bad_alloc when the index of reduced cannot be had.
void MeasureCoverage(CoverageStats& stats, const LineList& full, const LineList& reduced);
void MeasureCoverage(CoverageStats& stats, std::span<const std::uint64_t> full, const CoverageIndex& reduced);

// The reduced check of candidate c against a list R (masks oldest first), visited newest first: refused
// as soon as a line shares more than g numbers with c, or when the m-th line sharing exactly g is met.
bool ReduceCheck(std::span<const std::uint64_t> reduced, std::uint64_t c, int g, int m);

}  // namespace tessor
