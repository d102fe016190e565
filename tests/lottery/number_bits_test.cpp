// The two-word number set of the wider lotteries, held against a plain std::set of the same numbers.

#include "lottery/number_bits.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace tessor {
namespace {

// Collects the numbers in the order ForEach visits them. The tests compare the result with a
// sorted std::set, so that order must be ascending.
std::vector<int> Numbers(const NumberBits& b) {
    std::vector<int> out;
    b.ForEach([&](int n) { out.push_back(n); });
    return out;
}

TEST(NumberBits, AgreesWithASetAcrossBothWords) {
    // A fixed seed keeps the 200 rounds the same from run to run. The numbers 1 to 90 fall in both
    // 64-bit words.
    std::mt19937 rng(90);
    for (int round = 0; round < 200; ++round) {
        std::set<int> a, b;
        for (int i = 0; i < 12; ++i) {
            a.insert(1 + int(rng() % 90));
            b.insert(1 + int(rng() % 90));
        }
        const std::vector<int> av(a.begin(), a.end()), bv(b.begin(), b.end());
        const NumberBits x = NumberBits::Of(av), y = NumberBits::Of(bv);
        EXPECT_EQ(Numbers(x), av);
        EXPECT_EQ(x.Count(), int(a.size()));
        EXPECT_EQ(x.Lowest(), *a.begin());
        std::vector<int> both, either, only;
        // Scanning 0 to 127 covers every bit of both words, including 0 and 91 to 127, which are
        // never set and must test false.
        for (int n = 0; n < 128; ++n) {
            EXPECT_EQ(x.Test(n), a.count(n) == 1) << n;
            if (a.count(n) && b.count(n)) both.push_back(n);
            if (a.count(n) || b.count(n)) either.push_back(n);
            if (a.count(n) && !b.count(n)) only.push_back(n);
        }
        EXPECT_EQ(Numbers(x & y), both);
        EXPECT_EQ(Numbers(x | y), either);
        EXPECT_EQ(Numbers(x - y), only);
        EXPECT_EQ(x.CommonCount(y), int(both.size()));
        EXPECT_EQ((x & y).IsSubsetOf(y), true);
        // x is a subset of y exactly when no number of x is missing from y, that is, when the
        // x-only list is empty.
        EXPECT_EQ(x.IsSubsetOf(y), only.empty());
    }
}

TEST(NumberBits, EdgesOfTheWordsAndValuesOutside) {
    NumberBits b;
    for (int n : {0, 63, 64, 90, 127}) b.Set(n);
    EXPECT_EQ(Numbers(b), (std::vector<int>{0, 63, 64, 90, 127}));
    // Word 0 holds 0 to 63 at bit n, and word 1 holds 64 to 127 at bit n-64. So 64 goes to bit 0,
    // 90 to bit 26 and 127 to bit 63 of word 1.
    EXPECT_EQ(b.WordAt(0), (std::uint64_t{1} << 63) | 1u);
    EXPECT_EQ(b.WordAt(1), (std::uint64_t{1} << 63) | (std::uint64_t{1} << 26) | 1u);
    // Values outside 0 to 127 are ignored, so the count stays at 5.
    b.Set(-1);
    b.Set(128);
    EXPECT_EQ(b.Count(), 5);
    EXPECT_FALSE(b.Test(128));
    b.Reset(64);
    EXPECT_FALSE(b.Test(64));
    EXPECT_EQ(NumberBits::Range(1, 90).Count(), 90);
    // 0b1010 sets bits 1 and 3, so the lowest number is 1.
    EXPECT_EQ(NumberBits::FromWord(0b1010).Lowest(), 1);
    EXPECT_TRUE(NumberBits().Empty());
    EXPECT_EQ(NumberBits().Lowest(), -1);
}

}  // namespace
}  // namespace tessor
