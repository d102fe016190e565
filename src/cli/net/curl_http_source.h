#pragma once
// The HttpSource port of the command line on libcurl for http:// and https://, and on the file system for
// file:// locations. It behaves as the windowed program's network port: waits end after the no-response
// time, a file ends at its deadline, redirects stay on the server asked (never from https down to http),
// a body ends at the size bound, and the same texts say why a download failed.

#include <memory>
#include <string>

#include "net/http_options.h"
#include "net/http_source.h"

namespace tessor {

class CurlHttpSource final : public HttpSource {
  public:
    explicit CurlHttpSource(HttpOptions options = {});
    ~CurlHttpSource() override;

    std::unique_ptr<HttpRequest> Get(const std::string& location) override;
    const HttpOptions& Options() const { return m_options; }

  private:
    HttpOptions m_options;
};

}  // namespace tessor
