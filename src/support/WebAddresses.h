#pragma once

// ---------------------------------------------------------------------------------------
// The web pages the program offers to open, all in one place so that a packager can point
// them elsewhere. Each one opens only after the user has confirmed it.
// ---------------------------------------------------------------------------------------

namespace support::web {

inline constexpr const char* OtherWidgets = "https://github.com/ambrel-widgets";
inline constexpr const char* LatestRelease = "https://github.com/ambrel-widgets/ambrel/releases/latest";
inline constexpr const char* SupportIssues = "https://github.com/ambrel-widgets/ambrel/issues";
inline constexpr const char* ChatPage = "https://www.facebook.com/groups/ambrel.widgets";
inline constexpr const char* Donate = "https://ko-fi.com/ambrelwidgets";
inline constexpr const char* SourceCode = "https://github.com/ambrel-widgets/ambrel";

} // namespace support::web
