/*
 * Builds the filter listing one filter kind at a time: category groups, bankers, number sets, pair
 * filters, triad filters, the history filter and bonus balls. Each active filter gives one item
 * whose data key is its category times 65536 plus its number, and whose text is tab-separated.
 * Expected intervals come from the catalogue's line total, and recent hits come from scanning the
 * draw history, rendered by HistoryString.
 */
#include "print/filter_listing.h"

#include <fmt/printf.h>

#include "filters/draw_check.h"
#include "filters/filter_category.h"
#include "filters/number_filters.h"
#include "print/messages.h"
#include "stats/draw_signature.h"

namespace tessor {

namespace {

// Gathers the draw positions into a DrawHistoryPositions, so that they print in the same form as
// group histories.
std::string Positions(const std::vector<int>& positions) {
    DrawHistoryPositions h;
    for (int p : positions) h.Append(p);
    return HistoryString(h);
}

}  // namespace

std::string FilterGroupItemText(const FilterCatalogue& catalogue, const FilterConfig& config,
                                const StatisticsTables& tables, int c, int g) {
    // '*' marks a category flagged in config.mustPass, and a space marks any other.
    const char mark = config.mustPass[std::size_t(c)] ? '*' : ' ';
    // '+' goes before the names of user categories and of the categories FirstSpacing through
    // LastSpacing.
    const bool plus = IsUserCategory(c) || (c >= category::FirstSpacing && c <= category::LastSpacing);
    const GroupStat& stat = tables.Group(c, g);
    return fmt::sprintf(msg::GroupItem, mark, std::string(plus ? "+" : " ") + catalogue.CategoryName(c),
                        catalogue.Label(c, g), catalogue.EveryText(c, g), HistoryString(stat.history));
}

std::vector<FilterListItem> FilterListItems(const FilterCatalogue& catalogue, const FilterConfig& config,
                                            const StatisticsTables& tables, const DrawHistory& history,
                                            const LotteryDef& def) {
    std::vector<FilterListItem> items;
    if (catalogue.Empty()) return items;
    const int n = catalogue.HighestNumber(), k = catalogue.NumbersDrawn();
    const double total = double(catalogue.Total());
    // Expected interval is the total divided by the passing count, so 1000 lines with 250 passing
    // show 4.0; zero passing shows 0 rather than dividing by zero.
    auto interval = [total](double passing) { return passing > 0 ? total / passing : 0.0; };

    for (int c = 0; c < GroupCategoryCount; ++c) {
        // User categories number their groups from 1 and the others from 0, so the loop covers
        // MaxGroups groups from that start, and GroupSlot maps g to its index in selected.
        const int first = IsUserCategory(c) ? 1 : 0;
        for (int g = first; g < first + MaxGroups; ++g) {
            if (config.selected[std::size_t(c)][std::size_t(GroupSlot(c, g))] == 0) continue;
            items.push_back({FilterItemData(c, g), FilterGroupItemText(catalogue, config, tables, c, g)});
        }
    }
    if (config.BankerCount() > 0) {
        std::string bankers;
        // Banker flags are scanned for the numbers 1 to 100 and joined with commas, for example
        // "3,17,42".
        for (int b = 1; b <= 100; ++b) {
            if (!config.bankerFlags[std::size_t(b)]) continue;
            if (!bankers.empty()) bankers += ',';
            bankers += std::to_string(b);
        }
        const double lines = double(LinesWithBankers(n, k, config.BankerCount()));
        items.push_back(
            {FilterItemData(category::Bankers, 0),
             " " + fmt::sprintf(msg::BankersItem, catalogue.CategoryName(category::Bankers), bankers,
                                interval(lines), Positions(DrawsHoldingBankers(config, history, k)))});
    }
    for (std::size_t i = 0; i < config.numberSets.size(); ++i) {
        const NumberSet& set = config.numberSets[i];
        const char mark = set.locked ? '*' : ' ';
        const double passing = double(SetPassCount(set, n, k));
        const std::string positions = Positions(DrawsPassingSet(set, history, k));
        const std::string& name = catalogue.CategoryName(category::NumberSets);
        std::string text;
        // A set tied to a ball position (1 or higher) shows that position in place of its min-max
        // count range.
        if (set.ballPosition >= 1)
            text = fmt::sprintf(msg::BallPositionSetItem, name, int(i + 1), set.MemberCount(n),
                                msg::BallPositionText, set.ballPosition, interval(passing), positions);
        else
            text = fmt::sprintf(msg::NumberSetItem, name, int(i + 1), set.MemberCount(n), set.minCount,
                                set.maxCount, interval(passing), positions);
        // Set items carry set numbers counted from 1 in their data, and locked sets are marked
        // with '*'.
        items.push_back({FilterItemData(category::NumberSets, int(i + 1)), std::string(1, mark) + text});
    }
    for (int f = 0; f < MaxComboFilters; ++f) {
        const PairFilter& pairs = config.pairFilters[std::size_t(f)];
        // Inactive slots are skipped but numbering still follows the slot, so filter 3 keeps data
        // ending in 3 even when filters 1 and 2 are off.
        if (!pairs.active) continue;
        items.push_back({FilterItemData(category::NumberPairs, f + 1),
                         " " + fmt::sprintf(msg::CombosItem, catalogue.CategoryName(category::NumberPairs),
                                            f + 1, pairs.Count(), pairs.minCount, pairs.maxCount,
                                            Positions(DrawsPassingPairs(pairs, history, k)))});
    }
    for (int f = 0; f < MaxComboFilters; ++f) {
        const TriadFilter& triads = config.triadFilters[std::size_t(f)];
        if (!triads.active) continue;
        items.push_back({FilterItemData(category::NumberTriads, f + 1),
                         " " + fmt::sprintf(msg::CombosItem, catalogue.CategoryName(category::NumberTriads),
                                            f + 1, triads.Count(), triads.minCount, triads.maxCount,
                                            Positions(DrawsPassingTriads(triads, history, k)))});
    }
    if (config.InUse(category::HistoryFilter)) {
        std::string text =
            fmt::sprintf(msg::HistoryFilterItem, catalogue.CategoryName(category::HistoryFilter),
                         config.historyFlags[1] ? msg::OnlyAcceptMark : msg::RejectMark);
        std::string counts;
        // Flags 2 to 6 name the counts that are listed, joined with commas.
        for (int m = 2; m <= 6; ++m) {
            if (!config.historyFlags[std::size_t(m)]) continue;
            if (!counts.empty()) counts += ',';
            counts += std::to_string(m);
        }
        items.push_back({FilterItemData(category::HistoryFilter, 0), " " + text + counts});
    }
    if (!config.bonusChoice.empty() && catalogue.CategoryExists(category::BonusBalls)) {
        const double chosen = double(config.bonusChoice.size());
        // The interval is def.MaxBonusNumber() divided by the count chosen, so 10 with 2 chosen
        // shows 5.0.
        const double every = chosen > 0 ? double(def.MaxBonusNumber()) / chosen : 0.0;
        items.push_back({FilterItemData(category::BonusBalls, 0),
                         " " + fmt::sprintf(msg::BonusBallsItem, catalogue.CategoryName(category::BonusBalls),
                                            int(config.bonusChoice.size()), every,
                                            Positions(DrawsWithBonus(config.bonusChoice, history,
                                                                     def.BonusBallsDrawn)))});
    }
    return items;
}

}  // namespace tessor
