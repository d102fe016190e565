/*
 * Picks whether the hot loops run the copy built for the processor's popcount instruction and
 * stores 1 or 0 in the shared path flag that PopcountInstruction reads. The environment variable
 * or ForcePortablePopcount(true) holds it at the portable code.
 */
#include "lottery/popcount.h"

#include <cstdlib>
#include <cstring>

namespace tessor {
namespace popcount_detail {

constinit std::atomic<int> path{-1};

namespace {
bool PortableAsked() {
    const char* value = std::getenv("TESSOR_PORTABLE_POPCOUNT");
    // A variable that is set but empty, or set to "0", does not count as asking.
    return value && *value && std::strcmp(value, "0") != 0;
}

bool ProcessorHasPopcount() {
#if defined(__x86_64__) && defined(__GNUC__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("popcnt");
#else
    return false;
#endif
}
}  // namespace

int Choose() {
    const int chosen = !PortableAsked() && ProcessorHasPopcount() ? 1 : 0;
    path.store(chosen, std::memory_order_relaxed);
    return chosen;
}

}  // namespace popcount_detail

void ForcePortablePopcount(bool portable) {
    if (portable)
        popcount_detail::path.store(0, std::memory_order_relaxed);
    else
        popcount_detail::Choose();
}

}  // namespace tessor
