/*
 * Works out the exit code and both output streams that a command should give for the raw bytes of
 * a vertex file, as a CliAnswer that can be compared whole and printed. ReferenceCli is the entry
 * and turns a PlocharError thrown along the way into a failing answer. ReferenceCliSteps goes
 * through a fixed order: validation, the early answer for check, preparation of the polygon, then
 * the command's own computation on the ordered vertices.
 */
#pragma once
// plochar-cli's commands written the plain way: the file split and checked as a line list, then the
// geometry's reference steps on line lists (tests/geometry/Reference*.h).
#include "cli/CliArguments.h"
#include "files/ValidateLines.h"
#include "files/ValidateVertexFile.h"
#include "geometry/ExtentsMeasuredHere.h"
#include "geometry/ReferenceEnclosedArea.h"
#include "geometry/ReferenceGeometry.h"
#include "geometry/ReferenceSimplicity.h"
#include "platform/PlocharError.h"
#include "support/LinesOf.h"

#include <string>

struct CliAnswer {
    int code;
    std::string out;
    std::string err;
    friend bool operator==(const CliAnswer&, const CliAnswer&) = default;
};

inline std::string Describe(const CliAnswer& answer)
{
    return "code " + std::to_string(answer.code) + ", out \"" + answer.out + "\", err \"" + answer.err + "\"";
}

inline CliAnswer ReferenceCliSteps(const std::string& command, const std::string& bytes)
{
    TextList staging(TextList::Kind::HiddenText);
    staging.setText(bytes);
    const VertexFileVerdict verdict = ValidateVertexFile(staging);
    if (!verdict.accepted())
        return {1, "", verdict.message() + "\n"};
    // Answered before the polygon is prepared, so an accepted file with too few vertices still
    // gives code 0 here, while area on the same file gives code 1.
    if (command == "check")
        return {0, "", ""};
    const TextList LIST(TextList::Kind::ListBox, LinesOf(staging));
    const reference::PreparedLists prepared = reference::PreparePolygon(LIST);
    switch (prepared.preparation) {
    case Preparation::TooFewVertices:
        return {1, "", std::string(kNothingToCompute) + "\n"};
    case Preparation::SpanTooLarge:
        return {1, "", std::string(kSpanTooLarge) + "\n"};
    case Preparation::Ready:
        break;
    }
    const TextList& ordered = prepared.ordered;
    std::string out;
    if (command == "order") {
        for (const std::string& line : LinesOf(ordered))
            out += line + "\n";
    } else if (command == "convex") {
        out = reference::IsConvex(ordered) ? "true\n" : "false\n";
    } else if (command == "simple") {
        std::vector<RefPoint> points;
        // The points are taken in the prepared order, since simplicity depends on which vertices
        // are neighbours.
        for (int i = 0; i < ordered.count(); ++i)
            points.emplace_back(reference::X(ordered, i), reference::Y(ordered, i));
        out = ReferenceIsSimple(points) ? "true\n" : "false\n";
    } else if (command == "area") {
        reference::Outline outline;
        for (int i = 0; i < ordered.count(); ++i) {
            outline.x.push_back(reference::X(ordered, i));
            outline.y.push_back(reference::Y(ordered, i));
        }
        out = FloatToStr(reference::EnclosedArea(outline)) + "\n";
    } else if (command == "perimeter") {
        out = FloatToStr(reference::Perimeter(ordered)) + "\n";
    }
    // A command that matches no branch also ends here, with code 0 and empty output.
    return {0, out, ""};
}

inline CliAnswer ReferenceCli(const std::string& command, const std::string& bytes)
{
    try {
        return ReferenceCliSteps(command, bytes);
    } catch (const PlocharError& error) {
        return {1, "", ExceptionDisplayText(error.message()) + "\n"};
    }
}
