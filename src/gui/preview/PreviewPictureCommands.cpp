// The preview's picture kept: saved as PNG or SVG, copied to the clipboard, printed. Each is the kept
// picture (KeptPicture.h) at the current scale and toggles, the one plochar-cli draw writes: the
// window's own picture is cut to the room its frame leaves, which depends on the window system.
#include "files/save/CarefulSave.h"
#include "gui/preview/PreviewDialog.h"
#include "gui/preview/PreviewImage.h"
#include "gui/support/BusyCursor.h"
#include "gui/support/LocalFileNames.h"
#include "gui/support/Presenter.h"
#include "gui/support/SaveWithoutCopy.h"
#include "platform/PlocharError.h"
#include "preview/KeptPicture.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <optional>

namespace {

QImage ImageOf(const Canvas& canvas)
{
    return QImage(canvas.bits(), canvas.width(), canvas.height(), canvas.width(), QImage::Format_Grayscale8).copy();
}

QString ScaleText(PreviewScale scale)
{
    const std::string label = scale.label();
    return PreviewDialog::tr("Měřítko %1").arg(label.empty() ? QString("1×") : QString::fromStdString(label));
}

}  // namespace

void PreviewDialog::savePicture()
{
    const std::optional<QString> chosen = CurrentPresenter().chooseFile(
        this, {FileDialogRequest::Mode::Save, tr("Obrázek PNG (*.png);;Obrázek SVG (*.svg)"), "png", {}});
    if (!chosen || chosen->isEmpty())
        return;
    std::optional<BusyCursor> busy(std::in_place);
    const PictureFormat format =
        chosen->endsWith(".svg", Qt::CaseInsensitive) ? PictureFormat::Svg : PictureFormat::Png;
    const std::string bytes = KeptPictureFile(polygon_, toggles_, scale_, format);
    busy.reset();
    const std::string path = EncodedFileName(*chosen);
    const std::optional<SaveReport> report = SaveAskingAboutCopy(this, *chosen, [&](WithoutCopy withoutCopy) {
        const BusyCursor saving;
        return SaveFileCarefully(path, bytes, withoutCopy);
    });
    if (report && report->leftoverCopy)
        ShowMessage(InterruptedSaveMessage(path, *report->leftoverCopy));
}

void PreviewDialog::copyPicture()
{
    BusyCursor busy;
    QGuiApplication::clipboard()->setImage(ImageOf(KeptPictureCanvas(polygon_, toggles_, scale_)));
}

void PreviewDialog::printPicture()
{
    QPrinter printer(QPrinter::HighResolution);
    // The window's title may hold a hint on opening; the document is named by the picture alone.
    const std::string label = scale_.label();
    printer.setDocName("Plochar – " + tr("Náhled") +
                       (label.empty() ? QString() : " – " + QString::fromStdString(label)));
    if (!CurrentPresenter().setUpPrinter(this, printer))
        return;
    BusyCursor busy;
    const QImage image = ImageOf(KeptPictureCanvas(polygon_, toggles_, scale_));
    QPainter painter;
    if (!painter.begin(&printer))
        throw PlocharError(ErrorText::CannotCreateFile(printer.outputFileName().toStdString()));
    // The picture as large as the page takes it with a line of text below, in its own proportions.
    const QRect page = painter.viewport();
    const QFontMetrics metrics(painter.font(), &printer);
    const int textHeight = metrics.height() * 2;
    const QSize room(page.width(), std::max(page.height() - textHeight, 1));
    const QSize fitted = image.size().scaled(room, Qt::KeepAspectRatio);
    const QRect target(page.left() + (page.width() - fitted.width()) / 2, page.top(), fitted.width(), fitted.height());
    painter.drawImage(target, image);
    painter.drawText(QRect(page.left(), target.bottom() + metrics.height() / 2, page.width(), metrics.height()),
                     Qt::AlignHCenter | Qt::AlignTop, ScaleText(scale_));
    painter.end();
}
