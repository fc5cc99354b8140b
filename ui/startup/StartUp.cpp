#include "StartUp.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "Arguments.h"
#include "DeferredIconStyle.h"
#include "ErrorGuard.h"
#include "IniSettingsStore.h"
#include "KeptVersions.h"
#include "Language.h"
#include "Pictures.h"
#include "PlatformStart.h"
#include "TrackDocument.h"
#include "UiFont.h"
#include "Unit1.h"

namespace tesslar {

namespace {

constexpr const char* Usage =
    "Usage: tesslar [--lang en|ru] [--help | --version]\n"
    "Opens the editor. The game folder is chosen in the editor (File, SetDir) and kept in tesslar.ini.\n"
    "--lang  shows the editor in English or Russian instead of the language of the user's locale.\n";

// What is wrong comes first, where the eye lands, then the usage. The C library's streams, not
// <iostream>, whose static start-up sets up the C++ streams and locales before the window shows.
int WrongArguments(const std::string& wrong)
{
    std::fprintf(stderr, "tesslar: %s\n%s", wrong.c_str(), Usage);
    return 2;
}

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
        std::printf("tesslar %s\n", TESSLAR_VERSION);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(Usage, stdout);
        return 0;
    }

    auto parsed = ParseArguments(argc, argv);
    if (const auto* wrong = std::get_if<std::string>(&parsed))
        return WrongArguments(*wrong);
    Arguments& arguments = std::get<Arguments>(parsed);

    TrackDocument document;
    IniSettingsStore settings;

    int qtArgc = static_cast<int>(arguments.forQt.size()) - 1;
    std::optional<PlatformStart> platformStart(std::in_place);
    QApplication application(qtArgc, arguments.forQt.data());
    platformStart.reset();
    // The style chosen by -style or the platform, only with its overflow icons read when needed.
    QApplication::setStyle(new DeferredIconStyle(QApplication::style()->name()));
    UseSystemUiFont();
    InstallTranslations(arguments.language);
    // Qt has taken out its own options (-platform, -style ...); the editor itself takes none.
    if (qtArgc > 1)
        return WrongArguments(UnknownArgument(arguments.forQt[1]));
    SetApplicationTitle();
    // Wayland shells show the icon of the menu entry named here.
    QGuiApplication::setDesktopFileName(QStringLiteral("tesslar"));

    // An error while the windows are made is shown in the same box, and ends the program.
    std::unique_ptr<TFormTesslar> formTesslar;
    if (!RunGuarded(nullptr,
                    [&] { formTesslar = std::make_unique<TFormTesslar>(document, settings, VersionsFolder()); }))
        return 1;
    formTesslar->show();
    // Without a window manager nothing activates the window, which would then take no keys.
    formTesslar->activateWindow();
    return QApplication::exec();
}

}  // namespace tesslar
