// ExpectedCount against an enumeration of every line of every supported shape, and the fast
// classification against the reference rules.
//
// The enumeration walks every prefix of k - 1 numbers and adds up the lines that the possible last numbers
// make, per category, from how many of them are flagged, of each class, or at each distance. It counts the
// same thing as classifying each line, at a fraction of the work, so every shape fits in seconds.

#include <gtest/gtest.h>

#include <random>

#include "filter_test_support.h"
#include "filters/filter_catalogue.h"
#include "filters/group_tables.h"
#include "lottery/draw_record.h"

namespace tessor {
namespace {

using testing::MakeDef;

// A draw of k numbers for "With Last Draw".
DrawRecord LastDraw(int drawn) {
    DrawRecord d;
    const int numbers[6] = {3, 8, 9, 14, 22, 25};
    for (int i = 0; i < drawn; ++i) d.numbers[i] = std::int16_t(numbers[i]);
    return d;
}

UserGroupRanges SomeRanges() {
    UserGroupRanges r{};
    r.width[0] = {5, 10};
    r.width[1] = {20, 30};
    r.width[3] = {35, 40};  // slot 3: group 4, with a free slot before it
    r.sum[0] = {21, 100};
    r.sum[1] = {101, 150};
    r.sum[2] = {180, 260};
    return r;
}

class Enumerator {
  public:
    Enumerator(const GroupTables& t, const std::array<std::int32_t, 101>& lastDraw)
        : t_(t), n_(t.highest), k_(t.drawn) {
        for (int x = 0; x <= n_; ++x) {
            flag_[0][x] = t.odd[x];
            flag_[1][x] = t.low[x];
            flag_[2][x] = t.outer[x];
            flag_[3][x] = x > 0 && lastDraw[x];
        }
        // Suffix figures: how many numbers above p have each flag, and each class.
        for (int p = n_; p >= 0; --p) {
            for (int f = 0; f < 4; ++f) above_[f][p] = p == n_ ? 0 : above_[f][p + 1] + flag_[f][p + 1];
            for (int s = 0; s < PatternSlots; ++s) {
                classesAbove_[s][p] = p == n_ ? std::array<int, 16>{} : classesAbove_[s][p + 1];
                if (p < n_) ++classesAbove_[s][p][ClassIndex(s, p + 1)];
            }
        }
        for (int c : {6, 7, 9, 10, 11, 12, 13, 14}) {
            if (t.exists[c]) slots_.push_back(c);
        }
    }

    void Run() {
        Recurse(0, 0, State{});
        // Ranges of widths and sums.
        std::int64_t w = 0, s = 0;
        for (int v = 0; v < 64; ++v) {
            w += widthDiff_[v];
            count_[4][t_.widthGroup[v]] += w;
            if (t_.userWidthGroup[v]) count_[20][t_.userWidthGroup[v]] += w;
        }
        for (int v = 0; v < 346; ++v) {
            s += sumDiff_[v];
            count_[5][t_.sumGroup[v]] += s;
            if (t_.userSumGroup[v]) count_[21][t_.userSumGroup[v]] += s;
        }
        for (int p = 1; p < n_; ++p) {
            for (int d = 1; d <= n_ - p; ++d) count_[15 + k_ - 2][t_.spacingGroup[d]] += endsAt_[p];
        }
    }

    // By category and group number (user groups 1..11).
    const std::array<std::array<std::int64_t, 12>, 22>& Counts() const { return count_; }

  private:
    struct State {
        int flags[4] = {};
        int sum = 0;
        unsigned bits = 0;  // adjacency bits so far, b1 first
        std::uint64_t counters[PatternSlots] = {};
        int line[6] = {};
    };

    int ClassIndex(int slot, int x) const { return std::countr_zero(t_.classCounter[slot][x]) / 4; }

