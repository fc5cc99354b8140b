#pragma once

#include <string>
#include <string_view>

namespace tesslar {

// The value of key in section of an INI file's text, read as its writer meant it: what QSettings
// wrote comes back as it was given to QSettings (its quotes, its escaped backslashes and double
// quotes, its doubled leading @ undone); a line written by hand reads as written, commas,
// semicolons, # and lone backslashes included. Section and key names ignore ASCII case, as
// Windows' own INI functions do; the last of repeated keys counts. Empty when there is none.
std::string IniValue(std::string_view text, std::string_view section, std::string_view key);

}  // namespace tesslar
