#pragma once
// The constant facts of each supported highest number: the names of its layout categories (9..14), the
// groups of "Width of Line" and the number of "Sum of Line" groups with their last label.

#include <array>

namespace tessor {

struct ShapeRecord {
    int maxNumber = 0;
    std::array<const char*, 6> layoutNames{};  // categories 9..14; nullptr: the category does not exist
    std::array<const char*, 10>
        widthLabels{};   // in order, nullptr after the last; the lower bound starts each
    int sumGroups5 = 0;  // k = 5
    const char* sumLastLabel5 = nullptr;
    int sumGroups6 = 0;  // k = 6
    const char* sumLastLabel6 = nullptr;
};

// The record of highest number n, or nullptr when n is not supported.
const ShapeRecord* FindShapeRecord(int n);

}  // namespace tessor
