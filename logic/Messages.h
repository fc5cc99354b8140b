#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tesslar::texts {

// The texts the commands show, byte for byte as the user has always seen them.
inline constexpr std::string_view MessageCaption = "Message";
inline constexpr std::string_view GameDirNotSet = "Путь к директории с игрой не задан! Указать сейчас?";
inline constexpr std::string_view GameDirWrong = "Путь к директории с игрой задан не верно! Указать сейчас?";
inline constexpr std::string_view FileCannotOpen = "File cannot open!";
inline constexpr std::string_view SettingsNotWritten = "Unable to write to tesslar.ini";

std::string TrackFileMissing(std::string_view path, std::string_view name);
std::string RecordsDropped(std::int32_t records);
std::string SaveChangesTo(std::string_view trackName);
// The file a failure concerns and the system's reason: "/games/racer/.../alps.cop: Permission denied".
std::string FailureDetails(std::string_view path, std::string_view reason);

// What a step of the history did, for the Edit menu: "nudge at 700".
std::string PutInStep(std::string_view position);
std::string TakeOutStep(std::string_view position);
std::string CycleStep(std::string_view position);
std::string NudgeStep(std::string_view position);
inline constexpr std::string_view ResetStep = "Reset";

}  // namespace tesslar::texts
