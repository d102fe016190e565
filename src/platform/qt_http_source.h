#pragma once
// The HttpSource port on QNetworkAccessManager for http:// and https://, and on the file system for
// file:// locations (a local update source, such as the one installed with the program).

#include <QNetworkAccessManager>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>

#include "lottery/ports.h"
#include "net/http_source.h"

namespace tessor {

struct HttpOptions {
    int noResponseMs = 30000;                      // how long a wait lasts before the user is asked
    // However the server trickles, one file takes no longer than this from the request to the body's end.
    int deadlineMs = 120000;
    std::int64_t maxBodyBytes = 16 * 1024 * 1024;  // a body beyond this ends there
    int maxRedirects = 5;
    QString userAgent;  // "Tessor/<version>" when empty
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

class QtHttpSource final : public HttpSource {
  public:
    explicit QtHttpSource(HttpOptions options = {});
    ~QtHttpSource() override;

    std::unique_ptr<HttpRequest> Get(const std::string& location) override;
    const HttpOptions& Options() const { return m_options; }
    // Requests read their options from here, so a change applies at once.
    void SetOptions(const HttpOptions& options) { m_options = options; }

  private:
    HttpOptions m_options;
    QNetworkAccessManager m_manager;  // one for the program's life
};

}  // namespace tessor
