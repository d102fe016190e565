#pragma once
// The filter catalogue of the current lottery: category names, the group labels the user picks from, the
// expected number of lines in each group with its display texts, and the classification of lines.
// Prepared by SetUpCatalogue whenever a lottery is opened and whenever the user ranges change.
//
// Group numbers in this interface are those GroupOf returns: 0..10, and 1..11 for the user categories
// 20 and 21 (whose `selected` entries and label slots are at group - 1).

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "filters/filter_category.h"
#include "filters/group_tables.h"
#include "lottery/draw_history.h"
#include "lottery/lottery_def.h"

namespace tessor {

class FilterCatalogue {
  public:
    // Prepares the catalogue for the lottery. Returns false and leaves the catalogue empty when the shape
    // is not supported (no group category can then be used).
    bool SetUpCatalogue(const LotteryDef& def, const UserGroupRanges& ranges);
    // After the user ranges were edited: rebuilds their tables, labels and expected counts.
    void SetUserRanges(const UserGroupRanges& ranges);

    bool Empty() const { return m_tables.highest == 0; }
    int HighestNumber() const { return m_tables.highest; }
    int NumbersDrawn() const { return m_tables.drawn; }
    std::int64_t Total() const { return m_total; }

    // Category c (0..27) exists for this lottery: layouts of the shape, the first k - 1 spacing categories,
    // "Outer - Inner" only with outer/inner data, "Bonus Balls" only with bonus balls.
    bool CategoryExists(int c) const;
    const std::string& CategoryName(int c) const { return m_names.at(c); }

    // For categories 0..21; empty text = the group is not offered.
    bool HasLabel(int c, int g) const { return !Label(c, g).empty(); }
    const std::string& Label(int c, int g) const;
    std::int64_t ExpectedCount(int c, int g) const;
    const std::string& PercentText(int c, int g) const;
    const std::string& EveryText(int c, int g) const;

    bool IsOuterInnerAvailable() const { return m_outerInner; }

    // The group of a line (six bytes ascending, byte 5 = 0 for k = 5) in category c (0..21); -1 where the
    // line has none, including a line that is not valid for the lottery. Category 8 counts against the
    // draw `against` (-1 without one).
    int GroupOf(int c, std::span<const std::uint8_t> line, const DrawRecord* against) const;
    // Category 8 against the most recent draw of the history.
    int GroupOf(int c, std::span<const std::uint8_t> line, const DrawHistory& history) const;
    bool IsValidLine(std::span<const std::uint8_t> line) const;

    const GroupTables& Tables() const { return m_tables; }

  private:
    void SetUpUserLabels(const UserGroupRanges& ranges);
    void SetUpTexts(int c);

    GroupTables m_tables;
    bool m_outerInner = false;
    bool m_bonusBalls = false;
    std::int64_t m_total = 0;
    std::array<std::string, 28> m_names;
    std::array<std::array<std::string, 11>, 22> m_label;
    std::array<std::array<std::string, 11>, 22> m_percent;
    std::array<std::array<std::string, 11>, 22> m_every;
};

// Flags by number (101 entries) of the main numbers of a draw.
std::array<std::int32_t, 101> DrawFlags(const DrawRecord& draw, int numbersDrawn);

// The message shown when category c cannot be chosen for this lottery ("Outer - Inner" without
// outer/inner data, "With Last Draw" without draws); none when it can.
std::optional<std::string> CategoryRefusal(int c, const FilterCatalogue& catalogue,
                                           const DrawHistory& history);

// The figures beside a group: "%5.1f%%" of 100 * count / total and "%7.1f" of total / count.
std::string PercentText(std::int64_t count, std::int64_t total);
std::string EveryText(std::int64_t count, std::int64_t total);

}  // namespace tessor
