/*
 * Keeps a canvas of the control's size and paints it as a grey image, framed while the control has
 * the keyboard focus.
 */
#include "gui/preview/PreviewImage.h"

#include <QAccessibleWidget>
#include <QImage>
#include <QPainter>
#include <QPen>

QAccessibleInterface* AccessibleAsImage(const QString& className, QObject* object)
{
    if (className != QLatin1String(PreviewImage::staticMetaObject.className()) || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

Canvas& PreviewImage::canvas()
{
    // A change of size discards the old picture, so references to it end here and it must be drawn
    // again.
    if (!canvas_ || canvas_->width() != width() || canvas_->height() != height())
        canvas_.emplace(width(), height());
    return *canvas_;
}

void PreviewImage::paintEvent(QPaintEvent*)
{
    if (!canvas_)
        return;
    // Borrows the canvas's bytes; the stride is given because QImage otherwise expects rows padded
    // to four bytes.
    const QImage picture(canvas_->bits(), canvas_->width(), canvas_->height(), canvas_->width(),
                         QImage::Format_Grayscale8);
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        // Inset by 1, the two-wide pen stays inside the visible part.
        painter.drawRect(visibleRegion().boundingRect().adjusted(1, 1, -1, -1));
    }
}

void PreviewImage::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void PreviewImage::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void PreviewImage::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (hasFocus())
        update();
}
