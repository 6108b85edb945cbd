#include "gui/app/Language.h"

#include "gui/app/CzechTranslator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace {

const char* const kLanguageKey = "language";

struct StoredChoice {
    LanguageChoice choice;
    const char* value;
};
constexpr StoredChoice kStoredChoices[] = {
    {LanguageChoice::System, "system"},
    {LanguageChoice::Czech, "cs"},
    {LanguageChoice::English, "en"},
};

}  // namespace

Language LanguageFor(LanguageChoice choice, const QStringList& uiLanguages)
{
    switch (choice) {
    case LanguageChoice::Czech:
        return Language::Czech;
    case LanguageChoice::English:
        return Language::English;
    case LanguageChoice::System:
        break;
    }
    for (const QString& name : uiLanguages) {
        // "C" and "POSIX" name no language (QLocale reads them as its C locale, not as English).
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::Czech)
            return Language::Czech;
        if (language == QLocale::English)
            return Language::English;
    }
    return Language::Czech;
}

QStringList DesktopLanguages()
{
    const QLocale system = QLocale::system();
    return system.language() == QLocale::C ? QStringList() : system.uiLanguages();
}

LanguageChoice RememberedLanguageChoice()
{
    const QString stored = QSettings().value(kLanguageKey).toString();
    for (const StoredChoice& known : kStoredChoices)
        if (stored == QLatin1String(known.value))
            return known.choice;
    return LanguageChoice::System;
}

void RememberLanguageChoice(LanguageChoice choice)
{
    for (const StoredChoice& known : kStoredChoices)
        if (known.choice == choice)
            QSettings().setValue(kLanguageKey, QString::fromLatin1(known.value));
}

ProgramTranslations::ProgramTranslations(QCoreApplication& application) : application_(application)
{
    // The compiled translations live in this static library's resources, linked in only when named.
    Q_INIT_RESOURCE(plochar_translations);
}

ProgramTranslations::~ProgramTranslations()
{
    for (const std::unique_ptr<QTranslator>& translator : installed_)
        QCoreApplication::removeTranslator(translator.get());
}

void ProgramTranslations::install(std::unique_ptr<QTranslator> translator)
{
    application_.installTranslator(translator.get());
    installed_.push_back(std::move(translator));
}

void ProgramTranslations::apply(Language language)
{
    for (const std::unique_ptr<QTranslator>& translator : installed_)
        QCoreApplication::removeTranslator(translator.get());
    installed_.clear();
    language_ = language;

    const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto qtCatalogue = std::make_unique<QTranslator>();
    if (language == Language::English) {
        // Qt formats sizes and dates and names file types in the default locale; the user's own
        // locale still decides the decimal separator of the results (DecimalSeparator).
        const QLocale system = QLocale::system();
        QLocale::setDefault(system.language() == QLocale::English ? system : QLocale(QLocale::English));
        auto ours = std::make_unique<QTranslator>();
        if (ours->load(":/i18n/plochar_en.qm"))
            install(std::move(ours));
        if (qtCatalogue->load(QLocale(QLocale::English), "qtbase", "_", qtTranslations))
            install(std::move(qtCatalogue));
    } else {
        const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
        QLocale::setDefault(czech);
        install(MissingCzechTexts());
        if (qtCatalogue->load(czech, "qtbase", "_", qtTranslations))
            install(std::move(qtCatalogue));
    }
    // The application hands LanguageChange on to the windows through the event queue; they are
    // retranslated now, not at the next turn of the loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}
