#include "gui/app/CzechTranslator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace {

// Texts of Qt's file dialog that Qt's Czech catalogue does not carry.
class MissingCzechTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        static const struct { const char* context; const char* source; const char* czech; } texts[] = {
            {"QAbstractFileIconProvider", "Folder", "Složka"},
            {"QAbstractFileIconProvider", "Drive", "Disk"},
            {"QAbstractFileIconProvider", "Shortcut", "Zástupce"},
            {"QAbstractFileIconProvider", "Unknown", "Neznámé"},
            {"QLocale", "%1 bytes", "%1 bajtů"},
        };
        for (const auto& text : texts)
            if (std::strcmp(context, text.context) == 0 && std::strcmp(sourceText, text.source) == 0)
                return QString::fromUtf8(text.czech);
        return {};
    }
};

}  // namespace

void InstallCzechTranslation(QCoreApplication& application)
{
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    // Qt formats sizes and dates and names file types in the default locale. The user's own
    // locale still decides the decimal separator of the results (DecimalSeparator).
    QLocale::setDefault(czech);
    application.installTranslator(new MissingCzechTexts(&application));
    auto* catalogue = new QTranslator(&application);
    if (catalogue->load(czech, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(catalogue);
}
