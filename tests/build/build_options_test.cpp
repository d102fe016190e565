/*
 * Checks the failure-tolerance counts and check boxes of BuildOptions. Each maximum N bounds its
 * minimum M, for categories and for number sets alike, and the reduced-list and advanced-options
 * boxes exclude each other. Accepting the options dialog clamps typed values and reports what must
 * follow: clearing must-pass flags, unlocking number sets or rebuilding the filter list. The
 * options round-trip through the filter configuration, and the pass count and start direction of a
 * reduced build are pinned.
 */
#include "build/build_options.h"

#include <gtest/gtest.h>

#include "filters/filter_config.h"

namespace tessor {
namespace {

// Arguments go as category N and M, then set N and M; the first test passes the same pair to both
// groups so they are checked alike.
BuildOptions Counts(int n, int m, int sn, int sm) {
    BuildOptions o;
    o.allowFailCategories = n;
    o.minFailCategories = m;
    o.allowFailSets = sn;
    o.minFailSets = sm;
    return o;
}

TEST(BuildOptionsTest, MinimumFollowsTheMaximum) {
    struct Case {
        int n, m;  // before
        int newN;  // the "fail up to" value set
        int wantN, wantM;
    };
    // Setting N clamps it at zero and lowers M when M would exceed it: 3/2 set to 1 gives 1/1,
    // while 3/2 set to 5 keeps M at 2.
    const Case cases[] = {
        {3, 2, 1, 1, 1},  // lowering N lowers M with it
        {3, 2, 5, 5, 2},  // raising N keeps M
        {3, 3, 0, 0, 0},
        {2, 1, -4, 0, 0},  // never negative
    };
    for (const auto& c : cases) {
        BuildOptions o = Counts(c.n, c.m, c.n, c.m);
        o.SetAllowFailCategories(c.newN);
        o.SetAllowFailSets(c.newN);
        EXPECT_EQ(o.allowFailCategories, c.wantN);
        EXPECT_EQ(o.minFailCategories, c.wantM);
        EXPECT_EQ(o.allowFailSets, c.wantN);
        EXPECT_EQ(o.minFailSets, c.wantM);
    }
    // Setting M directly is bounded by the current N and by zero: 5 against N=2 becomes 2 and -1
    // becomes 0. PassAllCategories then zeroes only the category pair, leaving the sets at 4/0.
    BuildOptions o = Counts(2, 0, 4, 0);
    o.SetMinFailCategories(5);
    o.SetMinFailSets(-1);
    EXPECT_EQ(o.minFailCategories, 2);
    EXPECT_EQ(o.minFailSets, 0);
    o.PassAllCategories();
    EXPECT_EQ(o, Counts(0, 0, 4, 0));
}

TEST(BuildOptionsTest, ReducedListAndAdvancedOptionsExcludeEachOther) {
    BuildOptions o;
    // Turning one box on is refused while the other is on, and the refused flag stays 0; turning a
    // box off is accepted here.
    EXPECT_TRUE(o.SetBuildReduced(true));
    EXPECT_FALSE(o.SetAdvancedOptions(true));
    EXPECT_EQ(o.advancedOptions, 0);
    EXPECT_TRUE(o.SetBuildReduced(false));
    EXPECT_TRUE(o.SetAdvancedOptions(true));
    EXPECT_FALSE(o.SetBuildReduced(true));
    EXPECT_EQ(o.buildReduced, 0);
}

TEST(BuildOptionsTest, AcceptingTheDialog) {
    // The first bound caps category counts and the second caps set counts, as the clamping case
    // shows: 50/30 becomes 20/20, and 5000 becomes 999 with M 7 kept.
    const BuildOptionsRanges ranges{20, 999};
    struct Case {
        const char* what;
        BuildOptions stored, edited;
        bool filtersListed;
        BuildOptions want;
        std::optional<bool> modified;
        bool mustPassCleared, clearLocks;
    };
    BuildOptions withMustPass = Counts(2, 1, 3, 1);
    withMustPass.mustPass[4] = 1;
    withMustPass.mustPass[21] = 1;
    BuildOptions keptMustPass = Counts(1, 1, 3, 1);
    keptMustPass.mustPass = withMustPass.mustPass;
    BuildOptions clearedMustPass = Counts(0, 0, 3, 1);

    // In these cases filterSetModified stays empty when nothing changed and otherwise equals
    // filtersListed. mustPassCleared is expected when categories drop to 0 from a nonzero N, and
    // clearLocks when sets do so.
    const Case cases[] = {
        {"nothing changed", withMustPass, withMustPass, true, withMustPass, std::nullopt, false, false},
        {"categories off clears must-pass", withMustPass, Counts(0, 0, 3, 1), true, clearedMustPass, true,
         true, false},
        {"lower but not off keeps must-pass", withMustPass, Counts(1, 1, 3, 1), false, keptMustPass, false,
         false, false},
        {"sets off asks for the locks to go", Counts(0, 0, 3, 1), Counts(0, 0, 0, 0), true,
         Counts(0, 0, 0, 0), true, false, true},
        {"sets that were off stay without rebuild", Counts(0, 0, 0, 0), Counts(0, 0, 0, 0), true,
         Counts(0, 0, 0, 0), std::nullopt, false, false},
        {"typed values are brought into range", Counts(0, 0, 0, 0), Counts(50, 30, 5000, 7), false,
         Counts(20, 20, 999, 7), false, false, false},
        {"M above N is lowered", Counts(0, 0, 0, 0), Counts(2, 5, 1, 3), true, Counts(2, 2, 1, 1), true,
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BuildOptions stored = c.stored;
        const BuildOptionsOutcome out = AcceptBuildOptions(stored, c.edited, ranges, c.filtersListed);
        EXPECT_EQ(stored, c.want);
        EXPECT_EQ(out.filterSetModified, c.modified);
        EXPECT_EQ(out.mustPassCleared, c.mustPassCleared);
        EXPECT_EQ(out.clearSetLocks, c.clearLocks);
        EXPECT_EQ(out.RebuildFilterList(), c.mustPassCleared || c.clearLocks);
    }

    // Raising the categories again does not bring the must-pass flags back.
    BuildOptions stored = withMustPass;
    // Dropping the categories to zero clears must-pass, so the second accept at 2/1 has no flags
    // left to keep.
    AcceptBuildOptions(stored, Counts(0, 0, 3, 1), ranges, true);
    AcceptBuildOptions(stored, Counts(2, 1, 3, 1), ranges, true);
    EXPECT_EQ(stored.mustPass, BuildOptions{}.mustPass);

    // Check boxes are taken over; both at once never survive.
    BuildOptions boxes;
    boxes.buildReduced = 1;
    boxes.advancedOptions = 1;
    stored = BuildOptions{};
    // With both boxes edited on, the reduced list is kept and advanced options is dropped.
    AcceptBuildOptions(stored, boxes, ranges, true);
    EXPECT_EQ(stored.buildReduced, 1);
    EXPECT_EQ(stored.advancedOptions, 0);
}

TEST(BuildOptionsTest, FailureOptionsTravelWithTheFilterConfiguration) {
    FilterConfig config;
    config.numberSets.resize(2);
    config.numberSets[0].locked = 1;
    config.numberSets[1].locked = 1;
    BuildOptions edited = Counts(3, 1, 2, 2);
    edited.mustPass[7] = 1;
    // Storing and reading back must be exact inverses, must-pass flags included.
    StoreFailureOptions(edited, config);
    EXPECT_EQ(FailureOptionsOf(config), edited);

    BuildOptions stored = FailureOptionsOf(config);
    // Only the sets go to 0 here, so must-pass survives while the outcome asks for the locks to
    // go; the caller applies that with ClearNumberSetLocks after storing.
    const BuildOptionsOutcome out = AcceptBuildOptions(stored, Counts(3, 1, 0, 0), {}, true);
    StoreFailureOptions(stored, config);
    if (out.clearSetLocks) ClearNumberSetLocks(config);
    EXPECT_EQ(config.allowFailSets, 0);
    EXPECT_EQ(config.mustPass[7], 1);
    EXPECT_EQ(config.numberSets[0].locked + config.numberSets[1].locked, 0);
}

TEST(BuildOptionsTest, AllowFailDialogWorksWithinTheSelectedCategories) {
    struct Case {
        int n, m, selected, wantN, wantM;
    };
    // Opening the dialog caps N at the number of selected categories and M at the new N: 5/3 with
    // 4 selected gives 4/3, and with 2 selected gives 2/2.
    const Case cases[] = {{5, 3, 10, 5, 3}, {5, 3, 4, 4, 3}, {5, 3, 2, 2, 2}, {5, 3, 0, 0, 0}};
    for (const auto& c : cases) {
        const FailureChoice choice = AllowFailOnOpening(Counts(c.n, c.m, 0, 0), c.selected);
        EXPECT_EQ(choice.allowFail, c.wantN);
        EXPECT_EQ(choice.minFail, c.wantM);
    }
    BuildOptions o = Counts(5, 3, 2, 1);
    // Closing writes the chosen pair back with M lowered to N, so 1/4 becomes 1/1, and leaves the
    // set counts alone.
    AllowFailOnClosing(o, {1, 4});
    EXPECT_EQ(o, Counts(1, 1, 2, 1));
}

TEST(BuildOptionsTest, ReducedBuildPasses) {
    struct Case {
        int entries, maxReturns, passes;
        bool backward;
    };
    // Passes equal the winning entries times maxReturns+1, so 5 entries with 1 return gives 10. In
    // this table only the odd counts 3 and 5 start backward.
    const Case cases[] = {{1, 0, 1, false},   {2, 0, 2, false}, {3, 0, 3, true},   {5, 0, 5, true},
                          {10, 0, 10, false}, {1, 1, 2, false}, {5, 1, 10, false}, {3, 1, 6, false}};
    for (const auto& c : cases) {
        ReductionSetup setup;
        setup.winningEntries = c.entries;
        setup.maxReturns = c.maxReturns;
        EXPECT_EQ(ReducedBuildPasses(setup), c.passes);
        EXPECT_EQ(ReducedBuildStartsBackward(ReducedBuildPasses(setup)), c.backward);
    }
    // In these cases numbers-correct is offered when the first value is at least 2 and below the
    // second.
    EXPECT_TRUE(NumbersCorrectOffered(5, 6));
    EXPECT_FALSE(NumbersCorrectOffered(5, 5));
    EXPECT_TRUE(NumbersCorrectOffered(4, 5));
    EXPECT_TRUE(NumbersCorrectOffered(2, 5));
    EXPECT_FALSE(NumbersCorrectOffered(1, 6));
}

}  // namespace
}  // namespace tessor
