// tessor-cli history export|import|add|delete: the draw history as a text file, and single draws typed in
// with the history editor's checks.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "cli/cli_support.h"
#include "cli/cli_app.h"
#include "cli/command.h"
#include "lottery/draw_entry.h"
#include "lottery/edit_messages.h"
#include "lottery/history_text.h"
#include "lottery/result_import_messages.h"
#include "lottery/workspace.h"
#include "lottery/result_file_import.h"

namespace tessor::cli {
namespace {

// Reads the numbers after LOTFILE DATE and the --bonus and --draw options. False on anything it does not
// know.
bool ReadEntryArgs(const Context& context, bool withNumbers, DrawEntry* entry, bool* drawGiven) {
    const auto& args = context.args;
    if (args.size() > 3 + 6) return false;
    for (std::size_t i = 3; i < args.size(); ++i)
        if (!ReadInt(args[i], &entry->numbers[i - 3])) return false;
    if (withNumbers && context.Has("--bonus")) {
        const auto& bonus = context.options.at("--bonus");
        if (bonus.empty() || bonus.size() > 2) return false;
        for (std::size_t b = 0; b < bonus.size(); ++b)
            if (!ReadInt(bonus[b], &entry->bonus[b])) return false;
    }
    if (const auto draw = context.Value("--draw")) {
        if (!ReadInt(*draw, &entry->drawNumber)) return false;
        *drawGiven = true;
    }
    return true;
}

int Export(Context& context) {
    Session session;
    if (!OpenLottery(session, context.dir, context.args[1])) return 1;
    FileError error;
    const bool csv = context.Has("--csv");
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
    const std::string answer = context.Value("--duplicates").value_or("cancel");
    const int duplicates = answer == "accept-all" ? 1 : answer == "reject-all" ? 2 : 3;
    std::optional<ResultColumns> columns;
    std::optional<DateOrder> order;
    if (const auto v = context.Value("--columns"); v && !(columns = ParseColumnList(*v)))
        return UsageFail("--columns takes names such as date,n1,n2,n3,n4,n5,n6,b1, not \"" + *v + "\"");
    if (const auto v = context.Value("--date-form"); v && !(order = ParseDateOrderName(*v)))
        return UsageFail("--date-form takes DD/MM/YYYY, MM/DD/YYYY or YYYY-MM-DD, not \"" + *v + "\"");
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

// The entry as the editor takes it: a lottery with several draws a day defaults to its first draw. The
// command line is read before the lottery is opened, so a wrong one is a usage error whatever the files.
bool ReadEntry(const Context& context, bool withNumbers, DrawEntry* entry, bool* drawGiven) {
    entry->date = context.args[2];
    return ReadEntryArgs(context, withNumbers, entry, drawGiven);
}

int Add(Context& context) {
    DrawEntry entry;
    bool drawGiven = false;
    if (!ReadEntry(context, true, &entry, &drawGiven))
        return UsageFail("NUMBERS, --bonus and --draw take whole numbers (at most 6 numbers and 2 bonus numbers)");
    Session session;
    if (!OpenLottery(session, context.dir, context.args[1])) return 1;
    if (!drawGiven && session.ws->Def().MultipleDailyDraws) entry.drawNumber = 1;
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
    DrawEntry entry;
    bool drawGiven = false;
    if (!ReadEntry(context, false, &entry, &drawGiven)) return UsageFail("--draw takes a whole number");
    Session session;
    if (!OpenLottery(session, context.dir, context.args[1])) return 1;
    if (!drawGiven && session.ws->Def().MultipleDailyDraws) entry.drawNumber = 1;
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

const CommandRegistration exportReg{{
    "history export",
    "writes the draw history as a text file",
    "Writes the lottery's draws to TXTFILE in the program's history text form, or as comma-separated "
    "values with --csv.",
    {LotFileArgument(), {"TXTFILE", "the text file to write"}},
    {{"--csv", "", "write comma-separated values"}},
    "history export demo649.lot draws.txt",
    Export,
}};

const CommandRegistration importReg{{
    "history import",
    "adds the draws of a text file or a published result file to the history",
    "Reads TXTFILE in the program's history text form, or a result file as lotteries publish them (its "
    "columns and date form guessed, or given with --columns and --date-form), and adds the new draws. Bad "
    "lines are skipped and shown on standard error.",
    {LotFileArgument(), {"TXTFILE", "the text or result file to read"}},
    {{"--duplicates", "ANSWER", "what to do with draws already held (cancel by default)",
      {"accept-all", "reject-all", "cancel"}},
     {"--columns", "LIST", "the columns of a result file, such as date,n1,n2,n3,n4,n5,n6,b1"},
     {"--date-form", "FORM", "the date form of a result file", {"DD/MM/YYYY", "MM/DD/YYYY", "YYYY-MM-DD"}}},
    "history import demo649.lot results.csv --date-form DD/MM/YYYY",
    Import,
}};

const CommandRegistration addReg{{
    "history add",
    "adds one draw, checked as the history editor checks it",
    "Adds the draw of DATE with its numbers (and bonus numbers) to the history and saves it.",
    {LotFileArgument(), {"DATE", "the draw's date, DD/MM/YYYY"},
     {"NUMBERS", "the numbers drawn", false, true}},
    {{"--bonus", "B", "the bonus number or numbers", {}, -1},
     {"--draw", "N", "the draw of the day, for a lottery with several draws a day"}},
    "history add demo649.lot 12/03/2005 3 11 19 27 35 43 --bonus 7",
    Add,
}};

const CommandRegistration deleteReg{{
    "history delete",
    "deletes one draw from the history",
    "Deletes the draw of DATE (and --draw N) from the history and saves it.",
    {LotFileArgument(), {"DATE", "the draw's date, DD/MM/YYYY"}},
    {{"--draw", "N", "the draw of the day, for a lottery with several draws a day"}},
    "history delete demo649.lot 12/03/2005",
    Delete,
}};

}  // namespace
}  // namespace tessor::cli
