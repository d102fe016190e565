/*
 * Fetches files from the update source through HttpSource and reads their bodies, using Prompt for
 * the retry and no-response questions. Open sends a GET and waits for a status. It hands over the
 * request only on 200, and otherwise records why in m_failure. ReadFull and ReadAll then drain
 * that request. The exit request set by KeepWaiting persists: once set, Open fails at once and
 * every later wait ends without asking, until ClearExitRequest.
 */
#include "net/remote_files.h"

#include <fmt/printf.h>

#include "net/messages.h"

namespace tessor {

bool RemoteFiles::KeepWaiting(HttpRequest& request) {
    // After the user has chosen to exit, the question is not asked again.
    if (m_exitRequested) return false;
    if (m_prompt.Ask(msg::NoServerResponse, Buttons::YesNo, Icon::Question) == Answer::Yes) {
        m_exitRequested = true;
        request.Cancel();
        return false;
    }
    return true;
}

RemoteOpen RemoteFiles::Open(const std::string& location, std::unique_ptr<HttpRequest>* request) {
    // Cleared first, so on any failure the caller holds no request.
    request->reset();
    // After a success, LastFailure therefore shows status 0 with kind None.
    m_failure = {location, 0, HttpFailure::Kind::None, {}};
    // The loop repeats only after a Yes to the retry question.
    while (!m_exitRequested) {
        auto r = m_http.Get(location);
        bool answered = false;
        while (!answered) {
            if (r->WaitForStatus() == HttpWait::Ready)
                answered = true;
            else if (!KeepWaiting(*r))
                return RemoteOpen::Failed;
        }
        const int status = r->Status();
        if (status == 200) {
            *request = std::move(r);
            return RemoteOpen::Opened;
        }
        // Asked before the request is given up: a cancelled request no longer knows why it failed.
        const HttpFailure failure = status == 0 ? r->Failure() : HttpFailure{};
        r->Cancel();
        m_failure.status = status;
        if (status == 404) {
            if (!m_quiet) m_prompt.Tell(fmt::sprintf(msg::FileNotOnServer, location), Icon::Warning);
            return RemoteOpen::NotFound;
        }
        // Status 0 means a network failure. A host that cannot be found, or a failure with no
        // text, stays silent even when not quiet.
        if (status == 0) {
            m_failure.kind = failure.kind;
            m_failure.text = failure.text;
            if (!m_quiet && failure.kind != HttpFailure::Kind::HostNotFound && !failure.text.empty())
                m_prompt.Tell(failure.text, Icon::Warning);
            return RemoteOpen::Failed;
        }
        if (m_prompt.Ask(fmt::sprintf(msg::CouldNotOpenOnServer, location, static_cast<long>(status)),
                         Buttons::YesNo, Icon::Question) != Answer::Yes)
            return RemoteOpen::Failed;
    }
    return RemoteOpen::Failed;
}

std::size_t RemoteFiles::ReadFull(HttpRequest& request, std::span<std::uint8_t> into) {
    std::size_t done = 0;
    m_readFailed = false;
    while (done < into.size()) {
        std::size_t count = 0;
        // After a no-response, the same unfilled subspan is read again.
        if (request.Read(into.subspan(done), &count) == HttpWait::NoResponse) {
            if (!KeepWaiting(request)) break;
            continue;
        }
        // A zero count means the body ended; the failure kind tells a cut-off body from a complete
        // one.
        if (count == 0) {
            // The end of a body that was cut off is no end of the file.
            const HttpFailure failure = request.Failure();
            if (failure.kind != HttpFailure::Kind::None) {
                m_readFailed = true;
                if (!failure.text.empty()) m_prompt.Tell(failure.text, Icon::Warning);
            }
            break;
        }
        done += count;
    }
    return done;
}

std::vector<std::uint8_t> RemoteFiles::ReadAll(HttpRequest& request, std::size_t maxBytes) {
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[16384];
    while (bytes.size() < maxBytes) {
        // With maxBytes 20000, the first pass asks for 16384 bytes and the second for 3616.
        const std::size_t want = std::min(sizeof buffer, maxBytes - bytes.size());
        const std::size_t got = ReadFull(request, std::span(buffer, want));
        bytes.insert(bytes.end(), buffer, buffer + got);
        // A short read means the body ended, failed, or the user chose to exit.
        if (got < want || m_readFailed) break;
    }
    // The request is cancelled even when maxBytes stopped the loop with body left unread.
    request.Cancel();
    return bytes;
}

}  // namespace tessor
