/*
 * Tests the platform file layer: converting between UTF-8 text and native paths, creating a file
 * only where none exists, holding a leftover file so that one clean-up owns it, and finding the
 * user's data folder. TempDir gives each test a folder of its own, and FolderNames checks what is
 * left in it.
 */
#include <cstdlib>

#include <gtest/gtest.h>
#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

#include "FileBytes.h"
#include "NativeFile.h"
#include "TempDir.h"

using namespace tesslar;
namespace fs = std::filesystem;

TEST(NativeFile, UnicodeTextAndPathsConvertAsTheStandardDecodesUtf8)
{
    // The expected value is what std::filesystem makes of char8_t text, so the conversion must
    // match the standard's UTF-8 decoding on each platform.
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
    // CreateNewFile fails with file_exists instead of truncating, so the three bytes survive.
    EXPECT_EQ(CreateNewFile(existing).error(), std::errc::file_exists);
    EXPECT_EQ(ReadBytes(existing), (std::vector<std::uint8_t>{1, 2, 3}));

    const fs::path fresh = dir.path() / PathFromUtf8("Гонки.tmp");
    auto file = CreateNewFile(fresh);
    ASSERT_TRUE(file);
    const std::vector<std::uint8_t> cop = {'c', 'o', 'p'};
    // WriteAt and SyncFile return an error value that is empty on success.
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
    // A file still open from CreateNewFile cannot be held as a leftover.
    EXPECT_FALSE(HoldLeftover(held, false));
    auto leftover = HoldLeftover(left, false);
    ASSERT_TRUE(leftover);
    // Held, it is no other clean-up's.
    EXPECT_FALSE(HoldLeftover(left, false));
    const auto bytes = ReadWhole(*leftover);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, std::vector<std::uint8_t>{1});
    // RemoveLeftover takes the handle along with the path, so the file is removed by the clean-up
    // that held it.
    RemoveLeftover(std::move(leftover->handle), left);
    EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"held.tmp"});
    *file = FileHandle();
    auto released = HoldLeftover(held, false);
    ASSERT_TRUE(released);
    RemoveLeftover(std::move(released->handle), held);
    EXPECT_TRUE(FolderNames(dir.path()).empty());
}

#ifndef _WIN32

// The XDG rules ignore a relative XDG_DATA_HOME; without HOME the home folder is the user's own.
TEST(NativeFile, TheUsersDataFolderIsAnAbsoluteOne)
{
    const std::string savedData = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    // The passwd entry of the current user gives the home folder expected once HOME is unset.
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const struct {
        const char* dataHome;  // nullptr: unset
        const char* home;
        fs::path expected;
    } rows[] = {
        {"/srv/data", "/home/racer", "/srv/data"},
        {"data", "/home/racer", "/home/racer/.local/share"},
        {nullptr, "/home/racer", "/home/racer/.local/share"},
        {"", nullptr, fs::path(user->pw_dir) / ".local/share"},
    };
    for (const auto& row : rows) {
        // Each row sets or unsets both variables before asking, so no row depends on the one
        // before.
        row.dataHome ? setenv("XDG_DATA_HOME", row.dataHome, 1) : unsetenv("XDG_DATA_HOME");
        row.home ? setenv("HOME", row.home, 1) : unsetenv("HOME");
        EXPECT_EQ(UserDataFolder(), row.expected) << (row.dataHome ? row.dataHome : "(unset)");
    }
    // Puts back the values read at the start for the tests that follow.
    setenv("XDG_DATA_HOME", savedData.c_str(), 1);
    setenv("HOME", savedHome.c_str(), 1);
}

#endif
