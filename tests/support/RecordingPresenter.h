#pragma once
// A Presenter that records what the program would show and answers file dialogs from a queue,
// so GUI tests run on the real windows without anything modal of the toolkit's own.
#include "gui/support/Presenter.h"

#include <QList>
#include <QPrinter>
#include <QStringList>

#include <new>

class RecordingPresenter : public Presenter {
public:
    struct Box {
        enum class Kind { Message, Error, OrderNotice } kind;
        QString text;
    };

    QList<Box> boxes;
    QList<FileDialogRequest> fileRequests;
    QList<std::optional<QString>> fileAnswers;  // taken from the front; cancel when empty
    QStringList questions;
    QList<UnsavedChangesAnswer> questionAnswers;  // taken from the front; "Zahodit", as before the question, when empty
    QStringList shellOpened;
    QStringList orderNotices;
    QList<OrderNoticeAnswer> orderNoticeAnswers;  // taken from the front; "Ponechat" when empty
    QStringList progressLabels;
    int progressReports = 0;
    int cancelAfterReports =
        -1;  // answer "stop" at this report (the first is told as the work starts); never when negative
    bool outOfMemoryAtProgress = false;  // memory runs out as a long task starts
    bool realBoxes = false;              // boxes are recorded and shown too, modal, for a test to look at

    void showMessage(const QString& text) override
    {
        boxes.append({Box::Kind::Message, text});
        if (realBoxes)
            Presenter::showMessage(text);
    }
    void showError(const QString& text) override
    {
        boxes.append({Box::Kind::Error, text});
        if (realBoxes)
            Presenter::showError(text);
    }
    UnsavedChangesAnswer askAboutUnsavedChanges(const QString& text) override
    {
        questions.append(text);
        return questionAnswers.isEmpty() ? UnsavedChangesAnswer::Discard : questionAnswers.takeFirst();
    }
    QStringList withoutCopyQuestions;
    QList<bool> withoutCopyAnswers;  // taken from the front; "Zrušit", the default button, when empty
    bool askToSaveWithoutCopy(QWidget*, const QString& text) override
    {
        withoutCopyQuestions.append(text);
        return !withoutCopyAnswers.isEmpty() && withoutCopyAnswers.takeFirst();
    }
    OrderNoticeAnswer showOrderNotice(const QString& text) override
    {
        orderNotices.append(text);
        boxes.append({Box::Kind::OrderNotice, text});
        if (realBoxes)
            return Presenter::showOrderNotice(text);
        return orderNoticeAnswers.isEmpty() ? OrderNoticeAnswer{} : orderNoticeAnswers.takeFirst();
    }
    std::optional<QString> chooseFile(QWidget*, const FileDialogRequest& request) override
    {
        fileRequests.append(request);
        return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.takeFirst();
    }
    void shellOpen(const QString& address) override { shellOpened.append(address); }
    // The print dialog answered: printed into this PDF file, or cancelled when it is empty.
    QString printToFile;
    int printDialogs = 0;
    bool setUpPrinter(QWidget*, QPrinter& printer) override
    {
        ++printDialogs;
        if (printToFile.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printToFile);
        return true;
    }

    std::unique_ptr<ProgressReport> startProgress(QWidget*, const QString& label) override
    {
        progressLabels.append(label);
        if (outOfMemoryAtProgress)
            throw std::bad_alloc();
        struct Recorded : ProgressReport {
            RecordingPresenter& owner;
            explicit Recorded(RecordingPresenter& o) : owner(o) {}
            bool keepGoing(int64_t, int64_t) override
            {
                ++owner.progressReports;
                return owner.cancelAfterReports < 0 || owner.progressReports < owner.cancelAfterReports;
            }
        };
        return std::make_unique<Recorded>(*this);
    }

    QStringList texts(Box::Kind kind) const
    {
        QStringList result;
        for (const Box& box : boxes)
            if (box.kind == kind)
                result.append(box.text);
        return result;
    }
    QStringList messages() const { return texts(Box::Kind::Message); }
    QStringList errors() const { return texts(Box::Kind::Error); }
    void reset()
    {
        boxes.clear();
        fileRequests.clear();
        fileAnswers.clear();
        questions.clear();
        questionAnswers.clear();
        withoutCopyQuestions.clear();
        withoutCopyAnswers.clear();
        shellOpened.clear();
        orderNotices.clear();
        orderNoticeAnswers.clear();
        progressLabels.clear();
        progressReports = 0;
        cancelAfterReports = -1;
        outOfMemoryAtProgress = false;
        realBoxes = false;
        printToFile.clear();
        printDialogs = 0;
    }
};
