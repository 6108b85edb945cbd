#include "gui/preview/PreviewDialog.h"

#include "geometry/convexity/Convexity.h"
#include "gui/preview/PreviewDescription.h"
#include "gui/preview/PreviewImage.h"
#include "gui/preview/PreviewPictureArea.h"
#include "gui/support/BackgroundWork.h"
#include "gui/support/BusyCursor.h"
#include "gui/support/ButtonKeys.h"
#include "gui/support/ContextMenuKeys.h"
#include "gui/support/Handler.h"
#include "gui/support/Layout.h"
#include "gui/support/Presenter.h"
#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int kButtonHeight = 25;

}  // namespace

PreviewDialog::PreviewDialog(Polygon polygon, PreviewSize outerSize, QWidget* parent, std::optional<bool> simpleOutline)
    : QDialog(parent), polygon_(std::move(polygon)), simpleOutline_(simpleOutline)
{
    setObjectName("previewDialog");
    // A title and no buttons: a transient dialog whose Motif hints allow moving only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    KeepFromMinimising(this);
    ShowFocusOnOpening(this);  // "Zavřít" has the focus, and Enter presses it
    setFont(UiFont());

    picture = Named(new PreviewImage(this), "picture");
    pictureArea = Named(new PreviewPictureArea(picture, this), "pictureArea");
    // Tab reaches the picture, for its description and its menu; a click keeps the focus where it is.
    picture->setFocusPolicy(Qt::TabFocus);
    createPictureMenu();
    buttonPanel = Named(new QFrame(this), "buttonPanel");
    buttonPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    closeButton = Named(new QPushButton(buttonPanel), "closeButton");
    fanButton = Named(new QPushButton(buttonPanel), "fanButton");
    axesButton = Named(new QPushButton(buttonPanel), "axesButton");
    for (QPushButton* button : {closeButton, fanButton, axesButton}) {
        button->setAutoDefault(false);
        PressOnEnter(button);
    }
    retranslate();
    connect(closeButton, &QPushButton::clicked, this, [this] { RunHandler([this] { close(); }); });
    connect(fanButton, &QPushButton::clicked, this, Handler(this, &PreviewDialog::toggleFan));
    connect(axesButton, &QPushButton::clicked, this, Handler(this, &PreviewDialog::toggleAxes));
    // "Zavřít" first, the picture after the buttons.
    QWidget::setTabOrder(closeButton, fanButton);
    QWidget::setTabOrder(fanButton, axesButton);
    QWidget::setTabOrder(axesButton, picture);
    closeButton->setFocus();
    OpenContextMenuOnShiftF10(this);

    setOuterSize(outerSize);
    move(0, 0);
    // Once, on opening: a picture larger than the window shows only part of the polygon.
    if (pictureArea->widget()->width() > pictureArea->width() ||
        pictureArea->widget()->height() > pictureArea->height())
        setWindowTitle(tr("Náhled – větší než okno, celý ukáže Ctrl+9 (Přizpůsobit oknu)"));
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
    // The line about the order comes on top of the specified size, as far as the screen allows.
    const int notice = orderNoticeHeight(clientWidth);
    const int highest = std::max(AvailableScreenSize().height(), outerSize.height) - frame.height();
    const int clientHeight =
        std::max(std::min(outerSize.height - frame.height() + notice, highest), kPreviewPanelHeight + notice + 1);
    setFixedSize(clientWidth, clientHeight);
    // The whole picture, beyond what the screen lets the window show: the scroll bars reach it. It is
    // the kept picture (KeptPicture.h) less the frame: drawn alike, its rows count from the bottom,
    // so the two agree but for the border along their top and right edges.
    const QSize area(clientWidth, clientHeight - kPreviewPanelHeight - notice);
    if (notice > 0) {
        Place(orderNoticePanel, 0, area.height(), clientWidth, notice);
        const int buttonWidth = PlaceButton(useEnteredOrderButton, 0, 0, 129, kButtonHeight);
        Place(useEnteredOrderButton, clientWidth - buttonWidth - 10, (notice - kButtonHeight) / 2, buttonWidth,
              kButtonHeight);
        Place(orderNoticeLabel, 8, 4, std::max(clientWidth - buttonWidth - 28, 1), notice - 8);
    }
    const PreviewSize whole = WholePictureSize(polygon_.listExtents, scale_, frame.width(), frame.height());
    viewOrigin_ = viewOrigin(whole, frame.width(), frame.height());
    const QSize pictureSize = QSize(whole.width, whole.height).expandedTo(area);
    pictureArea->move(0, 0);
    // A larger picture than the window opens on the polygon, not on an empty corner.
    pictureArea->setSizes(pictureSize, area, firstVertexIn(pictureSize));
    Place(buttonPanel, 0, clientHeight - kPreviewPanelHeight, clientWidth, kPreviewPanelHeight);
    placeButtons();
}

