#include "IniSettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <system_error>
#include <utility>

#include "CommandError.h"
#include "FileBytes.h"
#include "FileError.h"
#include "FileNames.h"
#include "IniValue.h"
#include "NativeFile.h"
#include "UiTexts.h"

namespace tesslar {

namespace {

const QString DirNameKey = QStringLiteral("DirGame/DirName");

// The XDG rules have a relative XDG_CONFIG_HOME ignored; Qt would take it from the working folder.
QString ConfigFolder()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const QString given = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!given.isEmpty() && QDir::isRelativePath(given))
        return QDir::homePath() + QStringLiteral("/.config");
#endif
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// QSettings may have the file only when it is missing or a regular file of a sane size: a pipe
// would hold its open for ever, a huge file fill the memory.
std::error_code Refusal(const QString& path)
{
    const auto facts = RegularFileFacts(PathFromUtf8(path.toStdString()));
    if (!facts)
        return facts.error() == std::errc::no_such_file_or_directory ? std::error_code() : facts.error();
    return facts->size > MaxFileSize ? make_error_code(FileError::TooLarge) : std::error_code();
}

}  // namespace

IniSettingsStore::IniSettingsStore(QString filePath) : filePath_(std::move(filePath))
{
}

QString IniSettingsStore::FilePath()
{
    return ConfigFolder() + QStringLiteral("/tesslar.ini");
}

// Read by hand: QSettings takes a hand-written line apart at commas, semicolons and backslashes.
std::string IniSettingsStore::ReadDirName()
{
    const auto bytes = ReadFileBytes(PathFromUtf8(filePath_.toStdString()));
    if (!bytes)
        return {};
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    return IniValue(text, "DirGame", "DirName");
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
    const QString& path = filePath_;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (const std::error_code refused = Refusal(path))
        throw CommandError(uitexts::SettingsNotWritten, FailureDetails(path.toStdString(), refused.message()));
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
