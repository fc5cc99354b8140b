#pragma once

#include <stdexcept>
#include <string>

namespace tesslar {

// Raised by a command and shown by the window's error guard.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one stored value: section DirGame, key DirName.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // Empty text when the file, section or key is absent or unreadable.
    virtual std::string ReadDirName() = 0;
    // Raises CommandError("Unable to write to tesslar.ini") when the value cannot be stored.
    virtual void WriteDirName(const std::string& dir) = 0;
};

}  // namespace tesslar
