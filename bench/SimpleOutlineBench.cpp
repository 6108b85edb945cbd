// Speed of the simplicity test (SimpleOutline.h) on generated outlines of 1,000,000 vertices (fixed
// seeds, no input files):
//   - a simple star-shaped outline in boundary order: the full sweep, answering true;
//   - the same star with its vertices in the four-group order, the outline the commands measure:
//     two monotone chains apart, proved simple in one linear pass;
//   - random points in the order entered: a meeting pair among near edges, found at once.
// Each answer is checked; a wrong one is reported instead of a time.
#include "geometry/polygon/Extents.h"
#include "geometry/polygon/FourGroupOrder.h"
#include "geometry/simplicity/SimpleOutline.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

struct Outline {
    std::vector<int32_t> x, y;
};

// Vertices at evenly spaced angles with random radii around (1e9, 1e9): star-shaped, hence simple.
Outline Star(int n)
{
    std::mt19937_64 engine(3);
    std::uniform_real_distribution<double> radius(5e8, 1e9);
    Outline points;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * M_PI * i / n, r = radius(engine);
        points.x.push_back(static_cast<int32_t>(std::llround(1e9 + r * std::cos(t))));
        points.y.push_back(static_cast<int32_t>(std::llround(1e9 + r * std::sin(t))));
    }
    return points;
}

Outline InFourGroupOrder(const Outline& points)
{
    const CentreAxes axes = AxesOf(ExtentsOf(points.x, points.y));
    Outline ordered;
    for (const uint32_t i : FourGroupOrder(points.x, points.y, axes.centre)) {
        ordered.x.push_back(points.x[i]);
        ordered.y.push_back(points.y[i]);
    }
    return ordered;
}

Outline RandomPoints(int n)
{
    std::mt19937_64 engine(2);
    std::uniform_int_distribution<int32_t> coordinate(0, 1'000'000);
    Outline points;
    for (int i = 0; i < n; ++i) {
        points.x.push_back(coordinate(engine));
        points.y.push_back(coordinate(engine));
    }
    return points;
}

const Outline& Input(const std::string& name)
{
    static const Outline star = Star(1'000'000);
    static const Outline ordered = InFourGroupOrder(star);
    static const Outline random = RandomPoints(1'000'000);
    return name == "star" ? star : name == "star-ordered" ? ordered : random;
}

void Simple(benchmark::State& state, const std::string& name, bool simple)
{
    const Outline& outline = Input(name);
    const PolygonVertices view(outline.x, outline.y);
    const Extents extents = ExtentsOf(outline.x, outline.y);
    int64_t asked = 0;
    bool answer = !simple;
    for (auto _ : state) {
        WorkProgress progress([&](int64_t, int64_t) { return ++asked > 0; });
        const std::optional<bool> result = IsSimpleOutline(view, extents, progress);
        if (!result)
            return state.SkipWithError("stopped");
        answer = *result;
        benchmark::DoNotOptimize(answer);
    }
    if (answer != simple)
        state.SkipWithError(simple ? "the outline should be simple" : "the outline should not be simple");
    state.counters["asked"] = benchmark::Counter(static_cast<double>(asked), benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(Simple, Star1e6, std::string("star"), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Simple, Star1e6FourGroupOrder, std::string("star-ordered"), true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Simple, RandomPoints1e6AsEntered, std::string("random"), false)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
