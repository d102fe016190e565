// tessor-cli filters list|show|new|add|remove|delete: filter sets composed from the command line, saved with
// the filter file code of the windowed program (its section form, its atomic saves), so a set made here
// opens there and counts the same.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "cli/cli_app.h"
#include "cli/cli_support.h"
#include "cli/command.h"
#include "cli/filter_set_loader.h"
#include "cli/json_writer.h"
#include "filters/filter_category.h"
#include "filters/filter_file.h"
#include "lottery/file_io.h"
#include "lottery/messages.h"
#include "print/filter_listing.h"
#include "stats/statistics.h"

namespace tessor::cli {
namespace {

// Whole numbers separated by `separator`; false on anything else.
bool ReadInts(const std::string& text, char separator, std::vector<int>* values) {
    // The output vector is cleared first, and on failure it keeps the pieces read so far. For
    // example, "3,17" with ',' gives {3, 17}.
    values->clear();
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        int v = 0;
        // The last piece has no separator after it, so its length is npos, which takes the rest of
        // the text.
        if (!ReadInt(text.substr(start, end == std::string::npos ? std::string::npos : end - start), &v)) return false;
        values->push_back(v);
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

// "ITEMS:MIN-MAX" -> ITEMS, MIN, MAX; without ":" the bounds are absent (-1).
bool SplitBounds(const std::string& text, std::string* items, int* low, int* high) {
    // rfind splits at the last colon. "1,2,3:1-2" gives items "1,2,3", low 1 and high 2; with no
    // colon, items is the whole text.
    const auto colon = text.rfind(':');
    *items = text.substr(0, colon);
    *low = *high = -1;
    if (colon == std::string::npos) return true;
    std::vector<int> bounds;
    // The bounds must be exactly two numbers with low >= 0 and high >= low, so "2-1" fails. low
    // and high are assigned only after ReadInts succeeds with two values.
    return ReadInts(text.substr(colon + 1), '-', &bounds) && bounds.size() == 2 && (*low = bounds[0]) >= 0 &&
           (*high = bounds[1]) >= *low;
}

// CATEGORY,GROUP: the category by number (0..21) or by its name in the catalogue.
bool ReadGroup(const std::string& text, const FilterCatalogue& catalogue, int* c, int* g) {
    // The group number follows the last comma, so everything before it, commas included, is taken
    // as the category.
    const auto comma = text.rfind(',');
    if (comma == std::string::npos || !ReadInt(text.substr(comma + 1), g)) return false;
    const std::string name = text.substr(0, comma);
    // A numeric category outside 0..GroupCategoryCount-1 is refused outright, with no fallback to
    // a name lookup.
    if (ReadInt(name, c)) return *c >= 0 && *c < GroupCategoryCount;
    // Names are compared on lower-case copies, so "ODD" and "odd" name the same category.
    const auto lower = [](std::string s) {
        for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return s;
    };
    // Only categories that exist in this catalogue can match, and the first match is used.
    for (int k = 0; k < GroupCategoryCount; ++k)
        if (catalogue.CategoryExists(k) && lower(catalogue.CategoryName(k)) == lower(name)) {
            *c = k;
            return true;
        }
    return false;
}

// Shared setup for list, new and delete: argument 1 is the lot file and argument 2 the filter
// file. Each failure reports its own message and returns false.
bool Opened(LoadedFilters& loaded, const Context& context) {
    if (!OpenLottery(loaded.session, context.dir, context.args[1])) return false;
    if (!loaded.catalogue.SetUpCatalogue(loaded.session.ws->Def(), loaded.session.ws->Ranges())) {
        Fail("there are no filters for a lottery of this shape");
        return false;
    }
    // Only a bare file name is accepted, and it is resolved inside the workspace through PathOf.
    if (!IsBareFileName(context.args[2])) {
        Fail(fmt::sprintf(msg::NotAFileName, context.args[2]));
        return false;
    }
    return true;
}

int List(Context& context) {
    LoadedFilters loaded;
    if (!Opened(loaded, context)) return 1;
    // The file is read in place; only its headers are needed to list the titles.
    const FilterFile file(loaded.session.ws->PathOf(context.args[2]));
    FileError error;
    const auto headers = file.Headers(&error);
    if (!headers) return Fail(FileErrorText(error));
    if (context.Has("--json")) {
        JsonWriter json;
        json.BeginObject().Field("file", context.args[2]).Key("sets").BeginArray();
        for (const auto& h : *headers)
            json.BeginObject().Field("title", h.title).Field("numbers_drawn", h.k).EndObject();
        json.EndArray().EndObject().Print();
        return 0;
    }
    for (const auto& h : *headers) std::printf("%s\n", h.title.c_str());
    return 0;
}

// Unlike List, this loads the whole set. The statistics are refreshed over the draws in use
// because FilterListItems builds its text from their tables.
int Show(Context& context) {
    LoadedFilters loaded;
    if (!LoadFilterSet(loaded, context.dir, context.args[1], context.args[2], context.args[3])) return 1;
    const Workspace& ws = *loaded.session.ws;
    Statistics statistics;
    statistics.RefreshStatistics(ws.Def(), loaded.catalogue, ws.History(), ws.DrawsInUse(), loaded.session.prompt);
    std::vector<std::string> items;
    for (FilterListItem& item :
         FilterListItems(loaded.catalogue, loaded.set.Config(), statistics.Tables(), ws.History(), ws.Def()))
        items.push_back(std::move(item.text));
    if (context.Has("--json")) {
        JsonWriter().BeginObject().Field("title", loaded.set.Title()).Rows("items", items).EndObject().Print();
        return 0;
    }
    for (const auto& item : items) std::printf("%s\n", item.c_str());
    return 0;
}

// Turns a save status into an exit code. The return after the switch covers any value no case
// names.
int Saved(FilterSaveStatus status) {
    switch (status) {
        case FilterSaveStatus::Saved:
            return 0;
        case FilterSaveStatus::EmptyTitle:
            return UsageFail("TITLE must not be empty");
        case FilterSaveStatus::TitleRefused:
        case FilterSaveStatus::Failed:
            return 1;  // the program's message is on stderr
    }
    return 1;
}

// Saves an empty FilterSet under args[3]. The save flag is false here and true in Add and Remove,
// which save in place as their registrations describe.
int New(Context& context) {
    LoadedFilters loaded;
    if (!Opened(loaded, context)) return 1;
    const FilterFile file(loaded.session.ws->PathOf(context.args[2]));
    FilterSet set;
    return Saved(file.Save(set, context.args[3], false, loaded.session.ws->Def().NumbersDrawn, loaded.session.prompt));
}

// Applies groups, bankers, number sets, pairs and triads, then bonus numbers, in that order, and
// saves only at the end. Any refusal returns early and leaves the file as it was.
int Add(Context& context) {
    LoadedFilters loaded;
    if (!LoadFilterSet(loaded, context.dir, context.args[1], context.args[2], context.args[3])) return 1;
    FilterConfig& config = loaded.set.Config();
    const int highest = loaded.catalogue.HighestNumber();
    // Gives every occurrence of a repeatable option, or an empty list when the option is absent.
    const auto values = [&](const char* name) {
        const auto it = context.options.find(name);
        return it == context.options.end() ? std::vector<std::string>{} : it->second;
    };
    // A refused addition with a message is shown as a warning through the session prompt; the
    // result is whether the item was added.
    const auto told = [&](const AddResult& result) {
        if (!result.added && !result.message.empty()) loaded.session.prompt.Tell(result.message, Icon::Warning);
        return result.added;
    };
    for (const std::string& text : values("--group")) {
        int c = 0, g = 0;
        if (!ReadGroup(text, loaded.catalogue, &c, &g) || !loaded.catalogue.HasLabel(c, g))
            return UsageFail("--group \"" + text + "\" is no group of this lottery (see \"tessor-cli catalogue\")");
        // User categories store group g at index g - 1, others at g, so "--group 0,3" sets
        // selected[0][3] when category 0 is not a user category.
        config.selected[c][IsUserCategory(c) ? g - 1 : g] = 1;
    }
    std::vector<int> numbers;
    if (const auto v = context.Value("--bankers")) {
        if (!ReadInts(*v, ',', &numbers)) return UsageFail("--bankers takes numbers such as 3,17");
        if (!told(AddBankers(config, numbers))) return 1;
    }
    for (const std::string& text : values("--number-set")) {
        std::string items;
        int low = 0, high = 0;
        // Because SplitBounds gives -1 when there is no colon, the low < 0 test makes the bounds
        // mandatory: "4,9" is refused.
        if (!SplitBounds(text, &items, &low, &high) || !ReadInts(items, ',', &numbers) || low < 0)
            return UsageFail("--number-set takes N,N,...:MIN-MAX, not \"" + text + "\"");
        NumberSet set;
        for (const int n : numbers) {
            if (n < 1 || n > highest) return UsageFail(fmt::format("--number-set: {} is not from 1 to {}", n, highest));
            // Members are indexed by the number itself, so a number listed twice only sets the
            // same slot again.
            set.members[static_cast<std::size_t>(n)] = 1;
        }
        set.minCount = low;
        set.maxCount = high;
        AddNumberSet(config, set);
    }
    // Pairs and triads share one parser and differ only in group size (2 or 3) and in the Add
    // calls.
    for (const char* name : {"--pairs", "--triads"}) {
        const bool pairs = std::string(name) == "--pairs";
        for (const std::string& text : values(name)) {
            std::string items;
            int low = 0, high = 0;
            // The same low < 0 test makes ":MIN-MAX" mandatory here.
            if (!SplitBounds(text, &items, &low, &high) || low < 0)
                return UsageFail(std::string(name) + " takes A-B,C-D,...:MIN-MAX, not \"" + text + "\"");
            // Both are built fresh for each option occurrence, but only the one that matches name
            // is used.
            PairFilter pair{};
            TriadFilter triad{};
            std::size_t start = 0;
            for (;;) {
                // Each comma-separated item is split on '-'. For example, "3-17,5-9:1-2" gives
                // pairs (3,17) and (5,9) with minimum 1 and maximum 2.
                const auto comma = items.find(',', start);
                if (!ReadInts(items.substr(start, comma == std::string::npos ? std::string::npos : comma - start), '-',
                              &numbers) ||
                    numbers.size() != (pairs ? 2u : 3u) ||
                    std::any_of(numbers.begin(), numbers.end(), [&](int n) { return n < 1 || n > highest; }))
                    return UsageFail(std::string(name) + ": \"" + text + "\" holds no " + (pairs ? "pair" : "triad"));
                // A pair or triad refused by AddPair or AddTriad ends the command before anything
                // is saved.
                if (!told(pairs ? AddPair(pair, numbers[0], numbers[1]) : AddTriad(triad, numbers[0], numbers[1], numbers[2])))
                    return 1;
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
            // The bounds are set only after every combination has been added, and then the whole
            // filter is added to the config.
            if (pairs) {
                pair.minCount = low;
                pair.maxCount = high;
                if (!told(AddPairFilter(config, pair))) return 1;
            } else {
                triad.minCount = low;
                triad.maxCount = high;
                if (!told(AddTriadFilter(config, triad))) return 1;
            }
        }
    }
    if (const auto v = context.Value("--bonus")) {
        if (!ReadInts(*v, ',', &numbers)) return UsageFail("--bonus takes numbers such as 3,7");
        // The lottery's bonus ball count is passed so AddBonusBalls can judge the numbers given.
        if (!told(AddBonusBalls(config, numbers, loaded.session.ws->Def().BonusBallsDrawn))) return 1;
    }
    const FilterFile file(loaded.session.ws->PathOf(context.args[2]));
    return Saved(file.Save(loaded.set, context.args[3], true, loaded.session.ws->Def().NumbersDrawn,
                           loaded.session.prompt));
}

// Every --group is read and unselected first, so an unknown group is a usage error. Each flag then
// clears its whole kind of filter before the set is saved in place.
int Remove(Context& context) {
    LoadedFilters loaded;
    if (!LoadFilterSet(loaded, context.dir, context.args[1], context.args[2], context.args[3])) return 1;
    FilterConfig& config = loaded.set.Config();
    if (const auto it = context.options.find("--group"); it != context.options.end())
        for (const std::string& text : it->second) {
            int c = 0, g = 0;
            if (!ReadGroup(text, loaded.catalogue, &c, &g) || !loaded.catalogue.HasLabel(c, g))
                return UsageFail("--group \"" + text + "\" is no group of this lottery (see \"tessor-cli catalogue\")");
            config.selected[c][IsUserCategory(c) ? g - 1 : g] = 0;
        }
    if (context.Has("--bankers")) RemoveBankers(config);
    if (context.Has("--number-sets"))
        while (!config.numberSets.empty()) RemoveNumberSet(config, config.numberSets.size() - 1);
    if (context.Has("--pairs"))
        for (int i = MaxComboFilters - 1; i >= 0; --i) RemovePairFilter(config, i);
    if (context.Has("--triads"))
        for (int i = MaxComboFilters - 1; i >= 0; --i) RemoveTriadFilter(config, i);
    if (context.Has("--bonus")) RemoveBonusBalls(config);
    const FilterFile file(loaded.session.ws->PathOf(context.args[2]));
    return Saved(file.Save(loaded.set, context.args[3], true, loaded.session.ws->Def().NumbersDrawn,
                           loaded.session.prompt));
}

// Asked on the command line, the delete is already confirmed: the question is answered OK unseen.
class ConfirmedPrompt final : public Prompt {
  public:
    explicit ConfirmedPrompt(Prompt& inner) : m_inner(inner) {}
    void Tell(const std::string& text, Icon icon) override { m_inner.Tell(text, icon); }
    Answer Ask(const std::string&, Buttons buttons, Icon) override {
        // The question text is ignored: OkCancel gets Ok and any other button set gets Yes, so the
        // delete goes ahead.
        return buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
    }
    int Choose(const std::string& dialog, const std::vector<std::string>& options, int preselected) override {
        return m_inner.Choose(dialog, options, preselected);
    }

  private:
    Prompt& m_inner;
};

int Delete(Context& context) {
    LoadedFilters loaded;
    if (!Opened(loaded, context)) return 1;
    const FilterFile file(loaded.session.ws->PathOf(context.args[2]));
    ConfirmedPrompt prompt(loaded.session.prompt);
    // The loaded set and the confirming prompt are handed to FilterFile::Delete. Any status other
    // than Deleted or NotFound returns 1 without a message of its own.
    switch (file.Delete(context.args[3], loaded.set, prompt)) {
        case FilterDeleteStatus::Deleted:
            return 0;
        case FilterDeleteStatus::NotFound:
            return Fail("no filter set \"" + context.args[3] + "\" in " + context.args[2]);
        default:
            return 1;
    }
}

// Shared by show, new, add, remove and delete, where it is argument 3.
Argument TitleArgument() {
    return {"TITLE", "the title of the filter set"};
}

const CommandRegistration listReg{{
    "filters list",
    "the titles of the filter sets in a filter file",
    "Prints the title of each filter set of FILTERFILE, one per line, in file order.",
    {LotFileArgument(), FilterFileArgument()},
    {JsonOption()},
    "filters list demo649.lot tessor.f49",
    List,
}};

const CommandRegistration showReg{{
    "filters show",
    "the filters of a filter set, as the filters window lists them",
    "Loads the filter set as the filters window loads it and prints its list of filters, one per line.",
    {LotFileArgument(), FilterFileArgument(), TitleArgument()},
    {JsonOption()},
    "filters show demo649.lot tessor.f49 \"My filters\"",
    Show,
}};

const CommandRegistration newReg{{
    "filters new",
    "saves a new, empty filter set",
    "Adds the filter set TITLE, with no filters, at the end of FILTERFILE (made when missing); a title "
    "already used is refused.",
    {LotFileArgument(), FilterFileArgument(), TitleArgument()},
    {},
    "filters new demo649.lot tessor.f49 \"My filters\"",
    New,
}};

// The options ending in -1 are the ones described as repeatable, and Add reads them as lists
// through values; --bankers and --bonus are read once each.
const CommandRegistration addReg{{
    "filters add",
    "adds filters to a filter set",
    "Loads the filter set, adds the filters given and saves it in place, as \"Update current set\" does. "
    "Groups are named CATEGORY,GROUP with the category's number (0..21) or name and the group's number, "
    "as \"tessor-cli catalogue\" lists them.",
    {LotFileArgument(), FilterFileArgument(), TitleArgument()},
    {{"--group", "CATEGORY,GROUP", "select a group (repeatable)", {}, -1},
     {"--bankers", "N,N,...", "up to five bankers"},
     {"--number-set", "N,N,...:MIN-MAX", "a number set a line holds MIN to MAX numbers of (repeatable)", {}, -1},
     {"--pairs", "A-B,C-D,...:MIN-MAX", "a pair filter: a line holds MIN to MAX of the pairs (repeatable)", {}, -1},
     {"--triads", "A-B-C,...:MIN-MAX", "a triad filter: a line holds MIN to MAX of the triads (repeatable)", {}, -1},
     {"--bonus", "N,N,...", "the bonus numbers a line may carry"}},
    "filters add demo649.lot tessor.f49 \"My filters\" --group 0,3 --group 1,3 --bankers 7",
    Add,
}};

const CommandRegistration removeReg{{
    "filters remove",
    "removes filters from a filter set",
    "Loads the filter set, removes the filters named and saves it in place.",
    {LotFileArgument(), FilterFileArgument(), TitleArgument()},
    {{"--group", "CATEGORY,GROUP", "unselect a group (repeatable)", {}, -1},
     {"--bankers", "", "remove the bankers"},
     {"--number-sets", "", "remove every number set"},
     {"--pairs", "", "remove the pair filters"},
     {"--triads", "", "remove the triad filters"},
     {"--bonus", "", "remove the bonus choice"}},
    "filters remove demo649.lot tessor.f49 \"My filters\" --group 0,3",
    Remove,
}};

const CommandRegistration deleteReg{{
    "filters delete",
    "deletes a filter set from a filter file",
    "Rewrites FILTERFILE without the filter set TITLE.",
    {LotFileArgument(), FilterFileArgument(), TitleArgument()},
    {},
    "filters delete demo649.lot tessor.f49 \"My filters\"",
    Delete,
}};

}  // namespace
}  // namespace tessor::cli
