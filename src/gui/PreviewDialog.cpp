#include "gui/PreviewDialog.h"

#include "geometry/convexity/Convexity.h"
#include "gui/BackgroundWork.h"
#include "gui/BusyCursor.h"
#include "gui/ButtonKeys.h"
#include "gui/Handler.h"
#include "gui/Layout.h"
#include "gui/Presenter.h"
#include "gui/PreviewImage.h"
#include "gui/PreviewPictureArea.h"

#include <QFrame>
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int kButtonHeight = 25;

}  // namespace

PreviewDialog::PreviewDialog(Polygon polygon, PreviewSize outerSize, QWidget* parent)
    : QDialog(parent), polygon_(std::move(polygon))
{
    setObjectName("previewDialog");
    setWindowTitle("Náhled");
    // A title and no buttons: a transient dialog whose Motif hints allow moving only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    KeepFromMinimising(this);
    ShowFocusOnOpening(this);  // "Zavřít" has the focus, and Enter presses it
    setFont(UiFont());

    picture = Named(new PreviewImage(this), "picture");
    pictureArea = Named(new PreviewPictureArea(picture, this), "pictureArea");
    createPictureMenu();
    buttonPanel = Named(new QFrame(this), "buttonPanel");
    buttonPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    closeButton = Named(new QPushButton("Zavřít", buttonPanel), "closeButton");
    fanButton = Named(new QPushButton("Rozdělit na trojúhelníky", buttonPanel), "fanButton");
    axesButton = Named(new QPushButton("Zobrazit osy", buttonPanel), "axesButton");
    for (QPushButton* button : {closeButton, fanButton, axesButton}) {
        button->setAutoDefault(false);
        PressOnEnter(button);
    }
    // A wider system font widens the buttons, and moves "Zobrazit osy" along, rather than cut a text.
    const int fanWidth = PlaceButton(fanButton, 8, 8, 129, kButtonHeight);
    PlaceButton(axesButton, 8 + fanWidth + 7, 8, 75, kButtonHeight);
    connect(closeButton, &QPushButton::clicked, this, [this] { RunHandler([this] { close(); }); });
    connect(fanButton, &QPushButton::clicked, this, Handler(this, &PreviewDialog::toggleFan));
    connect(axesButton, &QPushButton::clicked, this, Handler(this, &PreviewDialog::toggleAxes));

    setOuterSize(outerSize);
    move(0, 0);
    // The picture is ready before the window appears.
    redraw();
}

void PreviewDialog::setOuterSize(PreviewSize outerSize)
{
    // The frame and the title bar are the window system's: once shown the window tells how much
    // they take; before, the main window, already on screen, does.
    const QWidget* framed = isVisible() ? this : parentWidget();
    const QSize frame =
        framed && framed->isVisible() ? framed->frameGeometry().size() - framed->geometry().size() : QSize(0, 0);
    const int clientWidth = std::max(outerSize.width - frame.width(), 1);
    const int clientHeight = std::max(outerSize.height - frame.height(), kPreviewPanelHeight + 1);
    setFixedSize(clientWidth, clientHeight);
    // The whole picture, beyond what the screen lets the window show: the scroll bars reach it.
    const QSize area(clientWidth, clientHeight - kPreviewPanelHeight);
    const PreviewSize whole = WholePictureSize(polygon_.listExtents, scale_, frame.width(), frame.height());
    pictureArea->move(0, 0);
    pictureArea->setSizes(QSize(whole.width, whole.height).expandedTo(area), area);
    Place(buttonPanel, 0, clientHeight - kPreviewPanelHeight, clientWidth, kPreviewPanelHeight);
    // "Zavřít" keeps to the right edge, however wide the window came out.
    const int closeWidth = PlaceButton(closeButton, 0, 0, 75, kButtonHeight);
    Place(closeButton, clientWidth - closeWidth - 10, CloseButtonTop(kPreviewPanelHeight, kButtonHeight), closeWidth,
          kButtonHeight);
}

void PreviewDialog::redraw()
{
    DrawPreview(picture->canvas(), polygon_, toggles_, scale_);
    picture->showPicture();
}

