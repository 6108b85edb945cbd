#include "gui/support/CoreMessages.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

// Every Czech message the core builds, with %1, %2 where it puts a number, a name or a result in.
// A new message of the core belongs here too (the tests of the windows check each one).
constexpr const char* kPatterns[] = {
    // The entries and the edit dialog (CoordinateValidation).
    QT_TRANSLATE_NOOP("CoreMessages", "Zadána neplatná X souřadnice !"),
    QT_TRANSLATE_NOOP("CoreMessages", "Zadána neplatná Y souřadnice !"),
    QT_TRANSLATE_NOOP("CoreMessages", "Nebyla zadána X souřadnice !"),
    QT_TRANSLATE_NOOP("CoreMessages", "Nebyla zadána Y souřadnice !"),
    // Pasted vertices (PastedVertices).
    QT_TRANSLATE_NOOP("CoreMessages", "Ve schránce není vrchol na %1. řádku !"),
    QT_TRANSLATE_NOOP("CoreMessages", "Schránka neobsahuje žádné vrcholy !"),
    // Vertex files (ValidateVertexFile, PlocharError, SaveLeftovers).
    QT_TRANSLATE_NOOP("CoreMessages", "Soubor má špatný formát! - chyba na %1. řádku , %2. znak."),
    QT_TRANSLATE_NOOP("CoreMessages", "Soubor obsahuje nadbytečné informace na %1. řádku !"),
    QT_TRANSLATE_NOOP("CoreMessages", "Soubor %1 je příliš velký."),
    QT_TRANSLATE_NOOP("CoreMessages", "Ukládání souboru %1 bylo přerušeno; jeho dřívější obsah zůstal v souboru %2."),
    QT_TRANSLATE_NOOP("CoreMessages", "Nedostatek paměti"),
    // The polygon commands (PolygonPipeline, PolygonResults) and the preview (PreviewPicture).
    QT_TRANSLATE_NOOP("CoreMessages", "Není co počítat - nejprve zadejte hodnoty !"),
    QT_TRANSLATE_NOOP("CoreMessages", "Rozpětí souřadnic je příliš velké !"),
    QT_TRANSLATE_NOOP("CoreMessages", "Obvod vámi zadaného plocharu je: %1"),
    QT_TRANSLATE_NOOP("CoreMessages", "Obsah vámi zadaného plocharu je: %1"),
    QT_TRANSLATE_NOOP("CoreMessages", "Z důvodu nedostatku času funguje toto tlačítko jen u konvexních plocharů"),
};

QRegularExpression PlaceMarker() { return QRegularExpression(QStringLiteral("%([1-9])")); }

// The parts a message put in place of the pattern's markers, in marker order; nothing when the
// message is not the pattern's.
std::optional<QStringList> PartsOf(const QString& message, const QString& pattern)
{
    QString expression = QStringLiteral("\\A");
    QList<int> markers;
    qsizetype at = 0;
    for (const QRegularExpressionMatch& marker : PlaceMarker().globalMatch(pattern)) {
        expression +=
            QRegularExpression::escape(pattern.mid(at, marker.capturedStart() - at)) + QStringLiteral("(.*?)");
        markers.append(marker.captured(1).toInt());
        at = marker.capturedEnd();
    }
    if (markers.isEmpty())
        return message == pattern ? std::optional<QStringList>(QStringList()) : std::nullopt;
    expression += QRegularExpression::escape(pattern.mid(at)) + QStringLiteral("\\z");
    const QRegularExpressionMatch match =
        QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption).match(message);
    if (!match.hasMatch())
        return std::nullopt;
    QStringList parts(*std::max_element(markers.begin(), markers.end()));
    for (qsizetype i = 0; i < markers.size(); ++i)
        parts[markers[i] - 1] = match.captured(static_cast<int>(i) + 1);
    return parts;
}

// The translation with its markers replaced in one pass, so a part that itself holds "%1" stays as it is.
QString WithParts(const QString& translation, const QStringList& parts)
{
    QString text;
    qsizetype at = 0;
    for (const QRegularExpressionMatch& marker : PlaceMarker().globalMatch(translation)) {
        const qsizetype index = marker.captured(1).toInt() - 1;
        text += translation.mid(at, marker.capturedStart() - at);
        text += index < parts.size() ? parts[index] : marker.captured(0);
        at = marker.capturedEnd();
    }
    return text + translation.mid(at);
}

}  // namespace

QString TranslatedCoreMessage(const QString& message)
{
    for (const char* pattern : kPatterns) {
        const QString source = QString::fromUtf8(pattern);
        const QString translation = QCoreApplication::translate("CoreMessages", pattern);
        if (translation == source)
            continue;  // Czech, the source: shown as the core wrote it
        if (const std::optional<QStringList> parts = PartsOf(message, source))
            return WithParts(translation, *parts);
    }
    return message;
}
