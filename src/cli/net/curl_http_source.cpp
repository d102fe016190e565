#include "cli/net/curl_http_source.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>

#include <fmt/printf.h>

#include "net/messages.h"

namespace tessor {

namespace {

using Clock = std::chrono::steady_clock;

// Bytes held for the reader before the transfer pauses: a server that sends fast cannot fill memory.
constexpr std::size_t ReadBufferBytes = 64 * 1024;

// Lowers ASCII letters byte by byte, passing each through unsigned char so bytes above 0x7F reach
// tolower without undefined behaviour; used to compare schemes and host names without regard to
// case.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A location taken apart by libcurl; empty parts where it has none.
struct UrlParts {
    bool valid = false;
    std::string scheme, host, path, normalised;
};

UrlParts PartsOf(const std::string& location, const std::string& base = {}) {
    UrlParts parts;
    CURLU* url = curl_url();
    if (!url) return parts;
    bool ok = true;
    if (!base.empty()) ok = curl_url_set(url, CURLUPART_URL, base.c_str(), 0) == CURLUE_OK;
    if (ok)
        ok = curl_url_set(url, CURLUPART_URL, location.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
    if (ok) {
        parts.valid = true;
        // A part is copied only when libcurl returns it; the text libcurl allocated is freed
        // either way.
        const auto get = [&](CURLUPart part, std::string* out, unsigned flags) {
            char* text = nullptr;
            if (curl_url_get(url, part, &text, flags) == CURLUE_OK && text) *out = text;
            curl_free(text);
        };
        get(CURLUPART_SCHEME, &parts.scheme, 0);
        get(CURLUPART_HOST, &parts.host, 0);
        get(CURLUPART_PATH, &parts.path, CURLU_URLDECODE);
        get(CURLUPART_URL, &parts.normalised, 0);
        // Only the scheme is lowered here; hosts are lowered when SameServer compares them.
        parts.scheme = Lower(parts.scheme);
    }
    curl_url_cleanup(url);
    return parts;
}

// A redirect stays on the server asked (and never goes from https down to http): the user chose the
// update source, not the servers it may point to.
bool SameServer(const UrlParts& from, const UrlParts& to) {
    if (to.scheme != "http" && to.scheme != "https") return false;
    if (from.scheme == "https" && to.scheme != "https") return false;
    return Lower(from.host) == Lower(to.host);
}

// curl_global_init must run once per process before handles are made; call_once keeps sources
// built on different threads from running it twice.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One GET on libcurl's multi interface, pumped on the caller's thread inside Wait. All of its
// state lives in the fields below, and Start resets the per-response part for each hop of a
// redirect chain.
class CurlRequest final : public HttpRequest {
  public:
    // m_url keeps the location as asked, for the messages and the same-server test. m_started is
    // set only here, so the deadline covers all redirect hops together.
    CurlRequest(const std::string& location, const HttpOptions& options)
        : m_options(options), m_url(location), m_started(Clock::now()) {
        // Made before Start, which adds the easy handle to it and marks the request finished with
        // CURLE_OUT_OF_MEMORY when either handle is missing.
        m_multi = curl_multi_init();
        Start(location);
    }
    // Drop takes the easy handle out of the multi handle before cleaning it up, so the multi
    // handle is cleaned up last.
    ~CurlRequest() override {
        Drop();
        if (m_multi) curl_multi_cleanup(m_multi);
    }

    // Loops once per redirect hop: each status that FollowRedirect turns into a new request is
    // waited for again. It returns on NoResponse, on cancellation or expiry, or on a status that
    // is not a followed redirect, including a refused one.
    HttpWait WaitForStatus() override {
        for (;;) {
            const HttpWait wait = Wait([this] { return m_cancelled || m_finished || m_headersDone; });
            if (wait != HttpWait::Ready || m_cancelled || m_expired || !FollowRedirect()) return wait;
        }
    }
    // Reads 0 whenever there is no usable answer: cancelled, past the deadline, redirect refused,
    // or no final header block yet. A 3xx left unfollowed because the redirect limit was reached
    // is reported as its code.
    int Status() const override {
        if (m_cancelled || m_expired || !m_refusedRedirect.empty() || !m_headersDone) return 0;
        return static_cast<int>(m_status);
    }
    // Checks run in order: the deadline, then a refused redirect, then libcurl's result. A
    // cancelled or unfinished request, or one that ended with CURLE_OK, gets the default failure.
    // libcurl's detailed error-buffer text is preferred over the generic text for the code.
    HttpFailure Failure() const override {
        HttpFailure failure;
        if (m_expired) {
            failure.kind = HttpFailure::Kind::Other;
            // deadlineMs / 1000 gives whole seconds, so 90500 ms is shown as 90.
            failure.text = fmt::sprintf(msg::DownloadDeadlinePassed, m_url, m_options.deadlineMs / 1000);
            return failure;
        }
        if (!m_refusedRedirect.empty()) {
            failure.kind = HttpFailure::Kind::Other;
            failure.text = fmt::sprintf(msg::RedirectNotFollowed, m_url, m_refusedRedirect);
            return failure;
        }
        if (m_cancelled || !m_finished || m_result == CURLE_OK) return failure;
        failure.kind = m_result == CURLE_COULDNT_RESOLVE_HOST ? HttpFailure::Kind::HostNotFound
                                                              : HttpFailure::Kind::Other;
        failure.text = m_error[0] ? m_error : curl_easy_strerror(m_result);
        return failure;
    }
    // Returns Ready with *count 0 at the end of the body: finished, cancelled, expired or over the
    // size bound. It returns NoResponse only when no byte arrived within the no-response time.
    HttpWait Read(std::span<std::uint8_t> into, std::size_t* count) override {
        *count = 0;
        if (m_cancelled || m_expired || into.empty()) return HttpWait::Ready;
        // Wakes as soon as any bytes are buffered, so a count smaller than into.size() is normal.
        if (Wait([this] { return m_cancelled || m_finished || Pending() > 0; }) == HttpWait::NoResponse)
            return HttpWait::NoResponse;
        if (m_cancelled || m_expired) return HttpWait::Ready;
        // Example: with maxBodyBytes 100 and 90 already delivered, room is 10, so at most 10 bytes
        // are copied now; the next call finds room 0 and cancels.
        const std::int64_t room = m_options.maxBodyBytes - m_delivered;
        if (room <= 0) {
            Cancel();  // over the size limit: the body ends here
            return HttpWait::Ready;
        }
        const std::size_t want = static_cast<std::size_t>(
            std::min<std::int64_t>(room, static_cast<std::int64_t>(std::min(into.size(), Pending()))));
        std::memcpy(into.data(), m_buffer.data() + m_offset, want);
        m_offset += want;
        m_delivered += static_cast<std::int64_t>(want);
        *count = want;
        // Clearing the drained buffer keeps m_offset from growing and saves OnBody an erase.
        if (Pending() == 0) {
            m_buffer.clear();
            m_offset = 0;
        }
        // Resumes the transfer that OnBody paused, only once the reader has made room below the 64
        // KiB mark; resuming while it is still full would only pause it again.
        if (m_paused && Pending() < ReadBufferBytes && m_easy) {
            m_paused = false;
            curl_easy_pause(m_easy, CURLPAUSE_CONT);
        }
        return HttpWait::Ready;
    }
    // Drops the handle at once; from then on Status reads 0 and Read gives no bytes.
    void Cancel() override {
        m_cancelled = true;
        Drop();
    }

  private:
    // Bytes in m_buffer not yet handed to the reader; m_offset marks where the next Read copies
    // from.
    std::size_t Pending() const { return m_buffer.size() - m_offset; }

    // Resets every per-response field so the next hop starts clean; m_redirects, m_started, m_url
    // and m_refusedRedirect carry across hops.
    void Start(const std::string& location) {
        m_current = location;
        m_headersDone = m_finished = m_paused = false;
        m_status = 0;
        m_result = CURLE_OK;
        m_error[0] = 0;
        m_buffer.clear();
        m_offset = 0;
        m_easy = curl_easy_init();
        if (!m_easy || !m_multi) {
            m_finished = true;
            m_result = CURLE_OUT_OF_MEMORY;
            return;
        }
        // The adjacent literals join at compile time into "Tessor/" followed by the version text.
        // libcurl copies string options when they are set, so agent may go out of scope after this
        // function.
        const std::string agent = m_options.userAgent.empty() ? "Tessor/" TESSOR_VERSION_TEXT : m_options.userAgent;
        curl_easy_setopt(m_easy, CURLOPT_URL, location.c_str());
        curl_easy_setopt(m_easy, CURLOPT_USERAGENT, agent.c_str());
        // Only http and https may be fetched, on the first hop or after any redirect.
        curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are followed here, where their target can be checked (FollowRedirect).
        curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 0L);
        // Keeps libcurl from using signals for its timeouts in this process.
        curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
        // An empty string offers every encoding this libcurl build can decode, and the body
        // arrives decoded; maxBodyBytes therefore bounds the decoded bytes.
        curl_easy_setopt(m_easy, CURLOPT_ACCEPT_ENCODING, "");
        // libcurl writes its detailed message here. Start clears the first byte for each hop, so
        // Failure shows only text from the current hop.
        curl_easy_setopt(m_easy, CURLOPT_ERRORBUFFER, m_error);
        curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &CurlRequest::OnBody);
        curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(m_easy, CURLOPT_HEADERFUNCTION, &CurlRequest::OnHeader);
        curl_easy_setopt(m_easy, CURLOPT_HEADERDATA, this);
        // Adding the handle starts no I/O; the transfer moves only inside Pump's
        // curl_multi_perform calls.
        curl_multi_add_handle(m_multi, m_easy);
    }
    void Drop() {
        if (!m_easy) return;
        curl_multi_remove_handle(m_multi, m_easy);
        curl_easy_cleanup(m_easy);
        m_easy = nullptr;
    }

