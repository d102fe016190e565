#pragma once
// What the windowed program carries from one run to the next for each lottery: the filters as they were
// (a saved set or unsaved ones), the current list with its title, and what the last reduction left (the
// full list for "&Restore" and the results for "Line S&tats"). One small binary file per lottery in the
// working folder, "<lottery>.state", replaced atomically.
//
//   "TESSORST"  u32 version (1)  i32 x 5 the shape (drawn, highest, bonus drawn, bonus set size, separate)
//   sections:   u32 tag, u64 payload length, payload    (a reader skips tags it does not know)
//   "END "      u64 8, u64 checksum of every byte before this section
//
// Everything is little-endian. A reader checks the checksum and every value before it hands anything out,
// so a damaged file changes nothing.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "build/line.h"
#include "build/line_list.h"
#include "filters/filter_set.h"
#include "lottery/file_io.h"
#include "reduce/reducer.h"

namespace tessor {

struct LotteryDef;

inline constexpr std::uint32_t SessionFileVersion = 1;

// "demo649.lot" -> "demo649.state"; empty when the lottery has no usable file name.
std::string SessionFileName(const LotteryDef& def);

// The state itself, as read.
struct SessionState {
    FilterSet filters;
    bool filtersDetached = false;  // the filters no longer belong to the set of their title
    std::string linesTitle;
    bool linesModified = false;  // built or changed since the list was last loaded or saved
    LineList lines;
    ReductionState reduction;
    std::string keptTitle;  // the title "&Restore" gives back with the full list
    bool keptModified = false;
};

// The same parts where they live, for writing without copying a list.
struct SessionView {
    const FilterSet& filters;
    bool filtersDetached;
    const std::string& linesTitle;
    bool linesModified;
    const LineList& lines;
    const ReductionState& reduction;
    const std::string& keptTitle;
    bool keptModified;
};

bool WriteSessionFile(const std::filesystem::path& path, const LineShape& shape, const SessionView& state,
                      FileError* error);

enum class SessionReadStatus {
    Loaded,
    Missing,      // no file: nothing to carry over
    OtherShape,   // written for the lottery before its numbers changed: no longer fits
    Damaged,      // not a state file, cut short, checksum or a value wrong
    Unreadable,   // the file is there but cannot be read (error filled in)
    OutOfMemory,  // the lists do not fit
};

// Reads the file; `out` is replaced only when the result is Loaded.
SessionReadStatus ReadSessionFile(const std::filesystem::path& path, const LineShape& shape, SessionState& out,
                                  FileError* error);

// Renames a damaged file out of the way ("<name>.damaged", numbered when that is taken) so that it is
// neither read again nor lost. The new name, or none when it could not be moved.
std::optional<std::string> SetSessionFileAside(const std::filesystem::path& path);

}  // namespace tessor
