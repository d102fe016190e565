#pragma once
// The port through which update files are fetched: a GET of one location at a time, its status, and its
// body in pieces. Waits never last longer than the no-response time, so the caller can ask the user.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>

namespace tessor {

enum class HttpWait { Ready, NoResponse };

struct HttpFailure {
    enum class Kind { None, HostNotFound, Other };
    Kind kind = Kind::None;
    std::string text;  // the network layer's own description
};

class HttpRequest {
  public:
    virtual ~HttpRequest() = default;
    // Waits for the answer's status. NoResponse when nothing came within the no-response time; calling
    // again keeps waiting.
    virtual HttpWait WaitForStatus() = 0;
    // After WaitForStatus gave Ready: the HTTP status, or 0 when the request failed (Failure says why).
    virtual int Status() const = 0;
    virtual HttpFailure Failure() const = 0;
    // Reads up to into.size() bytes of the body, waiting for at least one. *count 0 with Ready: the body
    // has ended (completely, cut short, cancelled or over the size limit).
    virtual HttpWait Read(std::span<std::uint8_t> into, std::size_t* count) = 0;
    // Abandons the request; a wait in progress returns at once and the body ends.
    virtual void Cancel() = 0;
};

// A request that failed before anything was sent (a location no source can fetch): ready at once, with
// status 0, the reason as its failure and no body.
class FailedHttpRequest final : public HttpRequest {
  public:
    explicit FailedHttpRequest(std::string text) : m_text(std::move(text)) {}
    HttpWait WaitForStatus() override { return HttpWait::Ready; }
    int Status() const override { return 0; }
    HttpFailure Failure() const override { return {HttpFailure::Kind::Other, m_text}; }
    HttpWait Read(std::span<std::uint8_t>, std::size_t* count) override {
        *count = 0;
        return HttpWait::Ready;
    }
    void Cancel() override {}

  private:
    std::string m_text;
};

class HttpSource {
  public:
    virtual ~HttpSource() = default;
    // Starts a GET of an absolute location (http, https or file); never null.
    virtual std::unique_ptr<HttpRequest> Get(const std::string& location) = 0;
};

}  // namespace tessor
