#pragma once
// Helpers of the reduction tests: lists of lines, and coverage worked out the slow way from the bytes of
// the lines (no masks), so the fast paths are measured against something independent of them.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "build/line.h"
#include "build/line_list.h"
#include "reduce/coverage.h"

namespace tessor::testing {

inline Line MakeLine(std::vector<int> numbers, int bonus1 = 0, int bonus2 = 0) {
    std::sort(numbers.begin(), numbers.end());
    Line line;
    for (std::size_t i = 0; i < numbers.size() && i < 6; ++i) line[int(i)] = std::uint8_t(numbers[i]);
    line[6] = std::uint8_t(bonus1);
    line[7] = std::uint8_t(bonus2);
    return line;
}

// Every line of `drawn` numbers from 1..highest, in line order.
inline std::vector<Line> AllLines(int highest, int drawn) {
    std::vector<Line> lines;
    std::vector<int> c(static_cast<std::size_t>(drawn));
    for (int i = 0; i < drawn; ++i) c[std::size_t(i)] = i + 1;
    for (;;) {
        lines.push_back(MakeLine(c));
        int i = drawn - 1;
        while (i >= 0 && c[std::size_t(i)] == highest - (drawn - 1 - i)) --i;
        if (i < 0) break;
        ++c[std::size_t(i)];
        for (int j = i + 1; j < drawn; ++j) c[std::size_t(j)] = c[std::size_t(j - 1)] + 1;
    }
    return lines;
}

// `count` different random lines, sorted.
inline std::vector<Line> RandomLines(int highest, int drawn, std::size_t count, unsigned seed) {
    std::mt19937 rng(seed);
    std::set<std::uint64_t> keys;
    std::vector<int> pool(static_cast<std::size_t>(highest));
    for (int i = 0; i < highest; ++i) pool[std::size_t(i)] = i + 1;
    while (keys.size() < count) {
        std::shuffle(pool.begin(), pool.end(), rng);
        keys.insert(MakeLine(std::vector<int>(pool.begin(), pool.begin() + drawn)).Key());
    }
    std::vector<Line> lines;
    for (std::uint64_t k : keys) lines.push_back(Line::FromKey(k));
    return lines;
}

inline LineList ToList(const std::vector<Line>& lines) {
    LineList list;
    for (const Line& l : lines) EXPECT_TRUE(list.Append(l));
    return list;
}

inline std::vector<Line> ToVector(const LineList& list) {
    std::vector<Line> v;
    list.ForEach([&](const Line& l) { v.push_back(l); });
    return v;
}

// Numbers in common, from the bytes (both lines ascending, zero bytes are no numbers).
inline int SlowCommon(const Line& a, const Line& b) {
    int n = 0;
    for (int i = 0; i < 6; ++i) {
        if (a[i] == 0) continue;
        for (int j = 0; j < 6; ++j) n += b[j] != 0 && a[i] == b[j];
    }
    return n;
}

// The coverage counters as the accumulation rule defines them, line by line from the bytes.
inline CoverageStats SlowCoverage(const std::vector<Line>& full, const std::vector<Line>& reduced) {
    CoverageStats s;
    s.Reset();
    for (const Line& l : full) {
        std::array<std::int32_t, 7> hist{};
        int best = 0;
        for (const Line& r : reduced) {
            const int j = SlowCommon(l, r);
            if (j >= 2) ++hist[std::size_t(j)];
            best = std::max(best, j);
        }
        if (best > 1) ++s.bestMatchCount[std::size_t(best - 2)];
        std::int32_t atLeast = 0;
        for (int j = 6; j >= 2; --j) {
            s.maxEntries[std::size_t(j - 2)] =
                std::max(s.maxEntries[std::size_t(j - 2)], hist[std::size_t(j)]);
            atLeast += hist[std::size_t(j)];
            s.fewestAtLeast[std::size_t(j - 2)] = std::min(s.fewestAtLeast[std::size_t(j - 2)], atLeast);
        }
        if (best < s.bestMatch) {
            s.bestMatch = best;
            for (int i = 0; i < 5; ++i)
                s.worstEntries[std::size_t(i)] = i + 2 <= best ? hist[std::size_t(i + 2)] : 0;
        } else if (best == s.bestMatch && best >= 2) {
            for (int i = best - 2; i >= 0; --i) {
                if (s.worstEntries[std::size_t(i)] > hist[std::size_t(i + 2)]) {
                    for (int j = i; j >= 0; --j) s.worstEntries[std::size_t(j)] = hist[std::size_t(j + 2)];
                    break;
                }
            }
        }
    }
    return s;
}

// The numbers of a line as a set of bits, built here from the bytes for the counts below.
inline std::uint64_t Bits(const Line& line) {
    std::uint64_t m = 0;
    for (int i = 0; i < 6; ++i)
        if (line[i] != 0) m |= std::uint64_t{1} << line[i];
    return m;
}

// For each line of full: the lines of reduced sharing at least k numbers with it.
inline std::vector<int> EntriesWithAtLeast(const std::vector<Line>& full, const std::vector<Line>& reduced,
                                           int k) {
    std::vector<std::uint64_t> r;
    for (const Line& l : reduced) r.push_back(Bits(l));
    std::vector<int> entries;
    for (const Line& f : full) {
        const std::uint64_t m = Bits(f);
        int n = 0;
        for (std::uint64_t x : r) n += std::popcount(m & x) >= k;
        entries.push_back(n);
    }
    return entries;
}

}  // namespace tessor::testing