void PreviewDialog::setScale(PreviewScale scale)
{
    if (scale == scale_)
        return;
    scale_ = scale;
    const QSize screen = AvailableScreenSize();
    setOuterSize(PreviewWindowSize(polygon_.listExtents, screen.width(), screen.height(), scale_));
    const std::string label = scale_.label();
    setWindowTitle(label.empty() ? QString("Náhled") : QString("Náhled – ") + QString::fromStdString(label));
    BusyCursor busy;
    redraw();
}

void PreviewDialog::fitToScreen()
{
    const QSize screen = AvailableScreenSize();
    setScale(FitScale(polygon_.listExtents, screen.width(), screen.height()));
}

void PreviewDialog::createPictureMenu()
{
    pictureMenu = Named(new QMenu(this), "pictureMenu");
    const auto entry = [this](const char* text, const char* name, QKeySequence key, void (PreviewDialog::*method)()) {
        QAction* action = Named(new QAction(QString::fromUtf8(text), this), name);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, Handler(this, method));
        addAction(action);  // the keys work anywhere in the window
        pictureMenu->addAction(action);
        return action;
    };
    savePictureAction = entry("Uložit obrázek...", "savePictureAction", QKeySequence(Qt::CTRL | Qt::Key_S),
                              &PreviewDialog::savePicture);
    copyPictureAction = entry("Kopírovat obrázek", "copyPictureAction", QKeySequence(Qt::CTRL | Qt::Key_C),
                              &PreviewDialog::copyPicture);
    printPictureAction =
        entry("Tisk...", "printPictureAction", QKeySequence(Qt::CTRL | Qt::Key_P), &PreviewDialog::printPicture);
    pictureMenu->addSeparator();
    fitToScreenAction = entry("Přizpůsobit oknu", "fitToScreenAction", QKeySequence(Qt::CTRL | Qt::Key_9),
                              &PreviewDialog::fitToScreen);
    picture->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(picture, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pictureMenu->popup(picture->mapToGlobal(at)); });
}

std::optional<bool> PreviewDialog::convexity()
{
    if (convex_)
        return convex_;
    // Large polygons have very many diagonals: the test runs beside the windows, which show how far
    // it got and let the user stop it.
    BusyCursor busy;
    const std::unique_ptr<ProgressReport> progress =
        CurrentPresenter().startProgress(this, QString("Zjišťuje se, zda je plochar konvexní…"));
    const PolygonVertices ordered(polygon_.x, polygon_.y);
    std::optional<bool> answer;
    if (RunInBackground(*progress, [&](WorkProgress& meter) { answer = IsConvex(ordered, polygon_.extents, meter); }))
        convex_ = answer;
    return convex_;
}

void PreviewDialog::toggle(bool& flag)
{
    const std::optional<bool> convex = convexity();
    if (!convex)
        return;  // stopped: the toggles and the picture stay as they were
    if (!*convex) {
        ShowMessage(QString(kOnlyConvexToggles));
        return;
    }
    flag = !flag;
    BusyCursor busy;
    redraw();
}

void PreviewDialog::toggleFan() { toggle(toggles_.fan); }

void PreviewDialog::toggleAxes() { toggle(toggles_.axes); }

void PreviewDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // Ctrl with the keys that carry + and - on any layout: "=" and "+" on their own key or the
    // keypad; Shift may be needed to reach them (and 0, on a Czech keyboard).
    const Qt::KeyboardModifiers others = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (others == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            RunHandler([this] { setScale(scale_.zoomed(1)); });
            return;
        case Qt::Key_Minus:
            RunHandler([this] { setScale(scale_.zoomed(-1)); });
            return;
        case Qt::Key_0:
            RunHandler([this] { setScale(PreviewScale()); });
            return;
        default:
            break;
        }
    }
    QDialog::keyPressEvent(event);
}

void PreviewDialog::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        wheelAngle_ = 0;
        QDialog::wheelEvent(event);
        return;
    }
    event->accept();
    // A notch is 120 eighths of a degree; fine-grained wheels and touchpads add up to one.
    wheelAngle_ += event->angleDelta().y();
    const int steps = wheelAngle_ / 120;
    wheelAngle_ -= steps * 120;
    if (steps != 0)
        RunHandler([this, steps] { setScale(scale_.zoomed(steps)); });
}
