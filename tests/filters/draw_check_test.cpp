// Past draws held against the filters: the filters window's past-draw figure and the draws each number
// filter would have passed.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <vector>

#include "filter_test_support.h"
#include "filters/draw_check.h"

namespace tessor {
namespace {

using testing::MakeDef;

struct Lottery {
    FilterCatalogue catalogue;
    DrawHistory history;
};

// Draw d (d = 0 the oldest) of `numbers`; position 1 is the last one given.
Lottery MakeLottery(const std::vector<std::vector<int>>& draws, std::vector<int> bonus = {}) {
    Lottery l;
    l.catalogue.SetUpCatalogue(MakeDef(49, 6), {});
    for (std::size_t d = 0; d < draws.size(); ++d) {
        DrawRecord draw;
        draw.SetDate(fmt::format("{:02d}/02/2005", int(d) + 1));
        for (std::size_t i = 0; i < 6; ++i) draw.numbers[i] = std::int16_t(draws[d][i]);
        if (d < bonus.size()) draw.bonus[0] = std::int16_t(bonus[d]);
        EXPECT_TRUE(l.history.InsertDraw(draw, DateForm::DayFirst));
    }
    return l;
}

int OddEvenGroup(const Lottery& l, std::vector<int> numbers) {
    const auto bytes = testing::Bytes(std::move(numbers));
    return l.catalogue.GroupOf(category::OddEven, bytes, nullptr);
}

const std::vector<std::vector<int>> Draws = {
    {1, 3, 5, 7, 9, 11},       // position 8: six odd
    {2, 4, 6, 8, 10, 12},      // 7: no odd
    {1, 3, 5, 8, 10, 12},      // 6: three odd
    {41, 3, 5, 22, 10, 12},    // 5: three odd, unsorted as a record may be
    {1, 2, 4, 6, 8, 10},       // 4: one odd
    {1, 3, 5, 7, 10, 12},      // 3: four odd
    {13, 15, 17, 20, 22, 24},  // 2: three odd
    {1, 3, 5, 7, 9, 12},       // 1: five odd
};

TEST(CheckDraws, CountsThePassingDrawsInUseAndListsTheFirstFive) {
    const Lottery l = MakeLottery(Draws);
    FilterConfig config;
    const int threeOdd = OddEvenGroup(l, {1, 3, 5, 8, 10, 12});
    config.selected[category::OddEven][std::size_t(threeOdd)] = 1;

    DrawCheckResult all = CheckDraws(config, l.catalogue, l.history, 8);
    EXPECT_EQ(all.passing, 3);
    EXPECT_EQ(all.positions, (std::vector<int>{2, 5, 6}));

    // Only the draws in use count, and only they are listed.
    DrawCheckResult recent = CheckDraws(config, l.catalogue, l.history, 5);
    EXPECT_EQ(recent.passing, 2);
    EXPECT_EQ(recent.positions, (std::vector<int>{2, 5}));

    // More than five passing draws: five positions.
    for (int g = 0; g < MaxGroups; ++g) config.selected[category::OddEven][std::size_t(g)] = 1;
    all = CheckDraws(config, l.catalogue, l.history, 8);
    EXPECT_EQ(all.passing, 8);
    EXPECT_EQ(all.positions, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(CheckDraws, FailureOptionsDecideWhatPasses) {
    const Lottery l = MakeLottery(Draws);
    FilterConfig config;
    config.selected[category::OddEven][std::size_t(OddEvenGroup(l, {1, 3, 5, 8, 10, 12}))] = 1;
    // A second category every draw above passes: its own group of each.
    for (const auto& d : Draws) {
        const auto bytes = testing::Bytes(d);
        config.selected[category::LowHigh]
                       [std::size_t(l.catalogue.GroupOf(category::LowHigh, bytes, nullptr))] = 1;
    }
    // One category may fail and one must: the draws that miss only "Odd - Even".
    config.allowFailCategories = 1;
    config.minFailCategories = 1;
    const DrawCheckResult r = CheckDraws(config, l.catalogue, l.history, 8);
    EXPECT_EQ(r.passing, 5);
    EXPECT_EQ(r.positions, (std::vector<int>{1, 3, 4, 7, 8}));
}

TEST(CheckDraws, NothingWithoutACatalogue) {
    const Lottery l = MakeLottery(Draws);
    FilterConfig config;
    config.selected[category::OddEven][3] = 1;
    EXPECT_EQ(CheckDraws(config, FilterCatalogue(), l.history, 8).passing, 0);
}

TEST(NumberFilterDraws, EachFilterAlone) {
    const Lottery l = MakeLottery(Draws, {20, 21, 22, 23, 24, 25, 26, 27});
    FilterConfig config;
    config.bankerFlags[3] = config.bankerFlags[5] = 1;
    EXPECT_EQ(DrawsHoldingBankers(config, l.history, 6), (std::vector<int>{1, 3, 5, 6, 8}));

    NumberSet lowFirst;  // the smallest number is 1 or 2
    lowFirst.members[1] = lowFirst.members[2] = 1;
    lowFirst.ballPosition = 1;
    EXPECT_EQ(DrawsPassingSet(lowFirst, l.history, 6), (std::vector<int>{1, 3, 4, 6, 7}));
    NumberSet tens;  // two or three of 10, 12, 22
    tens.members[10] = tens.members[12] = tens.members[22] = 1;
    tens.minCount = 2;
    tens.maxCount = 3;
    EXPECT_EQ(DrawsPassingSet(tens, l.history, 6), (std::vector<int>{3, 5, 6, 7}));

    // A draw holding both numbers of two listed pairs counts 2.
    PairFilter pairs;
    pairs.active = 1;
    pairs.first = {1, 5};
    pairs.second = {3, 7};
    pairs.minCount = pairs.maxCount = 2;
    EXPECT_EQ(DrawsPassingPairs(pairs, l.history, 6), (std::vector<int>{1, 3, 8}));
    TriadFilter triads;
    triads.active = 1;
    triads.first = {2};
    triads.second = {4};
    triads.third = {6};
    triads.minCount = triads.maxCount = 1;
    EXPECT_EQ(DrawsPassingTriads(triads, l.history, 6), (std::vector<int>{4, 7}));

    const std::vector<std::int32_t> bonus = {21, 26};
    EXPECT_EQ(DrawsWithBonus(bonus, l.history, 1), (std::vector<int>{2, 7}));
    EXPECT_TRUE(DrawsWithBonus(bonus, l.history, 0).empty());
}

}  // namespace
}  // namespace tessor
