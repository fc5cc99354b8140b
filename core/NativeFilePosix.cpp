#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "NativeFile.h"

namespace tesslar {

namespace fs = std::filesystem;

// Names are bytes here, and the text is taken as it is.
fs::path PathFromUtf8(std::string_view text)
{
    return fs::path(text);
}

std::string Utf8FromPath(const fs::path& path)
{
    return path.native();
}

std::FILE* OpenFile(const fs::path& path, const char* mode)
{
    return std::fopen(path.c_str(), mode);
}

std::FILE* CreateNewFile(const fs::path& path)
{
    return std::fopen(path.c_str(), "wbx");
}

std::error_code SyncFile(std::FILE* file)
{
    errno = 0;
    if (std::fflush(file) != 0 || fsync(fileno(file)) != 0)
        return LastFileError();
    return {};
}

std::error_code MoveIntoPlace(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    fs::rename(from, to, error);
    if (error)
        return error;
    // The new name is on disk only once the folder is synced too. The file is in place by then,
    // so a folder that cannot be synced does not make the replace a failure.
    const fs::path folder = to.has_parent_path() ? to.parent_path() : fs::path(".");
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
    return {};
}

}  // namespace tesslar
