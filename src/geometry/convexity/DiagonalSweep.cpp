#include "geometry/convexity/DiagonalSweep.h"

#include "geometry/convexity/CrosserSearch.h"

#include "geometry/convexity/ExactCrossing.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace {

// Below this many diagonals a second thread costs more than it saves.
constexpr int64_t kDiagonalsForTwoThreads = int64_t{1} << 20;

// The coordinates as doubles, for the quick neighbour check, which needs exact crossings and every
// non-neighbour pair listed.
struct QuickCoordinates {
    std::vector<double> x, y;
};

// What the threads share: the next length to take, the diagonals decided, and whether to stop.
struct SweepState {
    std::atomic<int> nextLength{2};
    std::atomic<int64_t> decided{0};
    std::atomic<bool> stop{false};
    std::atomic<bool> uncrossedFound{false};
};

class LengthWorker {
public:
    LengthWorker(const PolygonVertices& ordered, const DiagonalListing& listing, const SweepChecks& checks,
                 const QuickCoordinates& quick, SweepState& state, const KeepGoing& asked)
        : n_(ordered.count()), listing_(listing), quick_(quick), state_(state), progress_(asked, DiagonalTarget(n_)),
          search_(ordered, listing, checks.exact, checks.extents, progress_)
    {
        if (!quick_.x.empty())
            crossedByNext_.resize(static_cast<size_t>(n_));
    }

    // Takes lengths until none is left or the sweep stops. ConvexityStopped leaves it at once.
    void run()
    {
        for (int d = state_.nextLength++; d <= n_ / 2 && !state_.stop; d = state_.nextLength++) {
            if (!allCrossed(d)) {
                state_.uncrossedFound = true;
                state_.stop = true;
            }
        }
    }

private:
    // Pair i of length d is (i, i+d), or (i+d-n, i) from i = n-d on, where it wraps round. Every
    // pair counts as decided, however it is settled: the lengths' pairs add up to the total.
    bool allCrossed(int d)
    {
        // Half a round of pairs at the middle length meets every pair once.
        const int pairs = 2 * d == n_ ? d : n_;
        if (!crossedByNext_.empty())
            checkNextPairs(d, pairs);
        for (int i = 0; i < pairs; ++i) {
            if (!pairCrossed(i, d))
                return false;
            if ((i & 4095) == 4095)
                state_.decided += 4096;
        }
        state_.decided += pairs & 4095;
        return true;
    }

    // Whether pair i of length d is crossed by another listed diagonal, or is no listed diagonal.
    bool pairCrossed(int i, int d)
    {
        const auto at = static_cast<size_t>(i);
        if (!crossedByNext_.empty() && (crossedByNext_[at] || (i > 0 && crossedByNext_[at - 1])))
            return true;
        const int j = i + d < n_ ? i + d : i + d - n_;
        if (listing_.hasTwins() && !listing_.listsPair(i, j))
            return true;
        const Diagonal p = *listing_.between(i, j);
        const int before = i == 0 ? n_ - 1 : i - 1, after = i + 1 == n_ ? 0 : i + 1;
        return crossedByANeighbour(p, after, j + 1 == n_ ? 0 : j + 1) || crossedByANeighbour(p, before, j == 0 ? n_ - 1 : j - 1)
               || search_.crossesAnother(p);
    }

    // crossedByNext_[i]: pair i of length d surely crosses pair i+1, which also crosses it (the test
    // is symmetric). Left false at the two places where the run wraps, for the general check.
    void checkNextPairs(int d, int pairs)
    {
        uint8_t* crossed = crossedByNext_.data();
        std::fill(crossed, crossed + pairs, uint8_t{0});
        const int wraps = n_ - d;
        // Pairs i = 0 ... wraps-2 are (i, i+d); pairs i = wraps ... pairs-2 are (i-wraps, i).
        checkRun(0, std::min(wraps - 1, pairs - 1), 0, d);
        checkRun(wraps, pairs - 1, -wraps, 0);
        progress_.work(pairs * ConvexityProgress::kSideCheck);
    }