    // libcurl calls this once per header line, including each status line and the blank line that
    // ends each block.
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
        auto* request = static_cast<CurlRequest*>(self);
        const std::size_t bytes = size * count;
        // The blank line ends a header block; an interim (1xx) answer is followed by the real one.
        if (bytes <= 2 && (bytes == 0 || data[0] == '\r' || data[0] == '\n')) {
            long status = 0;
            curl_easy_getinfo(request->m_easy, CURLINFO_RESPONSE_CODE, &status);
            if (status >= 200) {
                request->m_status = status;
                request->m_headersDone = true;
            }
        }
        // Returning fewer bytes than were given would make libcurl abort the transfer.
        return bytes;
    }
    // Takes or refuses each chunk whole, since libcurl treats a partial return as an error.
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self) {
        auto* request = static_cast<CurlRequest*>(self);
        // With 64 KiB already unread, returning CURL_WRITEFUNC_PAUSE pauses the transfer, and
        // libcurl delivers the same chunk again after Read resumes it.
        if (request->Pending() >= ReadBufferBytes) {
            request->m_paused = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        // Bytes already read are erased before appending, so m_buffer holds only unread data; one
        // large chunk can still take it past ReadBufferBytes.
        if (request->m_offset > 0) {
            request->m_buffer.erase(0, request->m_offset);
            request->m_offset = 0;
        }
        request->m_buffer.append(data, size * count);
        return size * count;
    }

    // Drives the transfer until `ready` holds or waitMs pass; false when they passed.
    template <typename Ready>
    bool Pump(int waitMs, Ready ready) {
        // ready is tested after every perform, even when the handle is gone or finished, so a
        // condition that already holds returns true without any wait.
        const auto until = Clock::now() + std::chrono::milliseconds(waitMs);
        for (;;) {
            if (m_easy && !m_finished) {
                int running = 0;
                curl_multi_perform(m_multi, &running);
                int left = 0;
                // Drains every queued message; only the DONE message for the current easy handle
                // counts, and it also fixes the status when no blank header line was seen.
                while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
                    if (message->msg == CURLMSG_DONE && message->easy_handle == m_easy) {
                        m_finished = true;
                        m_result = message->data.result;
                        // m_headersDone is set only when libcurl knows a response code, so a
                        // transfer that failed before any answer keeps reporting status 0.
                        if (!m_headersDone && m_result == CURLE_OK) {
                            curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &m_status);
                            m_headersDone = m_status > 0;
                        }
                    }
                }
            }
            if (ready()) return true;
            const auto now = Clock::now();
            if (now >= until) return false;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count();
            // Paused for the reader, the transfer has nothing to wait for but the time.
            curl_multi_poll(m_multi, nullptr, 0, static_cast<int>(std::clamp<long long>(left, 1, 100)), nullptr);
        }
    }

    // Waits for the status or the next bytes: no longer than the no-response time, and never past the
    // file's deadline, which ends the request (Ready, with the deadline as its failure).
    template <typename Ready>
    HttpWait Wait(Ready ready) {
        // Measured from construction, so every redirect hop and every Read draws on the same
        // deadline.
        const auto elapsed = [this] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_started).count();
        };
        const long long left = m_options.deadlineMs - elapsed();
        if (left <= 0) return Expire();
        // When less than one no-response time remains, running out of time counts as the deadline
        // rather than silence. With a deadline of 60000 ms, 55000 ms elapsed and noResponseMs
        // 10000, the wait is 5000 ms and ends in Expire, not NoResponse.
        const bool untilDeadline = left <= m_options.noResponseMs;
        const int waitMs = static_cast<int>(std::min<long long>(m_options.noResponseMs, left));
        if (Pump(waitMs, ready)) {
            // A server that trickles is as good as a silent one once the deadline has passed.
            if (!m_finished && elapsed() >= m_options.deadlineMs) return Expire();
            return HttpWait::Ready;
        }
        return untilDeadline || elapsed() >= m_options.deadlineMs ? Expire() : HttpWait::NoResponse;
    }
    // Marks the request expired once and drops the handle. It returns Ready so callers go on to
    // Status and Failure, which report the deadline; a cancelled request stays reported as
    // cancelled.
    HttpWait Expire() {
        if (!m_cancelled && !m_expired) {
            m_expired = true;
            Drop();
        }
        return HttpWait::Ready;
    }

    // True when a new request began on the redirect's target.
    bool FollowRedirect() {
        // Follows only a final status that is one of the five redirect codes; any other status
        // ends WaitForStatus's loop.
        if (!m_headersDone) return false;
        if (m_status != 301 && m_status != 302 && m_status != 303 && m_status != 307 && m_status != 308)
            return false;
        char* to = nullptr;
        // libcurl still works out the redirect target with FOLLOWLOCATION off. The text belongs to
        // the handle and is used before Drop frees it.
        curl_easy_getinfo(m_easy, CURLINFO_REDIRECT_URL, &to);
        // Once maxRedirects hops are used, the 3xx stays as the answer and no failure text is set.
        if (!to || !*to || m_redirects >= m_options.maxRedirects) return false;
        // Resolved against m_current, the location of this hop, so a relative target lands on the
        // server that sent it.
        const UrlParts target = PartsOf(to, m_current);
        if (!target.valid) return false;
        // Compared with the location first asked, not the current hop, so a chain cannot move from
        // server to server step by step.
        if (!SameServer(PartsOf(m_url), target)) {
            m_refusedRedirect = target.normalised;
            Drop();
            return false;
        }
        ++m_redirects;
        const std::string next = target.normalised;
        Drop();
        // Start clears m_headersDone, so the loop in WaitForStatus waits for the new answer.
        Start(next);
        return true;
    }

    // A reference into the source's options: the source must outlive every request it hands out.
    const HttpOptions& m_options;
    std::string m_url;      // as asked
    std::string m_current;  // after the redirects followed
    Clock::time_point m_started;
    CURLM* m_multi = nullptr;
    CURL* m_easy = nullptr;
    // Filled by libcurl through CURLOPT_ERRORBUFFER; m_error[0] stays 0 when libcurl wrote
    // nothing.
    char m_error[CURL_ERROR_SIZE] = {};
    std::string m_buffer;
    std::size_t m_offset = 0;
    long m_status = 0;
    CURLcode m_result = CURLE_OK;
    bool m_headersDone = false, m_finished = false, m_paused = false;
    bool m_cancelled = false, m_expired = false;
    int m_redirects = 0;
    std::string m_refusedRedirect;
    // Bytes handed to the reader over all Read calls, checked against maxBodyBytes.
    std::int64_t m_delivered = 0;
};

