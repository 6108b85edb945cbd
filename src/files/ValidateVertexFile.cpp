/*
 * Judges one vertex line by walking it and words the resulting verdict for the user.
 * CheckVertexLine() sorts the walk's outcome into acceptance, a fault or an exception, and
 * message() picks the text from the stored fault.
 */
#include "files/ValidateVertexFile.h"

#include "platform/Conversions.h"
#include "platform/CoreTexts.h"
#include "platform/PlocharError.h"
#include "vertices/VertexLineForm.h"

#include <string_view>

std::string VertexFileVerdict::message() const
{
    switch (fault) {
    case Fault::None:
        return {};
    case Fault::Format:
        return CoreText::With(CoreText::FileFormatError, {IntToStr(line), IntToStr(character)});
    case Fault::TrailingText:
        return CoreText::With(CoreText::FileTrailingText, {IntToStr(line)});
    }
    return {};
}

VertexFileVerdict CheckVertexLine(std::string_view line, int lineNumber)
{
    VertexFileVerdict verdict;
    const VertexLineWalk walk = WalkVertexLine(line);
    switch (walk.result) {
    case VertexLineWalk::Result::Plain:
        return verdict;
    case VertexLineWalk::Result::RunsPastEnd:
        throw PlocharError(ErrorText::RangeCheck);
    case VertexLineWalk::Result::Format:
        verdict.fault = VertexFileVerdict::Fault::Format;
        verdict.character = walk.character;
        break;
    case VertexLineWalk::Result::TrailingText:
        verdict.fault = VertexFileVerdict::Fault::TrailingText;
        break;
    }
    verdict.line = lineNumber;
    return verdict;
}
