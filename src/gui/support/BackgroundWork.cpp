#include "gui/support/BackgroundWork.h"

#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <exception>
#include <memory>
#include <thread>

namespace {

constexpr int kTellEveryMs = 20;

// What the worker and the window thread share, besides what the work reads and writes: the window
// thread joins the worker before it reads that.
struct SharedProgress {
    std::atomic<int64_t> done{0}, total{0};
    std::atomic<bool> cancelled{false};
};

// An application-modal window that is never on screen: while it is shown, the toolkit gives no
// window but a later modal one (the progress dialog) the user's input.
class InputBlock {
public:
    InputBlock()
    {
        window_.setAttribute(Qt::WA_DontShowOnScreen);
        window_.setWindowModality(Qt::ApplicationModal);
        window_.show();
    }
    ~InputBlock() { window_.hide(); }
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;

private:
    QWidget window_;
};

// Carries the end of the work from the worker to the window thread: emitted on the worker, it reaches
// the window thread's loop through a queued connection made there, so everything the call needs was
// made on the window thread and the worker only hands Qt the event.
class EndSignal : public QObject {
    Q_OBJECT
signals:
    void ended();
};

// The window thread's side: tells the report, passes its stop on, and ends the loop once the work
// has ended and the report lets its dialog go.
class Following {
public:
    Following(ProgressReport& report, SharedProgress& shared) : report_(report), shared_(shared)
    {
        QObject::connect(
            &endSignal_, &EndSignal::ended, &loop_,
            [this] {
                ended_ = true;
                holdOrQuit();
            },
            Qt::QueuedConnection);
    }

    // Whether the report lets the work go on; an error it throws is kept for the caller.
    bool tell()
    {
        try {
            if (!reportError_ && !shared_.cancelled && !report_.keepGoing(shared_.done, shared_.total))
                cancel();
        } catch (...) {
            reportError_ = std::current_exception();
            cancel();
        }
        return !shared_.cancelled;
    }

    void cancel()
    {
        shared_.cancelled = true;
        if (ended_)
            loop_.quit();
    }

    // Called on the worker as its last act: the window thread learns of the end through its loop.
    void announceEnd() { emit endSignal_.ended(); }

    // Runs the loop until the work has ended and the report lets its dialog go.
    void follow()
    {
        QTimer telling;
        QObject::connect(&telling, &QTimer::timeout, &loop_, [this] { tell(); });
        telling.start(kTellEveryMs);
        loop_.exec();
    }

    void rethrowReportError() const
    {
        if (reportError_)
            std::rethrow_exception(reportError_);
    }

private:
    void holdOrQuit()
    {
        int64_t hold = 0;
        if (!shared_.cancelled && !reportError_) {
            tell();
            try {
                hold = report_.keepShownMs();
            } catch (...) {
                reportError_ = std::current_exception();
            }
        }
        if (hold <= 0 || shared_.cancelled || reportError_)
            loop_.quit();
        else
            QTimer::singleShot(static_cast<int>(hold), &loop_, [this] { holdOrQuit(); });
    }

    ProgressReport& report_;
    SharedProgress& shared_;
    QEventLoop loop_;
    EndSignal endSignal_;
    bool ended_ = false;
    std::exception_ptr reportError_;
};

}  // namespace

bool RunInBackground(ProgressReport& report, const std::function<void(WorkProgress&)>& work)
{
    SharedProgress shared;
    Following following(report, shared);
    report.whenCancelled([&following] { following.cancel(); });
    if (!following.tell()) {
        report.whenCancelled({});
        following.rethrowReportError();
        return false;
    }
    const InputBlock block;
    std::exception_ptr workError;
    // A thread of its own: starting and joining it order everything the work reads and writes
    // before and after it, for the windows as for a thread sanitizer.
    std::thread worker([&] {
        WorkProgress meter([&shared](int64_t done, int64_t total) {
            shared.done.store(done, std::memory_order_relaxed);
            shared.total.store(total, std::memory_order_relaxed);
            return !shared.cancelled.load(std::memory_order_relaxed);
        });
        try {
            work(meter);
        } catch (...) {
            workError = std::current_exception();
        }
        following.announceEnd();
    });
    // However the loop is left, the work is stopped and waited for: it reads what the caller owns.
    try {
        following.follow();
    } catch (...) {
        shared.cancelled = true;
        worker.join();
        report.whenCancelled({});
        throw;
    }
    worker.join();
    report.whenCancelled({});
    if (workError)
        std::rethrow_exception(workError);
    following.rethrowReportError();
    return !shared.cancelled;
}

#include "BackgroundWork.moc"
