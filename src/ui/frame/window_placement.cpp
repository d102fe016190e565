/*
 * Converts window placements and the child window order to and from their settings text, and
 * measures the normal rectangle of a placement. A placement is accepted only when all ten fields
 * read. An order string, whatever its content, yields a full permutation of the child indexes.
 */
#include "ui/frame/window_placement.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include <fmt/format.h>

namespace tessor {

namespace {
// The difference is taken in 64 bits and clamped. For example, left INT_MIN and right INT_MAX give
// INT_MAX instead of overflowing.
int Span(int from, int to) {
    const long long d = static_cast<long long>(to) - from;
    return static_cast<int>(std::clamp<long long>(d, INT_MIN, INT_MAX));
}
}  // namespace

int WindowPlacement::Width() const {
    return Span(left, right);
}

int WindowPlacement::Height() const {
    return Span(top, bottom);
}

std::optional<WindowPlacement> ParsePlacement(const std::string& text) {
    WindowPlacement p;
    // sscanf reads exactly as the values were always read back, so old values stay usable.
    const int fields = std::sscanf(text.c_str(), "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", &p.flags, &p.showCmd,
                                   &p.minX, &p.minY, &p.maxX, &p.maxY, &p.left, &p.top, &p.right, &p.bottom);
    // Input with fewer fields, such as "1,1,0", would leave the rest at their defaults, so the
    // whole value is refused.
    if (fields != 10) return std::nullopt;
    return p;
}

std::string FormatPlacement(const WindowPlacement& p) {
    return fmt::format("{},{},{},{},{},{},{},{},{},{}", p.flags, p.showCmd, p.minX, p.minY, p.maxX, p.maxY,
                       p.left, p.top, p.right, p.bottom);
}

std::array<int, ChildWindowCount> ParseWindowOrder(const std::string& text) {
    std::array<int, ChildWindowCount> order{};
    std::array<bool, ChildWindowCount> used{};
    int filled = 0;
    for (int i = 0; i < ChildWindowCount; ++i) {
        // Indexes sit at even offsets with one separator between them, so in "0,3,1" the '3' is at
        // offset 2.
        const std::size_t at = static_cast<std::size_t>(2 * i);
        if (at >= text.size()) break;
        const char ch = text[at];
        // Any other character at that offset, such as a digit above 5 or a separator out of step,
        // skips that position.
        if (ch < '0' || ch >= '0' + ChildWindowCount) continue;
        const int index = ch - '0';
        if (used[index]) continue;
        used[index] = true;
        order[filled++] = index;
    }
    // For example, "4,4,9" takes 4, skips the repeat and the 9, then appends 0, 1, 2, 3 and 5.
    for (int index = 0; index < ChildWindowCount; ++index)
        if (!used[index]) order[filled++] = index;
    return order;
}

std::string FormatWindowOrder(const std::vector<int>& order) {
    std::string text;
    for (int index : order) text += fmt::format("{},", index);
    // Drops the trailing comma. An empty order gives an empty string.
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace tessor
