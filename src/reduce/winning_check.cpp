/*
 * Checks a list of lines against past draws and builds the counts, listings and
 * expected-versus-actual table of the winning-entries dialog. The WinningCheck constructor turns
 * lines into 64-bit number masks and works out ahead the category of each count of main and bonus
 * matches. FillBatch scans a batch of draws ahead, on two threads when the batch is large, through
 * ScanDraws, which keeps each win as a listed entry or as a per-category tally. Step applies one
 * draw's wins in list order through Apply and ApplyTally, and Run repeats Step until done or
 * stopped. The free functions turn the totals into display items, views, expected rows and texts.
 */
#include "reduce/winning_check.h"

#include <fmt/printf.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <initializer_list>
#include <system_error>
#include <thread>

#include "lottery/draw_record.h"
#include "lottery/messages.h"
#include "lottery/popcount.h"
#include "reduce/messages.h"
#include "reduce/text_format.h"

namespace tessor {

namespace {

// Indexed by category; PrizeCategoryLabel guards the index, so only 0 to 19 reach this table.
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

// True when flags holds any of the bits; an empty list gives false.
bool Any(std::int32_t flags, std::initializer_list<std::int32_t> bits) {
    for (std::int32_t b : bits)
        if (flags & b) return true;
    return false;
}

// The clamp keeps every loop within the six main places of a line, whose places 6 and 7 are its
// bonus numbers, and within the six-element main array of ClassifyLine.
int DrawnOf(const LotteryDef& def) {
    return std::clamp(int(def.NumbersDrawn), 0, 6);
}

// A batch of draws is scanned at once, so the lines pass through the cache once per batch rather than once
// per draw; it is kept to about so many line-draw pairs (a few milliseconds), so Stop stays prompt.
constexpr std::int64_t PairsPerBatch = std::int64_t{1} << 23;
// Also the size of the hits array in ScanDraws, which needs one slot per draw of a batch.
constexpr int MaxBatchDraws = 512;
// Fewer pairs than this are not worth a second thread.
constexpr std::int64_t SharedPairs = std::int64_t{1} << 20;
// A win packs the line's position above the category (below 32).
constexpr int CategoryBits = 5;

// A draw as masks: its main numbers, and the bonus numbers a line's numbers (or, with a separate set, its
// bonus numbers) are compared with. A draw holding a main number twice is odd: a number correct counts
// once per drawn ball, which masks cannot say.
struct DrawMasks {
    // Bit x is set for number x; only numbers 1 to 63 are taken, so bit 0 stays clear.
    std::uint64_t main = 0, bonus = 0;
    // Set when a main number repeats; ScanDraws then classifies the draw line by line through
    // CategoryOf.
    bool odd = false;
};

DrawMasks MasksOf(const DrawRecord& draw, const LotteryDef& def) {
    DrawMasks m;
    const int drawn = DrawnOf(def);
    for (int i = 0; i < drawn; ++i) {
        const int x = draw.numbers[std::size_t(i)];
        if (x <= 0 || x > 63) continue;  // no line number is ever such a number
        const std::uint64_t bit = std::uint64_t{1} << x;
        // Tested before the bit is set, so the second occurrence of a number is the one that marks
        // the draw odd.
        m.odd = m.odd || (m.main & bit) != 0;
        m.main |= bit;
    }
    if (def.BonusBallsDrawn > 0) {
        // With a shared bonus set both bonus places are read whatever BonusBallsDrawn says; with a
        // separate set at most two are read.
        const int balls = def.SeparateBonusSet ? std::min(int(def.BonusBallsDrawn), 2) : 2;
        for (int j = 0; j < balls; ++j) {
            const int x = draw.bonus[std::size_t(j)];
            if (x > 0 && x <= 63) m.bonus |= std::uint64_t{1} << x;
        }
    }
    return m;
}

// C(n, k) as a double; 0 outside 0 <= k <= n.
double Choose(int n, int k) {
    if (n < 0 || k < 0 || k > n) return 0;
    double r = 1;
    // Each step keeps r whole: after i factors r is C(n-k+i, i). For C(5,2): 1*4/1 = 4, then 4*5/2
    // = 10.
    for (int i = 1; i <= k; ++i) r = r * double(n - k + i) / double(i);
    return r;
}

}  // namespace

// Gives an empty text for -1 and for any other number outside the twenty categories.
const char* PrizeCategoryLabel(int category) {
    return category >= 0 && category < PrizeCategoryCount ? CategoryLabels[category] : "";
}

void CheckTotals::Clear() {
    *this = CheckTotals();
    // Every category starts listed; Apply clears a category's flag once it has too many wins.
    showCategory.fill(1);
}

int ClassifyLine(const Line& line, const DrawRecord& draw, const LotteryDef& def, CheckTotals& totals,
                 std::string* valueText) {
    const int drawn = DrawnOf(def);
    int main[6];
    // Only the first drawn places go to PrizeOf, as a span of that length; places 6 and 7 go as
    // the bonus numbers.
    for (int i = 0; i < drawn; ++i) main[i] = line[i];
    const int bonus[2] = {line[6], line[7]};
    const Prize prize = PrizeOf(std::span<const int>(main, std::size_t(drawn)), bonus, draw, def);
    if (valueText) *valueText = prize.amountText;
    // No prize leaves totals untouched; valueText has been set even so.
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

// One record per line in list order, each with count 0.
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
    // The lines are copied into a vector, which ScanDraws and Apply index by list position.
    m_lines.reserve(std::size_t(lines.Count()));
    lines.ForEach([&](const Line& line) { m_lines.push_back(line); });
    // A record list of another size is rebuilt from the list; one of the same size keeps its lines
    // and only has its counts reset, so its order is taken to match the list.
    if (m_lineWins) {
        if (m_lineWins->size() != m_lines.size()) {
            *m_lineWins = LineWinsOf(lines);
        } else {
            for (LineWins& w : *m_lineWins) w.count = 0;
        }
    }
    // Bit c is set when PrizeFlags has any bit of LevelFlags[c]; for example, flags 0x20 set bit
    // 3.
    for (int c = 0; c <= 6; ++c)
        if (def.PrizeFlags & LevelFlags[c]) m_levelPays |= 1 << c;
    m_totals.Clear();

    // The category of every count of numbers and bonus matches, once.
    const int bonusMatches = def.BonusBallsDrawn <= 0 ? 0 : def.SeparateBonusSet ? 2 : 1;
    // -1 marks a count of matches that wins nothing; ScanDraws skips such entries.
    m_category.fill(-1);
    for (int c = 0; c <= 6; ++c) {
        if (!((m_levelPays >> c) & 1)) continue;  // such lines are never classified
        for (int b = 0; b <= bonusMatches; ++b) {
            // b counts bonus matches: 1 means one bonus matched and 2 means two. With a shared set
            // only 0 and 1 are tried, and without bonus balls only 0.
            const PrizeTier tier = PrizeTierOf(c, b >= 1, b >= 2, def);
            if (tier.result < 0 || tier.result >= PrizeCategoryCount) continue;
            // Index c*3 + b: 4 correct with one bonus match is entry 13.
            m_category[std::size_t(c * 3 + b)] = std::int8_t(tier.result);
            m_jackpot[std::size_t(tier.result)] = tier.jackpot;
            // A level whose tiers all give no category leaves its m_pays bit clear, so the masked
            // scan never stops at it, although m_levelPays has the bit.
            m_pays |= 1u << c;
        }
    }

    // The lines as masks, unless one holds a number the masks cannot stand for.
    const int drawn = DrawnOf(def);
    const bool separate = def.SeparateBonusSet != 0;
    m_main.reserve(m_lines.size());
    if (separate) m_bonus.reserve(m_lines.size());
    // The loop ends at the first line that cannot be masked; the masks made so far are then
    // dropped below.
    for (std::size_t i = 0; i < m_lines.size() && m_masked; ++i) {
        const Line& line = m_lines[i];
        std::uint64_t main = 0, bonus = 0;
        for (int j = 0; j < drawn; ++j) {
            const int x = line[j];
            // 0 is an empty place and adds no bit.
            if (x == 0) continue;
            // x & 63 keeps the shift in range; a number above 63 clears m_masked on the next line,
            // so its wrapped bit is never used.
            const std::uint64_t bit = std::uint64_t{1} << (x & 63);
            // A repeated number would set one bit twice and count one match where a drawn ball
            // meets it twice, so it also turns masks off.
            m_masked = m_masked && x <= 63 && !(main & bit);
            main |= bit;
        }
        if (separate) {
            for (int j = 6; j < 8; ++j) {
                const int x = line[j];
                if (x == 0) continue;
                const std::uint64_t bit = std::uint64_t{1} << (x & 63);
                m_masked = m_masked && x <= 63 && !(bonus & bit);
                bonus |= bit;
            }
            m_bonus.push_back(bonus);
        }
        m_main.push_back(main);
    }
    // Without masks, ScanDraws sends every line of every draw through CategoryOf.
    if (!m_masked) {
        m_main.clear();
        m_bonus.clear();
    }
}

// m_next counts from 0; the text shows the 1-based number of the draw the next Step takes.
std::string WinningCheck::ProgressText() const {
    return fmt::sprintf(msg::CheckingDraw, m_next + 1);
}

int WinningCheck::CategoryOf(const Line& line, const DrawRecord& draw) const {
    const int drawn = DrawnOf(m_def);
    int n = 0;
    // Counts every pairing of a line number with an equal drawn ball, so a repeated number counts
    // once per ball: line number 7 against a draw holding 7 twice gives n = 2.
    for (int j = 0; j < drawn; ++j)
        for (int i = 0; i < drawn; ++i) {
            const int x = draw.numbers[std::size_t(i)];
            n += x > 0 && x == line[j];
        }
    // Levels the lottery does not pay are turned away before PrizeOf is asked; n above 6 has no
    // level.
    if (n > 6 || !((m_levelPays >> n) & 1)) return -1;
    // ClassifyLine adds to the totals it is given, so this throwaway keeps the lookup from
    // counting anything.
    CheckTotals scratch;
    return ClassifyLine(line, draw, m_def, scratch, nullptr);
}

void WinningCheck::ScanDraws(std::size_t fromLine, std::size_t toLine, int firstDraw, int draws,
                             std::uint32_t listed, Worker& worker) const {
    // Each worker has its own win lists and tallies, so the two threads never write to the same
    // data.
    std::vector<std::vector<Win>>& wins = worker.wins;
    Tally* const tally = worker.tally.data();
    std::vector<DrawMasks> masks(static_cast<std::size_t>(draws));
    for (int d = 0; d < draws; ++d) {
        // History positions start at 1: batch draw d is position firstDraw + d + 1.
        const DrawRecord& draw = m_history.At(std::size_t(firstDraw + d) + 1);
        masks[std::size_t(d)] = MasksOf(draw, m_def);
        // With masks, only odd draws take the line-by-line pass; without masks every draw does.
        if (m_masked && !masks[std::size_t(d)].odd) continue;
        // Number by number (rare: a draw or a line with a repeated number).
        for (std::size_t i = fromLine; i < toLine; ++i) {
            const int category = CategoryOf(m_lines[i], draw);
            if (category < 0) continue;
            // A listed category keeps each win as (position << 5) | category for Apply; any other
            // category only adds to the draw's tally.
            if ((listed >> category) & 1)
                wins[std::size_t(d)].push_back(Win(i << CategoryBits) | Win(category));
            else
                ++tally[d][std::size_t(category)];
        }
    }
    // Without masks every draw was handled in the loop above.
    if (!m_masked) return;
    const std::uint64_t* const main = m_main.data();
    // Null without a separate bonus set; the line's main mask is then compared with the draw's
    // bonus mask.
    const std::uint64_t* const bonus = m_bonus.empty() ? nullptr : m_bonus.data();
    const std::uint32_t pays = m_pays;
    const std::int8_t* const category = m_category.data();
    // The draws the masks stand for, side by side: each line is held while it meets every one of them.
    std::vector<std::uint64_t> drawMain, drawBonus;
    std::vector<int> drawAt;
    // Odd draws were classified above and are left out; drawAt maps a packed index back to its
    // draw in the batch.
    for (int d = 0; d < draws; ++d) {
        if (masks[std::size_t(d)].odd) continue;
        drawMain.push_back(masks[std::size_t(d)].main);
        drawBonus.push_back(masks[std::size_t(d)].bonus);
        drawAt.push_back(d);
    }
    WithPopcount([&] {
        // Held in registers: the stores of the tallies would otherwise make every one be read again.
        const std::size_t n = drawMain.size();
        const std::uint64_t* const dm = drawMain.data();
        const std::uint64_t* const db = drawBonus.data();
        const std::uint64_t* const lineMain = main;
        const std::uint64_t* const lineBonus = bonus;
        const std::uint32_t paid = pays;
        const std::uint32_t kept = listed;
        const std::int8_t* const categoryOf = category;
        const int* const at = drawAt.data();
        // The draws a line may win in are noted without a branch (wins are a few in a hundred, so a
        // branch on each would often be guessed wrong), then only those are classified.
        std::array<std::uint32_t, MaxBatchDraws> hits;
        for (std::size_t i = fromLine; i < toLine; ++i) {
            const std::uint64_t line = lineMain[i];
            std::size_t found = 0;
            for (std::size_t q = 0; q < n; ++q) {
                // Every draw is written to hits[found], but found moves on only when paid has the
                // bit for its number of matches. A draw at an unpaid level is overwritten by the
                // next one. With paid = 0b111000, 4 matches move found on and 2 do not.
                hits[found] = std::uint32_t(q);
                found += (paid >> std::popcount(line & dm[q])) & 1;
            }
            for (std::size_t h = 0; h < found; ++h) {
                const std::size_t q = hits[h];
                const int c = std::popcount(line & dm[q]);
                // With a separate set, the line's bonus numbers that match drawn bonus balls, at
                // most 2. With a shared set, 1 when any main number of the line is a drawn bonus
                // ball.
                const int b = lineBonus ? std::min(std::popcount(lineBonus[i] & db[q]), 2)
                                        : int((line & db[q]) != 0);
                const int cat = categoryOf[c * 3 + b];
                // A paid level can still have no category for this count of bonus matches.
                if (cat < 0) continue;
                const int d = at[q];
                if ((kept >> cat) & 1)
                    wins[std::size_t(d)].push_back(Win(i << CategoryBits) | Win(cat));
                else
                    ++tally[d][std::size_t(cat)];
            }
        }
    });
}

void WinningCheck::FillBatch() {
    // At least 1, so an empty list does not divide by zero below.
    const std::int64_t lines = std::max<std::int64_t>(std::int64_t(m_lines.size()), 1);
    // The batch takes the fewest of: the draws left, about PairsPerBatch line-draw pairs, and
    // MaxBatchDraws. 100,000 lines give 8388608 / 100000 = 83 draws, and any number of lines gives
    // at least 1.
    const int draws = int(std::min<std::int64_t>(
        {std::int64_t(m_draws - m_next), std::max<std::int64_t>(PairsPerBatch / lines, 1), MaxBatchDraws}));
    for (Worker& worker : m_batch) {
        // Each worker gets an empty win list and a zeroed tally per batch draw. A worker that does
        // not run keeps them empty and zero, so Step can read both workers.
        worker.wins.resize(std::size_t(draws));
        for (auto& wins : worker.wins) wins.clear();
        worker.tally.assign(std::size_t(draws), Tally{});
    }
    // A category stops being listed only, never starts again: what is not listed now is only counted.
    std::uint32_t listed = 0;
    for (int c = 0; c < PrizeCategoryCount; ++c)
        if (m_lineWins || m_totals.showCategory[std::size_t(c)]) listed |= 1u << c;
    // Step reads the batch's wins at m_next - m_batchFirst, and fills a new batch once m_next
    // reaches m_batchEnd.
    m_batchFirst = m_next;
    m_batchEnd = m_next + draws;
    const std::size_t n = m_lines.size();
    // Two workers, each over one half of the list; the first half's wins come first, so each draw's wins
    // are in list order.
    std::size_t split = n;
    // The split is rounded up to a multiple of 64: 1,000 lines give (500 + 63) / 64 * 64 = 512.
    if (std::int64_t(n) * draws >= SharedPairs) split = (n / 2 + 63) / 64 * 64;
    if (split < n) {
        try {
            // The helper scans the second half into m_batch[1] while this thread scans the first
            // half into m_batch[0].
            std::thread helper([&] { ScanDraws(split, n, m_batchFirst, draws, listed, m_batch[1]); });
            ScanDraws(0, split, m_batchFirst, draws, listed, m_batch[0]);
            helper.join();
            return;
        } catch (const std::system_error&) {
            // No second thread: the first worker does it all.
            for (auto& wins : m_batch[1].wins) wins.clear();
        }
    }
    // One worker scans the whole list; m_batch[1] stays empty and zero.
    ScanDraws(0, n, m_batchFirst, draws, listed, m_batch[0]);
}

// Made once per category per draw: Step resets m_valuesMade, and the text is reused for every
// later listed win of that category in the same draw.
const std::string& WinningCheck::ValueText(int category, const DrawRecord& draw) {
    std::string& text = m_values[std::size_t(category)];
    if (!((m_valuesMade >> category) & 1)) {
        m_valuesMade |= 1u << category;
        const bool jackpot = m_jackpot[std::size_t(category)];
        const std::int32_t amount = jackpot ? draw.jackpotAmount : draw.tiers[std::size_t(category)].amount;
        // A zero amount gives the jackpot text for a jackpot tier and an empty text for any other
        // tier.
        if (amount != 0)
            text = FormatMoney(m_def, amount, true);
        else
            text = jackpot ? msg::Jackpot : "";
    }
    return text;
}

void WinningCheck::Apply(const DrawRecord& draw, const std::vector<Win>& wins) {
    CheckTotals& t = m_totals;
    for (const Win w : wins) {
        const std::size_t i = std::size_t(w >> CategoryBits);
        const int category = int(w & ((Win{1} << CategoryBits) - 1));
        const std::size_t cat = std::size_t(category);
        ++t.categoryCount[cat];
        // A jackpot is valued at the draw's jackpot amount; a zero amount adds nothing and counts
        // as unvalued.
        if (m_jackpot[cat]) {
            if (draw.jackpotAmount == 0)
                ++t.jackpotsUnvalued;
            else
                t.categorySum[cat] += draw.jackpotAmount;
        } else {
            t.categorySum[cat] += draw.tiers[cat].amount;
        }
        if (t.showCategory[cat]) {
            bool higher = false;
            for (std::size_t c = cat + 1; c < PrizeCategoryCount; ++c)
                higher = higher || t.categoryCount[c] > 0;
            // A category stops being listed once it has more than 5,000 wins while a higher
            // category has any; category 19 never stops.
            if (t.categoryCount[cat] > 5000 && category < 19 && higher) {
                // Too many to list below a category that has wins: only counts and values are kept.
                std::erase_if(t.results, [&](const CheckResult& r) { return r.category == category; });
                t.showCategory[cat] = 0;
            } else {
                // The date label is made at the draw's first listed win and reused for the rest;
                // Step clears it for each draw.
                if (m_date.empty()) m_date = DrawDateLabel(draw, m_def);
                m_scratch = m_date;
                m_scratch += '\t';
                AppendLineText(m_scratch, m_lines[i], m_shape);
                m_scratch += fmt::sprintf(msg::ResultTail, PrizeCategoryLabel(category), ValueText(category, draw));
                t.results.push_back({m_scratch, category});
            }
        }
        // CorrectOf gives the numbers correct: category 13 is (13 + 1) / 3 = 4.
        const std::size_t c = std::size_t(CorrectOf(category));
        // drawHasWin, which Step resets for each draw, makes winningDraws count a draw once per
        // level, however many lines win in it.
        if (!t.drawHasWin[c]) {
            t.drawHasWin[c] = 1;
            ++t.winningDraws[c];
        }
        // Per-line counts grow only here, once per listed win.
        if (m_lineWins) ++(*m_lineWins)[i].count;
    }
}

void WinningCheck::ApplyTally(const DrawRecord& draw, int category, std::int64_t count) {
    CheckTotals& t = m_totals;
    const std::size_t cat = std::size_t(category);
    // Tallies add the same entries Apply would, only without result rows or per-line counts.
    t.categoryCount[cat] += std::int32_t(count);
    const bool jackpot = m_jackpot[cat];
    // A jackpot without an amount adds count to jackpotsUnvalued and nothing to the sum.
    if (jackpot && draw.jackpotAmount == 0) {
        t.jackpotsUnvalued += std::int32_t(count);
    } else {
        const double amount = jackpot ? draw.jackpotAmount : draw.tiers[cat].amount;
        // Sums of whole amounts below 2^53 are exact in any order; beyond, they are added one by one as
        // the wins come.
        if (std::abs(t.categorySum[cat]) + double(count) * std::abs(amount) < 9007199254740992.0) {
            t.categorySum[cat] += double(count) * amount;
        } else {
            for (std::int64_t i = 0; i < count; ++i) t.categorySum[cat] += amount;
        }
    }
    // Same draw-once rule as in Apply, so a level reached both by listed wins and by tallies
    // counts the draw once.
    const std::size_t c = std::size_t(CorrectOf(category));
    if (!t.drawHasWin[c]) {
        t.drawHasWin[c] = 1;
        ++t.winningDraws[c];
    }
}

void WinningCheck::Step() {
    if (Done()) return;
    // The first Step always fills a batch, since m_batchEnd starts at 0.
    if (m_next >= m_batchEnd) FillBatch();
    const DrawRecord& draw = m_history.At(std::size_t(m_next) + 1);
    // Per-draw state is reset: the levels won, the value texts made and the date label.
    m_totals.drawHasWin.fill(0);
    m_valuesMade = 0;
    m_date.clear();
    const std::size_t d = std::size_t(m_next - m_batchFirst);
    // Worker 0 holds the first half of the list, so applying it first keeps the draw's wins in
    // list order.
    for (Worker& worker : m_batch) {
        Apply(draw, worker.wins[d]);
        // Swapping with an empty vector frees the draw's wins at once.
        std::vector<Win>().swap(worker.wins[d]);
    }
    // The wins only counted: a category that is no longer listed has more than 5,000 entries, so whether
    // a higher category has entries does not depend on when they are added.
    for (int c = 0; c < PrizeCategoryCount; ++c) {
        // Worker 1's tally is zero when it did not run.
        const std::int64_t count =
            std::int64_t(m_batch[0].tally[d][std::size_t(c)]) + m_batch[1].tally[d][std::size_t(c)];
        if (count > 0) ApplyTally(draw, c, count);
    }
    ++m_totals.drawsChecked;
    ++m_next;
}

bool WinningCheck::Run(Progress* progress) {
    while (!Done()) {
        if (progress) {
            if (progress->StopRequested()) return false;
            // Stop is asked before each draw, so a stopped check holds the totals of whole draws
            // only.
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
    // "Show all" covers 0 to 6 correct and carries the jackpot suffix.
    items.push_back({msg::DisplayShowAll, 0, 6, true});
    // "5+ correct" counts the plain and bonus tiers of 5 only, as its bits say.
    const std::int32_t atLeastBits[6] = {
        0, LevelFlags[1], LevelFlags[2], LevelFlags[3], LevelFlags[4], 0x200 | 0x400 | 0x80000};
    // Each "at least c" item, for c from 1 to 5, covers c to 6 correct and is kept when the
    // lottery pays any tier its bits name.
    for (int c = 1; c <= 5; ++c)
        if (f & atLeastBits[c]) items.push_back({fmt::sprintf(msg::DisplayAtLeast, c), c, 6, true});
    for (int c = 0; c <= 6; ++c)
        if (f & LevelFlags[c]) items.push_back({fmt::sprintf(msg::DisplayExactly, c), c, c, c == n});
    return items;
}

DisplayView ShowDisplayItem(const DisplayItem& item, const CheckTotals& totals, const LotteryDef& def) {
    DisplayView view;
    double sum = 0;
    // Sums entries and value over every category whose count correct lies in the item's range: "at
    // least 4" takes categories 11 to 19.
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
    // From 5,001 entries on, the list is the single "too many" line, whatever the results hold.
    if (view.entries >= 5001) {
        view.tooMany = true;
        view.list.push_back(msg::TooManyWinningLines);
        return view;
    }
    for (const std::uint32_t i : ListedResults(item, totals)) view.list.push_back(totals.results[i].text);
    return view;
}

std::vector<std::uint32_t> ListedResults(const DisplayItem& item, const CheckTotals& totals) {
    std::vector<std::uint32_t> rows;
    // Results keep their order, so the rows stay in draw order and, within a draw, in list order.
    for (std::size_t i = 0; i < totals.results.size(); ++i) {
        const int c = CorrectOf(totals.results[i].category);
        if (c >= item.minCorrect && c <= item.maxCorrect) rows.push_back(std::uint32_t(i));
    }
    return rows;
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
    // all is the number of possible sets of main numbers, C(max, n).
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
                // Chance of exactly c of n correct: with 6 of 49 and c = 3, 20 * 12341 / 13983816
                // is about 0.0177.
                p = Choose(n, c) * Choose(max - n, n - c) / all;
                // A separate bonus set divides that chance by BonusSetSize.
                if (kind == RowKind::Bonus && def.BonusSetSize > 0) p /= double(def.BonusSetSize);
            } else {
                // With a shared set, Choose(n, c) * Choose(max-n-1, n-c-1) over all; two bonus
                // balls add the same term with max-n-2.
                p = Choose(n, c) * Choose(max - n - 1, n - c - 1) / all;
                if (def.BonusBallsDrawn == 2) p += Choose(n, c) * Choose(max - n - 2, n - c - 1) / all;
            }
        }
        // Expected wins are the chance times draws checked times lines checked.
        row.expected = p * double(totals.drawsChecked) * double(linesChecked);
        row.expectedText = FormatExpected(row.expected);
        rows.push_back(std::move(row));
    };

