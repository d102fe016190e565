/*
 * Formats the statistics tables into the text lines of the five lists, one builder per kind, using
 * message formats. The group list walks each category's group slots and skips the groups the
 * catalogue has no label for. The number list follows NumberStatisticsOrder. The draws list reads
 * the history itself and recomputes each draw's figures. The pair and triad lists copy the ordered
 * tuple tables. Switches on StatisticsKind supply each kind's title, headings, report title and
 * file name.
 */
#include "stats/statistics_lists.h"

#include <algorithm>
#include <numeric>

#include <fmt/printf.h>

#include "stats/draw_signature.h"
#include "stats/messages.h"

namespace tessor {

StatisticsList GroupStatisticsList(const StatisticsTables& tables, const LotteryDef& def,
                                   const FilterCatalogue& catalogue) {
    StatisticsList list;
    for (int c = 0; c < GroupCategoryCount; ++c) {
        // The outer/inner category is left out entirely, header included, when the coupon has no
        // data for it.
        if (c == category::OuterInner && !def.Coupon.HasOuterInnerData()) continue;
        // A blank line and a section header come before the spacing categories and again before
        // the user categories.
        if (c == category::FirstSpacing) {
            list.emplace_back();
            list.emplace_back(msg::SpacingHeader);
        } else if (c == category::UserWidth) {
            list.emplace_back();
            list.emplace_back(msg::UserHeader);
        }
        // The category name header (blank, "*name", blank) is written only before its first
        // labelled group, so a category with no labels leaves no trace.
        bool first = true;
        for (int slot = 0; slot < MaxGroups; ++slot) {
            // The tables are indexed by slot but the catalogue by group number, so each slot is
            // mapped to its group first.
            const int g = GroupOfSlot(c, slot);
            if (!catalogue.HasLabel(c, g)) continue;
            if (first) {
                list.emplace_back();
                list.push_back("*" + catalogue.CategoryName(c));
                list.emplace_back();
                first = false;
            }
            const GroupStat& s = tables.groups[c][slot];
            const auto expected = static_cast<std::int32_t>(catalogue.ExpectedCount(c, g));
            list.push_back(fmt::sprintf(msg::GroupLine, catalogue.Label(c, g),
                                        FormatMoney(def, expected, false), catalogue.PercentText(c, g),
                                        catalogue.EveryText(c, g), s.count, static_cast<double>(s.percent),
                                        HistoryString(s.history)));
        }
    }
    return list;
}

std::vector<int> NumberStatisticsOrder(const StatisticsTables& tables, int highestNumber) {
    // Clamped to 0..100, the range of tables.numbers. For example, highest 49 gives 1..49, and a
    // negative value gives an empty order.
    std::vector<int> order(static_cast<std::size_t>(std::clamp(highestNumber, 0, 100)));
    std::iota(order.begin(), order.end(), 1);
    // Equal counts: the earlier position first, where a missing position goes before a present one.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const NumberStat& x = tables.numbers[a];
        const NumberStat& y = tables.numbers[b];
        if (x.count != y.count) return x.count > y.count;
        for (int i = 0; i < DrawHistoryPositions::Depth; ++i) {
            const int p = x.history.positions[i], q = y.history.positions[i];
            if (p == 0 && q == 0) return a < b;
            if (p == 0 || q == 0) return p == 0;
            if (p != q) return p < q;
        }
        return a < b;
    });
    return order;
}

StatisticsList NumberStatisticsList(const StatisticsTables& tables, const LotteryDef& def) {
    StatisticsList list;
    // With no draws in use the list is empty even though every number exists.
    if (tables.drawsInUse == 0) return list;
    for (int n : NumberStatisticsOrder(tables, def.HighestNumber)) {
        const NumberStat& s = tables.numbers[n];
        std::string line = fmt::sprintf(msg::NumberLine, n, s.count, HistoryString(s.history));
        // The bonus count and history are appended to the same line only when the lottery draws
        // bonus balls.
        if (def.BonusBallsDrawn > 0) {
            const NumberStat& b = tables.bonus[n];
            line += fmt::sprintf(msg::NumberBonusPart, b.count, HistoryString(b.history));
        }
        list.push_back(std::move(line));
    }
    return list;
}

