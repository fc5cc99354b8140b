#include "FileBytes.h"

namespace tesslar {

bool ReadToEnd(std::FILE* file, std::vector<std::uint8_t>& bytes)
{
    std::uint8_t chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
        bytes.insert(bytes.end(), chunk, chunk + n);
    return std::ferror(file) == 0;
}

}  // namespace tesslar
