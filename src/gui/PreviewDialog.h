#pragma once
// The preview window "Náhled" of one show command: the prepared polygon's picture, with the centre
// axes and the fan on request. The polygon is ordered before the window exists; the window only
// draws it (DrawPreview) and asks the convexity test before a toggle.
#include "geometry/PolygonPipeline.h"
#include "preview/PreviewPicture.h"
#include "preview/PreviewSize.h"

#include <QDialog>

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

    // "Zobrazit osy" and "Rozdělit na trojúhelníky": only for a polygon that passes the convexity test.
    void toggleAxes();
    void toggleFan();
    // Draws the whole picture anew with the current toggles.
    void redraw();

protected:
    // No cancel button: Esc does not close the preview, "Zavřít" does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setOuterSize(PreviewSize outerSize);
    void toggle(bool& flag);

    Polygon polygon_;
    PreviewToggles toggles_;

    PreviewImage* picture;
    QFrame* buttonPanel;
    QPushButton* closeButton;
    QPushButton* fanButton;
    QPushButton* axesButton;
};
