#pragma once
// Finds a module of tessor-cli beside the program (the build tree) or in ../lib/tessor (an installation),
// loads it and checks that it belongs to this build.

#include <string>

namespace tessor {

// The module's handle, never unloaded; null with *error saying why.
void* LoadModule(const char* file, const char* interfaceSymbol, const char* interface, const char* purpose,
                 std::string* error);

}  // namespace tessor
