/*
 * Shows the ordered polygon as a picture and keeps that ordering in BUFFER. Each FormShow call
 * clears BUFFER and refills it from the working copy Form1->BUFFER; given a sender, it also draws
 * the background and marks before the ordering, and the outline and fan after it. The toggle
 * buttons test the BUFFER left by the previous FormShow for convexity, flip their flag if it
 * passes and call FormShow again. Form1 must exist before FormShow runs.
 */
#include "preview/TForm2.h"

#include "app/WindowSet.h"
#include "geometry/Convexity.h"
#include "geometry/Extents.h"
#include "geometry/Ordering.h"
#include "platform/Conversions.h"
#include "platform/qt/BusyCursor.h"
#include "platform/qt/Handler.h"
#include "platform/qt/Layout.h"
#include "platform/qt/Presenter.h"
#include "preview/PreviewImage.h"
#include "preview/PreviewSize.h"
#include "vertices/VertexText.h"
#include "vertices/qt/TForm1.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>

namespace {

int32_t vertexX(const LineList& list, int i) { return StrToInt(VertexX(list, i)); }
int32_t vertexY(const LineList& list, int i) { return StrToInt(VertexY(list, i)); }

// y grows upwards in the picture: a vertex (x, y) sits at column x, row H - y.
int64_t row(const Canvas& canvas, int64_t y) { return canvas.height() - y; }

}  // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form2");
    setWindowTitle("Náhled");
    // CustomizeWindowHint turns off the default title-bar buttons, so the window has a title but
    // no close box, and Button1 does the closing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(UiFont());

    DESKTOP = new PreviewImage(this);
    Panel2 = new QFrame(this);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Button1 = new QPushButton("Zavřít", Panel2);
    Button2 = new QPushButton("Rozdělit na trojúhelníky", Panel2);
    Button3 = new QPushButton("Zobrazit osy", Panel2);
    // Push buttons inside a QDialog are auto-default, so Enter would press one of them without
    // this.
    for (QPushButton* button : {Button1, Button2, Button3})
        button->setAutoDefault(false);
    Place(Button1, 640, 8, 75, 25);
    Place(Button2, 8, 8, 129, 25);
    Place(Button3, 144, 8, 75, 25);
    connect(Button1, &QPushButton::clicked, this, Handler(this, &TForm2::Button1Click));
    connect(Button2, &QPushButton::clicked, this, Handler(this, &TForm2::Button2Click));
    connect(Button3, &QPushButton::clicked, this, Handler(this, &TForm2::Button3Click));
    setOuterSize(721, 365);
    FormCreate();
}

void TForm2::FormCreate()
{
    ShowAxes = false;
    ShowTriangles = false;
}

void TForm2::setOuterSize(int width, int height)
{
    // The frame and the title bar are the window system's; the main window, already on screen,
    // tells how much they take.
    const QSize frame = Form1 && Form1->isVisible() ? Form1->frameGeometry().size() - Form1->geometry().size()
                                                    : QSize(0, 0);
    const int clientWidth = std::max(width - frame.width(), 1);
    // The image keeps at least one pixel of height above the panel, whatever the frame takes. With
    // a frame of 8 by 30, 721 by 365 leaves a client area of 713 by 335.
    const int clientHeight = std::max(height - frame.height(), kPreviewPanelHeight + 1);
    setFixedSize(clientWidth, clientHeight);
    Place(DESKTOP, 0, 0, clientWidth, clientHeight - kPreviewPanelHeight);
    Place(Panel2, 0, clientHeight - kPreviewPanelHeight, clientWidth, kPreviewPanelHeight);
}

