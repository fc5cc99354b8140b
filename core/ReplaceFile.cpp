#include "ReplaceFile.h"

#include <algorithm>
#include <cassert>
#include <random>

#include "FileBytes.h"
#include "FileError.h"
#include "FileSteps.h"
#include "NativeFile.h"
#include "TempNames.h"

namespace tesslar {

namespace fs = std::filesystem;

LastRead BytesOf(const OnDisk<std::vector<std::uint8_t>>& onDisk)
{
    assert(!onDisk.IsUnreadable());
    const std::vector<std::uint8_t>* bytes = onDisk.Found();
    return bytes ? LastRead(*bytes) : std::nullopt;
}

namespace {

std::error_code Sync(const FileHandle& file)
{
    if (const std::error_code failed = PassFileStep(FileStep::Sync))
        return failed;
    return SyncFile(file);
}

bool SameBytes(const LastRead& asRead, std::span<const std::uint8_t> bytes)
{
    return asRead && std::equal(asRead->begin(), asRead->end(), bytes.begin(), bytes.end());
}

// What saves killed midway left beside the file; a file a running save holds is its own. A
// leftover may hold what a killed save had just set aside, so one that is not the file as it now
// is goes to keep first, and stays where it cannot be kept.
void RemoveLeftovers(const fs::path& target, const KeepReplaced& keep)
{
    std::error_code ec;
    std::vector<fs::path> leftovers;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (IsTempNameFor(it->path().filename(), target))
            leftovers.push_back(it->path());
    }
    std::optional<OnDisk<std::vector<std::uint8_t>>> now;
    for (const fs::path& path : leftovers) {
        auto held = HoldLeftover(path, false);
        if (!held)
            continue;
        const auto bytes = ReadWhole(*held);
        if (!bytes)
            continue;
        if (!now)
            now = ReadFileBytesIfAny(target);
        // An empty leftover holds nothing: a save killed before it wrote. A file that cannot be
        // read cannot be compared.
        const std::vector<std::uint8_t>* current = now->Found();
        const bool worthKeeping = keep && !bytes->empty() && !(current && std::ranges::equal(*current, *bytes));
        if (!worthKeeping || !keep(*bytes))
            RemoveLeftover(std::move(held->handle), path);
    }
}

// A file without any write permission is read-only, as it is on the game's first platform,
// whoever runs the editor: root could open it all the same.
bool IsWriteProtected(fs::perms perms)
{
    constexpr fs::perms anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return (perms & anyWrite) == fs::perms::none;
}

struct TempFile {
    fs::path path;
    FileHandle handle;
};

Expected<TempFile> CreateTempBeside(const fs::path& target)
{
    std::random_device seed;
    std::mt19937 random(seed());
    bool shortForm = false;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const fs::path candidate = TempPathFor(target, static_cast<std::uint32_t>(random()), shortForm);
        // Never reuse a file that is already there.
        auto file = CreateNewFile(candidate);
        if (file)
            return TempFile{candidate, std::move(*file)};
        if (file.error() == std::errc::filename_too_long && !shortForm)
            shortForm = true;
        else if (file.error() != std::errc::file_exists)
            return file.error();
    }
    return std::make_error_code(std::errc::file_exists);
}

// Bytes replaced that the caller had not read: kept, or, where they cannot be, left at leftAt.
void TellChanged(ReplaceOutcome& outcome, std::span<const std::uint8_t> replaced, const KeepReplaced& keep,
                 const fs::path& leftAt)
{
    outcome.changedMeanwhile = true;
    if (keep && !replaced.empty())
        outcome.notKept = keep(replaced);
    if (outcome.notKept)
        outcome.leftAt = leftAt;
}

// What is about to be replaced (nullopt: no file), compared before the replace: bytes the caller
// had not read are kept first, and where they cannot be the replace does not go ahead.
std::error_code KeepUnread(ReplaceOutcome& outcome, const LastRead& current, const LastRead& asRead,
                           const KeepReplaced& keep)
{
    if (current == asRead)
        return {};
    outcome.changedMeanwhile = true;
    return current && keep ? keep(*current) : std::error_code();
}