void PreviewDialog::placeButtons()
{
    // A wider system font, or a longer text, widens the buttons, and moves "Zobrazit osy" along,
    // rather than cut a text.
    const int fanWidth = PlaceButton(fanButton, 8, 8, 129, kButtonHeight);
    PlaceButton(axesButton, 8 + fanWidth + 7, 8, 75, kButtonHeight);
    // "Zavřít" keeps to the right edge, however wide the window came out.
    const int closeWidth = PlaceButton(closeButton, 0, 0, 75, kButtonHeight);
    Place(closeButton, buttonPanel->width() - closeWidth - 10, CloseButtonTop(kPreviewPanelHeight, kButtonHeight),
          closeWidth, kButtonHeight);
}

QString PreviewDialog::title() const
{
    const std::string label = scale_.label();
    return label.empty() ? tr("Náhled") : tr("Náhled – %1").arg(QString::fromStdString(label));
}

void PreviewDialog::retranslate()
{
    setWindowTitle(title());
    closeButton->setText(tr("Zavřít"));
    fanButton->setText(tr("Rozdělit na trojúhelníky"));
    axesButton->setText(tr("Zobrazit osy"));
    placeButtons();
    savePictureAction->setText(tr("Uložit obrázek..."));
    copyPictureAction->setText(tr("Kopírovat obrázek"));
    printPictureAction->setText(tr("Tisk..."));
    fitToScreenAction->setText(tr("Přizpůsobit oknu"));
    picture->setAccessibleName(tr("Obrázek plocharu"));
    pictureMenu->setAccessibleName(picture->accessibleName());
    if (useEnteredOrderButton) {
        useEnteredOrderButton->setText(tr("Použít pořadí zadání"));
        useEnteredOrderButton->setAccessibleName(useEnteredOrderButton->text());
    }
    describePicture();
}

void PreviewDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

int PreviewDialog::orderNoticeHeight(int clientWidth) const
{
    if (!showsOrderNotice())
        return 0;
    const int buttonWidth = std::max(useEnteredOrderButton->sizeHint().width(), 129);
    const int textWidth = std::max(clientWidth - buttonWidth - 28, 1);
    return std::max(kButtonHeight, orderNoticeLabel->heightForWidth(textWidth)) + 8;
}

void PreviewDialog::showOrderNotice(const QString& text)
{
    if (!orderNoticePanel) {
        orderNoticePanel = Named(new QFrame(this), "orderNoticePanel");
        orderNoticePanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        orderNoticeLabel = Named(new QLabel(orderNoticePanel), "orderNoticeLabel");
        orderNoticeLabel->setTextFormat(Qt::PlainText);
        orderNoticeLabel->setWordWrap(true);
        useEnteredOrderButton =
            Named(new QPushButton(tr("Použít pořadí zadání"), orderNoticePanel), "useEnteredOrderButton");
        useEnteredOrderButton->setAutoDefault(false);
        useEnteredOrderButton->setAccessibleName(useEnteredOrderButton->text());
        PressOnEnter(useEnteredOrderButton);
        connect(useEnteredOrderButton, &QPushButton::clicked, this, &PreviewDialog::useEnteredOrderRequested);
        // After the picture's buttons in the Tab order, before "Zavřít" comes round again.
        QWidget::setTabOrder(axesButton, useEnteredOrderButton);
    }
    orderNoticeLabel->setText(text);
    orderNoticeLabel->setAccessibleName(text);
    orderNoticePanel->setVisible(true);
    const QSize screen = AvailableScreenSize();
    setOuterSize(PreviewWindowSize(polygon_.listExtents, screen.width(), screen.height(), scale_));
}

bool PreviewDialog::showsOrderNotice() const { return orderNoticePanel && !orderNoticePanel->isHidden(); }

void PreviewDialog::replacePolygon(Polygon polygon)
{
    polygon_ = std::move(polygon);
    convex_.reset();
    if (orderNoticePanel)
        orderNoticePanel->hide();
    const QSize screen = AvailableScreenSize();
    setOuterSize(PreviewWindowSize(polygon_.listExtents, screen.width(), screen.height(), scale_));
    BusyCursor busy;
    redraw();
}

