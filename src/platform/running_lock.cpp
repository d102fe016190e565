/*
 * Opens the executable read-only and holds a shared non-blocking flock on it for the object's
 * lifetime; IsHeld probes with an exclusive lock, which fails while any holder lives.
 */
#include "platform/running_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>

namespace tessor {

namespace {

int OpenForLock(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    return ::open(native.constData(), O_RDONLY | O_CLOEXEC);
}

}  // namespace

RunningLock::RunningLock(const QString& programPath) {
    const QString path = programPath.isEmpty() ? QCoreApplication::applicationFilePath() : programPath;
    m_fd = OpenForLock(path);
    if (m_fd < 0) return;
    // When the shared lock can't be taken, the descriptor is closed so that Held() reports false.
    if (::flock(m_fd, LOCK_SH | LOCK_NB) != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

RunningLock::~RunningLock() {
    if (m_fd >= 0) ::close(m_fd);
}

bool RunningLock::IsHeld(const QString& programPath) {
    const int fd = OpenForLock(programPath);
    if (fd < 0) return true;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

}  // namespace tessor