ReplaceOutcome WriteInPlace(const OpenedFile& file, std::span<const std::uint8_t> bytes, std::size_t readerSpan,
                            const LastRead& asRead, const KeepReplaced& keep)
{
    ReplaceOutcome outcome;
    const FileHandle& handle = file.handle;
    // Under the lock no other writer of ours comes between the comparison and the write.
    if ((outcome.error = LockForWriting(handle)))
        return outcome;
    // Without the old bytes in hand a failure could not be undone.
    const auto old = ReadWhole(file);
    if (!old) {
        outcome.error = old.error();
        return outcome;
    }
    if ((outcome.error = KeepUnread(outcome, LastRead(*old), asRead, keep)))
        return outcome;
    // One write of at most a page: a kill comes before it or after it, never halfway.
    std::vector<std::uint8_t> image(bytes.begin(), bytes.end());
    image.resize(std::max(bytes.size(), std::min(old->size(), readerSpan)), 0);
    std::error_code error = WriteAt(handle, 0, image);
    if (!error)
        error = PassFileStep(FileStep::InPlaceWritten);
    if (!error)
        error = Sync(handle);
    if (!error && old->size() > bytes.size()) {
        error = Resize(handle, bytes.size());
        if (!error)
            error = PassFileStep(FileStep::InPlaceCut);
        if (!error)
            error = Sync(handle);
    }
    if (error && !WriteAt(handle, 0, *old) && !Resize(handle, old->size()))
        SyncFile(handle);
    outcome.error = error;
    return outcome;
}

// The one comparison left where the file system cannot exchange: just before a plain rename.
ReplaceOutcome CompareThenRename(TempFile& temp, const fs::path& target, const LastRead& asRead,
                                 const KeepReplaced& keep)
{
    ReplaceOutcome outcome;
    const OnDisk<std::vector<std::uint8_t>> now = ReadFileBytesIfAny(target);
    if (now.IsUnreadable()) {
        outcome.error = now.Why();
        return outcome;
    }
    if ((outcome.error = KeepUnread(outcome, BytesOf(now), asRead, keep)))
        return outcome;
    outcome.error = PassFileStep(FileStep::Rename);
    if (!outcome.error)
        outcome.error = RenameIntoPlace(temp.handle, temp.path, target);
    return outcome;
}

// What an exchange set aside, compared with what the caller read, then removed.
ReplaceOutcome TakeAside(const fs::path& aside, const LastRead& asRead, const KeepReplaced& keep)
{
    ReplaceOutcome outcome;
    // The file set aside may have been another save's new file, which that save may hold a moment
    // longer. Only a clean-up of another save can have taken it, which kept it if it was worth keeping.
    auto held = HoldLeftover(aside, true);
    if (!held)
        return outcome;
    const auto replaced = ReadWhole(*held);
    if (!replaced) {
        // Unread, it may be anything: it stays for the next save's clean-up to keep.
        outcome.changedMeanwhile = true;
        outcome.notKept = replaced.error();
        outcome.leftAt = aside;
        return outcome;
    }
    if (!SameBytes(asRead, *replaced))
        TellChanged(outcome, *replaced, keep, aside);
    if (!outcome.notKept)
        RemoveLeftover(std::move(held->handle), aside);
    return outcome;
}

// Puts the written temporary file in place of target, capturing what it replaces.
ReplaceOutcome PutInPlace(TempFile& temp, const fs::path& target, bool exists, const LastRead& asRead,
                          const KeepReplaced& keep)
{
    // A file that comes or goes between the two calls makes the other one the right one; a third
    // such change in a row is a failure.
    std::error_code error;
    for (int attempt = 0; attempt < 3; ++attempt, exists = !exists) {
        if (exists) {
            error = PassFileStep(FileStep::Exchange);
            Expected<fs::path> aside =
                error ? Expected<fs::path>(error) : SwapIntoPlace(temp.handle, temp.path, target);
            if (aside) {
                temp.handle = FileHandle();
                return TakeAside(*aside, asRead, keep);
            }
            error = aside.error();
            if (error == std::errc::no_such_file_or_directory)
                continue;
        } else {
            error = PassFileStep(FileStep::PutNew);
            if (!error)
                error = PutIntoPlace(temp.handle, temp.path, target);
            // A file removed meanwhile held nothing that a save would take away.
            if (!error)
                return {};
            if (error == std::errc::file_exists)
                continue;
        }
        if (error == FileError::NoExchange)
            return CompareThenRename(temp, target, asRead, keep);
        break;
    }
    return ReplaceOutcome::Failed(error);
}

