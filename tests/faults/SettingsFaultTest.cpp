// The settings file under real faults: a folder or file that cannot be written, a full disk,
// files that are garbage or hold a huge value, and things that are no file at all. Nothing may
// crash or hang, and the user is told.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "CommandError.h"
#include "EditorTest.h"
#include "FakeView.h"
#include "GameDirectory.h"
#include "GameFolder.h"
#include "IniSettingsStore.h"
#include "SpecialFiles.h"
#include "TrackCommands.h"
#include "TrackState.h"

namespace tesslar::test {
namespace {

namespace fs = std::filesystem;

// Each item is followed by ";", so a listing compares as one string and reads whole in a failure
// message: {} gives "", and {"a", "b"} gives "a;b;", which differs from {"ab"}'s "ab;".
std::string Joined(const std::vector<std::string>& items)
{
    std::string out;
    for (const std::string& item : items)
        out += item + ";";
    return out;
}

// The editor over the real settings file, kept in a configuration folder of its own.
class SettingsFaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(config);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    }

    void TearDown() override
    {
        // The permissions are restored through an error_code so a failure cannot throw out of
        // TearDown; ReadOnlyConfigFolder leaves the folder 0555, and without write permission
        // nothing inside it could be removed.
        std::error_code ignored;
        fs::permissions(config, fs::perms::owner_all, fs::perm_options::add, ignored);
        unsetenv("XDG_CONFIG_HOME");
    }

