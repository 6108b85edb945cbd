#include "gui/main/PolygonCommands.h"

#include "geometry/area/EnclosedArea.h"
#include "geometry/area/OutlineArea.h"
#include "geometry/polygon/Perimeter.h"
#include "geometry/polygon/PolygonPipeline.h"
#include "geometry/polygon/PolygonResults.h"
#include "geometry/simplicity/ReorderedOutline.h"
#include "geometry/simplicity/SimpleOutline.h"
#include "gui/list/VertexListBox.h"
#include "gui/preview/PreviewDialog.h"
#include "gui/support/BackgroundWork.h"
#include "gui/support/BusyCursor.h"
#include "gui/support/DecimalSeparator.h"
#include "gui/support/Handler.h"
#include "gui/support/Layout.h"
#include "gui/support/Presenter.h"
#include "preview/PreviewSize.h"

#include <QAction>
#include <optional>

namespace {

// Shows the message for a polygon that cannot be measured; true when it can.
bool ready(Preparation preparation, std::optional<BusyCursor>& busy)
{
    const char* notReady = NotReadyMessage(preparation);
    if (!notReady)
        return true;
    busy.reset();
    ShowMessage(std::string(notReady));  // a message of the core
    return false;
}

}  // namespace

PolygonCommands::PolygonCommands(QWidget* parentWindow, const VertexListBox& list, QAction& keepEnteredOrderOption,
                                 QAction& warnOrderChangeOption)
    : QObject(parentWindow),
      window(parentWindow),
      vertexList(list),
      keepEnteredOrder(keepEnteredOrderOption),
      warnOrderChange(warnOrderChangeOption)
{}

void PolygonCommands::adoptLoadedNumbers(VertexTable&& table)
{
    loaded = LoadedNumbers{vertexList.items().revision(), std::move(table)};
}

const PreparedPolygon* PolygonCommands::prepareReported(const QString& label,
                                                        const std::function<void(const Polygon&, WorkProgress&)>& then)
{
    const LineList& lines = vertexList.items();
    const VertexOrder order = measuringOrder();
    const bool keptHolds = kept && kept->listRevision == lines.revision() && kept->order == order;
    if (!keptHolds)
        kept.reset();  // before the work: its memory may be needed for the new one
    // The load's numbers serve the first preparation of the list it filled, and only that one.
    std::optional<VertexTable> numbers;
    if (!keptHolds && loaded && loaded->listRevision == lines.revision())
        numbers = std::move(loaded->table);
    loaded.reset();
    std::optional<PreparedPolygon> prepared;
    const std::unique_ptr<ProgressReport> progress = CurrentPresenter().startProgress(window, label);
    // The list cannot change meanwhile: the windows take no input until the work has ended.
    const bool ended = RunInBackground(*progress, [&](WorkProgress& meter) {
        if (!kept)
            prepared = numbers ? PreparePolygon(std::move(*numbers), order) : PreparePolygon(lines, order);
        const PreparedPolygon& made = kept ? kept->prepared : *prepared;
        if (made.preparation == Preparation::Ready && then)
            then(made.polygon, meter);
    });
    // Prepared in full even when `then` was stopped: worth keeping.
    if (prepared)
        kept = KeptPreparation{lines.revision(), order, std::move(*prepared)};
    if (!ended)
        return nullptr;
    return &kept->prepared;
}

