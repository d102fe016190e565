// tessor-cli classify LOTFILE n1 ... nk: the group of a line in each category 0..21, one
// "<category>\t<group>" line each; -1 where the line has none. "With Last Draw" counts against the most
// recent draw.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "cli/cli_support.h"
#include "cli/command.h"
#include "filters/filter_catalogue.h"

namespace tessor::cli {
namespace {

// Opens the lottery and builds its filter catalogue, which sets the valid number range and the
// line length. A lottery shape with no catalogue fails before the numbers are read.
int Classify(Context& context) {
    Session session;
    if (!OpenLottery(session, context.dir, context.args[0])) return 1;
    const Workspace& ws = *session.ws;
    FilterCatalogue catalogue;
    if (!catalogue.SetUpCatalogue(ws.Def(), ws.Ranges()))
        return Fail("there are no filters for a lottery of this shape");
    const int highest = catalogue.HighestNumber(), drawn = catalogue.NumbersDrawn();

    // Every argument after LOTFILE is one number; for a lottery drawing 6, exactly 6 are required.
    const std::vector<std::string> texts(context.args.begin() + 1, context.args.end());
    if (int(texts.size()) != drawn)
        return Fail(fmt::format("a line of this lottery has {} numbers, not {}", drawn, texts.size()));
    std::vector<int> numbers;
    for (const std::string& text : texts) {
        int n = 0;
        // from_chars must consume the whole text, so "12x" fails at 'x'; "-3" parses but fails n <
        // 1.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
        if (ec != std::errc() || end != text.data() + text.size() || n < 1 || n > highest)
            return Fail(fmt::format("\"{}\" is not a number from 1 to {}", text, highest));
        // A repeated number is refused rather than dropped, so "3 3 11 ..." fails.
        if (std::find(numbers.begin(), numbers.end(), n) != numbers.end())
            return Fail(fmt::format("{} appears twice in the line", n));
        numbers.push_back(n);
    }
    // Sorting makes the order typed irrelevant: "43 3 11 19 27 35" classifies as 3 11 19 27 35 43.
    std::sort(numbers.begin(), numbers.end());
    // Slots past drawn stay zero; for a 5-number lottery line[5] is 0.
    std::uint8_t line[6] = {};
    for (int i = 0; i < drawn; ++i) line[i] = static_cast<std::uint8_t>(numbers[i]);

    // The history is passed on for categories such as "With Last Draw", which count against the
    // most recent draw.
    for (int c = 0; c < GroupCategoryCount; ++c)
        std::printf("%d\t%d\n", c, catalogue.GroupOf(c, line, ws.History()));
    return 0;
}

const CommandRegistration reg{{
    "classify",
    "the group of a line in each filter category",
    "Prints one \"<category><TAB><group>\" line for each category 0..21, -1 where the line has none. \"With "
    "Last Draw\" counts against the most recent draw.",
    {LotFileArgument(), {"NUMBERS", "the line's numbers, as many as the lottery draws", false, true}},
    {},
    "classify demo649.lot 3 11 19 27 35 43",
    Classify,
}};

}  // namespace
}  // namespace tessor::cli