    // Pairs i = from ... to-1 of the form (i+a, i+b) against (i+1+a, i+1+b), two at a time.
    void checkRun(int from, int to, int a, int b)
    {
        using Doubles = double __attribute__((vector_size(16)));
        const auto load = [](const double* at) {
            Doubles lanes;
            std::memcpy(&lanes, at, sizeof lanes);
            return lanes;
        };
        const double* x = quick_.x.data();
        const double* y = quick_.y.data();
        uint8_t* crossed = crossedByNext_.data();
        int i = from;
        for (; i + 2 <= to; i += 2) {
            const auto lanes = SurelyCross(load(x + i + a), load(y + i + a), load(x + i + b), load(y + i + b), load(x + i + 1 + a),
                                           load(y + i + 1 + a), load(x + i + 1 + b), load(y + i + 1 + b));
            for (int k = 0; k < 2; ++k)
                crossed[i + k] = lanes[k] != 0;
        }
        for (; i < to; ++i)
            crossed[i] = SurelyCross(x[i + a], y[i + a], x[i + b], y[i + b], x[i + 1 + a], y[i + 1 + a], x[i + 1 + b], y[i + 1 + b]);
    }

    bool crossedByANeighbour(const Diagonal& p, int a, int b)
    {
        const std::optional<Diagonal> q = listing_.between(a, b);
        return q && *q != p && search_.crosses(p, *q);
    }

    int n_;
    const DiagonalListing& listing_;
    const QuickCoordinates& quick_;
    std::vector<uint8_t> crossedByNext_;
    SweepState& state_;
    ConvexityProgress progress_;
    CrosserSearch search_;
};

// Runs `helperShare` on a second thread, where there is one to be had, while `ownShare` runs on this
// one; calls `whileWaiting` every 20 ms while this thread waits for the other to end. A failure of
// either share is thrown here once both have ended, this thread's first.
void RunShares(bool twoThreads, const std::function<std::exception_ptr()>& helperShare,
               const std::function<std::exception_ptr()>& ownShare, const std::function<void()>& whileWaiting)
{
    std::exception_ptr helperFailure;
    std::mutex finishing;
    std::condition_variable finished;
    bool helperDone = true;
    std::thread helper;
    if (twoThreads) {
        try {
            helperDone = false;
            helper = std::thread([&] {
                helperFailure = helperShare();
                const std::lock_guard lock(finishing);
                helperDone = true;
                finished.notify_one();
            });
        } catch (const std::system_error&) {
            helperDone = true;  // no second thread: this one takes every length
        }
    }
    const std::exception_ptr ownFailure = ownShare();
    if (helper.joinable()) {
        std::unique_lock lock(finishing);
        while (!finished.wait_for(lock, std::chrono::milliseconds(20), [&] { return helperDone; })) {
            lock.unlock();
            whileWaiting();
            lock.lock();
        }
        lock.unlock();
        helper.join();
    }
    if (ownFailure)
        std::rethrow_exception(ownFailure);
    if (helperFailure)
        std::rethrow_exception(helperFailure);
}

}  // namespace

std::optional<bool> EveryDiagonalCrossed(const PolygonVertices& ordered, const DiagonalListing& listing, SweepChecks checks,
                                         const KeepGoing& keepGoing)
{
    SweepState state;
    QuickCoordinates quick;
    if (checks.quickNeighbours) {
        quick.x.assign(ordered.x.begin(), ordered.x.end());
        quick.y.assign(ordered.y.begin(), ordered.y.end());
    }
    const int64_t total = DiagonalTarget(ordered.count());
    bool cancelled = false;
    // Only this thread asks keepGoing; the other one only looks at `stop`.
    const KeepGoing askCaller = [&](int64_t, int64_t) {
        if (!state.stop && keepGoing && !keepGoing(std::min<int64_t>(state.decided, total), total)) {
            cancelled = true;
            state.stop = true;
        }
        return !state.stop;
    };
    const KeepGoing askShared = [&](int64_t, int64_t) { return !state.stop; };
    // Runs one thread's share; a failure stops the other thread and is handed back for this one.
    const auto runShare = [&](const KeepGoing& asked) {
        try {
            LengthWorker(ordered, listing, checks, quick, state, asked).run();
        } catch (const ConvexityStopped&) {
        } catch (...) {
            state.stop = true;
            return std::current_exception();
        }
        return std::exception_ptr();
    };
    // Waiting for the other thread's last length, this one still asks keepGoing now and then.
    RunShares(total >= kDiagonalsForTwoThreads && std::thread::hardware_concurrency() > 1,
              [&] { return runShare(askShared); }, [&] { return runShare(askCaller); }, [&] { askCaller(0, 0); });
    if (state.uncrossedFound)
        return false;
    if (cancelled)
        return std::nullopt;
    // The answer is known: the last word is that every pair is decided, whatever keepGoing says.
    if (keepGoing)
        keepGoing(total, total);
    return true;
}
