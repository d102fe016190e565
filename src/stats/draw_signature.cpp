/*
 * Derives the data the statistics use for each past draw: the main numbers as a bit mask and as a
 * sorted six-byte line, and from that line the draw's group in each group category. SignatureOf
 * classifies one history position through the catalogue, and Signatures repeats it for the most
 * recent positions. The with-last-draw category comes from ANDing the masks of a draw and of the
 * next older draw and counting the bits.
 */
#include "stats/draw_signature.h"

#include <algorithm>
#include <bit>

namespace tessor {

namespace {
int DrawnCount(int numbersDrawn) {
    // More than six drawn numbers are capped at six to fit the six-slot line, and a negative count
    // becomes zero.
    return std::clamp(numbersDrawn, 0, 6);
}
}  // namespace

std::uint64_t NumberMask(const DrawRecord& draw, int numbersDrawn) {
    std::uint64_t mask = 0;
    for (int i = 0; i < DrawnCount(numbersDrawn); ++i) {
        const int n = draw.numbers[i];
        // Numbers outside 1..63 are left out, so the shift stays within the 64-bit mask.
        if (n >= 1 && n <= 63) mask |= std::uint64_t{1} << n;
    }
    return mask;
}

std::array<std::uint8_t, 6> DrawLine(const DrawRecord& draw, int numbersDrawn) {
    std::array<std::uint8_t, 6> line{};
    const int k = DrawnCount(numbersDrawn);
    for (int i = 0; i < k; ++i) {
        const int n = draw.numbers[i];
        line[i] = static_cast<std::uint8_t>(n >= 0 && n <= 255 ? n : 0);
    }
    std::sort(line.begin(), line.begin() + k);
    return line;
}

DrawSignature SignatureOf(const FilterCatalogue& catalogue, const DrawHistory& history,
                          std::size_t position) {
    DrawSignature sig;
    sig.fill(-1);
    if (position < 1 || position > history.Count()) return sig;
    const DrawRecord& draw = history.At(position);
    const int k = catalogue.NumbersDrawn();
    const auto line = DrawLine(draw, k);
    // A line the catalogue rejects leaves every category at -1, including the with-last-draw one.
    if (!catalogue.IsValidLine(line)) return sig;
    for (int c = 0; c < GroupCategoryCount; ++c) {
        if (c == category::WithLastDraw) continue;
        sig[c] = catalogue.GroupOf(c, line, nullptr);
    }
    if (catalogue.CategoryExists(category::WithLastDraw)) {
        sig[category::WithLastDraw] =
            position < history.Count()
                ? std::popcount(NumberMask(draw, k) & NumberMask(history.At(position + 1), k))
                : 0;
    }
    return sig;
}

std::vector<DrawSignature> Signatures(const FilterCatalogue& catalogue, const DrawHistory& history,
                                      std::size_t count) {
    count = std::min(count, history.Count());
    std::vector<DrawSignature> out;
    out.reserve(count);
    for (std::size_t p = 1; p <= count; ++p) out.push_back(SignatureOf(catalogue, history, p));
    return out;
}

}  // namespace tessor
