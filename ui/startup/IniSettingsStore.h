#pragma once

#include <QString>

#include "SettingsStore.h"

namespace tesslar {

// "tesslar.ini" in the user's configuration folder, section DirGame, key DirName. Only a regular
// file of at most MaxFileSize bytes is read or written: anything else reads as no value, and a
// write to it fails with the reason.
class IniSettingsStore : public SettingsStore {
public:
    // The settings in filePath; by default in the user's settings file.
    explicit IniSettingsStore(QString filePath = FilePath());

    std::string ReadDirName() override;
    void WriteDirName(const std::string& dir) override;

    // The user's settings file, in the platform's folder for them.
    static QString FilePath();

private:
    QString filePath_;
};

}  // namespace tesslar
