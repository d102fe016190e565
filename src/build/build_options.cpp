/*
 * Keeps the build options' failure counts in range and applies an edited set to the stored one:
 * allow counts are never negative, each minimum never exceeds its allow count, and the
 * reduced-build and advanced-options flags exclude each other. AcceptBuildOptions clamps an edit
 * to the dialog's ranges and then reports whether the filter set changed, whether must-pass
 * entries were cleared and whether number-set locks should be cleared. The remaining functions
 * copy the counts between options and the filter configuration, fit the allow-fail choice to the
 * selected categories and give the pass count of a reduced build.
 */
#include "build/build_options.h"

#include <algorithm>

#include "filters/filter_config.h"

namespace tessor {

void BuildOptions::SetAllowFailCategories(int n) {
    allowFailCategories = std::max(n, 0);
    // Lowering the allow count drags the minimum down with it: allow 3 to 1 with minimum 2 leaves
    // minimum 1.
    minFailCategories = std::min(minFailCategories, allowFailCategories);
}

void BuildOptions::SetAllowFailSets(int n) {
    allowFailSets = std::max(n, 0);
    minFailSets = std::min(minFailSets, allowFailSets);
}

void BuildOptions::SetMinFailCategories(int m) {
    minFailCategories = std::clamp(m, 0, allowFailCategories);
}

void BuildOptions::SetMinFailSets(int m) {
    minFailSets = std::clamp(m, 0, allowFailSets);
}

bool BuildOptions::SetBuildReduced(bool on) {
    // Refused while advanced options are on; the flag stays as it was and false tells the caller.
    if (on && advancedOptions) return false;
    buildReduced = on ? 1 : 0;
    return true;
}

bool BuildOptions::SetAdvancedOptions(bool on) {
    if (on && buildReduced) return false;
    advancedOptions = on ? 1 : 0;
    return true;
}

bool BuildOptions::FourCountsEqual(const BuildOptions& other) const {
    return allowFailCategories == other.allowFailCategories && minFailCategories == other.minFailCategories &&
           allowFailSets == other.allowFailSets && minFailSets == other.minFailSets;
}

void ClampToRanges(BuildOptions& options, const BuildOptionsRanges& ranges) {
    // The minimums are kept before the allow counts are clipped and set again afterwards, so each
    // is clamped only against the new allow count and a negative one rises to 0: allow 5, minimum
    // 4, range maximum 3 gives allow 3, minimum 3.
    const int minCategories = options.minFailCategories;
    const int minSets = options.minFailSets;
    options.SetAllowFailCategories(std::min<int>(options.allowFailCategories, ranges.maxAllowFailCategories));
    options.SetMinFailCategories(minCategories);
    options.SetAllowFailSets(std::min<int>(options.allowFailSets, ranges.maxAllowFailSets));
    options.SetMinFailSets(minSets);
}

BuildOptionsOutcome AcceptBuildOptions(BuildOptions& stored, const BuildOptions& edited,
                                       const BuildOptionsRanges& ranges, bool filtersListed) {
    BuildOptions next = edited;
    ClampToRanges(next, ranges);
    // The dialog never lets both boxes be checked; a reduced build wins if they somehow are.
    stored.buildReduced = next.buildReduced ? 1 : 0;
    stored.advancedOptions = (next.advancedOptions && !next.buildReduced) ? 1 : 0;

    BuildOptionsOutcome outcome;
    // Compared before the counts are copied over, so any change marks the filter set modified, but
    // only when filters are listed.
    if (!stored.FourCountsEqual(next)) outcome.filterSetModified = filtersListed;
    // Worked out before the overwrite: only going from some allowed failures to none clears
    // must-pass or asks for set locks to be cleared.
    const bool categoriesOff = stored.allowFailCategories > 0 && next.allowFailCategories == 0;
    const bool setsOff = stored.allowFailSets > 0 && next.allowFailSets == 0;
    stored.allowFailCategories = next.allowFailCategories;
    stored.minFailCategories = next.minFailCategories;
    stored.allowFailSets = next.allowFailSets;
    stored.minFailSets = next.minFailSets;
    if (categoriesOff) {
        stored.mustPass.fill(0);
        outcome.mustPassCleared = true;
    }
    outcome.clearSetLocks = setsOff;
    return outcome;
}

BuildOptions FailureOptionsOf(const FilterConfig& config) {
    BuildOptions options;
    options.allowFailCategories = config.allowFailCategories;
    options.minFailCategories = config.minFailCategories;
    options.allowFailSets = config.allowFailSets;
    options.minFailSets = config.minFailSets;
    options.mustPass = config.mustPass;
    return options;
}

void StoreFailureOptions(const BuildOptions& options, FilterConfig& config) {
    config.allowFailCategories = options.allowFailCategories;
    config.minFailCategories = options.minFailCategories;
    config.allowFailSets = options.allowFailSets;
    config.minFailSets = options.minFailSets;
    config.mustPass = options.mustPass;
}

void ClearNumberSetLocks(FilterConfig& config) {
    for (auto& set : config.numberSets) set.locked = 0;
}

FailureChoice AllowFailOnOpening(const BuildOptions& options, int categoriesSelected) {
    FailureChoice choice;
    // Allow 4 with 2 categories selected gives allow 2, and the minimum then stays within 0..2; a
    // negative selection count acts as 0.
    choice.allowFail = std::clamp<int>(options.allowFailCategories, 0, std::max(categoriesSelected, 0));
    choice.minFail = std::clamp<int>(options.minFailCategories, 0, choice.allowFail);
    return choice;
}

void AllowFailOnClosing(BuildOptions& options, const FailureChoice& choice) {
    options.SetAllowFailCategories(choice.allowFail);
    options.SetMinFailCategories(choice.minFail);
}

bool NumbersCorrectOffered(int numbersCorrect, int numbersDrawn) {
    // With 6 numbers drawn, 2 to 5 are offered; with 4 drawn, only 2 and 3.
    return numbersCorrect >= 2 && numbersCorrect <= 5 && numbersCorrect < numbersDrawn;
}

int ReducedBuildPasses(const ReductionSetup& setup) {
    // maxReturns set and 3 winning entries gives 6 passes; with no entries the count falls back to
    // 1 or 2.
    return (setup.maxReturns ? 2 : 1) * std::max<int>(setup.winningEntries, 1);
}

}  // namespace tessor
