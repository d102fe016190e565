/*
 * Finds, for one candidate line, how many numbers it shares with each line of a stored set,
 * working on 64 stored lines at a time. CoverageIndex keeps one bit row per number, with bit r of
 * row x set when stored line r holds x. A candidate's six rows are added bitwise into three-bit
 * counters, and the kernels read from those counters the match histograms, at-least-k counts and
 * bitsets, and the reduction test. SetPrefix caches the counters of a partial line so that
 * HistogramWithLast adds one row instead of six.
 */
#include "reduce/coverage.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "lottery/popcount.h"

namespace tessor {

// Each kernel is written once (NameBody) and built twice: NameFast for processors with the population count
// instruction, one copy per processor level (wider vectors too) picked when the program loads, and
// NamePortable for the baseline. Name takes the one the popcount module chooses, so forcing the portable
// popcount reaches these loops as well.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define TESSOR_COVERAGE_KERNEL __attribute__((target_clones("arch=x86-64-v3", "popcnt", "default")))
#else
#define TESSOR_COVERAGE_KERNEL
#endif
// Name takes a parenthesized parameter list and a matching parenthesized argument list. The
// dispatcher asks PopcountInstruction on every call.
#define TESSOR_POPCOUNT_KERNEL(ret, name, params, args)                       \
    TESSOR_COVERAGE_KERNEL ret name##Fast params {                            \
        return name##Body args;                                               \
    }                                                                         \
    [[gnu::noinline]] ret name##Portable params {                             \
        return name##Body args;                                               \
    }                                                                         \
    ret name params {                                                         \
        return PopcountInstruction() ? name##Fast args : name##Portable args; \
    }

