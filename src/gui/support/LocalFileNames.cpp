/*
 * Converts names in both directions, walking the input once. Decoding escapes the bytes that
 * belong to no valid UTF-8 character; encoding writes the runs between escapes as UTF-8 and turns
 * each escape back into its byte.
 */
#include "gui/support/LocalFileNames.h"

#include "platform/MessageText.h"

namespace {

constexpr char16_t kFirstEscape = 0xDC80;

bool IsEscapedByte(QChar c) { return c.unicode() >= kFirstEscape && c.unicode() <= kFirstEscape + 0x7F; }

}  // namespace

QString DecodedFileName(const QByteArray& bytes)
{
    const std::string text = bytes.toStdString();
    QString name;
    name.reserve(bytes.size());
    for (size_t at = 0; at < text.size();) {
        // Length 0 means no valid character starts here; only this one byte is escaped, so
        // decoding resumes at the next: 0xE9 becomes U+DCE9.
        if (const size_t length = Utf8CharacterLength(text, at)) {
            name += QString::fromUtf8(text.data() + at, static_cast<qsizetype>(length));
            at += length;
        } else {
            // Only bytes from 0x80 up can fail to be UTF-8.
            name += QChar(static_cast<char16_t>(kFirstEscape + (static_cast<unsigned char>(text[at]) - 0x80)));
            ++at;
        }
    }
    return name;
}

std::string EncodedFileName(const QString& name)
{
    std::string bytes;
    bytes.reserve(static_cast<size_t>(name.size()));
    qsizetype start = 0;
    // Goes one step past the end, so that the run after the last escape is written too.
    for (qsizetype at = 0; at <= name.size(); ++at) {
        if (at < name.size() && !IsEscapedByte(name.at(at)))
            continue;
        bytes += name.mid(start, at - start).toStdString();
        if (at < name.size())
            bytes += static_cast<char>(0x80 + (name.at(at).unicode() - kFirstEscape));
        start = at + 1;
    }
    return bytes;
}

QString ShownFileName(const QString& name) { return QString::fromStdString(EscapedForMessage(EncodedFileName(name))); }
