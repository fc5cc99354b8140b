#include "StartUp.h"

#include <QApplication>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <iterator>
#include <memory>
#include <string_view>

#include "ErrorGuard.h"
#include "IniSettingsStore.h"
#include "Pictures.h"
#include "TrackState.h"
#include "Unit1.h"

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
    arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
    // "-style=Fusion" carries its value.
    const std::string_view name = arg.substr(0, arg.find('='));
    takesValue =
        name.size() == arg.size() && std::find(std::begin(withValue), std::end(withValue), name) != std::end(withValue);
    return std::find(std::begin(withValue), std::end(withValue), name) != std::end(withValue) ||
           std::find(std::begin(alone), std::end(alone), name) != std::end(alone);
}

// True when every argument is one of Qt's: anything else is answered before Qt needs a display.
bool OnlyQtOptions(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        bool takesValue = false;
        if (!IsQtOption(argv[i], takesValue))
            return false;
        if (takesValue)
            ++i;
    }
    return true;
}

constexpr const char* Usage =
    "Usage: tesslar [--help | --version]\n"
    "Opens the editor. The game folder is chosen in the editor (File, SetDir) and kept in tesslar.ini.\n";

}  // namespace

void SetApplicationTitle()
{
    // The name, not the display name: Qt appends a display name to every window's caption.
    QCoreApplication::setApplicationName(QStringLiteral("Tesslar"));
    QGuiApplication::setWindowIcon(Picture(QStringLiteral("app.svg")));
}

int RunTesslar(int argc, char* argv[])
{
    // Answered before Qt starts, so that they work without a display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::cout << "tesslar " << TESSLAR_VERSION << '\n';
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::cout << Usage;
        return 0;
    }

    if (!OnlyQtOptions(argc, argv)) {
        std::cerr << Usage;
        return 2;
    }

    TrackState state;
    IniSettingsStore settings;

    QApplication application(argc, argv);
    // Qt has taken out its own options (-platform, -style ...); the editor itself takes none.
    if (argc > 1) {
        std::cerr << Usage;
        return 2;
    }
    SetApplicationTitle();
    // Wayland shells show the icon of the menu entry named here.
    QGuiApplication::setDesktopFileName(QStringLiteral("tesslar"));

    // An error while the windows are made is shown in the same box, and ends the program.
    std::unique_ptr<TFormTesslar> formTesslar;
    if (!RunGuarded(nullptr, [&] { formTesslar = std::make_unique<TFormTesslar>(state, settings); }))
        return 1;
    formTesslar->show();
    // Without a window manager nothing activates the window, and the status bar would stay blank.
    formTesslar->activateWindow();
    return QApplication::exec();
}

}  // namespace tesslar
