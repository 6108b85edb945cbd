#include "gui/preview/PreviewImage.h"

#include <QImage>
#include <QPainter>

Canvas& PreviewImage::canvas()
{
    if (!canvas_ || canvas_->width() != width() || canvas_->height() != height())
        canvas_.emplace(width(), height());
    return *canvas_;
}

void PreviewImage::paintEvent(QPaintEvent*)
{
    if (!canvas_)
        return;
    const QImage picture(canvas_->bits(), canvas_->width(), canvas_->height(), canvas_->width(),
                         QImage::Format_Grayscale8);
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture);
}
