/*
 * Loads the download module through LoadModule, looks up its open and close functions, and returns
 * the opened source in a unique pointer whose deleter calls the module's close function.
 */
#include "cli/ports/net_module.h"

#include <dlfcn.h>

#include "cli/ports/module_loader.h"

namespace tessor {

HttpSourcePtr OpenHttpSource(const HttpOptions& options, std::string* error) {
    void* module = LoadModule(NetModuleFile, NetInterfaceSymbol, NetModuleInterface,
                              "Nothing can be downloaded", error);
    if (!module) return nullptr;
    const auto open = reinterpret_cast<OpenHttpSourceFn>(::dlsym(module, OpenHttpSourceSymbol));
    const auto close = reinterpret_cast<CloseHttpSourceFn>(::dlsym(module, CloseHttpSourceSymbol));
    // Both functions are required: without close, a source that was opened could not be released.
    if (!open || !close) {
        *error = std::string("Nothing can be downloaded: ") + NetModuleFile + " is damaged";
        return nullptr;
    }
    return HttpSourcePtr(open(&options), HttpSourceDeleter{close});
}

}  // namespace tessor
