#pragma once
// Every text the toolkit-free core shows the user, each written here once; the core fills a text's
// %1, %2 with CoreText::With. plochar-cli prints them as they are. The windows show the Czech ones
// in the program's language: they translate the texts of kWindowTexts (gui/support/CoreMessages),
// which lupdate finds here through PLOCHAR_CORE_TEXT (`make translations` names this header and
// reads the macro as QT_TRANSLATE_NOOP). The English texts are the readers' and the file
// commands' own and are shown as they are everywhere.
#include <string>
#include <string_view>
#include <vector>

// To the compiler, the text alone; to lupdate, QT_TRANSLATE_NOOP(context, text).
#define PLOCHAR_CORE_TEXT(context, text) text

namespace CoreText {

// The entries and the edit dialog (CoordinateValidation).
inline constexpr const char* InvalidX = PLOCHAR_CORE_TEXT("CoreMessages", "Zadána neplatná X souřadnice !");
inline constexpr const char* InvalidY = PLOCHAR_CORE_TEXT("CoreMessages", "Zadána neplatná Y souřadnice !");
inline constexpr const char* MissingX = PLOCHAR_CORE_TEXT("CoreMessages", "Nebyla zadána X souřadnice !");
inline constexpr const char* MissingY = PLOCHAR_CORE_TEXT("CoreMessages", "Nebyla zadána Y souřadnice !");

// Pasted vertices (PastedVertices): %1 the first line that is no vertex.
inline constexpr const char* NoVertexOnClipboardLine =
    PLOCHAR_CORE_TEXT("CoreMessages", "Ve schránce není vrchol na %1. řádku !");
inline constexpr const char* NoVerticesOnClipboard =
    PLOCHAR_CORE_TEXT("CoreMessages", "Schránka neobsahuje žádné vrcholy !");

// Vertex files (ValidateVertexFile, ErrorText, CarefulSave): %1 a line or a file name, %2 a
// character or the name of the copy an interrupted save left.
inline constexpr const char* FileFormatError =
    PLOCHAR_CORE_TEXT("CoreMessages", "Soubor má špatný formát! - chyba na %1. řádku , %2. znak.");
inline constexpr const char* FileTrailingText =
    PLOCHAR_CORE_TEXT("CoreMessages", "Soubor obsahuje nadbytečné informace na %1. řádku !");
inline constexpr const char* FileTooLarge = PLOCHAR_CORE_TEXT("CoreMessages", "Soubor %1 je příliš velký.");
inline constexpr const char* SaveInterrupted =
    PLOCHAR_CORE_TEXT("CoreMessages", "Ukládání souboru %1 bylo přerušeno; jeho dřívější obsah zůstal v souboru %2.");
inline constexpr const char* OutOfMemory = PLOCHAR_CORE_TEXT("CoreMessages", "Nedostatek paměti");
// Refused without leave to save without a copy; the windows ask their own question instead.
inline constexpr const char* SaveNeedsCopy =
    "Soubor %1 se ukládá na místě a kopii jeho dosavadního obsahu nelze uložit vedle něj ani ve složce stavu; "
    "kdyby ukládání něco přerušilo, zůstal by poškozený. Soubor nebyl uložen.";

// The polygon commands (PolygonPipeline, PolygonResults) and the preview (PreviewPicture): %1 a result.
inline constexpr const char* NothingToCompute =
    PLOCHAR_CORE_TEXT("CoreMessages", "Není co počítat - nejprve zadejte hodnoty !");
inline constexpr const char* SpanTooLarge = PLOCHAR_CORE_TEXT("CoreMessages", "Rozpětí souřadnic je příliš velké !");
inline constexpr const char* Perimeter = PLOCHAR_CORE_TEXT("CoreMessages", "Obvod vámi zadaného plocharu je: %1");
inline constexpr const char* Area = PLOCHAR_CORE_TEXT("CoreMessages", "Obsah vámi zadaného plocharu je: %1");
inline constexpr const char* OnlyConvexToggles =
    PLOCHAR_CORE_TEXT("CoreMessages", "Z důvodu nedostatku času funguje toto tlačítko jen u konvexních plocharů");

// The readers' and the file commands' English texts (ErrorText): %1 a text, a number or a file name.
inline constexpr const char* RangeCheck = "Range check error";
inline constexpr const char* InvalidInteger = "'%1' is not a valid integer value";
inline constexpr const char* ListIndexOutOfBounds = "List index out of bounds (%1)";
inline constexpr const char* CannotOpenFile = "Cannot open file %1";
inline constexpr const char* CannotCreateFile = "Cannot create file %1";

// The texts the windows translate, each in its own language's words.
inline constexpr const char* kWindowTexts[] = {
    InvalidX,
    InvalidY,
    MissingX,
    MissingY,
    NoVertexOnClipboardLine,
    NoVerticesOnClipboard,
    FileFormatError,
    FileTrailingText,
    FileTooLarge,
    SaveInterrupted,
    OutOfMemory,
    NothingToCompute,
    SpanTooLarge,
    Perimeter,
    Area,
    OnlyConvexToggles,
};

// `text` with each %1..%9 replaced by the part of that number, in one pass: a part that itself
// holds "%1" stays as it is, and a marker without a part stays.
std::string With(std::string_view text, const std::vector<std::string>& parts);

}  // namespace CoreText
