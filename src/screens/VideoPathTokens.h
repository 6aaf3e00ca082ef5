#pragma once
// The path tokens video settings are authored with. They are stored as written: nothing replaces
// them, the movie player gets `mobilePlatformsPath` unchanged.
namespace arvex::VideoPathTokens {

inline constexpr const char* Data = "%Data%";
inline constexpr const char* Persistent = "%Persistent%";
inline constexpr const char* StreamingAssets = "%StreamingAssets%";
inline constexpr const char* Temp = "%Temp%";

}  // namespace arvex::VideoPathTokens
