#include "files/ValidateVertexFile.h"

#include "platform/Conversions.h"
#include "platform/PlocharError.h"
#include "vertices/VertexLineForm.h"

#include <string_view>

std::string VertexFileVerdict::message() const
{
    switch (fault) {
    case Fault::None:
        return {};
    case Fault::Format:
        return "Soubor má špatný formát! - chyba na " + IntToStr(line) + ". řádku , " + IntToStr(character) + ". znak.";
    case Fault::TrailingText:
        return "Soubor obsahuje nadbytečné informace na " + IntToStr(line) + ". řádku !";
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
