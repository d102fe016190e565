#include "reduce/winning_check.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "lottery/draw_record.h"
#include "lottery/messages.h"
#include "reduce/messages.h"
#include "reduce/text_format.h"

namespace tessor {

namespace {

constexpr const char* CategoryLabels[PrizeCategoryCount] = {"0B1 ", "0B2 ", "1  ", "1B1", "1B2", "2  ", "2B1",
                                                            "2B2",  "3  ",  "3B1", "3B2", "4  ", "4B1", "4B2",
                                                            "5  ",  "5B1",  "5B2", "6  ", "6B1", "6B2"};

// The PrizeFlags bits of every tier with c numbers correct (the "c correct" display item's bits).
constexpr std::int32_t LevelFlags[7] = {
    0x1 | 0x4000,
    0x2 | 0x4 | 0x8000,
    0x8 | 0x10 | 0x10000,
    0x20 | 0x40 | 0x20000,
    0x80 | 0x100 | 0x40000,
    0x200 | 0x400 | 0x800 | 0x1000 | 0x80000 | 0x400000,
    0x2000 | 0x100000 | 0x200000 | 0x800000 | 0x1000000,
};

bool Any(std::int32_t flags, std::initializer_list<std::int32_t> bits) {
    for (std::int32_t b : bits)
        if (flags & b) return true;
    return false;
}

int DrawnOf(const LotteryDef& def) {
    return std::clamp(int(def.NumbersDrawn), 0, 6);
}

// C(n, k) as a double; 0 outside 0 <= k <= n.
double Choose(int n, int k) {
    if (n < 0 || k < 0 || k > n) return 0;
    double r = 1;
    for (int i = 1; i <= k; ++i) r = r * double(n - k + i) / double(i);
    return r;
}

}  // namespace

const char* PrizeCategoryLabel(int category) {
    return category >= 0 && category < PrizeCategoryCount ? CategoryLabels[category] : "";
}

void CheckTotals::Clear() {
    *this = CheckTotals();
    showCategory.fill(1);
}

int ClassifyLine(const Line& line, const DrawRecord& draw, const LotteryDef& def, CheckTotals& totals,
                 std::string* valueText) {
    const int drawn = DrawnOf(def);
    int main[6];
    for (int i = 0; i < drawn; ++i) main[i] = line[i];
    const int bonus[2] = {line[6], line[7]};
    const Prize prize = PrizeOf(std::span<const int>(main, std::size_t(drawn)), bonus, draw, def);
    if (valueText) *valueText = prize.amountText;
    if (prize.result < 0 || prize.result >= PrizeCategoryCount) return -1;
    ++totals.categoryCount[std::size_t(prize.result)];
    if (prize.jackpot) {
        if (draw.jackpotAmount == 0)
            ++totals.jackpotsUnvalued;
        else
            totals.categorySum[std::size_t(prize.result)] += draw.jackpotAmount;
    } else {
        totals.categorySum[std::size_t(prize.result)] += draw.tiers[std::size_t(prize.result)].amount;
    }
    return prize.result;
}

std::vector<LineWins> LineWinsOf(const LineList& lines) {
    std::vector<LineWins> wins;
    wins.reserve(std::size_t(lines.Count()));
    lines.ForEach([&](const Line& line) { wins.push_back({line, 0}); });
    return wins;
}

// ---- the check ----

WinningCheck::WinningCheck(const LotteryDef& def, const DrawHistory& history, int drawsInUse,
                           const LineList& lines, std::vector<LineWins>* lineWins)
    : m_def(def),
      m_history(history),
      m_draws(std::clamp(drawsInUse, 0, int(std::min<std::size_t>(history.Count(), 1u << 30)))),
      m_lineWins(lineWins),
      m_shape(LineShape::Of(def)) {
    m_lines.reserve(std::size_t(lines.Count()));
    lines.ForEach([&](const Line& line) { m_lines.push_back(line); });
    if (m_lineWins) {
        if (m_lineWins->size() != m_lines.size()) {
            *m_lineWins = LineWinsOf(lines);
        } else {
            for (LineWins& w : *m_lineWins) w.count = 0;
        }
    }
    for (int c = 0; c <= 6; ++c)
        if (def.PrizeFlags & LevelFlags[c]) m_levelPays |= 1 << c;
    m_totals.Clear();
}

std::string WinningCheck::ProgressText() const {
    return fmt::sprintf(msg::CheckingDraw, m_next + 1);
}

void WinningCheck::Step() {
    if (Done()) return;
    const DrawRecord& draw = m_history.At(std::size_t(m_next) + 1);
    CheckTotals& t = m_totals;
    t.drawHasWin.fill(0);

    // How often each number was drawn, so a line's numbers correct are six look-ups; lines with a count
    // the lottery pays nothing for cannot win and are not classified.
    std::array<std::uint8_t, 256> drawnCount{};
    const int drawn = DrawnOf(m_def);
    for (int i = 0; i < drawn; ++i) {
        const int x = draw.numbers[std::size_t(i)];
        if (x > 0 && x < 256) ++drawnCount[std::size_t(x)];
    }
    const std::string date = DrawDateLabel(draw, m_def);

    std::string value;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        int n = 0;
        for (int j = 0; j < drawn; ++j) n += drawnCount[line[j]];
        if (n > 6 || !((m_levelPays >> n) & 1)) continue;
        const int category = ClassifyLine(line, draw, m_def, t, &value);
        if (category < 0) continue;
        const std::size_t cat = std::size_t(category);
        if (t.showCategory[cat]) {
            bool higher = false;
            for (std::size_t c = cat + 1; c < PrizeCategoryCount; ++c)
                higher = higher || t.categoryCount[c] > 0;
            if (t.categoryCount[cat] > 5000 && category < 19 && higher) {
                // Too many to list below a category that has wins: only counts and values are kept.
                std::erase_if(t.results, [&](const CheckResult& r) { return r.category == category; });
                t.showCategory[cat] = 0;
            } else {
                m_scratch = date;
                m_scratch += '\t';
                AppendLineText(m_scratch, line, m_shape);
                m_scratch += fmt::sprintf(msg::ResultTail, PrizeCategoryLabel(category), value);
                t.results.push_back({m_scratch, category});
            }
        }
        const std::size_t c = std::size_t(CorrectOf(category));
        if (!t.drawHasWin[c]) {
            t.drawHasWin[c] = 1;
            ++t.winningDraws[c];
        }
        if (m_lineWins) ++(*m_lineWins)[i].count;
    }
    ++t.drawsChecked;
    ++m_next;
}

