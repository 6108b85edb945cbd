/*
 * Shows message boxes and the file dialog and opens addresses through the one Presenter that the
 * application object holds. The free functions fetch it anew on each call, so they need a living
 * PlocharApplication. UTF-8 text becomes a QString here, and an exception's message passes through
 * ExceptionDisplayText first. Boxes and dialog run with exec, so a call returns once the user has
 * closed them.
 */
#include "platform/qt/Presenter.h"

#include "platform/PlocharError.h"
#include "platform/qt/PlocharApplication.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

namespace {

void showBox(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, PlocharApplication::instance()->title(), text, QMessageBox::Ok);
    // The box needs its size before it can be centred: on a screen centred at x 960, a box 400
    // wide goes to 960 - 199 = 761.
    box.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        box.move(screen->availableGeometry().center() - box.rect().center());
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
        // With this option Qt returns an existing file's name without asking about overwriting.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // AnyFile lets a name that does not exist be accepted for opening too, so the caller has
        // to expect one.
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    // No value means the dialog was cancelled; an empty string means it was accepted without a
    // file.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

void Presenter::shellOpen(const QString& address) { QDesktopServices::openUrl(QUrl(address)); }

Presenter& CurrentPresenter() { return PlocharApplication::instance()->presenter(); }

void ShowMessage(const QString& text) { CurrentPresenter().showMessage(text); }

void ShowMessage(const std::string& utf8Text) { ShowMessage(QString::fromStdString(utf8Text)); }

void ShowException(const std::string& utf8Message)
{
    CurrentPresenter().showError(QString::fromStdString(ExceptionDisplayText(utf8Message)));
}
