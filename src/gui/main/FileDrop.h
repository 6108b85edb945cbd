#pragma once
// What a drop on the main window may carry: exactly one local file that is not a folder. Several
// files, text, a folder or a remote address are refused.
#include <QString>
#include <optional>

class QMimeData;

std::optional<QString> DroppedVertexFile(const QMimeData* data);
