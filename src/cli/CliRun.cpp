#include "cli/CliRun.h"

#include "cli/CliArguments.h"
#include "cli/DecimalSeparator.h"
#include "files/VertexFileIO.h"
#include "files/VertexFileScan.h"
#include "files/save/CarefulSave.h"
#include "geometry/area/EnclosedArea.h"
#include "geometry/convexity/Convexity.h"
#include "geometry/polygon/Perimeter.h"
#include "geometry/polygon/PolygonPipeline.h"
#include "geometry/simplicity/SimpleOutline.h"
#include "platform/Conversions.h"
#include "platform/MessageText.h"
#include "platform/PlocharError.h"
#include "preview/KeptPicture.h"

#include <iostream>
#include <new>
#include <optional>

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

// A message as the desktop shows it, one line whatever its text: names and echoed texts cannot
// send the terminal a command or forge a line, and a 100 MB coordinate gives no 100 MB message.
void ShowMessage(std::ostream& err, const std::string& message)
{
    err << ShortenedForMessage(EscapedForMessage(message)) << '\n';
}

void ReportLeftoverCopy(std::ostream& err, const std::string& file, const std::optional<std::string>& copy)
{
    if (copy)
        ShowMessage(err, InterruptedSaveMessage(file, *copy));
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

// The preview's kept picture of the polygon (KeptPicture.h) at that scale with those toggles, written
// to the picture file. The toggles ask the convexity test first, as the preview's buttons do.
int Draw(const CliRequest& request, const Polygon& polygon, std::ostream& err, const CliWatch& watch)
{
    const bool toggled = request.toggles.axes || request.toggles.fan;
    WorkProgress progress(watch.progress);
    if (toggled && !*IsConvex(PolygonVertices(polygon.x, polygon.y), polygon.extents, progress)) {
        Answering(watch);
        ShowMessage(err, kOnlyConvexToggles);
        return 1;
    }
    const std::string bytes = KeptPictureFile(polygon, request.toggles, request.scale, request.format);
    Answering(watch);
    const WithoutCopy withoutCopy = request.withoutCopy ? WithoutCopy::Allow : WithoutCopy::Refuse;
    try {
        ReportLeftoverCopy(err, request.picture, SaveFileCarefully(request.picture, bytes, withoutCopy).leftoverCopy);
    } catch (const SaveNeedsCopy& refused) {
        ShowMessage(err, refused.message());
        err << kWithoutCopyHint << '\n';
        return 1;
    }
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
    case CliCommand::Simple:
        answer = *IsSimpleOutline(ordered, polygon.extents, progress) ? "true" : "false";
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
        ShowMessage(err, file.verdict.message());
        return 1;
    }
    if (request.command == CliCommand::Check)
        return 0;
    const PreparedPolygon prepared = PreparePolygon(std::move(file.table), request.order);
    if (const char* notReady = NotReadyMessage(prepared.preparation)) {
        Answering(watch);
        ShowMessage(err, notReady);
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
    int code = 1;
    try {
        code = Run(request, in, out, err, watch);
    } catch (const std::bad_alloc&) {
        Answering(watch);
        ShowMessage(err, ExceptionDisplayText(ErrorText::OutOfMemory));
    } catch (const std::exception& error) {
        Answering(watch);
        ShowMessage(err, ExceptionDisplayText(error.what()));
    }
    // As the desktop's load: answered or not, the user learns where a killed save left the old content.
    if (request.file != "-")
        ReportLeftoverCopy(err, request.file, LeftoverSaveCopy(request.file));
    return code;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
           const CliWatch& watch)
{
    const CliParse parsed = ParseCliArguments(args);
    if (!parsed.request) {
        err << "plochar-cli: " << parsed.problem << '\n' << kCliUsageHint << '\n';
        return 2;
    }
    const int code = Respond(*parsed.request, in, out, err, watch);
    // A full disk or a closed pipe must not pass for an answer.
    if (!Delivered(out)) {
        err << kCannotWriteOutput << '\n';
        return 1;
    }
    return code;
}
