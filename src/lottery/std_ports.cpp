/*
 * Supplies the system clock. Now reads the calendar time and splits it into local date and time
 * fields, and TickMs counts milliseconds on the monotonic steady clock.
 */
#include "lottery/std_ports.h"

#include <chrono>
#include <ctime>

namespace tessor {

LocalDateTime SystemClock::Now() const {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm counts years from 1900 and months from 0, so both are shifted to calendar values.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::uint64_t SystemClock::TickMs() const {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

}  // namespace tessor
