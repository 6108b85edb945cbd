#pragma once
// The program's language. Czech is the source of every text and the default; English comes from
// translations/plochar_en.ts, compiled into the program. The user picks one in "Možnosti → Jazyk"
// or leaves it to the desktop: of the desktop's languages in their order of preference, the first
// that is Czech or English decides, and Czech is taken when none is (the C and POSIX locales too).
// Qt's own dialogs and buttons follow the same language.
//
//   choice (QSettings "language") --LanguageFor, the desktop's uiLanguages--> Language
//     --ProgramTranslations::apply--> translators installed --QEvent::LanguageChange--> every
//     window's retranslate()
#include <QStringList>
#include <memory>
#include <vector>

class QCoreApplication;
class QTranslator;

enum class LanguageChoice { System, Czech, English };
enum class Language { Czech, English };

Language LanguageFor(LanguageChoice choice, const QStringList& uiLanguages);
// The desktop's languages, most preferred first (QLocale::system().uiLanguages()); none under the C
// or POSIX locale, which ignores a list in LANGUAGE as the C library does.
QStringList DesktopLanguages();

// The choice remembered between runs; "Podle systému" when none is.
LanguageChoice RememberedLanguageChoice();
void RememberLanguageChoice(LanguageChoice choice);

// The translators of the language in use, installed in the application.
class ProgramTranslations {
public:
    explicit ProgramTranslations(QCoreApplication& application);
    ~ProgramTranslations();
    ProgramTranslations(const ProgramTranslations&) = delete;
    ProgramTranslations& operator=(const ProgramTranslations&) = delete;

    // Replaces the translators of the language in use with those of `language`. Every window has
    // retranslated itself when this returns.
    void apply(Language language);
    Language language() const { return language_; }

private:
    void install(std::unique_ptr<QTranslator> translator);

    QCoreApplication& application_;
    std::vector<std::unique_ptr<QTranslator>> installed_;
    Language language_ = Language::Czech;
};
