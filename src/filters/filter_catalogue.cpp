/*
 * Builds the per-lottery catalogue of filter categories and how lines are sorted into their
 * groups. SetUpCatalogue first resets everything and looks up the shape record for the highest
 * number. It then builds the group tables and fills the category names, each category's group
 * labels, and the percent and "every" texts, which come from expected counts over all possible
 * lines. The accessors turn a group number into a storage slot, with user categories shifted down
 * by one, and give back a shared empty string for slots out of range. GroupOf checks a line first
 * and then hands it to classify::Group.
 */
#include "filters/filter_catalogue.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "filters/messages.h"
#include "filters/shape_record.h"

namespace tessor {
namespace {

// The shared empty string that the accessors return by reference for invalid slots, so the
// reference stays valid after the call.
const std::string kNone;

// User categories take groups 1..11 and store them at g - 1, so user width group 1 is slot 0;
// every other category uses g as its slot.
int SlotOf(int c, int g) {
    return IsUserCategory(c) ? g - 1 : g;
}
// Both the category (0..21) and the derived slot (0..10) must be in range; for example c = 20 with
// g = 0 gives slot -1 and is refused.
bool ValidSlot(int c, int g) {
    const int slot = SlotOf(c, g);
    return c >= 0 && c < GroupCategoryCount && slot >= 0 && slot < MaxGroups;
}

// The pattern of the k real numbers of master pattern m (the pad's class of one removed for k = 5);
// empty when no k-number pattern gives it.
std::vector<int> RealPattern(int m, int drawn) {
    // Only the positive parts of the master pattern count as real numbers.
    std::vector<int> parts;
    for (int p : MasterPatterns[m]) {
        if (p > 0) parts.push_back(p);
    }
    // For k = 5 the last 1 in the parts is removed, found by searching from the back; a pattern
    // with no 1 cannot come from five numbers, so the result is empty. If the parts were {3,1,1},
    // they become {3,1}.
    if (drawn == 5) {
        const auto one = std::find(parts.rbegin(), parts.rend(), 1);
        if (one == parts.rend()) return {};
        // A reverse iterator's base points one past its element, so std::next(one).base() points
        // at the found 1 itself.
        parts.erase(std::next(one).base());
    }
    return parts;
}

// Writes exactly `places` numbers joined by '-', padding with 0 and cutting extra parts: parts
// {3,2} with 4 places give "3-2-0-0".
std::string PatternLabel(const std::vector<int>& parts, int places) {
    std::string text;
    for (int i = 0; i < places; ++i) {
        if (i) text += '-';
        text += std::to_string(i < int(parts.size()) ? parts[i] : 0);
    }
    return text;
}

// Patterns that could occur but are not offered for some shapes.
bool PatternWithoutLabel(std::string_view name, int highest, int drawn, int master) {
    // Only these shape-name, highest-number and master combinations return true; every other
    // pattern with an expected count keeps its label.
    if ((name == "5 Horizontal" || name == "5 Vertical") && drawn == 6 && master == 10)
        return highest == 26 || highest == 31 || highest == 41 || highest == 46;
    if ((name == "4 Horizontal" || name == "4 Vertical") && highest == 33) return master == 9;
    return false;
}

}  // namespace

// A total below 1 gives 0.0 instead of dividing by zero; count 3 of total 12 gives 25.0.
std::string PercentText(std::int64_t count, std::int64_t total) {
    const double share = total < 1 ? 0.0 : 100.0 * double(count) / double(total);
    return fmt::sprintf(msg::PercentFormat, share);
}

// A zero count prints 0.0, and a ratio of 100000 or more shows the too-long message instead of a
// number; total 1000 with count 8 gives 125.0.
std::string EveryText(std::int64_t count, std::int64_t total) {
    if (count < 1) return fmt::sprintf(msg::EveryFormat, 0.0);
    const double every = double(total) / double(count);
    if (every >= 100000.0) return msg::EveryTooLong;
    return fmt::sprintf(msg::EveryFormat, every);
}

// Only the first numbersDrawn numbers are flagged, limited by how many the record holds, and only
// values 1..100, so index 0 and out-of-range values stay 0.
std::array<std::int32_t, 101> DrawFlags(const DrawRecord& draw, int numbersDrawn) {
    std::array<std::int32_t, 101> flags{};
    for (int i = 0; i < numbersDrawn && i < int(draw.numbers.size()); ++i) {
        const int n = draw.numbers[i];
        if (n >= 1 && n <= 100) flags[n] = 1;
    }
    return flags;
}

// The reset comes first so that a refused lottery keeps nothing from the one set up before.
bool FilterCatalogue::SetUpCatalogue(const LotteryDef& def, const UserGroupRanges& ranges) {
    *this = FilterCatalogue();
    const ShapeRecord* shape = FindShapeRecord(def.HighestNumber);
    if (!shape || (def.NumbersDrawn != 5 && def.NumbersDrawn != 6)) return false;
    const int n = def.HighestNumber, k = def.NumbersDrawn;
    m_tables = BuildGroupTables(def, ranges);
    m_outerInner = def.Coupon.HasOuterInnerData();
    m_bonusBalls = def.BonusBallsDrawn > 0;
    // The number of possible lines; it is the denominator of every percent and "every" text.
    m_total = Combinations(k, n);
    // Default names come first; the shape's six layout names then replace categories 9..14
    // wherever the shape gives one.
    for (int c = 0; c < CategoryCount; ++c) m_names[c] = msg::CategoryNames[c];
    for (int i = 0; i < 6; ++i) {
        if (shape->layoutNames[i]) m_names[9 + i] = shape->layoutNames[i];
    }

    // Counting categories.
    for (int i = 0; i <= k; ++i) {
        // Labels read "i - (k-i)": with k = 6 and i = 2 the label is "2 - 4". With Last Draw (8)
        // gets labels only for 0..k-1.
        const std::string text = fmt::format("{} - {}", i, k - i);
        m_label[0][i] = m_label[1][i] = text;
        if (m_outerInner) m_label[2][i] = text;
        if (i < k) m_label[8][i] = msg::LastDrawLabels[i];
    }
    // Consecutive: every run pattern that can occur, written with k places.
    for (int m = 0; m < 11; ++m) {
        // Only patterns with a positive expected count get a label, so those with no count stay
        // unoffered.
        if (m_tables.expected[3][m] > 0) m_label[3][m] = PatternLabel(RealPattern(m, k), k);
    }
    // Copies width labels until the first null entry, at most ten.
    for (int g = 0; g < 10 && shape->widthLabels[g]; ++g) m_label[4][g] = shape->widthLabels[g];
    const int sumGroups = k == 5 ? shape->sumGroups5 : shape->sumGroups6;
    // The first and last sum groups have fixed texts and the middle ones span 20 values each: g =
    // 1 gives " 81 - 100" and g = 2 gives "101 - 120".
    for (int g = 0; g < sumGroups; ++g) {
        if (g == 0) {
            m_label[5][g] = k == 5 ? " 15 - 80" : " 21 - 80";
        } else if (g == sumGroups - 1) {
            m_label[5][g] = k == 5 ? shape->sumLastLabel5 : shape->sumLastLabel6;
        } else if (g <= 7) {
            m_label[5][g] = fmt::sprintf("%3d - %d", 81 + 20 * (g - 1), 100 + 20 * (g - 1));
        } else {
            m_label[5][g] = "221 - 300";
        }
    }
    // Class patterns.
    for (int c : {6, 7, 9, 10, 11, 12, 13, 14}) {
        if (!m_tables.exists[c]) continue;
        const std::string& name = m_names[c];
        // Last Digit and Sum of Digits count classes under their own names; the layouts use their
        // category name.
        const char* classesOf = c == 6 ? "Last Digit" : c == 7 ? "Sum of Digits" : name.c_str();
        const int classes = ClassCount(classesOf, n);
        // With fewer than five classes, group g maps to master pattern g + offset: three classes
        // give offset 2, so group 0 is master 2.
        const int offset = std::max(0, 5 - classes);
        const bool dozens60 = name == "Dozens" && n == 60 && k == 6;
        const int places = dozens60 ? 6 : std::min(k, classes);
        for (int g = 0; g + offset < 11; ++g) {
            const int m = g + offset;
            bool offered = m_tables.expected[c][g] > 0 && !PatternWithoutLabel(name, n, k, m);
            // For this one case the offer no longer depends on the expected count: every master
            // except 10 is labelled, with six places.
            if (dozens60) offered = m != 10;
            if (offered) m_label[c][g] = PatternLabel(RealPattern(m, k), places);
        }
    }
    // There are k - 1 spacing categories, so k = 6 gives 15..19 and k = 5 gives 15..18, each with
    // seven labels.
    for (int c = 15; c <= 15 + k - 2; ++c) {
        for (int g = 0; g < 7; ++g) m_label[c][g] = msg::SpacingLabels[g];
    }
    SetUpUserLabels(ranges);
    // Texts are made for categories 0..19 here; SetUpUserLabels has already made them for 20 and
    // 21.
    for (int c = 0; c < 20; ++c) SetUpTexts(c);
    return true;
}

void FilterCatalogue::SetUserRanges(const UserGroupRanges& ranges) {
    // Before a successful setup there are no tables to rebuild.
    if (Empty()) return;
    // The order matters: tables, then expected counts, then labels and texts, which read those
    // counts.
    BuildUserTables(m_tables, ranges);
    CountUserGroups(m_tables);
    SetUpUserLabels(ranges);
}

void FilterCatalogue::SetUpUserLabels(const UserGroupRanges& ranges) {
    for (int j = 0; j < 11; ++j) {
        const auto& w = ranges.width[j];
        const auto& s = ranges.sum[j];
        // An empty range leaves the label empty, so HasLabel reports that group as not offered.
        m_label[20][j] = w.IsEmpty() ? std::string() : fmt::sprintf(msg::UserRangeLabel, w.lowest, w.highest);
        m_label[21][j] = s.IsEmpty() ? std::string() : fmt::sprintf(msg::UserRangeLabel, s.lowest, s.highest);
    }
    SetUpTexts(20);
    SetUpTexts(21);
}

void FilterCatalogue::SetUpTexts(int c) {
    // Texts are made for all 11 slots, including ones without a label.
    for (int slot = 0; slot < MaxGroups; ++slot) {
        m_percent[c][slot] = tessor::PercentText(m_tables.expected[c][slot], m_total);
        m_every[c][slot] = tessor::EveryText(m_tables.expected[c][slot], m_total);
    }
}

bool FilterCatalogue::CategoryExists(int c) const {
    if (Empty() || c < 0 || c >= CategoryCount) return false;
    // Group categories exist by their tables; number filters 22..27 always exist, except Bonus
    // Balls in a lottery without bonus balls.
    if (c < GroupCategoryCount) return m_tables.exists[c];
    return c != category::BonusBalls || m_bonusBalls;
}

const std::string& FilterCatalogue::Label(int c, int g) const {
    return ValidSlot(c, g) ? m_label[c][SlotOf(c, g)] : kNone;
}

std::int64_t FilterCatalogue::ExpectedCount(int c, int g) const {
    return ValidSlot(c, g) ? m_tables.expected[c][SlotOf(c, g)] : 0;
}

const std::string& FilterCatalogue::PercentText(int c, int g) const {
    return ValidSlot(c, g) ? m_percent[c][SlotOf(c, g)] : kNone;
}

const std::string& FilterCatalogue::EveryText(int c, int g) const {
    return ValidSlot(c, g) ? m_every[c][SlotOf(c, g)] : kNone;
}

bool FilterCatalogue::IsValidLine(std::span<const std::uint8_t> line) const {
    // At least six bytes are needed even for k = 5.
    if (Empty() || line.size() < 6) return false;
    const int k = m_tables.drawn;
    for (int i = 0; i < k; ++i) {
        if (line[i] < 1 || line[i] > m_tables.highest) return false;
        // The first k numbers must lie in 1..highest and rise strictly, so duplicates fail.
        if (i > 0 && line[i] <= line[i - 1]) return false;
    }
    // For k = 5 the sixth byte must be 0: {3,7,12,20,33,0} is valid and {3,7,12,20,33,40} is not.
    return k == 6 || line[5] == 0;
}

int FilterCatalogue::GroupOf(int c, std::span<const std::uint8_t> line, const DrawRecord* against) const {
    if (c < 0 || c >= GroupCategoryCount || !m_tables.exists[c] || !IsValidLine(line)) return -1;
    std::array<std::int32_t, 101> flags{};
    if (c == category::WithLastDraw) {
        if (!against) return -1;
        flags = DrawFlags(*against, m_tables.drawn);
        flags[0] = 0;
    }
    // Flags stay all zero except for With Last Draw, whose classification reads them.
    const int g = classify::Group(m_tables, c, line.data(), flags);
    // User categories number their groups from 1, so a 0 here is reported as no group.
    if (IsUserCategory(c) && g == 0) return -1;
    return g;
}

int FilterCatalogue::GroupOf(int c, std::span<const std::uint8_t> line, const DrawHistory& history) const {
    // At(1) is the most recent draw; an empty history passes null, which makes category 8 return
    // -1.
    return GroupOf(c, line, history.Empty() ? nullptr : &history.At(1));
}

std::optional<std::string> CategoryRefusal(int c, const FilterCatalogue& catalogue,
                                           const DrawHistory& history) {
    if (c == category::OuterInner && !catalogue.IsOuterInnerAvailable())
        return std::string(msg::OuterInnerUnavailable);
    if (c == category::WithLastDraw && history.Empty()) return std::string(msg::NoPreviousDraws);
    return std::nullopt;
}

}  // namespace tessor
