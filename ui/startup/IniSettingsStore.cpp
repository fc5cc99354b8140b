#include "IniSettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <cerrno>
#include <system_error>

#include "Messages.h"
#include "UiTexts.h"

namespace tesslar {

namespace {

const QString DirNameKey = QStringLiteral("DirGame/DirName");

}  // namespace

QString IniSettingsStore::FilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/tesslar.ini");
}

std::string IniSettingsStore::ReadDirName()
{
    const QSettings settings(FilePath(), QSettings::IniFormat);
    const QVariant value = settings.value(DirNameKey);
    // A hand-written value with an unquoted comma comes back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", ")).toStdString();
    return value.toString().toStdString();
}

namespace {

// QSettings tells only that it could not write; the file and its folder tell why, or else the
// last error of the system calls that failed.
std::string WriteFailureReason(const QString& path, int lastError)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    int error = lastError != 0 ? lastError : EIO;
    if (!folder.isDir())
        error = ENOENT;
    else if (file.exists() ? !file.isWritable() : !folder.isWritable())
        error = EACCES;
    return std::generic_category().message(error);
}

}  // namespace

void IniSettingsStore::WriteDirName(const std::string& dir)
{
    const QString path = FilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings settings(path, QSettings::IniFormat);
    errno = 0;
    if (settings.isWritable()) {
        settings.setValue(DirNameKey, QString::fromStdString(dir));
        // Synced at once: Exit ends the process without any clean-up.
        settings.sync();
        // A format error is the old file's, found while reading it; the value is written.
        if (settings.status() != QSettings::AccessError)
            return;
    }
    const int lastError = errno;
    throw CommandError(uitexts::SettingsNotWritten,
                       FailureDetails(path.toStdString(), WriteFailureReason(path, lastError)));
}

}  // namespace tesslar
