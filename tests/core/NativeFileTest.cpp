#include <gtest/gtest.h>

#include "FileBytes.h"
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
    EXPECT_FALSE(OpenRegularFile(PathFromUtf8("\xff\xfe.cop"), FileAccess::Read));
}

TEST(NativeFile, ANewFileIsCreatedOnlyWhereNoneIsThere)
{
    TempDir dir;
    // Opening with truncation first and checking after would already have lost these bytes.
    const fs::path existing = dir.path() / ".canyon.cop.tesslar-004217.tmp";
    WriteBytes(existing, {1, 2, 3});
    EXPECT_EQ(CreateNewFile(existing).error(), std::errc::file_exists);
    EXPECT_EQ(ReadBytes(existing), (std::vector<std::uint8_t>{1, 2, 3}));

    const fs::path fresh = dir.path() / PathFromUtf8("Гонки.tmp");
    auto file = CreateNewFile(fresh);
    ASSERT_TRUE(file);
    const std::vector<std::uint8_t> cop = {'c', 'o', 'p'};
    EXPECT_FALSE(WriteAt(*file, 0, cop));
    EXPECT_FALSE(SyncFile(*file));
    EXPECT_EQ(ReadBytes(fresh), cop);
    EXPECT_EQ(FolderNames(dir.path()), (std::vector<std::string>{".canyon.cop.tesslar-004217.tmp", "Гонки.tmp"}));
}

TEST(NativeFile, AHeldFileOutlivesEveryCleanUpAndALeftoverDoesNot)
{
    TempDir dir;
    const fs::path held = dir.path() / "held.tmp";
    const fs::path left = dir.path() / "left.tmp";
    auto file = CreateNewFile(held);
    ASSERT_TRUE(file);
    WriteBytes(left, {1});
    EXPECT_FALSE(HoldLeftover(held, false));
    auto leftover = HoldLeftover(left, false);
    ASSERT_TRUE(leftover);
    // Held, it is no other clean-up's.
    EXPECT_FALSE(HoldLeftover(left, false));
    const auto bytes = ReadWhole(*leftover);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, std::vector<std::uint8_t>{1});
    RemoveLeftover(std::move(leftover->handle), left);
    EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"held.tmp"});
    *file = FileHandle();
    auto released = HoldLeftover(held, false);
    ASSERT_TRUE(released);
    RemoveLeftover(std::move(released->handle), held);
    EXPECT_TRUE(FolderNames(dir.path()).empty());
}
