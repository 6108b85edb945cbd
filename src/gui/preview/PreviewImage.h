#pragma once
// The preview's picture control: shows the canvas drawn on it, one picture pixel per logical pixel.
#include "preview/Canvas.h"

#include <QWidget>
#include <optional>

class QAccessibleInterface;

// Screen readers are told the picture is an image (a plain widget reads as an empty filler); for
// QAccessible::installFactory.
QAccessibleInterface* AccessibleAsImage(const QString& className, QObject* object);

class PreviewImage : public QWidget {
    Q_OBJECT
public:
    explicit PreviewImage(QWidget* parent = nullptr) : QWidget(parent) {}

    // The picture, made anew (white) at the control's size when something is first drawn on it and
    // whenever the control's size has changed since.
    Canvas& canvas();
    // Repaints from the picture after drawing.
    void showPicture() { update(); }

protected:
    // With the keyboard's focus, a frame in the highlight colour runs round the part in view.
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Scrolling moves the picture under its frame: the frame is drawn again where it now is.
    void moveEvent(QMoveEvent* event) override;

private:
    std::optional<Canvas> canvas_;
};
