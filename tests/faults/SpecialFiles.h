#pragma once

// Things found where a regular file should be, each with the reason every piece that reads or
// replaces that file must give at once. Opening some of them waits for ever, reading others
// never ends or fills the memory: the test's timeout is what would catch it.
#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <system_error>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "FileError.h"

namespace tesslar::test {

struct SpecialFile {
    const char* name;
    void (*make)(const std::filesystem::path& at);
    std::error_code (*reason)();
};

inline void PrintTo(const SpecialFile& file, std::ostream* os)
{
    *os << file.name;
}

inline void MakeSocket(const std::filesystem::path& at)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = at.string();
    if (path.size() >= sizeof address.sun_path)
        throw std::runtime_error("socket path too long: " + path);
    path.copy(address.sun_path, path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    if (!bound)
        throw std::runtime_error("cannot make a socket at " + path);
}

inline const SpecialFile SpecialFiles[] = {
    {"Pipe",
     [](const std::filesystem::path& at) {
         if (mkfifo(at.c_str(), 0666) != 0)
             throw std::runtime_error("mkfifo failed");
     },
     [] { return make_error_code(FileError::NotRegularFile); }},
    {"LinkToDevZero", [](const std::filesystem::path& at) { std::filesystem::create_symlink("/dev/zero", at); },
     [] { return make_error_code(FileError::NotRegularFile); }},
    {"SparseGiB",
     [](const std::filesystem::path& at) {
         std::ofstream{at};
         std::filesystem::resize_file(at, std::uintmax_t{1} << 30);
     },
     [] { return make_error_code(FileError::TooLarge); }},
    {"Folder", [](const std::filesystem::path& at) { std::filesystem::create_directory(at); },
     [] { return std::make_error_code(std::errc::is_a_directory); }},
    {"Socket", MakeSocket, [] { return make_error_code(FileError::NotRegularFile); }},
    {"LinkLoop", [](const std::filesystem::path& at) { std::filesystem::create_symlink(at.filename(), at); },
     [] { return std::make_error_code(std::errc::too_many_symbolic_link_levels); }},
};

}  // namespace tesslar::test
