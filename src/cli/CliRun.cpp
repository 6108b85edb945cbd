#include "cli/CliRun.h"

#include "cli/CliArguments.h"
#include "cli/CliPolygon.h"
#include "cli/DecimalSeparator.h"
#include "cli/VertexFileScan.h"
#include "files/VertexFileIO.h"
#include "geometry/Convexity.h"
#include "geometry/Ordering.h"
#include "geometry/OutlineArea.h"
#include "geometry/Perimeter.h"
#include "geometry/WorkingCopy.h"
#include "platform/Conversions.h"
#include "platform/PlocharError.h"

#include <iostream>

namespace {

std::string ReadAll(std::istream& in)
{
    std::string bytes;
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
        bytes.append(chunk, static_cast<size_t>(in.gcount()));
    return bytes;
}

char Separator(const CliRequest& request) { return request.useLocale ? EnvironmentDecimalSeparator() : '.'; }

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

// The commands on the line lists, step by step as the desktop runs them: the way for a file with a
// coordinate that does not convert, where the steps meet the error.
int AnswerFromLines(const CliRequest& request, const ScannedVertexFile& file, std::ostream& out, std::ostream& err)
{
    const LineList LIST = VertexListOf(file);
    LineList ordered(LineList::Kind::ListBox);
    if (!OrderPolygon(LIST, ordered, err))
        return 1;
    if (request.command == "order") {
        for (const std::string& line : ordered.lines())
            out << line << '\n';
    } else if (request.command == "convex") {
        out << (*IsConvex(ordered, KeepGoing{}) ? "true" : "false") << '\n';
    } else if (request.command == "area") {
        out << FloatToStr(OutlineArea(ordered), Separator(request)) << '\n';
    } else if (request.command == "perimeter") {
        out << FloatToStr(Perimeter(ordered), Separator(request)) << '\n';
    }
    return 0;
}

// The same commands on the numbers read once.
int AnswerFromNumbers(const CliRequest& request, ScannedVertexFile& file, std::ostream& out, std::ostream& err)
{
    if (!TranslationFitsTable(file.table)) {
        err << kSpanTooLarge << '\n';
        return 1;
    }
    const CliPolygon polygon(file);
    if (request.command == "order") {
        const std::string text = polygon.orderedText();
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    } else if (request.command == "convex") {
        const LineList ordered = polygon.orderedList();
        out << (*IsConvex(ordered, KeepGoing{}) ? "true" : "false") << '\n';
    } else if (request.command == "area") {
        out << FloatToStr(OutlineAreaOf(polygon.x(), polygon.y()), Separator(request)) << '\n';
    } else if (request.command == "perimeter") {
        out << FloatToStr(PerimeterOf(polygon.x(), polygon.y()), Separator(request)) << '\n';
    }
    return 0;
}

int Run(const CliRequest& request, std::istream& in, std::ostream& out, std::ostream& err)
{
    // As the load command: only a file that passes the check becomes the vertex list.
    ScannedVertexFile file;
    file.bytes = request.file == "-" ? ReadAll(in) : ReadFileBytes(request.file);
    if (const VertexFileVerdict verdict = ScanVertexFile(file); !verdict.accepted()) {
        err << verdict.message() << '\n';
        return 1;
    }
    if (request.command == "check")
        return 0;
    if (file.table.count() < 3) {
        err << kNothingToCompute << '\n';
        return 1;
    }
    return file.table.complete() ? AnswerFromNumbers(request, file, out, err) : AnswerFromLines(request, file, out, err);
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
