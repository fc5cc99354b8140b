#pragma once

#include <optional>
#include <string>

namespace tesslar {

// Shows the program and Qt's own buttons in the given language ("en" or "ru"), or else in the
// language of the user's locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); any language but Russian is
// English, whose translation gives only the plural forms. Dates follow the same language, and so
// do the system's own messages (the reason in an error's details) where the system has them.
void InstallTranslations(const std::optional<std::string>& language);

}  // namespace tesslar
