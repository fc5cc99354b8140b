/*
 * Runs a test body in a forked child and carries its text report back over a pipe. The child first
 * takes on its limits; if that fails, the failure text is the report and the body never runs.
 * Otherwise the body's return value, or the text of a std::exception it throws, goes into the pipe
 * before _exit(0). The parent reads to end of file, reaps the child and appends a note when it
 * died by a signal or exited nonzero. HandToChild gives a path to the user the child switches to.
 */
#include "ChildProcess.h"

#include <csignal>
#include <exception>
#include <stdexcept>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tesslar::test {

namespace {

std::string TakeOnLimits(const ChildLimits& limits)
{
    if (limits.maxFileSize) {
        // Ignored, SIGXFSZ would kill the process; ignored, the write returns EFBIG instead.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{*limits.maxFileSize, *limits.maxFileSize};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return "setrlimit failed";
    }
    if (limits.unprivileged && geteuid() == 0) {
        // The order matters: once setuid gives up root, setgroups and setgid are no longer
        // allowed.
        if (setgroups(0, nullptr) != 0 || setgid(NobodyId) != 0 || setuid(NobodyId) != 0)
            return "cannot drop root";
    }
    return {};
}

void WriteAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

std::string RunInChild(const ChildLimits& limits, const std::function<std::string()>& body)
{
    int fds[2];
    if (pipe(fds) != 0)
        return "pipe failed";
    const pid_t pid = fork();
    if (pid < 0)
        return "fork failed";
    if (pid == 0) {
        close(fds[0]);
        std::string report = TakeOnLimits(limits);
        if (report.empty()) {
            try {
                report = body();
            } catch (const std::exception& e) {
                report = std::string("exception: ") + e.what();
            }
        }
        WriteAll(fds[1], report);
        // No exit handlers: the parent's test framework and leak checks are not the child's.
        _exit(0);
    }
    // Without this close, the parent's own write end would keep read from ever seeing end of file.
    close(fds[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status))
        report += "child killed by signal " + std::to_string(WTERMSIG(status));
    else if (WEXITSTATUS(status) != 0)
        report += "child exited with " + std::to_string(WEXITSTATUS(status));
    return report;
}

void HandToChild(const std::string& path)
{
    if (geteuid() == 0 && chown(path.c_str(), NobodyId, NobodyId) != 0)
        throw std::runtime_error("chown failed: " + path);
}

}  // namespace tesslar::test