bool WinningCheck::Run(Progress* progress) {
    while (!Done()) {
        if (progress) {
            if (progress->StopRequested()) return false;
            progress->Report(m_draws > 0 ? m_next * 100 / m_draws : 100, m_next + 1);
        }
        Step();
    }
    return true;
}

// ---- the "Winning Entries" dialog ----

std::vector<DisplayItem> DisplayItems(const LotteryDef& def) {
    const std::int32_t f = def.PrizeFlags;
    const int n = DrawnOf(def);
    std::vector<DisplayItem> items;
    items.push_back({msg::DisplayShowAll, 0, 6, true});
    // "5+ correct" counts the plain and bonus tiers of 5 only, as its bits say.
    const std::int32_t atLeastBits[6] = {
        0, LevelFlags[1], LevelFlags[2], LevelFlags[3], LevelFlags[4], 0x200 | 0x400 | 0x80000};
    for (int c = 1; c <= 5; ++c)
        if (f & atLeastBits[c]) items.push_back({fmt::sprintf(msg::DisplayAtLeast, c), c, 6, true});
    for (int c = 0; c <= 6; ++c)
        if (f & LevelFlags[c]) items.push_back({fmt::sprintf(msg::DisplayExactly, c), c, c, c == n});
    return items;
}

DisplayView ShowDisplayItem(const DisplayItem& item, const CheckTotals& totals, const LotteryDef& def) {
    DisplayView view;
    double sum = 0;
    for (int cat = 0; cat < PrizeCategoryCount; ++cat) {
        const int c = CorrectOf(cat);
        if (c < item.minCorrect || c > item.maxCorrect) continue;
        view.entries += totals.categoryCount[std::size_t(cat)];
        sum += totals.categorySum[std::size_t(cat)];
    }
    view.value = FormatMoneyTotal(def, sum);
    if (totals.jackpotsUnvalued > 0 && item.jackpotSuffix) {
        view.value += totals.jackpotsUnvalued == 1
                          ? fmt::sprintf(msg::OneJackpot, msg::Jackpot)
                          : fmt::sprintf(msg::SeveralJackpots, totals.jackpotsUnvalued);
    }
    if (view.entries >= 5001) {
        view.tooMany = true;
        view.list.push_back(msg::TooManyWinningLines);
        return view;
    }
    for (const CheckResult& r : totals.results) {
        const int c = CorrectOf(r.category);
        if (c >= item.minCorrect && c <= item.maxCorrect) view.list.push_back(r.text);
    }
    return view;
}

