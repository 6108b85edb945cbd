#pragma once
// Who made Plochar and where to reach them: shown in the About box, and what its links open.
namespace AboutInfo {
inline constexpr const char* Author = "Tým Plochar";
inline constexpr const char* Mail = "plochar@example.org";
inline constexpr const char* Web = "https://www.example.org/plochar";
}  // namespace AboutInfo
