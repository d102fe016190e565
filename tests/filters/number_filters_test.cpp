// Number filters: pass counts, bankers, preparation of number sets and the rules for adding filters.

#include <fmt/printf.h>
#include <gtest/gtest.h>

#include "filter_test_support.h"
#include "filters/filter_config.h"
#include "filters/filter_record.h"
#include "filters/messages.h"
#include "filters/number_filters.h"

namespace tessor {
namespace {

// Flags each member by its number and stores locked as 0 or 1.
NumberSet Set(std::vector<int> members, int minCount, int maxCount, int ballPosition = 0,
              bool locked = false) {
    NumberSet s;
    for (int n : members) s.members[n] = 1;
    s.minCount = minCount;
    s.maxCount = maxCount;
    s.ballPosition = ballPosition;
    s.locked = locked ? 1 : 0;
    return s;
}

// Both ends are included.
std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

TEST(NumberFilters, PassCounts) {
    std::int64_t byPosition = 0;
    // Ball position 1 means the smallest number is a member. For each member i as the smallest
    // number, the other five come from the 49-i numbers above it.
    for (int i = 1; i <= 10; ++i) byPosition += Combinations(5, 49 - i);
    EXPECT_EQ(byPosition, SetPassCount(Set(Range(1, 10), 0, 0, 1), 49, 6));
    // Lines with exactly 2 or exactly 3 of the 12 members, the rest drawn from the 37 non-members.
    EXPECT_EQ(Combinations(2, 12) * Combinations(4, 37) + Combinations(3, 12) * Combinations(3, 37),
              SetPassCount(Set(Range(1, 12), 2, 3), 49, 6));
    // A minimum above the maximum passes no line.
    EXPECT_EQ(0, SetPassCount(Set(Range(1, 12), 3, 2), 49, 6));
    // Position 6 of 6: the largest number is a member; 49 alone gives C(48, 5).
    EXPECT_EQ(Combinations(5, 48), SetPassCount(Set({49}, 0, 0, 6), 49, 6));
    // Numbers above the lottery's highest are not members.
    EXPECT_EQ(SetPassCount(Set({1, 2}, 1, 2), 30, 5), SetPassCount(Set({1, 2, 40}, 1, 2), 30, 5));

    // Two bankers leave four numbers to pick from 47: C(47,4) = 178365. With no bankers it is
    // C(49,6).
    EXPECT_EQ(178365, LinesWithBankers(49, 6, 2));
    EXPECT_EQ(13983816, LinesWithBankers(49, 6, 0));
}

// Sets up a catalogue for a plain lottery of the given shape and loads its data into a fresh
// record.
FilterRecord Record(int n, int k) {
    FilterRecord r;
    FilterCatalogue cat;
    cat.SetUpCatalogue(testing::MakeDef(n, k), {});
    LoadLotteryData(r, cat);
    return r;
}

// Returns the pass counts in the sets' current order.
std::vector<std::int64_t> Counts(const FilterRecord& r) {
    std::vector<std::int64_t> v;
    for (const auto& s : r.config.numberSets) v.push_back(s.passCount);
    return v;
}

TEST(NumberFilters, PrepareNumberSetsDropsCountsAndSorts) {
    FilterRecord r = Record(49, 6);
    const NumberSet wide = Set(Range(1, 30), 1, 6);      // most lines
    const NumberSet narrow = Set(Range(1, 6), 2, 2);     // fewer
    const NumberSet narrow2 = Set(Range(11, 16), 2, 2);  // the same count as narrow
    NumberSet preset = Set(Range(1, 3), 1, 1);
    preset.passCount = 7;  // already counted: kept as it is
    // Of the six sets added, the empty one and {50,60} have no member among 1..49.
    for (const NumberSet& s : {wide, Set({}, 0, 6), narrow, Set({50, 60}, 0, 1), narrow2, preset})
        AddNumberSet(r.config, s);
    // With one set required to fail, the four kept sets leave the 3 that may pass checked below.
    r.config.minFailSets = 1;
    PrepareNumberSets(r);
    ASSERT_EQ(4u, r.config.numberSets.size());  // the two without members among 1..49 are gone
    // The preset count of 7 is the smallest, so it sorts first.
    EXPECT_EQ(7, r.config.numberSets[0].passCount);
    EXPECT_EQ(r.config.numberSets[1].members[1], 1);  // narrow before narrow2: equal counts keep their order
    EXPECT_EQ(r.config.numberSets[2].members[11], 1);
    EXPECT_EQ(SetPassCount(wide, 49, 6), r.config.numberSets[3].passCount);
    EXPECT_EQ(3, r.setsMayPass);
    EXPECT_EQ(4u, r.sets.size());
}

TEST(NumberFilters, LockedSetsFirstOnlyWhenSetFailuresAreAllowed) {
    for (int allow : {0, 1}) {
        FilterRecord r = Record(49, 6);
        AddNumberSet(r.config, Set(Range(1, 6), 2, 2));
        AddNumberSet(r.config, Set(Range(1, 30), 1, 6, 0, true));  // locked, larger count
        AddNumberSet(r.config, Set(Range(1, 3), 1, 1));
        AddNumberSet(r.config, Set(Range(1, 20), 1, 6, 0, true));  // locked
        r.config.allowFailSets = allow;
        PrepareNumberSets(r);
        const auto counts = Counts(r);
        const auto& sets = r.config.numberSets;
        // When failures are allowed the locked sets come first, each group ascending. Otherwise
        // all four sort by count, and the small unlocked set leads.
        if (allow) {
            EXPECT_TRUE(sets[0].locked && sets[1].locked);
            EXPECT_LT(counts[0], counts[1]);
            EXPECT_LT(counts[2], counts[3]);
        } else {
            EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
            EXPECT_FALSE(sets[0].locked);
        }
    }
}

TEST(NumberFilters, AddingRefusesWhatDoesNotFit) {
    FilterConfig config;
    // 13 counts once and 23 would be a sixth banker, so it is not stored.
    const int bankers[] = {7, 13, 13, 20, 21, 22, 23};
    EXPECT_TRUE(AddBankers(config, bankers).added);
    EXPECT_EQ(5, config.BankerCount());  // at most five, the repeated 13 once
    EXPECT_EQ(1, config.bankerFlags[22]);
    EXPECT_EQ(0, config.bankerFlags[23]);
    const int more[] = {1};
    // A second call is refused rather than merged while bankers exist.
    const AddResult second = AddBankers(config, more);
    EXPECT_FALSE(second.added);
    EXPECT_EQ(msg::BankersExist, second.message);
    EXPECT_EQ(0, config.bankerFlags[1]);
    RemoveBankers(config);
    EXPECT_FALSE(config.InUse(category::Bankers));

    const int one[] = {3};
    // Asking for two bonus balls with only one given is refused and leaves the choice empty.
    EXPECT_EQ(msg::AtLeastTwoBonusBalls, AddBonusBalls(config, one, 2).message);
    EXPECT_TRUE(config.bonusChoice.empty());
    EXPECT_TRUE(AddBonusBalls(config, one, 1).added);
    const int two[] = {8, 3};
    EXPECT_EQ(msg::BonusBallsExist, AddBonusBalls(config, two, 2).message);
    RemoveBonusBalls(config);
    // The choice is stored ascending.
    EXPECT_TRUE(AddBonusBalls(config, two, 2).added);
    EXPECT_EQ((std::vector<std::int32_t>{3, 8}), config.bonusChoice);

    PairFilter pairs;
    EXPECT_TRUE(AddPair(pairs, 3, 7).added);
    // Order does not matter: 7,3 repeats 3,7.
    EXPECT_EQ(msg::PairRepeated, AddPair(pairs, 7, 3).message);
    EXPECT_TRUE(AddPair(pairs, 3, 8).added);
    EXPECT_EQ(2, pairs.Count());
    TriadFilter triads;
    EXPECT_TRUE(AddTriad(triads, 1, 2, 3).added);
    EXPECT_EQ(msg::TriadRepeated, AddTriad(triads, 3, 1, 2).message);
    // Adds MaxCombos-1 more distinct triads to the first, filling the filter, so the next one is
    // refused.
    for (int i = 1; i < MaxCombos; ++i) AddTriad(triads, 10, 10 + i, 40);
    EXPECT_EQ(MaxCombos, triads.Count());
    EXPECT_FALSE(AddTriad(triads, 4, 5, 6).added);

    // Five copies of one filter: three fit and two are reported dropped in the formatted message.
    const std::vector<PairFilter> five(5, pairs);
    const AddResult loaded = AddPairFilters(config, five);
    EXPECT_EQ(fmt::sprintf(msg::PairFiltersDropped, 2), loaded.message);
    EXPECT_EQ(
        "Number Pair filters are limited to a maximum of 3. In consequence,\n2 Number Pair filters(s) could "
        "not be added.",
        loaded.message);
    // Each entry marks an occupied filter place. Removing place 1 frees it for the next add, and
    // after that add all places are taken again.
    EXPECT_EQ((std::array<std::int32_t, 11>{1, 1, 1}), config.selected[category::NumberPairs]);
    RemovePairFilter(config, 1);
    EXPECT_EQ((std::array<std::int32_t, 11>{1, 0, 1}), config.selected[category::NumberPairs]);
    EXPECT_TRUE(AddPairFilter(config, pairs).added);  // the freed place
    EXPECT_FALSE(AddPairFilter(config, pairs).added);
    const std::vector<TriadFilter> four(4, triads);
    // Four triad filters leave one dropped under the same limit of three.
    EXPECT_EQ(fmt::sprintf(msg::TriadFiltersDropped, 1), AddTriadFilters(config, four).message);

    const int ticked[] = {3, 5, 9};
    // Ticks 3 and 5 set their flags; 9 lies beyond the seven flags and sets nothing.
    SetHistoryFilter(config, false, ticked);
    EXPECT_EQ((std::array<std::int32_t, 7>{0, 0, 0, 1, 0, 1, 0}), config.historyFlags);
    EXPECT_TRUE(config.InUse(category::HistoryFilter));
    RemoveHistoryFilter(config);
    EXPECT_FALSE(config.InUse(category::HistoryFilter));

    // A one-member set puts the category in use; removing set 0 takes it out again.
    AddNumberSet(config, Set({1}, 1, 1));
    EXPECT_TRUE(config.InUse(category::NumberSets));
    RemoveNumberSet(config, 0);
    EXPECT_FALSE(config.InUse(category::NumberSets));
}

}  // namespace
}  // namespace tessor
