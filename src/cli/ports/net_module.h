#pragma once
// Downloads of the command line go through libcurl, which brings some thirty libraries of its own. They
// live in a module (tessor-cli-net.so) that only `update` loads, so every other command starts without them.

#include <memory>
#include <string>

#include "net/http_options.h"
#include "net/http_source.h"

namespace tessor {

inline constexpr char NetModuleFile[] = "tessor-cli-net.so";
inline constexpr char NetModuleInterface[] = "tessor-cli-net 1 " TESSOR_VERSION_TEXT;

extern "C" {
using NetInterfaceFn = const char* (*)();
// Never null; deleted by CloseHttpSourceFn.
using OpenHttpSourceFn = HttpSource* (*)(const HttpOptions* options);
using CloseHttpSourceFn = void (*)(HttpSource*);
}
inline constexpr char NetInterfaceSymbol[] = "TessorNetInterface";
inline constexpr char OpenHttpSourceSymbol[] = "TessorOpenHttpSource";
inline constexpr char CloseHttpSourceSymbol[] = "TessorCloseHttpSource";

struct HttpSourceDeleter {
    CloseHttpSourceFn close = nullptr;
    void operator()(HttpSource* source) const {
        if (source && close) close(source);
    }
};
using HttpSourcePtr = std::unique_ptr<HttpSource, HttpSourceDeleter>;

// Loads the module found beside the program; null with *error saying why when it is missing or of
// another build.
HttpSourcePtr OpenHttpSource(const HttpOptions& options, std::string* error);

}  // namespace tessor
