// Hot, cold and neutral groups, the back-test of "Allow Some Filters to Fail", and hot number sets.

#include <gtest/gtest.h>

#include <algorithm>

#include "stats/draw_signature.h"
#include "stats/hot_cold.h"
#include "stats/hot_number_sets.h"
#include "stats/messages.h"
#include "stats_fixture.h"

namespace tessor {
namespace {

using test::FixtureHistory;
using test::StatsDef;

// Each case gives the draws since the group last occurred (1 means the last draw, 0 means never),
// the expected interval and a margin in percent. The cases place Hot beyond interval × (1 + margin
// / 100): 8.5 × 2 = 17 for margin 100, so 9 is neutral and 18 hot; 8.5 × 0.7 = 5.95 for margin
// −30, so 6 is hot and 5 neutral. A zero interval is never hot, and only a last of 1 is cold.
TEST(HotCold, RatingByLastOccurrenceAgainstTheExpectedInterval) {
    struct Case {
        int last;
        double interval;
        int margin;
        bool hot, cold, neutral;
    };
    // Exactly one of hot, cold and neutral is true in every row, so the three ratings are expected
    // to exclude each other.
    const Case cases[] = {
        {9, 8.5, 0, true, false, false},  // 9 draws ago, expected every 8.5
        {8, 8.5, 0, false, false, true},    {1, 8.5, 0, false, true, false},    // in the last draw
        {0, 8.5, 0, true, false, false},                                        // never occurred
        {0, 0.0, 0, false, false, true},                                        // never occurred, no interval
        {40, 0.0, 0, false, false, true},   {9, 8.5, 100, false, false, true},  // hot only after 17 draws
        {18, 8.5, 100, true, false, false}, {6, 8.5, -30, true, false, false},  // hot after 5.95 draws
        {5, 8.5, -30, false, false, true},
    };
    // Each case is asked for all three ratings, so a row also proves that the other two ratings
    // answer false.
    for (const Case& c : cases) {
        EXPECT_EQ(HasRating(HotColdRating::Hot, c.last, c.interval, c.margin), c.hot)
            << c.last << " " << c.margin;
        EXPECT_EQ(HasRating(HotColdRating::Cold, c.last, c.interval, c.margin), c.cold) << c.last;
        EXPECT_EQ(HasRating(HotColdRating::Neutral, c.last, c.interval, c.margin), c.neutral) << c.last;
    }
}

// Tables come from the fixture history with the newest 4 draws in use, the same state the list and
// table tests use.
struct Rated : ::testing::Test {
    LotteryDef def = StatsDef();
    FilterCatalogue catalogue = test::CatalogueFor(def);
    DrawHistory history = FixtureHistory();
    StatisticsTables tables;
    Rated() { ComputeStatisticsTables(tables, def, catalogue, history, 4); }
    // Linear search by value; RatedGroup must support equality for std::find.
    bool Has(const std::vector<RatedGroup>& list, int c, int g) {
        return std::find(list.begin(), list.end(), RatedGroup{c, g}) != list.end();
    }
};

TEST_F(Rated, ColdIsWhatTheLastDrawHadAndTheRatingsShareNothing) {
    // All three lists are rated from the same tables, so together they must cover each labelled
    // group of every category.
    const auto hot = RateGroups(tables, catalogue, 0, HotColdRating::Hot);
    const auto cold = RateGroups(tables, catalogue, 0, HotColdRating::Cold);
    const auto neutral = RateGroups(tables, catalogue, 0, HotColdRating::Neutral);

    // Expected cold list: the group each category gave the newest draw, in category order.
    std::vector<RatedGroup> last;
    // Position 1 is the newest draw of the history.
    const DrawSignature sig = SignatureOf(catalogue, history, 1);
    for (int c = 0; c < GroupCategoryCount; ++c)
        if (sig[c] >= 0 && catalogue.HasLabel(c, sig[c])) last.push_back({c, sig[c]});
    EXPECT_EQ(cold, last);

    // Counts every labelled group over groups 0 to 11 of each category; the three rated lists must
    // add up to exactly this.
    std::size_t offered = 0;
    for (int c = 0; c < GroupCategoryCount; ++c)
        for (int g = 0; g <= 11; ++g) offered += catalogue.HasLabel(c, g);
    EXPECT_EQ(hot.size() + cold.size() + neutral.size(), offered);
    // A hot group may not also appear as cold or neutral.
    for (const auto& r : hot)
        EXPECT_FALSE(Has(cold, r.category, r.group) || Has(neutral, r.category, r.group));

    // Odd - Even: "0 - 6" never occurred (every 103.9), "3 - 3" 6 draws ago (every 3.0), "4 - 2" 2 draws
    // ago (every 4.0), "2 - 4" in the last draw.
    EXPECT_TRUE(Has(hot, 0, 0));
    EXPECT_TRUE(Has(hot, 0, 3));
    EXPECT_TRUE(Has(neutral, 0, 4));
    EXPECT_TRUE(Has(cold, 0, 2));
    // A group seen in the last draw is cold, even when it was not seen for a long time before
    // that.
    EXPECT_FALSE(Has(hot, 0, 2));
    // All six numbers even: 24 of the 49 numbers are even, C(24,6) = 134,596 of 13,983,816 lines,
    // and 13,983,816 / 134,596 ≈ 103.9.
    EXPECT_DOUBLE_EQ(ExpectedInterval(catalogue, 0, 0), 103.9);
}

TEST_F(Rated, SelectionCountsCategories) {
    FilterConfig config;
    const auto cold = RateGroups(tables, catalogue, 0, HotColdRating::Cold);
    // Each cold group is one per category, so every category with a cold group counts as having a
    // selection.
    SelectGroups(config, cold);
    EXPECT_EQ(CategoriesWithSelection(config), static_cast<int>(cold.size()));
    // Category 0 group 2 is "2 - 4", the odd-even group of the last draw.
    EXPECT_EQ(config.selected[0][2], 1);
    config.allowFailCategories = 40;
    config.minFailCategories = 3;
    // Both fail settings ask for more than the limit of 2 passed here, and the test expects each
    // to come back capped at 2.
    const FailChoice choice = InitialFailChoice(config, 2);
    EXPECT_EQ(choice.allowFail, 2);
    EXPECT_EQ(choice.minFail, 2);
}

// The back-test written out draw by draw: the rating of each group from the draws before the tested one.
BackTest ReferenceBackTest(const FilterCatalogue& catalogue, const DrawHistory& history, int margin,
                           HotColdRating rating) {
    // Tests the newest draws, at most 100, oldest first. For each tested draw p every group is
    // rated only from draws older than p, and the draw is tallied by how many categories missed.
    BackTest test;
    const int held = static_cast<int>(history.Count());
    // One signature per held draw; sigs[p - 1] is the signature of position p.
    const auto sigs = Signatures(catalogue, history, history.Count());
    // Counting down from the oldest tested position to 1 walks from older draws to newer ones.
    for (int p = std::min(100, held); p >= 1; --p) {
        int misses = 0;
        for (int c = 0; c < GroupCategoryCount; ++c) {
            std::vector<int> chosen;
            for (int g = 0; g <= 11; ++g) {
                if (!catalogue.HasLabel(c, g)) continue;
                // Distance from p to the nearest older draw holding group g, 0 if none; the !last
                // test ends the search at that first hit.
                int last = 0;
                for (int q = p + 1; q <= held && !last; ++q)
                    if (sigs[q - 1][c] == g) last = q - p;
                if (HasRating(rating, last, ExpectedInterval(catalogue, c, g), margin)) chosen.push_back(g);
            }
            // A category with no chosen group never counts as a miss; otherwise it misses when the
            // tested draw's group is not among the chosen.
            if (!chosen.empty() && std::find(chosen.begin(), chosen.end(), sigs[p - 1][c]) == chosen.end())
                ++misses;
        }
        // draws is indexed by the number of missed categories, so its size must exceed the number
        // of categories.
        ++test.draws[misses];
        ++test.testedDraws;
    }
    return test;
}

// 150 random 6-from-49 draws with a fixed seed; only the newest 100 are tested, for every rating
// and for a negative, zero and positive margin.
TEST(BackTest, MatchesTheDrawByDrawRatingOverTheLastHundredDraws) {
    const LotteryDef def = StatsDef();
    const FilterCatalogue catalogue = test::CatalogueFor(def);
    const DrawHistory history = test::HistoryOf(test::RandomDraws(150, 49, 6, 5u));
    for (HotColdRating rating : {HotColdRating::Hot, HotColdRating::Cold, HotColdRating::Neutral}) {
        for (int margin : {-30, 0, 60}) {
            const BackTest got = RunBackTest(catalogue, history, margin, rating);
            const BackTest want = ReferenceBackTest(catalogue, history, margin, rating);
            EXPECT_EQ(got.testedDraws, 100);
            EXPECT_EQ(got.draws, want.draws) << static_cast<int>(rating) << " " << margin;
        }
    }
}

// With only 6 draws held every draw is tested, starting at the oldest.
TEST(BackTest, FewerDrawsStartAtTheOldestAndRowsShowWholePercents) {
    const LotteryDef def = StatsDef();
    const FilterCatalogue catalogue = test::CatalogueFor(def);
    const DrawHistory history = FixtureHistory();
    const BackTest test = RunBackTest(catalogue, history, 0, HotColdRating::Cold);
    EXPECT_EQ(test.testedDraws, 6);
    EXPECT_EQ(test.draws, ReferenceBackTest(catalogue, history, 0, HotColdRating::Cold).draws);
    EXPECT_EQ(test.draws[0], 1);  // the oldest draw: nothing before it, nothing chosen

    // Rows are built by hand: 1 draw with 0 misses, none with 1, 2 with 2, out of 3.
    BackTest t;
    t.testedDraws = 3;
    t.draws[0] = 1;
    t.draws[2] = 2;
    // One row per miss count up to the given 3; the label is right-aligned in two places.
    const auto rows = BackTestRows(t, 3);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].label, " 0");
    // Shares are whole percents cut down, not rounded: 1 of 3 gives 33%, 2 of 3 gives 66%, and 0
    // is padded to " 0%".
    EXPECT_EQ(rows[0].share, "33%");
    EXPECT_EQ(rows[1].share, " 0%");
    EXPECT_EQ(rows[2].share, "66%");
    EXPECT_EQ(BackTestHeading(HotColdRating::Neutral), "Statistics for neutral filters for this lottery");
}

