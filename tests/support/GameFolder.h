#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"

namespace tesslar::test {

inline constexpr std::size_t UnknownKind = 6;

struct Cop {
    std::int32_t position;
    std::size_t kind;  // row of the kind table; UnknownKind for a code none of the six
};

// Game directories in a throw-away folder, removed with the object.
class GameFolder {
public:
    // A game directory below the root, as UTF-8; with cops folder unless told otherwise.
    std::string MakeGame(const std::string& name, bool withCopsFolder = true) const;
    std::filesystem::path CopFile(const std::string& gameDir, const std::string& fileName) const;

    // A cop file holding these records in this order, duplicates and all.
    void WriteCops(const std::string& gameDir, const std::string& fileName, const std::vector<Cop>& cops) const;

private:
    TempDir dir_;

public:
    const std::filesystem::path root = dir_.path();
};

}  // namespace tesslar::test
