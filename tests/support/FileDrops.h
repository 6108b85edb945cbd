#pragma once
// Drops on a window as the window system sends them: the drag events go to the window's QWindow,
// so the widget under the pointer is found the way it is for a real drop.
#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <memory>

// The centre of `child`, in the coordinates of `window`, which holds it.
inline QPoint CentreIn(const QWidget& window, const QWidget& child)
{
    return child.mapTo(&window, child.rect().center());
}

// Drags `data` over `window` at `at` and drops it there, then lets the drop's work run. Answers
// whether the drag was accepted.
inline bool DropOnWindow(QWidget& window, const QMimeData& data, QPoint at)
{
    QWindow* handle = window.windowHandle();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &enter);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &drop);
    QCoreApplication::sendPostedEvents(&window, QEvent::MetaCall);
    return enter.isAccepted();
}

// Local files as a file manager offers them: their addresses, and the same as plain text, which
// an entry would take.
inline std::unique_ptr<QMimeData> DroppedFiles(const QStringList& paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data->setUrls(urls);
    QStringList texts;
    for (const QUrl& url : urls)
        texts.append(url.toString());
    data->setText(texts.join('\n'));
    return data;
}
