#pragma once
// Result files as lotteries and result sites publish them: comma, semicolon, tab or blank separated
// columns, an optional header, any column order and several date forms. The reader guesses the layout
// from the header and the values; the front ends show or override the guess and then import with a
// report instead of a question per bad row. The program's own text form is read by history_text.

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lottery/draw_history.h"
#include "lottery/draw_record.h"
#include "lottery/file_io.h"
#include "lottery/lottery_def.h"
#include "lottery/ports.h"

namespace tessor {

class Workspace;

// The order of day, month and year in a date column.
enum class DateOrder { Unknown, DayMonthYear, MonthDayYear, YearMonthDay };

// Which file column feeds each field of a draw; -1 where none does.
struct ResultColumns {
    static constexpr int MaxMain = 6, MaxBonus = 2;
    int date = -1;
    int drawNumber = -1;  // read only for lotteries with several draws a day
    std::array<int, MaxMain> mains{-1, -1, -1, -1, -1, -1};
    std::array<int, MaxBonus> bonus{-1, -1};
    std::array<int, DrawRecord::TierSlots> winners{}, amounts{};  // -1 where none (set by the constructor)
    int jackpotWinners = -1, jackpotAmount = -1;

    ResultColumns() {
        winners.fill(-1);
        amounts.fill(-1);
    }
    friend bool operator==(const ResultColumns&, const ResultColumns&) = default;
};

struct ResultFileLayout {
    char separator = ',';  // ',', ';', '\t', or ' ' for any run of blanks
    int skipRows = 0;      // leading non-blank rows that are not draws (titles, the header)
    DateOrder dateOrder = DateOrder::Unknown;
    ResultColumns columns;
};

// The rows of a file split by a separator; blank lines are left out, row numbers are the file's lines.
struct ResultTable {
    std::vector<std::vector<std::string>> rows;
    std::vector<int> lineNumbers;  // 1-based
    std::vector<std::string> lines;  // the row as it stands in the file, for the report
    std::size_t ColumnCount() const;
};

// The file's text as lines (LF or CR LF; a leading UTF-8 mark dropped).
std::vector<std::string> ResultFileLines(std::string_view text);
// One row split by the separator; quoted fields may hold the separator and doubled quotes. Fields are
// trimmed of blanks.
std::vector<std::string> SplitResultRow(std::string_view line, char separator);
ResultTable SplitResultFile(const std::vector<std::string>& lines, char separator);

char DetectSeparator(const std::vector<std::string>& lines);

// Reads a date in the given order: separators "/", ".", "-" or none (YYYYMMDD), English month names,
// two-digit years (below 41 meaning 20xx, else 19xx). Only real calendar dates from 1960 on.
bool ParseResultDate(std::string_view token, DateOrder order, DateParts* out);

struct DateOrderGuess {
    DateOrder order = DateOrder::Unknown;
    // Day and month are both 12 or less throughout: only the user can tell which is which.
    bool ambiguous = false;
};
DateOrderGuess DetectDateOrder(const ResultTable& table, int skipRows, int dateColumn);

struct LayoutGuess {
    ResultFileLayout layout;
    bool dateAmbiguous = false;
    std::vector<std::string> header;  // the column names when the file has a header row
};
// The whole guess: separator, rows to skip, columns (header names first, then the values), date order.
LayoutGuess DetectResultLayout(const std::vector<std::string>& lines, const LotteryDef& def);
// The columns and date order for a chosen separator and rows to skip (the preview redoes this when the
// user changes either).
LayoutGuess DetectResultColumns(const ResultTable& table, int skipRows, const LotteryDef& def);

// True when the file is in the program's own text form (date in the current form, blanks between
// fields): that reader stays the one for such files.
bool IsOwnHistoryTextForm(std::string_view text, const LotteryDef& def, DateForm form, const LocalDateTime& now);

// The column list as written after --columns and kept in the settings: one name per file column,
// "date", "draw", "n1".., "b1".., "w3+1"/"a3+1" (winners, amount of a tier), "jw", "ja", "-" for
// a column that is not read.
std::string ColumnListText(const ResultColumns& columns, std::size_t columnCount);
std::optional<ResultColumns> ParseColumnList(std::string_view list);
// "DD/MM/YYYY", "MM/DD/YYYY", "YYYY-MM-DD" (and the short "dmy", "mdy", "ymd").
std::optional<DateOrder> ParseDateOrderName(std::string_view name);
const char* DateOrderName(DateOrder order);
// The layout as one settings value, and back.
std::string LayoutSettingsText(const ResultFileLayout& layout, std::size_t columnCount);
std::optional<ResultFileLayout> LayoutFromSettingsText(std::string_view text, std::size_t* columnCount);

// Why a row was not taken.
enum class SkipReason { BadDate, OutOfRange, RepeatedNumber, TooFewNumbers, DuplicateDate, BadAmount };
inline constexpr int SkipReasonCount = 6;
// The words the report uses for a reason.
const char* SkipReasonText(SkipReason reason);

// One row read under a layout.
struct ResultRow {
    std::optional<SkipReason> skipped;
    DrawRecord record{};  // numbers sorted; date in the current date form
    int key = -1;
};
ResultRow ReadResultRow(const std::vector<std::string>& fields, const ResultFileLayout& layout,
                        const LotteryDef& def, DateForm form, const LocalDateTime& now);

struct ResultImportReport {
    // Set when nothing could be read at all; the reason in words.
    std::string unreadable;
    int added = 0;
    int alreadyHeld = 0;
    struct Skipped {
        int count = 0;
        std::vector<std::pair<int, std::string>> first;  // row number, row text (the first few)
    };
    std::array<Skipped, SkipReasonCount> skipped{};
    bool saveFailed = false;

    int SkippedCount() const;
};
// The rows the report lists of each kind.
inline constexpr std::size_t ReportRowsPerKind = 5;

// Reads every row after the skipped ones. The new draws (in file order, without the ones already held
// or repeated in the file) go to newDraws; nothing is changed.
ResultImportReport ReadResultTable(const ResultTable& table, const ResultFileLayout& layout,
                                   const LotteryDef& def, DateForm form, const LocalDateTime& now,
                                   const DrawHistory& history, std::vector<DrawRecord>* newDraws);
// Reads the file under the layout and saves the new draws through the history's save; nothing is
// written when no row gives a new draw, or when the layout cannot read the file.
ResultImportReport ImportResultFile(Workspace& ws, const std::vector<std::string>& lines,
                                    const ResultFileLayout& layout);
// Why a layout cannot read a file at all; empty when it can.
std::string LayoutProblem(const ResultFileLayout& layout, const LotteryDef& def);

std::string ImportReportText(const ResultImportReport& report);

// ---- export ----

// The history as CSV with a header: ISO dates, most recent first, the amounts the history holds.
std::string HistoryCsvText(const DrawHistory& history, const LotteryDef& def, DateForm form);
bool ExportHistoryCsv(const Workspace& ws, const std::filesystem::path& file, FileError* error);

}  // namespace tessor