namespace {

constexpr int MaxNumbers = 6;

// A line's six numbers packed one per byte (0 for a missing one, whose row is always empty), so the
// kernels get them in a register and find the rows themselves.
struct LineRows {
    const std::uint64_t *r0, *r1, *r2, *r3, *r4, *r5;
};
[[gnu::always_inline]] inline LineRows Unpack(const std::uint64_t* bits, std::size_t stride,
                                              std::uint64_t packed) {
    // Each byte is masked to 0..63 before it picks a row; for example, a byte of 17 gives bits +
    // 17 × stride.
    const auto row = [&](int i) { return bits + ((packed >> (8 * i)) & 63) * stride; };
    return {row(0), row(1), row(2), row(3), row(4), row(5)};
}

// Three-bit counters of six rows, one word: two full adders and a final one.
struct Planes {
    std::uint64_t b0, b1, b2;
};
[[gnu::always_inline]] inline Planes AddSix(std::uint64_t a, std::uint64_t b, std::uint64_t c,
                                            std::uint64_t d, std::uint64_t e, std::uint64_t f) {
    // At each bit position, the two full adders give s1 + 2·c1 and s2 + 2·c2. Their sum has bit 0
    // = s1 ^ s2, and its carry k0 joins c1 ^ c2 in bit 1. For example, inputs 1,1,1,1,1,0 give s1
    // = 1, c1 = 1, s2 = 0, c2 = 1, so b0 = 1, b1 = 0, b2 = 1, which is 5.
    const std::uint64_t u = a ^ b, s1 = u ^ c, c1 = (a & b) | (u & c);
    const std::uint64_t v = d ^ e, s2 = v ^ f, c2 = (d & e) | (v & f);
    const std::uint64_t k0 = s1 & s2, t = c1 ^ c2;
    return {s1 ^ s2, t ^ k0, (c1 & c2) | (t & k0)};
}

// A ripple carry adds one bit to the counter. The top plane takes an OR because AddSix counters
// are at most 6, so the sum never passes 7; for example, 011 plus 1 gives 100.
[[gnu::always_inline]] inline Planes AddOne(Planes p, std::uint64_t x) {
    const std::uint64_t c0 = p.b0 & x;
    const std::uint64_t c1 = p.b1 & c0;
    return {p.b0 ^ x, p.b1 ^ c0, p.b2 | c1};
}

// Tallies of stored lines that share exactly 2 to 6 numbers, plus an OR of every nonzero counter.
struct Counts {
    std::int64_t h2 = 0, h3 = 0, h4 = 0, h5 = 0, h6 = 0;
    std::uint64_t any = 0;
};

// Matches the counter patterns 010, 011, 100, 101 and 110. A counter of 1 only reaches any. Bits
// past the last stored line are zero in every row, so they count as 0.
[[gnu::always_inline]] inline void Count(const Planes& p, Counts& c) {
    const std::uint64_t n0 = ~p.b0, n1 = ~p.b1, n2 = ~p.b2;
    c.any |= p.b0 | p.b1 | p.b2;
    c.h2 += std::popcount(n2 & p.b1 & n0);
    c.h3 += std::popcount(n2 & p.b1 & p.b0);
    c.h4 += std::popcount(p.b2 & n1 & n0);
    c.h5 += std::popcount(p.b2 & n1 & p.b0);
    c.h6 += std::popcount(p.b2 & p.b1 & n0);
}

// Branch-free: which levels are reached varies from line to line without a pattern.
[[gnu::always_inline]] inline void Finish(const Counts& c, MatchHistogram& hist, int& best) {
    // Levels 0 and 1 are always 0, and the counts are narrowed to 32 bits.
    hist = {0,
            0,
            std::int32_t(c.h2),
            std::int32_t(c.h3),
            std::int32_t(c.h4),
            std::int32_t(c.h5),
            std::int32_t(c.h6)};
    // Bit k of reached is set when some stored line shares exactly k numbers (for k ≥ 2), or at
    // least one (for k = 1). best is the highest set bit, or 0 when none is set. For example,
    // nonzero h2 and h3 give 0b1110 and best = 3.
    const unsigned reached = unsigned(c.any != 0) << 1 | unsigned(c.h2 != 0) << 2 | unsigned(c.h3 != 0) << 3 |
                             unsigned(c.h4 != 0) << 4 | unsigned(c.h5 != 0) << 5 | unsigned(c.h6 != 0) << 6;
    best = int(std::bit_width(reached | 1u)) - 1;
}

// Counters of at least k (1..6).
template <int K>
[[gnu::always_inline]] inline std::uint64_t AtLeast(const Planes& p) {
    // K ≤ 1 is any nonzero counter, K = 4 is the top plane alone, and K = 5 needs the top plane
    // plus one lower bit, so it covers 5..7.
    if constexpr (K <= 1) return p.b0 | p.b1 | p.b2;
    if constexpr (K == 2) return p.b2 | p.b1;
    if constexpr (K == 3) return p.b2 | (p.b1 & p.b0);
    if constexpr (K == 4) return p.b2;
    if constexpr (K == 5) return p.b2 & (p.b1 | p.b0);
    return p.b2 & p.b1;
}

[[gnu::always_inline]] inline void HistogramKernelBody(const std::uint64_t* bits, std::size_t stride,
                                                       std::uint64_t packed, std::size_t words,
                                                       MatchHistogram& hist, int& best) {
    Counts c;
    const LineRows rows = Unpack(bits, stride, packed);
    const std::uint64_t *r0 = rows.r0, *r1 = rows.r1, *r2 = rows.r2, *r3 = rows.r3, *r4 = rows.r4,
                        *r5 = rows.r5;
    for (std::size_t w = 0; w < words; ++w) Count(AddSix(r0[w], r1[w], r2[w], r3[w], r4[w], r5[w]), c);
    Finish(c, hist, best);
}
TESSOR_POPCOUNT_KERNEL(void, HistogramKernel,
                       (const std::uint64_t* bits, std::size_t stride, std::uint64_t packed,
                        std::size_t words, MatchHistogram& hist, int& best),
                       (bits, stride, packed, words, hist, best))

[[gnu::always_inline]] inline void PrefixKernelBody(const std::uint64_t* bits, std::size_t stride,
                                                    std::uint64_t packed, std::size_t words,
                                                    std::uint64_t* planes) {
    const LineRows rows = Unpack(bits, stride, packed);
    const std::uint64_t *r0 = rows.r0, *r1 = rows.r1, *r2 = rows.r2, *r3 = rows.r3, *r4 = rows.r4,
                        *r5 = rows.r5;
    // The three planes lie stride words apart, stride being the word capacity, so word w of each
    // plane lines up with word w of the rows.
    std::uint64_t *p0 = planes, *p1 = planes + stride, *p2 = planes + 2 * stride;
    for (std::size_t w = 0; w < words; ++w) {
        const Planes p = AddSix(r0[w], r1[w], r2[w], r3[w], r4[w], r5[w]);
        p0[w] = p.b0;
        p1[w] = p.b1;
        p2[w] = p.b2;
    }
}
TESSOR_POPCOUNT_KERNEL(void, PrefixKernel,
                       (const std::uint64_t* bits, std::size_t stride, std::uint64_t packed,
                        std::size_t words, std::uint64_t* planes),
                       (bits, stride, packed, words, planes))

[[gnu::always_inline]] inline void WithLastKernelBody(const std::uint64_t* planes, std::size_t stride,
                                                      const std::uint64_t* last, std::size_t words,
                                                      MatchHistogram& hist, int& best) {
    Counts c;
    const std::uint64_t *p0 = planes, *p1 = planes + stride, *p2 = planes + 2 * stride;
    // Takes the cached prefix planes plus one row, which gives the histogram of the prefix
    // extended by that one number.
    for (std::size_t w = 0; w < words; ++w) Count(AddOne({p0[w], p1[w], p2[w]}, last[w]), c);
    Finish(c, hist, best);
}
TESSOR_POPCOUNT_KERNEL(void, WithLastKernel,
                       (const std::uint64_t* planes, std::size_t stride, const std::uint64_t* last,
                        std::size_t words, MatchHistogram& hist, int& best),
                       (planes, stride, last, words, hist, best))

template <int K>
[[gnu::always_inline]] inline std::int64_t CountAtLeastK(const std::uint64_t* bits, std::size_t stride,
                                                         std::uint64_t packed, std::size_t words) {
    std::int64_t n = 0;
    const LineRows rows = Unpack(bits, stride, packed);
    const std::uint64_t *r0 = rows.r0, *r1 = rows.r1, *r2 = rows.r2, *r3 = rows.r3, *r4 = rows.r4,
                        *r5 = rows.r5;
    for (std::size_t w = 0; w < words; ++w)
        n += std::popcount(AtLeast<K>(AddSix(r0[w], r1[w], r2[w], r3[w], r4[w], r5[w])));
    return n;
}

[[gnu::always_inline]] inline std::int64_t CountAtLeastKernelBody(const std::uint64_t* bits,
                                                                  std::size_t stride, std::uint64_t packed,
                                                                  std::size_t words, int k) {
    // Callers pass only 1..6, so the default case stands for 6.
    switch (k) {
        case 1:
            return CountAtLeastK<1>(bits, stride, packed, words);
        case 2:
            return CountAtLeastK<2>(bits, stride, packed, words);
        case 3:
            return CountAtLeastK<3>(bits, stride, packed, words);
        case 4:
            return CountAtLeastK<4>(bits, stride, packed, words);
        case 5:
            return CountAtLeastK<5>(bits, stride, packed, words);
        default:
            return CountAtLeastK<6>(bits, stride, packed, words);
    }
}
TESSOR_POPCOUNT_KERNEL(std::int64_t, CountAtLeastKernel,
                       (const std::uint64_t* bits, std::size_t stride, std::uint64_t packed,
                        std::size_t words, int k),
                       (bits, stride, packed, words, k))

template <int K>
[[gnu::always_inline]] inline void AtLeastBitsK(const std::uint64_t* bits, std::size_t stride,
                                                std::uint64_t packed, std::size_t words, std::uint64_t* out) {
    const LineRows rows = Unpack(bits, stride, packed);
    const std::uint64_t *r0 = rows.r0, *r1 = rows.r1, *r2 = rows.r2, *r3 = rows.r3, *r4 = rows.r4,
                        *r5 = rows.r5;
    // Bit r of out is set when stored line r shares at least K numbers; out must hold words words.
    for (std::size_t w = 0; w < words; ++w)
        out[w] = AtLeast<K>(AddSix(r0[w], r1[w], r2[w], r3[w], r4[w], r5[w]));
}

[[gnu::always_inline]] inline void AtLeastBitsKernelBody(const std::uint64_t* bits, std::size_t stride,
                                                         std::uint64_t packed, std::size_t words, int k,
                                                         std::uint64_t* out) {
    switch (k) {
        case 1:
            return AtLeastBitsK<1>(bits, stride, packed, words, out);
        case 2:
            return AtLeastBitsK<2>(bits, stride, packed, words, out);
        case 3:
            return AtLeastBitsK<3>(bits, stride, packed, words, out);
        case 4:
            return AtLeastBitsK<4>(bits, stride, packed, words, out);
        case 5:
            return AtLeastBitsK<5>(bits, stride, packed, words, out);
        default:
            return AtLeastBitsK<6>(bits, stride, packed, words, out);
    }
}
TESSOR_POPCOUNT_KERNEL(void, AtLeastBitsKernel,
                       (const std::uint64_t* bits, std::size_t stride, std::uint64_t packed,
                        std::size_t words, int k, std::uint64_t* out),
                       (bits, stride, packed, words, k, out))

// Counters of exactly k (0..6).
template <int K>
[[gnu::always_inline]] inline std::uint64_t Exactly(const Planes& p) {
    // Each plane is taken as is where K has a 1 bit and inverted where K has a 0 bit; for example,
    // K = 3 is b0 & b1 & ~b2.
    const std::uint64_t b0 = K & 1 ? p.b0 : ~p.b0, b1 = K & 2 ? p.b1 : ~p.b1, b2 = K & 4 ? p.b2 : ~p.b2;
    return b0 & b1 & b2;
}

// Returns true when the candidate shares at most G numbers with every stored line and exactly G
// with fewer than m lines. It stops as soon as a word shows a line over G or the tally reaches m.
// The walk starts at the last word. G = 6 skips the over-G test because six rows sum to at most 6.
template <int G>
[[gnu::always_inline]] inline bool ReduceCheckG(const std::uint64_t* bits, std::size_t stride,
                                                std::uint64_t packed, std::size_t words, int m) {
    const LineRows rows = Unpack(bits, stride, packed);
    const std::uint64_t *r0 = rows.r0, *r1 = rows.r1, *r2 = rows.r2, *r3 = rows.r3, *r4 = rows.r4,
                        *r5 = rows.r5;
    int sharing = 0;
    for (std::size_t w = words; w-- > 0;) {
        const Planes p = AddSix(r0[w], r1[w], r2[w], r3[w], r4[w], r5[w]);
        if constexpr (G < 6) {
            if (AtLeast<G + 1>(p)) return false;
        }
        sharing += std::popcount(Exactly<G>(p));
        if (sharing >= m) return false;
    }
    return true;
}

[[gnu::always_inline]] inline bool IndexReduceCheckKernelBody(const std::uint64_t* bits, std::size_t stride,
                                                              std::uint64_t packed, std::size_t words, int g,
                                                              int m) {
    switch (g) {
        case 1:
            return ReduceCheckG<1>(bits, stride, packed, words, m);
        case 2:
            return ReduceCheckG<2>(bits, stride, packed, words, m);
        case 3:
            return ReduceCheckG<3>(bits, stride, packed, words, m);
        case 4:
            return ReduceCheckG<4>(bits, stride, packed, words, m);
        case 5:
            return ReduceCheckG<5>(bits, stride, packed, words, m);
        default:
            return ReduceCheckG<6>(bits, stride, packed, words, m);
    }
}
TESSOR_POPCOUNT_KERNEL(bool, IndexReduceCheckKernel,
                       (const std::uint64_t* bits, std::size_t stride, std::uint64_t packed,
                        std::size_t words, int g, int m),
                       (bits, stride, packed, words, g, m))

[[gnu::always_inline]] inline bool ReduceCheckKernelBody(const std::uint64_t* reduced, std::size_t count,
                                                         std::uint64_t c, int g, int m) {
    // Runs the same test on plain masks, where the shared count is the popcount of the AND. For
    // example, {3, 9, 17} and {3, 17, 40} share 2.
    int sharing = 0;
    for (std::size_t i = count; i-- > 0;) {
        const int common = std::popcount(reduced[i] & c);
        if (common > g) return false;
        if (common == g && ++sharing >= m) return false;
    }
    return true;
}
TESSOR_POPCOUNT_KERNEL(bool, ReduceCheckKernel,
                       (const std::uint64_t* reduced, std::size_t count, std::uint64_t c, int g, int m),
                       (reduced, count, c, g, m))

}  // namespace