// A file of a local source: 200 when it can be read, 404 when it is not there.
class FileRequest final : public HttpRequest {
  public:
    // A path that is not a regular file, or whose type cannot be read, gets status 404 with no
    // failure text. A file that exists but cannot be opened keeps status 0 and carries the
    // system's error text.
    FileRequest(const std::string& path, const HttpOptions& options) : m_options(options) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            m_status = 404;
            return;
        }
        m_file.open(path, std::ios::binary);
        if (m_file)
            m_status = 200;
        else
            m_failure = {HttpFailure::Kind::Other, std::strerror(errno)};
    }
    // Everything is settled in the constructor, so there is nothing to wait for.
    HttpWait WaitForStatus() override { return HttpWait::Ready; }
    int Status() const override { return m_status; }
    HttpFailure Failure() const override { return m_failure; }
    // Reads at most maxBodyBytes over the whole file. Past that bound, or at end of file, it
    // returns Ready with *count 0, which ends the body; it never returns NoResponse.
    HttpWait Read(std::span<std::uint8_t> into, std::size_t* count) override {
        *count = 0;
        if (!m_file.is_open()) return HttpWait::Ready;
        const std::int64_t room = m_options.maxBodyBytes - m_read;
        const auto want = static_cast<std::streamsize>(
            std::min<std::int64_t>(static_cast<std::int64_t>(into.size()), std::max<std::int64_t>(room, 0)));
        if (want <= 0) return HttpWait::Ready;
        m_file.read(reinterpret_cast<char*>(into.data()), want);
        const std::streamsize got = m_file.gcount();
        if (got > 0) {
            *count = static_cast<std::size_t>(got);
            m_read += got;
        }
        return HttpWait::Ready;
    }
    // After closing, every Read returns no bytes.
    void Cancel() override { m_file.close(); }

  private:
    std::ifstream m_file;
    const HttpOptions& m_options;
    std::int64_t m_read = 0;
    int m_status = 0;
    HttpFailure m_failure;
};

}  // namespace

// Runs libcurl's process-wide init before any request can be made from this source.
CurlHttpSource::CurlHttpSource(HttpOptions options) : m_options(std::move(options)) {
    GlobalInit();
}

CurlHttpSource::~CurlHttpSource() = default;

std::unique_ptr<HttpRequest> CurlHttpSource::Get(const std::string& location) {
    const UrlParts url = PartsOf(location);
    if (url.valid && url.scheme == "file" && url.host.empty())
        return std::make_unique<FileRequest>(url.path, m_options);
    if (url.valid && (url.scheme == "http" || url.scheme == "https") && !url.host.empty())
        return std::make_unique<CurlRequest>(location, m_options);
    return std::make_unique<FailedHttpRequest>(fmt::sprintf(msg::NotADownloadLocation, location));
}

}  // namespace tessor
