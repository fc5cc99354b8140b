#pragma once

#include <string>

namespace tesslar {

// The one stored value: section DirGame, key DirName.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // Empty text when the file, section or key is absent or unreadable.
    virtual std::string ReadDirName() = 0;
    // Raises a std::runtime_error "Unable to write to tesslar.ini" when the value cannot be stored;
    // the window's store raises its CommandError, which says where and why.
    virtual void WriteDirName(const std::string& dir) = 0;
};

}  // namespace tesslar
