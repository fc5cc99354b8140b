// Reading and saving a 50-record cop file, each beside the plainest way to move the same
// bytes, so that the ratio says what our care costs; and reading the largest file the reader
// accepts beside that 1 KiB one. Prints a table of median ratios.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "CopFile.h"
#include "CopRecords.h"
#include "FileError.h"
#include "TrackState.h"

using namespace tesslar;
namespace fs = std::filesystem;

namespace {

// Runs in the build tree, so the files live on the disk a game folder would.
const fs::path Folder = fs::current_path() / "cop-file-bench";

// Every one of the 50 slots holds a cop, as the editor would save it.
TrackState FullTrack(const fs::path& file)
{
    TrackState state;
    state.path = file.string();
    state.step = 100;
    state.max = MaxSlots;
    for (std::size_t i = 0; i < MaxSlots; ++i)
        SetKind(state, i, AllKinds[i % KindCount]);
    return state;
}

const fs::path ReadFile = Folder / "read.cop";
const fs::path SaveFile = Folder / "save.cop";
const fs::path RawFile = Folder / "raw.cop";
// The same records, then bytes up to the size limit: the most any file makes the reader take in.
const fs::path LargestFile = Folder / "largest.cop";

void Prepare()
{
    fs::create_directories(Folder);
    const std::vector<std::uint8_t> bytes = EncodeRecords(FullTrack(ReadFile));
    for (const fs::path& file : {ReadFile, SaveFile, RawFile}) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<std::uint8_t> largest = bytes;
    largest.resize(MaxFileSize, 0xA5);
    std::ofstream(LargestFile, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(largest.data()), static_cast<std::streamsize>(largest.size()));
}

void ReadAndPlace(benchmark::State& run)
{
    const TrackState track = FullTrack(ReadFile);
    std::int32_t count = 0;
    for (auto _ : run) {
        const auto loaded = ReadTrackFile(track);
        count = loaded ? loaded->state.count : 0;
        benchmark::DoNotOptimize(loaded);
    }
    if (count != static_cast<std::int32_t>(MaxSlots))
        run.SkipWithError("the file did not read back as 50 records");
}

void ReadLargest(benchmark::State& run)
{
    const TrackState track = FullTrack(LargestFile);
    std::size_t size = 0;
    for (auto _ : run) {
        const auto loaded = ReadTrackFile(track);
        size = loaded ? loaded->bytes.size() : 0;
        benchmark::DoNotOptimize(loaded);
    }
    if (size != MaxFileSize)
        run.SkipWithError("the largest file accepted was not read whole");
}

void RawRead(benchmark::State& run)
{
    const std::string path = ReadFile.string();
    for (auto _ : run) {
        const int fd = open(path.c_str(), O_RDONLY);
        struct stat info {};
        fstat(fd, &info);
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
        const ssize_t got = read(fd, bytes.data(), bytes.size());
        close(fd);
        benchmark::DoNotOptimize(got);
        benchmark::DoNotOptimize(bytes.data());
    }
}

void SafeSave(benchmark::State& run)
{
    const TrackState state = FullTrack(SaveFile);
    // Each save replaces what the one before wrote, as the editor's saves do.
    const LastRead written = EncodeRecords(state);
    for (auto _ : run)
        if (WriteTrackFile(state, written, nullptr).error)
            run.SkipWithError("the save failed");
}

void RawWriteAndRename(benchmark::State& run)
{
    const std::vector<std::uint8_t> bytes = EncodeRecords(FullTrack(RawFile));
    const std::string temp = (Folder / ".raw.cop.tmp").string();
    const std::string target = RawFile.string();
    for (auto _ : run) {
        const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const bool ok = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && fsync(fd) == 0 &&
                        close(fd) == 0 && rename(temp.c_str(), target.c_str()) == 0;
        if (!ok)
            run.SkipWithError("the raw write failed");
    }
}

BENCHMARK(ReadAndPlace)->Unit(benchmark::kMicrosecond);
BENCHMARK(RawRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadLargest)->Unit(benchmark::kMicrosecond);
BENCHMARK(SafeSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(RawWriteAndRename)->Unit(benchmark::kMicrosecond);

// Keeps the median of every benchmark while the console shows the usual report.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> medians;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred)
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

struct Pair {
    const char* what;
    const char* ours;
    const char* baseline;
    double goal;
};

void PrintRatios(const std::map<std::string, double>& medians)
{
    const Pair pairs[] = {
        {"read and place 50 records / raw read", "ReadAndPlace", "RawRead", 2.0},
        {"safe save of 50 records / raw write+fsync+rename", "SafeSave", "RawWriteAndRename", 1.2},
        // No worse than in proportion to the bytes, 1,024 times as many.
        {"read the largest file accepted (1 MiB) / 1 KiB", "ReadLargest", "ReadAndPlace", 1024.0},
    };
    std::printf("\n%-50s %12s %12s %7s %6s\n", "median real time", "ours (us)", "base (us)", "ratio", "goal");
    for (const Pair& pair : pairs) {
        const auto ours = medians.find(pair.ours);
        const auto base = medians.find(pair.baseline);
        if (ours == medians.end() || base == medians.end()) {
            std::printf("%-50s %12s\n", pair.what, "not run");
            continue;
        }
        const double ratio = ours->second / base->second;
        std::printf("%-50s %12.2f %12.2f %6.2fx %5.1fx %s\n", pair.what, ours->second, base->second, ratio, pair.goal,
                    ratio <= pair.goal ? "met" : "MISSED");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Medians of interleaved repetitions, unless told otherwise: the machine is shared and noisy.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=15";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, {repetitions.data(), interleave.data(), aggregates.data()});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 2;

    Prepare();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintRatios(reporter.medians);
    fs::remove_all(Folder);
    return 0;
}
