#include "ErrorGuard.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>

namespace tesslar {

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QChar(u'.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowErrorBox(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), ErrorBoxText(message),
                    QMessageBox::Ok, parent);
    box.exec();
}

void ReportError(QWidget* parent, const char* message) noexcept
{
    try {
        ShowErrorBox(parent, QString::fromUtf8(message));
        return;
    } catch (...) {
        // Out of memory, or a handler that threw inside the box's own event loop.
    }
    // Plain C output: nothing here may throw again.
    std::fprintf(stderr, "Tesslar: %s\n", message);
}

}  // namespace tesslar
