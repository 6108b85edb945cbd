// Speed of the toolkit-free core on large inputs: loading and checking vertex files, the measuring
// pipeline (working copy, ordering, perimeter, area), the convexity test, and drawing a preview
// picture on the canvas.
#include "BenchInputs.h"

#include "files/ValidateVertexFile.h"
#include "files/VertexFileIO.h"
#include "geometry/Convexity.h"
#include "geometry/Diagonals.h"
#include "geometry/Ordering.h"
#include "geometry/OutlineArea.h"
#include "geometry/Perimeter.h"
#include "geometry/WorkingCopy.h"
#include "platform/Conversions.h"
#include "preview/Canvas.h"
#include "vertices/VertexText.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <memory>

namespace {

const int kFileSizes[] = {10'000, 100'000, 1'000'000};
const int kPolygonSizes[] = {1'000, 10'000, 100'000, 1'000'000};
const int kConvexitySizes[] = {100, 1'000, 2'000, 10'000};

std::string sized(const char* kind, int n) { return std::string(kind) + "-" + std::to_string(n) + ".txt"; }

// A file's lines as the vertex list holds them after loading, prepared and ordered the way the
// area and perimeter commands do before they measure.
struct Polygon {
    LineList LIST{LineList::Kind::ListBox};
    LineList workingCopy{LineList::Kind::HiddenText};
    LineList ordered{LineList::Kind::ListBox};
};

const Polygon& PreparedPolygon(const std::string& name)
{
    static std::map<std::string, std::unique_ptr<Polygon>> cache;
    std::unique_ptr<Polygon>& polygon = cache[name];
    if (!polygon) {
        polygon = std::make_unique<Polygon>();
        polygon->LIST.replaceAll(BenchInputLines(name));
        if (PrepareWorkingCopy(polygon->LIST, polygon->workingCopy) != Preparation::Ready)
            throw std::runtime_error(name + ": the working copy cannot be prepared");
        OrderVertices(polygon->workingCopy, polygon->ordered);
    }
    return *polygon;
}

void perLine(benchmark::State& state, int lines, int64_t bytes = 0)
{
    state.counters["lines/s"] = benchmark::Counter(double(lines), benchmark::Counter::kIsIterationInvariantRate);
    if (bytes)
        state.SetBytesProcessed(state.iterations() * bytes);
}

void LoadFile(benchmark::State& state, const std::string& name)
{
    const std::string path = BenchInputPath(name);
    const auto bytes = static_cast<int64_t>(ReadFileBytes(path).size());
    LineList lines;
    for (auto _ : state) {
        LoadVertexFile(path, lines);
        benchmark::DoNotOptimize(lines.count());
    }
    perLine(state, lines.count(), bytes);
}

void ValidateFile(benchmark::State& state, const std::string& name)
{
    const LineList& lines = BenchInputLines(name);
    if (!ValidateVertexFile(lines).accepted())
        return state.SkipWithError((name + " is refused by the validation").c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(ValidateVertexFile(lines));
    perLine(state, lines.count());
}

// What the load command does before the list takes the lines.
void LoadAndValidateFile(benchmark::State& state, const std::string& name)
{
    const std::string path = BenchInputPath(name);
    const auto bytes = static_cast<int64_t>(ReadFileBytes(path).size());
    LineList lines;
    for (auto _ : state) {
        LoadVertexFile(path, lines);
        if (!ValidateVertexFile(lines).accepted())
            return state.SkipWithError((name + " is refused by the validation").c_str());
    }
    perLine(state, lines.count(), bytes);
}

void PrepareWorkingCopyOf(benchmark::State& state, const std::string& name)
{
    const Polygon& polygon = PreparedPolygon(name);
    LineList workingCopy;
    for (auto _ : state)
        benchmark::DoNotOptimize(PrepareWorkingCopy(polygon.LIST, workingCopy));
    perLine(state, polygon.LIST.count());
}

void OrderVerticesOf(benchmark::State& state, const std::string& name)
{
    const Polygon& polygon = PreparedPolygon(name);
    LineList ordered(LineList::Kind::ListBox);
    for (auto _ : state) {
        OrderVertices(polygon.workingCopy, ordered);
        benchmark::DoNotOptimize(ordered.count());
    }
    perLine(state, polygon.workingCopy.count());
}

void PerimeterOf(benchmark::State& state, const std::string& name)
{
    const Polygon& polygon = PreparedPolygon(name);
    for (auto _ : state)
        benchmark::DoNotOptimize(Perimeter(polygon.ordered));
    perLine(state, polygon.ordered.count());
}

void OutlineAreaOf(benchmark::State& state, const std::string& name)
{
    const Polygon& polygon = PreparedPolygon(name);
    for (auto _ : state)
        benchmark::DoNotOptimize(OutlineArea(polygon.ordered));
    perLine(state, polygon.ordered.count());
}

void Convexity(benchmark::State& state, const std::string& name, bool expected)
{
    const Polygon& polygon = PreparedPolygon(name);
    // The test the preview's buttons run: diagonals walked by index, none stored.
    // A benchmark of the wrong answer measures nothing: check the input first.
    if (IsConvex(polygon.ordered, KeepGoing{}) != std::optional<bool>(expected))
        return state.SkipWithError((name + ": IsConvex answers " + (expected ? "false" : "true")).c_str());
    state.counters["diagonals"] = static_cast<double>(DiagonalTarget(polygon.ordered.count()));
    for (auto _ : state)
        benchmark::DoNotOptimize(IsConvex(polygon.ordered, KeepGoing{}));
}

int32_t x(const LineList& list, int i) { return StrToInt(VertexX(list, i)); }
int32_t y(const LineList& list, int i) { return StrToInt(VertexY(list, i)); }

// The preview's picture without the window: background, a mark per vertex of the working copy, the
// outline of the ordered list, reading every line as the preview does.
void DrawPreview(benchmark::State& state, const std::string& name)
{
    const Polygon& polygon = PreparedPolygon(name);
    const LineList& marks = polygon.workingCopy;
    const LineList& outline = polygon.ordered;
    Canvas canvas(1280 + 1, 720 + 1);
    const int64_t h = canvas.height();
    for (auto _ : state) {
        canvas.rectangle(0, 0, canvas.width(), canvas.height());
        for (int i = 0; i < marks.count(); ++i) {
            const int64_t mx = x(marks, i), my = h - y(marks, i);
            canvas.ellipse(mx - 2, my - 2, mx + 2, my + 2);
        }
        canvas.moveTo(x(outline, 0), h - y(outline, 0));
        for (int i = 0; i < outline.count(); ++i)
            canvas.lineTo(x(outline, i), h - y(outline, i));
        canvas.lineTo(x(outline, 0), h - y(outline, 0));
        benchmark::DoNotOptimize(canvas.bits());
    }
    perLine(state, marks.count());
}

void RegisterAll()
{
    const auto ms = benchmark::kMillisecond;
    for (const int n : kFileSizes) {
        const std::string file = sized("random", n);
        benchmark::RegisterBenchmark(("Files/Load/" + std::to_string(n)).c_str(), LoadFile, file)->Unit(ms);
        benchmark::RegisterBenchmark(("Files/Validate/" + std::to_string(n)).c_str(), ValidateFile, file)->Unit(ms);
        benchmark::RegisterBenchmark(("Files/LoadAndValidate/" + std::to_string(n)).c_str(), LoadAndValidateFile, file)
            ->Unit(ms);
    }
    for (const int n : kPolygonSizes) {
        const std::string file = sized("random", n);
        const std::string size = "/" + std::to_string(n);
        benchmark::RegisterBenchmark(("Geometry/PrepareWorkingCopy" + size).c_str(), PrepareWorkingCopyOf, file)->Unit(ms);
        benchmark::RegisterBenchmark(("Geometry/OrderVertices" + size).c_str(), OrderVerticesOf, file)->Unit(ms);
        benchmark::RegisterBenchmark(("Geometry/Perimeter" + size).c_str(), PerimeterOf, file)->Unit(ms);
        benchmark::RegisterBenchmark(("Geometry/OutlineArea" + size).c_str(), OutlineAreaOf, file)->Unit(ms);
    }
    for (const int n : kConvexitySizes) {
        const std::string size = "/" + std::to_string(n);
        for (const bool convex : {true, false}) {
            const std::string title = std::string("Geometry/IsConvex/") + (convex ? "convex" : "nonconvex") + size;
            benchmark::RegisterBenchmark(title.c_str(), Convexity, sized(convex ? "convex" : "nonconvex", n), convex)
                ->Unit(ms);
        }
    }
    benchmark::RegisterBenchmark("Preview/CanvasDraw/100000", DrawPreview, sized("preview", 100'000))->Unit(ms);
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    SetBenchInputDirectory(argc, argv, "plochar_core_bench");
    RegisterAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
