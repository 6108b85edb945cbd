/*
 * Scrolls the picture in two ways: to a focus point set by the window, and by the user's dragging,
 * which arrives through an event filter on the picture. setSizes stores the focus and turns
 * keepFocus_ on; while it is on, each change of a scroll bar's range centres the focus again. A
 * drag or a scroll bar action turns it off, so later range changes leave the user's position
 * alone.
 */
#include "gui/preview/PreviewPictureArea.h"

#include "gui/preview/PreviewImage.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

PreviewPictureArea::PreviewPictureArea(PreviewImage* picture, QWidget* parent) : QScrollArea(parent), picture_(picture)
{
    // No frame and no margin: at 1x the picture's pixels sit where the window's would.
    setFrameShape(QFrame::NoFrame);
    // The keys stay with the buttons, as in a preview without scroll bars; the mouse scrolls.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(picture_);
    picture_->installEventFilter(this);
    // The ranges follow the picture's size once it is laid out, which may be after setSizes.
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        connect(bar, &QScrollBar::rangeChanged, this, [this] {
            if (keepFocus_)
                showFocus();
        });
        // setValue does not emit actionTriggered, so showFocus never ends its own hold on the
        // focus.
        connect(bar, &QScrollBar::actionTriggered, this, [this] { keepFocus_ = false; });
    }
}

void PreviewPictureArea::showFocus()
{
    // The scroll bars clamp the values to their ranges.
    const QSize view = viewport()->size();
    // With the focus at 600 and a view 400 wide the value is 400, which puts pixel 600 in the
    // middle.
    horizontalScrollBar()->setValue(focus_.x() - view.width() / 2);
    verticalScrollBar()->setValue(focus_.y() - view.height() / 2);
}

void PreviewPictureArea::setSizes(const QSize& picture, const QSize& area, const QPoint& focus)
{
    picture_->setFixedSize(picture);
    resize(area);
    picture_->setCursor(picture.width() > area.width() || picture.height() > area.height() ? Qt::OpenHandCursor
                                                                                           : Qt::ArrowCursor);
    focus_ = focus;
    keepFocus_ = true;
    showFocus();
}

void PreviewPictureArea::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // An ignored event goes on to the parent widget.
        event->ignore();
        return;
    }
    QScrollArea::wheelEvent(event);
}

bool PreviewPictureArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != picture_)
        return QScrollArea::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() != Qt::LeftButton)
            break;
        dragging_ = true;
        keepFocus_ = false;
        // Global positions, because the picture moves under the mouse as it scrolls and local ones
        // would shift with it.
        dragStart_ = press->globalPosition().toPoint();
        scrollAtStart_ = {horizontalScrollBar()->value(), verticalScrollBar()->value()};
        if (picture_->cursor().shape() == Qt::OpenHandCursor)
            picture_->setCursor(Qt::ClosedHandCursor);
        return true;
    }
    case QEvent::MouseMove:
        if (dragging_) {
            const QPoint moved = static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - dragStart_;
            // Measured from the start of the drag: from 300, a move of 40 to the right gives 260,
            // and the picture follows the mouse.
            horizontalScrollBar()->setValue(scrollAtStart_.x() - moved.x());
            verticalScrollBar()->setValue(scrollAtStart_.y() - moved.y());
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (dragging_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            dragging_ = false;
            if (picture_->cursor().shape() == Qt::ClosedHandCursor)
                picture_->setCursor(Qt::OpenHandCursor);
            return true;
        }
        break;
    default:
        break;
    }
    // The base class also filters the picture's events, to fit the scroll bars to its size.
    return QScrollArea::eventFilter(watched, event);
}
