#pragma once
// The lines a print job reads by position: the current list (kept in chunks) or the lines chosen in a
// line view.

#include <cstdint>
#include <span>
#include <vector>

#include "build/line.h"
#include "build/line_list.h"

namespace tessor {

class LineSource {
  public:
    virtual ~LineSource() = default;
    virtual std::int64_t Count() const = 0;
    // Line i, 0 <= i < Count().
    virtual const Line& At(std::int64_t i) const = 0;
};

// A list's chunks indexed once, so a page far down a long list is reached without walking it.
class ListLineSource final : public LineSource {
  public:
    explicit ListLineSource(const LineList& lines);
    std::int64_t Count() const override { return m_count; }
    const Line& At(std::int64_t i) const override;

  private:
    std::vector<std::span<const Line>> m_runs;
    std::vector<std::int64_t> m_starts;  // index of each run's first line
    std::int64_t m_count = 0;
};

class SpanLineSource final : public LineSource {
  public:
    explicit SpanLineSource(std::span<const Line> lines) : m_lines(lines) {}
    std::int64_t Count() const override { return static_cast<std::int64_t>(m_lines.size()); }
    const Line& At(std::int64_t i) const override { return m_lines[static_cast<std::size_t>(i)]; }

  private:
    std::span<const Line> m_lines;
};

}  // namespace tessor
