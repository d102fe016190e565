// The update index from the network: any bytes parse without faults, and whatever is taken from them is
// a plain lottery file name, and every location made from a base lies under the source or on the source's
// own web server.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "net/update_index.h"

using namespace tessor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const UpdateIndex index = ParseUpdateIndex(text);
    const std::string roots[] = {"file:///srv/tessor", "http://updates.example:8080/tessor"};
    for (const auto& name : index.lotteries) {
        if (!IsUpdateFileName(name, ".lot")) std::abort();
        for (const auto& root : roots) {
            for (const auto& base : {index.lotteryBase, index.historyBase, index.historyFullBase}) {
                const auto location = ResolveLocation(root, base, name);
                if (!location) continue;
                const bool underRoot = location->rfind(root + "/", 0) == 0;
                // Elsewhere only on the source's own server.
                const bool web = location->rfind("http://", 0) == 0 || location->rfind("https://", 0) == 0;
                const std::string rest = location->substr(location->find("://") + 3);
                const bool sameServer = web && rest.substr(0, rest.find_first_of("/:")) == "updates.example";
                if ((!underRoot && !sameServer) || location->find("/../") != std::string::npos) std::abort();
            }
        }
    }
    return 0;
}
