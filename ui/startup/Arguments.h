#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tesslar {

// The editor's command line, read before Qt starts so that a wrong one needs no display.
struct Arguments {
    std::optional<std::string> language;  // "en" or "ru", from --lang
    std::vector<char*> forQt;             // the program's name and Qt's own options, then a null
};

// Takes out --lang LANGUAGE; every other argument must be one of Qt's own options (-platform
// offscreen, -style Fusion ...). When the command line is wrong, what is wrong with it.
std::variant<Arguments, std::string> ParseArguments(int argc, char* argv[]);

// What is wrong with an argument the editor does not take.
std::string UnknownArgument(std::string_view arg);

}  // namespace tesslar
