#include "build/line_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace tessor {
namespace {

// Line number i as a distinct, ascending line (a counter spread over bytes 0..5).
Line Numbered(std::uint32_t i) {
    Line line;
    line[2] = static_cast<std::uint8_t>(i >> 24);
    line[3] = static_cast<std::uint8_t>(i >> 16);
    line[4] = static_cast<std::uint8_t>(i >> 8);
    line[5] = static_cast<std::uint8_t>(i);
    return line;
}

std::vector<Line> Forward(const LineList& list) {
    std::vector<Line> v;
    for (const Line& line : list) v.push_back(line);
    return v;
}

std::vector<Line> Backward(const LineList& list) {
    std::vector<Line> v;
    for (auto it = list.rbegin(); it != list.rend(); ++it) v.push_back(*it);
    return v;
}

// Every way of walking the list must agree with the expected contents and with Count().
void ExpectContents(const LineList& list, const std::vector<Line>& expected) {
    ASSERT_EQ(list.Count(), static_cast<std::int64_t>(expected.size()));
    EXPECT_EQ(Forward(list), expected);
    std::vector<Line> reversed(expected.rbegin(), expected.rend());
    EXPECT_EQ(Backward(list), reversed);
    std::vector<Line> visited;
    list.ForEach([&](const Line& l) { visited.push_back(l); });
    EXPECT_EQ(visited, expected);
    visited.clear();
    list.ForEachBackward([&](const Line& l) { visited.push_back(l); });
    EXPECT_EQ(visited, reversed);
}

TEST(LineTest, OrderComparesTheEightBytesUnsignedFromByteZero) {
    Line a{{1, 2, 3, 4, 5, 6, 0, 0}};
    Line b{{1, 2, 3, 4, 5, 7, 0, 0}};
    Line c{{1, 2, 3, 4, 5, 6, 0, 200}};
    Line d{{2, 0, 0, 0, 0, 0, 0, 0}};
    EXPECT_LT(a, b);
    EXPECT_LT(a, c);  // bonus bytes count after the main numbers
    EXPECT_LT(c, b);
    EXPECT_LT(b, d);
    EXPECT_EQ(Line::FromKey(c.Key()), c);
    EXPECT_NE(a, c);
}

TEST(LineListTest, ChunkBoundariesAt10000And10001) {
    for (int n : {0, 1, 9999, 10000, 10001, 20000, 20001}) {
        SCOPED_TRACE(n);
        LineList list;
        std::vector<Line> expected;
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(list.Append(Numbered(i)));
            expected.push_back(Numbered(i));
        }
        ExpectContents(list, expected);
        EXPECT_EQ(list.ChunksAllocated(), (n + 9999) / 10000);
        if (n > 0) {
            EXPECT_EQ(list.Front(), expected.front());
            EXPECT_EQ(list.Back(), expected.back());
        }
    }
}

TEST(LineListTest, PopFrontAcrossChunksThenAppendAgain) {
    LineList list;
    std::vector<Line> expected;
    for (int i = 0; i < 25000; ++i) {
        ASSERT_TRUE(list.Append(Numbered(i)));
        expected.push_back(Numbered(i));
    }
    // Emptying the first chunk unlinks it; the next one becomes first.
    for (int i = 0; i < 10000; ++i) list.PopFront();
    expected.erase(expected.begin(), expected.begin() + 10000);
    ExpectContents(list, expected);
    EXPECT_EQ(list.ChunksAllocated(), 2);

    for (int i = 0; i < 5001; ++i) list.PopFront();
    expected.erase(expected.begin(), expected.begin() + 5001);
    for (int i = 0; i < 7000; ++i) {
        ASSERT_TRUE(list.Append(Numbered(100000 + i)));
        expected.push_back(Numbered(100000 + i));
    }
    ExpectContents(list, expected);

    while (!list.Empty()) list.PopFront();
    list.PopFront();  // nothing happens on an empty list
    ExpectContents(list, {});
    EXPECT_EQ(list.ChunksAllocated(), 1);  // the last chunk stays, emptied
    ASSERT_TRUE(list.Append(Numbered(7)));
    ExpectContents(list, {Numbered(7)});
}

TEST(LineListTest, FailedAppendLeavesTheListUnchanged) {
    LineList list;
    list.SetChunkLimit(2);
    std::vector<Line> expected;
    for (int i = 0; i < 20000; ++i) {
        ASSERT_TRUE(list.Append(Numbered(i)));
        expected.push_back(Numbered(i));
    }
    EXPECT_FALSE(list.Append(Numbered(20000)));
    ExpectContents(list, expected);
    list.PopFront();  // room at the front of the first chunk is not reused by appends
    EXPECT_FALSE(list.Append(Numbered(20000)));
    EXPECT_EQ(list.Count(), 19999);
}

