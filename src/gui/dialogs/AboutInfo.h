#pragma once
// Who made Plochar and where to reach them: shown in the About box, and what its links open.
#include <QtGlobal>

namespace AboutInfo {
// In the program's language: QCoreApplication::translate("AboutInfo", Author).
inline constexpr const char* Author = QT_TRANSLATE_NOOP("AboutInfo", "Tým Plochar");
inline constexpr const char* Mail = "plochar@example.org";
inline constexpr const char* Web = "https://www.example.org/plochar";
}  // namespace AboutInfo
