#pragma once
// The one progress meter of long work in the core (the area sweep, the perimeter, the convexity
// test). The work counts on it what it has done of its total and the effort that took; the meter
// looks at the clock only after some effort, and asks its callback with (done, total) at most every
// few milliseconds. A false answer stops the work one way: from then on every count answers false,
// the callback is not asked again, and the work returns nothing as soon as it sees that. A meter
// without a callback never stops and never reads the clock.
//
// One meter belongs to one thread; work that runs on two gives the other thread a meter of its own.
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

class WorkProgress {
public:
    using Callback = std::function<bool(int64_t done, int64_t total)>;
    using Clock = std::chrono::steady_clock;

    // A cancel reaches the work within this, plus one look's effort: far within 50 ms.
    static constexpr Clock::duration kAskEvery = std::chrono::milliseconds(2);
    // Effort between two looks at the clock, in units of about a nanosecond of work each: a look
    // costs some tens of nanoseconds, so about every 16 microseconds costs nothing measurable.
    static constexpr int64_t kEffortBetweenLooks = int64_t{1} << 14;

    WorkProgress() = default;
    // `askEvery` 0 asks at every look: the asks then depend on the effort alone (tests).
    explicit WorkProgress(Callback callback, Clock::duration askEvery = kAskEvery)
        : callback_(std::move(callback)),
          askEvery_(askEvery),
          lastAsk_(Clock::now()),
          nextLook_(callback_ ? kEffortBetweenLooks : std::numeric_limits<int64_t>::max())
    {}

    void setTotal(int64_t total) { total_ = total; }
    int64_t total() const { return total_; }
    int64_t done() const { return done_; }
    bool stopped() const { return stopped_; }
    bool hasCallback() const { return static_cast<bool>(callback_); }
    Clock::duration askEvery() const { return askEvery_; }

    // The work has reached `done` of its total, spending `effort` since the last count; asks the
    // callback when that is due. False once the work is to stop.
    bool reach(int64_t done, int64_t effort)
    {
        done_ = done;
        effort_ += effort;
        if (effort_ < nextLook_)
            return !stopped_;
        return look();
    }
    // `units` more of the total done, each about `effortPerUnit` nanoseconds of work.
    bool add(int64_t units, int64_t effortPerUnit = 1) { return reach(done_ + units, units * effortPerUnit); }
    // Work that moves nothing on the count (a search within one step of it).
    bool spend(int64_t effort) { return reach(done_, effort); }

    // Asks now, however recently it asked (where work starts, ends or waits); false once stopped.
    bool ask()
    {
        if (stopped_ || !callback_)
            return !stopped_;
        lastAsk_ = Clock::now();
        stopped_ = !callback_(done_, total_);
        return !stopped_;
    }

private:
    bool look()
    {
        nextLook_ = effort_ + kEffortBetweenLooks;
        if (stopped_)
            return false;
        if (Clock::now() - lastAsk_ < askEvery_)
            return true;
        return ask();
    }

    Callback callback_;
    Clock::duration askEvery_ = kAskEvery;
    Clock::time_point lastAsk_{};
    int64_t done_ = 0, total_ = 0, effort_ = 0;
    int64_t nextLook_ = std::numeric_limits<int64_t>::max();
    bool stopped_ = false;
};
