#pragma once
// Reads the lines of a LineList by their position, in place: one entry per run of the list (a chunk holds
// 10000 lines), so a list of millions of lines is indexed in a few kilobytes. The list must not change
// while the index is used; build a new index after it did.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "build/line_list.h"

namespace tessor {

class LineRows {
  public:
    LineRows() = default;
    explicit LineRows(const LineList& list) { Index(list); }

    void Index(const LineList& list) {
        m_starts.clear();
        m_runs.clear();
        m_count = 0;
        list.ForEachRun([this](std::span<const Line> run) {
            m_starts.push_back(m_count);
            m_runs.push_back(run.data());
            m_count += std::int64_t(run.size());
        });
    }

    std::int64_t Count() const { return m_count; }

    // 0 <= row < Count().
    const Line& At(std::int64_t row) const {
        const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), row);
        const std::size_t run = std::size_t(after - m_starts.begin()) - 1;
        return m_runs[run][row - m_starts[run]];
    }

    // The memory the index itself holds.
    std::size_t Bytes() const {
        return m_starts.capacity() * sizeof(std::int64_t) + m_runs.capacity() * sizeof(const Line*);
    }

  private:
    std::vector<std::int64_t> m_starts;  // the position of each run's first line
    std::vector<const Line*> m_runs;
    std::int64_t m_count = 0;
};

}  // namespace tessor
