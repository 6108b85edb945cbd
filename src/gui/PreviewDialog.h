#pragma once
// The preview window "Náhled" of one show command: the prepared polygon's picture, with the centre
// axes and the fan on request, at a whole-number scale. The polygon is ordered before the window
// exists; the window only draws it (DrawPreview) and asks the convexity test before a toggle.
#include "geometry/polygon/PolygonPipeline.h"
#include "preview/PreviewPicture.h"
#include "preview/PreviewSize.h"

#include <QDialog>
#include <optional>

class PreviewImage;
class QFrame;
class QPushButton;

class PreviewDialog : public QDialog {
    Q_OBJECT
public:
    // Sized to `outerSize` (frame and title bar included, as the main window's frame shows them),
    // placed at the top left of the screen, and its picture drawn: ready to be shown.
    PreviewDialog(Polygon polygon, PreviewSize outerSize, QWidget* parent);

    const Polygon& polygon() const { return polygon_; }
    bool showAxes() const { return toggles_.axes; }
    bool showFan() const { return toggles_.fan; }
    int scale() const { return scale_; }

    // "Zobrazit osy" and "Rozdělit na trojúhelníky": only for a polygon that passes the convexity test.
    void toggleAxes();
    void toggleFan();
    // Draws the whole picture anew with the current toggles and scale.
    void redraw();
    // The picture at scale s (1 to kPreviewMaxScale) is the 1x picture of the polygon with every
    // coordinate multiplied by s; the window grows with it up to the available screen, and the
    // title shows the scale when it is not 1. Ctrl++, Ctrl+-, Ctrl+0 and Ctrl+wheel set it.
    void setScale(int scale);

protected:
    // No cancel button: Esc does not close the preview, "Zavřít" does.
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void setOuterSize(PreviewSize outerSize);
    void toggle(bool& flag);
    // The convexity test's answer, asked once: nothing when the user stopped it.
    std::optional<bool> convexity();

    Polygon polygon_;
    std::optional<bool> convex_;  // the polygon cannot change while the window is open
    PreviewToggles toggles_;
    int scale_ = 1;
    int wheelAngle_ = 0;  // eighths of a degree turned with Ctrl held, not yet a whole step

    PreviewImage* picture;
    QFrame* buttonPanel;
    QPushButton* closeButton;
    QPushButton* fanButton;
    QPushButton* axesButton;
};
