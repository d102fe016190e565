#pragma once
// Defining a lottery by hand: the defaults of a new one, the checks of the settings and of the coupon
// layout, the outer-group sizes, and whether the draws a lottery holds still fit an edited definition.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lottery/lottery_def.h"

namespace tessor {

// A new lottery: 6 from 49 with one bonus ball from the main set, the jackpot for six correct, prizes for
// three, four, five and five plus the bonus.
LotteryDef NewLotteryDefaults();

// The jackpot bit of `NumbersDrawn` correct with `bonus` (0..2) bonus balls.
int JackpotFlag(int numbersDrawn, int bonus);
// The bonus balls (0..2) of the jackpot bit set for this many numbers drawn, or -1 when none is set.
int JackpotBonusOf(int prizeFlags, int numbersDrawn);
// Whether any tier or jackpot bit needs a bonus ball.
bool HasBonusPrize(int prizeFlags);

// The fields of "Lottery Settings" a failed check puts the focus on.
enum class SettingsField { Name, FileName, Prizes };
struct SettingsError {
    std::string text;
    SettingsField field = SettingsField::Name;
};

// The lottery file name typed in the dialog without its extension ("skr645"); the history file is this
// name with ".hst" and the lottery file this name with ".lot".
// `otherNames` are the names of the other lotteries in the working folder; `isNew` asks that no lottery
// file of this name exist yet (`fileExists`).
std::optional<SettingsError> CheckLotterySettings(const LotteryDef& def, std::string_view fileName,
                                                  const std::vector<std::string>& otherNames, bool isNew,
                                                  bool fileExists);

// The names (`Name`) of the lotteries whose files lie in `dir`, leaving out the file `except`.
std::vector<std::string> LotteryNamesIn(const std::filesystem::path& dir, const std::string& except);

// OuterGroupSizes[k] = C(O, k) * C(HighestNumber - O, NumbersDrawn - k), O the outer numbers.
void ComputeOuterGroupSizes(LotteryDef& def);

// ---- coupon layout texts ("x, y" per line) ----

struct Point {
    std::int32_t x = 0, y = 0;
};
enum class PairStatus { Empty, Ok, MissingY };
// "x, y" (or "x y"); an empty text is Empty, one value alone is MissingY.
PairStatus ReadPair(std::string_view text, Point* out);
std::string PairText(std::int32_t x, std::int32_t y);

// One "x, y" line per number (or board): the lines for [first, first + count) of the given positions.
std::string PositionLines(const std::array<std::int32_t, 200>& positions, int first, int count);
std::string BoardLines(const std::array<std::int32_t, 28>& positions);
// Reads the lines back into positions[first..]; the numbers up to `required` must have both values, else
// the message names the first that does not.
std::optional<std::string> ReadPositionLines(std::string_view text, int first, int count, int required,
                                             std::array<std::int32_t, 200>& positions);
void ReadBoardLines(std::string_view text, std::array<std::int32_t, 28>& positions);

// How many draws of a history file, read with `current`, would fail the file check under `edited` (all of
// them when the edit changes the size of the file's records).
int DrawsNotFitting(const std::vector<std::uint8_t>& historyBytes, const LotteryDef& current,
                    const LotteryDef& edited);

}  // namespace tessor
