#pragma once
// Text from outside (a file name, a line of a file) as a message shows it: it can neither break
// the message's line nor send the terminal a command, and its length has a bound.
#include <string>

// The length of the well-formed UTF-8 character at `at` (no overlong form, no surrogate, nothing
// above U+10FFFF), or 0 when its bytes are not one.
size_t Utf8CharacterLength(const std::string& text, size_t at);

// `text` with every byte that is no part of a well-formed UTF-8 character, and every control
// character (below 0x20, and 0x7F), written as \xNN (upper-case hex). The reader still sees which
// bytes they were.
std::string EscapedForMessage(const std::string& text);

// The longest message shown whole, in characters; a longer one keeps its first 100 and last 99
// characters around "…", as the desktop's boxes do. `text` must be UTF-8 (EscapedForMessage's).
inline constexpr size_t kLongestMessage = 200;
std::string ShortenedForMessage(const std::string& text);
