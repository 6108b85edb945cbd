/*
 * Makes text fit for a message by walking it one UTF-8 character at a time. EscapedForMessage asks
 * Utf8CharacterLength at each position, copies whole characters and writes refused bytes as hex.
 * ShortenedForMessage only tells lead bytes from continuation bytes, so escaping has to come
 * before shortening.
 */
#include "platform/MessageText.h"

size_t Utf8CharacterLength(const std::string& text, size_t at)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    size_t length = 0;
    // Some lead bytes narrow these bounds: after E0 the second byte starts at A0, so the overlong
    // E0 80 80 gives 0, and after ED it stops at 9F, which keeps surrogates out.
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
    // The size is tested first, so a character cut off by the end of the text is refused before
    // its missing bytes are read.
    if (text.size() - at < length || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

namespace {

bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string EscapedForMessage(const std::string& text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const size_t length = Utf8CharacterLength(text, at);
        if (length > 0 && !IsControl(static_cast<unsigned char>(text[at]))) {
            shown.append(text, at, length);
            at += length;
        } else {
            // Only one byte is consumed, so the next is tried as a new lead: C3 followed by 'A' is
            // shown as \xC3A.
            const auto byte = static_cast<unsigned char>(text[at++]);
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0x0F];
        }
    }
    return shown;
}

std::string ShortenedForMessage(const std::string& text)
{
    // Where each character starts, counting no further than needed.
    size_t characters = 0;
    for (const char byte : text)
        if (!IsContinuation(byte) && ++characters > kLongestMessage)
            break;
    if (characters <= kLongestMessage)
        return text;
    const size_t head = kLongestMessage / 2, tail = kLongestMessage - head - 1;
    size_t headEnd = 0;
    // Stops on the lead byte of character 101, so the cut falls between whole characters.
    for (size_t seen = 0; headEnd < text.size(); ++headEnd)
        if (!IsContinuation(text[headEnd]) && seen++ == head)
            break;
    size_t tailStart = text.size();
    // Steps back until 99 lead bytes are passed, which leaves tailStart on the last of them.
    for (size_t seen = 0; tailStart > 0 && seen < tail;)
        if (!IsContinuation(text[--tailStart]))
            ++seen;
    return text.substr(0, headEnd) + "…" + text.substr(tailStart);
}
