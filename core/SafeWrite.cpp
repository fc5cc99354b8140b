#include "SafeWrite.h"

#include <algorithm>
#include <random>
#include <vector>

#include "FileBytes.h"
#include "FileError.h"
#include "NativeFile.h"
#include "SaveSteps.h"
#include "TempNames.h"

namespace tesslar {

namespace fs = std::filesystem;

namespace {

std::error_code Sync(const FileHandle& file)
{
    if (const std::error_code failed = PassSaveStep(SaveStep::Sync))
        return failed;
    return SyncFile(file);
}

// What saves killed midway left beside the file; a file a running save holds is its own.
void RemoveLeftovers(const fs::path& target)
{
    std::error_code ec;
    std::vector<fs::path> leftovers;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (IsTempNameFor(it->path().filename(), target))
            leftovers.push_back(it->path());
    }
    for (const fs::path& leftover : leftovers)
        RemoveIfUnheld(leftover);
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

std::error_code WriteInPlace(const OpenedFile& file, std::span<const std::uint8_t> bytes, std::size_t readerSpan)
{
    // Without the old bytes in hand a failure could not be undone.
    const auto old = ReadWhole(file);
    if (!old)
        return old.error();
    const FileHandle& handle = file.handle;
    // One write of at most a page: a kill comes before it or after it, never halfway.
    std::vector<std::uint8_t> image(bytes.begin(), bytes.end());
    image.resize(std::max(bytes.size(), std::min(old->size(), readerSpan)), 0);
    std::error_code error = WriteAt(handle, 0, image);
    if (!error)
        error = PassSaveStep(SaveStep::InPlaceWritten);
    if (!error)
        error = Sync(handle);
    if (!error && old->size() > bytes.size()) {
        error = Resize(handle, bytes.size());
        if (!error)
            error = PassSaveStep(SaveStep::InPlaceCut);
        if (!error)
            error = Sync(handle);
    }
    if (error && !WriteAt(handle, 0, *old) && !Resize(handle, old->size()))
        SyncFile(handle);
    return error;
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

std::error_code SafeWriteFile(const fs::path& given, std::span<const std::uint8_t> bytes, std::size_t readerSpan)
{
    std::error_code ec;
    const Expected<fs::path> written = WrittenPath(given);
    if (!written)
        return written.error();
    const fs::path& target = *written;
    auto existing = OpenRegularFile(target, FileAccess::ReadWrite);
    if (!existing && existing.error() != std::errc::no_such_file_or_directory)
        return existing.error();
    const bool exists = static_cast<bool>(existing);
    if (exists) {
        if (const std::error_code refused = RefusalOf(*existing))
            return refused;
    }

    RemoveLeftovers(target);
    auto temp = CreateTempBeside(target);
    if (!temp) {
        // In place only where the folder refuses new files; elsewhere failing to make one fails the save.
        const bool folderRefuses =
            temp.error() == std::errc::permission_denied || temp.error() == std::errc::operation_not_permitted;
        return exists && folderRefuses ? WriteInPlace(*existing, bytes, readerSpan) : temp.error();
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
        error = PassSaveStep(SaveStep::TempWritten);
    if (!error)
        error = MoveIntoPlace(std::move(temp->handle), temp->path, target);
    if (error)
        fs::remove(temp->path, ec);
    return error;
}

}  // namespace tesslar
