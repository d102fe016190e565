/*
 * Indexes a list's runs once, recording where each run starts, so that At finds a line by binary
 * search.
 */
#include "print/line_source.h"

#include <algorithm>

namespace tessor {

ListLineSource::ListLineSource(const LineList& lines) {
    lines.ForEachRun([this](std::span<const Line> run) {
        m_starts.push_back(m_count);
        m_runs.push_back(run);
        m_count += static_cast<std::int64_t>(run.size());
    });
}

const Line& ListLineSource::At(std::int64_t i) const {
    // The run before the first start greater than i holds line i: with starts {0,100}, i = 150
    // gives run 1 at offset 50.
    const auto it = std::upper_bound(m_starts.begin(), m_starts.end(), i) - 1;
    const auto run = static_cast<std::size_t>(it - m_starts.begin());
    return m_runs[run][static_cast<std::size_t>(i - *it)];
}

}  // namespace tessor
