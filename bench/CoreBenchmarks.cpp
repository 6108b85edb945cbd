// Speed of the toolkit-free core on large inputs: loading and checking vertex files, the command
// pipeline (numbers, translation, ordering), perimeter and area, the convexity test, and the
// preview's picture, each by the calls the commands make.
#include "BenchInputs.h"
#include "geometry/ExtentsMeasuredHere.h"

#include "files/ValidateVertexFile.h"
#include "files/VertexFileIO.h"
#include "files/VertexFileScan.h"
#include "geometry/area/OutlineArea.h"
#include "geometry/convexity/Convexity.h"
#include "geometry/convexity/ConvexityWithLanes.h"
#include "geometry/convexity/DiagonalListing.h"
#include "geometry/polygon/Perimeter.h"
#include "geometry/polygon/PolygonPipeline.h"
#include "preview/PreviewPicture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>

namespace {

const int kFileSizes[] = {10'000, 100'000, 1'000'000};
const int kPolygonSizes[] = {1'000, 10'000, 100'000, 1'000'000};
const int kConvexitySizes[] = {100, 1'000, 2'000, 10'000};

std::string sized(const char* kind, int n) { return std::string(kind) + "-" + std::to_string(n) + ".txt"; }

// A file's lines as the vertex list holds them after loading, through the pipeline once.
const Polygon& Prepared(const std::string& name)
{
    static std::map<std::string, std::unique_ptr<Polygon>> cache;
    std::unique_ptr<Polygon>& polygon = cache[name];
    if (!polygon) {
        PreparedPolygon prepared = PreparePolygon(BenchInputLines(name));
        if (prepared.preparation != Preparation::Ready)
            throw std::runtime_error(name + ": the polygon cannot be prepared");
        polygon = std::make_unique<Polygon>(std::move(prepared.polygon));
    }
    return *polygon;
}

void perLine(benchmark::State& state, int lines, int64_t bytes = 0)
{
    state.counters["lines/s"] = benchmark::Counter(double(lines), benchmark::Counter::kIsIterationInvariantRate);
    if (bytes)
        state.SetBytesProcessed(state.iterations() * bytes);
}

// The check alone, on bytes already read: every line walked along the plain form.
void ValidateFile(benchmark::State& state, const std::string& name)
{
    const FileBytes file = ReadFileBuffer(BenchInputPath(name));
    if (!CheckVertexFile(file.view()).accepted())
        return state.SkipWithError((name + " is refused by the validation").c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckVertexFile(file.view()));
    perLine(state, static_cast<int>(std::count(file.view().begin(), file.view().end(), '\n')));
}

// The desktop's load (VertexFileSession.cpp): read the file, check every line and keep the numbers
// read on the way (for the first command), keep the lines in the file's own buffer.
void LoadAndValidateFile(benchmark::State& state, const std::string& name)
{
    const std::string path = BenchInputPath(name);
    const auto bytes = static_cast<int64_t>(ReadFileBuffer(path).view().size());
    size_t lines = 0;
    for (auto _ : state) {
        FileBytes file = ReadFileBuffer(path);
        const ScannedVertexFile scanned = ScanVertexFile(file.view());
        if (!scanned.verdict.accepted())
            return state.SkipWithError((name + " is refused by the validation").c_str());
        const LineStore store = LineStore::FromText(std::move(file).release());
        lines = store.count();
    }
    perLine(state, static_cast<int>(lines), bytes);
}

// plochar-cli's load (CliRun.cpp), which checks while it splits: read the bytes, check each line,
// read its numbers.
void ScanFile(benchmark::State& state, const std::string& name)
{
    const std::string path = BenchInputPath(name);
    int lines = 0;
    int64_t bytes = 0;
    for (auto _ : state) {
        const FileBytes stored = ReadFileBuffer(path);
        const std::string_view text = stored.view();
        const ScannedVertexFile file = ScanVertexFile(text);
        if (!file.verdict.accepted())
            return state.SkipWithError((name + " is refused by the check").c_str());
        lines = file.table.count();
        bytes = static_cast<int64_t>(text.size());
    }
    perLine(state, lines, bytes);
}

// The whole pipeline of a polygon command: the list's lines read into numbers, translated, ordered.
void PreparePolygonOf(benchmark::State& state, const std::string& name)
{
    const LineList& lines = BenchInputLines(name);
    for (auto _ : state)
        benchmark::DoNotOptimize(PreparePolygon(lines).polygon.x.data());
    perLine(state, lines.count());
}

// Its steps after reading: the four-group order of the working copy.
void FourGroupOrderOf(benchmark::State& state, const std::string& name)
{
    const Polygon& polygon = Prepared(name);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            FourGroupOrder(polygon.workingCopy.x, polygon.workingCopy.y, polygon.axes.centre).data());
    perLine(state, static_cast<int>(polygon.x.size()));
}

void PerimeterOf(benchmark::State& state, const std::string& name)
{
    const Polygon& polygon = Prepared(name);
    for (auto _ : state)
        benchmark::DoNotOptimize(Perimeter(PolygonVertices(polygon.x, polygon.y)));
    perLine(state, static_cast<int>(polygon.x.size()));
}

void OutlineAreaOf(benchmark::State& state, const std::string& name)
{
    const Polygon& polygon = Prepared(name);
    for (auto _ : state)
        benchmark::DoNotOptimize(OutlineArea(PolygonVertices(polygon.x, polygon.y)));
    perLine(state, static_cast<int>(polygon.x.size()));
}

void Convexity(benchmark::State& state, const std::string& name, bool expected)
{
    const Polygon& polygon = Prepared(name);
    const PolygonVertices ordered(polygon.x, polygon.y);
    // A benchmark of the wrong answer measures nothing: check the input first.
    if (IsConvex(ordered) != std::optional<bool>(expected))
        return state.SkipWithError((name + ": IsConvex answers " + (expected ? "false" : "true")).c_str());
    state.counters["diagonals"] = static_cast<double>(DiagonalTarget(static_cast<int>(polygon.x.size())));
    for (auto _ : state)
        benchmark::DoNotOptimize(IsConvex(ordered));
}

// The same with the portable two-lane form of the quick neighbour check, against which the widest
// form this processor runs has to pay.
void ConvexityInTwoLanes(benchmark::State& state, const std::string& name)
{
    const Polygon& polygon = Prepared(name);
    const PolygonVertices ordered(polygon.x, polygon.y);
    if (IsConvexWithLanes(ordered, {}, NeighbourLanes::Two) != std::optional<bool>(true))
        return state.SkipWithError((name + ": not convex").c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(IsConvexWithLanes(ordered, {}, NeighbourLanes::Two));
}

// The preview's picture without the window, by the function the preview calls.
void DrawPreviewOf(benchmark::State& state, const std::string& name, PreviewToggles toggles)
{
    const Polygon& polygon = Prepared(name);
    Canvas canvas(1280 + 1, 720 + 1);
    for (auto _ : state) {
        DrawPreview(canvas, polygon, toggles);
        benchmark::DoNotOptimize(canvas.bits());
    }
    perLine(state, static_cast<int>(polygon.x.size()));
}

void RegisterAll()
{
    const auto ms = benchmark::kMillisecond;
    for (const int n : kFileSizes) {
        const std::string file = sized("random", n);
        benchmark::RegisterBenchmark(("Files/Validate/" + std::to_string(n)).c_str(), ValidateFile, file)->Unit(ms);
        benchmark::RegisterBenchmark(("Files/ReadAndScan/" + std::to_string(n)).c_str(), ScanFile, file)->Unit(ms);
        benchmark::RegisterBenchmark(("Files/LoadAndValidate/" + std::to_string(n)).c_str(), LoadAndValidateFile, file)
            ->Unit(ms);
    }
    for (const int n : kPolygonSizes) {
        const std::string file = sized("random", n);
        const std::string size = "/" + std::to_string(n);
        benchmark::RegisterBenchmark(("Geometry/PreparePolygon" + size).c_str(), PreparePolygonOf, file)->Unit(ms);
        benchmark::RegisterBenchmark(("Geometry/FourGroupOrder" + size).c_str(), FourGroupOrderOf, file)->Unit(ms);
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
        benchmark::RegisterBenchmark(("Geometry/IsConvex/convex/two-lanes" + size).c_str(), ConvexityInTwoLanes,
                                     sized("convex", n))
            ->Unit(ms);
    }
    // Inputs that once fell off a cliff: answers that a few looks settle, the longest search that
    // answers true (one timed run), and repeated vertices.
    const struct {
        const char* title;
        std::string file;
        bool convex;
    } shapes[] = {
        {"Geometry/IsConvex/random/10000", sized("random", 10'000), false},
        {"Geometry/IsConvex/random/1000000", sized("random", 1'000'000), false},
        {"Geometry/IsConvex/parabola/10000", sized("parabola", 10'000), false},
        {"Geometry/IsConvex/collinear/50000", sized("collinear", 50'000), false},
        {"Geometry/IsConvex/identical/1000000", sized("identical", 1'000'000), false},
        {"Geometry/IsConvex/alternating/200000", sized("alternating", 200'000), false},
        {"Geometry/IsConvex/convex/100000", sized("convex", 100'000), true},
        // Just beyond 2^24, where the crossings are no longer exact in integers.
        {"Geometry/IsConvex/convex-x127/8816", "convex-8816-x127.txt", true},
        // A million strictly convex lattice vertices, far beyond 2^24: the singles' rounding moves the
        // ends of its short diagonals across one another, and the test answers false.
        {"Geometry/IsConvex/convex/1000000", "convex-1000000.txt", false},
    };
    for (const auto& shape : shapes) {
        auto* registered = benchmark::RegisterBenchmark(shape.title, Convexity, shape.file, shape.convex)->Unit(ms);
        if (shape.convex || shape.file == "convex-1000000.txt")
            registered->Iterations(1);
    }
    benchmark::RegisterBenchmark("Preview/DrawPreview/100000", DrawPreviewOf, sized("preview", 100'000),
                                 PreviewToggles{})
        ->Unit(ms);
    benchmark::RegisterBenchmark("Preview/DrawPreview/axes+fan/100000", DrawPreviewOf, sized("preview", 100'000),
                                 PreviewToggles{true, true})
        ->Unit(ms);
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
