#pragma once
// The preview window "Náhled" of one show command: the prepared polygon's picture, with the centre
// axes and the fan on request, at a scale (1x, whole, or 1/k). The polygon is ordered before the
// window exists; the window only draws it (DrawPreview) and asks the convexity test before a toggle.
// The picture can be fitted to the screen, scrolled and dragged, saved (PNG, SVG), copied and
// printed (PreviewPictureCommands.cpp).
#include "geometry/polygon/PolygonPipeline.h"
#include "preview/PreviewPicture.h"
#include "preview/PreviewSize.h"

#include <QDialog>
#include <optional>

class PreviewImage;
class PreviewPictureArea;
class QAction;
class QFrame;
class QMenu;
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
    PreviewScale scale() const { return scale_; }

    // "Zobrazit osy" and "Rozdělit na trojúhelníky": only for a polygon that passes the convexity test.
    void toggleAxes();
    void toggleFan();
    // Draws the whole picture anew with the current toggles and scale.
    void redraw();
    // The picture at a scale (PreviewScale.h); the window grows with it up to the available screen,
    // with scroll bars beyond, and the title shows the scale when it is not 1. Ctrl++, Ctrl+-, Ctrl+0,
    // Ctrl+wheel and "Přizpůsobit oknu" (Ctrl+9) set it.
    void setScale(PreviewScale scale);
    void fitToScreen();
    // The picture's menu: "Uložit obrázek..." (PNG or SVG by the chosen name), "Kopírovat obrázek",
    // "Tisk..." (fitted to the page, its scale under it).
    void savePicture();
    void copyPicture();
    void printPicture();

protected:
    // No cancel button: Esc does not close the preview, "Zavřít" does.
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void setOuterSize(PreviewSize outerSize);
    // The part of the whole picture the window holds (PictureOrigin), for a picture of `whole`'s size.
    PictureOrigin viewOrigin(const PreviewSize& whole, int frameWidth, int frameHeight) const;
    // The first vertex's mark in the window's picture of `pictureSize`, where a new picture opens.
    QPoint firstVertexIn(const QSize& pictureSize) const;
    void toggle(bool& flag);
    void createPictureMenu();
    // The convexity test's answer, asked once: nothing when the user stopped it.
    std::optional<bool> convexity();

    Polygon polygon_;
    std::optional<bool> convex_;  // the polygon cannot change while the window is open
    PreviewToggles toggles_;
    PreviewScale scale_;
    PictureOrigin viewOrigin_;
    int wheelAngle_ = 0;  // eighths of a degree turned with Ctrl held, not yet a whole step

    PreviewImage* picture;
    PreviewPictureArea* pictureArea;
    QMenu* pictureMenu;
    QAction* savePictureAction;
    QAction* copyPictureAction;
    QAction* printPictureAction;
    QAction* fitToScreenAction;
    QFrame* buttonPanel;
    QPushButton* closeButton;
    QPushButton* fanButton;
    QPushButton* axesButton;
};
