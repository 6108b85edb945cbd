// Speed of the windows with large lists, on Qt's offscreen platform: the main window's list taking
// a million lines, "Obvod" and "Obsah" on them (after an edit, and again on the same list), the load command end to end (with its peak memory against the file's size), a
// list with a 30 MB line loaded and repainted, and the show command's preview of 100,000 vertices.
#include "BenchInputs.h"

#include "geometry/polygon/PolygonPipeline.h"
#include "gui/app/PlocharApplication.h"
#include "gui/list/VertexListBox.h"
#include "gui/main/MainWindow.h"
#include "gui/preview/PreviewDialog.h"
#include "gui/preview/PreviewImage.h"
#include "preview/PreviewSize.h"
#include "support/RecordingPresenter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScrollBar>
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Boxes recorded, and the time the first of them came: a command's answer, before any notice.
struct AnswerTimingPresenter : RecordingPresenter {
    QElapsedTimer sinceAnswer;
    void showMessage(const QString& text) override
    {
        if (boxes.isEmpty())
            sinceAnswer.start();
        RecordingPresenter::showMessage(text);
    }
};

AnswerTimingPresenter& recorder() { return static_cast<AnswerTimingPresenter&>(CurrentPresenter()); }

VertexListBox* vertexList(const MainWindow& window)
{
    return window.centralWidget()->findChild<VertexListBox*>("vertexList");
}

// The list view lays out and paints the rows it shows, as it would on screen.
void settle(VertexListBox* list)
{
    QCoreApplication::processEvents();
    list->viewport()->repaint();
}

void emptyList(benchmark::State& state, VertexListBox* list)
{
    state.PauseTiming();
    list->items().clear();
    settle(list);
    state.ResumeTiming();
}

void ListFill(benchmark::State& state, const MainWindow& window)
{
    VertexListBox* list = vertexList(window);
    const LineList& lines = BenchInputLines("random-1000000.txt");
    for (auto _ : state) {
        emptyList(state, list);
        list->items().replaceAll(LineStore(lines.store()));
        settle(list);
    }
    if (list->items().count() != lines.count())
        return state.SkipWithError("the list does not hold the file's lines");
    // Scrolling by rows: a laid-out view scrolls through nearly all of them.
    if (list->verticalScrollBar()->maximum() < lines.count() - 1000)
        return state.SkipWithError("the view did not lay out the rows");
}

// "Možnosti -> Načíst hodnoty ze souboru" with the file chosen: read, check, split, fill the list.
void LoadCommand(benchmark::State& state, MainWindow& window)
{
    VertexListBox* list = vertexList(window);
    const QString path = QString::fromStdString(BenchInputPath("random-1000000.txt"));
    for (auto _ : state) {
        emptyList(state, list);
        recorder().fileAnswers.append(path);
        window.loadVertexFile();
        settle(list);
    }
    if (list->items().count() != 1'000'000 || !recorder().boxes.isEmpty())
        return state.SkipWithError("the file did not load");
}

// The process's resident memory and its peak since the last reset, in bytes.
size_t statusBytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stoull(line.substr(std::string(field).size())) * 1024;
    return 0;
}

void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The load command in a window of its own, with what it took at its peak beyond what the process held
// before, as a multiple of the file's size ("peak/file").
void LoadMemory(benchmark::State& state, const std::string& name)
{
    const std::string path = BenchInputPath(name);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return state.SkipWithError("no input file");
    double factor = 0;
    int count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<MainWindow>();
        QCoreApplication::processEvents();
        resetPeakMemory();
        const size_t before = statusBytes("VmRSS:");
        recorder().fileAnswers.append(QString::fromStdString(path));
        state.ResumeTiming();
        window->loadVertexFile();
        settle(vertexList(*window));
        state.PauseTiming();
        factor = double(statusBytes("VmHWM:") - before) / double(info.st_size);
        count = vertexList(*window)->items().count();
        window.reset();
        state.ResumeTiming();
    }
    if (count == 0 || !recorder().boxes.isEmpty())
        return state.SkipWithError("the file did not load");
    state.counters["peak/file"] = factor;
    state.counters["lines"] = count;
}

