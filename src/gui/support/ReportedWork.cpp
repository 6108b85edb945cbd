#include "gui/support/ReportedWork.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

namespace {

constexpr int kWaitingEveryMs = 20;
// A "go on" holds this long: work that asks far more often (the convexity test's vector check, some
// thousands of times a second) would otherwise wait for the window thread at every ask.
constexpr std::chrono::milliseconds kGoOnHolds{10};

// What the two threads tell each other, under the mutex.
struct Exchange {
    std::mutex mutex;
    std::condition_variable answered;
    bool asking = false;    // the worker waits for an answer to (done, total)
    bool answer = true;
    bool stopping = false;  // every further ask is answered false at once
    bool finished = false;  // the work has returned or thrown
    int64_t done = 0, total = 0;
    std::optional<std::chrono::steady_clock::time_point> goOnSince;  // the last "go on", when it came
};

// Ends the work however the window thread leaves: told to stop, then waited for.
class StopAndJoin {
public:
    StopAndJoin(Exchange& exchange, std::thread& worker) : exchange_(exchange), worker_(worker) {}
    ~StopAndJoin()
    {
        {
            const std::lock_guard lock(exchange_.mutex);
            exchange_.stopping = true;
        }
        exchange_.answered.notify_all();
        worker_.join();
    }
    StopAndJoin(const StopAndJoin&) = delete;
    StopAndJoin& operator=(const StopAndJoin&) = delete;

private:
    Exchange& exchange_;
    std::thread& worker_;
};

// The window thread's side: answers asks, keeps the report told, and ends the loop when the work
// has ended or the report's wish for input has changed.
class Serving {
public:
    Serving(ProgressReport& report, Exchange& exchange) : report_(report), exchange_(exchange) {}

    // Runs event loops until the work has ended; an error of the report is thrown here after that.
    void run()
    {
        QTimer waiting;
        QObject::connect(&waiting, &QTimer::timeout, &waiting, [this] { tick(); });
        waiting.start(kWaitingEveryMs);
        while (!finished()) {
            takesInput_ = !reportError_ && report_.takesInput();
            loop_.exec(takesInput_ ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        }
        if (reportError_)
            std::rethrow_exception(reportError_);
    }

    // Called on the window thread for every post of the worker.
    void serve()
    {
        std::unique_lock lock(exchange_.mutex);
        if (exchange_.asking) {
            const int64_t done = exchange_.done, total = exchange_.total;
            lock.unlock();
            const bool goOn = ask([&] { return report_.keepGoing(done, total); });
            lock.lock();
            exchange_.answer = goOn;
            exchange_.asking = false;
            if (reportError_)
                exchange_.stopping = true;
            exchange_.answered.notify_all();
        }
        lock.unlock();
        settle();
    }

    QObject& mailbox() { return mailbox_; }

private:
    bool finished()
    {
        const std::lock_guard lock(exchange_.mutex);
        return exchange_.finished;
    }

    void tick()
    {
        bool asking;
        {
            const std::lock_guard lock(exchange_.mutex);
            asking = exchange_.asking;
        }
        if (!asking)
            ask([&] {
                report_.waiting();
                return true;
            });
        settle();
    }

    // The report's answer; an error it throws stops the work and is kept for the caller.
    template <typename Call>
    bool ask(const Call& call)
    {
        if (reportError_)
            return false;
        try {
            return call();
        } catch (...) {
            reportError_ = std::current_exception();
            const std::lock_guard lock(exchange_.mutex);
            exchange_.stopping = true;
            exchange_.answered.notify_all();
            return false;
        }
    }

    // The loop ends when the work has, or to start again with or without the user's input.
    void settle()
    {
        if (finished() || takesInput_ != (!reportError_ && report_.takesInput()))
            loop_.quit();
    }

    ProgressReport& report_;
    Exchange& exchange_;
    QEventLoop loop_;
    QObject mailbox_;  // lives on the window thread: the worker's posts run there
    bool takesInput_ = false;
    std::exception_ptr reportError_;
};

}  // namespace

void RunReported(ProgressReport& report, const std::function<void(const KeepGoing&)>& work)
{
    Exchange exchange;
    Serving serving(report, exchange);
    // Posted events for the mailbox that are still queued go with it, after the worker has ended.
    const auto post = [&serving] { QMetaObject::invokeMethod(&serving.mailbox(), [&serving] { serving.serve(); }, Qt::QueuedConnection); };
    std::exception_ptr workError;
    const KeepGoing ask = [&](int64_t done, int64_t total) {
        std::unique_lock lock(exchange.mutex);
        if (exchange.stopping)
            return false;
        const auto now = std::chrono::steady_clock::now();
        if (exchange.goOnSince && now - *exchange.goOnSince < kGoOnHolds)
            return true;
        exchange.done = done;
        exchange.total = total;
        exchange.asking = true;
        post();
        exchange.answered.wait(lock, [&] { return !exchange.asking || exchange.stopping; });
        const bool goOn = !exchange.asking && exchange.answer && !exchange.stopping;
        exchange.asking = false;
        exchange.goOnSince = goOn ? std::optional(std::chrono::steady_clock::now()) : std::nullopt;
        return goOn;
    };
    std::thread worker([&] {
        try {
            work(ask);
        } catch (...) {
            workError = std::current_exception();
        }
        const std::lock_guard lock(exchange.mutex);
        exchange.finished = true;
        post();
    });
    {
        const StopAndJoin stopAndJoin(exchange, worker);
        serving.run();
    }
    if (workError)
        std::rethrow_exception(workError);
}
