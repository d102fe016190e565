// tessor-cli check LOTFILE LINESET_TITLE [--draws N]: checks the line set against the N most recent draws
// (all by default) and prints the result lines, then the totals, then the Expected/Actual table rows
// (label, expected, actual, winning draws, tab separated).

#include <cstdio>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/line_set_loader.h"
#include "reduce/messages.h"
#include "reduce/winning_check.h"

namespace tessor::cli {
namespace {

constexpr const char* Usage = "check LOTFILE LINESET_TITLE [--draws N]";

int Check(Context& context) {
    std::vector<std::string> positional;
    std::optional<long long> draws;
    const auto& args = context.args;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--draws" && i + 1 < args.size()) {
            if (!(draws = ReadNumber(args[++i], 0, 1000000000)))
                return Fail("--draws takes a number of draws");
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 2) return Fail(std::string("usage: ") + Usage) + 1;

    Session session;
    if (!OpenLottery(session, context.dir, positional[0])) return 1;
    const Workspace& ws = *session.ws;
    LineList lines;
    if (!LoadLineSet(session, positional[1], lines)) return 1;

    const int inUse = draws ? int(*draws) : int(ws.History().Count());
    const CheckOutcome out = CheckWinningLines(ws.Def(), ws.History(), inUse, lines, nullptr, session.prompt);
    if (!out.anyResults) return 0;  // "Sorry, no winning lines found!" is on stdout
    for (const CheckResult& r : out.totals.results) std::printf("%s\n", r.text.c_str());
    const DisplayView all = ShowDisplayItem(DisplayItems(ws.Def()).front(), out.totals, ws.Def());
    std::printf("%s\t%lld\n", msg::WinningEntriesLabel, static_cast<long long>(all.entries));
    std::printf("%s\t%s\n", msg::ValueLabel, all.value.c_str());
    std::printf("%s\t%s\n", msg::EntriesCheckedLabel, EntriesCheckedText(out.linesChecked).c_str());
    std::printf("%s\t%s\n", msg::DrawsCheckedLabel, DrawsCheckedText(out.totals).c_str());
    for (const ExpectedRow& row : ExpectedTable(ws.Def(), out.totals, out.linesChecked)) {
        std::printf("%s\t%s\t%lld\t%d\n", row.label.c_str(), row.expectedText.c_str(),
                    static_cast<long long>(row.actual), row.winningDraws);
    }
    return 0;
}

const CommandRegistration reg{"check", Usage, Check};

}  // namespace
}  // namespace tessor::cli
