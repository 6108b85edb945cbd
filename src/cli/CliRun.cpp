#include "cli/CliRun.h"

#include "cli/CliArguments.h"
#include "cli/DecimalSeparator.h"
#include "files/ValidateVertexFile.h"
#include "files/VertexFileIO.h"
#include "geometry/Convexity.h"
#include "geometry/Ordering.h"
#include "geometry/OutlineArea.h"
#include "geometry/Perimeter.h"
#include "geometry/WorkingCopy.h"
#include "platform/Conversions.h"
#include "platform/PlocharError.h"

#include <iostream>
#include <iterator>

namespace {

std::string ReadAll(std::istream& in) { return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}; }

// As the load command: the bytes become the lines of a staging list, and only a list that passes the
// check becomes LIST. False after the check's message.
bool LoadVertexList(const std::string& file, std::istream& in, LineList& LIST, std::ostream& err)
{
    LineList staging(LineList::Kind::HiddenText);
    staging.setText(file == "-" ? ReadAll(in) : ReadFileBytes(file));
    const VertexFileVerdict verdict = ValidateVertexFile(staging);
    if (!verdict.accepted()) {
        err << verdict.message() << '\n';
        return false;
    }
    LIST.replaceAll(staging);
    return true;
}

// The ordered working list as the area and perimeter commands build it; false after their message.
bool OrderPolygon(const LineList& LIST, LineList& ordered, std::ostream& err)
{
    LineList workingCopy;
    switch (PrepareWorkingCopy(LIST, workingCopy)) {
    case Preparation::TooFewVertices:
        err << kNothingToCompute << '\n';
        return false;
    case Preparation::SpanTooLarge:
        err << kSpanTooLarge << '\n';
        return false;
    case Preparation::Ready:
        break;
    }
    OrderVertices(workingCopy, ordered);
    return true;
}

void Answer(const CliRequest& request, const LineList& ordered, std::ostream& out)
{
    const char separator = request.useLocale ? EnvironmentDecimalSeparator() : '.';
    if (request.command == "order") {
        for (const std::string& line : ordered.lines())
            out << line << '\n';
    } else if (request.command == "convex") {
        LineList UHLOBUFFER;
        out << (IsConvex(ordered, UHLOBUFFER) ? "true" : "false") << '\n';
    } else if (request.command == "area") {
        out << FloatToStr(OutlineArea(ordered), separator) << '\n';
    } else if (request.command == "perimeter") {
        out << FloatToStr(Perimeter(ordered), separator) << '\n';
    }
}

int Run(const CliRequest& request, std::istream& in, std::ostream& out, std::ostream& err)
{
    LineList LIST(LineList::Kind::ListBox);
    if (!LoadVertexList(request.file, in, LIST, err))
        return 1;
    if (request.command == "check")
        return 0;
    LineList ordered(LineList::Kind::ListBox);
    if (!OrderPolygon(LIST, ordered, err))
        return 1;
    Answer(request, ordered, out);
    return 0;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    const std::optional<CliRequest> request = ParseCliArguments(args);
    if (!request) {
        err << kCliUsage;
        return 2;
    }
    try {
        return Run(*request, in, out, err);
    } catch (const PlocharError& error) {
        err << ExceptionDisplayText(error.message()) << '\n';
        return 1;
    }
}