    void Recurse(int depth, int from, const State& st) {
        if (depth == k_ - 1) {
            Leaf(st);
            return;
        }
        // Leave room for the numbers still to come.
        for (int x = from + 1; x <= n_ - (k_ - 1 - depth); ++x) {
            State next = st;
            next.line[depth] = x;
            for (int f = 0; f < 4; ++f) next.flags[f] += flag_[f][x];
            next.sum += x;
            if (depth > 0) next.bits = (next.bits << 1) | unsigned(x == st.line[depth - 1] + 1);
            for (int s = 0; s < PatternSlots; ++s) next.counters[s] += t_.classCounter[s][x];
            Recurse(depth + 1, x, next);
        }
    }

    void Leaf(const State& st) {
        const int last = st.line[k_ - 2], first = st.line[0];
        const std::int64_t rest = n_ - last;  // choices of the last number
        static constexpr int kCounting[4] = {0, 1, 2, 8};
        for (int f = 0; f < 4; ++f) {
            const int above = above_[f][last];
            count_[kCounting[f]][st.flags[f] + 1] += above;
            count_[kCounting[f]][st.flags[f]] += rest - above;
        }
        // Adjacency bits in the places b1..b5: a 5-number line has b5 = 0 (the pad).
        const unsigned shift = k_ == 6 ? 1 : 2;
        const unsigned adjacent = ((st.bits << 1) | 1u) << (shift - 1);
        const unsigned apart = (st.bits << 1) << (shift - 1);
        count_[3][t_.consecutive[adjacent]] += 1;
        count_[3][t_.consecutive[apart]] += rest - 1;
        widthDiff_[last + 1 - first] += 1;
        widthDiff_[n_ - first + 1] -= 1;
        sumDiff_[st.sum + last + 1] += 1;
        sumDiff_[st.sum + n_ + 1] -= 1;
        for (int i = 0; i + 1 < k_ - 1; ++i)
            count_[15 + i][t_.spacingGroup[st.line[i + 1] - st.line[i]]] += rest;
        ++endsAt_[last];
        // Pattern categories: a last number of a class already holding v numbers raises the count of
        // classes holding at least v + 1.
        for (int c : slots_) {
            const int s = PatternSlotOf(c);
            const std::uint64_t counters = st.counters[s] + (k_ == 5 ? t_.classCounter[s][0] : 0);
            const int base = classify::PatternIndex(counters);
            const auto& above = classesAbove_[s][last];
            for (int cls = 0; cls < 15; ++cls) {
                if (!above[cls]) continue;
                const int v = int((counters >> (4 * cls)) & 15);
                const int index = base + (v == 0 ? 16 : v == 1 ? 4 : v == 2 ? 1 : 0);
                count_[c][t_.patternGroup[s][index]] += above[cls];
            }
        }
    }

