// tessor-cli history export|import: the draw history as a text file.

#include <cstdio>
#include <string>

#include "cli/cli_support.h"
#include "cli/command.h"
#include "lottery/history_text.h"

namespace tessor::cli {
namespace {

constexpr const char* Usage =
    "history export LOTFILE TXTFILE | history import LOTFILE TXTFILE "
    "[--duplicates=accept-all|reject-all|cancel]";

int Export(Context& context) {
    Session session;
    if (!OpenLottery(session, context.dir, context.args[1])) return 1;
    FileError error;
    if (!ExportHistory(*session.ws, context.args[2], &error)) return Fail(FileErrorText(error));
    return 0;
}

int Import(Context& context) {
    // The duplicate dialog's options: 1 accept all, 2 reject all, 3 cancel the import.
    int duplicates = 3;
    for (std::size_t i = 3; i < context.args.size(); ++i) {
        const std::string& a = context.args[i];
        if (a == "--duplicates=accept-all")
            duplicates = 1;
        else if (a == "--duplicates=reject-all")
            duplicates = 2;
        else if (a == "--duplicates=cancel")
            duplicates = 3;
        else
            return Fail(std::string("usage: ") + Usage) + 1;
    }
    Session session;
    session.prompt.choice = duplicates;
    session.prompt.okCancelAnswer = Answer::Ok;  // bad lines are skipped (and shown on stderr)
    if (!OpenLottery(session, context.dir, context.args[1])) return 1;
    const ImportResult result = ImportHistory(*session.ws, context.args[2]);
    switch (result.status) {
        case ImportResult::Status::Imported:
            return 0;
        case ImportResult::Status::Aborted:
            return Fail("the import was cancelled; the history is unchanged.");
        case ImportResult::Status::FileError:
        case ImportResult::Status::SaveFailed:
        case ImportResult::Status::OutOfMemory:
            return 1;
    }
    return 1;
}

int History(Context& context) {
    const auto& a = context.args;
    if (a.size() == 3 && a[0] == "export") return Export(context);
    if (a.size() >= 3 && a[0] == "import") return Import(context);
    return Fail(std::string("usage: ") + Usage) + 1;
}

const CommandRegistration reg{"history", Usage, History};

}  // namespace
}  // namespace tessor::cli
