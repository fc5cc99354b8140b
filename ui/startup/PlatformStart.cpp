/*
 * Holds back Qt's messages while QApplication starts. Each non-fatal message is stored in held. A
 * fatal one ends the process at once with one line that names the platform plugin found in the
 * held warnings. The destructor restores the earlier handler, then replays the held messages in
 * order through qt_message_output and empties the list. Both the handler and the list are
 * file-global, and each PlatformStart shares them.
 */
#include "PlatformStart.h"

#include <QRegularExpression>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tesslar {

namespace {

struct HeldMessage {
    QtMsgType type;
    const char* category;  // Qt's categories are static strings
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> held;

// The plugin Qt tried, as its own warnings name it: "Could not load the Qt platform plugin "xcb" ...".
QString TriedPlugin()
{
    static const QRegularExpression named(QStringLiteral("platform plugin \"([^\"]*)\""));
    for (const HeldMessage& message : held) {
        const QRegularExpressionMatch match = named.match(message.text);
        if (match.hasMatch())
            return match.captured(1);
    }
    // "?" stands in the note when no held warning names a plugin.
    return QStringLiteral("?");
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        held.push_back({type, context.category, text});
        return;
    }
    std::fprintf(stderr, "tesslar: cannot open a window: Qt's platform plugin \"%s\" did not start (no display?)\n",
                 qUtf8Printable(TriedPlugin()));
    // _Exit returns nothing to Qt, which would otherwise abort. It runs no atexit handlers or
    // static destructors.
    std::_Exit(1);
}

}  // namespace

PlatformStart::PlatformStart()
{
    previousHandler = qInstallMessageHandler(HoldMessage);
}

PlatformStart::~PlatformStart()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : held) {
        // A replayed message keeps only its category; file, line and function are lost.
        const QMessageLogContext context(nullptr, 0, nullptr, message.category);
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
}

}  // namespace tesslar
