#include <cerrno>
#include <cstdio>

#include <gtest/gtest.h>

#include "NativeFile.h"
#include "TempDir.h"

using namespace tesslar;
namespace fs = std::filesystem;

TEST(NativeFile, UnicodeTextAndPathsConvertAsTheStandardDecodesUtf8)
{
    static constexpr char8_t utf8[] = u8"Игры/Гонки и трассы/ALPS.COP";
    const std::string text(reinterpret_cast<const char*>(utf8));
    EXPECT_EQ(PathFromUtf8(text).native(), fs::path(utf8).native());
    EXPECT_EQ(Utf8FromPath(fs::path(utf8)), text);
    // Bytes that are no UTF-8 name no file, and stop nothing.
    EXPECT_EQ(OpenFile(PathFromUtf8("\xff\xfe.cop"), "rb"), nullptr);
}

TEST(NativeFile, ANewFileIsCreatedOnlyWhereNoneIsThere)
{
    TempDir dir;
    // Opening with truncation first and checking after would already have lost these bytes.
    const fs::path existing = dir.path() / ".canyon.cop.004217.tmp";
    WriteBytes(existing, {1, 2, 3});
    errno = 0;
    EXPECT_EQ(CreateNewFile(existing), nullptr);
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(ReadBytes(existing), (std::vector<std::uint8_t>{1, 2, 3}));

    const fs::path fresh = dir.path() / PathFromUtf8("Гонки.tmp");
    std::FILE* file = CreateNewFile(fresh);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(std::fwrite("cop", 1, 3, file), 3u);
    EXPECT_FALSE(SyncFile(file));
    std::fclose(file);
    EXPECT_EQ(ReadBytes(fresh), (std::vector<std::uint8_t>{'c', 'o', 'p'}));
    EXPECT_EQ(FolderNames(dir.path()), (std::vector<std::string>{".canyon.cop.004217.tmp", "Гонки.tmp"}));
}
