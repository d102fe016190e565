/*
 * Tests the fixed-size lottery definition record and the checks built on it. A byte image is laid
 * out by hand at known offsets, decoded with LotteryDef::FromBytes and UserGroupRanges::FromBytes,
 * compared field by field, then encoded back and required to match byte for byte, noise included.
 * Further tests cover TextField, the name and shape rules of CheckLotteryDefinition, renaming a
 * corrupt file, combination counts and derived thresholds, and money formatting.
 */
#include "lottery/lottery_def.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "lottery/messages.h"
#include "lottery/ports.h"

namespace tessor {
namespace {

// Prompt that records every text it is given and answers Cancel to each question and -1 to each
// choice.
struct RecordingPrompt : Prompt {
    std::vector<std::string> texts;
    void Tell(const std::string& text, Icon) override { texts.push_back(text); }
    Answer Ask(const std::string& text, Buttons, Icon) override {
        texts.push_back(text);
        return Answer::Cancel;
    }
    int Choose(const std::string&, const std::vector<std::string>&, int) override { return -1; }
};

// Bytes laid out by hand from the record tables, independently of the reader under test.
struct RawRecord {
    std::vector<std::uint8_t> b;
    explicit RawRecord(std::size_t n) : b(n, 0) {}
    // Writes four bytes in host order at a byte offset, with no bounds check.
    void I32(std::size_t off, std::int32_t v) { std::memcpy(&b[off], &v, 4); }  // the host is little-endian
    // Copies the string and its terminator; the bytes after it keep what was there.
    void Text(std::size_t off, const char* s) { std::memcpy(&b[off], s, std::strlen(s) + 1); }
};

RawRecord HandMadeLotteryFile() {
    RawRecord r(LotteryFileSize);
    // Nonzero noise in every untouched byte lets the round trip prove that reserved bytes and
    // tails after text terminators are kept.
    for (std::size_t i = 0; i < r.b.size(); ++i) r.b[i] = static_cast<std::uint8_t>(i * 7 + 3);  // noise
    r.Text(0, "Demo Lotto");  // the bytes after the terminator stay noise
    r.Text(50, "skr645.hst");
    // Offsets 64, 68, 72 and 80 are read back below as PrizeFlags, HighestNumber, NumbersDrawn and
    // BonusBallsDrawn.
    r.I32(64, 0x3FE0);
    r.I32(68, 49);
    r.I32(72, 6);
    r.I32(76, 0);
    r.I32(80, 1);
    r.I32(84, 0);
    r.I32(88, 0);
    r.Text(92, "kr");
    r.I32(100, 0);
    r.I32(104, 123);             // number 1, x
    // Number positions start at 104. Index 201 is read back as boardPositions[1], and index 230
    // onward as TopLeftMargins.
    r.I32(104 + 4 * 201, 456);   // number 101 does not exist: index 201 is board position index 1 (y of board 1)
    r.I32(104 + 4 * 230, 11);    // TopLeftMargins x
    r.I32(104 + 4 * 231, 12);
    r.I32(1960, 1800);
    r.I32(1964, 820);
    r.I32(1968, 30);
    r.I32(1972, 40);
    r.I32(1976, 8);
    r.I32(1980 + 4 * 7, 1);      // number 7 is outer
    // Seven group sizes start at 2384. Only index 3 is nonzero, which is what makes
    // HasOuterInnerData true below.
    for (int k = 0; k < 7; ++k) r.I32(2384 + 4 * k, k == 3 ? 555 : 0);
    r.I32(2412, 'X');
    // CouponNumber packs two halves: 100 in the low 16 bits, 200 in the high.
    r.I32(2416, (200 << 16) | 100);
    r.I32(2420, 1);
    r.Text(2424, "tessor.f49");
    r.I32(2440, 77);
    r.I32(2444, 50);
    r.I32(3260, -20);
    r.I32(3304, 0x48);
    // user ranges
    for (std::size_t off = 3312; off < 3312 + 176; off += 4) r.I32(off, 0);
    r.I32(3312 + 0, 5);
    r.I32(3312 + 4, 20);
    r.I32(3312 + 88 + 8 * 10, 100);
    r.I32(3312 + 88 + 8 * 10 + 4, 150);
    return r;
}

TEST(LotteryFile, HandMadeBytesLoadFieldByFieldAndRoundTripExactly) {
    const RawRecord raw = HandMadeLotteryFile();
    // The definition occupies the first 3312 bytes; the user ranges follow directly at offset
    // 3312.
    const LotteryDef def = LotteryDef::FromBytes(std::span<const std::uint8_t, LotteryDef::Size>(raw.b.data(), 3312));
    EXPECT_EQ(def.Name.Text(), "Demo Lotto");
    EXPECT_EQ(def.HistoryFileName.Text(), "skr645.hst");
    // The lottery file name is taken from the history file name with its extension changed to
    // .lot.
    EXPECT_EQ(def.LotteryFileName(), "skr645.lot");
    EXPECT_EQ(def.PrizeFlags, 0x3FE0);
    EXPECT_EQ(def.HighestNumber, 49);
    EXPECT_EQ(def.NumbersDrawn, 6);
    EXPECT_EQ(def.BonusBallsDrawn, 1);
    EXPECT_EQ(def.CurrencySign.Text(), "kr");
    EXPECT_EQ(def.Coupon.mainBoard.numberPositions[0], 123);
    EXPECT_EQ(def.Coupon.mainBoard.boardPositions[1], 456);
    EXPECT_EQ(def.Coupon.mainBoard.TopLeftMargins[0], 11);
    EXPECT_EQ(def.Coupon.mainBoard.TopLeftMargins[1], 12);
    EXPECT_EQ(def.Coupon.CouponDimensions[0], 1800);
    EXPECT_EQ(def.Coupon.Block[1], 40);
    EXPECT_EQ(def.Coupon.boardsPerCoupon, 8);
    EXPECT_EQ(def.Coupon.outerFlags[7], 1);
    EXPECT_EQ(def.Coupon.OuterGroupSizes[3], 555);
    EXPECT_TRUE(def.Coupon.HasOuterInnerData());
    EXPECT_EQ(def.Coupon.printCharacter, 'X');
    EXPECT_EQ(def.Coupon.CouponNumber & 0xFFFF, 100);
    EXPECT_EQ(def.Coupon.CouponNumber >> 16, 200);
    EXPECT_EQ(def.FilterFileName.Text(), "tessor.f49");
    EXPECT_EQ(def.DrawsInUse, 77);
    EXPECT_EQ(def.WinningFilterDraws, 50);
    EXPECT_EQ(def.HotColdMargin, -20);
    EXPECT_EQ(def.DrawDays, 0x48);

    const auto ranges =
        UserGroupRanges::FromBytes(std::span<const std::uint8_t, UserGroupRanges::Size>(raw.b.data() + 3312, 16560));
    EXPECT_EQ(ranges.width[0].lowest, 5);
    EXPECT_EQ(ranges.width[0].highest, 20);
    // width[1] was zeroed above, and a zero pair reads as empty.
    EXPECT_TRUE(ranges.width[1].IsEmpty());
    EXPECT_EQ(ranges.sum[10].lowest, 100);
    EXPECT_EQ(ranges.sum[10].highest, 150);

    // Reserved bytes and the noise after each text terminator survive.
    const auto defBytes = def.ToBytes();
    const auto rangeBytes = ranges.ToBytes();
    EXPECT_TRUE(std::equal(defBytes.begin(), defBytes.end(), raw.b.begin()));
    EXPECT_TRUE(std::equal(rangeBytes.begin(), rangeBytes.end(), raw.b.begin() + 3312));
}

TEST(LotteryFile, SettingTextKeepsBytesAfterTerminator) {
    // Set writes the string and its terminator over the existing bytes. Here the third byte,
    // bytes[3], keeps its 'z', and a string too long for 8 bytes is cut to 7 characters plus
    // terminator: "longer ".
    TextField<8> f;
    f.bytes.fill('z');
    f.Set("ab");
    EXPECT_EQ(f.Text(), "ab");
    EXPECT_EQ(f.bytes[3], 'z');
    f.Set("longer than eight");
    EXPECT_EQ(f.Text(), "longer ");
}

// Baseline that passes the checks for "skr645.lot"; each case below changes one thing.
LotteryDef ValidDef() {
    LotteryDef d;
    d.Name.Set("Demo");
    d.HistoryFileName.Set("skr645.hst");
    d.HighestNumber = 49;
    d.NumbersDrawn = 6;
    return d;
}

TEST(CheckLotteryDefinition, NameAndShapeRules) {
    struct Case {
        const char* file;
        int highest;
        bool ok;
    } cases[] = {
        {"skr645.lot", 49, true},  {"SKR645.LOT", 49, true}, {"skr646.lot", 49, false},
        {"skr645.lot", 55, false}, {"skr645.lot", 27, false}, {"skr645.lot", 28, false},
        {"skr645.lot", 29, false}, {"skr645.lot", 57, false}, {"skr645.lot", 58, false},
        {"skr645.lot", 25, true},  {"skr645.lot", 60, true},  {"skr645.lot", 0, false},
    };
    for (const auto& c : cases) {
        LotteryDef d = ValidDef();
        d.HighestNumber = c.highest;
        EXPECT_EQ(CheckLotteryDefinition(d, c.file), c.ok) << c.file << " " << c.highest;
    }
    struct ShapeCase {
        int drawn, bonus, separate, setSize;
        bool ok;
    } shapes[] = {{5, 0, 0, 0, true}, {6, 2, 0, 0, true}, {4, 0, 0, 0, false}, {7, 0, 0, 0, false},
                  {6, 3, 0, 0, false}, {6, -1, 0, 0, false}, {5, 2, 1, 12, true}, {5, 2, 1, 1, false},
                  {5, 1, 1, 101, false}, {5, 0, 1, 0, true}};
    for (const auto& c : shapes) {
        LotteryDef d = ValidDef();
        d.NumbersDrawn = c.drawn;
        d.BonusBallsDrawn = c.bonus;
        d.SeparateBonusSet = c.separate;
        d.BonusSetSize = c.setSize;
        EXPECT_EQ(CheckLotteryDefinition(d, "skr645.lot"), c.ok) << c.drawn << " " << c.bonus << " " << c.setSize;
    }
    LotteryDef unterminated = ValidDef();
    unterminated.Name.bytes.fill('a');
    // A name field filled with no terminator fails the check.
    EXPECT_FALSE(CheckLotteryDefinition(unterminated, "skr645.lot"));
    LotteryDef longFilter = ValidDef();
    // A 13-character filter name fails the check.
    longFilter.FilterFileName.Set("abcdefghijklm");  // 13 characters
    EXPECT_FALSE(CheckLotteryDefinition(longFilter, "skr645.lot"));
}

TEST(CheckLotteryDefinition, CorruptFileIsReportedAndSetAside) {
    const auto dir = std::filesystem::temp_directory_path() / "tessor_check_def";
    std::filesystem::create_directories(dir);
    const auto path = dir / "skr645.lot";
    // A one-byte file stands in place of the lottery file so there is something to rename.
    std::ofstream(path) << "x";
    LotteryDef d = ValidDef();
    d.HighestNumber = 55;
    RecordingPrompt prompt;
    // With a directory and a prompt, a failed check reports the corruption once and renames the
    // file with a .bad suffix.
    EXPECT_FALSE(CheckLotteryDefinition(d, "skr645.lot", dir.string(), prompt));
    ASSERT_EQ(prompt.texts.size(), 1u);
    EXPECT_EQ(prompt.texts[0],
              "The data held in the lottery file skr645.lot is corrupt.\nThe file has been renamed skr645.lot.bad "
              "and a fresh copy can\nbe obtained by selecting\n'Update Results', 'All Lotteries'\nin the File menu.");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(std::filesystem::exists(dir / "skr645.lot.bad"));
    std::filesystem::remove_all(dir);
}

TEST(LotteryValues, CombinationsThresholdsAndBonusMaximum) {
    // Combinations(k, n) counts k-number choices from n. For example, 6 from 49 gives 13983816; k
    // greater than n gives 0, and k of 0 gives 1.
    EXPECT_EQ(Combinations(6, 49), 13983816);
    EXPECT_EQ(Combinations(5, 50), 2118760);
    EXPECT_EQ(Combinations(6, 60), 50063860);
    EXPECT_EQ(Combinations(6, 5), 0);
    EXPECT_EQ(Combinations(0, 5), 1);
    LotteryDef d = ValidDef();
    const DerivedValues v = DeriveValues(d);
    EXPECT_EQ(v.LineCount, 13983816);
    // For the 6-from-49 baseline, the thresholds are 2, 5 and 10, and the bonus maximum is the
    // highest main number unless a separate set supplies its own size.
    EXPECT_EQ(v.T1, 2);
    EXPECT_EQ(v.T2, 5);
    EXPECT_EQ(v.T3, 10);
    EXPECT_EQ(v.maxBonusNumber, 49);
    d.SeparateBonusSet = 1;
    d.BonusSetSize = 12;
    EXPECT_EQ(DeriveValues(d).maxBonusNumber, 12);
}

TEST(FormatMoney, GroupsCurrencyPlacementAndTheHundredsLottery) {
    LotteryDef d = ValidDef();
    d.HistoryFileName.Set("lotto.hst");
    d.CurrencySign.Set("$");
    d.CurrencyBeforeValue = 1;
    // Digits are grouped in threes with commas. With the currency flag set, the sign goes before
    // the value, or after it with a space when CurrencyBeforeValue is 0.
    EXPECT_EQ(FormatMoney(d, 0, false), "0");
    EXPECT_EQ(FormatMoney(d, 999, false), "999");
    EXPECT_EQ(FormatMoney(d, 1000, false), "1,000");
    EXPECT_EQ(FormatMoney(d, 1234567, false), "1,234,567");
    EXPECT_EQ(FormatMoney(d, 2147483647, false), "2,147,483,647");
    EXPECT_EQ(FormatMoney(d, 1000000, true), "$1,000,000");
    d.CurrencyBeforeValue = 0;
    EXPECT_EQ(FormatMoney(d, 1000000, true), "1,000,000 $");
    d.HistoryFileName.Set("skr645.hst");
    d.CurrencySign.Set("kr");
    // For the skr645 lottery the amount is multiplied by 100 only when shown with currency: 12345
    // becomes 1,234,500 kr. 2147483647 becomes 214,748,364,700, beyond the 32-bit range, so the
    // product is formed in a wider type.
    EXPECT_EQ(FormatMoney(d, 12345, true), "1,234,500 kr");
    EXPECT_EQ(FormatMoney(d, 12345, false), "12,345");
    EXPECT_EQ(FormatMoney(d, 2147483647, true), "214,748,364,700 kr");  // no overflow
}

TEST(CouponLayout, OuterInnerDataNeedsAGroupSizeBeyondZero) {
    CouponLayout c;
    c.outerFlags.fill(1);
    c.OuterGroupSizes[0] = 100;
    // A group size at index 0 alone is not enough; a nonzero size at a later index, here 6, turns
    // the data on.
    EXPECT_FALSE(c.HasOuterInnerData());
    c.OuterGroupSizes[6] = 1;
    EXPECT_TRUE(c.HasOuterInnerData());
}

}  // namespace
}  // namespace tessor
