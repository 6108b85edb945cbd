#pragma once
// The core's messages in the program's language. The toolkit-free core builds its messages as
// Czech text (plochar-cli prints them as they are); the windows match each one against the
// patterns of the core's messages below and show the pattern's translation with the same parts
// (a line number, a file name, a result) put back. A message that no pattern matches - the
// English messages of the readers and the file commands among them - is shown as it is.
#include <QString>

QString TranslatedCoreMessage(const QString& message);
