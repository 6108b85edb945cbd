/*
 * Builds error messages by filling the CoreText templates, with file names escaped first, and adds
 * the closing period for display.
 */
#include "platform/PlocharError.h"

#include "platform/CoreTexts.h"
#include "platform/MessageText.h"

namespace ErrorText {
std::string InvalidInteger(const std::string& text) { return CoreText::With(CoreText::InvalidInteger, {text}); }
std::string ListIndexOutOfBounds(long long index)
{
    return CoreText::With(CoreText::ListIndexOutOfBounds, {std::to_string(index)});
}
std::string CannotOpenFile(const std::string& name)
{
    return CoreText::With(CoreText::CannotOpenFile, {EscapedForMessage(name)});
}
std::string CannotCreateFile(const std::string& name)
{
    return CoreText::With(CoreText::CannotCreateFile, {EscapedForMessage(name)});
}
std::string FileTooLarge(const std::string& name)
{
    return CoreText::With(CoreText::FileTooLarge, {EscapedForMessage(name)});
}
}  // namespace ErrorText

std::string ExceptionDisplayText(const std::string& message)
{
    // Compared as unsigned, so a message ending in "ů" gets its period; as signed chars its bytes
    // would be negative. One ending in ')' gets none, as that code is below '.'.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        return message + ".";
    return message;
}
