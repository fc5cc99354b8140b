#pragma once

#include <QString>

#include <exception>
#include <utility>

#include "CommandError.h"

class QWidget;

namespace tesslar {

// A full stop is added when the last character sorts above ".", as the user has always seen it.
QString ErrorBoxText(const QString& message);

// Critical icon, OK, the application's title as caption; details, if any, under the message.
void ShowErrorBox(QWidget* parent, const QString& message, const QString& details = {});

// The error box, for the guard: should the box itself fail, the text goes to standard error.
// A null message stands for an error of unknown kind.
void ReportError(QWidget* parent, const char* message, const char* details = "") noexcept;

// Every event handler runs its command through this: an error is shown and the program
// goes on, so nothing reaches Qt's event loop. False when an error was shown.
template <typename Command>
bool RunGuarded(QWidget* parent, Command&& command) noexcept
{
    try {
        std::forward<Command>(command)();
        return true;
    } catch (const CommandError& error) {
        ReportError(parent, error.what(), error.details().c_str());
    } catch (const std::exception& error) {
        ReportError(parent, error.what());
    } catch (...) {
        ReportError(parent, nullptr);
    }
    return false;
}

}  // namespace tesslar
