// Peak memory of whole runs of `tesslar-cop show` on the largest cop file it accepts (1 MiB)
// beside a 1 KiB one, alternating; prints the medians side by side as a row of bench/run.sh.
// Usage: peak_memory RUNS TOOL FOLDER
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FileError.h"

namespace {

namespace fs = std::filesystem;

// Uses a fixed seed, so every run of the bench writes the same bytes: noise, not records laid out
// for the reader.
void WriteNoise(const fs::path& file, std::size_t size)
{
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs one `show 0` of the file in a child whose standard output goes to /dev/null. It then reaps
// the child with wait4, whose rusage holds that child's peak resident size in kilobytes.
long PeakKb(const char* tool, const fs::path& file)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (!std::freopen("/dev/null", "w", stdout))
            _exit(126);
        execl(tool, tool, "show", "0", file.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    // Exit codes 126 and 127 mark a failed redirect and a failed exec. Like any other unclean end,
    // they stop the whole bench with status 1 after the message.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "peak_memory: %s show %s failed (status %d)\n", tool, file.c_str(), status);
        std::exit(1);
    }
    return usage.ru_maxrss;
}

// Takes the list by value and sorts that copy. An even count averages the two middle values in
// whole kilobytes before dividing, so {1000, 1003} gives 1001 KB, about 0.98 MB. It needs at least
// one value, which main's clamp on runs ensures.
double MedianMb(std::vector<long> kb)
{
    std::sort(kb.begin(), kb.end());
    const std::size_t n = kb.size();
    return static_cast<double>(n % 2 ? kb[n / 2] : (kb[n / 2 - 1] + kb[n / 2]) / 2) / 1024;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS TOOL FOLDER\n", argv[0]);
        return 2;
    }
    // A count that atoi cannot read gives 0, which is raised to one run.
    const int runs = std::max(1, std::atoi(argv[1]));
    const char* tool = argv[2];
    const fs::path large = fs::path(argv[3]) / "largest.cop";
    const fs::path small = fs::path(argv[3]) / "small.cop";
    WriteNoise(large, tesslar::MaxFileSize);
    WriteNoise(small, 1024);

    std::vector<long> largeKb, smallKb;
    // Large and small alternate within each round, so drifting load falls on both alike.
    for (int i = 0; i < runs; ++i) {
        largeKb.push_back(PeakKb(tool, large));
        smallKb.push_back(PeakKb(tool, small));
    }
    fs::remove(large);
    fs::remove(small);
    const double largeMb = MedianMb(largeKb);
    const double smallMb = MedianMb(smallKb);
    constexpr double goal = 1.5;
    std::printf("%-50s %12.1f %12.1f %6.2fx %5.1fx %s\n", "tesslar-cop show peak MB: 1 MiB file / 1 KiB", largeMb,
                smallMb, largeMb / smallMb, goal, largeMb / smallMb <= goal ? "met" : "MISSED");
    return 0;
}