std::string FormatExpected(double value) {
    if (value < 1000) return fmt::sprintf(msg::ExpectedBelowThousand, value);
    return GroupDigits(std::llround(value));
}

std::vector<ExpectedRow> ExpectedTable(const LotteryDef& def, const CheckTotals& totals,
                                       std::int64_t linesChecked) {
    const std::int32_t f = def.PrizeFlags;
    const int n = DrawnOf(def), max = def.HighestNumber;
    const bool separate = def.SeparateBonusSet != 0;
    const double all = Choose(max, n);
    std::vector<ExpectedRow> rows;

    const auto add = [&](int c, RowKind kind, std::initializer_list<int> categories) {
        ExpectedRow row;
        row.correct = c;
        row.kind = kind;
        switch (kind) {
            case RowKind::Plain:
                row.label = fmt::sprintf(msg::RowPlain, c);
                break;
            case RowKind::Bonus:
                row.label = fmt::sprintf(msg::RowPlain, c) + msg::RowWithBonus;
                break;
            case RowKind::Both:
                row.label = fmt::sprintf(msg::RowBoth, c, c) + msg::RowWithBonus;
                break;
        }
        for (int cat : categories) row.actual += totals.categoryCount[std::size_t(cat)];
        row.winningDraws = totals.winningDraws[std::size_t(c)];
        double p = 0;
        if (all > 0) {
            if (kind != RowKind::Bonus || separate) {
                p = Choose(n, c) * Choose(max - n, n - c) / all;
                if (kind == RowKind::Bonus && def.BonusSetSize > 0) p /= double(def.BonusSetSize);
            } else {
                p = Choose(n, c) * Choose(max - n - 1, n - c - 1) / all;
                if (def.BonusBallsDrawn == 2) p += Choose(n, c) * Choose(max - n - 2, n - c - 1) / all;
            }
        }
        row.expected = p * double(totals.drawsChecked) * double(linesChecked);
        row.expectedText = FormatExpected(row.expected);
        rows.push_back(std::move(row));
    };

    const auto six = {0x200000, 0x800000, 0x1000000};
    if (f & 0x2000)
        add(6, RowKind::Plain, {17});
    else if (!(f & 0x100000) && Any(f, six))
        add(6, RowKind::Bonus, {18, 19});
    else if (Any(f, six))
        add(6, RowKind::Both, {17, 18, 19});
    else if (f & 0x100000)
        add(6, RowKind::Plain, {17});

    const auto five = {0x400, 0x1000, 0x80000, 0x400000};
    if (f & 0x800)
        add(5, RowKind::Plain, {14});
    else if (!(f & 0x200) && Any(f, five))
        add(5, RowKind::Bonus, {15, 16});
    else if (Any(f, five))
        add(5, RowKind::Both, {14, 15, 16});
    else if (f & 0x200)
        add(5, RowKind::Plain, {14});

    if (!(f & 0x80) && Any(f, {0x100, 0x40000}))
        add(4, RowKind::Bonus, {12, 13});
    else if (Any(f, {0x100, 0x40000}))
        add(4, RowKind::Both, {11, 12, 13});
    else if (f & 0x80)
        add(4, RowKind::Plain, {11});

    struct Low {
        int c;
        std::int32_t plain, b1, b2;
    };
    for (const Low& l : {Low{3, 0x20, 0x40, 0x20000}, Low{2, 0x8, 0x10, 0x10000}, Low{1, 0x2, 0x4, 0x8000}}) {
        const int base = 3 * l.c - 1;
        const bool bonus = Any(f, {l.b1, l.b2});
        if ((f & l.plain) && bonus)
            add(l.c, RowKind::Both, {base, base + 1, base + 2});
        else if (bonus)
            add(l.c, RowKind::Bonus, {base + 1, base + 2});
        else if (f & l.plain)
            add(l.c, RowKind::Plain, {base});
    }

    if (Any(f, {0x1, 0x4000})) add(0, RowKind::Bonus, {0, 1});
    return rows;
}

