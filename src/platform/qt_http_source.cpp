#include "platform/qt_http_source.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstring>

namespace tessor {

namespace {

constexpr const char* Section = "Settings";

// Runs the event loop until `ready` holds or the wait time passes; false when it passed. The interface
// stays live meanwhile; abort() of the reply ends the wait through `finished`.
template <typename Ready>
bool WaitFor(QNetworkReply* reply, int waitMs, Ready ready) {
    if (ready()) return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QObject::destroyed, &loop, &QEventLoop::quit);
    timer.start(waitMs);
    while (!ready() && !timedOut) loop.exec();
    return !timedOut;
}

class NetworkRequest final : public HttpRequest {
  public:
    NetworkRequest(QNetworkAccessManager& manager, const QUrl& url, const HttpOptions& options)
        : m_options(options) {
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::UserAgentHeader,
                          options.userAgent.isEmpty() ? QStringLiteral("Tessor/%1").arg(TESSOR_VERSION_TEXT)
                                                      : options.userAgent);
        // Redirects may move between servers but never from https down to http.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(options.maxRedirects);
        m_reply = manager.get(request);
        // Only what is read is held: a server that sends fast cannot fill memory.
        m_reply->setReadBufferSize(64 * 1024);
    }
    ~NetworkRequest() override {
        if (m_reply) {
            if (!m_reply->isFinished()) m_reply->abort();
            m_reply->deleteLater();
        }
    }

    HttpWait WaitForStatus() override {
        // The body has begun or the request is over: the status is final (redirects are behind).
        const bool answered = WaitFor(m_reply, m_options.noResponseMs, [this] {
            return m_cancelled || m_reply->isFinished() || m_reply->bytesAvailable() > 0;
        });
        return answered ? HttpWait::Ready : HttpWait::NoResponse;
    }
    int Status() const override {
        if (m_cancelled) return 0;
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        return status.isValid() ? status.toInt() : 0;
    }
    HttpFailure Failure() const override {
        HttpFailure failure;
        if (m_cancelled || m_reply->error() == QNetworkReply::NoError) return failure;
        failure.kind = m_reply->error() == QNetworkReply::HostNotFoundError ? HttpFailure::Kind::HostNotFound
                                                                            : HttpFailure::Kind::Other;
        failure.text = m_reply->errorString().toStdString();
        return failure;
    }
    HttpWait Read(std::span<std::uint8_t> into, std::size_t* count) override {
        *count = 0;
        if (m_cancelled || into.empty()) return HttpWait::Ready;
        const bool ready = WaitFor(m_reply, m_options.noResponseMs, [this] {
            return m_cancelled || m_reply->isFinished() || m_reply->bytesAvailable() > 0;
        });
        if (!ready) return HttpWait::NoResponse;
        if (m_cancelled) return HttpWait::Ready;
        const std::int64_t room = m_options.maxBodyBytes - m_delivered;
        if (room <= 0) {
            Cancel();  // over the size limit: the body ends here
            return HttpWait::Ready;
        }
        const qint64 want = std::min<qint64>(static_cast<qint64>(into.size()), room);
        const qint64 got = m_reply->read(reinterpret_cast<char*>(into.data()), want);
        if (got > 0) {
            *count = static_cast<std::size_t>(got);
            m_delivered += got;
        }
        return HttpWait::Ready;
    }
    void Cancel() override {
        m_cancelled = true;
        if (m_reply && !m_reply->isFinished()) m_reply->abort();
    }

  private:
    const HttpOptions& m_options;
    QPointer<QNetworkReply> m_reply;
    bool m_cancelled = false;
    std::int64_t m_delivered = 0;
};

// A file of a local source: 200 when it can be read, 404 when it is not there.
class FileRequest final : public HttpRequest {
  public:
    FileRequest(const QString& path, const HttpOptions& options) : m_file(path), m_options(options) {
        const QFileInfo info(path);
        if (!info.exists() || !info.isFile())
            m_status = 404;
        else if (m_file.open(QIODevice::ReadOnly))
            m_status = 200;
        else
            m_failure = {HttpFailure::Kind::Other, m_file.errorString().toStdString()};
    }
    HttpWait WaitForStatus() override { return HttpWait::Ready; }
    int Status() const override { return m_status; }
    HttpFailure Failure() const override { return m_failure; }
    HttpWait Read(std::span<std::uint8_t> into, std::size_t* count) override {
        *count = 0;
        if (!m_file.isOpen()) return HttpWait::Ready;
        const std::int64_t room = m_options.maxBodyBytes - m_file.pos();
        const qint64 want =
            std::min<qint64>(static_cast<qint64>(into.size()), std::max<std::int64_t>(room, 0));
        const qint64 got = want > 0 ? m_file.read(reinterpret_cast<char*>(into.data()), want) : 0;
        if (got > 0) *count = static_cast<std::size_t>(got);
        return HttpWait::Ready;
    }
    void Cancel() override { m_file.close(); }

  private:
    QFile m_file;
    const HttpOptions& m_options;
    int m_status = 0;
    HttpFailure m_failure;
};

class FailedRequest final : public HttpRequest {
  public:
    explicit FailedRequest(std::string text) : m_text(std::move(text)) {}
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

}  // namespace

HttpOptions HttpOptionsFrom(const SettingsStore& settings) {
    HttpOptions options;
    const int seconds = settings.GetInt(Section, "ServerTimeout", 30);
    if (seconds > 0) options.noResponseMs = seconds * 1000;
    const int kb = settings.GetInt(Section, "MaxDownloadKB", 0);
    if (kb > 0) options.maxBodyBytes = static_cast<std::int64_t>(kb) * 1024;
    return options;
}

QtHttpSource::QtHttpSource(HttpOptions options) : m_options(std::move(options)) {}

QtHttpSource::~QtHttpSource() = default;

std::unique_ptr<HttpRequest> QtHttpSource::Get(const std::string& location) {
    const QUrl url(QString::fromStdString(location), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && scheme == QLatin1String("file") && url.host().isEmpty())
        return std::make_unique<FileRequest>(url.toLocalFile(), m_options);
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
        !url.host().isEmpty())
        return std::make_unique<NetworkRequest>(m_manager, url, m_options);
    return std::make_unique<FailedRequest>(
        QCoreApplication::translate("Tessor", "\"%1\" is not an http, https or file location.")
            .arg(QString::fromStdString(location))
            .toStdString());
}

}  // namespace tessor
