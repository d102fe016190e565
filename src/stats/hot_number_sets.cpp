/*
 * Converts hot number sets to and from their clipboard text and says why a text cannot be loaded.
 * ReadHotNumberSets checks the tag and the history base name, ignoring case, and then parses sets
 * with ReadNumber until one fails. WriteHotNumberSets emits the same layout. HotNumberSetsRefusal
 * turns the flags and sets of a read into a message.
 */
#include "stats/hot_number_sets.h"

#include <algorithm>
#include <cctype>

#include "stats/messages.h"

namespace tessor {

namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Reads up to three digits at `at`; false when there are none or too many.
bool ReadNumber(std::string_view text, std::size_t& at, int& value) {
    std::size_t digits = 0;
    value = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
        // A fourth digit fails at once, which keeps the value below 1000 and away from overflow.
        if (++digits > 3) return false;
        value = value * 10 + (text[at++] - '0');
    }
    return digits > 0;
}

}  // namespace

std::string HistoryBaseName(const LotteryDef& def) {
    std::string name = def.HistoryFileName.Text();
    // The extension is removed in any letter case, so "LOTTO.HST" becomes "LOTTO".
    if (name.size() >= 4 && EqualIgnoringCase(std::string_view(name).substr(name.size() - 4), ".hst"))
        name.resize(name.size() - 4);
    return name;
}

HotNumberSetsText ReadHotNumberSets(std::string_view text, std::string_view baseName, int highestNumber) {
    HotNumberSetsText read;
    const std::string tag = std::string(msg::HotNumSetsTag) + " ";
    // Text without the tag leaves both flags false, and the refusal is then the no-sets message.
    if (text.substr(0, tag.size()) != tag) return read;
    read.tagged = true;
    if (baseName.empty() || text.size() < tag.size() + baseName.size() ||
        !EqualIgnoringCase(text.substr(tag.size(), baseName.size()), baseName))
        return read;
    read.forThisLottery = true;
    std::size_t at = tag.size() + baseName.size();
    while (static_cast<int>(read.sets.size()) < MaxHotNumberSets && at < text.size()) {
        // Any single character is skipped here, not only ';'.
        ++at;  // the separator
        NumberSet set;
        int members = 0;
        if (!ReadNumber(text, at, set.maxCount) || at >= text.size() || text[at++] != ',' ||
            !ReadNumber(text, at, set.minCount))
            break;
        bool malformed = false;
        while (at < text.size() && text[at] == ',') {
            ++at;
            int n = 0;
            // Members above 100 are refused as well as those above the highest number, matching
            // the writer's limit of 100.
            if (!ReadNumber(text, at, n) || n < 1 || n > highestNumber || n > 100) {
                malformed = true;
                break;
            }
            set.members[n] = 1;
            ++members;
        }
        // A failing set ends the reading, but the sets before it are kept. For example,
        // "HotNumSets LOTTO;6,2,3,7;1,2" reads one set, because the second set has no members.
        if (malformed || members == 0 || set.maxCount < set.minCount) break;
        read.sets.push_back(set);
    }
    return read;
}

std::string WriteHotNumberSets(std::string_view baseName, std::span<const NumberSet> sets,
                               int highestNumber) {
    std::string text = std::string(msg::HotNumSetsTag) + " " + std::string(baseName);
    for (std::size_t i = 0; i < sets.size() && i < MaxHotNumberSets; ++i) {
        text += ';' + std::to_string(sets[i].maxCount) + ',' + std::to_string(sets[i].minCount);
        for (int n = 1; n <= std::min(highestNumber, 100); ++n)
            if (sets[i].members[n]) text += ',' + std::to_string(n);
    }
    return text;
}

std::string HotNumberSetsRefusal(const HotNumberSetsText& read) {
    if (read.tagged && !read.forThisLottery) return msg::HotNumSetsWrongLottery;
    return read.sets.empty() ? std::string(msg::HotNumSetsNone) : std::string();
}

}  // namespace tessor
