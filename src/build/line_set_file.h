#pragma once
// The line-set file ("Lotlines." and the lottery's shape): text with CR LF line ends, one section per
// line set: a header line "[title]", one line text per line, an empty line. A file that was empty when a
// set was first written begins with an empty line. Titles are data read from a file and are never used
// as paths; every write replaces the file atomically.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "build/line.h"
#include "build/line_list.h"
#include "lottery/file_io.h"

namespace tessor {

class Prompt;
struct LotteryDef;

// "Lotlines." followed by BonusBallsDrawn (separate bonus set) or NumbersDrawn, then HighestNumber. A
// lottery of the extended form: "Lotlines.K-N" or, with a separate bonus set, "Lotlines.K-N+B-S".
std::string LineSetFileName(const LotteryDef& def);

// The extended form of the file begins with a version line (in place of the classic empty first line).
// A reader refuses a file whose version it does not know, and one without the line.
inline constexpr std::string_view ExtendedLineSetPrefix = "Tessor line sets, extended form ";
inline constexpr int ExtendedLineSetVersion = 1;
std::string ExtendedLineSetFirstLine();
enum class ExtendedLineSetCheck { Readable, Newer, Foreign };
ExtendedLineSetCheck CheckExtendedLineSetText(std::string_view text);

// The title of a header line ("[" first and a "]" somewhere), or none.
std::optional<std::string_view> LineSetHeaderTitle(std::string_view line);

// Titles are read for the selection list with a 59-character buffer, so only titles of up to 57
// characters can be chosen there.
inline constexpr std::size_t MaxOfferedTitleLength = 57;
std::vector<std::string> OfferedTitles(const std::vector<std::string>& titles);

// What the "Save Line Set" dialog starts with.
struct SaveLineSetDefaults {
    std::string title;    // the current title; empty for "Untitled" (any case)
    bool updateEnabled;   // "&Update current set" is enabled only with a title in the edit
    bool updateSelected;  // ... and is then the choice; "&New line set" otherwise
};
SaveLineSetDefaults SaveDefaults(const std::string& currentTitle);

enum class SaveStatus {
    Saved,
    EmptyTitle,    // the dialog stays open, no message
    TitleRefused,  // the message was shown; the dialog opens again
    Failed,        // a file error, "Out of memory." or lines that could not be read back were reported;
                   // nothing was saved
};

enum class LoadStatus {
    Loaded,     // possibly shortened by an out-of-sequence line or lack of memory (message shown)
    Cancelled,  // "Cancel" in "Load lines"
    Corrupt,    // message shown; the list is as it was
    NotFound,   // the file holds no set of that title (any more); nothing changed
    Failed,     // a file error was reported
};

struct LoadResult {
    LoadStatus status = LoadStatus::Failed;
    bool replaced = false;       // "&Replace": the caller also forgets the kept full list of a reduction
    std::int64_t linesRead = 0;  // lines of the set taken into the list
};

enum class DeleteStatus { Deleted, Cancelled, Failed };

class LineSetFile {
  public:
    LineSetFile(std::filesystem::path path, const LineShape& shape)
        : m_path(std::move(path)), m_shape(shape) {}

    const std::filesystem::path& Path() const { return m_path; }

    // Every title in file order; none when the file cannot be read (error filled in).
    std::optional<std::vector<std::string>> Titles(FileError* error) const;
    // The same, reporting a failure through the prompt.
    std::optional<std::vector<std::string>> Titles(Prompt& prompt) const;

    // Before the "Save Line Set" dialog: the titles of the file (none yet when it does not exist and
    // could be created); a failure is reported and none returned.
    std::optional<std::vector<std::string>> OpenForSave(Prompt& prompt) const;

    // Saves the lines at the end of the file under title, under the file's lock with the file read again.
    // The set is written so that it loads back whole: in ascending order, each line once; lines whose
    // text could not be read back (a lottery with a separate bonus set whose lines carry no bonus
    // numbers) are refused with a message and nothing is saved. With update, the set titled currentTitle is
    // removed first (so an update under a new title replaces the current set). The title must not be
    // the title of another set, unless update is chosen and it equals currentTitle.
    SaveStatus Save(const std::string& title, const LineList& lines, bool update,
                    const std::string& currentTitle, Prompt& prompt) const;

    // Loads the set of that title into lines. When lines already holds lines, "Load lines" asks whether
    // to replace them or add to them; "&Add" merges (MergeLines), so no line is held twice. The set is read
    // in full before the list changes, so a corrupt line leaves the list as it was. An out-of-sequence line
    // ends the set early. The list is sorted at the end.
    LoadResult Load(const std::string& title, LineList& lines, Prompt& prompt) const;

    // Asks "Delete line set ..." and removes every section of that title. When no other set remains the
    // file is left empty.
    DeleteStatus Delete(const std::string& title, Prompt& prompt) const;

  private:
    std::optional<std::string> ReadText(FileError* error) const;
    SaveStatus SaveLocked(const std::string& title, const LineList& lines, bool update,
                          const std::string& currentTitle, Prompt& prompt) const;
    LoadResult LoadSet(const std::string& title, LineList& lines, Prompt& prompt) const;
    // A line as its text reads back (only the numbers the text shows).
    Line AsWritten(const Line& line) const;
    bool WritesInSequence(const LineList& lines) const;
    // The set's lines as nextLine gives them, up to the empty line that ends it.
    LoadResult ReadSet(const std::function<bool(std::string_view&)>& nextLine, const std::string& title,
                       LineList& into, Prompt& prompt) const;

    std::filesystem::path m_path;
    LineShape m_shape;
};

// A title the file can hold: not empty, no "]" and no control characters.
bool IsUsableLineSetTitle(std::string_view title);

}  // namespace tessor