// ---- CoverageStats ----

void CoverageStats::Reset() {
    *this = CoverageStats();
    fewestAtLeast.fill(INT32_MAX);
}

std::optional<CoverageStats::Guarantee> CoverageStats::Guaranteed() const {
    // Only a best match from 2 to 6 gives a guarantee. fewestAtLeast is indexed from level 2, so a
    // best match of 4 reads entry 2.
    if (bestMatch < 2 || bestMatch > 6) return std::nullopt;
    return Guarantee{bestMatch, fewestAtLeast[std::size_t(bestMatch - 2)]};
}

// ---- CoverageIndex ----

void CoverageIndex::Grow(std::size_t words) {
    // Grows at least to double the capacity, so 5 words needed with 4 held become 8. The used
    // words of each row move to the new stride and the rest start at zero, so bits past the last
    // line stay clear. The planes restart as zeros, which is why m_prefix is reset here as in
    // Clear and Add.
    if (words <= m_capacityWords) return;
    words = std::max(words, m_capacityWords * 2);
    std::vector<std::uint64_t> bits(Rows * words, 0);
    for (int x = 0; x < Rows; ++x) std::copy_n(Row(x), Words(), bits.data() + std::size_t(x) * words);
    std::vector<std::uint64_t> planes(3 * words, 0);
    m_bits.swap(bits);
    m_planes.swap(planes);
    m_capacityWords = words;
    m_prefix = ~std::uint64_t{0};
}

