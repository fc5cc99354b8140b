#include "StartUp.h"

#include <QApplication>

#include <memory>

#include "ErrorGuard.h"
#include "IniSettingsStore.h"
#include "Pictures.h"
#include "TrackState.h"
#include "Unit1.h"

namespace tesslar {

void SetApplicationTitle()
{
    // The name, not the display name: Qt appends a display name to every window's caption.
    QCoreApplication::setApplicationName(QStringLiteral("Tesslar"));
    QGuiApplication::setWindowIcon(Picture(QStringLiteral("app.svg")));
}

int RunTesslar(int argc, char* argv[])
{
    TrackState state;
    IniSettingsStore settings;

    QApplication application(argc, argv);
    SetApplicationTitle();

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
