// The one replace every cop file goes through: what it replaced is what the caller read, or it
// is kept and the caller is told; whatever happens on the way, the file is whole.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FileBytes.h"
#include "FileError.h"
#include "FileSteps.h"
#include "ReplaceFile.h"
#include "TempDir.h"

using namespace tesslar;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Three distinct byte strings, so each outcome shows which one ended where: the bytes the caller
// read, the bytes the save writes, and the bytes another program puts there.
const Bytes Read = {'r', 'e', 'a', 'd'};
const Bytes New = {'n', 'e', 'w'};
const Bytes Other = {'o', 't', 'h', 'e', 'r'};

// Every step passes, but for what the test makes of one; the hook goes with the object.
class StepHook {
public:
    // Installs a global hook consulted at each FileStep for as long as this object lives. The
    // destructor removes it so that one test's injected failures cannot reach the next, and
    // copying is deleted because a copy's destructor would clear the hook early.
    explicit StepHook(FileStepHook hook) { SetFileStepHook(std::move(hook)); }
    ~StepHook() { SetFileStepHook(nullptr); }
    StepHook(const StepHook&) = delete;
    StepHook& operator=(const StepHook&) = delete;
};

// Another program's write, whole at once, as most programs save.
void AnotherProgramWrites(const fs::path& file, const Bytes& bytes)
{
    // Writing beside the file and renaming over it puts the new file in place in one step, so the
    // target changes identity instead of being rewritten in place.
    const fs::path beside = file.parent_path() / "other-program.tmp";
    WriteBytes(beside, bytes);
    fs::rename(beside, file);
}

struct Fixture {
    TempDir dir;
    // Depends on dir being declared first, since members are initialised in declaration order.
    fs::path file = dir.path() / "canyon.cop";
    std::vector<Bytes> kept;

    ReplaceOutcome Replace(const LastRead& asRead)
    {
        // Records each block of replaced bytes that ReplaceFile hands over and reports success, so
        // kept shows what a caller would have been asked to keep.
        const KeepReplaced keep = [this](std::span<const std::uint8_t> bytes) {
            kept.emplace_back(bytes.begin(), bytes.end());
            return std::error_code();
        };
        return ReplaceFile(file, New, 1024, asRead, keep);
    }
};

// One row per way the file on disk can differ from what the caller read, with the bytes
// ReplaceFile must keep and whether it must tell the caller.
struct ChangeCase {
    const char* name;
    std::optional<Bytes> onDisk;   // the file before the save; nullopt: none
    LastRead asRead;               // what the caller read
    std::optional<FileStep> when;  // the step at which another program changes the file
    std::function<void(const fs::path&)> change;
    bool exchangeRefused;  // the file system cannot exchange
    std::vector<Bytes> kept;
    bool told;
};

void Writes(const fs::path& file)
{
    AnotherProgramWrites(file, Other);
}

void Removes(const fs::path& file)
{
    fs::remove(file);
}

// A file that matches what was read is replaced with nothing kept. One changed before the save, at
// TempWritten or at Sync, or created meanwhile, is kept and reported, and one removed meanwhile
// leaves nothing to keep.
const ChangeCase ChangeCases[] = {
    {"AsRead", Read, Read, std::nullopt, nullptr, false, {}, false},
    {"ChangedBeforeTheSave", Other, Read, std::nullopt, nullptr, false, {Other}, true},
    {"ChangedBetweenWriteAndPlace", Read, Read, FileStep::TempWritten, Writes, false, {Other}, true},
    {"ChangedWhileTheNewFileIsFlushed", Read, Read, FileStep::Sync, Writes, false, {Other}, true},
    {"Missing", std::nullopt, std::nullopt, std::nullopt, nullptr, false, {}, false},
    {"CreatedMeanwhile", std::nullopt, std::nullopt, FileStep::TempWritten, Writes, false, {Other}, true},
    {"RemovedMeanwhile", Read, Read, FileStep::TempWritten, Removes, false, {}, false},
    // Where the file system cannot exchange, the comparison comes just before the rename.
    {"NoExchangeAsRead", Read, Read, std::nullopt, nullptr, true, {}, false},
    {"NoExchangeChangedBeforeTheRename", Read, Read, FileStep::TempWritten, Writes, true, {Other}, true},
    {"NoExchangeCreatedMeanwhile", std::nullopt, std::nullopt, FileStep::TempWritten, Writes, true, {Other}, true},
};