// Rounds up to whole words; for example, 130 lines take 3 words.
void CoverageIndex::Reserve(std::size_t lines) {
    Grow((lines + 63) / 64);
}

// Zeroes only the used words of each row and keeps the capacity.
void CoverageIndex::Clear() {
    const std::size_t words = Words();
    for (int x = 0; x < Rows; ++x) std::fill_n(m_bits.data() + std::size_t(x) * m_capacityWords, words, 0);
    m_size = 0;
    m_prefix = ~std::uint64_t{0};
}

// Line r goes to word r / 64, bit r % 64, of each of its numbers' rows; for example, with m_size
// 70 that is word 1, bit 6. Bit 0 of the mask is dropped, which keeps row 0 empty for the 0 bytes
// of packed lines.
void CoverageIndex::Add(std::uint64_t mask) {
    if (m_size / 64 + 1 > m_capacityWords) Grow(m_size / 64 + 1);
    const std::size_t w = m_size / 64;
    const std::uint64_t bit = std::uint64_t{1} << (m_size % 64);
    for (std::uint64_t rest = mask & ~std::uint64_t{1}; rest; rest &= rest - 1)
        m_bits[std::size_t(std::countr_zero(rest)) * m_capacityWords + w] |= bit;
    ++m_size;
    m_prefix = ~std::uint64_t{0};
}

