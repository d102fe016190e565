#pragma once
// Long jobs on the command line: a progress bar on standard error (percentage and time left) once a job has
// run for a second, when standard error is a terminal and only then; and Ctrl-C, which asks the job to stop
// as the windowed program's Stop button does, so the command keeps what Stop keeps and exits 130.

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>

namespace tessor::cli {

// The exit status of a command stopped by Ctrl-C (128 + SIGINT), as shells expect.
inline constexpr int InterruptedStatus = 130;

class TerminalProgress {
  public:
    TerminalProgress();
    ~TerminalProgress();  // clears the bar
    // Any thread; draws at most ten times a second.
    void Update(int percent);
    void Clear();

  private:
    bool m_enabled;
    std::chrono::steady_clock::time_point m_start, m_lastDraw;
    std::mutex m_mutex;
    bool m_shown = false;
};

// From the first call on, Ctrl-C sets Interrupted() instead of ending the process (a second Ctrl-C ends it).
void CatchInterrupt();
bool Interrupted();

}  // namespace tessor::cli
