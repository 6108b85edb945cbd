#include "cli/CliRun.h"

#include "cli/CliArguments.h"
#include "cli/DecimalSeparator.h"
#include "files/CarefulSave.h"
#include "files/VertexFileIO.h"
#include "files/VertexFileScan.h"
#include "geometry/convexity/Convexity.h"
#include "geometry/area/EnclosedArea.h"
#include "geometry/polygon/Perimeter.h"
#include "geometry/polygon/PolygonPipeline.h"
#include "platform/Conversions.h"
#include "platform/PlocharError.h"
#include "preview/PngImage.h"
#include "preview/PreviewPicture.h"
#include "preview/PreviewSize.h"
#include "preview/SvgPicture.h"

#include <iostream>
#include <new>

namespace {

// Standard input, as far as a file may go.
std::string ReadAll(std::istream& in)
{
    std::string bytes;
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        if (bytes.size() + static_cast<size_t>(in.gcount()) > kMaxVertexFileBytes)
            throw PlocharError(ErrorText::FileTooLarge("-"));
        bytes.append(chunk, static_cast<size_t>(in.gcount()));
    }
    return bytes;
}

void Answering(const CliWatch& watch)
{
    if (watch.answering)
        watch.answering();
}

char Separator(const CliRequest& request) { return request.useLocale ? EnvironmentDecimalSeparator() : '.'; }

// The ordered working list, a line each: the file's line as it stands, or rebuilt where the copy is
// translated.
void WriteOrderedLines(std::string_view bytes, const Polygon& polygon, std::ostream& out)
{
    const std::vector<std::string_view> lines = SplitLines(bytes);
    std::string text;
    text.reserve(bytes.size() + lines.size() * 4);
    for (size_t position = 0; position < polygon.order.size(); ++position) {
        AppendOrderedLine(text, lines[polygon.order[position]], polygon, position);
        text += '\n';
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The preview's picture of the polygon, as the window shows it at that scale with those toggles, written
// to the picture file. The toggles ask the convexity test first, as the preview's buttons do.
int Draw(const CliRequest& request, const Polygon& polygon, std::ostream& err, const CliWatch& watch)
{
    const bool toggled = request.toggles.axes || request.toggles.fan;
    WorkProgress progress(watch.progress);
    if (toggled && !*IsConvex(PolygonVertices(polygon.x, polygon.y), polygon.extents, progress)) {
        Answering(watch);
        err << kOnlyConvexToggles << '\n';
        return 1;
    }
    const PreviewSize size = WholePictureSize(polygon.listExtents, request.scale);
    std::string bytes;
    if (request.format == PictureFormat::Svg) {
        SvgPicture svg(size.width, size.height);
        DrawPreview(svg, polygon, request.toggles, request.scale);
        bytes = svg.document();
    } else {
        Canvas canvas(size.width, size.height);
        DrawPreview(canvas, polygon, request.toggles, request.scale);
        bytes = EncodePng(canvas);
    }
    Answering(watch);
    SaveFileCarefully(request.picture, bytes);
    return 0;
}

// The answer of a polygon command, worked out before any of it is written. The area and the
// convexity test report how far they have got to the watcher; it never stops them.
void Answer(const CliRequest& request, std::string_view bytes, const Polygon& polygon, std::ostream& out,
            const CliWatch& watch)
{
    const PolygonVertices ordered(polygon.x, polygon.y);
    WorkProgress progress(watch.progress);
    std::string answer;
    switch (request.command) {
    case CliCommand::Check:
    case CliCommand::Draw:
        break;
    case CliCommand::Order:
        Answering(watch);
        WriteOrderedLines(bytes, polygon, out);
        return;
    case CliCommand::Convex:
        answer = *IsConvex(ordered, polygon.extents, progress) ? "true" : "false";
        break;
    case CliCommand::Area:
        answer = FloatToStr(*EnclosedArea(ordered, polygon.extents, progress), Separator(request));
        break;
    case CliCommand::Perimeter:
        answer = FloatToStr(Perimeter(ordered), Separator(request));
        break;
    }
    Answering(watch);
    out << answer << '\n';
}

int Run(const CliRequest& request, std::istream& in, std::ostream& out, std::ostream& err, const CliWatch& watch)
{
    // As the load command: only a file that passes the check becomes the vertex list.
    std::string piped;
    FileBytes stored;
    std::string_view bytes;
    if (request.file == "-") {
        piped = ReadAll(in);
        bytes = piped;
    } else {
        stored = ReadFileBuffer(request.file);
        bytes = stored.view();
    }
    ScannedVertexFile file = ScanVertexFile(bytes);
    if (!file.verdict.accepted()) {
        Answering(watch);
        err << file.verdict.message() << '\n';
        return 1;
    }
    if (request.command == CliCommand::Check)
        return 0;
    const PreparedPolygon prepared = PreparePolygon(std::move(file.table), request.order);
    if (const char* notReady = NotReadyMessage(prepared.preparation)) {
        Answering(watch);
        err << notReady << '\n';
        return 1;
    }
    if (request.command == CliCommand::Draw)
        return Draw(request, prepared.polygon, err, watch);
    Answer(request, bytes, prepared.polygon, out, watch);
    return 0;
}

// Everything written has reached the stream's destination, or the stream says why not.
bool Delivered(std::ostream& out)
{
    out.flush();
    return !out.fail();
}

int Respond(const CliRequest& request, std::istream& in, std::ostream& out, std::ostream& err, const CliWatch& watch)
{
    switch (request.action) {
    case CliAction::ShowUsage:
        out << kCliUsage;
        return 0;
    case CliAction::ShowVersion:
        out << "plochar-cli " << PLOCHAR_VERSION << '\n';
        return 0;
    case CliAction::Answer:
        break;
    }
    try {
        return Run(request, in, out, err, watch);
    } catch (const std::bad_alloc&) {
        Answering(watch);
        err << ExceptionDisplayText(ErrorText::OutOfMemory) << '\n';
        return 1;
    } catch (const std::exception& error) {
        Answering(watch);
        err << ExceptionDisplayText(error.what()) << '\n';
        return 1;
    }
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
           const CliWatch& watch)
{
    const std::optional<CliRequest> request = ParseCliArguments(args);
    if (!request) {
        err << kCliUsage;
        return 2;
    }
    const int code = Respond(*request, in, out, err, watch);
    // A full disk or a closed pipe must not pass for an answer.
    if (!Delivered(out)) {
        err << kCannotWriteOutput << '\n';
        return 1;
    }
    return code;
}
