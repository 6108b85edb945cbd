#include "gui/PreviewDialog.h"

#include "geometry/Convexity.h"
#include "gui/BusyCursor.h"
#include "gui/Handler.h"
#include "gui/Layout.h"
#include "gui/Presenter.h"
#include "gui/PreviewImage.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

PreviewDialog::PreviewDialog(Polygon polygon, PreviewSize outerSize, QWidget* parent)
    : QDialog(parent), polygon_(std::move(polygon))
{
    setObjectName("previewDialog");
    setWindowTitle("Náhled");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(UiFont());

    picture = Named(new PreviewImage(this), "picture");
    buttonPanel = Named(new QFrame(this), "buttonPanel");
    buttonPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    closeButton = Named(new QPushButton("Zavřít", buttonPanel), "closeButton");
    fanButton = Named(new QPushButton("Rozdělit na trojúhelníky", buttonPanel), "fanButton");
    axesButton = Named(new QPushButton("Zobrazit osy", buttonPanel), "axesButton");
    for (QPushButton* button : {closeButton, fanButton, axesButton})
        button->setAutoDefault(false);
    Place(fanButton, 8, 8, 129, 25);
    Place(axesButton, 144, 8, 75, 25);
    connect(closeButton, &QPushButton::clicked, this, [this] { RunHandler([this] { close(); }); });
    connect(fanButton, &QPushButton::clicked, this, Handler(this, &PreviewDialog::toggleFan));
    connect(axesButton, &QPushButton::clicked, this, Handler(this, &PreviewDialog::toggleAxes));

    setOuterSize(outerSize);
    // "Zavřít" keeps to the right edge, however wide the window came out.
    const int buttonWidth = 75, buttonHeight = 25;
    Place(closeButton, buttonPanel->width() - buttonWidth - 10, CloseButtonTop(buttonPanel->height(), buttonHeight),
          buttonWidth, buttonHeight);
    move(0, 0);
    // The picture is ready before the window appears.
    redraw();
}

void PreviewDialog::setOuterSize(PreviewSize outerSize)
{
    // The frame and the title bar are the window system's; the main window, already on screen,
    // tells how much they take.
    const QWidget* owner = parentWidget();
    const QSize frame =
        owner && owner->isVisible() ? owner->frameGeometry().size() - owner->geometry().size() : QSize(0, 0);
    const int clientWidth = std::max(outerSize.width - frame.width(), 1);
    const int clientHeight = std::max(outerSize.height - frame.height(), kPreviewPanelHeight + 1);
    setFixedSize(clientWidth, clientHeight);
    Place(picture, 0, 0, clientWidth, clientHeight - kPreviewPanelHeight);
    Place(buttonPanel, 0, clientHeight - kPreviewPanelHeight, clientWidth, kPreviewPanelHeight);
}

void PreviewDialog::redraw()
{
    DrawPreview(picture->canvas(), polygon_, toggles_);
    picture->showPicture();
}

void PreviewDialog::toggle(bool& flag)
{
    std::optional<bool> convex;
    {
        // Large polygons have very many diagonals: the user sees how far the test got and may stop it.
        BusyCursor busy;
        const std::unique_ptr<ProgressReport> progress =
            CurrentPresenter().startProgress(this, QString("Zjišťuje se, zda je plochar konvexní…"));
        convex = IsConvex(PolygonVertices(polygon_.x, polygon_.y),
                          [&progress](int64_t done, int64_t total) { return progress->keepGoing(done, total); });
    }
    if (!convex)
        return;  // stopped: the toggles and the picture stay as they were
    if (!*convex) {
        ShowMessage(QString("Z důvodu nedostatku času funguje toto tlačítko jen u konvexních plocharů"));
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
    QDialog::keyPressEvent(event);
}