// A list with one 30 MB line: loading it, and then a repaint of the list as a re-exposed window does.
void LongLineLoad(benchmark::State& state, MainWindow& window)
{
    VertexListBox* list = vertexList(window);
    const QString path = QString::fromStdString(BenchInputPath("long-line-30mb.txt"));
    for (auto _ : state) {
        emptyList(state, list);
        recorder().fileAnswers.append(path);
        window.loadVertexFile();
        settle(list);
    }
    if (list->items().count() != 4 || list->items().get(1).size() != 30'000'004 || !recorder().boxes.isEmpty())
        return state.SkipWithError("the file did not load");
}

void LongLineRepaint(benchmark::State& state, MainWindow& window)
{
    VertexListBox* list = vertexList(window);
    recorder().fileAnswers.append(QString::fromStdString(BenchInputPath("long-line-30mb.txt")));
    window.loadVertexFile();
    settle(list);
    for (auto _ : state) {
        list->viewport()->update();
        list->doItemsLayout();
        list->viewport()->repaint();
    }
    if (list->items().count() != 4)
        return state.SkipWithError("the file did not load");
}

// "Obvod" or "Obsah" clicked on a list of a million vertices: the pipeline and the measure on the
// worker thread, the window thread in its event loop, the answer in a message box. With the order
// notice on (as by default) the entered order is tested too where the automatic one differs; off,
// the command is what it was before the notice. On the star, entered along its boundary, the notice
// follows the answer: the time is the click to the notice, and `answer_ms` the click to the answer.
// A press of the button on the file's lines: after an edit of the list each time (`edited`: the
// command reads and orders the lines), or again on the list as it stands (from the kept polygon).
void MeasureCommand(benchmark::State& state, MainWindow& window, const char* button, const std::string& file,
                    bool notice, bool edited = true)
{
    VertexListBox* list = vertexList(window);
    list->items().replaceAll(LineStore(BenchInputLines(file).store()));
    auto* clicked = window.centralWidget()->findChild<QPushButton*>(button);
    auto* warn = window.findChild<QAction*>("warnOrderChangeAction");
    if (!clicked || !warn)
        return state.SkipWithError("no such button or menu entry");
    warn->setChecked(notice);
    clicked->click();
    double answerMs = 0;  // from the click to the answer's box
    for (auto _ : state) {
        state.PauseTiming();
        if (edited) {  // a line added and taken away: the same lines, edited, and the view settled
            list->items().append(LineStore(std::vector<std::string>{"[0;0]"}));
            list->items().takeLast(1);
            settle(list);
        }
        recorder().boxes.clear();
        recorder().orderNotices.clear();
        state.ResumeTiming();
        QElapsedTimer sinceClick;
        sinceClick.start();
        clicked->click();
        answerMs += static_cast<double>(sinceClick.nsecsElapsed() - recorder().sinceAnswer.nsecsElapsed()) / 1e6;
    }
    state.counters["answer_ms"] = benchmark::Counter(answerMs, benchmark::Counter::kAvgIterations);
    warn->setChecked(true);
    if (recorder().messages().size() != 1 || recorder().errors().size() != 0)
        return state.SkipWithError("the command did not report one number");
    const bool noticeExpected = notice && file.starts_with("star-");
    if (recorder().orderNotices.size() != (noticeExpected ? 1 : 0))
        return state.SkipWithError(noticeExpected ? "the notice did not follow" : "a notice came unexpectedly");
    list->items().clear();
}

// The preview's axes toggle on a convex polygon: the convexity test on the worker thread, the
// window thread in its event loop with the real progress dialog, which appears after 0.2 s; then
// the picture redrawn. The counter "redraw" is the next press's time, which has the answer already
// and only redraws: the test itself takes the difference.
void ConvexityToggle(benchmark::State& state, MainWindow& window, const std::string& name)
{
    PreparedPolygon prepared = PreparePolygon(BenchInputLines(name));
    if (prepared.preparation != Preparation::Ready)
        return state.SkipWithError("the polygon cannot be prepared");
    const PreviewSize size{1280 + 50, 720 + kPreviewPanelHeight + 50};
    double redrawMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PreviewDialog preview(Polygon(prepared.polygon), size, &window);
        auto* axes = preview.findChild<QPushButton*>("axesButton");
        PlocharApplication::instance()->setPresenter(std::make_unique<Presenter>());  // the real dialog
        state.ResumeTiming();
        axes->click();
        state.PauseTiming();
        QElapsedTimer redraw;
        redraw.start();
        axes->click();
        redrawMs += static_cast<double>(redraw.nsecsElapsed()) / 1e6;
        PlocharApplication::instance()->setPresenter(std::make_unique<AnswerTimingPresenter>());
        state.ResumeTiming();
        if (preview.showAxes())
            return state.SkipWithError("the polygon was not found convex");
    }
    state.counters["redraw_ms"] = benchmark::Counter(redrawMs / static_cast<double>(state.iterations()));
}

