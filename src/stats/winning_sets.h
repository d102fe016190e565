#pragma once
// The winning-set search: sets of numbers, grown from pairs of recent draws, that hold enough numbers of
// many of the last n draws. The search is cut into steps (one per outer draw) so that a progress dialog
// can run it between idle cycles and stop it.

#include <array>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "filters/number_filters.h"
#include "lottery/draw_history.h"
#include "lottery/lottery_def.h"

namespace tessor {

struct WinningSet {
    std::uint64_t members = 0;  // bit n for each number n
    int size = 0;
    int coverage = 0;                // draws of the last n holding between the bounds of its numbers
    std::array<int, 5> positions{};  // the first five of them, 0 = none
    std::vector<int> Numbers() const;
    friend bool operator==(const WinningSet&, const WinningSet&) = default;
};

inline constexpr int MaxWinningSetSize = 36;
inline constexpr int WinningSetsPerLevel = 10;

class WinningSetSearch {
  public:
    // Over the n most recent draws; a draw is covered when it holds between minCount and maxCount numbers of
    // the set (the bounds of the number set being edited).
    WinningSetSearch(const LotteryDef& def, const DrawHistory& history, int n, int minCount, int maxCount);

    // Takes the next outer draw; false once every draw has been taken (or memory ran out).
    bool Step();
    void Run() {
        while (Step()) {
        }
    }
    bool Done() const { return m_next >= m_n || m_outOfMemory; }
    // Draws still to process, for the progress dialog's count-down.
    int Remaining() const { return m_outOfMemory ? 0 : m_n - m_next; }
    bool OutOfMemory() const { return m_outOfMemory; }
    int Draws() const { return m_n; }
    int MaxSize() const { return m_maxSize; }
    // By size (smaller first), then coverage (larger first), then the covered draws' positions in order.
    const std::vector<WinningSet>& Results() const { return m_results; }

  private:
    void Consider(std::uint64_t set);

    int m_n = 0, m_drawn = 0, m_minCount = 0, m_maxCount = 0, m_maxSize = 0;
    int m_next = 0;
    bool m_outOfMemory = false;
    std::vector<std::uint64_t> m_draws;                                // the last n draws, most recent first
    std::array<std::array<int, 101>, MaxWinningSetSize + 1> m_held{};  // results by size and level
    std::unordered_set<std::uint64_t> m_sets;
    std::vector<WinningSet> m_results;
};

// The results kept at program level: they outlive the dialog, and a change of n (or of the bounds they
// were searched with) discards them.
struct WinningSetCache {
    bool held = false;
    int n = 0, minCount = 0, maxCount = 0;
    std::vector<WinningSet> results;

    bool Matches(int draws, int low, int high) const {
        return held && n == draws && minCount == low && maxCount == high;
    }
    void Discard() { *this = WinningSetCache{}; }
};

// The result list's texts.
std::string WinningSetsTitle(int n);
std::string WinningSetRow(const WinningSet& set);
std::string WinningSetsSummary(std::size_t results, int minCount, int maxCount);

// "&Load Set" into the shown number set. With numbers already there the dialog asks first (replace or
// add). Adding is refused when the union would hold every number of the lottery: the message is returned
// and the set left as it was; "" when loaded.
bool SetHasNumbers(const NumberSet& set, int highestNumber);
enum class LoadSetMode { Replace, Add };
std::string LoadWinningSet(NumberSet& set, const WinningSet& result, LoadSetMode mode, int highestNumber);

}  // namespace tessor
