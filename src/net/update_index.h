#pragma once
// The update index ("updates/updates.txt" at the update source's root): where the lottery and history
// files lie and which lotteries are on offer. Everything in it is data from the network.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessor {

inline constexpr int ProgramVersionNumber = TESSOR_VERSION_NUMBER;
inline constexpr const char* IndexPath = "updates/updates.txt";

struct UpdateIndex {
    // The values of the paths section, in lower case as every line of the index is.
    std::string lotteryBase;             // "lottery2="
    std::string historyBase;             // "history2="
    std::string historyFullBase;         // "history_full2="
    std::vector<std::string> lotteries;  // "name.lot", plain names only, in file order, no repeats
    std::vector<std::string> rejected;   // listed names that are not plain lottery file names
};

// Lower-cases every line; "//" comments and lines shorter than 2 characters are ignored; "[paths]",
// "[lotteries]" and "[loadlots]V" start sections; a lottery list is taken when version >= V.
UpdateIndex ParseUpdateIndex(std::string_view text, int version = ProgramVersionNumber);

// A name from the network used as a file name: 1 to 12 characters of [A-Za-z0-9_-] and then the
// extension (".lot", ".hst"), compared without regard to case.
bool IsUpdateFileName(std::string_view name, std::string_view extension);

// The location of the index under the source's root ("file:///...", "http://host:port/...").
std::string IndexLocation(std::string_view root);

// "%s/%s" of a base location from the index and a file name. A base with a scheme must be http or https
// on the source's own server (the host of root); any other base is a path under the source's root
// without "." or ".." parts. None when the base is not acceptable, so an index can send the program
// neither to other local files nor to another server.
std::optional<std::string> ResolveLocation(std::string_view root, std::string_view base,
                                           std::string_view fileName);

}  // namespace tessor
