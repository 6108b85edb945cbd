// Speed of the windows with large lists, on Qt's offscreen platform: the main window's list taking
// a million lines, the load command end to end, and the preview drawing 100,000 vertices.
#include "BenchInputs.h"

#include "app/WindowSet.h"
#include "geometry/WorkingCopy.h"
#include "platform/qt/PlocharApplication.h"
#include "preview/CommandPreview.h"
#include "preview/PreviewSize.h"
#include "support/RecordingPresenter.h"
#include "vertices/qt/TForm1.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <benchmark/benchmark.h>

namespace {

RecordingPresenter& recorder() { return static_cast<RecordingPresenter&>(CurrentPresenter()); }

// The list view lays out and paints the rows it shows, as it would on screen.
void settle()
{
    QCoreApplication::processEvents();
    Form1->LIST->viewport()->repaint();
}

void emptyList(benchmark::State& state)
{
    state.PauseTiming();
    Form1->LIST->items().clear();
    settle();
    state.ResumeTiming();
}

void ListFill(benchmark::State& state)
{
    const LineList& lines = BenchInputLines("random-1000000.txt");
    for (auto _ : state) {
        emptyList(state);
        Form1->LIST->items().replaceAll(lines);
        settle();
    }
    if (Form1->LIST->items().count() != lines.count())
        return state.SkipWithError("the list does not hold the file's lines");
    // Scrolling by rows: a laid-out view scrolls through nearly all of them.
    if (Form1->LIST->verticalScrollBar()->maximum() < lines.count() - 1000)
        return state.SkipWithError("the view did not lay out the rows");
}

// "Možnosti -> Načíst hodnoty ze souboru" with the file chosen: read, split, check, fill the list.
void LoadCommand(benchmark::State& state)
{
    const QString path = QString::fromStdString(BenchInputPath("random-1000000.txt"));
    for (auto _ : state) {
        emptyList(state);
        recorder().fileAnswers.append(path);
        Form1->Nasthodnotyzesouboru1Click();
        settle();
    }
    if (Form1->LIST->items().count() != 1'000'000 || !recorder().boxes.isEmpty())
        return state.SkipWithError("the file did not load");
}

// The preview's FormShow with a sender, as "Zobrazit" runs it: background, a mark per vertex,
// ordering, outline.
void PreviewShow(benchmark::State& state)
{
    const LineList& lines = BenchInputLines("preview-100000.txt");
    Form1->LIST->items().replaceAll(lines);
    if (PrepareWorkingCopy(Form1->LIST->items(), Form1->BUFFER) != Preparation::Ready)
        return state.SkipWithError("the working copy cannot be prepared");
    CommandPreview preview;
    // Room for the largest coordinate (1279, 719), the button panel and the margin.
    Form2->setOuterSize(1280 + 50, 720 + kPreviewPanelHeight + 50);
    for (auto _ : state) {
        Form2->FormShow(Form2);
        benchmark::DoNotOptimize(Form2->BUFFER.count());
    }
    if (Form2->BUFFER.count() != lines.count())
        return state.SkipWithError("the preview did not order every vertex");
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
    application.setPresenter(std::make_unique<RecordingPresenter>());
    CreateWindowSet();
    Form1->show();
    QCoreApplication::processEvents();

    const auto ms = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("Gui/ListFill/1000000", ListFill)->Unit(ms);
    benchmark::RegisterBenchmark("Gui/LoadCommand/1000000", LoadCommand)->Unit(ms);
    benchmark::RegisterBenchmark("Gui/PreviewShow/100000", PreviewShow)->Unit(ms);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DestroyWindowSet();
    return 0;
}
