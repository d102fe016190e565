/*
 * Checks that counting set bits gives the same totals whether the portable path is forced or the
 * path the environment chose is used, and that the TESSOR_PORTABLE_POPCOUNT variable can hold the
 * portable path. Each count runs through WithPopcount. The fixture's TearDown clears any forcing
 * after every test, so a test that forces the portable path does not leak into the next.
 */
#include "lottery/popcount.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace tessor {
namespace {

// Restores the choice the environment made, whatever a test forced.
class PopcountTest : public ::testing::Test {
  protected:
    void TearDown() override { ForcePortablePopcount(false); }
};

int CountAll(const std::vector<std::uint64_t>& words) {
    return WithPopcount([&] {
        int n = 0;
        for (std::uint64_t w : words) n += std::popcount(w);
        return n;
    });
}

TEST_F(PopcountTest, BothPathsCountTheSame) {
    const std::vector<std::uint64_t> words = {
        0, 1, ~std::uint64_t{0}, std::uint64_t{1} << 63, 0x5555555555555555, 0x7e, 0xfedcba9876543210};
    // The long constant adds up its nibbles f to 0 as 4+3+3+2+3+2+2+1+3+2+2+1+2+1+1+0 = 32. 0x55…
    // has one bit in each of 32 pairs, and 0x7e is 01111110, which gives 6.
    const int expected = 0 + 1 + 64 + 1 + 32 + 6 + 32;
    ForcePortablePopcount(true);
    EXPECT_FALSE(PopcountInstruction());
    EXPECT_EQ(CountAll(words), expected);
    ForcePortablePopcount(false);
    EXPECT_EQ(CountAll(words), expected);
}

TEST_F(PopcountTest, EnvironmentHoldsThePortablePath) {
    // The variable's earlier value is kept so the test can put it back. If it was unset to begin
    // with, it stays unset after the unsetenv below.
    const char* before = std::getenv("TESSOR_PORTABLE_POPCOUNT");
    const std::string saved = before ? before : "";
    ::setenv("TESSOR_PORTABLE_POPCOUNT", "1", 1);
    ForcePortablePopcount(false);
    EXPECT_FALSE(PopcountInstruction());
    ::setenv("TESSOR_PORTABLE_POPCOUNT", "0", 1);
    ForcePortablePopcount(false);
    const bool instruction = PopcountInstruction();
    ::unsetenv("TESSOR_PORTABLE_POPCOUNT");
    ForcePortablePopcount(false);
    // With the variable at "0", the choice matches the one made with it unset, whichever path the
    // machine offers.
    EXPECT_EQ(PopcountInstruction(), instruction);  // "0" asks for nothing
    if (before) ::setenv("TESSOR_PORTABLE_POPCOUNT", saved.c_str(), 1);
}

}  // namespace
}  // namespace tessor
