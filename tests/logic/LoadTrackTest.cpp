/*
 * Runs whole editing sessions through the EditorTest fixture: a game folder is set up, cop files
 * are written, a track is chosen from the list, edited and saved. Each test then checks the tree's
 * texts and kinds, the info lines, the messages and the bytes on disk. Questions about missing
 * files and unsaved changes are scripted up front on the fake view, so the order in which the
 * editor asks them is part of each test. Two tests cover failures: a refused missing file, and a
 * settings write that throws.
 */
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CopFile.h"
#include "EditorTest.h"
#include "TrackCatalogue.h"

namespace tesslar::test {
namespace {

// An empty slot shows its nominal position, (i+1)*100 for slot i, so 24 slots give 100 up to 2400.
std::vector<std::string> NominalTexts(int slots)
{
    std::vector<std::string> texts;
    for (int i = 1; i <= slots; ++i)
        texts.push_back(std::to_string(i * 100));
    return texts;
}

std::vector<std::string> CanyonInfo(int count)
{
    return {"Location: Canyon (Corsica)", "Distance: 2400", "Count cops: " + std::to_string(count),
            "Count_max cops: 24"};
}

// The question asked when a track's cop file is missing, naming the file's path and the track.
std::string MissingQuestion(const std::string& path, const std::string& name)
{
    return "Файл: '" + path + "' -  не найден!\n Создать новый файл настроек для трассы " + name;
}

using LoadTrackTest = EditorTest;

TEST_F(LoadTrackTest, TypicalEditFromChoosingCanyonToTheSavedBytes)
{
    UseGame();
    // 300 falls in slot 2, whose nominal text is already 300, and 1210 in slot 11, which then
    // shows 1210 instead of 1200.
    folder.WriteCops(game, "canyon.cop", {{300, 0}, {1210, 4}});

    Choose(Canyon);

    EXPECT_EQ(shown.root.text, "Canyon (Corsica)");
    std::vector<std::string> texts = NominalTexts(24);
    texts[11] = "1210";
    EXPECT_EQ(shown.ChildTexts(), texts);
    std::vector<int> kinds(24, NoCop);
    kinds[2] = 0;
    kinds[11] = 4;
    EXPECT_EQ(shown.ChildKinds(), kinds);
    EXPECT_EQ(shown.info, CanyonInfo(2));

    SelectShowing("700");
    // The row showing 700 is slot 6; applying Green there gives kind 2 and raises the count from 2
    // to 3.
    ASSERT_EQ(document.Selected(), 6u);
    commands.ApplyKind(document.Selected(), CopKind::Green);
    kinds[6] = 2;
    EXPECT_EQ(shown.ChildKinds(), kinds);
    EXPECT_EQ(shown.info, CanyonInfo(3));

    commands.Save();

    // clang-format off: a row per field, as the file lays them out
    const std::vector<std::uint8_t> expected{
        0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x2C, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0xBC, 0x02, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
        0xBA, 0x04, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    };
    // clang-format on
    EXPECT_EQ(ReadBytes(CopPath("canyon.cop")), expected);
    // Reloaded from the file, which holds what was shown.
    EXPECT_EQ(shown.ChildTexts(), texts);
    EXPECT_EQ(shown.ChildKinds(), kinds);
    EXPECT_EQ(shown.info, CanyonInfo(3));
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(LoadTrackTest, MissingFileYesShowsEmptySlotsAndOnlySaveCreatesTheFile)
{
    UseGame();
    folder.WriteCops(game, "alps.cop", {{300, 0}, {700, 1}});
    Choose(Alps);
    ASSERT_EQ(shown.info[2], "Count cops: 2");
    // This question has no caption, unlike the game-directory ones.
    view.answers.push_back(
        {MissingQuestion(Utf8FromPath(CopPath("canyon.cop")), "Canyon (Corsica)"), std::nullopt, true});

    Choose(Canyon);

    EXPECT_EQ(shown.root.text, "Canyon (Corsica)");
    EXPECT_EQ(shown.ChildTexts(), NominalTexts(24));
    EXPECT_EQ(shown.ChildKinds(), std::vector<int>(24, NoCop));
    EXPECT_EQ(shown.info, CanyonInfo(0));
    // Answering yes only shows empty slots; the file appears on disk only after Save.
    EXPECT_FALSE(std::filesystem::exists(CopPath("canyon.cop")));

    commands.Save();
    EXPECT_EQ(ReadBytes(CopPath("canyon.cop")), (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

TEST_F(LoadTrackTest, NoToMissingFileKeepsTheShownTrackWhole)
{
    UseGame();
    folder.WriteCops(game, "canyon.cop", {{300, 0}});
    Choose(Canyon);
    commands.ApplyKind(6, CopKind::Green);
    // Discard answers the question about the unsaved green edit; because the Alps load is then
    // refused, the edit stays and is saved below.
    view.saveAnswers.push_back(SaveAnswer::Discard);
    const TrackState before = document.Track();
    const std::vector<std::string> texts = shown.ChildTexts();
    const std::vector<int> kinds = shown.ChildKinds();
    const std::vector<std::string> info = shown.info;

    const std::string alpsQuestion = MissingQuestion(Utf8FromPath(CopPath("alps.cop")), "Alps");
    view.answers.push_back({alpsQuestion, std::nullopt, false});
    Choose(Alps);

    EXPECT_EQ(document.Track(), before);
    EXPECT_EQ(shown.root.text, "Canyon (Corsica)");
    EXPECT_EQ(shown.ChildTexts(), texts);
    EXPECT_EQ(shown.ChildKinds(), kinds);
    EXPECT_EQ(shown.info, info);
    EXPECT_EQ(shown.listText, "Canyon") << "the list names the refused track";

    // Save writes the track that is shown, and reads that one back, never zeros to Alps.
    commands.Save();
    EXPECT_FALSE(std::filesystem::exists(CopPath("alps.cop")));
    const auto reread = ReadTrackFile(NewTrack(TrackCatalogue[Canyon], Utf8FromPath(CopPath("canyon.cop"))));
    ASSERT_TRUE(reread);
    // Two cops: the 300 from the file and the green one added in slot 6.
    EXPECT_EQ(reread->state.count, 2);
    EXPECT_EQ(KindOfSlot(reread->state, 6), SlotContent::Known(CopKind::Green));
    EXPECT_EQ(document.Track(), before);
}

TEST_F(LoadTrackTest, TypingIntoTheListReloadsTheCurrentTrack)
{
    UseGame();
    folder.WriteCops(game, "canyon.cop", {{300, 0}});
    Choose(Canyon);
    const std::vector<int> kinds = shown.ChildKinds();
    commands.ApplyKind(2, std::nullopt);
    ASSERT_NE(shown.ChildKinds(), kinds);
    view.saveAnswers.push_back(SaveAnswer::Discard);

    // -1 stands for text typed into the list rather than a chosen row; it reloads Canyon from its
    // file, so the cleared slot 2 is back and the count is 1.
    Choose(-1);

    EXPECT_EQ(shown.root.text, "Canyon (Corsica)");
    EXPECT_EQ(shown.ChildKinds(), kinds);
    EXPECT_EQ(shown.info, CanyonInfo(1));
}

TEST_F(LoadTrackTest, TypingBeforeAnyLoadLooksForAFileWithAnEmptyPath)
{
    UseGame();
    // With no track loaded yet, both the path and the track name in the question are empty.
    view.answers.push_back({MissingQuestion("", ""), std::nullopt, true});

    Choose(-1);

    EXPECT_TRUE(shown.hasRoot);
    EXPECT_EQ(shown.root.text, "");
    EXPECT_TRUE(shown.children.empty());
    EXPECT_EQ(shown.info,
              (std::vector<std::string>{"Location: ", "Distance: 0", "Count cops: 0", "Count_max cops: 0"}));
}

TEST_F(LoadTrackTest, RecordsASaveWouldDropAreToldOnceAfterTheViewIsBuilt)
{
    UseGame();
    // 300 and 320 share slot 2, so 320 is kept, while 2600 and 5200 cannot be shown: three records
    // dropped in all.
    folder.WriteCops(game, "canyon.cop",
                     {
                         {300, 0},  // replaced by the next record in the same slot
                         {320, 1},
                         {2600, 2},  // slot 25: beyond Canyon's 24
                         {5200, 3},  // beyond the slot table
                         {700, 4},
                     });

    Choose(Canyon);

    ASSERT_EQ(view.messages,
              std::vector<std::string>{DamageMessage(
                  "canyon.cop", {"3 cop record(s) in this file cannot be shown and will be dropped by Save."})});
    ASSERT_GE(view.log.size(), 2U);
    // Messages are stored as caption|text, so stripping the Message| prefix gives the text the log
    // recorded.
    EXPECT_EQ(view.log.back(), "Message:" + view.messages.front().substr(std::string("Message|").size()));
    EXPECT_EQ(view.log[view.log.size() - 2], "Told:Edit") << "the message came before the track was shown";
    // The count shows the file's five records until Save, which keeps only 320 and 700, leaving
    // two.
    EXPECT_EQ(shown.info, CanyonInfo(5));
    EXPECT_EQ(shown.children[2].text, "320");
    EXPECT_EQ(shown.ChildKind(2), 1);

    commands.Save();

    // Save adds no further message.
    EXPECT_EQ(view.messages.size(), 1U);
    EXPECT_EQ(shown.info, CanyonInfo(2));
}

TEST_F(LoadTrackTest, FailedSettingsWriteAbandonsTheLoadButKeepsTheNewDirectory)
{
    const std::string chosen = folder.MakeGame("game");
    // The write fails after the new directory is chosen: directory and status keep it, but no
    // track is loaded and the view stays empty.
    settings.failWrites = true;
    view.answers.push_back({"Путь к директории с игрой не задан! Указать сейчас?", "Message", true});
    view.dialogs.push_back(chosen);

    try {
        Choose(Canyon);
        ADD_FAILURE() << "the settings write error did not reach the caller";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Unable to write to tesslar.ini");
    }

    EXPECT_EQ(gameDir.GameDir(), chosen);
    EXPECT_EQ(status.text, chosen);
    EXPECT_EQ(document.Track(), TrackState{});
    EXPECT_FALSE(shown.hasRoot);
    EXPECT_TRUE(shown.info.empty());
}

#ifndef _WIN32

// A game folder copied from Windows keeps its capitals: messages name the files as they are on
// disk, so that a path can be copied into a terminal. On Windows, whose names ignore case, the
// path as built names the file already.
TEST_F(LoadTrackTest, MessagesNameTheFilesAsTheyAreOnDisk)
{
    namespace fs = std::filesystem;
    UseGame();
    folder.WriteCops(game, "canyon.cop", {{300, 0}});
    const fs::path root = PathFromUtf8(game);
    // The file and each folder above it are renamed one at a time, deepest first, since each
    // rename reaches its entry through the old lowercase path of the folders above it.
    fs::rename(root / "gamedata/track/cops/canyon.cop", root / "gamedata/track/cops/CANYON.COP");
    fs::rename(root / "gamedata/track/cops", root / "gamedata/track/COPS");
    fs::rename(root / "gamedata/track", root / "gamedata/Track");
    fs::rename(root / "gamedata", root / "GameData");
    const fs::path cops = root / "GameData/Track/COPS";
    // A directory under the cop file's name, so opening Alps fails with a system error that names
    // its on-disk path.
    fs::create_directory(cops / "ALPS.COP");

    Choose(Alps);
    EXPECT_EQ(view.messages, std::vector<std::string>{"Message|File cannot open!"});
    EXPECT_EQ(view.details, std::vector<std::string>{Utf8FromPath(cops / "ALPS.COP") + ": Is a directory"});

    Choose(Canyon);
    commands.ApplyKind(6, CopKind::Green);
    commands.Save();
    // The save report names CANYON.COP as found on disk.
    EXPECT_EQ(view.passing, std::vector<std::string>{"Saved CANYON.COP: 2 cop(s)"});
}

#endif

}  // namespace
}  // namespace tesslar::test
