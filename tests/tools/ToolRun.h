#pragma once

// Runs a program of tools/ as a script would, through the shell, and gives what it did.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <gtest/gtest.h>

#include "NativeFile.h"
#include "TempDir.h"

struct ToolRun {
    int status;
    std::string out;
};

#ifdef _WIN32

// No Windows name holds a quote.
inline std::string Quoted(const std::string& arg)
{
    return "\"" + arg + "\"";
}

#else

inline std::string Quoted(const std::string& arg)
{
    std::string quoted = "'";
    for (const char c : arg)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

#endif

inline ToolRun RunCommand(const std::string& command)
{
#ifdef _WIN32
    // cmd.exe runs the line; the outer quotes keep it from taking the first and last quote as its
    // own. Wide, so that no letter of a path is lost to the ANSI code page.
    std::FILE* pipe = _wpopen(tesslar::PathFromUtf8("\"" + command + "\"").c_str(), L"rb");
#else
    std::FILE* pipe = popen(command.c_str(), "r");
#endif
    ToolRun run{-1, {}};
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot start " << command << ": " << std::strerror(errno);
        return run;
    }
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.out.append(buffer, n);
#ifdef _WIN32
    run.status = _pclose(pipe);
#else
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    return run;
}

// Runs program with the given arguments; standard error goes to err.txt in dir.
inline ToolRun RunTool(const char* program, const TempDir& dir, const std::vector<std::string>& args)
{
    std::string command = Quoted(program);
    // Appended piece by piece: GCC 12 at -O3 takes `" " + std::string` for an overlapping copy.
    for (const std::string& arg : args) {
        command += ' ';
        command += Quoted(arg);
    }
    return RunCommand(command + " 2>" + Quoted(tesslar::Utf8FromPath(dir.path() / "err.txt")));
}

// What the last run in dir wrote to standard error.
inline std::string Err(const TempDir& dir)
{
    const auto bytes = ReadBytes(dir.path() / "err.txt");
    return {bytes.begin(), bytes.end()};
}
