/*
 * Tests the history's draws against filters. CheckDraws runs the full filter record over the draws
 * in use and counts those it accepts. The per-filter checks (bankers, number sets, pairs, triads
 * and bonus balls) each list the draws that pass. All of them work on a draw's first k main
 * numbers in sorted order, as DrawNumbers gives them. Positions are 1-based history indexes, and
 * every list keeps at most RecentDrawDepth entries.
 */
#include "filters/draw_check.h"

#include <algorithm>

#include "filters/filter_record.h"

namespace tessor {

namespace {

template <class Passes>
std::vector<int> RecentDraws(const DrawHistory& history, int numbersDrawn, Passes&& passes) {
    std::vector<int> positions;
    // Scanning starts at position 1 and stops once RecentDrawDepth positions are found, so it can
    // reach far back when few draws pass.
    for (std::size_t p = 1; p <= history.Count() && positions.size() < std::size_t(RecentDrawDepth); ++p) {
        const std::vector<int> numbers = DrawNumbers(history.At(p), numbersDrawn);
        if (passes(numbers, history.At(p))) positions.push_back(static_cast<int>(p));
    }
    return positions;
}

bool Holds(std::span<const int> numbers, int n) {
    // 0 never counts as held, so a combination with a 0 entry never matches.
    return n != 0 && std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}

template <class Filter>
bool PassesCombos(const Filter& filter, std::span<const int> numbers) {
    int held = 0;
    for (int i = 0; i < filter.Count(); ++i) {
        const auto combo = filter.At(i);
        // A combination counts once when every one of its numbers is in the draw; the total must
        // lie within minCount..maxCount inclusive.
        held += std::all_of(combo.begin(), combo.end(), [&](int n) { return Holds(numbers, n); });
    }
    return held >= filter.minCount && held <= filter.maxCount;
}

}  // namespace

std::vector<int> DrawNumbers(const DrawRecord& draw, int numbersDrawn) {
    // At most six main numbers are taken; a negative count gives an empty list.
    const int k = std::clamp(numbersDrawn, 0, 6);
    std::vector<int> numbers(draw.numbers.begin(), draw.numbers.begin() + k);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

DrawCheckResult CheckDraws(const FilterConfig& config, const FilterCatalogue& catalogue,
                           const DrawHistory& history, int drawsInUse) {
    DrawCheckResult result;
    // An empty catalogue gives zero passing draws and no positions.
    if (catalogue.Empty()) return result;
    FilterRecord record;
    record.config = config;
    LoadLotteryData(record, catalogue);
    LoadDraws(record, history, drawsInUse);
    record.allowFailNow = config.allowFailCategories;
    FillTestTable(record);
    PrepareNumberSets(record);
    const int k = catalogue.NumbersDrawn();
    // A negative drawsInUse counts as zero, and no more draws are checked than the history holds.
    const std::size_t selected = std::min<std::size_t>(std::max(drawsInUse, 0), history.Count());
    for (std::size_t p = 1; p <= selected; ++p) {
        const std::vector<int> numbers = DrawNumbers(history.At(p), k);
        // The slots are cleared for each draw, so those past k stay zero.
        record.current.fill(0);
        bool valid = true;
        for (int i = 0; i < k; ++i) {
            valid =
                valid && numbers[std::size_t(i)] >= 1 && numbers[std::size_t(i)] <= catalogue.HighestNumber();
            // Values are clamped to fit a byte; any value outside 1..HighestNumber has already
            // made valid false.
            record.current[std::size_t(i)] =
                static_cast<std::uint8_t>(std::clamp(numbers[std::size_t(i)], 0, 255));
        }
        // A damaged record is no line of this lottery and passes nothing.
        if (!valid || !AcceptsCurrent(record)) continue;
        ++result.passing;
        // Every accepted draw is counted, but only the first RecentDrawDepth positions are kept.
        if (result.positions.size() < std::size_t(RecentDrawDepth))
            result.positions.push_back(static_cast<int>(p));
    }
    return result;
}

bool HoldsBankers(const FilterConfig& config, std::span<const int> numbers) {
    // Banker flags cover numbers 1 to 100; when no flag is set, every draw holds the bankers.
    for (int n = 1; n <= 100; ++n)
        if (config.bankerFlags[std::size_t(n)] && !Holds(numbers, n)) return false;
    return true;
}

bool PassesSet(const NumberSet& set, std::span<const int> numbers) {
    // A positive ballPosition tests a single place in the sorted numbers. For 3, 17, 40, position
    // 2 tests whether 17 is a member, and position 4 fails.
    if (set.ballPosition >= 1) {
        const std::size_t p = std::size_t(set.ballPosition);
        if (p > numbers.size()) return false;
        const int n = numbers[p - 1];
        return n >= 1 && n <= 100 && set.members[std::size_t(n)] != 0;
    }
    int held = 0;
    for (int n : numbers) held += n >= 1 && n <= 100 && set.members[std::size_t(n)] != 0;
    // Otherwise the members among the numbers are counted, and that count must lie within
    // minCount..maxCount; numbers outside 1..100 never count.
    return held >= set.minCount && held <= set.maxCount;
}

bool PassesPairs(const PairFilter& filter, std::span<const int> numbers) {
    return PassesCombos(filter, numbers);
}

bool PassesTriads(const TriadFilter& filter, std::span<const int> numbers) {
    return PassesCombos(filter, numbers);
}

std::vector<int> DrawsHoldingBankers(const FilterConfig& config, const DrawHistory& history,
                                     int numbersDrawn) {
    return RecentDraws(history, numbersDrawn, [&](const std::vector<int>& numbers, const DrawRecord&) {
        return HoldsBankers(config, numbers);
    });
}

std::vector<int> DrawsPassingSet(const NumberSet& set, const DrawHistory& history, int numbersDrawn) {
    return RecentDraws(history, numbersDrawn, [&](const std::vector<int>& numbers, const DrawRecord&) {
        return PassesSet(set, numbers);
    });
}

std::vector<int> DrawsPassingPairs(const PairFilter& filter, const DrawHistory& history, int numbersDrawn) {
    return RecentDraws(history, numbersDrawn, [&](const std::vector<int>& numbers, const DrawRecord&) {
        return PassesPairs(filter, numbers);
    });
}

std::vector<int> DrawsPassingTriads(const TriadFilter& filter, const DrawHistory& history, int numbersDrawn) {
    return RecentDraws(history, numbersDrawn, [&](const std::vector<int>& numbers, const DrawRecord&) {
        return PassesTriads(filter, numbers);
    });
}

std::vector<int> DrawsWithBonus(std::span<const std::int32_t> bonusChoice, const DrawHistory& history,
                                int bonusBallsDrawn) {
    const int balls = std::clamp(bonusBallsDrawn, 0, 2);
    // No main numbers are needed, so none are taken. A draw passes when any of its first one or
    // two bonus values, ignoring zeros, is among the chosen values.
    return RecentDraws(history, 0, [&](const std::vector<int>&, const DrawRecord& draw) {
        for (int b = 0; b < balls; ++b) {
            const int value = draw.bonus[std::size_t(b)];
            if (value != 0 && std::find(bonusChoice.begin(), bonusChoice.end(), value) != bonusChoice.end())
                return true;
        }
        return false;
    });
}

}  // namespace tessor
