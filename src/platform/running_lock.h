#pragma once
// Marks a program as running for as long as one of its processes lives, so that its uninstaller can refuse
// to remove it meanwhile. Linux has no exclusive open: the running program holds a shared advisory lock
// (flock) on its own executable, and a test for an exclusive lock on that file fails while any copy runs.
// The kernel drops the lock with the process, so a crash never leaves a stale mark behind.

#include <QString>

namespace tessor {

class RunningLock {
  public:
    // Holds the lock on the executable at programPath (by default the running program's own file).
    explicit RunningLock(const QString& programPath = {});
    ~RunningLock();
    RunningLock(const RunningLock&) = delete;
    RunningLock& operator=(const RunningLock&) = delete;

    bool Held() const { return m_fd >= 0; }

    // True when some process holds the lock of the program at programPath, or when the file cannot be
    // opened to find out (the safe answer for an uninstaller).
    static bool IsHeld(const QString& programPath);

  private:
    int m_fd = -1;
};

}  // namespace tessor