// Replaces the stored set; each mask's position in the span becomes its line number r.
void CoverageIndex::Assign(std::span<const std::uint64_t> masks) {
    Clear();
    Reserve(masks.size());
    for (std::uint64_t m : masks) Add(m);
}

void CoverageIndex::Assign(const LineList& lines) {
    Clear();
    Reserve(std::size_t(lines.Count()));
    lines.ForEach([&](const Line& line) { Add(NumberMask(line)); });
}

namespace {

// Up to six numbers of a mask, or of a line's bytes, packed (0 fills the missing ones).
std::uint64_t Packed(std::uint64_t mask) {
    // Takes the lowest numbers first, at most six, and skips bit 0. For example, bits 3, 17 and 40
    // pack to 3 | 17 << 8 | 40 << 16. Numbers past the sixth are dropped.
    std::uint64_t packed = 0;
    int i = 0;
    for (std::uint64_t rest = mask & ~std::uint64_t{1}; rest && i < MaxNumbers; rest &= rest - 1, ++i)
        packed |= std::uint64_t(std::countr_zero(rest)) << (8 * i);
    return packed;
}
// Reads eight bytes of the line as a little-endian word, swapping on big-endian machines so that
// byte i sits at shift 8i. It then keeps bytes 0..5, each cut to 0..63.
[[gnu::always_inline]] inline std::uint64_t Packed(const Line& line) {
    std::uint64_t packed;
    std::memcpy(&packed, line.bytes.data(), sizeof packed);
    if constexpr (std::endian::native == std::endian::big) packed = __builtin_bswap64(packed);
    return packed & 0x00003F3F3F3F3F3Full;
}

}  // namespace

