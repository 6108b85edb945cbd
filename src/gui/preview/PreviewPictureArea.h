#pragma once
// The preview's picture in a scroll area: scroll bars appear exactly when the picture is larger than
// the room the window has for it, and the picture can be dragged with the mouse. A new picture is
// shown from its bottom left corner, where the polygon's origin lies (rows count from the bottom).
#include <QScrollArea>

class PreviewImage;

class PreviewPictureArea : public QScrollArea {
    Q_OBJECT
public:
    PreviewPictureArea(PreviewImage* picture, QWidget* parent);

    // The picture at its whole size, the area at the room it has; shows the bottom left corner.
    void setSizes(const QSize& picture, const QSize& area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Ctrl with the wheel zooms: left to the window.
    void wheelEvent(QWheelEvent* event) override;

private:
    PreviewImage* picture_;
    QPoint dragStart_;
    QPoint scrollAtStart_;
    bool dragging_ = false;
    // Until the user scrolls, the bottom left corner stays in view as the scroll bars settle.
    bool keepBottomLeft_ = true;
};
