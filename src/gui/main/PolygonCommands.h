#pragma once
// The three polygon commands of the main window: "Zobrazit", "Obvod" and "Obsah".
//
//   in:  the vertex list's lines, read once per command - or not at all while the list and the order
//        stay as they were for the last command, whose prepared polygon is kept, or when the load
//        that filled the list handed over the numbers it read; the order chosen in
//        "Možnosti" ("Zachovat pořadí zadání") and whether to tell about a changed order
//   work: PreparePolygon, then Perimeter / EnclosedArea or the preview's picture, on a worker thread
//        under a progress report (BackgroundWork.h), so a list of millions of vertices keeps the
//        windows drawn and can be stopped
//   out: the answer's box, then the notice when the automatic order measured another polygon than
//        the simple one entered (ReorderedOutline.h); or a preview dialog for the command's length
#include "geometry/WorkProgress.h"
#include "geometry/polygon/PolygonPipeline.h"
#include "geometry/polygon/PolygonVertices.h"
#include "vertices/VertexTable.h"

#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class PreviewDialog;
class QAction;
class QWidget;
class VertexListBox;

class PolygonCommands : public QObject {
    Q_OBJECT
public:
    // The window parents the commands and their dialogs; the list and the two options outlive them.
    PolygonCommands(QWidget* parentWindow, const VertexListBox& vertexList, QAction& keepEnteredOrder,
                    QAction& warnOrderChange);

    // The numbers of the list as it stands, read by the load that filled it: the next preparation
    // takes them instead of reading the lines, unless the list has changed since.
    void adoptLoadedNumbers(VertexTable&& table);

    void showPreview();
    void reportPerimeter();
    void reportArea();

private:
    // The pipeline and `measure` run beside the windows under a progress report labelled `label`;
    // nothing is reported when the user stopped them. `measure` says whether its work proved the
    // outline simple. In the automatic order the notice follows the answer when the rule applies,
    // looked for after the answer is shown; `measureEntered` gives the entered polygon's answer for it.
    void reportMeasure(const QString& label,
                       const std::function<std::optional<float>(const Polygon&, WorkProgress&, bool&)>& measure,
                       std::string (*message)(float, char), float (*measureEntered)(const PolygonVertices&),
                       const QString& enteredAnswerText);
    // The notice after the answer (OrderNotice.cpp): its text, and what the user chose in it.
    void showOrderNotice(bool measuredIsSimple, float enteredAnswer, const QString& enteredAnswerText);
    // The preview's line about the order: "Použít pořadí zadání" there switches the order and redraws.
    void useEnteredOrderInPreview(PreviewDialog& preview);
    QString previewOrderNoticeText(bool measuredIsSimple) const;
    // The list prepared beside the windows, as reportMeasure does, and `then` on it; nothing when it
    // was stopped. The answer is the kept preparation, valid until the next call.
    const PreparedPolygon* prepareReported(const QString& label,
                                           const std::function<void(const Polygon&, WorkProgress&)>& then = {});
    // "Zachovat pořadí zadání": the list's own order, or the four groups around the centre.
    VertexOrder measuringOrder() const;

    QWidget* window;
    const VertexListBox& vertexList;
    QAction& keepEnteredOrder;
    QAction& warnOrderChange;

    // The last list prepared, with the list's revision and the order it was prepared for: one
    // polygon the size of the list at most, replaced when either changes.
    struct KeptPreparation {
        uint64_t listRevision;
        VertexOrder order;
        PreparedPolygon prepared;
    };
    std::optional<KeptPreparation> kept;
    struct LoadedNumbers {
        uint64_t listRevision;
        VertexTable table;
    };
    std::optional<LoadedNumbers> loaded;
};