void PolygonCommands::showPreview()
{
    const int count = vertexList.items().count();
    if (count == 1 || count == 2) {
        ShowMessage(tr("Plochar musí být definován nejméně třemi body !"));
        return;
    }
    if (count == 0) {
        ShowMessage(tr("Není co zobrazit - nejprve zadejte hodnoty !"));
        return;
    }
    std::optional<BusyCursor> busy(std::in_place);
    std::optional<ReorderedOutline> reordered;
    // Whether the outline crosses itself, for the picture's description; stopping here stops the command.
    std::optional<bool> simpleOutline;
    bool stopped = false;
    const bool lookForReorder = measuringOrder() == VertexOrder::Automatic;
    const PreparedPolygon* prepared =
        prepareReported(tr("Připravuje se náhled…"), [&](const Polygon& polygon, WorkProgress& progress) {
            if (lookForReorder)
                reordered = FindReorderedOutline(polygon, progress, stopped);
            if (reordered)
                simpleOutline = reordered->measuredIsSimple;
            else if (!stopped)
                simpleOutline = IsSimpleOutline(PolygonVertices(polygon.x, polygon.y), polygon.extents, progress);
        });
    if (!prepared || stopped || !ready(prepared->preparation, busy) || !simpleOutline)
        return;
    const QSize screen = AvailableScreenSize();
    const PreviewSize size = PreviewWindowSize(prepared->polygon.listExtents, screen.width(), screen.height());
    // Destroyed when the command ends, however it ends; the kept polygon stays for the next command.
    PreviewDialog preview(prepared->polygon, size, window, simpleOutline);
    if (reordered) {
        preview.showOrderNotice(previewOrderNoticeText(reordered->measuredIsSimple));
        connect(&preview, &PreviewDialog::useEnteredOrderRequested, this,
                [this, &preview] { RunHandler([this, &preview] { useEnteredOrderInPreview(preview); }); });
    }
    busy.reset();
    preview.exec();
}

void PolygonCommands::reportMeasure(
    const QString& label, const std::function<std::optional<float>(const Polygon&, WorkProgress&, bool&)>& measure,
    std::string (*message)(float, char), float (*measureEntered)(const PolygonVertices&),
    const QString& enteredAnswerText)
{
    std::optional<BusyCursor> busy(std::in_place);
    std::optional<float> value;
    bool provedSimple = false;  // the measured outline, by the measure's own work
    const PreparedPolygon* prepared = prepareReported(label, [&](const Polygon& polygon, WorkProgress& progress) {
        value = measure(polygon, progress, provedSimple);
    });
    if (!prepared || !ready(prepared->preparation, busy))
        return;
    busy.reset();
    if (!value)
        return;
    ShowMessage(message(*value, DecimalSeparator()));
    if (measuringOrder() != VertexOrder::Automatic || !warnOrderChange.isChecked())
        return;

    // The notice's facts are looked for once the answer is shown, so the answer never waits for
    // them. The list has not changed (the answer's box is modal): the kept polygon is measured on,
    // under the command's own progress; "Zrušit" now gives up the notice only.
    busy.emplace();
    std::optional<ReorderedOutline> reordered;
    float enteredValue = 0;
    bool stopped = false;
    prepared = prepareReported(label, [&](const Polygon& polygon, WorkProgress& progress) {
        reordered = FindReorderedOutline(polygon, progress, stopped, provedSimple);
        if (reordered && !stopped)
            enteredValue = measureEntered(EnteredOutline(polygon));
    });
    busy.reset();
    if (prepared && !stopped && reordered)
        showOrderNotice(reordered->measuredIsSimple, enteredValue, enteredAnswerText);
}

VertexOrder PolygonCommands::measuringOrder() const
{
    return keepEnteredOrder.isChecked() ? VertexOrder::AsEntered : VertexOrder::Automatic;
}

void PolygonCommands::reportPerimeter()
{
    reportMeasure(
        tr("Počítá se obvod…"),
        [](const Polygon& polygon, WorkProgress& progress, bool&) {
            return Perimeter(PolygonVertices(polygon.x, polygon.y), progress);
        },
        PerimeterMessage, [](const PolygonVertices& entered) { return Perimeter(entered); },
        tr("Obvod plocharu v pořadí zadání je: %1"));
}

void PolygonCommands::reportArea()
{
    // An outline that crosses itself very often takes a while: the dialog shows how far it got.
    reportMeasure(
        tr("Počítá se obsah…"),
        [](const Polygon& polygon, WorkProgress& progress, bool& provedSimple) {
            return EnclosedArea(PolygonVertices(polygon.x, polygon.y), polygon.extents, progress, &provedSimple);
        },
        AreaMessage, [](const PolygonVertices& entered) { return OutlineArea(entered); },
        tr("Obsah plocharu v pořadí zadání je: %1"));
}
