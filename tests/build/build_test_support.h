#pragma once
// Helpers of the build tests: lotteries of any shape with draws, random filter selections of every kind,
// and the lines a record accepts, found the slow way (every line through the test table).

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "../filters/filter_test_support.h"
#include "build/fast_enumerator.h"
#include "build/line.h"
#include "build/odometer.h"
#include "filters/filter_catalogue.h"
#include "filters/filter_config.h"
#include "filters/filter_record.h"
#include "lottery/draw_history.h"

namespace tessor::testing {

struct TestLottery {
    LotteryDef def{};
    FilterCatalogue catalogue;
    DrawHistory history;
};

// N numbers, k drawn, with coupon data, two user width ranges and two user sum ranges, and `draws` draws
// made by a fixed generator (the most recent first).
inline std::unique_ptr<TestLottery> MakeLottery(int n, int k, int draws = 40, unsigned seed = 7) {
    auto l = std::make_unique<TestLottery>();
    l->def = MakeDef(n, k, true);
    UserGroupRanges ranges{};
    ranges.width[0] = {k + 2, n / 2};
    ranges.width[1] = {n / 2 + 3, n - 2};
    const int low = k * (k + 1) / 2, high = k * n - k * (k - 1) / 2;
    ranges.sum[0] = {low + 10, (low + high) / 2};
    ranges.sum[1] = {(low + high) / 2 + 5, high - 20};
    l->catalogue.SetUpCatalogue(l->def, ranges);
    std::mt19937 rng(seed);
    for (int d = 0; d < draws; ++d) {
        DrawRecord draw;
        draw.SetDate(fmt::format("{:02d}/{:02d}/{}", 1 + d % 28, 1 + (d / 28) % 12, 2000 + d / 336));
        std::vector<int> pool(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) pool[std::size_t(i)] = i + 1;
        std::shuffle(pool.begin(), pool.end(), rng);
        std::sort(pool.begin(), pool.begin() + k);
        for (int i = 0; i < k; ++i) draw.numbers[std::size_t(i)] = std::int16_t(pool[std::size_t(i)]);
        l->history.InsertDraw(draw, DateForm::DayFirst);
    }
    return l;
}

struct Mix {
    bool tolerant = false;      // categories may fail, with must-pass categories and a minimum
    bool numberFilters = true;  // bankers, sets (also tolerant ones), pairs, triads, History Filter
    double categoryChance = 0.3;
    std::vector<int> categories;  // the group categories drawn from (empty: all of them)
};

inline std::vector<int> RandomNumbers(std::mt19937& rng, int n, int count) {
    std::vector<int> pool(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) pool[std::size_t(i)] = i + 1;
    std::shuffle(pool.begin(), pool.end(), rng);
    pool.resize(std::size_t(count));
    return pool;
}

// A random selection: groups of random categories (labelled groups mostly, any slot now and then), and
// with numberFilters a random share of every number filter.
inline FilterConfig RandomConfig(std::mt19937& rng, const TestLottery& l, const Mix& mix) {
    const int n = l.catalogue.HighestNumber(), k = l.catalogue.NumbersDrawn();
    std::uniform_real_distribution<double> u(0, 1);
    const auto chance = [&](double p) { return u(rng) < p; };
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    FilterConfig c;
    for (int cat = 0; cat < 22; ++cat) {
        if (!mix.categories.empty() &&
            std::find(mix.categories.begin(), mix.categories.end(), cat) == mix.categories.end())
            continue;
        if (!l.catalogue.CategoryExists(cat) || !chance(mix.categoryChance)) continue;
        for (int g = 0; g < 11; ++g) {
            if ((l.catalogue.HasLabel(cat, g) || chance(0.05)) && chance(0.55)) c.selected[cat][g] = 1;
        }
    }
    if (mix.tolerant) {
        c.allowFailCategories = pick(1, 3);
        c.minFailCategories = pick(0, c.allowFailCategories);
        for (int cat = 0; cat < 22; ++cat) c.mustPass[cat] = chance(0.25);
    }
    if (!mix.numberFilters) return c;
    if (chance(0.15)) {
        const auto bankers = RandomNumbers(rng, n, pick(1, 2));
        AddBankers(c, bankers);
    }
    if (chance(0.4)) {
        const int sets = pick(1, 4);
        for (int s = 0; s < sets; ++s) {
            NumberSet set;
            for (int x : RandomNumbers(rng, n, pick(4, n / 2))) set.members[x] = 1;
            if (chance(0.3)) {
                set.ballPosition = pick(1, k + (k == 5 && chance(0.2) ? 1 : 0));
            } else {
                set.minCount = pick(0, 2);
                set.maxCount = pick(set.minCount, 4);
            }
            set.locked = chance(0.3);
            AddNumberSet(c, set);
        }
        if (chance(0.5)) {
            c.allowFailSets = pick(1, 2);
            c.minFailSets = pick(0, c.allowFailSets);
        }
    }
    for (int kind = 0; kind < 2; ++kind) {
        if (!chance(0.2)) continue;
        const int filters = pick(1, 2);
        for (int f = 0; f < filters; ++f) {
            if (kind == 0) {
                PairFilter pf;
                const int pairs = pick(2, 12);
                for (int i = 0; i < pairs; ++i) {
                    const auto xy = RandomNumbers(rng, std::min(n, 15), 2);
                    AddPair(pf, xy[0], xy[1]);
                }
                pf.minCount = pick(0, 1);
                pf.maxCount = pick(pf.minCount, 2);
                AddPairFilter(c, pf);
            } else {
                TriadFilter tf;
                const int triads = pick(2, 10);
                for (int i = 0; i < triads; ++i) {
                    const auto xyz = RandomNumbers(rng, std::min(n, 12), 3);
                    AddTriad(tf, xyz[0], xyz[1], xyz[2]);
                }
                tf.minCount = pick(0, 1);
                tf.maxCount = pick(tf.minCount, 2);
                AddTriadFilter(c, tf);
            }
        }
    }
    if (chance(0.2)) {
        std::vector<int> ticked;
        for (int m = 2; m <= 6; ++m) {
            if (chance(0.4)) ticked.push_back(m);
        }
        SetHistoryFilter(c, chance(0.3), ticked);
    }
    return c;
}

// A record ready for the tests, as a build prepares it.
inline FilterRecord Prepared(const TestLottery& l, const FilterConfig& config, int drawsInUse = 25) {
    FilterRecord r;
    r.config = config;
    LoadLotteryData(r, l.catalogue);
    LoadDraws(r, l.history, drawsInUse);
    r.allowFailNow = r.config.allowFailCategories;
    FillTestTable(r);
    PrepareNumberSets(r);
    return r;
}

inline bool Accepts(FilterRecord& r, const Line& line) {
    for (int i = 0; i < 8; ++i) r.current[std::size_t(i)] = line[i];
    return AcceptsCurrent(r);
}

// Every line of the lottery through the odometer, forward from the first line or backward from `from`.
template <class Fn>
void ForEachLine(const Odometer& o, bool backward, Line from, Fn&& fn) {
    Line line = from;
    do {
        fn(line);
    } while (backward ? o.Backward(line) : o.Forward(line));
}

// What a fast walk gives, line by line.
class CollectingSink final : public LineSink {
  public:
    explicit CollectingSink(const FastEnumerator& walk) : m_walk(walk) {}
    bool Lines(const std::uint8_t* prefix, std::uint64_t last) override {
        const Line base = m_walk.PrefixLine(prefix);
        for (; last; last &= last - 1) lines.push_back(m_walk.WithLast(base, std::countr_zero(last)));
        return true;
    }
    bool Passed(std::int64_t n) override {
        passed += n;
        return true;
    }
    std::vector<Line> lines;
    std::int64_t passed = 0;

  private:
    const FastEnumerator& m_walk;
};

}  // namespace tessor::testing
