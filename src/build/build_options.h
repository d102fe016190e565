#pragma once
// The options that decide which lines a build accepts beyond passing every selected filter, whether the
// Build command builds a reduced list, and the settings of a reduced build. Data and rules only; the
// dialogs that edit them live with the windowed program.

#include <array>
#include <cstdint>
#include <optional>

#include "filters/filter_category.h"

namespace tessor {

struct FilterConfig;

// What a run of the build engine does (the values are the ones the dialogs return).
enum class BuildMode : std::int32_t {
    Normal = 1,
    AssessAllLines = 2,  // also "&Cancel" of the "Advanced Build Options" dialog
    AssessFilteredLines = 3,
    ListFailingLines = 7,
};

inline constexpr int MaxAllowFailSets = 999;

struct BuildOptions {
    std::int32_t buildReduced = 0;     // "&Build reduced list"
    std::int32_t advancedOptions = 0;  // "&Enable advanced build options"
    // "&Accept entries which fail up to" N categories, "and at least" M; 0 = pass all categories.
    std::int32_t allowFailCategories = 0;
    std::int32_t minFailCategories = 0;
    // The same for number sets.
    std::int32_t allowFailSets = 0;
    std::int32_t minFailSets = 0;
    // Per category 0..21: a line that misses the category is rejected outright. Only matters while
    // categories may fail.
    std::array<std::int32_t, GroupCategoryCount> mustPass{};

    friend bool operator==(const BuildOptions&, const BuildOptions&) = default;

    // The "fail up to" value of a group: never below 0, and the "at least" value is lowered to it.
    void SetAllowFailCategories(int n);
    void SetAllowFailSets(int n);
    // The "at least" value: 0..the group's "fail up to" value.
    void SetMinFailCategories(int m);
    void SetMinFailSets(int m);
    // The group's "only accept entries which pass all" button: both values become 0.
    void PassAllCategories() { allowFailCategories = minFailCategories = 0; }
    void PassAllSets() { allowFailSets = minFailSets = 0; }
    // The two check boxes exclude each other: checking one is refused while the other is checked.
    bool SetBuildReduced(bool on);
    bool SetAdvancedOptions(bool on);

    bool FourCountsEqual(const BuildOptions& other) const;
};

// The ranges the "Build Options" dialog offers for the two "fail up to" values; the categories are the
// leading run of categories that have a name in the catalogue.
struct BuildOptionsRanges {
    int maxAllowFailCategories = GroupCategoryCount;
    int maxAllowFailSets = MaxAllowFailSets;
};

// Values as typed may lie outside the spin ranges; they are brought into them before they are kept, so
// that a saved filter set always loads again.
void ClampToRanges(BuildOptions& options, const BuildOptionsRanges& ranges);

// What accepting the "Build Options" dialog means for the filters window.
struct BuildOptionsOutcome {
    // Set when any of the four counts changed: the filter set's changed flag becomes this value (set when
    // the window lists at least one filter).
    std::optional<bool> filterSetModified;
    bool mustPassCleared = false;  // categories may no longer fail: every must-pass flag was cleared
    bool clearSetLocks = false;    // number sets may no longer fail: the caller clears every set's lock
    // Either of the two: the filter list display is rebuilt. The count restarts in any case.
    bool RebuildFilterList() const { return mustPassCleared || clearSetLocks; }
};

// OK of the "Build Options" dialog: the check boxes and the four counts of `edited` (clamped to the
// ranges) replace those of `stored`, and the flags are cleared that no longer matter.
BuildOptionsOutcome AcceptBuildOptions(BuildOptions& stored, const BuildOptions& edited,
                                       const BuildOptionsRanges& ranges, bool filtersListed);

// The four counts and the must-pass flags live in the filter configuration the tests read (and that
// filter sets save); these move them between it and the options. The check boxes are not part of it.
BuildOptions FailureOptionsOf(const FilterConfig& config);
void StoreFailureOptions(const BuildOptions& options, FilterConfig& config);
// Number-set failures switched off: every set's lock goes.
void ClearNumberSetLocks(FilterConfig& config);

// The "Allow Some Filters to Fail" dialog works on the categories that have a selected group.
struct FailureChoice {
    int allowFail = 0;  // N, 0..categories
    int minFail = 0;    // M, 0..N
};
FailureChoice AllowFailOnOpening(const BuildOptions& options, int categoriesSelected);
// When the dialog closes (OK or not) the options take what it shows.
void AllowFailOnClosing(BuildOptions& options, const FailureChoice& choice);

// "Line Set Reduction Setup".
inline constexpr std::array<int, 5> WinningEntriesChoices = {1, 2, 3, 5, 10};
inline constexpr std::array<int, 4> NumbersCorrectChoices = {2, 3, 4, 5};
inline constexpr std::array<int, 13> PassesChoices = {10,   20,   50,    100,   200,   500,   1000,
                                                      2000, 5000, 10000, 20000, 50000, 100000};
inline constexpr int DefaultPasses = 100;

struct ReductionSetup {
    std::int32_t numbersCorrect = 3;  // "At least &3"
    std::int32_t winningEntries = 1;  // "At least 1"
    std::int32_t maxReturns = 0;      // "Optimise for": "Minimum entries" 0, "Maximum returns" 1
    std::int32_t optimum = 0;         // "&Optimum reduction" is never offered
    std::int32_t passes = DefaultPasses;
    std::int32_t memoryOk = 0;
};

// A 5-number lottery cannot ask for 5 correct numbers of a reduced list.
bool NumbersCorrectOffered(int numbersCorrect, int numbersDrawn);

// The passes of a reduced build: one per winning entry required, twice as many for "Maximum returns".
int ReducedBuildPasses(const ReductionSetup& setup);
// A reduced build runs forward first, except with an odd number of passes above 1.
inline bool ReducedBuildStartsBackward(int passes) {
    return passes > 1 && passes % 2 == 1;
}

}  // namespace tessor
