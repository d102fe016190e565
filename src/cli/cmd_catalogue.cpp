// tessor-cli catalogue LOTFILE: the filter catalogue of a lottery. For each category 0..21 the lottery
// has, "#<category>\t<name>", then one line per group offered:
// "<category>\t<group>\t<label>\t<expected lines>\t<percent>\t<every>" (user groups numbered from 1).

#include <cstdio>

#include "cli/cli_support.h"
#include "cli/command.h"
#include "filters/filter_catalogue.h"

namespace tessor::cli {
namespace {

int Catalogue(Context& context) {
    Session session;
    if (!OpenLottery(session, context.dir, context.args[0])) return 1;
    const Workspace& ws = *session.ws;
    FilterCatalogue catalogue;
    // This fails when the lottery's definition and ranges fit no catalogue.
    if (!catalogue.SetUpCatalogue(ws.Def(), ws.Ranges()))
        return Fail("there are no filters for a lottery of this shape");
    // Every category number below GroupCategoryCount is tried, and the ones the lottery lacks are
    // skipped.
    for (int c = 0; c < GroupCategoryCount; ++c) {
        if (!catalogue.CategoryExists(c)) continue;
        std::printf("#%d\t%s\n", c, catalogue.CategoryName(c).c_str());
        // For a user category g runs from 1 to MaxGroups, otherwise from 0 to MaxGroups-1. Groups
        // without a label are not offered.
        const int first = IsUserCategory(c) ? 1 : 0;
        for (int g = first; g < first + MaxGroups; ++g) {
            if (!catalogue.HasLabel(c, g)) continue;
            // Tab-separated fields. The expected count is widened to long long to match %lld.
            std::printf("%d\t%d\t%s\t%lld\t%s\t%s\n", c, g, catalogue.Label(c, g).c_str(),
                        static_cast<long long>(catalogue.ExpectedCount(c, g)),
                        catalogue.PercentText(c, g).c_str(), catalogue.EveryText(c, g).c_str());
        }
    }
    return 0;
}

const CommandRegistration reg{{
    "catalogue",
    "the filter catalogue of a lottery: its categories and groups",
    "For each category 0..21 the lottery has, a line \"#<category><TAB><name>\", then one line per group "
    "offered: \"<category><TAB><group><TAB><label><TAB><expected lines><TAB><percent><TAB><every>\" (user "
    "groups numbered from 1).",
    {LotFileArgument()},
    {},
    "catalogue demo649.lot",
    Catalogue,
}};

}  // namespace
}  // namespace tessor::cli
