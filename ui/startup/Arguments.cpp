/*
 * Splits the command line into the editor's own --lang choice and an argv for QApplication, and
 * gives a message for anything else. ParseArguments walks argv once. It takes out and checks
 * --lang and its value. Every other argument must pass IsQtOption and is copied to forQt, together
 * with its value when that value is the next argument. forQt ends in a null pointer as argv does,
 * so its size minus one is the count handed to Qt.
 */
#include "Arguments.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace tesslar {

namespace {

// Qt's own options, which QApplication takes out of the arguments; those with a value take the next.
bool IsQtOption(std::string_view arg, bool& takesValue)
{
    static constexpr std::string_view withValue[] = {
        "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
        "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
        "display",     "geometry",           "name",          "title",  "visual",
    };
    static constexpr std::string_view alone[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    if (!arg.starts_with('-'))
        return false;
    // Both "-style" and "--style" are accepted. A lone "-" leaves an empty name, which matches no
    // option.
    arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
    // "-style=Fusion" carries its value.
    const std::string_view name = arg.substr(0, arg.find('='));
    const auto among = [name](const auto& names) {
        return std::find(std::begin(names), std::end(names), name) != std::end(names);
    };
    // The next argument is the value only when none follows "=": "-style Fusion" gives name and
    // arg both "style", so true; "-style=Fusion" gives name "style" but arg "style=Fusion", so
    // false.
    takesValue = among(withValue) && name.size() == arg.size();
    return among(withValue) || among(alone);
}

}  // namespace

std::string UnknownArgument(std::string_view arg)
{
    // A leading '-' tells a mistyped option from a stray word.
    return std::string(arg.starts_with('-') ? "unknown option " : "unexpected argument ") + std::string(arg);
}

std::variant<Arguments, std::string> ParseArguments(int argc, char* argv[])
{
    Arguments arguments;
    // The program's name stays first, where QApplication expects it.
    arguments.forQt.push_back(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--lang") {
            // A repeated --lang is refused rather than letting the last one win.
            if (arguments.language)
                return std::string("--lang given twice");
            if (i + 1 >= argc)
                return std::string("--lang needs a language: en or ru");
            const std::string_view language = argv[++i];
            if (language != "en" && language != "ru")
                return "unknown language " + std::string(language) + " for --lang: en or ru";
            arguments.language = std::string(language);
            continue;
        }
        bool takesValue = false;
        if (!IsQtOption(arg, takesValue))
            return UnknownArgument(arg);
        arguments.forQt.push_back(argv[i]);
        // A value-taking option given last is passed to Qt without a value.
        if (takesValue && i + 1 < argc)
            arguments.forQt.push_back(argv[++i]);
    }
    // The closing null is not counted: RunTesslar passes size minus one as Qt's argc.
    arguments.forQt.push_back(nullptr);
    return arguments;
}

}  // namespace tesslar
