#pragma once
// The preview's picture in a scroll area: scroll bars appear exactly when the picture is larger than
// the room the window has for it, and the picture can be dragged with the mouse. A new picture is
// shown with a point of the window's choosing in the middle of the view, as near as the scroll bars
// go (the window picks a point of the polygon: a picture larger than the window would otherwise
// open on an empty corner).
#include <QScrollArea>

class PreviewImage;

class PreviewPictureArea : public QScrollArea {
    Q_OBJECT
public:
    PreviewPictureArea(PreviewImage* picture, QWidget* parent);

    // The picture at its whole size, the area at the room it has; shows `focus` (a pixel of the
    // picture) in the middle of the view, or as near to it as the picture reaches.
    void setSizes(const QSize& picture, const QSize& area, const QPoint& focus);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Ctrl with the wheel zooms: left to the window.
    void wheelEvent(QWheelEvent* event) override;

private:
    PreviewImage* picture_;
    QPoint dragStart_;
    QPoint scrollAtStart_;
    bool dragging_ = false;
    void showFocus();

    // Until the user scrolls, the focus stays in view as the scroll bars settle.
    QPoint focus_;
    bool keepFocus_ = true;
};
