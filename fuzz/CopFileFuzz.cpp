// Arbitrary bytes as a cop file on disk, read through the editor's own reader: what it gives
// must be what the bytes give when placed directly, the bytes themselves included. Any
// difference aborts, which libFuzzer reports as a crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include <unistd.h>

#include "CopFile.h"
#include "FileError.h"
#include "TrackCatalogue.h"

using namespace tesslar;
namespace fs = std::filesystem;

namespace {

void Require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

// One file, rewritten for every input, in a folder of this process's own, removed at exit.
struct FuzzFolder {
    fs::path path;
    FuzzFolder()
    {
        std::string name = (fs::temp_directory_path() / "cop-file-fuzz-XXXXXX").string();
        Require(mkdtemp(name.data()) != nullptr, "a folder for the file");
        path = name;
    }
    ~FuzzFolder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

const fs::path& CopFilePath()
{
    static const FuzzFolder folder;
    static const fs::path path = folder.path / "alps.cop";
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> file(data, size);
    {
        std::ofstream out(CopFilePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        Require(out.good(), "the input written to the file");
    }
    const TrackState track = NewTrack(TrackCatalogue[0], CopFilePath().string());
    const auto read = ReadTrackFile(track);
    if (size > MaxFileSize) {
        Require(read.error() == FileError::TooLarge, "a file over the limit is refused as too large");
        return 0;
    }
    Require(static_cast<bool>(read), "a regular file within the limit is read");
    const LoadedTrack placed = PlaceRecords(file, track);
    Require(read->bytes == std::vector<std::uint8_t>(file.begin(), file.end()), "the bytes read are the file's");
    Require(read->state == placed.state, "the file places as its bytes do");
    Require(read->report.records == placed.report.records && read->report.dropped == placed.report.dropped,
            "the file reports as its bytes do");
    return 0;
}