// Builds a set with the given maximum and minimum counts; members is indexed by number and flagged
// with 1.
NumberSet Set(int max, int min, std::vector<int> members) {
    NumberSet s;
    s.maxCount = max;
    s.minCount = min;
    for (int n : members) s.members[n] = 1;
    return s;
}

TEST(HotNumberSets, TextRoundTrip) {
    const std::vector<NumberSet> sets = {Set(3, 1, {5, 12, 33}), Set(2, 0, {1, 49})};
    const std::string text = WriteHotNumberSets("stats649", sets, 49);
    // The tag and base name, then one ";"-separated set per entry: maximum, minimum, then the
    // member numbers.
    EXPECT_EQ(text, "HotNumSets stats649;3,1,5,12,33;2,0,1,49");
    const HotNumberSetsText read = ReadHotNumberSets(text, "stats649", 49);
    EXPECT_TRUE(read.forThisLottery);
    ASSERT_EQ(read.sets.size(), 2u);
    EXPECT_EQ(read.sets[0].members, sets[0].members);
    EXPECT_EQ(read.sets[0].maxCount, 3);
    EXPECT_EQ(read.sets[0].minCount, 1);
    EXPECT_EQ(read.sets[1].members, sets[1].members);
    // An empty refusal means the sets may be loaded.
    EXPECT_EQ(HotNumberSetsRefusal(read), "");
}