// An empty set passes every candidate. A g or m outside the kernel's range goes to the mask
// overload and its plain walk.
bool CoverageIndex::ReduceCheck(const Line& line, int g, int m) const {
    if (m_size == 0) return true;
    if (g < 1 || g > 6 || m < 1) return ReduceCheck(NumberMask(line), g, m);
    return IndexReduceCheckKernel(m_bits.data(), m_capacityWords, Packed(line), Words(), g, m);
}

// An empty set or a k outside 1..6 goes to the mask overload. That overload returns 0 when the set
// is empty, m_size for k ≤ 0, and 0 for k above 6.
std::int64_t CoverageIndex::CountAtLeast(const Line& line, int k) const {
    if (m_size == 0 || k < 1 || k > 6) return CountAtLeast(NumberMask(line), k);
    return CountAtLeastKernel(m_bits.data(), m_capacityWords, Packed(line), Words(), k);
}

void CoverageIndex::AtLeastBits(const Line& line, int k, std::uint64_t* out) const {
    if (m_size == 0 || k < 1 || k > 6) return AtLeastBits(NumberMask(line), k, out);
    AtLeastBitsKernel(m_bits.data(), m_capacityWords, Packed(line), Words(), k, out);
}

void CoverageIndex::Histogram(std::uint64_t mask, MatchHistogram& hist, int& best) const {
    if (m_size == 0) {
        hist = {};
        best = 0;
        return;
    }
    HistogramKernel(m_bits.data(), m_capacityWords, Packed(mask), Words(), hist, best);
}

std::int64_t CoverageIndex::CountAtLeast(std::uint64_t mask, int k) const {
    if (m_size == 0) return 0;
    if (k <= 0) return std::int64_t(m_size);
    if (k > 6) return 0;
    return CountAtLeastKernel(m_bits.data(), m_capacityWords, Packed(mask), Words(), k);
}

void CoverageIndex::AtLeastBits(std::uint64_t mask, int k, std::uint64_t* out) const {
    const std::size_t words = Words();
    // out must hold Words() words; when there are none, nothing is written.
    if (words == 0) return;
    if (k > 6) {
        std::fill_n(out, words, 0);
        return;
    }
    if (k <= 0) {
        std::fill_n(out, words, ~std::uint64_t{0});
        // With k ≤ 0 every stored line qualifies, but bits past the last line stay clear. For
        // example, 70 lines give a full first word and a second word of 0x3F.
        if (m_size % 64) out[words - 1] = (std::uint64_t{1} << (m_size % 64)) - 1;
        return;
    }
    AtLeastBitsKernel(m_bits.data(), m_capacityWords, Packed(mask), words, k, out);
}

