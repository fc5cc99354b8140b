#include "IniSettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include "Messages.h"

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

void IniSettingsStore::WriteDirName(const std::string& dir)
{
    const QString path = FilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings settings(path, QSettings::IniFormat);
    if (settings.isWritable()) {
        settings.setValue(DirNameKey, QString::fromStdString(dir));
        // Synced at once: Exit ends the process without any clean-up.
        settings.sync();
        // A format error is the old file's, found while reading it; the value is written.
        if (settings.status() != QSettings::AccessError)
            return;
    }
    throw CommandError(std::string(texts::SettingsNotWritten));
}

}  // namespace tesslar
