#pragma once

#include <string>

#include "CommandError.h"

namespace tesslar {

// The one stored value: section DirGame, key DirName.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // Empty text when the file, section or key is absent or unreadable.
    virtual std::string ReadDirName() = 0;
    // Raises CommandError("Unable to write to tesslar.ini", where and why) when the value cannot be stored.
    virtual void WriteDirName(const std::string& dir) = 0;
};

}  // namespace tesslar
