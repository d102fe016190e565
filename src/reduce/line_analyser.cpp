/*
 * Validates or draws a lottery line, works out which group of each filter category it falls into,
 * and selects those groups as filters. ReadEnteredLine or RandomLine supplies the numbers,
 * LineGroups maps the line's six main bytes to 22 group indices, and LoadLineAsFilters marks those
 * indices in the filter set's config. Input errors are reported through the prompt, and the result
 * names the edit that should take the focus.
 */
#include "reduce/line_analyser.h"

#include <algorithm>

#include "filters/messages.h"
#include "reduce/messages.h"

namespace tessor {

namespace {

// The first n numbers ascending (a plain insertion sort: six values at most).
void SortFirst(std::array<int, 6>& v, int n) {
    for (int i = 1; i < n && i < 6; ++i) {
        const int x = v[std::size_t(i)];
        int j = i;
        for (; j > 0 && v[std::size_t(j - 1)] > x; --j) v[std::size_t(j)] = v[std::size_t(j - 1)];
        v[std::size_t(j)] = x;
    }
}

}  // namespace

EnteredLine ReadEnteredLine(std::span<const int> values, const LotteryDef& def, Prompt& prompt) {
    EnteredLine out;
    // Clamping n to 0..6 keeps every index inside the six-slot arrays; in a 5-number lottery the
    // sixth value is never read.
    const int n = std::clamp(int(def.NumbersDrawn), 0, 6);
    const auto fail = [&](int edit, const char* message) {
        out.focusEdit = edit;
        out.message = message;
        prompt.Tell(out.message, Icon::Warning);
        return out;
    };
    // With too few values, the focus goes to the first missing edit, whose index is values.size().
    if (int(values.size()) < n) return fail(int(values.size()), msg::AnalyserInvalidValue);
    for (int i = 0; i < n; ++i) {
        if (values[std::size_t(i)] < 1 || values[std::size_t(i)] > def.HighestNumber)
            return fail(i, msg::AnalyserInvalidValue);
    }
    // Each value is compared with all earlier ones, so the later copy is blamed: for 3, 7, 3 the
    // focus goes to edit 2.
    for (int j = 1; j < n; ++j) {
        for (int i = 0; i < j; ++i) {
            if (values[std::size_t(i)] == values[std::size_t(j)])
                return fail(j, msg::AnalyserSameNumberTwice);
        }
    }
    std::array<int, 6> sorted{};
    for (int i = 0; i < n; ++i) sorted[std::size_t(i)] = values[std::size_t(i)];
    SortFirst(sorted, n);
    for (int i = 0; i < n; ++i) out.line[i] = std::uint8_t(sorted[std::size_t(i)]);
    out.valid = true;
    return out;
}

std::array<int, 6> RandomLine(const LotteryDef& def, Random& random, const Clock& clock) {
    random.Seed(std::uint32_t(clock.TickMs() % 0x7FFF));
    const int n = std::clamp(int(def.NumbersDrawn), 0, 6);
    // Raising highest to at least n guarantees n distinct non-zero numbers exist, so the loop
    // below always ends.
    const int highest = std::max(int(def.HighestNumber), n);
    std::array<int, 6> numbers{};
    int held = 0;
    while (held < n) {
        // The modulo can yield 0, which is no number; draws repeat until n distinct values are
        // held.
        const int x = random.Next() % (highest + 1);
        if (x == 0 || std::find(numbers.begin(), numbers.begin() + held, x) != numbers.begin() + held)
            continue;
        numbers[std::size_t(held++)] = x;
    }
    SortFirst(numbers, n);
    return numbers;
}

std::array<int, 22> LineGroups(const FilterCatalogue& catalogue, const Line& line,
                               const DrawHistory& history) {
    std::array<int, 22> groups;
    groups.fill(-1);
    // Only the six main bytes are passed; any bonus bytes are left out.
    const std::span<const std::uint8_t> bytes(line.bytes.data(), 6);
    for (int c = 0; c < GroupCategoryCount; ++c) {
        if (!catalogue.CategoryExists(c)) continue;
        groups[std::size_t(c)] = catalogue.GroupOf(c, bytes, history);
    }
    return groups;
}

AnalyserLoad LoadLineAsFilters(const std::array<int, 22>& groups, FilterSet& set, ReductionState& reduction,
                               Prompt& prompt) {
    AnalyserLoad out;
    if (set.HasItems()) {
        // Enter gives "Cancel": no filters are replaced by a key press.
        const int choice =
            prompt.Choose(msg::LoadedFiltersQuestion,
                          {msg::LoadFiltersReplace, msg::LoadFiltersAdd, msg::LoadFiltersCancel}, 2);
        // Any answer other than Replace (0) or Add (1) is taken as cancel.
        if (choice != 0 && choice != 1) {
            out.cancelled = true;
            return out;
        }
        if (choice == 0) {
            set.ClearFilters(false);
            // The filters are no longer the saved set's: saving them must not overwrite it unasked.
            set.SetTitle({});
            out.replaced = true;
        }
    }
    FilterConfig& config = set.Config();
    for (int c = 0; c < GroupCategoryCount; ++c) {
        const int group = groups[std::size_t(c)];
        if (group < 0) continue;
        // User groups are numbered from 1 and kept from slot 0.
        const int slot = IsUserCategory(c) ? group - 1 : group;
        // Slots outside 0..MaxGroups-1 are skipped and not counted in loaded.
        if (slot < 0 || slot >= MaxGroups) continue;
        config.selected[std::size_t(c)][std::size_t(slot)] = 1;
        ++out.loaded;
    }
    if (out.loaded > 0) {
        set.SetModified(true);
        reduction.Forget();
    }
    return out;
}

}  // namespace tessor
