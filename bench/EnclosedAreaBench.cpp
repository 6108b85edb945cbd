// Speed of the enclosed area on generated outlines (fixed seeds, no input files):
//   - a tilted ellipse of 1,000,000 vertices measured in the four-group order, whose outline
//     crosses itself some hundreds of thousands of times;
//   - 10,000 random points in the order entered, some ten million crossings;
//   - a simple star-shaped outline of 1,000,000 vertices, beside OutlineArea alone;
//   - outlines whose edges overlap along one line, 4,000 to 1,000,000 vertices: the points (3a, 5a)
//     for a shuffled a = 0 ... n-1, the same with one vertex off the line, and the nested
//     back-and-forth (i, 0), (n-i, 0) lying flat and standing upright.
// Each input is checked before it is timed (simple or not as meant); a wrong one is reported
// instead of a time. Peak memory: run one benchmark alone under /usr/bin/time -v.
#include "GeneratedOutlines.h"
#include "geometry/ExtentsMeasuredHere.h"
#include "geometry/SweepAlone.h"
#include "geometry/area/EnclosedArea.h"
#include "geometry/area/OutlineArea.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// Random points on an ellipse with semi-axes 4e8 and 1.5e8 turned by 30 degrees, then put in the
// program's automatic order: the four groups around the centre of the bounding box.
Outline TiltedEllipseInFourGroupOrder(int n)
{
    std::mt19937_64 engine(1);
    std::uniform_real_distribution<double> angle(0, 2 * M_PI);
    const double tilt = M_PI / 6;
    Outline points;
    for (int i = 0; i < n; ++i) {
        const double t = angle(engine);
        const double ex = 4e8 * std::cos(t), ey = 1.5e8 * std::sin(t);
        points.x.push_back(static_cast<int32_t>(std::llround(ex * std::cos(tilt) - ey * std::sin(tilt))));
        points.y.push_back(static_cast<int32_t>(std::llround(ex * std::sin(tilt) + ey * std::cos(tilt))));
    }
    TranslateToNonNegative(points);
    return InFourGroupOrder(points);
}

// The points (3a, 5a) for a shuffled a = 0 ... n-1: every edge on one slanted line, overlapping
// about n/3 others on average, and no crossing. With `apex`, one more vertex off the line closes a
// triangle over the run.
Outline SlantedRun(int n, bool apex)
{
    std::vector<int32_t> a(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        a[static_cast<size_t>(i)] = i;
    std::shuffle(a.begin(), a.end(), std::mt19937_64(4));
    Outline points;
    for (const int32_t v : a) {
        points.x.push_back(3 * v);
        points.y.push_back(5 * v);
    }
    if (apex) {
        points.x.push_back(0);
        points.y.push_back(5 * n);
    }
    return points;
}

// (i, 0), (n-i, 0) for i = 0 ... n/2-1: each edge lies inside the one before it; or upright.
Outline NestedBackAndForth(int n, bool upright)
{
    Outline points;
    for (int i = 0; i < n / 2; ++i)
        for (const int32_t v : {i, n - i}) {
            points.x.push_back(upright ? 0 : v);
            points.y.push_back(upright ? v : 0);
        }
    return points;
}

const Outline& Input(const std::string& name)
{
    static const Outline ellipse = TiltedEllipseInFourGroupOrder(1'000'000);
    static const Outline random = RandomPoints(10'000);
    static const Outline star = SimpleStar(1'000'000);
    return name == "ellipse" ? ellipse : name == "random" ? random : star;
}

void Area(benchmark::State& state, const std::string& name, bool simple)
{
    const Outline& outline = Input(name);
    if (sweep_alone::OutlineIsSimple(outline.view()) != simple) {
        state.SkipWithError(simple ? "the outline should be simple" : "the outline should cross itself");
        return;
    }
    int64_t asked = 0;
    // Asked as the programs ask it, every few milliseconds.
    const WorkProgress::Callback keepGoing = [&](int64_t, int64_t) { return ++asked > 0; };
    float area = 0;
    for (auto _ : state) {
        const std::optional<float> result = EnclosedArea(outline.view(), keepGoing, WorkProgress::kAskEvery);
        if (!result) {
            state.SkipWithError("stopped");
            return;
        }
        // Through a const reference: the writable form of DoNotOptimize may garble a float with this GCC.
        benchmark::DoNotOptimize(*result);
        area = *result;
    }
    if (simple && area != OutlineArea(outline.view()))
        state.SkipWithError("a simple outline's area differs from OutlineArea");
    state.counters["vertices"] = static_cast<double>(outline.x.size());
    state.counters["area"] = area;
    state.counters["asked"] = benchmark::Counter(static_cast<double>(asked), benchmark::Counter::kAvgIterations);
}

void SimpleStarOutlineArea(benchmark::State& state)
{
    const Outline& outline = Input("star");
    for (auto _ : state)
        benchmark::DoNotOptimize(OutlineArea(outline.view()));
}

// An outline along one line encloses nothing; with the apex, the triangle over the run, which the
// signed sum gives too.
void CollinearRun(benchmark::State& state, const std::string& shape)
{
    const int n = static_cast<int>(state.range(0));
    const Outline outline = shape == "slanted"        ? SlantedRun(n, false)
                            : shape == "slanted-apex" ? SlantedRun(n, true)
                            : shape == "nested"       ? NestedBackAndForth(n, false)
                                                      : NestedBackAndForth(n, true);
    const float expected = shape == "slanted-apex" ? OutlineArea(outline.view()) : 0.0f;
    float area = -1;
    for (auto _ : state) {
        const std::optional<float> result = EnclosedArea(outline.view());
        if (!result) {
            state.SkipWithError("stopped");
            return;
        }
        benchmark::DoNotOptimize(*result);
        area = *result;
    }
    if (area != expected)
        state.SkipWithError("the area differs from the one expected");
    state.counters["vertices"] = static_cast<double>(outline.x.size());
    state.counters["area"] = area;
}

void CollinearSizes(benchmark::internal::Benchmark* b)
{
    for (const int n : {4'000, 8'000, 16'000, 64'000, 250'000, 1'000'000})
        b->Arg(n);
    b->Unit(benchmark::kMillisecond)->Iterations(1);
}

BENCHMARK_CAPTURE(CollinearRun, Slanted, std::string("slanted"))->Apply(CollinearSizes);
BENCHMARK_CAPTURE(CollinearRun, SlantedWithApex, std::string("slanted-apex"))->Apply(CollinearSizes);
BENCHMARK_CAPTURE(CollinearRun, NestedFlat, std::string("nested"))->Apply(CollinearSizes);
BENCHMARK_CAPTURE(CollinearRun, NestedUpright, std::string("upright"))->Apply(CollinearSizes);

BENCHMARK_CAPTURE(Area, TiltedEllipse1e6FourGroupOrder, std::string("ellipse"), false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(Area, RandomPoints1e4AsEntered, std::string("random"), false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(Area, SimpleStar1e6, std::string("star"), true)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SimpleStarOutlineArea)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
