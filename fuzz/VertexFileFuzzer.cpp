// The load command's core on arbitrary file bytes: split into lines, validate. Besides crashes it
// checks what the load and save commands rely on: a verdict names a line of the file, an accepted
// line reads back as X and Y, saving the lines and loading them again gives the same lines, and the
// scan that checks while it splits gives the verdict of the check on the whole list.
#include "FuzzCheck.h"

#include "files/ValidateLines.h"
#include "files/ValidateVertexFile.h"
#include "files/VertexFileIO.h"
#include "files/VertexFileScan.h"
#include "platform/PlocharError.h"
#include "support/TextList.h"
#include "vertices/VertexText.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TextList lines;
    lines.setText(bytes);

    TextList reloaded;
    reloaded.setText(VertexFileBytes(ProgramLines(lines)));
    FUZZ_CHECK(reloaded.lines() == lines.lines());

    // The scan meets the same range error as the check, or gives the same verdict.
    std::string scanError = "none";
    ScannedVertexFile scanned;
    try {
        scanned = ScanVertexFile(bytes);
    } catch (const PlocharError& error) {
        scanError = error.message();
    }

    try {
        const VertexFileVerdict verdict = ValidateVertexFile(lines);
        FUZZ_CHECK(scanError == "none");
        FUZZ_CHECK(scanned.verdict.fault == verdict.fault && scanned.verdict.line == verdict.line &&
                   scanned.verdict.character == verdict.character);
        const VertexFileVerdict checked = CheckVertexFile(bytes);
        FUZZ_CHECK(checked.fault == verdict.fault && checked.line == verdict.line &&
                   checked.character == verdict.character);
        const std::string message = verdict.message();
        if (verdict.accepted()) {
            FUZZ_CHECK(message.empty());
            for (const std::string_view line : lines.lines()) {
                // Validated lines are "[", X, ";", Y, "]": the readers find both without an error.
                const std::string line2 = VertexLine(VertexXText(line).value(), VertexYText(line).value());
                FUZZ_CHECK(line2 == line);
            }
        } else {
            FUZZ_CHECK(!message.empty());
            FUZZ_CHECK(verdict.line >= 1 && verdict.line <= lines.count());
            if (verdict.fault == VertexFileVerdict::Fault::Format)
                FUZZ_CHECK(verdict.character >= 1 && verdict.character <= int(lines.get(verdict.line - 1).size()) + 1);
        }
    } catch (const PlocharError& error) {
        FUZZ_CHECK(error.message() == ErrorText::RangeCheck);
        FUZZ_CHECK(scanError == error.message());
    }
    return 0;
}