    void WriteIni(const std::string& bytes) const
    {
        std::ofstream out(ini, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    // Members are built in declaration order and later ones take earlier ones: config and ini from
    // folder.root, settings from ini, status and gameDir from gameDirState, commands from gameDir.
    // Reordering them would hand over objects not yet built.
    GameFolder folder;
    fs::path config = folder.root / "config";
    fs::path ini = config / "tesslar.ini";
    FakeView view;
    IniSettingsStore settings{QString::fromStdString(ini.string())};
    TrackDocument document;
    GameDirState gameDirState;
    ShownGameDir status{gameDirState, view.log};
    GameDirectory gameDir{document, gameDirState, view, settings};
    FolderVersionStore versions{folder.root / "versions"};
    TrackCommands commands{document, gameDir, view, versions};
};

// One way for the settings write to fail: make turns config or ini into the fault, and limits are
// what the child running the command is held to.
struct WriteFault {
    const char* name;
    void (*make)(const fs::path& config, const fs::path& ini);
    // The two permission cases pass true, as MakeFolderRefuseNewFiles does for a child that gives
    // root up, since root writes past modes; DiskFull keeps false and sets only a limit of 16.
    ChildLimits limits;
    const char* reason;  // as the error's details give it
};

class SettingsWriteFault : public SettingsFaultTest, public ::testing::WithParamInterface<WriteFault> {};

// The remembered game has lost its cops folder; the user picks the new one when asked,
// and the settings cannot take it.
TEST_P(SettingsWriteFault, LoadIsAbandonedWithTheErrorAndGameDirKeepsTheChoice)
{
    // The ini names moved, and the load at 274 still gives it, so the remembered folder is read
    // before any fault exists; the fault at 279 comes after, so only the write can fail.
    const std::string moved = folder.MakeGame("moved", false);
    const std::string chosen = folder.MakeGame("chosen");
    WriteIni("[DirGame]\nDirName=" + moved + "\n");
    gameDir.LoadGameDir();
    ASSERT_EQ(gameDir.GameDir(), moved);
    const std::string before = Joined(FolderNames(config));
    view.answers.push_back({GivenTexts().GameDirWrong(), "Message", true});
    view.dialogs.push_back(chosen);
    GetParam().make(config, ini);

    // Every check runs inside the child and is gathered into the text it returns, so "" means all
    // held; the parent only compares that text at 301.
    const std::string report = RunInChild(GetParam().limits, [&] {
        std::string failures;
        try {
            commands.ChooseTrack(Alps);
            failures += "no error raised; ";
        } catch (const CommandError& error) {
            if (std::string(error.what()) != "Unable to write to tesslar.ini")
                failures += std::string("error: ") + error.what() + "; ";
            // The details are the ini's full path, ": ", then the reason, for example
            // "<config>/tesslar.ini: Permission denied".
            if (error.details() != ini.string() + ": " + GetParam().reason)
                failures += "details: " + error.details() + "; ";
        }
        if (gameDir.GameDir() != chosen || status.text != chosen)
            failures += "GameDir " + gameDir.GameDir() + ", status bar " + status.text + "; ";
        if (document.IsLoaded())
            failures += "the track was loaded after all; ";
        if (!view.answers.empty() || !view.dialogs.empty())
            failures += "questions or dialogs never came; ";
        return failures;
    });

    EXPECT_EQ(report, "");
    EXPECT_EQ(settings.ReadDirName(), moved) << "the settings file changed";
    EXPECT_EQ(Joined(FolderNames(config)), before) << "a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(
    , SettingsWriteFault,
    ::testing::Values(
        WriteFault{"ReadOnlyConfigFolder",
                   [](const fs::path& config, const fs::path&) { fs::permissions(config, fs::perms(0555)); },
                   {true, std::nullopt},
                   "Permission denied"},
        WriteFault{"ReadOnlySettingsFile",
                   [](const fs::path& config, const fs::path& ini) {
                       // Both paths are handed to the unprivileged child, so only the file's own
                       // 0444 mode refuses the write.
                       HandToChild(config.string());
                       HandToChild(ini.string());
                       fs::permissions(ini, fs::perms(0444));
                   },
                   {true, std::nullopt},
                   "Permission denied"},
        WriteFault{"DiskFull", [](const fs::path&, const fs::path&) {}, {false, rlim_t{16}}, "File too large"}),
    CaseName{});

// Bytes from a seeded generator: the same garbage on every run.
std::string Noise(std::size_t size, unsigned seed)
{
    // A fixed seed gives the same bytes on every run, and the range 0 to 255 lets NUL, newlines
    // and brackets all appear.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string out(size, '\0');
    for (char& c : out)
        c = static_cast<char>(byte(random));
    return out;
}

TEST_F(SettingsFaultTest, GarbageFileGivesNoGameDir)
{
    // Twenty different 64 KiB files; SCOPED_TRACE names the seed, so a failing file can be made
    // again with Noise(64 * 1024, seed).
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        WriteIni(Noise(64 * 1024, seed));
        gameDir.LoadGameDir();
        EXPECT_EQ(gameDir.GameDir(), "");
    }
}

TEST_F(SettingsFaultTest, FolderChosenOverAGarbageFileIsStoredWithoutAnError)
{
    WriteIni(Noise(64 * 1024, 1));
    const std::string chosen = folder.MakeGame("chosen");
    view.dialogs.push_back(chosen);

    // The predicate answers yes; a second IniSettingsStore then reads the file at 352, so the
    // choice must have reached the disk over the garbage, not only memory.
    EXPECT_NO_THROW(gameDir.ChooseGameDir([] { return true; }));
    EXPECT_EQ(IniSettingsStore().ReadDirName(), chosen);
}

TEST_F(SettingsFaultTest, GarbageAroundTheEntryStillGivesIt)
{
    // The entry stands on its own lines between seeds 7 and 8, and the "[" before the second noise
    // opens a section made of garbage that must not hide what came before it.
    WriteIni(Noise(4096, 7) + "\n[DirGame]\nDirName=/games/racer\n[" + Noise(4096, 8));
    gameDir.LoadGameDir();
    EXPECT_EQ(gameDir.GameDir(), "/games/racer");
}

TEST_F(SettingsFaultTest, HugeValueIsGivenWhole)
{
    // As large as a settings file may be; a larger one is refused unread (SpecialFiles).
    std::string huge = "/games";
    // Each piece appends "/racer-" and the length so far: "/games" (6) becomes "/games/racer-6"
    // (14), then "/games/racer-6/racer-14". The 1024 left over holds "[DirGame]\nDirName=" and the
    // newline, so the file stays under MaxFileSize.
    while (huge.size() < MaxFileSize - 1024)
        huge += "/racer-" + std::to_string(huge.size());
    WriteIni("[DirGame]\nDirName=" + huge + "\n");
    gameDir.LoadGameDir();
    // The sizes are compared first so a cut-off value shows as two numbers; the EXPECT_TRUE on
    // equality keeps a failure from printing the whole value.
    EXPECT_EQ(gameDir.GameDir().size(), huge.size());
    EXPECT_TRUE(gameDir.GameDir() == huge);
}

class SettingsOnSpecialFile : public SettingsFaultTest, public ::testing::WithParamInterface<SpecialFile> {};

TEST_P(SettingsOnSpecialFile, ReadsAsNoValueAndRefusesAWriteWithItsReason)
{
    GetParam().make(ini);
    const auto type = fs::symlink_status(ini).type();
    EXPECT_EQ(settings.ReadDirName(), "");
    try {
        settings.WriteDirName("/games/racer");
        ADD_FAILURE() << "the write went through";
    } catch (const CommandError& error) {
        EXPECT_STREQ(error.what(), "Unable to write to tesslar.ini");
        EXPECT_EQ(error.details(), ini.string() + ": " + GetParam().reason().message());
    }
    EXPECT_EQ(fs::symlink_status(ini).type(), type);
    // Only the original name in the folder means the refused write left no temporary file behind.
    EXPECT_EQ(FolderNames(config), std::vector<std::string>{"tesslar.ini"});
}

INSTANTIATE_TEST_SUITE_P(, SettingsOnSpecialFile, ::testing::ValuesIn(SpecialFiles), CaseName{});

// The XDG rules: a relative XDG_CONFIG_HOME is ignored, never taken from the working folder.
TEST_F(SettingsFaultTest, RelativeConfigHomeIsIgnored)
{
    const fs::path home = folder.root / "home";
    const fs::path work = folder.root / "work";
    fs::create_directories(work);
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const fs::path oldWork = fs::current_path();
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", "relative-config", 1);
    fs::current_path(work);

    const std::string file = IniSettingsStore::FilePath().toStdString();
    IniSettingsStore().WriteDirName("/games/racer");
    const std::vector<std::string> workNames = FolderNames(work);

    // The working folder and HOME are put back before any expectation, so a failing check cannot
    // leave them changed; TearDown removes XDG_CONFIG_HOME.
    fs::current_path(oldWork);
    setenv("HOME", oldHome.c_str(), 1);
    EXPECT_EQ(file, (home / ".config" / "tesslar.ini").string());
    EXPECT_TRUE(fs::is_regular_file(home / ".config" / "tesslar.ini"));
    EXPECT_TRUE(workNames.empty());
}

}  // namespace
}  // namespace tesslar::test
