#include "geometry/convexity/DiagonalSweep.h"

#include "geometry/convexity/CrosserSearch.h"
#include "geometry/convexity/RoundedCrossing.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <tuple>
#include <utility>

namespace {

// The coordinates as doubles, for the quick neighbour check, which needs every non-neighbour pair
// listed; empty without it. Where crossings are not exact it takes the singles' rounding into account
// (RoundedCrossing.h), two lanes at a time.
struct QuickCoordinates {
    std::vector<double> x, y;
    NeighbourLanes lanes = NeighbourLanes::Two;
    bool rounded = false;
    double roundedError = 0;  // RoundedSideError of the extents, where rounded
};

// One thread's count of the diagonals it decided, on a cache line of its own: only that thread
// writes it, the calling thread reads it when its meter asks.
struct alignas(64) DecidedCount {
    std::atomic<int64_t> value{0};
};

// What the threads share: the next group of lengths to take, the diagonals decided, and whether to
// stop. The counters that both threads write have a cache line each.
struct SweepState {
    alignas(64) std::atomic<int> nextGroup{0};
    DecidedCount decided[2];
    alignas(64) std::atomic<bool> stop{false};
    std::atomic<bool> uncrossedFound{false};

    int64_t decidedSoFar() const
    {
        return decided[0].value.load(std::memory_order_relaxed) + decided[1].value.load(std::memory_order_relaxed);
    }
};

class LengthWorker {
public:
    // Each worker takes the next group of lengths from the shared counter when it is done with its
    // last; `share` (0 or 1) names its count of decided diagonals.
    LengthWorker(const PolygonVertices& ordered, const DiagonalListing& listing, const SweepChecks& checks,
                 const QuickCoordinates& quick, SweepState& state, WorkProgress& progress, int share)
        : n_(ordered.count()),
          longest_(std::min(ordered.count() / 2, checks.longestSwept)),
          listing_(listing),
          quick_(quick),
          state_(state),
          decided_(state.decided[share].value),
          progress_(progress),
          search_(ordered, listing, checks.exact, checks.extents, progress_)
    {
        if (!quick_.x.empty())
            crossedByNext_.resize(kBlockPairs / 64);
    }

    // Takes lengths until none is left or the sweep stops. ConvexityStopped leaves it at once.
    void run()
    {
        for (auto [first, last] = take(); first <= longest_ && !state_.stop; std::tie(first, last) = take()) {
            if (!(crossedByNext_.empty() ? allCrossed(first) : allCrossedQuickly(first, last))) {
                state_.uncrossedFound = true;
                state_.stop = true;
            }
        }
    }

private:
    // The first and last length of this worker's next group. With the quick check a group holds
    // kLengthsTogether lengths, but for the shortest, which cut off the fewest vertices and are the
    // likeliest to be crossed by nothing: those come one a group, so that such a diagonal is met
    // before the general way has gone over longer ones. Groups are taken as the threads get to them:
    // one that other programs keep from its core takes fewer, and the other does the rest.
    std::pair<int, int> take()
    {
        const int group = state_.nextGroup.fetch_add(1, std::memory_order_relaxed);
        if (crossedByNext_.empty() || group < kLengthsTogether)
            return {2 + group, 2 + group};
        const int64_t first = 2 + kLengthsTogether + int64_t{group - kLengthsTogether} * kLengthsTogether;
        if (first > longest_)
            return {longest_ + 1, longest_ + 1};
        return {static_cast<int>(first), static_cast<int>(std::min<int64_t>(first + kLengthsTogether - 1, longest_))};
    }

    // The quick check goes over a block of pairs of each of several lengths in turn, so that the
    // points it reads stay in the first-level cache for all of them: 1024 pairs of 16 lengths read
    // about 2 x 1040 points. Each block's bits then show which pairs are left open.
    static constexpr int kLengthsTogether = 16;
    // What a pair of the quick check costs the meter: well under a nanosecond, but counted as a side
    // check, which keeps the asks frequent on short runs.
    static constexpr int64_t kQuickPair = CrosserSearch::kSideCheck;

    void decide(int64_t pairs)
    {
        decided_.store(decided_.load(std::memory_order_relaxed) + pairs, std::memory_order_relaxed);
    }
    static constexpr int kBlockPairs = 1024;

    // Pair i of length d is (i, i+d), or (i+d-n, i) from i = n-d on, where it wraps round. Every
    // pair counts as decided, however it is settled: the lengths' pairs add up to the total.
    static int pairsOf(int d, int n)
    {
        // Half a round of pairs at the middle length meets every pair once.
        return 2 * d == n ? d : n;
    }

    bool allCrossed(int d)
    {
        const int pairs = pairsOf(d, n_);
        for (int i = 0; i < pairs; ++i) {
            if (!pairCrossed(i, d))
                return false;
            decide(1);
        }
        return true;
    }

    bool allCrossedQuickly(int first, int last)
    {
        uint64_t lastCrossedNext[kLengthsTogether] = {};  // of each length's block before
        for (int from = 0; from < n_; from += kBlockPairs) {
            int64_t settled = 0;
            for (int d = first; d <= last; ++d) {
                const int to = std::min(pairsOf(d, n_), from + kBlockPairs);
                if (from >= to)
                    continue;
                if (!blockCrossed(d, from, to, lastCrossedNext[d - first]))
                    return false;
                settled += to - from;
            }
            decide(settled);
            if (!progress_.spend(settled * kQuickPair))
                throw ConvexityStopped{};
        }
        return true;
    }