double ExpectedWinsPerEntry(const std::vector<ExpectedRow>& rows, std::int64_t linesChecked) {
    if (linesChecked <= 0) return 0;
    double sum = 0;
    for (const ExpectedRow& r : rows) sum += r.expected;
    return sum / double(linesChecked);
}

std::string EntriesCheckedText(std::int64_t linesChecked) {
    return GroupDigits(linesChecked);
}

std::string WinningEntriesText(std::int64_t entries) {
    return std::to_string(entries);
}

std::string DrawsCheckedText(const CheckTotals& totals) {
    return GroupDigits(totals.drawsChecked);
}

std::vector<int> WinningEntriesTabStops(const LotteryDef& def) {
    const int places = DrawnOf(def) + (def.SeparateBonusSet ? 1 : 0);
    std::vector<int> stops;
    for (int i = 0; i < places; ++i) stops.push_back(64 + 16 * i);
    stops.push_back(192);
    stops.push_back(224);
    return stops;
}

std::optional<std::size_t> DrawOfResult(const std::string& resultText, const DrawHistory& history,
                                        const LotteryDef& def) {
    if (resultText.size() < 10) return std::nullopt;
    const std::string date = resultText.substr(0, 10);
    int drawNumber = -1;
    if (def.MultipleDailyDraws) {
        if (resultText.size() < 12 || resultText[10] != '-' || resultText[11] < '0' || resultText[11] > '9')
            return std::nullopt;
        drawNumber = resultText[11] - '0';
    }
    for (std::size_t p = 1; p <= history.Count(); ++p) {
        const DrawRecord& r = history.At(p);
        if (r.DateText() == date && (drawNumber < 0 || r.drawNumber == drawNumber)) return p;
    }
    return std::nullopt;
}

CheckOutcome CheckWinningLines(const LotteryDef& def, const DrawHistory& history, int drawsInUse,
                               const LineList& lines, std::vector<LineWins>* lineWins, Prompt& prompt,
                               Progress* progress) {
    CheckOutcome out;
    if (lines.Empty()) return out;
    WinningCheck check(def, history, drawsInUse, lines, lineWins);
    out.stopped = !check.Run(progress);
    out.totals = check.Totals();
    out.linesChecked = check.LinesChecked();
    out.anyResults = !out.totals.results.empty();
    if (out.anyResults)
        out.expectedPerEntry =
            ExpectedWinsPerEntry(ExpectedTable(def, out.totals, out.linesChecked), out.linesChecked);
    else
        prompt.Tell(msg::NoWinningLines, Icon::Information);
    return out;
}

// ---- per-line wins ----

std::string LineWinsRow(const LineWins& wins, const LineShape& shape) {
    return LineText(wins.line, shape) + fmt::sprintf(msg::LineWinsTail, wins.count);
}

void SortLineWins(std::vector<LineWins>& wins, bool descending) {
    const auto mainKey = [](const Line& l) { return l.Key() & ~std::uint64_t{0xFFFF}; };
    std::sort(wins.begin(), wins.end(), [&](const LineWins& a, const LineWins& b) {
        if (a.count != b.count) return descending ? a.count > b.count : a.count < b.count;
        if (mainKey(a.line) != mainKey(b.line)) return mainKey(a.line) < mainKey(b.line);
        return a.line.Key() < b.line.Key();
    });
}

}  // namespace tessor
