// The main window's polygon commands: "Zobrazit", "Obvod" and "Obsah". Each reads the list once
// through the core pipeline on a worker thread (BackgroundWork.h), so that a list of millions of
// vertices keeps the windows drawn and can be stopped; "Zobrazit" shows the result in a preview
// dialog of its own, the other two only report a number ("Obsah": the area the outline winds
// around, EnclosedArea.h).
#include "geometry/area/EnclosedArea.h"
#include "geometry/polygon/Perimeter.h"
#include "geometry/polygon/PolygonPipeline.h"
#include "geometry/polygon/PolygonResults.h"
#include "gui/BackgroundWork.h"
#include "gui/BusyCursor.h"
#include "gui/DecimalSeparator.h"
#include "gui/Layout.h"
#include "gui/MainWindow.h"
#include "gui/Presenter.h"
#include "gui/PreviewDialog.h"
#include "gui/VertexListBox.h"
#include "preview/PreviewSize.h"

#include <optional>

namespace {

// Shows the message for a polygon that cannot be measured; true when it can.
bool ready(Preparation preparation, std::optional<BusyCursor>& busy)
{
    const char* notReady = NotReadyMessage(preparation);
    if (!notReady)
        return true;
    busy.reset();
    ShowMessage(QString(notReady));
    return false;
}

}  // namespace

std::optional<PreparedPolygon> MainWindow::prepareReported(const QString& label,
                                                       const std::function<void(const Polygon&, WorkProgress&)>& then)
{
    const LineList& lines = vertexList->items();
    const VertexOrder order = measuringOrder();
    PreparedPolygon prepared;
    const std::unique_ptr<ProgressReport> progress = CurrentPresenter().startProgress(this, label);
    // The list cannot change meanwhile: the windows take no input until the work has ended.
    const bool ended = RunInBackground(*progress, [&](WorkProgress& meter) {
        prepared = PreparePolygon(lines, order);
        if (prepared.preparation == Preparation::Ready && then)
            then(prepared.polygon, meter);
    });
    if (!ended)
        return std::nullopt;
    return prepared;
}

void MainWindow::showPreview()
{
    const int count = vertexList->items().count();
    if (count == 1 || count == 2) {
        ShowMessage(QString("Plochar musí být definován nejméně třemi body !"));
        return;
    }
    if (count == 0) {
        ShowMessage(QString("Není co zobrazit - nejprve zadejte hodnoty !"));
        return;
    }
    std::optional<BusyCursor> busy(std::in_place);
    std::optional<PreparedPolygon> prepared = prepareReported(QString("Připravuje se náhled…"));
    if (!prepared || !ready(prepared->preparation, busy))
        return;
    const QSize screen = AvailableScreenSize();
    const PreviewSize size = PreviewWindowSize(prepared->polygon.listExtents, screen.width(), screen.height());
    // Destroyed when the command ends, however it ends.
    PreviewDialog preview(std::move(prepared->polygon), size, this);
    busy.reset();
    preview.exec();
}

void MainWindow::reportMeasure(const QString& label,
                               const std::function<std::optional<float>(const Polygon&, WorkProgress&)>& measure,
                               std::string (*message)(float, char))
{
    std::optional<BusyCursor> busy(std::in_place);
    std::optional<float> value;
    const std::optional<PreparedPolygon> prepared =
        prepareReported(label, [&](const Polygon& polygon, WorkProgress& meter) { value = measure(polygon, meter); });
    if (!prepared || !ready(prepared->preparation, busy))
        return;
    busy.reset();
    if (value)
        ShowMessage(message(*value, DecimalSeparator()));
}

VertexOrder MainWindow::measuringOrder() const
{
    return keepEnteredOrderAction->isChecked() ? VertexOrder::AsEntered : VertexOrder::Automatic;
}

void MainWindow::reportPerimeter()
{
    reportMeasure(QString("Počítá se obvod…"),
                  [](const Polygon& polygon, WorkProgress& meter) { return Perimeter(PolygonVertices(polygon.x, polygon.y), meter); },
                  PerimeterMessage);
}

void MainWindow::reportArea()
{
    // An outline that crosses itself very often takes a while: the dialog shows how far it got.
    reportMeasure(QString("Počítá se obsah…"),
                  [](const Polygon& polygon, WorkProgress& meter) {
                      return EnclosedArea(PolygonVertices(polygon.x, polygon.y), polygon.extents, meter);
                  },
                  AreaMessage);
}
