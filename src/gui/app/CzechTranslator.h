#pragma once
// The few texts of Qt's own dialogs that Qt's Czech catalogue (qtbase_cs) lacks, in Czech.
#include <memory>

class QTranslator;

std::unique_ptr<QTranslator> MissingCzechTexts();
