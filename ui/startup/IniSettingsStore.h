#pragma once

#include <QString>

#include "SettingsStore.h"

namespace tesslar {

// "tesslar.ini" in the user's configuration folder, section DirGame, key DirName.
class IniSettingsStore : public SettingsStore {
public:
    std::string ReadDirName() override;
    void WriteDirName(const std::string& dir) override;

    static QString FilePath();
};

}  // namespace tesslar
