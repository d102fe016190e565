#include "build/line_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tessor {
namespace {

Line Numbered(std::uint32_t i) {
    return Line::FromKey(std::uint64_t(i) << 16);
}

// Rows are found by position across chunks, also when the first chunk has lost lines at its front and a
// chunk in the middle is not full (an insertion in order splits one).
TEST(LineRows, EveryPositionReadsItsLine) {
    LineList list;
    std::vector<Line> expected;
    for (std::uint32_t i = 0; i < 35000; ++i) {
        ASSERT_TRUE(list.Append(Numbered(2 * i)));
        expected.push_back(Numbered(2 * i));
    }
    for (int i = 0; i < 2500; ++i) list.PopFront();
    expected.erase(expected.begin(), expected.begin() + 2500);
    ASSERT_EQ(list.InsertInOrder(Numbered(2 * 15000 + 1)), InsertResult::Inserted);
    expected.insert(std::upper_bound(expected.begin(), expected.end(), Numbered(2 * 15000)),
                    Numbered(2 * 15000 + 1));

    const LineRows rows(list);
    ASSERT_EQ(rows.Count(), std::int64_t(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(rows.At(std::int64_t(i)), expected[i]) << i;
    EXPECT_LT(rows.Bytes(), 1024u);  // one entry per chunk
    EXPECT_EQ(LineRows(LineList()).Count(), 0);
}

}  // namespace
}  // namespace tessor
