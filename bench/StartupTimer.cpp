// Times whole runs of the editor's start-up probe and of a baseline Qt program, alternating, on
// the offscreen platform; prints median wall time and peak memory side by side.
// Usage: startup_timer RUNS CONFIG_HOME EDITOR BASELINE NAME [GOAL]
// NAME names the baseline in the rows; without a GOAL the rows give the ratios and no verdict.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Run {
    double ms = 0;
    long peakKb = 0;
};

struct Program {
    const char* path;
    std::vector<Run> runs;
};

Run RunOnce(const Program& program, const char* configHome)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("XDG_CONFIG_HOME", configHome, 1);
        execl(program.path, program.path, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "startup_timer: %s did not exit cleanly (status %d)\n", program.path, status);
        std::exit(1);
    }
    return {took.count(), usage.ru_maxrss};
}

template <class Field>
double Median(const std::vector<Run>& runs, Field field)
{
    std::vector<double> values;
    for (const Run& run : runs)
        values.push_back(static_cast<double>(run.*field));
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The middle half of the rounds' ratios, ours over the baseline run beside it: the spread.
template <class Field>
std::pair<double, double> RatioSpread(const std::vector<Run>& ours, const std::vector<Run>& base, Field field)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < ours.size(); ++i)
        ratios.push_back(static_cast<double>(ours[i].*field) / static_cast<double>(base[i].*field));
    std::sort(ratios.begin(), ratios.end());
    return {ratios[ratios.size() / 4], ratios[(ratios.size() * 3) / 4]};
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 6 && argc != 7) {
        std::fprintf(stderr, "usage: %s RUNS CONFIG_HOME EDITOR BASELINE NAME [GOAL]\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const char* configHome = argv[2];
    Program editor{argv[3], {}};
    Program baseline{argv[4], {}};
    const std::string name = argv[5];
    const double goal = argc == 7 ? std::atof(argv[6]) : 0;

    // Warm the page cache and the font cache before anything counts.
    for (int i = 0; i < 2; ++i) {
        RunOnce(editor, configHome);
        RunOnce(baseline, configHome);
    }
    // Alternating, with the order swapped each round, so drifting load hits both alike.
    for (int i = 0; i < runs; ++i) {
        Program& first = i % 2 ? baseline : editor;
        Program& second = i % 2 ? editor : baseline;
        first.runs.push_back(RunOnce(first, configHome));
        second.runs.push_back(RunOnce(second, configHome));
    }

    const double editorMs = Median(editor.runs, &Run::ms);
    const double baselineMs = Median(baseline.runs, &Run::ms);
    const double editorMb = Median(editor.runs, &Run::peakKb) / 1024;
    const double baselineMb = Median(baseline.runs, &Run::peakKb) / 1024;
    const auto row = [&](const char* what, double ours, double theirs) {
        const std::string label = "start-up to first window, " + std::string(what) + " / " + name;
        if (goal > 0)
            std::printf("%-50s %12.1f %12.1f %6.2fx %5.1fx %s\n", label.c_str(), ours, theirs, ours / theirs, goal,
                        ours / theirs <= goal ? "met" : "MISSED");
        else
            std::printf("%-50s %12.1f %12.1f %6.2fx\n", label.c_str(), ours, theirs, ours / theirs);
    };
    row("wall ms", editorMs, baselineMs);
    row("peak MB", editorMb, baselineMb);
    const auto [msLow, msHigh] = RatioSpread(editor.runs, baseline.runs, &Run::ms);
    const auto [mbLow, mbHigh] = RatioSpread(editor.runs, baseline.runs, &Run::peakKb);
    std::printf("(%d runs each, medians; the rounds' ratios, middle half: time %.2f-%.2fx, memory %.2f-%.2fx)\n", runs,
                msLow, msHigh, mbLow, mbHigh);
    return 0;
}
