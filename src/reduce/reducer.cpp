/*
 * Builds a reduced list by repeated randomized greedy passes over a private copy of the full list
 * and keeps the best candidate. Each pass shuffles the lines and runs scans that add lines passing
 * the candidate index's check. When N is 2 or more, the candidate is completed greedily until
 * every line has its N entries. It is then offered to AcceptCandidate. The worker's position
 * (m_phase, m_entryLevel, m_pos) lives in members, so a scan that returns early resumes where it
 * stopped on the next turn of Run's loop. Reducer owns the job and its thread, and FinishReduction
 * swaps the best list into the window's current list while ReductionState keeps the full list.
 */
#include "reduce/reducer.h"

#include <algorithm>
#include <new>

#include "lottery/messages.h"
#include "reduce/messages.h"

namespace tessor {

namespace {

// Clock seeds are taken modulo this, so they fall in 0 to 0x7FFE.
constexpr std::uint32_t SeedRange = 0x7FFF;

// Bit i lives in word i / 64 at bit i % 64; for example, position 70 is word 1, bit 6. Vectors
// must hold (count + 63) / 64 words.
inline bool TestBit(const std::vector<std::uint64_t>& bits, std::size_t i) {
    return (bits[i / 64] >> (i % 64)) & 1;
}
inline void SetBit(std::vector<std::uint64_t>& bits, std::size_t i) {
    bits[i / 64] |= std::uint64_t{1} << (i % 64);
}
inline void ClearBit(std::vector<std::uint64_t>& bits, std::size_t i) {
    bits[i / 64] &= ~(std::uint64_t{1} << (i % 64));
}

}  // namespace

bool IsValidTarget(const ReductionTarget& t, int numbersDrawn) {
    // Only 5- and 6-number lotteries; k must also stay below the numbers drawn, so k = 5 with 5
    // drawn is refused.
    if (numbersDrawn != 5 && numbersDrawn != 6) return false;
    if (t.numbersCorrect < 2 || t.numbersCorrect > 5 ||
        !NumbersCorrectOffered(t.numbersCorrect, numbersDrawn))
        return false;
    if (t.numbersCorrect >= numbersDrawn) return false;
    if (t.winningEntries < 1 || t.winningEntries > 10) return false;
    return t.passes >= 1 && t.passes <= 100000;
}

// Every position is swapped once with a partner chosen from j = Next() % 500. With count 10 (half
// 5): at p = 2, j = 7 gives q = 6 and j = 3 gives q = 6. j = 0 gives q = 9. At p = 8, j = 4 passes
// the end and gives q = 0. The same generator state always yields the same order.
void ShuffleOrder(std::size_t count, Random& random,
                  const std::function<void(std::size_t, std::size_t)>& swap) {
    // An empty list draws nothing from the generator.
    if (count == 0) return;
    const std::size_t half = count / 2;
    for (std::size_t p = 0; p < count; ++p) {
        const std::size_t j = std::size_t(random.Next() % 500);
        std::size_t q;
        if (j == 0 || j >= count)
            q = count - 1;
        else if (j > half)
            q = j - 1;
        else
            q = p + 1 + j < count ? p + 1 + j : 0;
        swap(p, q);
    }
}

bool AcceptCandidate(BestCandidate& best, std::int64_t candCount,
                     const std::function<CoverageStats()>& measure, int k, bool maxReturns) {
    // The first candidate is always accepted, however poor.
    if (best.count == 0) {
        best.stats = measure();
        best.count = candCount;
        return true;
    }
    // Under minimum entries a larger candidate is refused before its coverage is measured.
    if (!maxReturns && candCount > best.count) return false;
    const CoverageStats s = measure();
    const auto accept = [&] {
        best.stats = s;
        best.count = candCount;
        return true;
    };
    // worstEntries is indexed from k = 2, so k = 3 reads index 1.
    const std::size_t level = std::size_t(k - 2);
    if (maxReturns) {
        // Compares worst entries per line by cross-multiplying instead of dividing. Example: a
        // 20-line candidate with 4 against a 30-line best with 5 gives x = 4 * 30 = 120 and y = 5
        // * 20 = 100, so the candidate wins.
        const std::int64_t x = std::int64_t(s.worstEntries[level]) * best.count;
        const std::int64_t y = std::int64_t(best.stats.worstEntries[level]) * candCount;
        if (x > y) return accept();
        if (x < y) return false;
    }
    // On an equal ratio, or always under minimum entries, the smaller list wins.
    if (candCount < best.count) return accept();
    if (candCount > best.count) return false;
    // At equal size the levels are compared from index 3 down; the first one that differs decides.
    for (int i = 3; i >= 0; --i) {
        if (s.worstEntries[std::size_t(i)] < best.stats.worstEntries[std::size_t(i)]) return false;
        if (s.worstEntries[std::size_t(i)] > best.stats.worstEntries[std::size_t(i)]) return accept();
    }
    const std::size_t above = std::size_t(k - 1);
    // A full tie keeps the existing best.
    if (s.bestMatchCount[above] > best.stats.bestMatchCount[above]) return accept();
    return false;
}

// ---- the job ----

ReductionJob::ReductionJob(const ReductionTarget& target, const LineList& full, Random& random,
                           const Clock* clock)
    : m_target(target),
      m_k(target.numbersCorrect),
      m_n(target.winningEntries),
      m_limit((target.maxReturns ? 2 : 1) * target.winningEntries),
      m_simple(target.winningEntries <= 1 && !target.maxReturns),
      m_random(random),
      m_clock(clock),
      m_count(full.Count()),
      m_passesLeft(target.passes) {
    // The constructor does every allocation, so a std::bad_alloc surfaces here rather than during
    // Run.
    const std::size_t count = std::size_t(m_count);
    const std::size_t words = (count + 63) / 64;
    m_lines.reserve(count);
    m_masks.reserve(count);
    full.ForEach([&](const Line& line) {
        m_lines.push_back(line);
        m_masks.push_back(NumberMask(line));
    });
    // A line already in the candidate shares all its numbers with itself and is refused by every scan,
    // so neither a candidate nor its completion can outgrow the full list.
    m_candMasks.reserve(count);
    m_candPos.reserve(count);
    m_taken.assign(words, 0);
    m_best.reserve(count);
    m_candIndex.Reserve(count);
    // Completion scratch is needed only when N is 2 or more, which is exactly when Offer calls
    // Complete.
    if (m_n >= 2) {
        m_fullIndex.Reserve(count);
        m_entries.assign(count, 0);
        m_gain.assign(count, 0);
        m_heap.reserve(count);
        m_short.assign(words, 0);
        m_near.assign(words, 0);
        m_near2.assign(words, 0);
    }
    // For example, 1000 lines give 51, so a scan is split or stop-tested about twenty times. 1000
    // passes give a reportEvery of 10, so about 100 passes show progress.
    m_progStep = m_count / 20 + 1;
    m_reportEvery = m_target.passes / 101 + 1;
}

void ReductionJob::Reseed() {
    // A seeded run is seeded once in Run and never reseeded.
    if (m_target.seed || m_clock == nullptr) return;
    m_random.Seed(std::uint32_t(m_clock->TickMs() % SeedRange));
}

// The four views of the candidate must stay in step; EmptyCandidate undoes each one.
void ReductionJob::Append(std::size_t pos) {
    m_candMasks.push_back(m_masks[pos]);
    m_candPos.push_back(pos);
    m_candIndex.Add(m_masks[pos]);
    SetBit(m_taken, pos);
}

void ReductionJob::EmptyCandidate() {
    // Clears only the bits this candidate set, so the cost follows the candidate's size, not the
    // list's.
    for (std::size_t pos : m_candPos) ClearBit(m_taken, pos);
    m_candMasks.clear();
    m_candPos.clear();
    m_candIndex.Clear();
}

void ReductionJob::ResetScan(bool backward, ReductionListener& listener) {
    m_pos = backward ? m_count - 1 : 0;
    m_scanned = 0;
    if (m_showProgress) listener.ScanProgress(0);
}

// g and m are passed straight to ReduceCheck. The position is advanced before any early return, so
// a resumed scan starts at the next line.
ReductionJob::Scan ReductionJob::RunScan(bool backward, int g, int m, const std::atomic<bool>& running,
                                         ReductionListener& listener) {
    const int step = backward ? -1 : 1;
    while (m_pos >= 0 && m_pos < m_count) {
        const std::size_t pos = std::size_t(m_pos);
        if (m_candIndex.ReduceCheck(m_lines[pos], g, m)) Append(pos);
        m_pos += step;
        if (m_showProgress) {
            if (++m_scanned % m_progStep == 0) {
                listener.ScanProgress(int(m_scanned * 100 / m_count));
                // In a progress pass the scan hands control back after each step, so Run tests
                // running and then re-enters the same phase.
                return Scan::Interrupted;
            }
        } else if (++m_sinceStopTest >= m_progStep) {
            // Passes that draw nothing still let a stop through every twentieth of a scan.
            m_sinceStopTest = 0;
            if (!running.load(std::memory_order_relaxed)) return Scan::Interrupted;
        }
    }
    return Scan::Done;
}

void ReductionJob::Run(const std::atomic<bool>& running, ReductionListener& listener) {
    if (m_target.seed)
        m_random.Seed(*m_target.seed);
    else if (m_clock)
        m_random.Seed(std::uint32_t(m_clock->TickMs() % SeedRange));
    // With no lines no pass runs, but ReductionDone is still sent.
    if (m_count == 0) m_passesLeft = 0;

    while (running.load(std::memory_order_relaxed) && m_passesLeft > 0) {
        if (m_phase == 0) {
            m_showProgress = m_passesLeft % m_reportEvery == 0;
            if (m_showProgress) ++m_counters.progressPasses;
            // Lines and masks are swapped together because every index, taken bit and candidate
            // position relies on them being parallel.
            ShuffleOrder(m_lines.size(), m_random, [this](std::size_t p, std::size_t q) {
                std::swap(m_lines[p], m_lines[q]);
                std::swap(m_masks[p], m_masks[q]);
            });
            // Shuffled positions invalidate the full-list index; Complete rebuilds it at most once
            // per pass.
            m_fullIndexStale = true;
            m_phase = 1;
            m_entryLevel = 1;
            ResetScan(true, listener);
        }
        // Simple targets (N = 1, minimum entries) offer two candidates per pass: one from the
        // backward scan, then one from the forward scan at EndOfPass.
        if (m_simple) {
            if (m_phase == 1) {
                if (RunScan(true, m_k, 1, running, listener) == Scan::Interrupted) continue;
                if (m_showProgress) listener.ScanProgress(int(m_scanned * 100 / m_count));
                Offer(listener);
                EmptyCandidate();
                m_phase = 2;
                ResetScan(false, listener);
                continue;
            }
            if (RunScan(false, m_k, 1, running, listener) == Scan::Interrupted) continue;
            m_phase = 0;
            if (m_showProgress) listener.ScanProgress(0);
            EndOfPass(listener);
            continue;
        }
        bool interrupted = false;
        // The other targets build one candidate through a backward scan at k - 1 and a forward
        // scan at k for each entry level. With N = 2 and maximum returns, m_limit is 4, so a pass
        // has eight scans.
        while (m_entryLevel <= m_limit) {
            if (m_phase == 1) {
                if (RunScan(true, m_k - 1, m_entryLevel, running, listener) == Scan::Interrupted) {
                    interrupted = true;
                    break;
                }
                m_phase = 2;
                ResetScan(false, listener);
            }
            if (RunScan(false, m_k, m_entryLevel, running, listener) == Scan::Interrupted) {
                interrupted = true;
                break;
            }
            m_phase = 1;
            ResetScan(true, listener);
            ++m_entryLevel;
        }
        if (interrupted) continue;
        m_phase = 0;
        EndOfPass(listener);
    }
    listener.ReductionDone();
}

void ReductionJob::EndOfPass(ReductionListener& listener) {
    Offer(listener);
    EmptyCandidate();
    --m_passesLeft;
    ++m_counters.passesRun;
    Reseed();
    const std::int64_t total = m_target.passes;
    // Example: 300 passes with 297 left gives 3 * 100 / 300 = 1 percent. m_lastPercent rises even
    // when the pass does not show it.
    const int percent = int((total - m_passesLeft) * 100 / total);
    if (percent > m_lastPercent) {
        m_lastPercent = percent;
        if (m_showProgress) listener.PassesProgress(percent);
    }
}

void ReductionJob::Offer(ReductionListener& listener) {
    ++m_counters.offered;
    const bool maxReturns = m_target.maxReturns;
    // The completion only adds lines, so a candidate already larger than the best stays refused.
    if (!maxReturns && m_bestSoFar.count > 0 && std::int64_t(m_candMasks.size()) > m_bestSoFar.count) return;
    if (m_n >= 2) Complete();
    const auto measure = [this] {
        ++m_counters.measured;
        CoverageStats s;
        MeasureCoverage(s, m_masks, m_candIndex);
        return s;
    };
    if (!AcceptCandidate(m_bestSoFar, std::int64_t(m_candMasks.size()), measure, m_k, maxReturns)) return;
    ++m_counters.accepted;
    m_best.clear();
    // Copies lines, not positions, because the next shuffle moves the positions.
    for (std::size_t pos : m_candPos) m_best.push_back(m_lines[pos]);
    if (m_showProgress) listener.BestListChanged(m_bestSoFar.count, m_bestSoFar.stats);
}

// The scans alone leave lines of the full list with fewer than N entries of k correct when N is 2 or
// more (a line already covered by one entry with more than k correct is never given a second). So the
// candidate is completed greedily: the line of the full list that gives most short lines one more entry
// is added, until every line has N entries or no line can help any more.
void ReductionJob::Complete() {
    const std::size_t count = m_lines.size();
    const std::size_t words = (count + 63) / 64;
    const int k = m_k;
    const std::int32_t target = m_n;

    bool anyShort = false;
    std::fill(m_short.begin(), m_short.end(), 0);
    // Entry counts are capped at N, so a line counts as short only while below N.
    for (std::size_t f = 0; f < count; ++f) {
        const std::int64_t have = m_candIndex.CountAtLeast(m_lines[f], k);
        m_entries[f] = std::int32_t(std::min<std::int64_t>(have, target));
        if (m_entries[f] < target) {
            SetBit(m_short, f);
            anyShort = true;
        }
    }
    if (!anyShort) return;

    if (m_fullIndexStale) {
        m_fullIndex.Assign(m_masks);
        m_fullIndexStale = false;
    }
    // gain[p]: the short lines that p shares at least k numbers with; -1 for lines of the candidate.
    std::fill(m_gain.begin(), m_gain.end(), 0);
    // Each short line f adds 1 to every untaken line sharing at least k numbers with it, including
    // f itself when untaken.
    for (std::size_t w = 0; w < words; ++w) {
        for (std::uint64_t bits = m_short[w]; bits; bits &= bits - 1) {
            const std::size_t f = w * 64 + std::size_t(std::countr_zero(bits));
            m_fullIndex.AtLeastBits(m_lines[f], k, m_near.data());
            for (std::size_t v = 0; v < words; ++v)
                for (std::uint64_t b = m_near[v] & ~m_taken[v]; b; b &= b - 1)
                    ++m_gain[v * 64 + std::size_t(std::countr_zero(b))];
        }
    }
    // Candidate lines get -1 so the heap, which takes only positive gains, leaves them out.
    for (std::size_t pos : m_candPos) m_gain[pos] = -1;

    // The line of most gain, the first in pass order among equals. Gains only fall, so a heap whose
    // entries may be stale finds it: an entry whose gain fell goes back in with its gain of now.
    const auto before = [](const GainEntry& a, const GainEntry& b) {
        // Builds a max-heap on gain with ties to the lower position. For (5, 7) against (5, 3),
        // the entry at 3 comes out first.
        return a.gain != b.gain ? a.gain < b.gain : a.pos > b.pos;
    };
    m_heap.clear();
    for (std::size_t p = 0; p < count; ++p)
        if (m_gain[p] > 0) m_heap.push_back({m_gain[p], p});
    std::make_heap(m_heap.begin(), m_heap.end(), before);
    for (;;) {
        std::size_t chosen = count;
        while (!m_heap.empty()) {
            std::pop_heap(m_heap.begin(), m_heap.end(), before);
            const GainEntry top = m_heap.back();
            m_heap.pop_back();
            const std::int32_t now = m_gain[top.pos];
            // Gains never rise, so an entry whose stored gain still matches is the true maximum. A
            // stale one goes back in with its current gain, or is dropped at 0 or -1.
            if (now == top.gain) {
                chosen = top.pos;
                break;
            }
            if (now > 0) {
                m_heap.push_back({now, top.pos});
                std::push_heap(m_heap.begin(), m_heap.end(), before);
            }
        }
        if (chosen == count) break;  // no line of the full list helps any short line
        // Append sets the taken bit before the update below, so the chosen line is excluded from
        // the decrements.
        Append(chosen);
        ++m_counters.completionLines;
        m_gain[chosen] = -1;
        m_fullIndex.AtLeastBits(m_lines[chosen], k, m_near.data());
        for (std::size_t w = 0; w < words; ++w) {
            for (std::uint64_t bits = m_near[w] & m_short[w]; bits; bits &= bits - 1) {
                const std::size_t f = w * 64 + std::size_t(std::countr_zero(bits));
                // Example with N = 2: a short line with 1 entry reaches 2 here. It leaves the
                // short set, and every untaken line near it loses 1 gain.
                if (++m_entries[f] < target) continue;
                ClearBit(m_short, f);
                // f has its entries: it no longer counts for the lines near it.
                m_fullIndex.AtLeastBits(m_lines[f], k, m_near2.data());
                for (std::size_t v = 0; v < words; ++v)
                    for (std::uint64_t b = m_near2[v] & ~m_taken[v]; b; b &= b - 1)
                        --m_gain[v * 64 + std::size_t(std::countr_zero(b))];
            }
        }
    }
}

// ---- the window's state ----

void ReductionState::Restore(LineList& current) {
    // Resetting reducedBy lets CanReduce allow a new reduction.
    reducedBy = 0;
    resultsShown = 0;
    current.TakeOver(keptFullList);
}

void ReductionState::Forget() {
    reducedBy = 0;
    resultsShown = 0;
    keptFullList.Clear();
    bestStats = CoverageStats();
}

// ---- the holder ----

Reducer::Reducer(ReductionListener* listener) {
    // A null listener becomes the silent one, so the worker never calls through null.
    SetListener(listener);
}

Reducer::~Reducer() {
    // The thread uses m_job, m_running and the listener, so it must be joined before they are
    // destroyed.
    Stop();
    Wait();
}

void Reducer::Wait() {
    if (m_thread.joinable()) m_thread.join();
}

bool Reducer::Start(const ReductionTarget& target, const LineList& current, int numbersDrawn,
                    ReductionState& state, Random& random, const Clock& clock, Prompt& prompt) {
    // A run that ended but was not yet collected by Finish also blocks a new start.
    if (m_active.load() || m_toFinish) return false;
    // Joins any finished thread, since assigning to a joinable std::thread terminates the program.
    Wait();
    if (!IsValidTarget(target, numbersDrawn) || current.Count() < 2) return false;
    state.reducedBy = target.numbersCorrect;
    state.resultsShown = 0;
    try {
        m_job = std::make_unique<ReductionJob>(target, current, random, &clock);
    } catch (const std::bad_alloc&) {
        m_job.reset();
        state.reducedBy = 0;
        prompt.Tell(msg::OutOfMemory, Icon::Warning);
        return false;
    }
    // Set before the thread starts, so Run sees running true from its first test.
    m_running = true;
    m_active = true;
    m_toFinish = true;
    m_thread = std::thread([this] {
        m_job->Run(m_running, *m_listener);
        // Cleared only after Run has returned, which is after ReductionDone.
        m_active = false;
    });
    return true;
}

ReductionOutcome Reducer::Finish(LineList& current, ReductionState& state, Prompt& prompt) {
    if (!m_toFinish) return ReductionOutcome();
    m_toFinish = false;
    Wait();
    // Only Stop clears m_running, so false here means the run was stopped rather than finished.
    const bool stopped = !m_running.load();
    m_running = false;
    const ReductionOutcome out =
        FinishReduction(current, state, prompt, m_job->BestLines(), m_job->Best().stats, stopped);
    m_job.reset();
    return out;
}

ReductionOutcome FinishReduction(LineList& current, ReductionState& state, Prompt& prompt,
                                 const std::vector<Line>& lines, const CoverageStats& stats, bool stopped) {
    ReductionOutcome out;
    out.ran = true;
    out.stopped = stopped;

    LineList best;
    // The copy is made before anything changes, so a memory failure leaves the current list and
    // state as they were.
    bool ok = best.Reserve(std::int64_t(lines.size()));
    for (std::size_t i = 0; ok && i < lines.size(); ++i) ok = best.Append(lines[i]);
    if (!ok) {
        // The full list stays current; nothing was reduced.
        out.outOfMemory = true;
        prompt.Tell(msg::OutOfMemory, Icon::Warning);
        state.reducedBy = 0;
        return out;
    }

    current.Sort();
    state.keptFullList.TakeOver(current);
    current.TakeOver(best);
    current.Sort();
    out.full = state.keptFullList.Count();
    out.reduced = current.Count();
    out.stats = stats;

    // Stopped before any candidate: the current list is now empty, and reducedBy stays k so
    // Restore can bring the full list back.
    if (current.Empty()) {
        out.empty = true;
        return out;
    }
    if (out.reduced == out.full) {
        // resultsShown stays 0 here, and the full list is still kept.
        out.cannotReduce = true;
        prompt.Tell(msg::CannotBeReduced, Icon::Information);
        return out;
    }
    state.resultsShown = 1;
    state.bestStats = out.stats;
    out.showResults = true;
    return out;
}

}  // namespace tessor
