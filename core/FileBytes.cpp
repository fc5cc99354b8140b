#include "FileBytes.h"

#include <algorithm>
#include <utility>

#include "FileError.h"
#include "FileSteps.h"

namespace tesslar {

Expected<std::vector<std::uint8_t>> ReadWhole(const OpenedFile& file)
{
    if (file.facts.size > MaxFileSize)
        return make_error_code(FileError::TooLarge);
    // The size said is a guess only: files of the system say 0, and a file may grow meanwhile.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.facts.size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (const std::error_code failed = PassFileStep(FileStep::Read))
            return failed;
        const auto got = ReadAt(file.handle, filled, std::span(bytes).subspan(filled));
        // What came before an error is no whole file: a save of it would lose the rest.
        if (!got)
            return got.error();
        filled += *got;
        if (filled > MaxFileSize)
            return make_error_code(FileError::TooLarge);
        if (filled < bytes.size())
            break;  // the end
        bytes.resize(std::min(bytes.size() * 2, MaxFileSize + 1));
    }
    bytes.resize(filled);
    return bytes;
}

Expected<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path)
{
    const auto file = OpenRegularFile(path, FileAccess::Read);
    if (!file)
        return file.error();
    return ReadWhole(*file);
}

OnDisk<std::vector<std::uint8_t>> ReadFileBytesIfAny(const std::filesystem::path& path)
{
    return ReadFileBytes(path);
}

}  // namespace tesslar
