#pragma once

#include <optional>
#include <string>

namespace tesslar {

// Shows the program and Qt's own buttons in the given language ("en" or "ru"), or else in the
// language of the user's locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). English is the language
// of the sources: it needs no translation, and none is loaded for it. The system's own messages
// (the reason in an error's details) follow the same language where the system has it.
void InstallTranslations(const std::optional<std::string>& language);

}  // namespace tesslar