PictureOrigin PreviewDialog::viewOrigin(const PreviewSize& whole, int frameWidth, int frameHeight) const
{
    // A picture cut at its top and right could hold nothing of the polygon: the window shows the part
    // of its size round the first vertex instead (the picture kept is still cut as ever).
    const UncutPictureSize uncut = WholePictureBeforeCut(polygon_.listExtents, scale_, frameWidth, frameHeight);
    const int64_t x = scale_.apply(polygon_.workingCopy.x[0]), y = scale_.apply(polygon_.workingCopy.y[0]);
    const auto around = [](int64_t c, int64_t side, int64_t length) {
        return std::clamp<int64_t>(c - side / 2, 0, length - side);
    };
    return {around(x, whole.width, uncut.width), around(y, whole.height, uncut.height)};
}

QPoint PreviewDialog::firstVertexIn(const QSize& pictureSize) const
{
    const int64_t x = scale_.apply(polygon_.workingCopy.x[0]) - viewOrigin_.left;
    const int64_t row = pictureSize.height() - (scale_.apply(polygon_.workingCopy.y[0]) - viewOrigin_.bottom);
    return {static_cast<int>(std::clamp<int64_t>(x, 0, pictureSize.width() - 1)),
            static_cast<int>(std::clamp<int64_t>(row, 0, pictureSize.height() - 1))};
}

void PreviewDialog::redraw()
{
    DrawPreview(picture->canvas(), polygon_, toggles_, scale_, viewOrigin_);
    picture->showPicture();
    describePicture();
}

QString PreviewDialog::pictureDescription() const
{
    return DescribePreview(FactsOfPreview(polygon_, toggles_, scale_, simpleOutline_, convex_));
}

void PreviewDialog::describePicture()
{
    // A reader announces every change: only a real one.
    const QString description = pictureDescription();
    if (description == picture->accessibleDescription())
        return;
    picture->setAccessibleDescription(description);
    picture->setToolTip(description);
}

void PreviewDialog::setScale(PreviewScale scale)
{
    if (scale == scale_)
        return;
    scale_ = scale;
    const QSize screen = AvailableScreenSize();
    setOuterSize(PreviewWindowSize(polygon_.listExtents, screen.width(), screen.height(), scale_));
    setWindowTitle(title());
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
    const auto entry = [this](const char* name, QKeySequence key, void (PreviewDialog::*method)()) {
        QAction* action = Named(new QAction(this), name);
        action->setShortcut(key);
        action->setShortcutVisibleInContextMenu(true);  // some desktops hide keys in context menus
        connect(action, &QAction::triggered, this, Handler(this, method));
        addAction(action);  // the keys work anywhere in the window
        pictureMenu->addAction(action);
        return action;
    };
    savePictureAction = entry("savePictureAction", QKeySequence(Qt::CTRL | Qt::Key_S), &PreviewDialog::savePicture);
    copyPictureAction = entry("copyPictureAction", QKeySequence(Qt::CTRL | Qt::Key_C), &PreviewDialog::copyPicture);
    printPictureAction = entry("printPictureAction", QKeySequence(Qt::CTRL | Qt::Key_P), &PreviewDialog::printPicture);
    pictureMenu->addSeparator();
    fitToScreenAction = entry("fitToScreenAction", QKeySequence(Qt::CTRL | Qt::Key_9), &PreviewDialog::fitToScreen);
    picture->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(picture, &QWidget::customContextMenuRequested, this, &PreviewDialog::popUpPictureMenu);
}

void PreviewDialog::popUpPictureMenu(QPoint at)
{
    // A key asks at the middle of the whole picture, which may lie far outside the window.
    const QRect shown = picture->visibleRegion().boundingRect();
    pictureMenu->popup(picture->mapToGlobal(shown.contains(at) ? at : shown.center()));
}

void PreviewDialog::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() != QContextMenuEvent::Keyboard) {
        QDialog::contextMenuEvent(event);
        return;
    }
    event->accept();
    popUpPictureMenu(picture->visibleRegion().boundingRect().center());
}

std::optional<bool> PreviewDialog::convexity()
{
    if (convex_)
        return convex_;
    // Large polygons have very many diagonals: the test runs beside the windows, which show how far
    // it got and let the user stop it.
    BusyCursor busy;
    const std::unique_ptr<ProgressReport> progress =
        CurrentPresenter().startProgress(this, tr("Zjišťuje se, zda je plochar konvexní…"));
    const PolygonVertices ordered(polygon_.x, polygon_.y);
    std::optional<bool> answer;
    if (RunInBackground(*progress, [&](WorkProgress& meter) { answer = IsConvex(ordered, polygon_.extents, meter); }))
        convex_ = answer;
    describePicture();
    return convex_;
}

void PreviewDialog::toggle(bool& flag)
{
    const std::optional<bool> convex = convexity();
    if (!convex)
        return;  // stopped: the toggles and the picture stay as they were
    if (!*convex) {
        ShowMessage(std::string(kOnlyConvexToggles));  // a message of the core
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
