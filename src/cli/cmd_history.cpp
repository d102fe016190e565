// tessor-cli history export|import|add|delete: the draw history as a text file, and single draws typed in
// with the history editor's checks.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "cli/cli_support.h"
#include "cli/command.h"
#include "lottery/draw_entry.h"
#include "lottery/edit_messages.h"
#include "lottery/history_text.h"
#include "lottery/result_import_messages.h"
#include "lottery/workspace.h"
#include "lottery/result_file_import.h"

namespace tessor::cli {
namespace {

constexpr const char* Usage =
    "history export LOTFILE TXTFILE [--csv] | history import LOTFILE TXTFILE "
    "[--duplicates=accept-all|reject-all|cancel] [--columns date,n1,..,b1] "
    "[--date-form DD/MM/YYYY|MM/DD/YYYY|YYYY-MM-DD] | "
    "history add LOTFILE DATE n1..nk [--bonus b1 [b2]] [--draw N] | history delete LOTFILE DATE [--draw N]";

int UsageError() {
    return Fail(std::string("usage: ") + Usage) + 1;
}

// Reads the numbers and options after LOTFILE DATE. False on anything it does not know.
bool ReadEntryArgs(const std::vector<std::string>& args, bool withNumbers, DrawEntry* entry,
                   bool* drawGiven) {
    std::size_t i = 3;
    int count = 0;
    for (; withNumbers && i < args.size() && args[i].rfind("--", 0) != 0; ++i) {
        if (count == 6 || !ReadInt(args[i], &entry->numbers[static_cast<std::size_t>(count)])) return false;
        ++count;
    }
    while (i < args.size()) {
        if (withNumbers && args[i] == "--bonus") {
            int b = 0;
            for (++i; i < args.size() && args[i].rfind("--", 0) != 0; ++i) {
                if (b == 2 || !ReadInt(args[i], &entry->bonus[static_cast<std::size_t>(b)])) return false;
                ++b;
            }
            if (b == 0) return false;
        } else if (args[i] == "--draw" && i + 1 < args.size()) {
            if (!ReadInt(args[i + 1], &entry->drawNumber)) return false;
            *drawGiven = true;
            i += 2;
        } else {
            return false;
        }
    }
    return true;
}

int Export(Context& context) {
    Session session;
    if (!OpenLottery(session, context.dir, context.args[1])) return 1;
    FileError error;
    const bool csv = context.args.size() == 4;
    if (!(csv ? ExportHistoryCsv(*session.ws, context.args[2], &error)
              : ExportHistory(*session.ws, context.args[2], &error)))
        return Fail(FileErrorText(error));
    return 0;
}

// A published result file: the guessed layout, with the columns and date form given overriding it. The
// report goes to stdout; nothing is written when no row gives a new draw.
int ImportResults(Session& session, const std::string& file, const std::vector<std::string>& lines,
                  const std::optional<ResultColumns>& columns, std::optional<DateOrder> order) {
    Workspace& ws = *session.ws;
    LayoutGuess guess = DetectResultLayout(lines, ws.Def());
    if (columns) {
        // The rows to skip follow the given columns: everything before the first row with a date there.
        const ResultTable table = SplitResultFile(lines, guess.layout.separator);
        guess = DetectResultColumns(table, guess.layout.skipRows, ws.Def());
        guess.layout.separator = DetectSeparator(lines);
        guess.layout.columns = *columns;
        const DateOrderGuess dates = DetectDateOrder(table, guess.layout.skipRows, columns->date);
        guess.layout.dateOrder = dates.order;
        guess.dateAmbiguous = dates.ambiguous;
    }
    if (order) guess.layout.dateOrder = *order;
    else if (guess.dateAmbiguous) return Fail(fmt::format("{}: {} (--date-form)", file, msg::UnreadableDateForm));
    const ResultImportReport report = ImportResultFile(ws, lines, guess.layout);
    std::fputs(ImportReportText(report).c_str(), stdout);
    return report.added > 0 || report.unreadable.empty() ? 0 : 1;
}

int Import(Context& context) {
    // The duplicate dialog's options: 1 accept all, 2 reject all, 3 cancel the import.
    int duplicates = 3;
    std::optional<ResultColumns> columns;
    std::optional<DateOrder> order;
    for (std::size_t i = 3; i < context.args.size(); ++i) {
        const std::string& a = context.args[i];
        if ((a == "--columns" || a == "--date-form") && i + 1 < context.args.size()) {
            const std::string& value = context.args[++i];
            if (a == "--columns" && !(columns = ParseColumnList(value))) return UsageError();
            if (a == "--date-form" && !(order = ParseDateOrderName(value))) return UsageError();
        } else if (a == "--duplicates=accept-all")
            duplicates = 1;
        else if (a == "--duplicates=reject-all")
            duplicates = 2;
        else if (a == "--duplicates=cancel")
            duplicates = 3;
        else
            return UsageError();
    }
    Session session;
    session.prompt.choice = duplicates;
    session.prompt.okCancelAnswer = Answer::Ok;  // bad lines are skipped (and shown on stderr)
    if (!OpenLottery(session, context.dir, context.args[1])) return 1;
    // The program's own text form keeps its reader (and its questions); any other shape is a result file.
    const std::string& file = context.args[2];
    // A file that cannot be read is reported by the text import, as before.
    const auto bytes = ReadWholeFile(file, nullptr);
    Workspace& ws = *session.ws;
    if (bytes) {
        const std::string text(bytes->begin(), bytes->end());
        if (columns || order || !IsOwnHistoryTextForm(text, ws.Def(), ws.Form(), ws.GetClock().Now()))
            return ImportResults(session, file, ResultFileLines(text), columns, order);
    }
    const ImportResult result = ImportHistory(ws, file);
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

// The entry as the editor takes it: a lottery with several draws a day defaults to its first draw.
bool PrepareEntry(Context& context, bool withNumbers, Session& session, DrawEntry* entry) {
    bool drawGiven = false;
    entry->date = context.args[2];
    if (!ReadEntryArgs(context.args, withNumbers, entry, &drawGiven)) return false;
    if (!drawGiven && session.ws->Def().MultipleDailyDraws) entry->drawNumber = 1;
    return true;
}

int Add(Context& context) {
    Session session;
    DrawEntry entry;
    if (!OpenLottery(session, context.dir, context.args[1])) return 1;
    if (!PrepareEntry(context, true, session, &entry)) return UsageError();
    Workspace& ws = *session.ws;
    DrawRecord record{};
    if (auto error = CheckDrawEntry(entry, ws.Def(), ws.History(), ws.Form(), ws.GetClock().Now(),
                                    std::nullopt, &record))
        return Fail(error->text);
    ws.MutableHistory().InsertDraw(record, ws.Form());
    if (!ws.SaveHistory()) return 1;
    ws.HistoryChanged();
    return 0;
}

int Delete(Context& context) {
    Session session;
    DrawEntry entry;
    if (!OpenLottery(session, context.dir, context.args[1])) return 1;
    if (!PrepareEntry(context, false, session, &entry)) return UsageError();
    Workspace& ws = *session.ws;
    std::string date;
    if (auto error = CheckEntryDate(entry.date, ws.Form(), ws.GetClock().Now(), &date))
        return Fail(error->text);
    std::string label = date;
    if (ws.Def().MultipleDailyDraws) label += "-" + std::to_string(entry.drawNumber);
    const auto position = ws.History().Find(DrawKeyOf(date, entry.drawNumber, ws.Form()));
    if (!position) return Fail(fmt::sprintf(msg::NoEntry, label));
    ws.MutableHistory().RemoveAt(*position);
    if (!ws.SaveHistory()) return 1;
    ws.HistoryChanged();
    return 0;
}

int History(Context& context) {
    const auto& a = context.args;
    if (a.size() >= 3 && a[0] == "add") return Add(context);
    if (a.size() >= 3 && a[0] == "delete") return Delete(context);
    if ((a.size() == 3 || (a.size() == 4 && a[3] == "--csv")) && a[0] == "export") return Export(context);
    if (a.size() >= 3 && a[0] == "import") return Import(context);
    return UsageError();
}

const CommandRegistration reg{"history", Usage, History};

}  // namespace
}  // namespace tessor::cli
