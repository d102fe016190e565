#pragma once
// A small hand-made 6/49 history (one bonus ball) whose counts can be checked by eye, and helpers to make
// other histories.
//
//   position  date        numbers                bonus
//   1         19/03/2005   1  2  3 10 20 30       7
//   2         12/03/2005   1  2  4 11 21 31       8
//   3         05/03/2005   1  2  3 12 22 32       7
//   4         26/02/2005   5  6  7 13 23 33       9
//   5         19/02/2005   1  5  8 14 24 34       2
//   6         12/02/2005  40 41 42 43 44 45       1
//
// With the last 4 draws in use: 1 and 2 drawn 3 times, 3 twice, 8 and 40 not at all (but in the history);
// the pair 1,2 three times, 1,3 and 2,3 twice; the triad 1,2,3 twice; 7 twice as the bonus ball.

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "filters/filter_catalogue.h"
#include "lottery/draw_history.h"
#include "lottery/draw_record.h"
#include "lottery/lottery_def.h"

namespace tessor::test {

inline LotteryDef StatsDef(int highest = 49, int drawn = 6, int bonus = 1) {
    LotteryDef d{};
    d.Name.Set("Stats Lotto");
    d.HistoryFileName.Set("stats649.hst");
    d.HighestNumber = highest;
    d.NumbersDrawn = drawn;
    d.BonusBallsDrawn = bonus;
    d.FilterFileName.Set("tessor.f49");
    return d;
}

inline DrawRecord Draw(const std::string& date, std::vector<int> numbers, std::vector<int> bonus = {},
                       int drawNumber = 0) {
    DrawRecord r{};
    r.SetDate(date);
    r.drawNumber = drawNumber;
    for (std::size_t i = 0; i < numbers.size() && i < 6; ++i)
        r.numbers[i] = static_cast<std::int16_t>(numbers[i]);
    for (std::size_t i = 0; i < bonus.size() && i < 2; ++i) r.bonus[i] = static_cast<std::int16_t>(bonus[i]);
    return r;
}

inline DrawHistory FixtureHistory() {
    DrawHistory h;
    h.InsertDraw(Draw("19/03/2005", {1, 2, 3, 10, 20, 30}, {7}), DateForm::DayFirst);
    h.InsertDraw(Draw("12/03/2005", {1, 2, 4, 11, 21, 31}, {8}), DateForm::DayFirst);
    h.InsertDraw(Draw("05/03/2005", {1, 2, 3, 12, 22, 32}, {7}), DateForm::DayFirst);
    h.InsertDraw(Draw("26/02/2005", {5, 6, 7, 13, 23, 33}, {9}), DateForm::DayFirst);
    h.InsertDraw(Draw("19/02/2005", {1, 5, 8, 14, 24, 34}, {2}), DateForm::DayFirst);
    h.InsertDraw(Draw("12/02/2005", {40, 41, 42, 43, 44, 45}, {1}), DateForm::DayFirst);
    return h;
}

// Draws one day apart from 1 January 2000 on, the first given draw being the most recent.
inline DrawHistory HistoryOf(const std::vector<std::vector<int>>& draws) {
    DrawHistory h;
    const int count = static_cast<int>(draws.size());
    for (int i = 0; i < count; ++i) {
        const int day = count - i;  // days after 31/12/1999
        const int year = 2000 + (day - 1) / 336, rest = (day - 1) % 336;
        char date[16];
        std::snprintf(date, sizeof date, "%02d/%02d/%04d", rest % 28 + 1, rest / 28 + 1, year);
        h.InsertDraw(Draw(date, draws[static_cast<std::size_t>(i)]), DateForm::DayFirst);
    }
    return h;
}

// A deterministic pseudo-random history of `count` draws of `drawn` from `highest`.
inline std::vector<std::vector<int>> RandomDraws(int count, int highest, int drawn, unsigned seed) {
    std::vector<std::vector<int>> draws;
    unsigned s = seed;
    for (int i = 0; i < count; ++i) {
        std::vector<int> d;
        while (static_cast<int>(d.size()) < drawn) {
            s = s * 1103515245u + 12345u;
            const int n = static_cast<int>((s >> 16) % static_cast<unsigned>(highest)) + 1;
            bool seen = false;
            for (int x : d) seen = seen || x == n;
            if (!seen) d.push_back(n);
        }
        std::sort(d.begin(), d.end());
        draws.push_back(d);
    }
    return draws;
}

inline FilterCatalogue CatalogueFor(const LotteryDef& def, const UserGroupRanges& ranges = {}) {
    FilterCatalogue c;
    c.SetUpCatalogue(def, ranges);
    return c;
}

}  // namespace tessor::test
