// Speed of the simplicity test (SimpleOutline.h) on generated outlines of 1,000,000 vertices (fixed
// seeds, no input files):
//   - a simple star-shaped outline in boundary order: the full sweep, answering true;
//   - the same star with its vertices in the four-group order, the outline the commands measure:
//     two monotone chains apart, proved simple in one linear pass;
//   - random points in the order entered: a meeting pair among near edges, found at once.
// And what the order notice's rule adds to "Obvod" and "Obsah" on the star entered along its
// boundary, in the core on one thread: the command's own work (prepare the list in the automatic
// order, measure) with the rule and the entered polygon's answer ("/on") and without ("/off").
// Each answer is checked; a wrong one is reported instead of a time.
#include "GeneratedOutlines.h"
#include "geometry/area/EnclosedArea.h"
#include "geometry/area/OutlineArea.h"
#include "geometry/polygon/Perimeter.h"
#include "geometry/polygon/PolygonPipeline.h"
#include "geometry/simplicity/ReorderedOutline.h"
#include "geometry/simplicity/SimpleOutline.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

const Outline& Input(const std::string& name)
{
    static const Outline star = SimpleStar(1'000'000);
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

void CommandWithRule(benchmark::State& state, bool area, bool rule)
{
    const Outline& star = Input("star");
    VertexTable table;
    table.x = star.x;
    table.y = star.y;
    bool noticed = false;
    for (auto _ : state) {
        const PreparedPolygon prepared = PreparePolygon(table);
        const Polygon& polygon = prepared.polygon;
        const PolygonVertices measured(polygon.x, polygon.y);
        WorkProgress progress;
        bool provedSimple = false;
        const std::optional<float> value =
            area ? EnclosedArea(measured, polygon.extents, progress, &provedSimple) : Perimeter(measured, progress);
        benchmark::DoNotOptimize(value);
        if (!rule)
            continue;
        bool stopped = false;
        const std::optional<ReorderedOutline> reordered =
            FindReorderedOutline(polygon, progress, stopped, provedSimple);
        noticed = reordered.has_value() && reordered->measuredIsSimple;
        const float entered = area ? OutlineArea(EnteredOutline(polygon)) : Perimeter(EnteredOutline(polygon));
        benchmark::DoNotOptimize(entered);
    }
    if (rule && !noticed)
        state.SkipWithError("the rule should find a simple outline other than the one entered");
}

BENCHMARK_CAPTURE(CommandWithRule, Perimeter / Star1e6 / off, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CommandWithRule, Perimeter / Star1e6 / on, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CommandWithRule, Area / Star1e6 / off, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CommandWithRule, Area / Star1e6 / on, true, true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
