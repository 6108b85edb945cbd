// The three polygon commands of the main window: "Zobrazit", "Obvod" and "Obsah". Each prepares
// the working copy, has a preview window of its own order it, and uses or shows that window.
#include "geometry/Extents.h"
#include "geometry/OutlineArea.h"
#include "geometry/Perimeter.h"
#include "geometry/PolygonResults.h"
#include "geometry/WorkingCopy.h"
#include "platform/qt/BusyCursor.h"
#include "platform/qt/DecimalSeparator.h"
#include "preview/CommandPreview.h"
#include "preview/PreviewImage.h"
#include "preview/PreviewSize.h"
#include "vertices/qt/TForm1.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <optional>

namespace {

// Shows the message for a working copy that cannot be measured; true when it can.
bool ready(Preparation preparation, std::optional<BusyCursor>& busy)
{
    if (preparation != Preparation::Ready)
        busy.reset();
    switch (preparation) {
    case Preparation::TooFewVertices:
        ShowMessage(QString(kNothingToCompute));
        return false;
    case Preparation::SpanTooLarge:
        ShowMessage(QString(kSpanTooLarge));
        return false;
    case Preparation::Ready:
        break;
    }
    return true;
}

QSize availableScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(1024, 768);
}

}  // namespace

void TForm1::Button2Click()
{
    RefreshWorkingCopy(LIST->items(), BUFFER);
    const int count = LIST->items().count();
    if (count == 1 || count == 2) {
        ShowMessage(QString("Plochar musí být definován nejméně třemi body !"));
        return;
    }
    if (count == 0) {
        ShowMessage(QString("Není co zobrazit - nejprve zadejte hodnoty !"));
        return;
    }
    std::optional<BusyCursor> busy(std::in_place);
    if (!TranslationFits(LIST->items())) {
        busy.reset();
        ShowMessage(QString(kSpanTooLarge));
        return;
    }
    CommandPreview preview;
    const QSize screen = availableScreenSize();
    const PreviewSize size = PreviewWindowSize(LIST->items(), screen.width(), screen.height());
    if (MinCoordinate(LIST->items(), 'x') < 0 || MinCoordinate(LIST->items(), 'y') < 0)
        TranslateToPositive(LIST->items(), BUFFER);
    Form2->setOuterSize(size.width, size.height);
    QPushButton* close = Form2->Button1;
    close->move(Form2->Panel2->width() - close->width() - 10, CloseButtonTop(Form2->Panel2->height(), close->height()));
    Form2->move(0, 0);
    // The picture is ready before the window appears.
    Form2->FormShow(Form2);
    busy.reset();
    Form2->exec();
}

// "Obvod" and "Obsah": prepare the working copy, have a preview window of the command's own order
// it without showing it, measure the ordered polygon and report the number.
void TForm1::MeasureCommand(float (*measure)(const LineList& ordered), std::string (*message)(float, char))
{
    std::optional<BusyCursor> busy(std::in_place);
    if (!ready(PrepareWorkingCopy(LIST->items(), BUFFER), busy))
        return;
    CommandPreview preview;
    Form2->FormShow(nullptr);
    const float value = measure(Form2->BUFFER);
    busy.reset();
    ShowMessage(message(value, DecimalSeparator()));
}

void TForm1::Button4Click() { MeasureCommand(Perimeter, PerimeterMessage); }

void TForm1::Button3Click() { MeasureCommand(OutlineArea, AreaMessage); }
