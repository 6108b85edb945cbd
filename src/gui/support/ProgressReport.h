#pragma once
// What long work tells the window thread and what it hears back: how far it got, and whether to go
// on. The progress dialog is one such report; tests record them instead.
#include <cstdint>
#include <functional>

// A long piece of work, run beside the windows (BackgroundWork.h), reports how far it got to the
// window thread; the answer says whether to go on.
class ProgressReport {
public:
    virtual ~ProgressReport() = default;
    // Told on the window thread as the work starts and about every 20 ms while it runs, with what it
    // has done of its total (0 of 0 before it counts anything); false once the user wants it stopped.
    virtual bool keepGoing(int64_t done, int64_t total) = 0;
    // `stop` is to be called the moment the user asks to stop, so that it reaches the work at once.
    virtual void whenCancelled(std::function<void()> stop) { static_cast<void>(stop); }
    // How much longer, in milliseconds, the report wants to stay on screen once the work has ended:
    // a dialog that has just appeared is not taken away at once.
    virtual int64_t keepShownMs() { return 0; }
};
