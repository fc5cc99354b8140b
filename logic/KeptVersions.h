#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "ReplaceFile.h"

namespace tesslar {

// A copy of what a cop file held before a save replaced it.
struct KeptVersion {
    std::string path;                            // the copy, UTF-8
    std::chrono::system_clock::time_point time;  // when a save replaced it
    bool original = false;                       // the first bytes ever replaced: the game's own file, kept for good
};

// Where the copies of the cop files that saves replace are kept.
class VersionStore {
public:
    virtual ~VersionStore() = default;
    // Keeps bytes as the newest version of the cop file at copPath (and as its original, the first
    // time); an error when they cannot be kept.
    virtual std::error_code Keep(const std::string& copPath, std::span<const std::uint8_t> bytes) = 0;
    // Newest first, the original last.
    virtual std::vector<KeptVersion> List(const std::string& copPath) const = 0;
    // The folder that holds the copies of that cop file, UTF-8.
    virtual std::string FolderOf(const std::string& copPath) const = 0;
};

// The copies in a folder of the user's data: one folder per cop file, named after the file and
// its path, holding the original ("original-<time>.cop"), the last 20 versions ("<time>.cop", the
// time in milliseconds) and "path.txt" with the cop file's path, for a person who looks in.
class FolderVersionStore final : public VersionStore {
public:
    static constexpr std::size_t VersionsKept = 20;

    explicit FolderVersionStore(std::filesystem::path root);
    std::error_code Keep(const std::string& copPath, std::span<const std::uint8_t> bytes) override;
    std::vector<KeptVersion> List(const std::string& copPath) const override;
    std::string FolderOf(const std::string& copPath) const override;

private:
    std::filesystem::path Folder(const std::string& copPath) const;

    std::filesystem::path root_;
};

// The folder of the copies, the same for the editor and tesslar-cop: "Tesslar/versions" in the
// user's data folder, where the editor has always kept them.
std::filesystem::path VersionsFolder();

// Where a replace of the cop file at copPath puts the bytes it took away: the store, as a version.
KeepReplaced KeepIn(VersionStore& store, std::string copPath);

}  // namespace tesslar
