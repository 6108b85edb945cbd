// The main window's polygon commands: "Zobrazit", "Obvod" and "Obsah". Each reads the list once
// through the core pipeline; "Zobrazit" shows the result in a preview dialog of its own, the other
// two only report a number ("Obsah": the area the outline winds around, EnclosedArea.h).
#include "geometry/area/EnclosedArea.h"
#include "geometry/polygon/Perimeter.h"
#include "geometry/polygon/PolygonPipeline.h"
#include "geometry/polygon/PolygonResults.h"
#include "gui/BusyCursor.h"
#include "gui/DecimalSeparator.h"
#include "gui/Layout.h"
#include "gui/MainWindow.h"
#include "gui/Presenter.h"
#include "gui/PreviewDialog.h"
#include "gui/ReportedWork.h"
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

void MainWindow::showPreview()
{
    const LineList& lines = vertexList->items();
    const int count = lines.count();
    if (count == 1 || count == 2) {
        ShowMessage(QString("Plochar musí být definován nejméně třemi body !"));
        return;
    }
    if (count == 0) {
        ShowMessage(QString("Není co zobrazit - nejprve zadejte hodnoty !"));
        return;
    }
    std::optional<BusyCursor> busy(std::in_place);
    PreparedPolygon prepared = PreparePolygon(lines, measuringOrder());
    if (!ready(prepared.preparation, busy))
        return;
    const QSize screen = AvailableScreenSize();
    const PreviewSize size = PreviewWindowSize(prepared.polygon.listExtents, screen.width(), screen.height());
    // Destroyed when the command ends, however it ends.
    PreviewDialog preview(std::move(prepared.polygon), size, this);
    busy.reset();
    preview.exec();
}

void MainWindow::reportMeasure(const std::function<std::optional<float>(const PolygonVertices&)>& measure,
                               std::string (*message)(float, char))
{
    std::optional<BusyCursor> busy(std::in_place);
    const PreparedPolygon prepared = PreparePolygon(vertexList->items(), measuringOrder());
    if (!ready(prepared.preparation, busy))
        return;
    const Polygon& polygon = prepared.polygon;
    const std::optional<float> value = measure(PolygonVertices(polygon.x, polygon.y));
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
    reportMeasure([](const PolygonVertices& outline) -> std::optional<float> { return Perimeter(outline); },
                  PerimeterMessage);
}

void MainWindow::reportArea()
{
    reportMeasure(
        [this](const PolygonVertices& outline) {
            // An outline that crosses itself very often takes a while: it runs beside the windows,
            // which show how far it got and let the user stop it.
            const std::unique_ptr<ProgressReport> progress =
                CurrentPresenter().startProgress(this, QString("Počítá se obsah…"));
            std::optional<float> area;
            RunReported(*progress, [&](const KeepGoing& keepGoing) { area = EnclosedArea(outline, keepGoing); });
            return area;
        },
        AreaMessage);
}