// Each case gives clipboard text and how many sets are kept; every set before the first bad one is
// kept, and nothing after it.
TEST(HotNumberSets, ReadingStopsAtTheFirstBadSet) {
    struct Case {
        const char* text;
        std::size_t sets;
    };
    const Case cases[] = {
        {"HotNumSets stats649\n3,1,5,12\r\n", 1},       // any one character separates
        {"HotNumSets STATS649|3,1,5|2,2,7", 2},         // the name in any case
        {"HotNumSets stats649;3,1,5;1,2,7;3,0,8", 1},   // maximum below minimum
        {"HotNumSets stats649;3,1,5;3,0,50;3,0,8", 1},  // not a number of the lottery
        {"HotNumSets stats649;3,1;3,0,8", 0},           // no members
        {"HotNumSets stats649;3,1,5;3,x,8", 1},
        {"HotNumSets stats649;1,0,1;1,0,2;1,0,3;1,0,4;1,0,5;1,0,6", 5},
        {"HotNumSets stats649", 0},
    };
    for (const Case& c : cases) {
        const HotNumberSetsText read = ReadHotNumberSets(c.text, "stats649", 49);
        // Every case names this lottery, so even text with no kept set counts as for this lottery.
        EXPECT_TRUE(read.forThisLottery) << c.text;
        EXPECT_EQ(read.sets.size(), c.sets) << c.text;
    }
}