TEST(LineListTest, ClearKeepingCapacityReusesTheChunks) {
    LineList list;
    for (int i = 0; i < 30000; ++i) ASSERT_TRUE(list.Append(Numbered(i)));
    list.Clear(true);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.ChunksAllocated(), 3);
    list.SetChunkLimit(3);  // a refill must not need any new chunk
    std::vector<Line> expected;
    for (int i = 0; i < 30000; ++i) {
        ASSERT_TRUE(list.Append(Numbered(2 * i)));
        expected.push_back(Numbered(2 * i));
    }
    ExpectContents(list, expected);
    list.Clear(true);
    EXPECT_EQ(list.ChunksAllocated(), 3);  // spare chunks are kept until released
    list.ReleaseSpare();
    EXPECT_EQ(list.ChunksAllocated(), 0);
    ASSERT_TRUE(list.Append(Numbered(1)));
    list.Clear();
    EXPECT_EQ(list.ChunksAllocated(), 0);

    LineList reserved;
    ASSERT_TRUE(reserved.Reserve(25000));
    EXPECT_EQ(reserved.ChunksAllocated(), 3);
    reserved.SetChunkLimit(3);
    for (int i = 0; i < 30000; ++i) ASSERT_TRUE(reserved.Append(Numbered(i)));
    EXPECT_FALSE(reserved.Append(Numbered(0)));
}

TEST(LineListTest, CopyAndTakeOver) {
    LineList source;
    std::vector<Line> expected;
    for (int i = 0; i < 12345; ++i) {
        ASSERT_TRUE(source.Append(Numbered(i)));
        expected.push_back(Numbered(i));
    }
    source.PopFront();
    expected.erase(expected.begin());

    LineList copy;
    ASSERT_TRUE(copy.Append(Numbered(999999)));
    ASSERT_TRUE(copy.CopyFrom(source));
    ExpectContents(copy, expected);
    ExpectContents(source, expected);

    LineList taker;
    for (int i = 0; i < 15000; ++i) ASSERT_TRUE(taker.Append(Numbered(i)));
    taker.TakeOver(source);
    ExpectContents(taker, expected);
    ExpectContents(source, {});
    EXPECT_EQ(source.ChunksAllocated(), 0);
    EXPECT_EQ(taker.ChunksAllocated(), 2);
    ASSERT_TRUE(source.Append(Numbered(1)));  // the emptied list works on
    ExpectContents(source, {Numbered(1)});

    LineList moved(std::move(taker));
    ExpectContents(moved, expected);
    ExpectContents(taker, {});
}

TEST(LineListTest, MutableIterationWritesInPlace) {
    LineList list;
    for (int i = 0; i < 10005; ++i) ASSERT_TRUE(list.Append(Numbered(i)));
    int j = 0;
    for (Line& line : list) line[6] = static_cast<std::uint8_t>(j++ % 7 + 1);
    j = 0;
    list.ForEach([&](const Line& line) { EXPECT_EQ(line[6], j++ % 7 + 1); });
}

// Random lines from a small range, so that duplicates are frequent, spread over several chunks with
// partly used chunks at the front.
LineList RandomList(std::mt19937& rng, int n, int popped, std::vector<Line>& expected) {
    LineList list;
    std::uniform_int_distribution<int> number(1, 12);
    std::uniform_int_distribution<int> bonus(0, 3);
    for (int i = 0; i < n + popped; ++i) {
        Line line;
        for (int b = 0; b < 6; ++b) line[b] = static_cast<std::uint8_t>(number(rng));
        line[6] = static_cast<std::uint8_t>(bonus(rng));
        line[7] = static_cast<std::uint8_t>(bonus(rng) * 80);  // values above 127 test unsigned order
        EXPECT_TRUE(list.Append(line));
        expected.push_back(line);
    }
    for (int i = 0; i < popped; ++i) list.PopFront();
    expected.erase(expected.begin(), expected.begin() + popped);
    return list;
}

TEST(LineListTest, SortMatchesStdSortOnRandomData) {
    std::mt19937 rng(1234);
    for (int n : {0, 1, 2, 17, 9999, 10000, 10001, 54321}) {
        for (bool inPlace : {false, true}) {
            SCOPED_TRACE(testing::Message() << n << (inPlace ? " in place" : ""));
            std::vector<Line> expected;
            LineList list = RandomList(rng, n, n > 20000 ? 3333 : 0, expected);
            std::sort(expected.begin(), expected.end());
            if (inPlace) {
                list.SortInPlace();
            } else {
                list.Sort();
            }
            ExpectContents(list, expected);
            EXPECT_TRUE(list.IsSorted());
        }
    }
}

TEST(LineListTest, SortOfPresortedAndReversedLists) {
    for (bool inPlace : {false, true}) {
        LineList list;
        std::vector<Line> expected;
        for (int i = 30000; i-- > 0;) ASSERT_TRUE(list.Append(Numbered(i)));
        for (int i = 0; i < 30000; ++i) expected.push_back(Numbered(i));
        inPlace ? list.SortInPlace() : list.Sort();
        ExpectContents(list, expected);
        inPlace ? list.SortInPlace() : list.Sort();
        ExpectContents(list, expected);
    }
}

