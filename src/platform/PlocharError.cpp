#include "platform/PlocharError.h"

namespace {

// The length of the well-formed UTF-8 sequence at `at`, or 0 when its bytes are not one: no
// overlong forms, no surrogates, nothing above U+10FFFF.
size_t Utf8SequenceLength(const std::string& text, size_t at)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() - at < length || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

// A file name as a message shows it. Names are bytes; messages are UTF-8, so a byte that is no part
// of a character is written \xNN and the reader still sees which file it was.
std::string NameForMessage(const std::string& name)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(name.size());
    for (size_t at = 0; at < name.size();) {
        if (const size_t length = Utf8SequenceLength(name, at)) {
            shown.append(name, at, length);
            at += length;
        } else {
            const auto byte = static_cast<unsigned char>(name[at++]);
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0x0F];
        }
    }
    return shown;
}

}  // namespace

namespace ErrorText {
std::string InvalidInteger(const std::string& text) { return "'" + text + "' is not a valid integer value"; }
std::string ListIndexOutOfBounds(long long index) { return "List index out of bounds (" + std::to_string(index) + ")"; }
std::string CannotOpenFile(const std::string& name) { return "Cannot open file " + NameForMessage(name); }
std::string CannotCreateFile(const std::string& name) { return "Cannot create file " + NameForMessage(name); }
std::string FileTooLarge(const std::string& name) { return "Soubor " + NameForMessage(name) + " je příliš velký."; }
}  // namespace ErrorText

std::string ExceptionDisplayText(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        return message + ".";
    return message;
}
