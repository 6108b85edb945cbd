#pragma once
// The core's messages in the program's language. The toolkit-free core builds its messages as
// Czech text (plochar-cli prints them as they are); the windows match each one against the texts
// of the core's catalogue that they translate (CoreText::kWindowTexts, platform/CoreTexts.h) and
// show the text's translation with the same parts (a line number, a file name, a result) put back.
// A message that no text matches - the English messages of the readers and the file commands among
// them - is shown as it is.
#include <QString>

QString TranslatedCoreMessage(const QString& message);
