#pragma once
// The filter file: plain text with CR LF line ends (read with LF or CR LF), one section per filter set.
//
//   [title]k.2.0                 k = the numbers drawn of the lottery the set was saved for
//   N,2,1,F,1,0,0,1,...          optional: set failures "N,%d,%d", category failures "F,%d,%d" + 22 flags
//   Category 0, group 3          one line per item, categories in the file's numbering
//   ...
//   (empty line)                 ends the section
//
// A file that was empty when a set was first written begins with an empty line. Titles and names read
// from a file are data: they are never used as paths. Every write replaces the file atomically, and a
// load checks the whole section before it changes anything.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "filters/filter_config.h"
#include "filters/filter_set.h"
#include "lottery/file_io.h"

namespace tessor {

class FilterCatalogue;
class Prompt;
struct LotteryDef;

// The format value v this program writes in every header.
inline constexpr int FilterFileFormat = 2;
// The most number sets an options line may let fail (the "Build Options" spin range).
inline constexpr int MaxAllowFailSetsInFile = 999;

// "tessor.f%02d": the default filter file of a lottery whose highest number is N.
std::string DefaultFilterFileName(int highest);
// ".f%02d": every filter file of the lottery ends so.
std::string FilterFileSuffix(int highest);
// The lottery file keeps the filter file's name in a field of at most 12 characters.
inline constexpr std::size_t MaxFilterFileNameLength = 12;

// The header line of a section: "[", the title, "]", k, ".", v, ".0". k is 0 when no digit follows the
// bracket, v is 0 when no "." follows k.
struct FilterSetHeader {
    std::string title;
    int k = 0;
    int v = 0;
};
std::optional<FilterSetHeader> ParseFilterSetHeader(std::string_view line);
// A section saved for k numbers can be loaded in a lottery drawing numbersDrawn (k = 0 counts as 6).
bool HeaderFitsLottery(const FilterSetHeader& header, int numbersDrawn);

// Category numbers of the file. Writing: 0-14 unchanged, 15-19 as 23-27, 20-27 as 15-22. Reading with
// format value v: below 15 unchanged, 15-22 + 5 and 23-27 - 8, then + (2 - v), and for v < 2 a result of
// 26 becomes 27. None when the file number names no category.
std::optional<int> CategoryFromFileNumber(int fileNumber, int v);

// The group categories a failure allowance can count: the leading run of categories 0..21 that have a
// name for the lottery (the "Build Options" spin range).
int DefinedCategoryCount(const FilterCatalogue& catalogue);

// The text of one section, CR LF line ends, ending with its empty line.
std::string FilterSetSectionText(std::string_view title, const FilterConfig& config, int numbersDrawn);

// A title the file can hold: not empty, no "]" and no control characters.
bool IsUsableFilterSetTitle(std::string_view title);

enum class FilterSaveStatus {
    Saved,
    EmptyTitle,    // the dialog stays open, no message
    TitleRefused,  // the message was shown; the dialog opens again
    Failed,        // a file error was reported; nothing was saved
};

// What "Loaded Filters" would answer: ask when the window lists filters, or the answer given already.
enum class FilterLoadMode { Ask, Replace, Add };

enum class FilterLoadStatus {
    Loaded,     // the set holds the section (messages about items that could not be added were shown)
    Cancelled,  // "Cancel" in "Loaded Filters"
    NotValid,   // "... is not valid for the current lottery." was shown; the set is as it was
    NotFound,   // the file holds no section of that title (any more); nothing was shown or changed
    Failed,     // a file error was reported; the set is as it was
};

struct FilterLoadResult {
    FilterLoadStatus status = FilterLoadStatus::Failed;
    bool replaced = false;  // the current filters were cleared first
};

enum class FilterDeleteStatus { Deleted, Cancelled, NotFound, Failed };

// The current lottery as a load sees it.
struct FilterFileLottery {
    const LotteryDef& def;
    const FilterCatalogue& catalogue;
};

class FilterFile {
  public:
    explicit FilterFile(std::filesystem::path path) : m_path(std::move(path)) {}

