/*
 * Shows messages, errors, file dialogs and progress for the rest of the program. The free
 * functions shorten a text and pass it to the application's current presenter, so callers need no
 * presenter of their own. Message boxes and file dialogs are modal: the call returns once the user
 * has closed them.
 */
#include "gui/Presenter.h"

#include "gui/Layout.h"
#include "gui/PlocharApplication.h"
#include "gui/ProgressDialog.h"
#include "platform/PlocharError.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace {

void showBox(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, PlocharApplication::instance()->title(), text, QMessageBox::Ok);
    // Sized before it is centred, as the position depends on the size.
    box.adjustSize();
    CentreWindowFrame(&box);
    box.exec();
}

}  // namespace

void Presenter::showMessage(const QString& text) { showBox(QMessageBox::NoIcon, text); }

void Presenter::showError(const QString& text) { showBox(QMessageBox::Critical, text); }

std::optional<QString> Presenter::chooseFile(QWidget* parent, const FileDialogRequest& request)
{
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);  // Qt's own dialog carries the Czech texts
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (request.mode == FileDialogRequest::Mode::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // A cancelled dialog gives nothing, while an accepted one without a file gives an empty
    // string; callers have to tell the two apart.
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

std::unique_ptr<ProgressReport> Presenter::startProgress(QWidget* parent, const QString& label)
{
    return std::make_unique<ProgressDialogReport>(parent, label);
}

void Presenter::shellOpen(const QString& address) { QDesktopServices::openUrl(QUrl(address)); }

Presenter& CurrentPresenter() { return PlocharApplication::instance()->presenter(); }

QString ShortenedForBox(const QString& text)
{
    // Laying out a box around a megabyte of text takes minutes and shows nothing readable; the
    // beginning and the end say what the message is about.
    constexpr qsizetype kLongest = 200;
    if (text.size() <= kLongest)
        return text;
    // One character is left for the ellipsis: 100 from the start, 1 and 99 from the end make
    // exactly 200.
    const qsizetype head = kLongest / 2, tail = kLongest - head - 1;
    return text.left(head) + QString::fromUtf8("…") + text.right(tail);
}

void ShowMessage(const QString& text) { CurrentPresenter().showMessage(ShortenedForBox(text)); }

void ShowMessage(const std::string& utf8Text) { ShowMessage(QString::fromStdString(utf8Text)); }

void ShowException(const std::string& utf8Message)
{
    // Shortened last, so the limit covers the whole text as displayed.
    CurrentPresenter().showError(ShortenedForBox(QString::fromStdString(ExceptionDisplayText(utf8Message))));
}
