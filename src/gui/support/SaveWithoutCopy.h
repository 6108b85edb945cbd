#pragma once
// A save that may overwrite a file in place: where no copy of the old content can be kept, the user
// is asked whether to save without one ("Uložit bez zálohy"), as careful editors ask before writing
// without a backup.
#include "files/save/CarefulSave.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// Runs `save` refusing an in-place save without a copy; where it was refused, asks, and on
// "Uložit bez zálohy" runs it again allowing it. Nothing when the user keeps the file as it was.
// `fileName` is the name as the window knows it (LocalFileNames.h), for the question.
std::optional<SaveReport> SaveAskingAboutCopy(QWidget* parent, const QString& fileName,
                                              const std::function<SaveReport(WithoutCopy)>& save);
