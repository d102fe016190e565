/*
 * Rates each offered group as hot, cold or neutral. It compares how many draws ago the group last
 * occurred with its expected interval, widened by a percentage margin, and then marks the rated
 * groups in a configuration. RateGroups reads the last positions from the statistics tables.
 * RunBackTest rebuilds them by walking the history from the oldest draw to the newest, so each
 * tested draw is judged only on the draws older than it. BackTestRows and InitialFailChoice turn
 * the miss counts and the number of categories with a selection into the dialog's rows and preset
 * bounds.
 */
#include "stats/hot_cold.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/printf.h>

#include "stats/draw_signature.h"
#include "stats/messages.h"

namespace tessor {

double ExpectedInterval(const FilterCatalogue& catalogue, int c, int group) {
    const std::string& text = catalogue.EveryText(c, group);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Text with no leading number parses nothing and gives 0, which HasRating treats as having no
    // expected interval.
    return end == text.c_str() ? 0.0 : value;
}

bool HasRating(HotColdRating rating, int lastPosition, double interval, int margin) {
    // Example: interval 10 and margin 20 give 12, so a group last seen 13 draws ago is beyond the
    // threshold and one seen 12 draws ago is not.
    const double hotAfter = interval * (100 + margin) / 100.0;
    // A group that never occurred is longer ago than any threshold.
    const bool beyond = lastPosition == 0 || lastPosition > hotAfter;
    switch (rating) {
        case HotColdRating::Hot:
            return interval > 0 && beyond;
        case HotColdRating::Cold:
            // Cold means only that the group occurred in the most recent draw; the interval and
            // margin play no part.
            return lastPosition == 1;
        case HotColdRating::Neutral:
            // A group with interval 0 is never hot, so it is neutral unless it was in the last
            // draw.
            return lastPosition != 1 && (interval == 0 || !beyond);
    }
    return false;
}

std::vector<RatedGroup> RateGroups(const StatisticsTables& tables, const FilterCatalogue& catalogue,
                                   int margin, HotColdRating rating) {
    std::vector<RatedGroup> out;
    for (int c = 0; c < GroupCategoryCount; ++c) {
        for (int slot = 0; slot < MaxGroups; ++slot) {
            const int g = GroupOfSlot(c, slot);
            if (!catalogue.HasLabel(c, g)) continue;
            if (HasRating(rating, tables.groups[c][slot].history.First(), ExpectedInterval(catalogue, c, g),
                          margin))
                out.push_back({c, g});
        }
    }
    return out;
}

void SelectGroups(FilterConfig& config, const std::vector<RatedGroup>& groups) {
    for (const RatedGroup& r : groups) {
        const int slot = GroupSlot(r.category, r.group);
        if (r.category >= 0 && r.category < GroupCategoryCount && slot >= 0 && slot < MaxGroups)
            config.selected[r.category][slot] = 1;
    }
}

int CategoriesWithSelection(const FilterConfig& config) {
    int m = 0;
    for (int c = 0; c < GroupCategoryCount; ++c)
        if (std::any_of(config.selected[c].begin(), config.selected[c].end(), [](int v) { return v != 0; }))
            ++m;
    return m;
}

int BackTest::Percent(int f) const {
    // An empty test or an index outside the array gives 0 and so avoids dividing by zero.
    if (testedDraws <= 0 || f < 0 || f >= static_cast<int>(draws.size())) return 0;
    // Integer division rounds down, so 7 misses-bucket draws out of 30 tested give 23.
    return draws[f] * 100 / testedDraws;
}

BackTest RunBackTest(const FilterCatalogue& catalogue, const DrawHistory& history, int margin,
                     HotColdRating rating) {
    BackTest test;
    const int held = static_cast<int>(history.Count());
    const int start = std::min(BackTestDepth, held);
    // The most recent position so far at which each group occurred, walking from the oldest draw on.
    std::array<std::array<int, MaxGroups>, GroupCategoryCount> latest{};
    std::array<std::array<double, MaxGroups>, GroupCategoryCount> interval{};
    for (int c = 0; c < GroupCategoryCount; ++c)
        for (int slot = 0; slot < MaxGroups; ++slot)
            interval[c][slot] = catalogue.HasLabel(c, GroupOfSlot(c, slot))
                                    ? ExpectedInterval(catalogue, c, GroupOfSlot(c, slot))
                                    : -1;  // not offered

    for (int p = held; p >= 1; --p) {
        const DrawSignature sig = SignatureOf(catalogue, history, static_cast<std::size_t>(p));
        if (p <= start) {
            int misses = 0;
            for (int c = 0; c < GroupCategoryCount; ++c) {
                std::array<bool, MaxGroups> chosen{};
                bool any = false;
                for (int slot = 0; slot < MaxGroups; ++slot) {
                    if (interval[c][slot] < 0) continue;
                    // latest holds the smallest older position seen so far for the group, so
                    // subtracting p gives draws-ago in HasRating's terms. For example, latest 12
                    // and p 9 give 3, and latest 0 means the group has not occurred yet.
                    const int last = latest[c][slot] ? latest[c][slot] - p : 0;
                    chosen[slot] = HasRating(rating, last, interval[c][slot], margin);
                    any = any || chosen[slot];
                }
                // A category where the rule chooses nothing cannot cost a miss.
                if (!any) continue;
                const int slot = sig[c] < 0 ? -1 : GroupSlot(c, sig[c]);
                if (slot < 0 || slot >= MaxGroups || !chosen[slot]) ++misses;
            }
            ++test.draws[misses];
            ++test.testedDraws;
        }
        // The draw's groups are recorded only after the test, so a draw is never rated against
        // itself.
        for (int c = 0; c < GroupCategoryCount; ++c) {
            const int slot = sig[c] < 0 ? -1 : GroupSlot(c, sig[c]);
            if (slot >= 0 && slot < MaxGroups) latest[c][slot] = p;
        }
    }
    return test;
}

std::string BackTestHeading(HotColdRating rating) {
    switch (rating) {
        case HotColdRating::Hot:
            return msg::HotFiltersHeading;
        case HotColdRating::Cold:
            return msg::ColdFiltersHeading;
        case HotColdRating::Neutral:
            return msg::NeutralFiltersHeading;
    }
    return {};
}

std::vector<BackTestRow> BackTestRows(const BackTest& test, int categoriesWithSelection) {
    std::vector<BackTestRow> rows;
    for (int f = 0; f < categoriesWithSelection; ++f)
        rows.push_back(
            {fmt::sprintf(msg::BackTestLabel, f), fmt::sprintf(msg::BackTestShare, test.Percent(f))});
    return rows;
}

FailChoice InitialFailChoice(const FilterConfig& config, int categoriesWithSelection) {
    FailChoice choice;
    // Example: with m = 4, a stored allowance of 6 and a stored minimum of 5 give allowFail 4 and
    // minFail 4.
    choice.allowFail = std::clamp(config.allowFailCategories, 0, std::max(0, categoriesWithSelection));
    choice.minFail = std::clamp(config.minFailCategories, 0, choice.allowFail);
    return choice;
}

}  // namespace tessor
