#pragma once
// Qt's own texts in Czech: Qt's Czech catalogue, plus the few texts that catalogue lacks.
class QCoreApplication;

void InstallCzechTranslation(QCoreApplication& application);
