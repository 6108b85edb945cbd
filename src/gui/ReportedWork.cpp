/*
 * Runs work on a second thread while the calling thread keeps serving the progress report. The
 * worker's progress question is handed over under one mutex, answered by the calling thread, and
 * handed back, so the report is used on the calling thread only. An exception from the work is
 * kept and thrown again after the join.
 */
#include "gui/ReportedWork.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace {

constexpr std::chrono::milliseconds kWaitingEvery{20};

// What the two threads tell each other, under the mutex.
struct Exchange {
    std::mutex mutex;
    std::condition_variable changed;
    bool asking = false;    // the worker waits for an answer to (done, total)
    bool answered = false;  // ...and this is it
    bool answer = true;
    bool stopping = false;  // every further ask is answered false at once
    bool finished = false;  // the work has returned or thrown
    int64_t done = 0, total = 0;
};

// Ends the work however the window thread leaves: told to stop, then waited for.
class StopAndJoin {
public:
    // Create it only after the thread has started, since the destructor joins it.
    StopAndJoin(Exchange& exchange, std::thread& worker) : exchange_(exchange), worker_(worker) {}
    ~StopAndJoin()
    {
        {
            const std::lock_guard lock(exchange_.mutex);
            exchange_.stopping = true;
        }
        exchange_.changed.notify_all();
        worker_.join();
    }
    StopAndJoin(const StopAndJoin&) = delete;
    StopAndJoin& operator=(const StopAndJoin&) = delete;

private:
    Exchange& exchange_;
    std::thread& worker_;
};

}  // namespace

void RunReported(ProgressReport& report, const std::function<void(const KeepGoing&)>& work)
{
    Exchange exchange;
    std::exception_ptr workError;
    const KeepGoing ask = [&exchange](int64_t done, int64_t total) {
        std::unique_lock lock(exchange.mutex);
        if (exchange.stopping)
            return false;
        exchange.done = done;
        exchange.total = total;
        exchange.asking = true;
        // Cleared with each question, so the answer to the previous one cannot end the wait below.
        exchange.answered = false;
        exchange.changed.notify_all();
        exchange.changed.wait(lock, [&] { return exchange.answered || exchange.stopping; });
        exchange.asking = false;
        // False also when the wait ended by stopping without an answer.
        return exchange.answered && exchange.answer;
    };
    std::thread worker([&] {
        try {
            work(ask);
        } catch (...) {
            // Stored before `finished` is set; an exception leaving the thread's function would
            // end the program.
            workError = std::current_exception();
        }
        const std::lock_guard lock(exchange.mutex);
        exchange.finished = true;
        exchange.changed.notify_all();
    });
    {
        // Declared before the lock, so destroyed after it: the destructor takes the same mutex and
        // would deadlock if this thread still held it.
        const StopAndJoin stopAndJoin(exchange, worker);
        std::unique_lock lock(exchange.mutex);
        // `asking` stays true until the worker wakes, so `answered` keeps one question from being
        // put twice.
        const auto askPending = [&] { return exchange.asking && !exchange.answered; };
        const auto somethingToDo = [&] { return exchange.finished || askPending(); };
        while (!exchange.finished) {
            if (askPending()) {
                const int64_t done = exchange.done, total = exchange.total;
                // Unlocked during the call, which may take long or throw.
                lock.unlock();
                const bool goOn = report.keepGoing(done, total);
                lock.lock();
                exchange.answer = goOn;
                exchange.answered = true;
                exchange.changed.notify_all();
            } else if (!exchange.changed.wait_for(lock, kWaitingEvery, somethingToDo)) {
                lock.unlock();
                report.waiting();
                lock.lock();
            }
        }
    }
    // The worker has been joined by now, so its error is read without the mutex.
    if (workError)
        std::rethrow_exception(workError);
}
