#include "platform/qt_http_source.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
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

// A redirect stays on the server asked (and never goes from https down to http): the user chose the
// update source, not the servers it may point to.
bool SameServer(const QUrl& from, const QUrl& to) {
    const QString fromScheme = from.scheme().toLower(), toScheme = to.scheme().toLower();
    if (toScheme != QLatin1String("http") && toScheme != QLatin1String("https")) return false;
    if (fromScheme == QLatin1String("https") && toScheme != QLatin1String("https")) return false;
    return from.host().compare(to.host(), Qt::CaseInsensitive) == 0;
}

class NetworkRequest final : public HttpRequest {
  public:
    NetworkRequest(QNetworkAccessManager& manager, const QUrl& url, const HttpOptions& options)
        : m_manager(manager), m_options(options), m_url(url) {
        m_clock.start();
        Start(url);
    }
    ~NetworkRequest() override { Drop(); }

    HttpWait WaitForStatus() override {
        // The body has begun or the request is over: the status is final once redirects are behind.
        for (;;) {
            const HttpWait wait = Wait();
            if (wait != HttpWait::Ready || m_cancelled || m_expired || !FollowRedirect()) return wait;
        }
    }
    int Status() const override {
        if (m_cancelled || m_expired || !m_refusedRedirect.isEmpty()) return 0;
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        return status.isValid() ? status.toInt() : 0;
    }
    HttpFailure Failure() const override {
        HttpFailure failure;
        if (m_expired) {
            failure.kind = HttpFailure::Kind::Other;
            failure.text = QCoreApplication::translate("Tessor",
                                                       "The server did not send \"%1\" within %2 seconds. "
                                                       "Try again later.")
                               .arg(m_url.toString())
                               .arg(m_options.deadlineMs / 1000)
                               .toStdString();
            return failure;
        }
        if (!m_refusedRedirect.isEmpty()) {
            failure.kind = HttpFailure::Kind::Other;
            failure.text = QCoreApplication::translate("Tessor",
                                                       "The server sent the request for \"%1\" on to \"%2\", "
                                                       "another server. It was not followed.")
                               .arg(m_url.toString(), m_refusedRedirect)
                               .toStdString();
            return failure;
        }
        if (m_cancelled || m_reply->error() == QNetworkReply::NoError) return failure;
        failure.kind = m_reply->error() == QNetworkReply::HostNotFoundError ? HttpFailure::Kind::HostNotFound
                                                                            : HttpFailure::Kind::Other;
        failure.text = m_reply->errorString().toStdString();
        return failure;
    }
    HttpWait Read(std::span<std::uint8_t> into, std::size_t* count) override {
        *count = 0;
        if (m_cancelled || m_expired || into.empty()) return HttpWait::Ready;
        if (Wait() == HttpWait::NoResponse) return HttpWait::NoResponse;
        if (m_cancelled || m_expired) return HttpWait::Ready;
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
    void Start(const QUrl& url) {
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::UserAgentHeader,
                          QString::fromStdString(m_options.userAgent.empty() ? DefaultUserAgent()
                                                                             : m_options.userAgent));
        // Redirects are followed here, where their target can be checked (FollowRedirect).
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        m_reply = m_manager.get(request);
        m_current = url;
        // Only what is read is held: a server that sends fast cannot fill memory.
        m_reply->setReadBufferSize(64 * 1024);
    }
    void Drop() {
        if (!m_reply) return;
        if (!m_reply->isFinished()) m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    // A redirect is followed only on the server first asked (and never from https down to http): the
    // user chose the update source, not the servers it may point to. True when a new request began.
    bool FollowRedirect() {
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 301 && status != 302 && status != 303 && status != 307 && status != 308) return false;
        const QUrl to = m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (to.isEmpty() || m_redirects >= m_options.maxRedirects) return false;
        const QUrl target = m_current.resolved(to);
        if (!SameServer(m_url, target)) {
            m_refusedRedirect = target.toString();
            m_reply->abort();
            return false;
        }
        ++m_redirects;
        Drop();
        Start(target);
        return true;
    }
    // Waits for the status or the next bytes: no longer than the no-response time, and never past the
    // file's deadline, which ends the request (Ready, with the deadline as its failure).
    HttpWait Wait() {
        const auto ready = [this] {
            return m_cancelled || m_reply->isFinished() || m_reply->bytesAvailable() > 0;
        };
        const qint64 left = m_options.deadlineMs - m_clock.elapsed();
        if (left <= 0) return Expire();
        // A wait cut short by the deadline ends at the deadline, however early the timer fires.
        const bool untilDeadline = left <= m_options.noResponseMs;
        const int waitMs = static_cast<int>(std::min<qint64>(m_options.noResponseMs, left));
        if (WaitFor(m_reply, waitMs, ready)) {
            // A server that trickles is as good as a silent one once the deadline has passed.
            if (!m_reply->isFinished() && m_clock.elapsed() >= m_options.deadlineMs) return Expire();
            return HttpWait::Ready;
        }
        return untilDeadline || m_clock.elapsed() >= m_options.deadlineMs ? Expire() : HttpWait::NoResponse;
    }
    HttpWait Expire() {
        if (!m_cancelled && !m_expired) {
            m_expired = true;
            if (m_reply && !m_reply->isFinished()) m_reply->abort();
        }
        return HttpWait::Ready;
    }

    QNetworkAccessManager& m_manager;
    const HttpOptions& m_options;
    QUrl m_url;      // as asked
    QUrl m_current;  // after the redirects followed
    int m_redirects = 0;
    QElapsedTimer m_clock;
    QPointer<QNetworkReply> m_reply;
    QString m_refusedRedirect;
    bool m_cancelled = false;
    bool m_expired = false;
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

}  // namespace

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
    return std::make_unique<FailedHttpRequest>(
        QCoreApplication::translate("Tessor", "\"%1\" is not an http, https or file location.")
            .arg(QString::fromStdString(location))
            .toStdString());
}

}  // namespace tessor
