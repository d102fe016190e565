#pragma once
// Adding one list of lines to another without duplicates (Load Line Set > Add, and every other place
// where two lists become one): a list that holds a line twice would be saved in a form whose reload
// stops at the repeat.

#include <cstdint>

#include "build/line_list.h"

namespace tessor {

// Merges the lines of `added` into `into`: both are sorted first (when they are not), and a line already
// held, or met twice in `added`, is kept once. False when memory ran out; `into` is then as it was.
// linesAdded (may be null) receives how many lines `into` gained.
[[nodiscard]] bool MergeLines(LineList& into, LineList& added, std::int64_t* linesAdded = nullptr);

}  // namespace tessor
