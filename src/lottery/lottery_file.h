#pragma once
// The lottery file in its two forms. A lottery of a classic shape is written in the classic form, 19872
// bytes with no header, exactly as always. Any other lottery is written in the extended form: the same two
// blocks, whose NumbersDrawn field holds a version marker that no classic reader takes for a shape (it
// refuses the lottery as one it cannot use) and whose HighestNumber field holds a classic value, followed by
// a 256-byte extension block with the real shape and what the classic record has no room for.
// docs/file-formats.md describes both forms.

#include <cstdint>
#include <span>
#include <vector>

#include "lottery/lottery_def.h"

namespace tessor {

namespace lotteryfile {
// The NumbersDrawn field of the extended form: this marker in the high 16 bits, the version in the low.
inline constexpr std::uint32_t ExtendedMarker = 0x58540000;  // bytes 01 00 'T' 'X' for version 1
inline constexpr int ExtendedVersion = 1;                     // the newest version this program writes
inline constexpr std::size_t ExtensionOffset = LotteryFileSize;
inline constexpr std::size_t ExtendedFileSize = LotteryFileSize + LotteryExtension::Size;  // 20128
inline constexpr char ExtensionMagic[8] = {'T', 'S', 'X', '-', 'L', 'O', 'T', '\0'};
}  // namespace lotteryfile

enum class LotteryFileStatus {
    Classic,       // the classic form (its ranges may be missing: a 3312-byte file)
    Extended,      // the extended form, in a version this program reads
    NewerVersion,  // the extended form in a version newer than this program knows: not read
    Damaged,       // marked as the extended form, but its extension is short or not one
    Short,         // shorter than a definition block
};

struct LotteryFileContents {
    LotteryFileStatus status = LotteryFileStatus::Short;
    LotteryDef def;            // the whole definition (for Classic and Extended)
    UserGroupRanges ranges;    // zero when the file holds none
    bool hasRanges = false;
    int version = 0;           // the version of an extended file, also when it is newer
};

// Reads the first bytes of a lottery file (at least the definition block; the whole file to read the
// ranges or an extension). HighestNumber and NumbersDrawn of an extended file are the real ones.
LotteryFileContents ReadLotteryFile(std::span<const std::uint8_t> bytes);

// The definition block alone (3312 bytes, as the lottery data service sends it) with what it says about
// its form: a marked block cannot be read without its extension.
LotteryFileStatus LotteryBlockForm(std::span<const std::uint8_t> block, int* version);

// The file's bytes in the form its shape asks for.
std::vector<std::uint8_t> WriteLotteryFile(const LotteryDef& def, const UserGroupRanges& ranges);

// The classic HighestNumber written into an extended file whose definition has none yet: the largest
// classic value not above the real one.
int LegacyHighestNumber(int highest);

// Makes def ready to be written: marks it extended (or classic) by its shape.
void SetFileForm(LotteryDef& def);

}  // namespace tessor
