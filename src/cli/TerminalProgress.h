#pragma once
// plochar-cli's progress line, and its Ctrl+C. The long computations (the area, the convexity test)
// ask the callback of their progress meter (WorkProgress.h) every few milliseconds; once the command has run for a second, an ask redraws,
// at most ten times a second, one line in place on standard error:
//
//   [#########.....................]  31 %  0:02
//
// The line is cleared before the answer or a message is written, and when the command ends. Where
// standard error is not a terminal, nothing at all is written: scripts see what they always saw.
//
// Ctrl+C (SIGINT) ends the command at once with exit code 130, the line cleared and nothing written
// to standard output; once the answer is being written, it is let finish whole first.
#include "geometry/WorkProgress.h"

#include <chrono>
#include <cstdint>

inline constexpr int kInterruptedExit = 130;

class TerminalProgress {
public:
    using Clock = std::chrono::steady_clock;

    // The line on `fd` when it is a terminal, drawn from `delay` after now on.
    explicit TerminalProgress(int fd, Clock::duration delay = std::chrono::seconds(1));
    ~TerminalProgress();
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    // Draws the line as the work tells how far it has got; never stops the work.
    // The callback of the computations' meter; empty where nothing is drawn.
    WorkProgress::Callback keepGoing();
    // Removes the line where it is shown.
    void clear();

private:
    void draw(int64_t done, int64_t total);

    int fd_;
    bool terminal_;
    Clock::time_point start_, nextDraw_;
    int percent_ = 0;  // the most the work has told: a search that restarts its count does not go back
    bool shown_ = false;
};

// Ctrl+C for the rest of the process: exit code 130 at once, a progress line that is shown cleared.
// One handler for the process, as signals have one.
void ExitOnInterrupt();

// From now on an interrupt waits: the answer is being written. True when one came meanwhile.
void HoldInterrupts();
bool InterruptHeld();
