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
class QLabel;
class QMenu;
class QPushButton;

class PreviewDialog : public QDialog {
    Q_OBJECT
public:
    // Sized to `outerSize` (frame and title bar included, as the main window's frame shows them),
    // placed at the top left of the screen, and its picture drawn: ready to be shown. Whether the
    // outline is simple (SimpleOutline.h), when known, goes into the picture's description.
    PreviewDialog(Polygon polygon, PreviewSize outerSize, QWidget* parent,
                  std::optional<bool> simpleOutline = std::nullopt);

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
    // The picture in words (PreviewDescription.h): its accessible description and its tooltip.
    QString pictureDescription() const;

    // A line under the picture, above the buttons, saying that the automatic order drew another
    // polygon than the one entered, with "Použít pořadí zadání" (useEnteredOrderRequested). The
    // window grows by it where the screen allows; the picture and the buttons stay as they are.
    void showOrderNotice(const QString& text);
    bool showsOrderNotice() const;
    // The same list in another order: the picture drawn anew, the line about the order gone.
    void replacePolygon(Polygon polygon);

signals:
    void useEnteredOrderRequested();

protected:
    // No cancel button: Esc does not close the preview, "Zavřít" does.
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // Retranslates on a change of the program's language.
    void changeEvent(QEvent* event) override;
    // The Menu key or Shift+F10 anywhere in the window opens the picture's menu, its only one.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The title, the buttons and the picture's menu in the program's language.
    void retranslate();
    // "Náhled", with the scale when it is not 1.
    QString title() const;
    // The buttons as wide as their texts need, "Zavřít" at the right edge.
    void placeButtons();
    void setOuterSize(PreviewSize outerSize);
    // The part of the whole picture the window holds (PictureOrigin), for a picture of `whole`'s size.
    PictureOrigin viewOrigin(const PreviewSize& whole, int frameWidth, int frameHeight) const;
    // The first vertex's mark in the window's picture of `pictureSize`, where a new picture opens.
    QPoint firstVertexIn(const QSize& pictureSize) const;
    void toggle(bool& flag);
    void createPictureMenu();
    // At `at` of the picture, or in the middle of the part in view when `at` lies outside it.
    void popUpPictureMenu(QPoint at);
    void describePicture();
    // The convexity test's answer, asked once: nothing when the user stopped it.
    std::optional<bool> convexity();
    // The height the line about the order takes at this width; 0 without it.
    int orderNoticeHeight(int clientWidth) const;

    Polygon polygon_;
    std::optional<bool> convex_;  // the polygon cannot change while the window is open
    std::optional<bool> simpleOutline_;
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
    QFrame* orderNoticePanel = nullptr;
    QLabel* orderNoticeLabel = nullptr;
    QPushButton* useEnteredOrderButton = nullptr;
};
