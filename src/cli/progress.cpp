/*
 * Draws a throttled text progress bar on standard error and turns the first SIGINT into a flag
 * that jobs poll. Update and Clear share the shown state and last-draw time under one mutex. The
 * destructor clears any bar still on screen.
 */
#include "cli/progress.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>

namespace tessor::cli {

namespace {

volatile sig_atomic_t g_interrupted = 0;

void OnInterrupt(int) {
    g_interrupted = 1;
    // A second Ctrl-C is not waited for.
    ::signal(SIGINT, SIG_DFL);
}

}  // namespace

TerminalProgress::TerminalProgress()
    : m_enabled(::isatty(STDERR_FILENO) == 1), m_start(std::chrono::steady_clock::now()) {}

TerminalProgress::~TerminalProgress() {
    Clear();
}

void TerminalProgress::Update(int percent) {
    if (!m_enabled) return;
    using namespace std::chrono;
    const auto now = steady_clock::now();
    const std::lock_guard lock(m_mutex);
    // Jobs done within a second show nothing.
    if (now - m_start < seconds(1) || (m_shown && now - m_lastDraw < milliseconds(100))) return;
    m_lastDraw = now;
    m_shown = true;
    if (percent < 0) percent = 0;
    if (percent > 100) percent = 100;
    constexpr int Width = 30;
    // Integer division rounds down: at 50%, 15 of the 30 cells are filled, and at 3%, none are.
    const int filled = percent * Width / 100;
    const double elapsed = duration<double>(now - m_start).count();
    char left[32] = "--:--";
    if (percent > 0) {
        // Time left scales elapsed time by the share still to do. For example, 20 s elapsed at 25%
        // gives 20 × 75 / 25 = 60 s, shown as 1:00.
        const long seconds = static_cast<long>(elapsed * (100 - percent) / percent + 0.5);
        std::snprintf(left, sizeof left, "%ld:%02ld", seconds / 60, seconds % 60);
    }
    // The precisions cut the two fixed strings to filled '#' and the remaining '.'; \033[K erases
    // whatever a longer earlier line left behind.
    std::fprintf(stderr, "\r[%.*s%.*s] %3d%%  %s left\033[K", filled, "##############################",
                 Width - filled, "..............................", percent, left);
    std::fflush(stderr);
}

void TerminalProgress::Clear() {
    const std::lock_guard lock(m_mutex);
    if (!m_shown) return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    m_shown = false;
}

void CatchInterrupt() {
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
}

bool Interrupted() {
    return g_interrupted != 0;
}

}  // namespace tessor::cli
