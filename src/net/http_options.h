#pragma once
// How long and how much a download may take, shared by every HttpSource (the windowed program's and the
// command line's), read from the settings the user keeps.

#include <cstdint>
#include <string>

#include "lottery/ports.h"

namespace tessor {

struct HttpOptions {
    int noResponseMs = 30000;  // how long a wait lasts before the user is asked
    // However the server trickles, one file takes no longer than this from the request to the body's end.
    int deadlineMs = 120000;
    std::int64_t maxBodyBytes = 16 * 1024 * 1024;  // a body beyond this ends there
    int maxRedirects = 5;
    std::string userAgent;  // "Tessor/<version>" when empty
};

// Settings "Settings"/"DownloadDeadline": seconds one file may take in all (default 120). A value outside
// the range the settings window offers is still taken while it is under a day.
inline constexpr const char* DownloadDeadlineKey = "DownloadDeadline";
inline constexpr int DefaultDownloadDeadlineSeconds = 120;
inline constexpr int MinDownloadDeadlineSeconds = 10;
inline constexpr int MaxDownloadDeadlineSeconds = 3600;

// Settings "Settings"/"ServerTimeout" (seconds), "Settings"/"DownloadDeadline" (seconds) and
// "Settings"/"MaxDownloadKB"; defaults where unset.
HttpOptions HttpOptionsFrom(const SettingsStore& settings);

// "Tessor/<version>": what every download says it is.
std::string DefaultUserAgent();

}  // namespace tessor