// A linked cop file is written where the link points, and the link stays.
Expected<fs::path> WrittenPath(const fs::path& given)
{
    std::error_code ec;
    const bool linked = fs::is_symlink(fs::symlink_status(given, ec));
    if (!linked)
        return given;
    fs::path target = fs::canonical(given, ec);
    if (ec)
        return ec;
    return target;
}

// Why the file found there may not be replaced.
std::error_code RefusalOf(const OpenedFile& existing)
{
    // Replacing through a new file would get past the file's own write protection.
    if (IsWriteProtected(existing.facts.perms))
        return std::make_error_code(std::errc::permission_denied);
    // Never a cop file, and maybe something the user would miss.
    if (existing.facts.size > MaxFileSize)
        return make_error_code(FileError::TooLarge);
    return {};
}

// The replace of the file at target itself; a link found there is followed or refused as links say.
ReplaceOutcome ReplaceAt(const fs::path& target, Links links, std::span<const std::uint8_t> bytes,
                         std::size_t readerSpan, const LastRead& asRead, const KeepReplaced& keep)
{
    auto existing = OpenRegularFile(target, FileAccess::ReadWrite, links);
    if (!existing && existing.error() != std::errc::no_such_file_or_directory)
        return ReplaceOutcome::Failed(existing.error());
    const bool exists = static_cast<bool>(existing);
    if (exists) {
        if (const std::error_code refused = RefusalOf(*existing))
            return ReplaceOutcome::Failed(refused);
    }

    RemoveLeftovers(target, keep);
    auto temp = CreateTempBeside(target);
    if (!temp) {
        // In place only where the folder refuses new files; elsewhere failing to make one fails the save.
        const bool folderRefuses =
            temp.error() == std::errc::permission_denied || temp.error() == std::errc::operation_not_permitted;
        return exists && folderRefuses ? WriteInPlace(*existing, bytes, readerSpan, asRead, keep)
                                       : ReplaceOutcome::Failed(temp.error());
    }

    // Windows replaces no file that is open, this one included.
    if (exists)
        existing->handle = FileHandle();
    std::error_code error = WriteAt(temp->handle, 0, bytes);
    if (!error && exists)
        error = KeepOwnerAndMode(temp->handle, existing->facts);
    if (!error)
        error = Sync(temp->handle);
    if (!error)
        error = PassFileStep(FileStep::TempWritten);
    ReplaceOutcome outcome = ReplaceOutcome::Failed(error);
    if (!error)
        outcome = PutInPlace(*temp, target, exists, asRead, keep);
    if (outcome.error) {
        // Windows removes no file that is open.
        temp->handle = FileHandle();
        std::error_code ec;
        fs::remove(temp->path, ec);
    }
    return outcome;
}

}  // namespace

std::error_code SaveRefusal(const fs::path& given)
{
    const Expected<fs::path> target = WrittenPath(given);
    if (!target)
        return target.error();
    const auto existing = OpenRegularFile(*target, FileAccess::ReadWrite);
    if (!existing)
        return existing.error() == std::errc::no_such_file_or_directory ? std::error_code() : existing.error();
    return RefusalOf(*existing);
}

ReplaceOutcome ReplaceFile(const fs::path& given, std::span<const std::uint8_t> bytes, std::size_t readerSpan,
                           const LastRead& asRead, const KeepReplaced& keep)
{
    const Expected<fs::path> written = WrittenPath(given);
    if (!written)
        return ReplaceOutcome::Failed(written.error());
    return ReplaceAt(*written, Links::Followed, bytes, readerSpan, asRead, keep);
}

ReplaceOutcome ReplaceWholeFile(const fs::path& target, std::span<const std::uint8_t> bytes, const LastRead& asRead)
{
    // The names are replaced, never a link's file: a link put there meanwhile is replaced itself.
    return ReplaceAt(target, Links::Refused, bytes, bytes.size(), asRead, nullptr);
}

}  // namespace tesslar