// "Zobrazit" up to the moment its window appears: the list through the pipeline (numbers, ordering),
// then the preview dialog sized and its picture drawn (background, a mark per vertex, outline).
void PreviewShow(benchmark::State& state, MainWindow& window)
{
    const LineList& lines = BenchInputLines("preview-100000.txt");
    // Room for the largest coordinate (1279, 719), the button panel and the margin.
    const PreviewSize size{1280 + 50, 720 + kPreviewPanelHeight + 50};
    int ordered = 0;
    QSize picture, client;
    for (auto _ : state) {
        PreparedPolygon prepared = PreparePolygon(lines);
        if (prepared.preparation != Preparation::Ready)
            return state.SkipWithError("the polygon cannot be prepared");
        PreviewDialog preview(std::move(prepared.polygon), size, &window);
        const Canvas& drawn = preview.findChild<PreviewImage*>("picture")->canvas();
        ordered = static_cast<int>(preview.polygon().x.size());
        picture = QSize(drawn.width(), drawn.height());
        client = preview.size();
    }
    if (ordered != lines.count())
        return state.SkipWithError("the preview did not order every vertex");
    if (picture != QSize(client.width(), client.height() - kPreviewPanelHeight))
        return state.SkipWithError("the picture does not fill the preview above its buttons");
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    SetBenchInputDirectory(argc, argv, "plochar_gui_bench");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    PlocharApplication application(qtArgc, argv);
    application.setPresenter(std::make_unique<AnswerTimingPresenter>());
    MainWindow window;
    window.show();
    QCoreApplication::processEvents();

    const auto ms = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("Gui/ListFill/1000000", [&window](benchmark::State& state) {
        ListFill(state, window);
    })->Unit(ms);
    benchmark::RegisterBenchmark("Gui/LoadCommand/1000000", [&window](benchmark::State& state) {
        LoadCommand(state, window);
    })->Unit(ms);
    benchmark::RegisterBenchmark("Gui/LoadMemory/realistic-100mb",
                                 [](benchmark::State& state) { LoadMemory(state, "realistic-100mb.txt"); })
        ->Unit(ms)
        ->Iterations(2);
    benchmark::RegisterBenchmark("Gui/LoadMemory/empty-100mb",
                                 [](benchmark::State& state) { LoadMemory(state, "empty-100mb.txt"); })
        ->Unit(ms)
        ->Iterations(2);
    benchmark::RegisterBenchmark("Gui/LongLine/Load", [&window](benchmark::State& state) {
        LongLineLoad(state, window);
    })->Unit(ms);
    benchmark::RegisterBenchmark("Gui/LongLine/Repaint", [&window](benchmark::State& state) {
        LongLineRepaint(state, window);
    })->Unit(ms);
    for (const char* button : {"perimeterButton", "areaButton"})
        for (const bool edited : {true, false})
            benchmark::RegisterBenchmark(
                (std::string("Gui/Command/") + button + "/1000000" + (edited ? "" : "/again")).c_str(),
                [&window, button, edited](benchmark::State& state) {
                    MeasureCommand(state, window, button, "random-1000000.txt", true, edited);
                })
                ->Unit(ms);
    for (const char* file : {"random-1000000.txt", "star-1000000.txt"})
        for (const char* button : {"perimeterButton", "areaButton"})
            for (const bool notice : {false, true})
                benchmark::RegisterBenchmark(
                    (std::string("Gui/OrderNotice/") + button + "/" + file + (notice ? "/on" : "/off")).c_str(),
                    [&window, button, file, notice](benchmark::State& state) {
                        MeasureCommand(state, window, button, file, notice);
                    })
                    ->Unit(ms);
    for (const char* name : {"convex-10000.txt", "convex-100000.txt"})
        benchmark::RegisterBenchmark((std::string("Gui/ConvexityToggle/") + name).c_str(),
                                     [&window, name](benchmark::State& state) { ConvexityToggle(state, window, name); })
            ->Unit(ms)
            ->Iterations(name == std::string("convex-10000.txt") ? 10 : 1);
    benchmark::RegisterBenchmark("Gui/PreviewShow/100000", [&window](benchmark::State& state) {
        PreviewShow(state, window);
    })->Unit(ms);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
