/*
 * Reduces a drop's payload to one local path, or to nullopt; existence is not checked, so a path
 * that names nothing still passes.
 */
#include "gui/main/FileDrop.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

std::optional<QString> DroppedVertexFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return std::nullopt;
    const QString fileName = urls.first().toLocalFile();
    if (fileName.isEmpty() || QFileInfo(fileName).isDir())
        return std::nullopt;
    return fileName;
}