    // Pairs from ... to-1 of length d. A pair that surely crosses the next one settles both (the
    // test is symmetric), so only a pair whose neighbours on both sides leave it open goes the
    // general way. The two places where the run wraps are left unmarked, for the general way.
    bool blockCrossed(int d, int from, int to, uint64_t& lastCrossedNext)
    {
        const int pairs = pairsOf(d, n_), wraps = n_ - d;
        // Pairs i = 0 ... wraps-2 are (i, i+d); pairs i = wraps ... pairs-2 are (i-wraps, i).
        const NeighbourRun runs[] = {{0, std::min(wraps - 1, pairs - 1), 0, d}, {wraps, pairs - 1, -wraps, 0}};
        uint64_t* crossed = crossedByNext_.data();
        std::fill(crossedByNext_.begin(), crossedByNext_.end(), uint64_t{0});
        for (const NeighbourRun& run : runs) {
            const NeighbourRun part = {std::max(run.from, from), std::min(run.to, to), run.a, run.b};
            if (part.from < part.to && quick_.rounded)
                MarkSurelyCrossingNextRounded(quick_.lanes, quick_.x.data(), quick_.y.data(), part, quick_.roundedError,
                                              from, crossed);
            else if (part.from < part.to)
                MarkSurelyCrossingNext(quick_.lanes, quick_.x.data(), quick_.y.data(), part, from, crossed);
        }
        const int words = (to - from + 63) / 64;
        for (int w = 0; w < words; ++w) {
            const uint64_t next = crossed[w];
            uint64_t open = ~(next | next << 1 | lastCrossedNext);
            lastCrossedNext = next >> 63;
            if (const int beyond = to - from - 64 * w; beyond < 64)
                open &= (uint64_t{1} << beyond) - 1;
            for (; open != 0; open &= open - 1)
                if (!pairCrossed(from + 64 * w + std::countr_zero(open), d))
                    return false;
        }
        return true;
    }

    // Whether pair i of length d is crossed by another listed diagonal, or is no listed diagonal.
    bool pairCrossed(int i, int d)
    {
        const int j = i + d < n_ ? i + d : i + d - n_;
        if (listing_.hasTwins() && !listing_.listsPair(i, j))
            return true;
        const Diagonal p = *listing_.between(i, j);
        const int before = i == 0 ? n_ - 1 : i - 1, after = i + 1 == n_ ? 0 : i + 1;
        return crossedByANeighbour(p, after, j + 1 == n_ ? 0 : j + 1) ||
               crossedByANeighbour(p, before, j == 0 ? n_ - 1 : j - 1) || search_.crossesAnother(p);
    }

    bool crossedByANeighbour(const Diagonal& p, int a, int b)
    {
        const std::optional<Diagonal> q = listing_.between(a, b);
        return q && *q != p && search_.crosses(p, *q);
    }

    int n_;
    int longest_;  // the longest length to go over; the longer ones are known to be crossed
    const DiagonalListing& listing_;
    const QuickCoordinates& quick_;
    std::vector<uint64_t> crossedByNext_;  // bit k: pair from+k of the block surely crosses the next
    SweepState& state_;
    std::atomic<int64_t>& decided_;  // this thread's count
    WorkProgress& progress_;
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

std::optional<bool> EveryDiagonalCrossed(const PolygonVertices& ordered, const DiagonalListing& listing,
                                         SweepChecks checks, WorkProgress& progress)
{
    SweepState state;
    QuickCoordinates quick;
    if (checks.quickNeighbours) {
        quick.lanes = *checks.quickNeighbours;
        quick.rounded = !checks.exact;
        quick.roundedError = RoundedSideError(checks.extents);
        quick.x.assign(ordered.x.begin(), ordered.x.end());
        quick.y.assign(ordered.y.begin(), ordered.y.end());
    }
    const int64_t total = DiagonalTarget(ordered.count());
    // Only this thread asks the caller's meter, with what both threads decided; the other one only
    // looks at `stop`.
    const auto askCaller = [&] {
        progress.reach(std::min<int64_t>(state.decidedSoFar(), total), 0);
        if (!progress.ask())
            state.stop = true;
        return !state.stop;
    };
    WorkProgress callerShare(progress.hasCallback()
                                 ? WorkProgress::Callback([&](int64_t, int64_t) { return askCaller(); })
                                 : WorkProgress::Callback(),
                             progress.askEvery());
    WorkProgress helperShare([&](int64_t, int64_t) { return !state.stop; }, WorkProgress::Clock::duration::zero());
    // Runs one thread's share; a failure stops the other thread and is handed back for this one.
    const auto runShare = [&](WorkProgress& meter, int share) {
        try {
            LengthWorker(ordered, listing, checks, quick, state, meter, share).run();
        } catch (const ConvexityStopped&) {
            state.stop = true;
        } catch (...) {
            state.stop = true;
            return std::current_exception();
        }
        return std::exception_ptr();
    };
    // Waiting for the other thread's last length, this one still asks the meter now and then.
    RunShares(
        checks.twoThreads, [&] { return runShare(helperShare, 1); }, [&] { return runShare(callerShare, 0); },
        [&] { askCaller(); });
    if (state.uncrossedFound)
        return false;
    if (progress.stopped())
        return std::nullopt;
    // The answer is known: the last word is that every pair is decided, whatever the meter says.
    progress.reach(total, 0);
    progress.ask();
    return true;
}
