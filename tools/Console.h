#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace tesslar {

// The program's arguments as UTF-8, whatever the system's code page: Windows hands a program
// narrow arguments in its ANSI code page, where "Игры" arrives as "????".
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Writes UTF-8 text byte for byte, line ends included, so scripts read the same output on every
// system; a Windows console, which would show the bytes in its own code page, gets the characters.
void Print(std::FILE* stream, std::string_view text);

}  // namespace tesslar