class ReplaceChanged : public ::testing::TestWithParam<ChangeCase> {};

}  // namespace

TEST_P(ReplaceChanged, TheNewFileStandsAndWhatItReplacedIsKeptUnlessItWasRead)
{
    const ChangeCase& row = GetParam();
    Fixture f;
    if (row.onDisk)
        WriteBytes(f.file, *row.onDisk);
    bool changed = false;
    // The change runs once, at the first call for its step. With exchangeRefused, both Exchange
    // and PutNew report NoExchange, so the replace has to take its other path.
    const StepHook hook([&](FileStep step) {
        if (row.when && step == *row.when && !changed) {
            changed = true;
            row.change(f.file);
        }
        const bool refused = row.exchangeRefused && (step == FileStep::Exchange || step == FileStep::PutNew);
        return refused ? make_error_code(FileError::NoExchange) : std::error_code();
    });
    const ReplaceOutcome outcome = f.Replace(row.asRead);
    EXPECT_FALSE(outcome.error) << outcome.error.message();
    EXPECT_EQ(ReadBytes(f.file), New);
    EXPECT_EQ(f.kept, row.kept);
    EXPECT_EQ(outcome.changedMeanwhile, row.told);
    EXPECT_FALSE(outcome.notKept);
    // Only canyon.cop remains, so no temporary file is left, whichever path was taken.
    EXPECT_EQ(FolderNames(f.dir.path()), std::vector<std::string>{"canyon.cop"});
}

INSTANTIATE_TEST_SUITE_P(, ReplaceChanged, ::testing::ValuesIn(ChangeCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ReplaceFile, EachStepThatFailsFailsTheSaveAndLeavesTheFileAsItWas)
{
    // A file that is there goes through the exchange; a new one through a rename that replaces nothing.
    const struct {
        FileStep step;
        bool exists;
    } rows[] = {{FileStep::Sync, true},  {FileStep::TempWritten, true}, {FileStep::Exchange, true},
                {FileStep::Sync, false}, {FileStep::PutNew, false},     {FileStep::Read, true}};
    // One failing step per row. An existing file goes through Exchange and a new one through
    // PutNew, so each row fails a step that its path actually reaches.
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.step));
        Fixture f;
        if (row.exists)
            WriteBytes(f.file, Read);
        const std::error_code failure = std::make_error_code(std::errc::io_error);
        const StepHook hook([&](FileStep step) { return step == row.step ? failure : std::error_code(); });
        const LastRead asRead = row.exists ? LastRead(Read) : std::nullopt;
        const ReplaceOutcome outcome = f.Replace(asRead);
        // A read fails only where there is something to read: the old file set aside, after it is in place.
        if (row.step == FileStep::Read) {
            EXPECT_FALSE(outcome.error);
            // The save stands with no error, and notKept reports that the replaced bytes could not
            // be read.
            EXPECT_TRUE(outcome.notKept);
            continue;
        }
        EXPECT_EQ(outcome.error, failure);
        // The file exists afterward only if it existed before, and then it still holds Read.
        EXPECT_EQ(fs::exists(f.file), row.exists);
        if (row.exists) {
            EXPECT_EQ(ReadBytes(f.file), Read);
        }
        EXPECT_EQ(FolderNames(f.dir.path()),
                  row.exists ? std::vector<std::string>{"canyon.cop"} : std::vector<std::string>{});
    }
}

TEST(ReplaceFile, WithTheFileSystemRefusingExchangesAFailedRenameFailsTheSave)
{
    Fixture f;
    WriteBytes(f.file, Read);
    const StepHook hook([](FileStep step) {
        if (step == FileStep::Exchange)
            return make_error_code(FileError::NoExchange);
        return step == FileStep::Rename ? std::make_error_code(std::errc::io_error) : std::error_code();
    });
    // With exchange refused the replace falls back to Rename, and when that fails too its error
    // comes back with the file still holding Read.
    EXPECT_EQ(f.Replace(Read).error, std::errc::io_error);
    EXPECT_EQ(ReadBytes(f.file), Read);
    EXPECT_EQ(FolderNames(f.dir.path()), std::vector<std::string>{"canyon.cop"});
}

