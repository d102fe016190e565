/*
 * Walks the module candidates in order and opens the first file that exists with dlopen. It
 * accepts that file only when its interface function returns exactly the expected text; otherwise
 * it fills *error and returns null. A file that exists but fails to load or to match ends the
 * search at once, and the next candidate is not tried.
 */
#include "cli/ports/module_loader.h"

#include <dlfcn.h>

#include <cstring>
#include <system_error>

#include "cli/ports/program_files.h"

namespace tessor {

void* LoadModule(const char* file, const char* interfaceSymbol, const char* interface, const char* purpose,
                 std::string* error) {
    namespace fs = std::filesystem;
    std::string tried;
    for (const fs::path& path : ModuleCandidates(ProgramDir(), file)) {
        std::error_code ec;
        if (!fs::exists(path, ec)) {
            // Only paths that do not exist are gathered, separated by commas, for the final
            // message.
            tried += (tried.empty() ? "" : ", ") + path.string();
            continue;
        }
        // Never unloaded: the libraries it brings keep state for the life of the process.
        void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            const char* why = ::dlerror();
            *error = std::string(purpose) + ": " + (why ? why : path.string());
            return nullptr;
        }
        using InterfaceFn = const char* (*)();
        const auto mark = reinterpret_cast<InterfaceFn>(::dlsym(module, interfaceSymbol));
        // A missing interface symbol and a different text both count as another build.
        if (!mark || std::strcmp(mark(), interface) != 0) {
            *error = std::string(purpose) + ": " + path.string() + " belongs to another build of tessor-cli";
            return nullptr;
        }
        return module;
    }
    *error = std::string(purpose) + ": " + file + " is not installed (looked for " + tried + ")";
    return nullptr;
}

}  // namespace tessor
