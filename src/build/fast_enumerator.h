#pragma once
// The fast way through every line of a lottery: nested loops over the k positions that carry what the
// filters need of the numbers chosen so far (sum, counts, class counters, adjacency, partial pairs and
// triads, matches with past draws) and, at each position, a 64-bit mask of the numbers that can still lead
// to an accepted line. At the last position the mask is exact: counting is a popcount, building walks its
// bits. Whole ranges of lines are skipped without looking at them one by one.
//
// It computes exactly what the test table of a FilterRecord accepts (AcceptsCurrent) and gives the lines
// in the same order as the plain odometer; the plain enumeration stays in the build engine as the
// reference the tests hold this one to.
//
// A mirrored enumerator reads the lottery backwards (number x as N + 1 - x): its ascending order is the
// engine's backward order, so a backward pass is a forward walk over the mirror.

#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>

#include "build/line.h"
#include "filters/filter_record.h"

namespace tessor {

// Receives the lines of a walk, in ascending order of the enumerator's numbers.
class LineSink {
  public:
    virtual ~LineSink() = default;
    // The lines made of the k - 1 numbers of prefix (enumerator numbers) and each last number whose bit is
    // set in last. Return false to stop the walk.
    virtual bool Lines(const std::uint8_t* prefix, std::uint64_t last) = 0;
    // So many more lines have been passed over, stored or not (for progress). Return false to stop.
    virtual bool Passed(std::int64_t lines) = 0;
};

struct CountControl {
    // Polled while counting; the count stops soon after it reads false.
    const std::atomic<bool>* running = nullptr;
    // Called on the calling thread, now and then, with the lines passed over and the lines accepted so far
    // (both threads together).
    std::function<void(std::int64_t passed, std::int64_t accepted)> progress;
    int threads = 2;
    // The plain count reports every progressStep lines (0: never).
    std::int64_t progressStep = 0;
};

class FastEnumerator {
  public:
    // The lines the record's test table accepts. The record has had FillTestTable and PrepareNumberSets.
    FastEnumerator(const FilterRecord& record, bool mirrored);
    // Every line of a lottery of N numbers, k drawn (the assessment of all lines).
    FastEnumerator(int highest, int drawn, bool mirrored);
    ~FastEnumerator();
    FastEnumerator(FastEnumerator&&) noexcept;
    FastEnumerator& operator=(FastEnumerator&&) noexcept;

    int Highest() const;
    int Drawn() const;
    bool Mirrored() const;
    // False when the record holds a test this enumerator does not know (or a shape it cannot walk): use
    // the plain enumeration then.
    bool Usable() const;

    // The lottery line of the enumerator's numbers prefix[0..k-2] (the last number's byte 0); its last
    // number is put in by WithLast.
    Line PrefixLine(const std::uint8_t* prefix) const;
    Line WithLast(Line line, int last) const {
        const std::uint8_t value = std::uint8_t(m_mirrored ? m_highest + 1 - last : last);
        if constexpr (std::endian::native == std::endian::little) {
            // As one 64-bit value: a byte store followed by a load of the whole line would stall.
            std::uint64_t v;
            std::memcpy(&v, line.bytes.data(), sizeof v);
            v |= std::uint64_t(value) << (8 * m_lastByte);
            std::memcpy(line.bytes.data(), &v, sizeof v);
        } else {
            line[m_lastByte] = value;
        }
        return line;
    }

    // The accepted lines (or, with rejected, the lines that are not accepted) whose first number is at
    // least firstMin, in ascending order. False when the sink stopped the walk.
    bool Visit(int firstMin, bool rejected, LineSink& sink) const;
    // The accepted lines whose first number is `first` (one share of a walk split by first number, for
    // several threads), in ascending order; every line of the share is passed over. False when the sink
    // stopped the walk.
    bool VisitFirst(int first, LineSink& sink) const;
    // How many lines are accepted; -1 when control.running turned false first.
    std::int64_t Count(const CountControl& control) const;

    struct Plan;

  private:
    std::unique_ptr<Plan> m_plan;
    int m_highest = 0;
    int m_lastByte = 0;
    bool m_mirrored = false;
};

// Whether the fast enumerator runs (it relies on the population count instruction: see PopcountInstruction;
// with the portable popcount forced the plain enumeration runs instead).
bool FastEnumerationAvailable();

}  // namespace tessor