TEST(ReplaceFile, BytesThatCannotBeKeptStayBesideTheFileAndAreNamed)
{
    Fixture f;
    WriteBytes(f.file, Other);
    const std::error_code full = std::make_error_code(std::errc::no_space_on_device);
    const ReplaceOutcome outcome =
        ReplaceFile(f.file, New, 1024, Read, [&](std::span<const std::uint8_t>) { return full; });
    EXPECT_FALSE(outcome.error);
    EXPECT_TRUE(outcome.changedMeanwhile);
    EXPECT_EQ(outcome.notKept, full);
    EXPECT_EQ(ReadBytes(f.file), New);
    EXPECT_EQ(ReadBytes(outcome.leftAt), Other);
    EXPECT_EQ(outcome.leftAt.parent_path(), f.dir.path());
}

#ifndef _WIN32

TEST(ReplaceFile, AFileReplacedByALinkIsWrittenThroughAndWhatItPointedAtIsKept)
{
    Fixture f;
    WriteBytes(f.file, Read);
    const fs::path elsewhere = f.dir.path() / "elsewhere" / "other.cop";
    WriteBytes(elsewhere, Other);
    fs::remove(f.file);
    // The file is swapped for a link to a file holding Other, so what is there differs from what
    // was read.
    fs::create_symlink(elsewhere, f.file);
    const ReplaceOutcome outcome = f.Replace(Read);
    EXPECT_FALSE(outcome.error);
    // ReplaceFile writes the link's target, leaves the link in place, and keeps the target's old
    // bytes.
    EXPECT_TRUE(fs::is_symlink(f.file));
    EXPECT_EQ(ReadBytes(elsewhere), New);
    EXPECT_EQ(f.kept, std::vector<Bytes>{Other});
    EXPECT_TRUE(outcome.changedMeanwhile);
}

TEST(ReplaceWholeFile, NeverWritesThroughALinkThereBeforeOrPutThereMeanwhile)
{
    const struct {
        const char* name;
        std::optional<FileStep> linkedAt;  // nullopt: the link is there before the replace
        bool exchangeRefused;
    } rows[] = {{"Before", std::nullopt, false},
                {"Meanwhile", FileStep::TempWritten, false},
                {"MeanwhileWithoutExchange", FileStep::TempWritten, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const fs::path layout = dir.path() / "canyon.cop.txt";
        // The file the link points at, which must still hold Other after every row.
        const fs::path game = dir.path() / "game" / "canyon.cop";
        WriteBytes(game, Other);
        const auto putLink = [&] {
            fs::remove(layout);
            fs::create_symlink(game, layout);
        };
        // In the meanwhile rows a regular file is there first, and the hook swaps in the link once
        // at TempWritten.
        if (row.linkedAt)
            WriteBytes(layout, Read);
        else
            putLink();
        const StepHook hook([&](FileStep step) {
            if (row.linkedAt && step == *row.linkedAt && !fs::is_symlink(layout))
                putLink();
            const bool refused = row.exchangeRefused && (step == FileStep::Exchange || step == FileStep::PutNew);
            return refused ? make_error_code(FileError::NoExchange) : std::error_code();
        });
        // ReplaceWholeFile takes no keep callback, unlike ReplaceFile.
        const ReplaceOutcome outcome = ReplaceWholeFile(layout, New, Read);
        EXPECT_EQ(ReadBytes(game), Other);
        if (row.linkedAt) {
            // The link itself is replaced, as any file another program put there.
            EXPECT_FALSE(outcome.error) << outcome.error.message();
            EXPECT_FALSE(fs::is_symlink(layout));
            EXPECT_EQ(ReadBytes(layout), New);
        } else {
            // A link that is there before the call is refused with NotRegularFile and left as it
            // was.
            EXPECT_EQ(outcome.error, FileError::NotRegularFile);
            EXPECT_TRUE(fs::is_symlink(layout));
        }
    }
}

#endif

TEST(ReadFile, AnErrorMidwayFailsTheReadAndIsNoShorterFile)
{
    TempDir dir;
    const fs::path file = dir.path() / "canyon.cop";
    WriteBytes(file, Read);
    const StepHook hook([](FileStep step) {
        return step == FileStep::Read ? std::make_error_code(std::errc::io_error) : std::error_code();
    });
    // A read error part way through returns the error, so a truncated byte vector is never taken
    // for the whole file.
    EXPECT_EQ(ReadFileBytes(file).error(), std::errc::io_error);
}
