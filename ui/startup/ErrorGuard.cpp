#include "ErrorGuard.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>

#include "UiTexts.h"

namespace tesslar {

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QChar(u'.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowErrorBox(QWidget* parent, const QString& message, const QString& details)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), ErrorBoxText(message),
                    QMessageBox::Ok, parent);
    box.setInformativeText(details);
    box.exec();
}

void ReportError(QWidget* parent, const char* message, const char* details) noexcept
{
    try {
        ShowErrorBox(parent, message ? QString::fromUtf8(message) : uitexts::UnknownError(),
                     QString::fromUtf8(details));
        return;
    } catch (...) {
        // Out of memory, or a handler that threw inside the box's own event loop.
    }
    // Plain C output: nothing here may throw again.
    std::fprintf(stderr, "Tesslar: %s%s%s\n", message ? message : "Unknown error", *details ? " " : "", details);
}

}  // namespace tesslar
