// The update index from the network: any bytes parse without faults, and whatever is taken from them is
// a plain lottery file name, and every location made from a base lies under the source or on a web server.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "net/update_index.h"

using namespace tessor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const UpdateIndex index = ParseUpdateIndex(text);
    const std::string root = "file:///srv/tessor";
    for (const auto& name : index.lotteries) {
        if (!IsUpdateFileName(name, ".lot")) std::abort();
        for (const auto& base : {index.lotteryBase, index.historyBase, index.historyFullBase}) {
            const auto location = ResolveLocation(root, base, name);
            if (!location) continue;
            const bool underRoot = location->rfind(root + "/", 0) == 0;
            const bool web = location->rfind("http://", 0) == 0 || location->rfind("https://", 0) == 0;
            if ((!underRoot && !web) || location->find("/../") != std::string::npos) std::abort();
        }
    }
    return 0;
}
