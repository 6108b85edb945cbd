#include "gui/support/CoreMessages.h"

#include "platform/CoreTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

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
    for (const char* pattern : CoreText::kWindowTexts) {
        const QString source = QString::fromUtf8(pattern);
        const QString translation = QCoreApplication::translate("CoreMessages", pattern);
        if (translation == source)
            continue;  // Czech, the source: shown as the core wrote it
        if (const std::optional<QStringList> parts = PartsOf(message, source))
            return WithParts(translation, *parts);
    }
    return message;
}