    const GroupTables& t_;
    const int n_, k_;
    std::vector<int> slots_;
    std::uint8_t flag_[4][64] = {};
    int above_[4][64] = {};
    std::array<std::array<std::array<int, 16>, 64>, PatternSlots> classesAbove_{};
    std::array<std::array<std::int64_t, 12>, 22> count_{};
    std::int64_t widthDiff_[80] = {};
    std::int64_t sumDiff_[420] = {};
    std::int64_t endsAt_[64] = {};
};

struct Shape {
    int highest, drawn;
};
std::vector<Shape> AllShapes() {
    std::vector<Shape> shapes;
    for (int n : SupportedHighestNumbers) {
        shapes.push_back({n, 5});
        shapes.push_back({n, 6});
    }
    return shapes;
}

class EveryShape : public ::testing::TestWithParam<Shape> {};

TEST_P(EveryShape, ExpectedCountsEqualEnumeration) {
    const auto [n, k] = GetParam();
    FilterCatalogue cat;
    ASSERT_TRUE(cat.SetUpCatalogue(MakeDef(n, k, true), SomeRanges()));
    const DrawRecord draw = LastDraw(k);
    Enumerator e(cat.Tables(), DrawFlags(draw, k));
    e.Run();
    const std::int64_t lines = Combinations(k, n);
    for (int c = 0; c < GroupCategoryCount; ++c) {
        if (!cat.CategoryExists(c)) continue;
        const bool user = IsUserCategory(c);
        std::int64_t total = 0;
        for (int g = user ? 1 : 0; g < (user ? 12 : 11); ++g) {
            const std::int64_t expected =
                c == 8 ? Combinations(g, k) * Combinations(k - g, n - k) : cat.ExpectedCount(c, g);
            EXPECT_EQ(expected, e.Counts()[c][g]) << "category " << c << " group " << g;
            total += cat.ExpectedCount(c, g);
        }
        if (!user) {
            EXPECT_EQ(lines, total) << "category " << c;
        }
    }
}

// The fast classification agrees with the rules, on every line of the smallest shape and on a sample of
// lines of every shape.
TEST_P(EveryShape, GroupOfFollowsTheRules) {
    const auto [n, k] = GetParam();
    FilterCatalogue cat;
    const LotteryDef def = MakeDef(n, k, true);
    ASSERT_TRUE(cat.SetUpCatalogue(def, SomeRanges()));
    testing::ReferenceLottery ref;
    ref.highest = n;
    ref.drawn = k;
    ref.outer.assign(def.Coupon.outerFlags.begin(), def.Coupon.outerFlags.end());
    const DrawRecord draw = LastDraw(k);
    for (int i = 0; i < k; ++i) ref.lastDraw.insert(draw.numbers[i]);
    ref.ranges = SomeRanges();
    ref.catalogue = &cat;

    std::mt19937 random(std::uint32_t(n * 10 + k));
    std::vector<int> pool(n);
    for (int i = 0; i < n; ++i) pool[i] = i + 1;
    const auto check = [&](std::vector<int> line) {
        std::sort(line.begin(), line.end());
        const auto bytes = testing::Bytes(line);
        for (int c = 0; c < GroupCategoryCount; ++c) {
            const int want = cat.CategoryExists(c) ? testing::ReferenceGroup(ref, c, line) : -1;
            ASSERT_EQ(want, cat.GroupOf(c, bytes, &draw))
                << "category " << c << " line " << testing::Joined(line);
        }
    };
    if (n == 25) {
        std::vector<int> idx(k);
        for (int i = 0; i < k; ++i) idx[i] = i;
        for (;;) {
            std::vector<int> line(k);
            for (int i = 0; i < k; ++i) line[i] = idx[i] + 1;
            check(line);
            int i = k - 1;
            while (i >= 0 && idx[i] == n - k + i) --i;
            if (i < 0) break;
            ++idx[i];
            for (int j = i + 1; j < k; ++j) idx[j] = idx[j - 1] + 1;
        }
    } else {
        // Every reachable width and sum, so that each group boundary is met.
        for (int w = k - 1; w < n; ++w) {
            std::vector<int> line;
            for (int i = 1; i < k; ++i) line.push_back(i);
            line.push_back(1 + w);
            check(line);
        }
        for (int sum = k * (k + 1) / 2; sum <= k * n - k * (k - 1) / 2; ++sum) {
            std::vector<int> line;
            for (int i = 1; i <= k; ++i) line.push_back(i);
            int more = sum - k * (k + 1) / 2;
            for (int i = k - 1; i >= 0 && more > 0; --i) {
                const int raise = std::min(more, n - (k - 1 - i) - line[i]);
                line[i] += raise;
                more -= raise;
            }
            check(line);
        }
        for (int sample = 0; sample < 4000; ++sample) {
            std::shuffle(pool.begin(), pool.end(), random);
            check(std::vector<int>(pool.begin(), pool.begin() + k));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryShape, ::testing::ValuesIn(AllShapes()), [](const auto& info) {
    return "N" + std::to_string(info.param.highest) + "k" + std::to_string(info.param.drawn);
});

}  // namespace
}  // namespace tessor
