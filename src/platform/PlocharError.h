#pragma once
// The one error type of the program. A command that meets a bad line, a bad number or a file it
// cannot use throws it; the event loop shows its message in the error box and goes on.
#include "platform/CoreTexts.h"

#include <stdexcept>
#include <string>

class PlocharError : public std::runtime_error {
public:
    explicit PlocharError(const std::string& message) : std::runtime_error(message) {}
    std::string message() const { return what(); }
};

// The errors (their texts in CoreTexts.h) that the readers, the lists and the file commands raise. A file
// name is shown as given, except that bytes which are not UTF-8 and control characters are written
// as \xNN (upper-case hex, EscapedForMessage); the file itself is still opened by its real bytes.
namespace ErrorText {
inline const char* const RangeCheck = CoreText::RangeCheck;
std::string InvalidInteger(const std::string& text);
std::string ListIndexOutOfBounds(long long index);
std::string CannotOpenFile(const std::string& name);
std::string CannotCreateFile(const std::string& name);
// A file too large to load whole into the vertex list.
std::string FileTooLarge(const std::string& name);
// Memory ran out; the command stops and everything stays as it was.
inline const char* const OutOfMemory = CoreText::OutOfMemory;
}  // namespace ErrorText

// The text the error box shows for a message: a period is appended when the message is not
// empty and its last character's code is greater than that of ".", so "!" and "." stay alone.
std::string ExceptionDisplayText(const std::string& message);
