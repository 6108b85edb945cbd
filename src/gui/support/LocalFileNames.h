#pragma once
// File names between the file system's bytes and the window's text, without loss. Qt's own
// QFile::decodeName turns bytes that are not UTF-8 into U+FFFD, and that name then opens nothing;
// here each such byte becomes one code point U+DC80 + byte (a lone low surrogate, which no valid
// UTF-8 produces), and encoding gives the very bytes back.
#include <QByteArray>
#include <QString>

#include <string>

QString DecodedFileName(const QByteArray& bytes);
std::string EncodedFileName(const QString& name);

// The name for a menu or a label: each byte that is not UTF-8 written \xNN, as messages show it.
QString ShownFileName(const QString& name);
