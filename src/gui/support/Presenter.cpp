#include "gui/support/Presenter.h"

#include "gui/support/CoreMessages.h"
#include "gui/support/Layout.h"
#include "gui/support/ProgramTitle.h"
#include "gui/support/ProgressDialog.h"
#include "platform/PlocharError.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QUrl>

#include <algorithm>

namespace {

// The widest frame a window on screen has; a window not yet shown has none of its own.
int FrameWidthOnScreen()
{
    int widest = 0;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            widest = std::max(widest, window->frameGeometry().width() - window->width());
    return widest;
}

class PlainMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);  // sizes the box: at most the screen's width less 480 px
        fitLongestRun();
        CentreWindowFrame(this);
    }

private:
    // A run without a break opportunity (a path, a long number) wider than that limit would be cut
    // off at the right - with the "…" of a shortened message in it - since the label falls back to
    // word wrap whatever the box asks of it. The box widens to the run, as far as the screen allows.
    void fitLongestRun()
    {
        auto* label = findChild<QLabel*>("qt_msgbox_label");
        if (!label || !label->wordWrap() || !screen())
            return;
        const int missing = label->minimumSizeHint().width() - label->width();
        if (missing <= 0)
            return;
        const int widest = screen()->availableGeometry().width() - FrameWidthOnScreen();
        const int width = std::max(this->width(), std::min(this->width() + missing, widest));
        const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                         : layout()->totalMinimumSize().height();
        setFixedSize(width, height);
    }
};

void showBox(QMessageBox::Icon icon, const QString& text) { BuildMessageBox(icon, text)->exec(); }

}  // namespace

std::unique_ptr<QMessageBox> BuildMessageBox(QMessageBox::Icon icon, const QString& text)
{
    std::unique_ptr<QMessageBox> box =
        std::make_unique<PlainMessageBox>(icon, ProgramTitle(), QString(), QMessageBox::Ok);
    // File names, coordinates and clipboard text end up here: shown as they are, never as markup
    // or a link.
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    KeepFromMinimising(box.get());
    return box;
}

void Presenter::showMessage(const QString& text) { showBox(QMessageBox::NoIcon, text); }

void Presenter::showError(const QString& text) { showBox(QMessageBox::Critical, text); }

std::unique_ptr<QMessageBox> BuildUnsavedChangesQuestion(const QString& text)
{
    std::unique_ptr<QMessageBox> box = BuildMessageBox(QMessageBox::Question, text);
    box->setStandardButtons(QMessageBox::NoButton);
    QPushButton* save = box->addButton(QCoreApplication::translate("Presenter", "Uložit"), QMessageBox::AcceptRole);
    QPushButton* discard =
        box->addButton(QCoreApplication::translate("Presenter", "Zahodit"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box->addButton(QCoreApplication::translate("Presenter", "Zrušit"), QMessageBox::RejectRole);
    save->setObjectName("saveButton");
    discard->setObjectName("discardButton");
    cancel->setObjectName("cancelButton");
    box->setDefaultButton(save);
    box->setEscapeButton(cancel);
    return box;
}

UnsavedChangesAnswer Presenter::askAboutUnsavedChanges(const QString& text)
{
    const std::unique_ptr<QMessageBox> box = BuildUnsavedChangesQuestion(text);
    box->exec();
    if (box->clickedButton() == box->findChild<QPushButton*>("saveButton"))
        return UnsavedChangesAnswer::Save;
    if (box->clickedButton() == box->findChild<QPushButton*>("discardButton"))
        return UnsavedChangesAnswer::Discard;
    return UnsavedChangesAnswer::Cancel;
}

bool Presenter::askToSaveWithoutCopy(QWidget*, const QString& text)
{
    // Centred on the screen like every other box of the program.
    const std::unique_ptr<QMessageBox> box = BuildMessageBox(QMessageBox::Warning, text);
    box->setStandardButtons(QMessageBox::NoButton);
    QPushButton* withoutCopy =
        box->addButton(QCoreApplication::translate("Presenter", "Uložit bez zálohy"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box->addButton(QCoreApplication::translate("Presenter", "Zrušit"), QMessageBox::RejectRole);
    withoutCopy->setObjectName("saveWithoutCopyButton");
    cancel->setObjectName("cancelButton");
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    box->exec();
    return box->clickedButton() == withoutCopy;
}

OrderNoticeAnswer Presenter::showOrderNotice(const QString& text)
{
    const std::unique_ptr<QMessageBox> box = BuildMessageBox(QMessageBox::Information, text);
    box->setObjectName("orderNotice");
    box->setStandardButtons(QMessageBox::NoButton);
    QPushButton* use =
        box->addButton(QCoreApplication::translate("Presenter", "Použít pořadí zadání"), QMessageBox::AcceptRole);
    QPushButton* keep = box->addButton(QCoreApplication::translate("Presenter", "Ponechat"), QMessageBox::RejectRole);
    use->setObjectName("useEnteredOrderButton");
    keep->setObjectName("keepOrderButton");
    auto* notAgain = new QCheckBox(QCoreApplication::translate("Presenter", "Příště neupozorňovat"));
    notAgain->setObjectName("notAgainCheckBox");
    box->setCheckBox(notAgain);
    for (QWidget* control : std::initializer_list<QWidget*>{use, keep, notAgain})
        control->setAccessibleName(static_cast<QAbstractButton*>(control)->text());
    // Keeping the order is what a press of Enter should not change by surprise.
    box->setDefaultButton(keep);
    box->setEscapeButton(keep);
    box->exec();
    return {box->clickedButton() == use, notAgain->isChecked()};
}

std::optional<QString> Presenter::chooseFile(QWidget* parent, const FileDialogRequest& request)
{
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);  // Qt's own dialog speaks the program's language
    KeepFromMinimising(&dialog);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        const QRegularExpressionMatch suffix = QRegularExpression(R"(\*\.(\w+))").match(filter);
        if (suffix.hasMatch())
            dialog.setDefaultSuffix(suffix.captured(1));
    });
    if (request.mode == FileDialogRequest::Mode::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    if (!request.startAt.isEmpty())
        dialog.selectFile(request.startAt);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

bool Presenter::setUpPrinter(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

std::unique_ptr<ProgressReport> Presenter::startProgress(QWidget* parent, const QString& label)
{
    return std::make_unique<ProgressDialogReport>(parent, label);
}

void Presenter::shellOpen(const QString& address) { QDesktopServices::openUrl(QUrl(address)); }

QString ShortenedForBox(const QString& text)
{
    // Laying out a box around a megabyte of text takes minutes and shows nothing readable; the
    // beginning and the end say what the message is about.
    constexpr qsizetype kLongest = 200;
    if (text.size() <= kLongest)
        return text;
    const qsizetype head = kLongest / 2, tail = kLongest - head - 1;
    return text.left(head) + QString::fromUtf8("…") + text.right(tail);
}

void ShowMessage(const QString& text) { CurrentPresenter().showMessage(ShortenedForBox(text)); }

void ShowMessage(const std::string& utf8Text) { ShowMessage(TranslatedCoreMessage(QString::fromStdString(utf8Text))); }

void ShowException(const std::string& utf8Message)
{
    const std::string translated = TranslatedCoreMessage(QString::fromStdString(utf8Message)).toStdString();
    CurrentPresenter().showError(ShortenedForBox(QString::fromStdString(ExceptionDisplayText(translated))));
}
