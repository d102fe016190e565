#pragma once
// The HttpSource port on QNetworkAccessManager for http:// and https://, and on the file system for
// file:// locations (a local update source, such as the one installed with the program).

#include <QNetworkAccessManager>
#include <QString>

#include <memory>
#include <string>

#include "lottery/ports.h"
#include "net/http_options.h"
#include "net/http_source.h"

namespace tessor {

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
