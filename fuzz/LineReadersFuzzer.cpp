// The vertex and segment readers and the integer conversion on arbitrary lines, in both kinds of
// list and at indices inside and outside them. Only PlocharError may come out, with one of the
// readers' messages; a number that converts writes back to a text that converts to it again.
#include "FuzzCheck.h"
#include "support/StrToInt.h"

#include "platform/Conversions.h"
#include "platform/PlocharError.h"
#include "support/TextList.h"
#include "vertices/SegmentText.h"
#include "vertices/VertexTable.h"
#include "vertices/VertexText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

// The list readers on a list of this one line.
std::string OneLineX(std::string_view line) { return VertexX(LineList({std::string(line)}), 0); }
std::string OneLineY(std::string_view line) { return VertexY(LineList({std::string(line)}), 0); }

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Runs a reader; a PlocharError must carry one of the messages a reader or a conversion raises.
template <typename Read> void Reading(Read&& read)
{
    try {
        read();
    } catch (const PlocharError& error) {
        const std::string message = error.message();
        // A conversion's message is checked in full by CheckConversion.
        FUZZ_CHECK(message == ErrorText::RangeCheck || StartsWith(message, "List index out of bounds (") ||
                   StartsWith(message, "'"));
    }
}

void CheckConversion(std::string_view text)
{
    int32_t tried = 0;
    const bool ok = TryStrToInt(text, tried);
    try {
        const int32_t value = StrToInt(text);
        FUZZ_CHECK(ok && value == tried);
        FUZZ_CHECK(StrToInt(IntToStr(value)) == value);
    } catch (const PlocharError& error) {
        FUZZ_CHECK(!ok);
        // The message is kept as a C string: a NUL in the text ends it there. Lines that reach the
        // conversion in the program hold no NUL (entries and files are checked first).
        const std::string expected = ErrorText::InvalidInteger(std::string(text));
        FUZZ_CHECK(error.message() == expected.substr(0, expected.find('\0')));
    }
}

// The number table reads a line as the readers and the conversion do, and keeps the error they raise.
void CheckTable(std::string_view line)
{
    VertexTable table;
    table.add(line);
    const std::string whole(line);
    const auto agree = [&whole](std::string (*readText)(std::string_view), bool unread, const std::string& error,
                                int32_t value) {
        try {
            const int32_t read = StrToInt(readText(whole));
            FUZZ_CHECK(!unread && read == value);
        } catch (const PlocharError& thrown) {
            FUZZ_CHECK(unread && thrown.message() == error.substr(0, error.find('\0')));
        }
    };
    agree(OneLineX, table.firstUnreadX == 0, table.unreadXError, table.x[0]);
    agree(OneLineY, table.firstUnreadY == 0, table.unreadYError, table.y[0]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.size() > 4096)
        return 0;
    for (const TextList::Kind kind : {TextList::Kind::ListBox, TextList::Kind::HiddenText}) {
        TextList lines(kind);
        lines.setText(bytes);
        // One index past each end as well: a list box fails there, a hidden text reads "".
        for (int i = -1; i <= lines.count(); ++i) {
            Reading([&] { CheckConversion(VertexX(lines, i)); });
            Reading([&] { CheckConversion(VertexY(lines, i)); });
            for (const int endpoint : {0, 1, 2}) {
                Reading([&] { SegmentX(lines, i, endpoint); });
                Reading([&] { SegmentY(lines, i, endpoint); });
            }
        }
    }
    CheckConversion(bytes);
    CheckTable(bytes);

    // The writers and readers agree: what VertexLine writes, VertexX and VertexY read back, as long as
    // the X text holds no ";" and the Y text no "]".
    const size_t cut = bytes.find('\n');
    const std::string_view x = bytes.substr(0, cut);
    const std::string_view y = cut == std::string_view::npos ? std::string_view() : bytes.substr(cut + 1);
    if (x.find(';') == std::string_view::npos && y.find(']') == std::string_view::npos) {
        const std::string line = VertexLine(x, y);
        const LineList written({line});
        FUZZ_CHECK(VertexX(written, 0) == x);
        FUZZ_CHECK(VertexY(written, 0) == y);
    }
    int32_t a = 0, b = 0, c = 0, d = 0;
    if (TryStrToInt(x, a) && TryStrToInt(y, b)) {
        c = a ^ b;
        d = static_cast<int32_t>(static_cast<uint32_t>(b) - static_cast<uint32_t>(a / 2));
        const TextList segment(TextList::Kind::HiddenText, {SegmentLine(a, b, c, d)});
        FUZZ_CHECK(SegmentX(segment, 0, 0) == a && SegmentY(segment, 0, 0) == b);
        FUZZ_CHECK(SegmentX(segment, 0, 1) == c && SegmentY(segment, 0, 1) == d);
    }
    return 0;
}
