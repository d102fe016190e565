#pragma once
// The single way a file is fetched from the update source (OpenRemoteFile), and reading its body with
// the no-response question.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "lottery/ports.h"
#include "net/http_source.h"

namespace tessor {

enum class RemoteOpen { Opened, NotFound, Failed };

// Why the last Open failed: the location, and the HTTP status or the network layer's own text.
struct RemoteFailure {
    std::string location;
    int status = 0;  // 404, another status the user chose not to retry, or 0 for a network failure
    HttpFailure::Kind kind = HttpFailure::Kind::None;
    std::string text;
};

class RemoteFiles {
  public:
    RemoteFiles(HttpSource& http, Prompt& prompt) : m_http(http), m_prompt(prompt) {}

    // GET of the location. 200 opens it; 404 says so and fails; another status asks whether to try
    // again; a network failure shows its own text (a host that cannot be found fails quietly).
    RemoteOpen Open(const std::string& location, std::unique_ptr<HttpRequest>* request);
    // Reads until `into` is full or the body ends; the number of bytes read. A long silence asks the
    // no-response question; choosing to exit cancels the request and sets ExitRequested. A body that
    // ended in a failure (cut off, over the download deadline) is reported and sets ReadFailed.
    std::size_t ReadFull(HttpRequest& request, std::span<std::uint8_t> into);
    // The whole body, at most maxBytes of it.
    std::vector<std::uint8_t> ReadAll(HttpRequest& request, std::size_t maxBytes);

    // Quiet: a 404 or a network failure is not shown but left in LastFailure, for the caller to say
    // what it means for the work in hand.
    void SetQuiet(bool quiet) { m_quiet = quiet; }
    const RemoteFailure& LastFailure() const { return m_failure; }

    // The user chose to leave the program while the server kept silent.
    bool ExitRequested() const { return m_exitRequested; }
    void ClearExitRequest() { m_exitRequested = false; }
    // The last body read ended in a failure rather than at its end.
    bool ReadFailed() const { return m_readFailed; }

  private:
    // The no-response question: true to keep waiting.
    bool KeepWaiting(HttpRequest& request);

    HttpSource& m_http;
    Prompt& m_prompt;
    bool m_exitRequested = false;
    bool m_readFailed = false;
    bool m_quiet = false;
    RemoteFailure m_failure;
};

}  // namespace tessor
