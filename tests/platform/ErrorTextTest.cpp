/*
 * Checks how error messages are put together from catalogue texts and the parts filled into them.
 * File names go through an escaping step that leaves valid UTF-8 alone and writes other bytes as
 * \xNN, so a message stays valid text whatever the name holds. CoreText::With then replaces
 * numbered markers, and ExceptionDisplayText may add the final period.
 */
#include "platform/CoreTexts.h"
#include "platform/PlocharError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// How each message naming a file shows a name, valid UTF-8 or not.
TEST(ErrorTextFileNames, EscapesOnlyTheBytesThatAreNotUtf8)
{
    // A sequence has to be complete and valid to be kept; otherwise its bytes are escaped one by
    // one and reading resumes at the next. In "\xE2\x82z" both bytes are escaped and z stays; in
    // "\xC5\xC5\xA1" only the first is, since the other two form a character.
    const struct {
        const char* tag;
        std::string name;
        std::string shown;
    } rows[] = {
        {"plain ASCII", "/tmp/m1.txt", "/tmp/m1.txt"},
        {"Czech letters", "/tmp/příliš žluťoučký kůň.txt", "/tmp/příliš žluťoučký kůň.txt"},
        {"four-byte characters at the ends", "\xF0\x9F\x93\x90 a \xF4\x8F\xBF\xBF",
         "\xF0\x9F\x93\x90 a \xF4\x8F\xBF\xBF"},
        {"a backslash stays as it is", "a\\xFFb", "a\\xFFb"},
        {"Latin-1 é", "caf\xE9.txt", "caf\\xE9.txt"},
        {"a lone continuation byte", "a\x80z", "a\\x80z"},
        {"a lead byte at the end", "name\xC5", "name\\xC5"},
        {"a cut three-byte sequence: each byte, the next character kept", "\xE2\x82z", "\\xE2\\x82z"},
        {"a lead byte before a valid character", "\xC5\xC5\xA1", "\\xC5\xC5\xA1"},
        {"an overlong slash", "\xC0\xAF", "\\xC0\\xAF"},
        {"an overlong three-byte form", "\xE0\x80\xAF", "\\xE0\\x80\\xAF"},
        {"a surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        {"bytes never in UTF-8", "\xFE\xFF", "\\xFE\\xFF"},
        {"empty", "", ""},
    };
    // The same name goes through three messages, as each of them must escape it alike.
    for (const auto& row : rows) {
        EXPECT_EQ(ErrorText::CannotOpenFile(row.name), "Cannot open file " + row.shown) << row.tag;
        EXPECT_EQ(ErrorText::CannotCreateFile(row.name), "Cannot create file " + row.shown) << row.tag;
        EXPECT_EQ(ErrorText::FileTooLarge(row.name), "Soubor " + row.shown + " je příliš velký.") << row.tag;
    }
}

TEST(ErrorTextFileNames, AnEscapedNameStillGetsTheDisplayPeriod)
{
    // The escaped name ends in the letter F, which lies above '.', so the period is added; the raw
    // byte no longer matters.
    EXPECT_EQ(ExceptionDisplayText(ErrorText::CannotOpenFile("m\xFF")), "Cannot open file m\\xFF.");
}

// How the catalogue's texts take their parts: in one pass, each marker by its number.
TEST(CoreTextWith, PutsEachPartInPlaceOfItsMarkerOnce)
{
    // Inserted parts are not searched again: a part "%1%2" comes out unchanged. Markers count from
    // 1, so %0 is plain text, and %3 stays when only one part is given.
    const struct {
        const char* tag;
        const char* text;
        std::vector<std::string> parts;
        std::string filled;
    } rows[] = {
        {"two parts in order", "na %1. řádku , %2. znak.", {"2", "15"}, "na 2. řádku , 15. znak."},
        {"markers out of order and repeated", "%2-%1-%2", {"a", "b"}, "b-a-b"},
        {"a part holding a marker stays as it is",
         "Soubor %1 je příliš velký.",
         {"%1%2"},
         "Soubor %1%2 je příliš velký."},
        {"a marker without a part stays", "%1 and %3", {"x"}, "x and %3"},
        {"a percent that is no marker stays", "100% %0 %", {"x"}, "100% %0 %"},
        {"an empty part", "'%1' is not a valid integer value", {""}, "'' is not a valid integer value"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CoreText::With(row.text, row.parts), row.filled) << row.tag;
}

// The messages built from the catalogue are the ones the program always showed, byte for byte (the
// file names' texts: above).
TEST(CoreTextWith, BuildsTheReadersMessages)
{
    EXPECT_EQ(ErrorText::InvalidInteger("1a"), "'1a' is not a valid integer value");
    EXPECT_EQ(ErrorText::ListIndexOutOfBounds(-1), "List index out of bounds (-1)");
}

}  // namespace
