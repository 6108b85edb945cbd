// The notice that the automatic order measured another polygon than the simple one entered
// (geometry/simplicity/ReorderedOutline.h): a box after the answer of "Obvod" and "Obsah", a line in
// the preview. Either offers "Použít pořadí zadání", which switches "Zachovat pořadí zadání" on.
#include "geometry/polygon/PolygonPipeline.h"
#include "gui/main/PolygonCommands.h"
#include "gui/preview/PreviewDialog.h"
#include "gui/support/DecimalSeparator.h"
#include "gui/support/Presenter.h"
#include "platform/Conversions.h"

#include <QAction>

void PolygonCommands::showOrderNotice(bool measuredIsSimple, float enteredAnswer, const QString& enteredAnswerText)
{
    const QString how = measuredIsSimple ? tr("Změřený obrys sám sebe neprotíná, ale je to jiný mnohoúhelník.")
                                         : tr("Změřený obrys protíná nebo se dotýká sám sebe.");
    const QString answer = enteredAnswerText.arg(QString::fromStdString(FloatToStr(enteredAnswer, DecimalSeparator())));
    const QString text = tr("Vrcholy byly seřazeny kolem středu, proto se změřil jiný obrys, než jste zadali. %1\n\n"
                            "%2\n\n"
                            "„Použít pořadí zadání“ zapne volbu Možnosti → Zachovat pořadí zadání.")
                             .arg(how, answer);
    const OrderNoticeAnswer chosen = CurrentPresenter().showOrderNotice(text);
    if (chosen.notAgain)
        warnOrderChange.setChecked(false);
    if (chosen.useEnteredOrder)
        keepEnteredOrder.setChecked(true);
}

QString PolygonCommands::previewOrderNoticeText(bool measuredIsSimple) const
{
    return measuredIsSimple ? tr("Vrcholy jsou seřazeny kolem středu: obrázek ukazuje jiný mnohoúhelník, "
                                 "než jste zadali.")
                            : tr("Vrcholy jsou seřazeny kolem středu: obrázek ukazuje jiný obrys, než jste "
                                 "zadali, a ten protíná sám sebe.");
}

void PolygonCommands::useEnteredOrderInPreview(PreviewDialog& preview)
{
    keepEnteredOrder.setChecked(true);
    const PreparedPolygon* prepared = prepareReported(tr("Připravuje se náhled…"));
    // The list cannot change while the preview is open: it is as ready as it was.
    if (!prepared || prepared->preparation != Preparation::Ready)
        return;
    preview.replacePolygon(prepared->polygon);
}
