#pragma once
// The population count of the hot loops. The program is built for the plain x86-64 baseline, where a
// popcount is a library call; most processors have an instruction for it. Each hot loop is written once
// and run through WithPopcount, which runs it as a copy built for the instruction when the processor has
// it, or as the portable code otherwise. The choice is made here and nowhere else.
//
// TESSOR_PORTABLE_POPCOUNT set to anything but "0" (or ForcePortablePopcount) keeps the portable code
// on any processor, so the tests cover both.

#include <atomic>
#include <bit>
#include <cstdint>

namespace tessor {

namespace popcount_detail {
// -1 until chosen, then 1 for the instruction and 0 for the portable code.
extern std::atomic<int> path;
int Choose();

#if defined(__x86_64__) && defined(__GNUC__)
// Everything the loop calls is inlined here, so the counts inside become the instruction.
template <class Kernel>
[[gnu::target("popcnt"), gnu::flatten]] inline decltype(auto) RunWithInstruction(Kernel& kernel) {
    return kernel();
}
#else
template <class Kernel>
inline decltype(auto) RunWithInstruction(Kernel& kernel) {
    return kernel();
}
#endif
// The same, held out of line and never built for the instruction.
template <class Kernel>
[[gnu::noinline]] decltype(auto) RunPortable(Kernel& kernel) {
    return kernel();
}
}  // namespace popcount_detail

// Whether the hot loops use the instruction (checked once, then a load).
inline bool PopcountInstruction() {
    const int p = popcount_detail::path.load(std::memory_order_relaxed);
    return (p < 0 ? popcount_detail::Choose() : p) != 0;
}

// true: the portable code from now on; false: the processor decides again. Not while loops run.
void ForcePortablePopcount(bool portable);

// Runs kernel() (no arguments) as the copy built for the instruction or as the portable one.
template <class Kernel>
decltype(auto) WithPopcount(Kernel&& kernel) {
    return PopcountInstruction() ? popcount_detail::RunWithInstruction(kernel)
                                 : popcount_detail::RunPortable(kernel);
}

}  // namespace tessor
