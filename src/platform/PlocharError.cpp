#include "platform/PlocharError.h"

#include "platform/MessageText.h"

namespace ErrorText {
std::string InvalidInteger(const std::string& text) { return "'" + text + "' is not a valid integer value"; }
std::string ListIndexOutOfBounds(long long index) { return "List index out of bounds (" + std::to_string(index) + ")"; }
std::string CannotOpenFile(const std::string& name) { return "Cannot open file " + EscapedForMessage(name); }
std::string CannotCreateFile(const std::string& name) { return "Cannot create file " + EscapedForMessage(name); }
std::string FileTooLarge(const std::string& name) { return "Soubor " + EscapedForMessage(name) + " je příliš velký."; }
}  // namespace ErrorText

std::string ExceptionDisplayText(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        return message + ".";
    return message;
}
