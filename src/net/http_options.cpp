/*
 * Builds the download limits from the user's settings, keeping each built-in default where a
 * setting is unset or out of range.
 */
#include "net/http_options.h"

namespace tessor {

namespace {
constexpr const char* Section = "Settings";
}  // namespace

HttpOptions HttpOptionsFrom(const SettingsStore& settings) {
    HttpOptions options;
    const int seconds = settings.GetInt(Section, "ServerTimeout", 30);
    // Zero, negative or day-long values keep the default: 45 gives 45000 ms, while 0 leaves 30000.
    if (seconds > 0 && seconds < 24 * 3600) options.noResponseMs = seconds * 1000;
    const int deadline = settings.GetInt(Section, DownloadDeadlineKey, DefaultDownloadDeadlineSeconds);
    if (deadline > 0 && deadline < 24 * 3600) options.deadlineMs = deadline * 1000;
    const int kb = settings.GetInt(Section, "MaxDownloadKB", 0);
    // Widened before multiplying so large counts cannot overflow int; 0 or less keeps the 16 MiB
    // default.
    if (kb > 0) options.maxBodyBytes = static_cast<std::int64_t>(kb) * 1024;
    return options;
}

std::string DefaultUserAgent() {
    return std::string("Tessor/") + TESSOR_VERSION_TEXT;
}

}  // namespace tessor