void TForm2::FormShow(const QObject* sender)
{
    BUFFER.clear();
    if (sender) {
        Canvas& canvas = DESKTOP->canvas();
        canvas.rectangle(0, 0, canvas.width(), canvas.height());
        DrawVertexMarks();
    }
    std::function<void(const CentreAxes&)> drawAxes;
    if (ShowAxes) {
        drawAxes = [this](const CentreAxes& axes) {
            Canvas& canvas = DESKTOP->canvas();
            // The casts drop any fraction before the row is flipped: a centre y of 12.5 becomes
            // 12, which is row 288 on a canvas 300 high.
            const auto cx = static_cast<int64_t>(axes.centre.cx), cy = static_cast<int64_t>(axes.centre.cy);
            canvas.moveTo(cx, row(canvas, axes.minY));
            canvas.lineTo(cx, row(canvas, axes.maxY));
            canvas.moveTo(axes.minX, row(canvas, cy));
            canvas.lineTo(axes.maxX, row(canvas, cy));
        };
    }
    OrderVertices(Form1->BUFFER, BUFFER, drawAxes);
    if (sender) {
        DrawOutline();
        if (ShowTriangles)
            DrawFan();
    }
    if (DESKTOP->hasPicture())
        DESKTOP->showPicture();
}

void TForm2::DrawVertexMarks()
{
    Canvas& canvas = DESKTOP->canvas();
    // The marks come from the working copy because FormShow has just emptied BUFFER and orders the
    // vertices later.
    const LineList& workingCopy = Form1->BUFFER;
    for (int i = 0; i < workingCopy.count(); ++i) {
        const int64_t x = vertexX(workingCopy, i), y = row(canvas, vertexY(workingCopy, i));
        // A vertex in column 10 and row 280 gets the box 8..12 by 278..282.
        canvas.ellipse(x - 2, y - 2, x + 2, y + 2);
    }
}

void TForm2::DrawOutline()
{
    const int n = BUFFER.count();
    if (n < 3)
        return;
    Canvas& canvas = DESKTOP->canvas();
    canvas.moveTo(vertexX(BUFFER, 0), row(canvas, vertexY(BUFFER, 0)));
    for (int i = 0; i < n; ++i)
        canvas.lineTo(vertexX(BUFFER, i), row(canvas, vertexY(BUFFER, i)));
    // Closes the ring: three vertices give the stops 0, 0, 1, 2, 0, where the first line has no
    // length.
    canvas.lineTo(vertexX(BUFFER, 0), row(canvas, vertexY(BUFFER, 0)));
}

void TForm2::DrawFan()
{
    Canvas& canvas = DESKTOP->canvas();
    const Centre centre = BoxCentre(BUFFER);
    const auto fanX = static_cast<int64_t>(centre.cx), fanY = row(canvas, static_cast<int64_t>(centre.cy));
    for (int i = 0; i < BUFFER.count(); ++i) {
        // lineTo leaves the pen at the vertex, so each spoke starts again from the centre.
        canvas.moveTo(fanX, fanY);
        canvas.lineTo(vertexX(BUFFER, i), row(canvas, vertexY(BUFFER, i)));
    }
}

void TForm2::toggle(bool& flag, const QObject* button)
{
    // Empty when the user stopped the test, otherwise its answer. The inner block ends the
    // progress display and the busy cursor before the message below can open.
    std::optional<bool> convex;
    {
        // Large polygons have very many diagonals: the user sees how far the test got and may stop it.
        BusyCursor busy;
        const std::unique_ptr<ProgressReport> progress =
            CurrentPresenter().startProgress(this, QString("Zjišťuje se, zda je plochar konvexní…"));
        convex = IsConvex(BUFFER, [&progress](int64_t done, int64_t total) { return progress->keepGoing(done, total); });
    }
    if (!convex)
        return;  // stopped: the flags and the picture stay as they were
    if (!*convex) {
        ShowMessage(QString("Z důvodu nedostatku času funguje toto tlačítko jen u konvexních plocharů"));
        return;
    }
    // flag is a reference to ShowAxes or ShowTriangles, so the FormShow call below already draws
    // by the new value.
    flag = !flag;
    BusyCursor busy;
    FormShow(button);
}

void TForm2::Button1Click() { close(); }

void TForm2::Button2Click() { toggle(ShowTriangles, Button2); }

void TForm2::Button3Click() { toggle(ShowAxes, Button3); }

void TForm2::keyPressEvent(QKeyEvent* event)
{
    // No cancel button: Esc does not close the preview, "Zavřít" does.
    if (event->key() == Qt::Key_Escape) {
        // QDialog's own handler rejects the dialog on Esc, so the event is accepted here and not
        // passed on.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
