#include "ErrorGuard.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace tesslar {

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QChar(u'.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowErrorBox(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    ErrorBoxText(message), QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace tesslar
