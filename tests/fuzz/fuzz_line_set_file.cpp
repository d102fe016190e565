// The line-set file reader: any text loads without faults in every lottery shape; whatever a load gives
// is saved and loaded back, and must come back whole and unchanged (sorted, each line once).

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "build/line_list.h"
#include "build/line_set_file.h"
#include "fuzz_support.h"

using namespace tessor;

namespace {

LineShape Shape(std::uint8_t pick) {
    switch (pick % 4) {
        case 0:
            return {6, 49, 1, false, 0};
        case 1:
            return {5, 35, 0, false, 0};
        case 2:
            return {5, 50, 2, true, 12};
        default:
            return {6, 59, 1, true, 10};
    }
}

std::vector<Line> Lines(const LineList& list) {
    return {list.begin(), list.end()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const LineShape shape = Shape(data[0]);
    const std::string choices(reinterpret_cast<const char*>(data + 1), 1);
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    const auto in = fuzz::ScratchDir() / "Lotlines.in";
    const auto out = fuzz::ScratchDir() / "Lotlines.out";
    fuzz::WriteFile(in, text);
    std::filesystem::remove(out);

    fuzz::ScriptedPrompt prompt(choices);
    const LineSetFile file(in, shape);
    const auto titles = file.Titles(prompt);
    if (!titles) std::abort();  // the file is there and readable
    LineList lines;
    // Loading two sets exercises "&Replace" and "&Add" (the scripted answer picks).
    for (std::size_t i = 0; i < titles->size() && i < 2; ++i) (void)file.Load((*titles)[i], lines, prompt);
    if (lines.Empty()) return 0;

    const LineSetFile copy(out, shape);
    fuzz::ScriptedPrompt quiet;
    if (copy.Save("copy", lines, false, {}, quiet) != SaveStatus::Saved) {
        // Only lines without the bonus numbers a separate bonus set needs may be refused.
        if (!shape.separateBonusSet) std::abort();
        if (std::filesystem::exists(out)) std::abort();  // a refused save leaves no file
        return 0;
    }
    LineList back;
    if (copy.Load("copy", back, quiet).status != LoadStatus::Loaded) std::abort();
    std::vector<Line> expected = Lines(lines);
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    if (Lines(back) != expected) std::abort();
    return 0;
}