    const std::filesystem::path& Path() const { return m_path; }
    std::string FileName() const { return m_path.filename().string(); }

    // "Load Filter Set" and "Delete Filter Set" are offered when the file exists and is not empty.
    bool HoldsText() const;

    // Every section header in file order; none when the file cannot be read (error filled in).
    std::optional<std::vector<FilterSetHeader>> Headers(FileError* error) const;

    // The titles "Select Filter Set" lists for loading: sections whose k fits the lottery. When there are
    // none, "This filter file contains no usable filter sets..." is shown and the list is empty. A file
    // error is reported and none returned.
    std::optional<std::vector<std::string>> LoadableTitles(int numbersDrawn, Prompt& prompt) const;
    // For deleting every section is listed.
    std::optional<std::vector<std::string>> AllTitles(Prompt& prompt) const;

    // "Save Filter Set" with the title entered (cut to 50 characters) and "&New filter set" (update
    // false) or "&Update current set" (update true). The title is refused when a section already has it,
    // unless update is chosen and it is the current set's title. With update the current set's section
    // is removed first. The section is appended at the end of the file (created when missing); the set
    // takes the title and is no longer modified.
    FilterSaveStatus Save(FilterSet& set, std::string_view title, bool update, int numbersDrawn,
                          Prompt& prompt) const;

    // Loads the section of that title into set. With FilterLoadMode::Ask and filters listed, "Loaded
    // Filters" is asked through the prompt (Choose: "&Replace", "&Add", "Cancel"). The options and every
    // item line are checked before anything changes; then, after "&Replace", the current filters are
    // cleared and the failure options become the section's; after "&Add", only the parts of the options
    // line the section holds replace the current ones. Items that cannot be added are reported after
    // all were added. The set takes the section's title and is no longer modified; refreshing the
    // window and restarting the count are the caller's.
    FilterLoadResult Load(const std::string& title, FilterLoadMode mode, FilterSet& set,
                          const FilterFileLottery& lottery, Prompt& prompt) const;

    // Asks "Delete filter set:  \"%s\"?" (OK/Cancel) and rewrites the file without the sections of that
    // title. When it was the current set, the set's title becomes "Untitled".
    FilterDeleteStatus Delete(const std::string& title, FilterSet& current, Prompt& prompt) const;

  private:
    std::optional<std::string> ReadText(FileError* error) const;

    std::filesystem::path m_path;
};

enum class NewFilterFileStatus {
    Created,      // the file exists, empty, and is the lottery's filter file
    NameInUse,    // message shown; the dialog asks again
    InvalidName,  // message shown; the dialog asks again
    Failed,       // a file error was reported
};

struct NewFilterFileResult {
    NewFilterFileStatus status = NewFilterFileStatus::Failed;
    std::string fileName;  // the name with ".f%02d" appended
};

// "New Filter File" with the name typed in "Enter new file name:". The name must be a bare file name
// (no folder part) short enough for the lottery file's field once ".f%02d" is appended; the file is
// created empty in dir without ever replacing an existing one, and becomes def.FilterFileName (the
// caller saves the lottery file).
NewFilterFileResult NewFilterFile(const std::filesystem::path& dir, std::string_view typedName,
                                  LotteryDef& def, Prompt& prompt);

// The lottery's filter files in dir: regular files named "*.f%02d" with the lottery's highest number,
// whose names the lottery file can hold; sorted.
std::vector<std::string> ListFilterFiles(const std::filesystem::path& dir, int highest);

// "Open Filter File": one of the listed names becomes def.FilterFileName. A name that is not one of the
// lottery's filter files gives "Invalid file name..."; a file that cannot be opened, the file error.
bool OpenFilterFile(const std::filesystem::path& dir, const std::string& name, LotteryDef& def,
                    Prompt& prompt);

}  // namespace tessor
