#pragma once
// A set of lottery numbers as bits, wide enough for every lottery the program plays: numbers 0..127 in two
// 64-bit words (bit n for number n). Lotteries up to 64 numbers keep their one-word masks and fast paths;
// the generic paths of the wider lotteries (up to 90 numbers) use this type.

#include <array>
#include <bit>
#include <cstdint>
#include <span>

namespace tessor {

class NumberBits {
  public:
    static constexpr int Capacity = 128;

    constexpr NumberBits() = default;
    // The numbers given; values outside 0..127 are left out.
    static constexpr NumberBits Of(std::span<const int> numbers) {
        NumberBits b;
        for (int n : numbers) b.Set(n);
        return b;
    }
    // A one-word mask of a lottery up to 64 numbers.
    static constexpr NumberBits FromWord(std::uint64_t low) {
        NumberBits b;
        b.m_words[0] = low;
        return b;
    }

    constexpr void Set(int n) {
        if (Valid(n)) m_words[Word(n)] |= Bit(n);
    }
    constexpr void Reset(int n) {
        if (Valid(n)) m_words[Word(n)] &= ~Bit(n);
    }
    constexpr bool Test(int n) const { return Valid(n) && (m_words[Word(n)] & Bit(n)) != 0; }
    constexpr int Count() const { return std::popcount(m_words[0]) + std::popcount(m_words[1]); }
    constexpr bool Empty() const { return (m_words[0] | m_words[1]) == 0; }
    constexpr bool IsSubsetOf(const NumberBits& other) const {
        return (m_words[0] & ~other.m_words[0]) == 0 && (m_words[1] & ~other.m_words[1]) == 0;
    }
    // How many numbers the two sets share.
    constexpr int CommonCount(const NumberBits& other) const {
        return std::popcount(m_words[0] & other.m_words[0]) + std::popcount(m_words[1] & other.m_words[1]);
    }
    // The lowest number held, -1 when none.
    constexpr int Lowest() const {
        if (m_words[0]) return std::countr_zero(m_words[0]);
        if (m_words[1]) return 64 + std::countr_zero(m_words[1]);
        return -1;
    }
    // Calls f(n) for every number held, in ascending order.
    template <class F>
    constexpr void ForEach(F&& f) const {
        for (int w = 0; w < 2; ++w) {
            for (std::uint64_t bits = m_words[std::size_t(w)]; bits; bits &= bits - 1)
                f(64 * w + std::countr_zero(bits));
        }
    }
    // The numbers 1..highest, the whole set of a lottery.
    static constexpr NumberBits Range(int lowest, int highest) {
        NumberBits b;
        for (int n = lowest; n <= highest; ++n) b.Set(n);
        return b;
    }
    // Word 0 holds numbers 0..63, word 1 numbers 64..127.
    constexpr std::uint64_t WordAt(std::size_t i) const { return m_words[i]; }

    friend constexpr NumberBits operator|(NumberBits a, const NumberBits& b) {
        a.m_words[0] |= b.m_words[0];
        a.m_words[1] |= b.m_words[1];
        return a;
    }
    friend constexpr NumberBits operator&(NumberBits a, const NumberBits& b) {
        a.m_words[0] &= b.m_words[0];
        a.m_words[1] &= b.m_words[1];
        return a;
    }
    // The numbers of a that b does not hold.
    friend constexpr NumberBits operator-(NumberBits a, const NumberBits& b) {
        a.m_words[0] &= ~b.m_words[0];
        a.m_words[1] &= ~b.m_words[1];
        return a;
    }
    friend constexpr bool operator==(const NumberBits&, const NumberBits&) = default;

  private:
    static constexpr bool Valid(int n) { return n >= 0 && n < Capacity; }
    static constexpr std::size_t Word(int n) { return std::size_t(n >> 6); }
    static constexpr std::uint64_t Bit(int n) { return std::uint64_t{1} << (n & 63); }

    std::array<std::uint64_t, 2> m_words{};
};

}  // namespace tessor