TEST(HotNumberSets, OnlyForTheLotteryTheyAreBasedOn) {
    LotteryDef def = StatsDef();
    EXPECT_EQ(HistoryBaseName(def), "stats649");
    // A different name, and a name that is only a prefix of the right one, are both refused, so
    // the name must match in full.
    for (const char* text : {"HotNumSets other649;3,1,5", "HotNumSets stats64"}) {
        const HotNumberSetsText read = ReadHotNumberSets(text, HistoryBaseName(def), 49);
        EXPECT_FALSE(read.forThisLottery) << text;
        EXPECT_TRUE(read.sets.empty());
        EXPECT_EQ(HotNumberSetsRefusal(read),
                  "Hot number sets can only be loaded when running\nthe lottery on which they are based.");
    }
}

// A clipboard without sets (empty, other text, or this lottery's tag with no set) is not taken for another
// lottery's sets: the message says where sets come from.
TEST(HotNumberSets, NoSetsOnTheClipboardSaysWhereTheyComeFrom) {
    // Empty text, another tag, no tag, a tag with no set, and a tag followed only by a bad set all
    // give the same refusal.
    for (const char* text :
         {"", "NotHot stats649;3,1,5", "3,1,5,12", "HotNumSets stats649", "HotNumSets stats649;x"}) {
        const HotNumberSetsText read = ReadHotNumberSets(text, "stats649", 49);
        EXPECT_TRUE(read.sets.empty()) << text;
        const std::string refusal = HotNumberSetsRefusal(read);
        EXPECT_EQ(refusal, msg::HotNumSetsNone) << text;
        // The refusal points to the "Copy Sets" command, quoted.
        EXPECT_NE(refusal.find("\"Copy Sets\""), std::string::npos);
    }
}

// Clipboard text comes from anywhere: whatever it holds, what is read is a valid set of the lottery.
TEST(HotNumberSets, AnyTextGivesOnlyValidSets) {
    // Deterministic fuzz with the linear congruential step of the C library rand, so each run
    // builds the same texts.
    unsigned seed = 1;
    const std::string alphabet = "0123456789,;,,1234\n\r -x";
    for (int round = 0; round < 2000; ++round) {
        std::string text = "HotNumSets stats649";
        // Text lengths cycle from 0 to 59 characters after the tag.
        const int length = round % 60;
        for (int i = 0; i < length; ++i) {
            seed = seed * 1103515245u + 12345u;
            // Every seventh round uses arbitrary bytes; the other rounds draw from an alphabet
            // biased toward digits and separators, so many texts parse partly.
            text += round % 7 == 0 ? static_cast<char>(seed >> 16) : alphabet[(seed >> 16) % alphabet.size()];
        }
        const HotNumberSetsText read = ReadHotNumberSets(text, "stats649", 49);
        // Whatever the text, at most five sets, each with maximum ≥ minimum, at least one member
        // within 1..49, and no member flagged above 49.
        ASSERT_LE(read.sets.size(), 5u);
        for (const NumberSet& set : read.sets) {
            ASSERT_GE(set.maxCount, set.minCount);
            ASSERT_GT(set.MemberCount(49), 0);
            for (int n = 50; n <= 100; ++n) ASSERT_EQ(set.members[n], 0);
        }
    }
}

}  // namespace
}  // namespace tessor