bool CoverageIndex::ReduceCheck(std::uint64_t mask, int g, int m) const {
    if (m_size == 0) return true;
    // Rebuilds each stored line's mask from bit r of rows 1 upward, then runs the free
    // ReduceCheck, which accepts any g and m.
    if (g < 1 || g > 6 || m < 1) {
        // Outside what the reduction asks; the plain walk gives the answer.
        std::vector<std::uint64_t> lines;
        for (std::size_t r = 0; r < m_size; ++r) {
            std::uint64_t line = 0;
            for (int x = 1; x < Rows; ++x) line |= ((Row(x)[r / 64] >> (r % 64)) & 1) << x;
            lines.push_back(line);
        }
        return tessor::ReduceCheck(lines, mask, g, m);
    }
    return IndexReduceCheckKernel(m_bits.data(), m_capacityWords, Packed(mask), Words(), g, m);
}

// The planes sum the stored lines present at this call. Later Adds are missing from them and Grow
// zeroes them, which is why those calls reset m_prefix.
void CoverageIndex::SetPrefix(std::uint64_t prefixMask) {
    m_prefix = prefixMask;
    if (m_size == 0) return;
    PrefixKernel(m_bits.data(), m_capacityWords, Packed(prefixMask), Words(), m_planes.data());
}

void CoverageIndex::HistogramWithLast(int lastNumber, MatchHistogram& hist, int& best) const {
    if (m_size == 0) {
        hist = {};
        best = 0;
        return;
    }
    // A last number outside 1..Rows − 1 reads the empty row 0, which gives the prefix's own
    // histogram.
    const int x = lastNumber > 0 && lastNumber < Rows ? lastNumber : 0;
    WithLastKernel(m_planes.data(), m_capacityWords, Row(x), Words(), hist, best);
}

// ---- accumulation ----

void AccumulateWorstCoverage(CoverageStats& stats, const MatchHistogram& hist, int best) {
    // Keeps the lowest best match seen so far, together with entry counts taken at that level.
    if (best < stats.bestMatch) {
        stats.bestMatch = best;
        // A lower best stores this line's counts for levels 2..best in worstEntries[level − 2] and
        // sets the higher levels to zero.
        for (int i = 0; i < 5; ++i)
            stats.worstEntries[std::size_t(i)] = i + 2 <= best ? hist[std::size_t(i + 2)] : 0;
    } else if (best == stats.bestMatch && best >= 2) {
        // On a tie, the scan runs from level best down to 2. At the first level where the kept
        // count is above this line's, it copies this line's counts for that level and all lower
        // ones. For example, with best 3, kept {5, 2}, and h2 = 4, h3 = 2, the result is {4, 2}.
        for (int i = best - 2; i >= 0; --i) {
            if (stats.worstEntries[std::size_t(i)] > hist[std::size_t(i + 2)]) {
                for (int j = i; j >= 0; --j) stats.worstEntries[std::size_t(j)] = hist[std::size_t(j + 2)];
                break;
            }
        }
    }
}

// Computes the histogram of one full line against the reduced index and hands it to the histogram
// overload.
void AccumulateCoverage(CoverageStats& stats, const Line& line, const CoverageIndex& reduced) {
    MatchHistogram hist;
    int best;
    reduced.Histogram(NumberMask(line), hist, best);
    AccumulateCoverage(stats, hist, best);
}

void MeasureCoverage(CoverageStats& stats, std::span<const std::uint64_t> full,
                     const CoverageIndex& reduced) {
    stats.Reset();
    MatchHistogram hist;
    int best;
    for (std::uint64_t mask : full) {
        reduced.Histogram(mask, hist, best);
        AccumulateCoverage(stats, hist, best);
    }
}

void MeasureCoverage(CoverageStats& stats, const LineList& full, const LineList& reduced) {
    // Built once from the reduced list inside an immediately invoked lambda, so the index can stay
    // const during the walk.
    const CoverageIndex index = [&] {
        CoverageIndex i;
        i.Assign(reduced);
        return i;
    }();
    stats.Reset();
    full.ForEach([&](const Line& line) { AccumulateCoverage(stats, line, index); });
}

bool ReduceCheck(std::span<const std::uint64_t> reduced, std::uint64_t c, int g, int m) {
    return ReduceCheckKernel(reduced.data(), reduced.size(), c, g, m);
}

}  // namespace tessor
