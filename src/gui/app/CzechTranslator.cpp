/*
 * Supplies a small built-in table of Czech texts as a QTranslator, so that they can be installed
 * beside a loaded catalogue.
 */
#include "gui/app/CzechTranslator.h"

#include <QTranslator>

#include <cstring>

namespace {

// Texts of Qt's file dialog that Qt's Czech catalogue does not carry.
class MissingCzechTextsTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    // Nothing is loaded from a catalogue, so the base class would report this translator as empty.
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        static const struct {
            const char* context;
            const char* source;
            const char* czech;
        } texts[] = {
            {"QAbstractFileIconProvider", "Folder", "Složka"},
            {"QAbstractFileIconProvider", "Drive", "Disk"},
            {"QAbstractFileIconProvider", "Shortcut", "Zástupce"},
            {"QAbstractFileIconProvider", "Unknown", "Neznámé"},
            {"QLocale", "%1 bytes", "%1 bajtů"},
        };
        for (const auto& text : texts)
            if (std::strcmp(context, text.context) == 0 && std::strcmp(sourceText, text.source) == 0)
                return QString::fromUtf8(text.czech);
        // A null string tells Qt that this translator has no such text, and it goes on to the next
        // installed one.
        return {};
    }
};

}  // namespace

std::unique_ptr<QTranslator> MissingCzechTexts() { return std::make_unique<MissingCzechTextsTranslator>(); }
