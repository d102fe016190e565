#pragma once
// The filter set: everything the user has chosen in the filters window (the selected groups, the number
// filters and the failure options of a build) under a title, and whether it differs from what was last
// loaded or saved. The filters window owns the current one; filter_file.h saves and loads it.

#include <functional>
#include <string>
#include <string_view>

#include "filters/filter_config.h"

namespace tessor {

class Prompt;

// The title edit box of "Save Filter Set" takes at most this many characters.
inline constexpr std::size_t MaxFilterSetTitleLength = 50;

class FilterSet {
  public:
    // The title as held: empty, "Untitled", or the title of the section last saved or loaded.
    const std::string& Title() const { return m_title; }
    // The title as shown: "Untitled" when there is none.
    std::string DisplayTitle() const;
    // Whether the title names a section of the filter file (neither empty nor "Untitled").
    bool HasTitle() const;
    void SetTitle(std::string title) { m_title = std::move(title); }

    const FilterConfig& Config() const { return m_config; }
    FilterConfig& Config() { return m_config; }

    bool Modified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }

    // The filters window lists at least one filter item (a group, a number filter or the bonus choice).
    bool HasItems() const;

    // ClearFilters of the filters window: every selection, the number filters, the bonus choice and the
    // must-pass flags go; with resetFailOptions the category failure allowance goes too. The set no
    // longer counts as changed. The title is left to the caller.
    void ClearFilters(bool resetFailOptions);

  private:
    std::string m_title;
    FilterConfig m_config;
    bool m_modified = false;
};

// Cuts a title to MaxFilterSetTitleLength characters (UTF-8 sequences are kept whole).
std::string LimitFilterSetTitle(std::string_view title);

// Before the filters or the lottery are replaced: when the set is modified and lists a filter, asks
// "Save changes to filter set\n'%s' ?" (Yes/No, or Yes/No/Cancel with allowCancel). Yes runs save (the
// "Save Filter Set" dialog and FilterFile::Save). Returns false only for Cancel: the caller stops.
bool AskSaveChanges(const FilterSet& set, bool allowCancel, Prompt& prompt,
                    const std::function<void()>& save);

}  // namespace tessor
