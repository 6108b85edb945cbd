#pragma once
// A Presenter that records what the program would show and answers file dialogs from a queue,
// so GUI tests run on the real windows without anything modal of the toolkit's own.
#include "platform/qt/Presenter.h"

#include <QList>
#include <QStringList>

class RecordingPresenter : public Presenter {
public:
    struct Box {
        enum class Kind { Message, Error } kind;
        QString text;
    };

    QList<Box> boxes;
    QList<FileDialogRequest> fileRequests;
    QList<std::optional<QString>> fileAnswers;  // taken from the front; cancel when empty
    QStringList shellOpened;

    void showMessage(const QString& text) override { boxes.append({Box::Kind::Message, text}); }
    void showError(const QString& text) override { boxes.append({Box::Kind::Error, text}); }
    std::optional<QString> chooseFile(QWidget*, const FileDialogRequest& request) override
    {
        fileRequests.append(request);
        return fileAnswers.isEmpty() ? std::nullopt : fileAnswers.takeFirst();
    }
    void shellOpen(const QString& address) override { shellOpened.append(address); }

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
        shellOpened.clear();
    }
};