TEST(LineListTest, SortOfListsMadeOfAscendingRuns) {
    std::mt19937 rng(7);
    for (int runs : {2, 3, 5, 64, 65, 300}) {
        SCOPED_TRACE(runs);
        LineList list;
        std::vector<Line> expected;
        for (int r = 0; r < runs; ++r) {
            std::vector<Line> run;
            const int length = std::uniform_int_distribution<int>(1, 900)(rng);
            std::uniform_int_distribution<std::uint32_t> value(0, 2000);  // overlapping runs, duplicates
            for (int i = 0; i < length; ++i) run.push_back(Numbered(value(rng)));
            std::sort(run.begin(), run.end());
            for (const Line& line : run) ASSERT_TRUE(list.Append(line));
            expected.insert(expected.end(), run.begin(), run.end());
        }
        std::sort(expected.begin(), expected.end());
        list.Sort();
        ExpectContents(list, expected);
    }
}

TEST(LineListTest, InsertInOrderKeepsOrderAndRefusesDuplicates) {
    std::mt19937 rng(99);
    std::uniform_int_distribution<std::uint32_t> pick(0, 40000);
    LineList list;
    std::vector<Line> expected;
    // Mostly random places; ascending and descending runs hit the front and the end of chunks.
    for (int i = 0; i < 30000; ++i) {
        const std::uint32_t v = i < 20000 ? pick(rng) : (i < 25000 ? 50000 + i : 50000 - i);
        const Line line = Numbered(v);
        const bool present = std::binary_search(expected.begin(), expected.end(), line);
        const InsertResult r = list.InsertInOrder(line);
        ASSERT_EQ(r, present ? InsertResult::Duplicate : InsertResult::Inserted) << i;
        if (!present) expected.insert(std::lower_bound(expected.begin(), expected.end(), line), line);
    }
    ExpectContents(list, expected);

    // A full chunk with no room left gets a new chunk after it; when none can be had the list stays.
    LineList full;
    for (int i = 0; i < 10000; ++i) ASSERT_TRUE(full.Append(Numbered(2 * i)));
    full.SetChunkLimit(1);
    EXPECT_EQ(full.InsertInOrder(Numbered(5001)), InsertResult::OutOfMemory);
    EXPECT_EQ(full.Count(), 10000);
    EXPECT_EQ(full.InsertInOrder(Numbered(5000)), InsertResult::Duplicate);
    full.SetChunkLimit(-1);
    EXPECT_EQ(full.InsertInOrder(Numbered(5001)), InsertResult::Inserted);
    EXPECT_EQ(full.InsertInOrder(Numbered(1)), InsertResult::Inserted);
    EXPECT_EQ(full.ChunksAllocated(), 2);
    std::vector<Line> fullExpected;
    for (int i = 0; i < 10000; ++i) fullExpected.push_back(Numbered(2 * i));
    for (std::uint32_t v : {5001u, 1u})
        fullExpected.insert(std::lower_bound(fullExpected.begin(), fullExpected.end(), Numbered(v)),
                            Numbered(v));
    ExpectContents(full, fullExpected);
}

}  // namespace
}  // namespace tessor

namespace tessor {
namespace {

// A big list takes its chunks from slabs: the lines are kept as in single chunks, the unused ones are
// spare until released, and chunks freed one by one, moved to another list or released leave the rest
// intact (the slab goes when its last chunk does).
TEST(LineListTest, BigListsFromSlabs) {
    const int n = 250000;  // 25 chunks: past the single chunks of a small list
    LineList list;
    std::vector<Line> expected;
    for (int i = 0; i < n; ++i) {
        ASSERT_TRUE(list.Append(Numbered(i)));
        expected.push_back(Numbered(i));
    }
    EXPECT_GT(list.ChunksAllocated(), 25);  // a slab's chunks wait as spare
    list.ReleaseSpare();
    EXPECT_EQ(list.ChunksAllocated(), 25);
    ExpectContents(list, expected);

    for (int i = 0; i < 200000; ++i) list.PopFront();  // the single chunks, then four out of the slab
    expected.erase(expected.begin(), expected.begin() + 200000);
    EXPECT_EQ(list.ChunksAllocated(), 5);

    LineList taker;
    taker.TakeOver(list);
    list = LineList();
    ExpectContents(taker, expected);
    taker.Clear(true);
    for (int i = 0; i < n; ++i) ASSERT_TRUE(taker.Append(Numbered(3 * i)));  // refilled from its spares
    EXPECT_EQ(taker.Count(), n);
    EXPECT_EQ(taker.Back(), Numbered(3 * (n - 1)));
}

}  // namespace
}  // namespace tessor