StatisticsList DrawsStatisticsList(const StatisticsTables& tables, const LotteryDef& def,
                                   const FilterCatalogue& catalogue, const DrawHistory& history) {
    StatisticsList list;
    // Positions 1..n run from the most recent draw, capped by the draws actually held.
    const int n = std::min(tables.drawsInUse, static_cast<int>(history.Count()));
    // Any count of numbers drawn other than 5 is shown as six numbers.
    const int drawn = def.NumbersDrawn == 5 ? 5 : 6;
    for (int p = 1; p <= n; ++p) {
        const DrawRecord& draw = history.At(static_cast<std::size_t>(p));
        const std::string label = def.MultipleDailyDraws
                                      ? fmt::sprintf(msg::DrawLabelMulti, draw.DateText(), draw.drawNumber)
                                      : fmt::sprintf(msg::DrawLabel, draw.DateText());
        const auto line = DrawLine(draw, drawn);
        // GroupOf gives a negative value when the draw falls in no group of the category, and the
        // column is then left empty.
        const auto name = [&](int c) {
            const int g = catalogue.GroupOf(c, line, nullptr);
            return g < 0 ? std::string() : catalogue.Label(c, g);
        };
        const std::string consecutive = name(category::Consecutive), oddEven = name(category::OddEven),
                          lastDigit = name(category::LastDigit);
        // low and high are seeded from the first number. For example, 3 17 22 30 41 45 gives sum
        // 158 and width 42.
        int sum = 0, low = 0, high = 0;
        for (int i = 0; i < drawn; ++i) {
            const int v = draw.numbers[i];
            sum += v;
            low = i == 0 ? v : std::min(low, v);
            high = i == 0 ? v : std::max(high, v);
        }
        const int width = high - low;
        const auto& v = draw.numbers;
        if (drawn == 6) {
            list.push_back(fmt::sprintf(msg::DrawLine6, label, v[0], v[1], v[2], v[3], v[4], v[5],
                                        consecutive, oddEven, lastDigit, sum, width));
        } else if (def.SeparateBonusSet) {
            list.push_back(fmt::sprintf(msg::DrawLine5Bonus, label, v[0], v[1], v[2], v[3], v[4],
                                        draw.bonus[0], consecutive, oddEven, lastDigit, sum, width));
        } else {
            list.push_back(fmt::sprintf(msg::DrawLine5, label, v[0], v[1], v[2], v[3], v[4], consecutive,
                                        oddEven, lastDigit, sum, width));
        }
    }
    return list;
}

namespace {
StatisticsList TupleList(const std::vector<TupleStat>& table, bool triads) {
    StatisticsList list;
    for (const TupleStat& t : table) {
        // Stops at the first entry whose first number is 0, or once TupleTableLimit lines are
        // written.
        if (t.numbers[0] == 0 || static_cast<int>(list.size()) >= TupleTableLimit) break;
        // Triads print three numbers and pairs two; the third number of a pair is ignored.
        list.push_back(triads ? fmt::sprintf(msg::TriadLine, t.numbers[0], t.numbers[1], t.numbers[2],
                                             t.count, HistoryString(t.history))
                              : fmt::sprintf(msg::PairLine, t.numbers[0], t.numbers[1], t.count,
                                             HistoryString(t.history)));
    }
    return list;
}
}  // namespace

StatisticsList PairStatisticsList(const StatisticsTables& tables) {
    return TupleList(tables.pairs, false);
}
StatisticsList TriadStatisticsList(const StatisticsTables& tables) {
    return TupleList(tables.triads, true);
}

std::string StatisticsWindowTitle(StatisticsKind kind) {
    switch (kind) {
        case StatisticsKind::Group:
            return msg::GroupStatsTitle;
        case StatisticsKind::Number:
            return msg::NumberStatsTitle;
        case StatisticsKind::Draws:
            return msg::DrawsStatsTitle;
        case StatisticsKind::Pairs:
            return msg::PairStatsTitle;
        case StatisticsKind::Triads:
            return msg::TriadStatsTitle;
    }
    // A value outside the enumeration gives an empty title.
    return {};
}

std::vector<std::string> StatisticsHeadings(StatisticsKind kind, bool hasBonus, bool forReport) {
    switch (kind) {
        case StatisticsKind::Group:
            return {msg::GroupHeading1, msg::GroupHeading2};
        case StatisticsKind::Number:
            if (hasBonus)
                return {msg::NumberBonusHeading1, msg::NumberBonusHeading2, msg::NumberBonusHeading3};
            return {msg::NumberHeading1, msg::NumberHeading2};
        case StatisticsKind::Draws:
            return {msg::DrawsHeading1, msg::DrawsHeading2};
        case StatisticsKind::Pairs:
            // Only the first heading line differs between the view and the report; the second is
            // shared.
            return {forReport ? msg::TupleReportHeading1 : msg::TupleViewHeading1, msg::PairHeading2};
        case StatisticsKind::Triads:
            return {forReport ? msg::TupleReportHeading1 : msg::TupleViewHeading1, msg::TriadHeading2};
    }
    return {};
}

std::string StatisticsReportTitle(StatisticsKind kind, int drawsInUse, int drawsHeld) {
    // Starting from the group format means a value outside the enumeration still gives a formatted
    // title.
    const char* format = msg::GroupReportTitle;
    switch (kind) {
        case StatisticsKind::Group:
            format = msg::GroupReportTitle;
            break;
        case StatisticsKind::Number:
            format = msg::NumberReportTitle;
            break;
        case StatisticsKind::Draws:
            format = msg::DrawsReportTitle;
            break;
        case StatisticsKind::Pairs:
            format = msg::PairReportTitle;
            break;
        case StatisticsKind::Triads:
            format = msg::TriadReportTitle;
            break;
    }
    // Both counts go into the format, for example 52 draws in use out of 300 held.
    return fmt::sprintf(format, drawsInUse, drawsHeld);
}

const char* StatisticsReportFileName(StatisticsKind kind) {
    switch (kind) {
        case StatisticsKind::Group:
            return msg::GroupReportFile;
        case StatisticsKind::Number:
            return msg::NumberReportFile;
        case StatisticsKind::Draws:
            return msg::DrawsReportFile;
        case StatisticsKind::Pairs:
            return msg::PairReportFile;
        case StatisticsKind::Triads:
            return msg::TriadReportFile;
    }
    // A value outside the enumeration falls back to the group report file.
    return msg::GroupReportFile;
}

}  // namespace tessor
