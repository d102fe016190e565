#pragma once
// The remembered places of the main window and its child windows, in the settings' text forms:
// a placement "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d" and the child window order "0,3,1,2,4,5".

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tessor {

struct WindowPlacement {
    // Show states as the settings hold them.
    static constexpr unsigned ShowNormal = 1;
    static constexpr unsigned ShowMinimized = 2;
    static constexpr unsigned ShowMaximized = 3;
    // Flag: the window is maximized (it returns maximized when restored from minimized).
    static constexpr unsigned RestoreToMaximized = 2;

    unsigned flags = 0;
    unsigned showCmd = ShowNormal;
    int minX = -1, minY = -1;  // where the minimized window sits
    int maxX = -1, maxY = -1;  // where the maximized window sits
    int left = 0, top = 0, right = 0,
        bottom = 0;  // the normal (restored) rectangle, right and bottom exclusive

    // Values come from the settings and may be anything: the difference is taken in 64 bits and kept
    // within int.
    int Width() const;
    int Height() const;
    bool operator==(const WindowPlacement&) const = default;
};

// A value is usable only when all ten fields read back.
std::optional<WindowPlacement> ParsePlacement(const std::string& text);
std::string FormatPlacement(const WindowPlacement& placement);

inline constexpr int ChildWindowCount = 6;

// The creation order of the child windows: the character at 2i is the index at position i when it is a
// digit below 6 not used before; the positions left over take the unused indexes in ascending order.
std::array<int, ChildWindowCount> ParseWindowOrder(const std::string& text);
// "i,j,k": the indexes in order, separated by ",".
std::string FormatWindowOrder(const std::vector<int>& order);

}  // namespace tessor
