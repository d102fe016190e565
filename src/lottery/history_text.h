#pragma once
// The draw history as a plain text file: export, and the import with its questions and decisions.
// Choosing the file is the front end's job; these functions take the file's path.

#include <filesystem>
#include <string>
#include <string_view>

#include "lottery/draw_record.h"
#include "lottery/file_io.h"
#include "lottery/lottery_def.h"
#include "lottery/ports.h"

namespace tessor {

class Workspace;

// ---- export ----

// The name proposed for an export: the history file name up to its first "." and ".txt".
std::string ExportFileNameFor(const LotteryDef& def);
// One line of the export text, without its line end.
std::string ExportLine(const DrawRecord& draw, const LotteryDef& def);
// Writes every draw, most recent first, with CR LF line ends; the file is replaced atomically.
bool ExportHistory(const Workspace& ws, const std::filesystem::path& file, FileError* error);

// ---- import ----

struct ImportDate {
    std::string date;    // "%02d/%02d/%04d" in the current date form
    int drawNumber = 0;  // 1..9 for lotteries with several draws a day, else 0
    std::string text;    // date, with "-%d" and the draw number for such lotteries
};
enum class ImportDateStatus { Ok, Invalid, Future };
// Reads a date token of an import line in the current date form. A date after today is Future.
ImportDateStatus ParseImportDate(std::string_view token, const LotteryDef& def, DateForm form,
                                 const LocalDateTime& now, ImportDate* out);

// What one line of an import file holds.
struct ImportLine {
    enum class Kind { NotADraw, InvalidDate, FutureDate, InvalidNumbers, InvalidPayout, Draw };
    Kind kind = Kind::NotADraw;
    ImportDate date;      // set from InvalidNumbers on
    int key = -1;         // DrawKey of the date, set from InvalidNumbers on
    DrawRecord record{};  // set for Draw: numbers sorted, amounts when the line has them
};
ImportLine ParseImportLine(std::string_view line, const LotteryDef& def, DateForm form,
                           const LocalDateTime& now);

// The format description shown before an import.
std::string ImportFormatText(const LotteryDef& def, DateForm form);
// Shows the format description with OK and Cancel; true for OK.
bool ConfirmImportFormat(Workspace& ws);

struct ImportResult {
    enum class Status { Imported, Aborted, FileError, SaveFailed, OutOfMemory };
    Status status = Status::Aborted;
    int imported = 0;
};
// Reads the file and asks about bad lines and duplicates through the workspace's Prompt. Nothing
// changes unless the import runs to its end; then the history is saved and the count is shown. When the
// save fails (reported) or memory runs out ("Out of memory."), the history is left as it was and no
// count is shown.
ImportResult ImportHistory(Workspace& ws, const std::filesystem::path& file);

}  // namespace tessor
