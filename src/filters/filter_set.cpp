/*
 * Implements FilterSet's title and content queries, the clearing of its filters, the cut of a
 * title to the edit box length, and the prompt to save a changed set before it is replaced.
 */
#include "filters/filter_set.h"

#include <fmt/printf.h>

#include "filters/messages.h"
#include "lottery/ports.h"

namespace tessor {

std::string FilterSet::DisplayTitle() const {
    return m_title.empty() ? std::string(msg::UntitledFilterSet) : m_title;
}

bool FilterSet::HasTitle() const {
    return !m_title.empty() && m_title != msg::UntitledFilterSet;
}

bool FilterSet::HasItems() const {
    return m_config.AnySelected() || !m_config.bonusChoice.empty();
}

// Starts from a default configuration and copies back only the failure options. The set options
// always come back, and the category options come back unless resetFailOptions is set.
void FilterSet::ClearFilters(bool resetFailOptions) {
    const FilterConfig old = m_config;
    m_config = FilterConfig();
    m_config.allowFailSets = old.allowFailSets;
    m_config.minFailSets = old.minFailSets;
    if (!resetFailOptions) {
        m_config.allowFailCategories = old.allowFailCategories;
        m_config.minFailCategories = old.minFailCategories;
    }
    m_modified = false;
}

// Counts one character at each lead byte and skips its continuation bytes, so the cut never splits
// a sequence. For example, a two-byte "é" counts once.
std::string LimitFilterSetTitle(std::string_view title) {
    std::size_t chars = 0, end = 0;
    while (end < title.size() && chars < MaxFilterSetTitleLength) {
        ++end;
        // Continuation bytes belong to the character just started.
        while (end < title.size() && (static_cast<unsigned char>(title[end]) & 0xC0) == 0x80) ++end;
        ++chars;
    }
    return std::string(title.substr(0, end));
}

bool AskSaveChanges(const FilterSet& set, bool allowCancel, Prompt& prompt,
                    const std::function<void()>& save) {
    // An unchanged or empty set needs no question, and the caller goes on.
    if (!set.Modified() || !set.HasItems()) return true;
    // Enter gives "Cancel" where it is offered (nothing is saved over a set, nothing replaced), else
    // "Yes", which only opens the save dialog.
    const Answer answer =
        prompt.AskSafe(fmt::sprintf(msg::SaveFilterSetQuestion, set.DisplayTitle()),
                       allowCancel ? Buttons::YesNoCancel : Buttons::YesNo, allowCancel ? Answer::Cancel : Answer::Yes);
    if (answer == Answer::Cancel && allowCancel) return false;
    if (answer == Answer::Yes && save) save();
    return true;
}

}  // namespace tessor
