/*
 * Draws a throttled progress line on a terminal and lets Ctrl+C end the process without leaving
 * that line behind. The work calls the callback from keepGoing(), which leads to draw(); clear()
 * wipes the line before other output. What is drawn is mirrored in file-level flags, since a
 * signal handler is passed no object. HoldInterrupts() switches the handler from exiting to
 * recording, and InterruptHeld() reads that record.
 */
#include "cli/TerminalProgress.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>

#include <unistd.h>

namespace {

constexpr char kClearLine[] = "\r\033[K";
constexpr int kBarCells = 30;
constexpr auto kRedrawEvery = std::chrono::milliseconds(100);

// What the signal handler needs to know, the one place a handler can find it: where the line is
// drawn, whether it is shown, whether an interrupt must wait.
volatile sig_atomic_t lineFd = -1;
volatile sig_atomic_t lineShown = 0;
volatile sig_atomic_t holding = 0;
volatile sig_atomic_t heldInterrupt = 0;

void WriteAll(int fd, const char* bytes, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        // A terminal that takes no more is no reason to stop the work.
        if (written <= 0)
            return;
        bytes += written;
        size -= static_cast<size_t>(written);
    }
}

extern "C" void OnInterrupt(int)
{
    if (holding) {
        heldInterrupt = 1;
        return;
    }
    // _exit runs no destructors and flushes no stdio buffers, so the line has to be wiped here.
    if (lineShown)
        WriteAll(lineFd, kClearLine, sizeof kClearLine - 1);
    ::_exit(kInterruptedExit);
}

}  // namespace

TerminalProgress::TerminalProgress(int fd, Clock::duration delay)
    : fd_(fd), terminal_(::isatty(fd) == 1), start_(Clock::now()), nextDraw_(start_ + delay)
{}

TerminalProgress::~TerminalProgress() { clear(); }

WorkProgress::Callback TerminalProgress::keepGoing()
{
    if (!terminal_)
        return {};
    // The callback keeps a pointer to this object, which must outlive it.
    return [this](int64_t done, int64_t total) {
        draw(done, total);
        return true;
    };
}

void TerminalProgress::draw(int64_t done, int64_t total)
{
    // Done before the time check, so calls that draw nothing still raise the percentage.
    if (total > 0)
        percent_ = std::max(percent_, static_cast<int>(std::clamp<int64_t>(done, 0, total) * 100 / total));
    const Clock::time_point now = Clock::now();
    if (now < nextDraw_)
        return;
    nextDraw_ = now + kRedrawEvery;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - start_).count();
    char bar[kBarCells + 1];
    // Rounded down: 31 % gives 31 * 30 / 100 = 9 filled cells and 21 dots.
    const int filled = percent_ * kBarCells / 100;
    std::fill(bar, bar + filled, '#');
    std::fill(bar + filled, bar + kBarCells, '.');
    bar[kBarCells] = '\0';
    char line[96];
    const int length = std::snprintf(line, sizeof line, "\r[%s] %3d %%  %lld:%02lld", bar, percent_,
                                     static_cast<long long>(seconds / 60), static_cast<long long>(seconds % 60));
    shown_ = true;
    // Descriptor, then flag, then write: an interrupt that sees the flag finds the descriptor set,
    // and one during the write still wipes the line.
    lineFd = fd_;
    lineShown = 1;
    WriteAll(fd_, line, static_cast<size_t>(std::clamp(length, 0, static_cast<int>(sizeof line) - 1)));
}

void TerminalProgress::clear()
{
    if (!shown_)
        return;
    WriteAll(fd_, kClearLine, sizeof kClearLine - 1);
    shown_ = false;
    lineShown = 0;
}

void ExitOnInterrupt()
{
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
}

void HoldInterrupts() { holding = 1; }

bool InterruptHeld() { return heldInterrupt != 0; }
