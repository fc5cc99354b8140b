/*
 * Test helpers for files: a throw-away folder deleted with its contents, whole-file byte reads and
 * writes, and a sorted listing of one folder's names.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "NativeFile.h"

// A fresh folder below the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir()
    {
        std::random_device seed;
        // The name takes one random number. If that folder already exists, create_directories
        // still succeeds and the folder is reused.
        path_ = std::filesystem::temp_directory_path() / ("tesslar-test-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir()
    {
        namespace fs = std::filesystem;
        // An error while walking the tree stops adding write rights, but removal is still tried.
        std::error_code ec;
        // Errors from permissions and remove_all are dropped here, since a destructor that throws
        // ends the program.
        std::error_code ignored;
        // Windows deletes no read-only file, and some tests make one.
        for (fs::recursive_directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec))
            fs::permissions(it->path(), fs::perms::owner_write, fs::perm_options::add | fs::perm_options::nofollow,
                            ignored);
        fs::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    std::vector<std::filesystem::path> Files() const
    {
        std::vector<std::filesystem::path> found;
        // Unlike the destructor, this walk throws on a file-system error. Only regular files are
        // listed, not folders.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_))
            if (entry.is_regular_file())
                found.push_back(entry.path());
        return found;
    }

private:
    std::filesystem::path path_;
};

// The names in a folder as UTF-8, sorted: a temporary file left behind shows up here.
inline std::vector<std::string> FolderNames(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    // Only the folder's own entries are listed, not what its subfolders hold.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(tesslar::Utf8FromPath(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    // The parent folders are made first, and an existing file is truncated.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