    const auto six = {0x200000, 0x800000, 0x1000000};
    // Each level gets at most one row: a plain-only flag comes first, then bonus tiers without the
    // plain tier, then both kinds.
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
        // base is the plain category of c correct: c = 3 gives categories 8, 9 and 10.
        const int base = 3 * l.c - 1;
        const bool bonus = Any(f, {l.b1, l.b2});
        if ((f & l.plain) && bonus)
            add(l.c, RowKind::Both, {base, base + 1, base + 2});
        else if (bonus)
            add(l.c, RowKind::Bonus, {base + 1, base + 2});
        else if (f & l.plain)
            add(l.c, RowKind::Plain, {base});
    }

    // 0 correct has only the bonus categories 0 and 1.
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
    // Seven places, for six drawn numbers and a separate bonus set, give 64 to 160 in steps of 16;
    // then come 192 and 224.
    for (int i = 0; i < places; ++i) stops.push_back(64 + 16 * i);
    stops.push_back(192);
    stops.push_back(224);
    return stops;
}

std::optional<std::size_t> DrawOfResult(const std::string& resultText, const DrawHistory& history,
                                        const LotteryDef& def) {
    // The first ten characters are the date; with several draws a day a dash must follow at index
    // 10 and the draw digit at index 11.
    if (resultText.size() < 10) return std::nullopt;
    const std::string date = resultText.substr(0, 10);
    int drawNumber = -1;
    if (def.MultipleDailyDraws) {
        if (resultText.size() < 12 || resultText[10] != '-' || resultText[11] < '0' || resultText[11] > '9')
            return std::nullopt;
        drawNumber = resultText[11] - '0';
    }
    // Searches from position 1 and returns the first draw with that date and, when given, that
    // draw number.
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
    // An empty list returns default totals and shows no message.
    if (lines.Empty()) return out;
    WinningCheck check(def, history, drawsInUse, lines, lineWins);
    out.stopped = !check.Run(progress);
    out.totals = check.Totals();
    out.linesChecked = check.LinesChecked();
    out.anyResults = !out.totals.results.empty();
    // The expected table is built only when some result was listed; otherwise the "no winning
    // lines" message is shown.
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
    // Equal counts are ordered by the key with its low 16 bits cleared, then by the whole key.
    const auto mainKey = [](const Line& l) { return l.Key() & ~std::uint64_t{0xFFFF}; };
    std::sort(wins.begin(), wins.end(), [&](const LineWins& a, const LineWins& b) {
        if (a.count != b.count) return descending ? a.count > b.count : a.count < b.count;
        if (mainKey(a.line) != mainKey(b.line)) return mainKey(a.line) < mainKey(b.line);
        return a.line.Key() < b.line.Key();
    });
}

}  // namespace tessor
